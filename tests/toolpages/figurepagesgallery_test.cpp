// Gallery: every sub-page of the pattern classification, presence, counter and position correction pages beside a real
// image view with their overlays (tool ROI, benchmark and fixed reference crosses), with the program's style sheet, in
// every language and two screens, and one page switched live from Chinese: nothing of a sub-page ends beyond the page
// column and no text of it is cut.
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/textfit.h"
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

// One window per language and screen size takes the four tool types in turn, and every sub-page is
// grabbed as a picture and measured. The second half keeps one window open while the language
// changes under it.
TEST(FigurePagesGallery, rendersEverySubPageWithItsCrosses)
{
    // The pictures go to the folder named in the environment variable, or else to a temporary
    // folder that Qt deletes when this object goes out of scope.
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    // A modal request is answered with 1 at once, because nobody is there to close a dialog. The
    // setting outlives this test's objects, so the end of the test clears it.
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    // The list is taken after registration and kept as a copy, so the loop at the end can replace
    // the creators while walking it.
    const QList<int> types = ToolPageFactory::creators().keys();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.img_width = 640;
    info.img_height = 480;
    info.channels = 1;
    config->setDeviceInfo(info);
    for (const char *language : { "zh", "en", "jp" }) {
        // The language is installed before the window is built, so the pages get their texts in it
        // from the start.
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("figurepages/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            // Each size gets a new window, but all of them share the one config. The host and
            // window names below point into this object and are valid for this pass only.
            GalleryWindow gallery(config, size, QSize(640, 480));
            ToolEditPage *host = gallery.host;
            QWidget &window = gallery.window;
            ASSERT_TRUE(gallery.exposed());
            for (int type : { int(XEnum::ToolType::FigureDetect), int(XEnum::ToolType::FigureHasOrNot),
                              int(XEnum::ToolType::FigureCounter), int(XEnum::ToolType::PositionCorrection) }) {
                XStruct::ToolData tool;
                tool.Type = type;
                tool.Uuid = QStringLiteral("gallery-%1").arg(type);
                tool.Name = QStringLiteral("<b>%1</b>").arg(type);
                // The benchmark (320, 240) is the middle of the 640 x 480 picture, and the offset
                // moves the other cross away from it so that both can be seen.
                tool.BenchmarkX = 320;
                tool.BenchmarkY = 240;
                tool.BenchmarkAngle = 15;
                tool.OffsetX = 60;
                tool.OffsetY = -40;
                tool.CustomParamsEnable = true;
                XStruct::RoiData search;
                search.algType = XEnum::toQString(XEnum::ToolType(type));
                search.shape = int(XEnum::RoiShape::Rect);
                search.isSearchArea = true;
                search.shapeParams = { 50, 50, 540, 380, 0, 0, 0, 0, 0, 0 };
                // The copy keeps the algorithm type of the search area. Its rectangle starts at
                // (240, 180) and measures 160 x 120, so its centre is 240 + 80 = 320 and 180 + 60
                // = 240, the benchmark point, with the same angle of 15.
                XStruct::RoiData templ = search;
                templ.isSearchArea = false;
                templ.shape = int(XEnum::RoiShape::RotatedRect);
                templ.shapeParams = { 240, 180, 160, 120, 15, 0, 0, 0, 0, 0 };
                tool.RoiDataList = { search, templ };
                host->updateWindows(type, tool);
                // The cast is unchecked, so a type added to the loop above must have a page
                // derived from FigureToolPage.
                auto *page = static_cast<FigureToolPage *>(host->toolPage(type));
                // Position correction has one sub-page more than the other three types.
                const int pages = type == int(XEnum::ToolType::PositionCorrection) ? 4 : 3;
                for (int sub = 0; sub < pages; ++sub) {
                    page->showSubPage(sub);
                    // Work queued by the page change runs first, so that the picture and the
                    // measurements see the finished layout.
                    runQueuedWork();
                    const QString stem
                        = QStringLiteral("type%1_page%2_%3x%4").arg(type).arg(sub).arg(size.width()).arg(size.height());
                    EXPECT_TRUE(saveReadableGrab(&window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
                    // The lists are joined and compared with an empty string, so a failure prints
                    // each fault it found.
                    const QStringList faults = beyondPanel(host) + cutTexts(host) + cutSliderTextsIn(host);
                    EXPECT_EQ(faults.join('\n').toStdString(), "") << language << "/" << stem.toStdString();
                }
                // The same host goes on to the next type, so the page is left on its main
                // sub-page.
                page->showSubPage(FigureToolPage::PageMain);
            }
        }
    }
    // A page built in Chinese and switched live to English and Japanese fits as one built in those languages.
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
    for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
        // This window is built in Chinese. It then goes to English and from there to Japanese, so
        // the Japanese texts replace English ones on the same widgets.
        GalleryWindow gallery(config, size, QSize(640, 480));
        ASSERT_TRUE(gallery.exposed());
        XStruct::ToolData tool;
        tool.Type = int(XEnum::ToolType::FigureHasOrNot);
        tool.Uuid = QStringLiteral("gallery-switched");
        tool.CustomParamsEnable = true;
        gallery.host->updateWindows(tool.Type, tool);
        runQueuedWork();
        for (const char *language : { "en", "jp" }) {
            ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
            // Qt tells widgets about a new language through events, so the queue is run before any
            // text is measured.
            runQueuedWork();
            const QString stem = QStringLiteral("switched_%1x%2").arg(size.width()).arg(size.height());
            // The folder already exists, as the first half created it for both of these languages.
            const QString folder = QDir(root).filePath(QStringLiteral("figurepages/%1").arg(QLatin1String(language)));
            EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
            const QStringList faults = beyondPanel(gallery.host) + cutTexts(gallery.host);
            EXPECT_EQ(faults.join('\n').toStdString(), "") << language << "/" << stem.toStdString();
        }
        // Chinese comes back here so that the window for the next size is also built in it.
        ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
    }
    // Style sheet, answer provider and page creators belong to the whole process, so they are
    // emptied for the tests that run after this one.
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    for (int type : types)
        ToolPageFactory::registerPage(type, {});
}
