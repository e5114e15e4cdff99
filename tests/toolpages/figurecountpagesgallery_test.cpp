// Gallery: the three stack pages of the figure counter and figure presence pages beside a real image view with the
// pattern ROI and benchmark overlays, with the program's style sheet, in every language and two screens.
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/toolpage/gallerywindow.h"
#include "widgets/appstyle.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "toolpages/figuretoolpage.h"
#include "toolpages/toolpages.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin::test;

TEST(FigureCountPagesGallery, rendersEveryStackPageWithTheOverlays)
{
    // Removed with its contents when the test ends, so the pictures last only if
    // KAVRIN_GALLERY_DIR names a folder. The object must live as long as root is used.
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    // Answers a modal request at once, so that no dialog can hold up the run waiting for a click.
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    // The same 640 x 480 as the picture size given to GalleryWindow. The search area leaves 50
    // pixels at each edge, and the pattern is a centred quarter of 160 x 120 at (240, 180).
    info.img_width = 640;
    info.img_height = 480;
    info.channels = 1;
    config->setDeviceInfo(info);
    XStruct::RoiData search;
    search.isSearchArea = true;
    search.shape = int(XEnum::RoiShape::Rect);
    search.shapeParams = { 50, 50, 540, 380, 0, 0, 0, 0, 0, 0 };
    XStruct::RoiData pattern;
    pattern.shape = int(XEnum::RoiShape::RotatedRect);
    pattern.shapeParams = { 240, 180, 160, 120, 0, 0, 0, 0, 0, 0 };
    for (const char *language : { "zh", "en", "jp" }) {
        // The language is installed before the window is built, so the pages are created with
        // their texts already translated.
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("figurecountpages/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            GalleryWindow gallery(config, size, QSize(640, 480));
            ASSERT_TRUE(gallery.exposed());
            for (int type : { int(XEnum::ToolType::FigureCounter), int(XEnum::ToolType::FigureHasOrNot) }) {
                XStruct::ToolData tool;
                tool.Uuid = QStringLiteral("figure-%1").arg(type);
                tool.Type = type;
                // Markup in the name makes visible in the picture how the page displays such text.
                tool.Name = QStringLiteral("<b>%1</b>").arg(type);
                tool.CustomParamsEnable = true;
                // The middle of the picture and also of the pattern: 240 + 160 / 2 = 320 and 180 +
                // 120 / 2 = 240. The angle of 15 makes the turn of the cross visible.
                tool.BenchmarkX = 320;
                tool.BenchmarkY = 240;
                tool.BenchmarkAngle = 15;
                search.algType = pattern.algType = XEnum::toQString(XEnum::ToolType(type));
                tool.RoiDataList = { search, pattern };
                gallery.host->updateWindows(type, tool);
                auto *page = static_cast<FigureToolPage *>(gallery.host->toolPage(type));
                ASSERT_NE(page, nullptr);
                for (int stack :
                     { FigureToolPage::PageMain, FigureToolPage::PageTemplateEdit, FigureToolPage::PageRunParams }) {
                    page->showSubPage(stack);
                    // Lets posted events run before the grab, so that work deferred by the page
                    // switch is finished in the picture.
                    runQueuedWork();
                    const QString stem = QStringLiteral("figure_%1_page%2_%3x%4")
                                             .arg(type)
                                             .arg(stack)
                                             .arg(size.width())
                                             .arg(size.height());
                    EXPECT_TRUE(
                        saveReadableGrab(&gallery.window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
                }
                // Leaves the last sub-page before the next type is loaded into the same host.
                page->showSubPage(FigureToolPage::PageMain);
            }
        }
    }
    // The style sheet, the answer provider and the page registry belong to the whole process. They
    // are put back so that tests running later in the same program don't inherit them.
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    for (int type : ToolPageFactory::creators().keys())
        ToolPageFactory::registerPage(type, {});
}
