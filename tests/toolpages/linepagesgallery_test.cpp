// Gallery: the line find page (single edge and edge pair) and the line correction page, main and high-level
// sub-pages with result read-outs, beside a real image view, with the program's style sheet, in every language and
// two screens.
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/toolpage/gallerywindow.h"
#include "widgets/appstyle.h"

#include "model/configdata.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "toolpages/linetoolpage.h"
#include "toolpages/toolpages.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin::test;

namespace {

// Score is present in both forms, and the pair form adds its six keys on top. The entry has to be
// complete for its form: the page shows zeros when a required key is missing, and the pictures
// would then hold no real read-out.
QJsonObject lineResult(bool pair)
{
    QJsonObject entry { { "Status", true },         { "Score", 87 },
                        { "AngleDegree", 1.25 },    { "EdgeThresholdMin", 14 },
                        { "EdgeThresholdMax", 96 }, { "LimitedErrorMin", 0.4 },
                        { "LimitedErrorMax", 2.6 } };
    if (pair) {
        entry.insert("LinePairScoreFirst", 70);
        entry.insert("LinePairScoreSecond", 85);
        entry.insert("LinePairAngleFirst", 0.5);
        entry.insert("LinePairAngleSecond", -0.25);
        entry.insert("LinePairDistanceMin", 30);
        entry.insert("LinePairDistanceMax", 42);
    }
    return QJsonObject { { "Success", 1 }, { "ResultInfo", QJsonObject() }, { "ResultList", QJsonArray { entry } } };
}

} // namespace

TEST(LinePagesGallery, rendersBothPagesWithTheirSubPagesAndResults)
{
    // The temporary folder is deleted when the test ends, so pictures are kept only if
    // KAVRIN_GALLERY_DIR is set.
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    // Dialogs get the answer 1 at once, so none can wait for a user and stall the run.
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    // Matches the picture size passed to each GalleryWindow below.
    info.img_width = 640;
    info.img_height = 480;
    info.channels = 1;
    config->setDeviceInfo(info);
    struct View
    {
        int type;
        int findMode;
        const char *name;
    };
    const View views[] = { { int(XEnum::ToolType::ShapeFindLine), 0, "findline_single" },
                           { int(XEnum::ToolType::ShapeFindLine), 1, "findline_pair" },
                           { int(XEnum::ToolType::LineCorrect), 0, "linecorrect" } };
    for (const char *language : { "zh", "en", "jp" }) {
        // The language is installed before the windows are built, so their texts are created in
        // it; hence a new window for each language and size.
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("linepages/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            GalleryWindow gallery(config, size, QSize(640, 480));
            ASSERT_TRUE(gallery.exposed());
            for (const View &view : views) {
                XStruct::ToolData tool;
                tool.Uuid = QStringLiteral("line-%1").arg(view.type);
                tool.Type = view.type;
                // The tags in the name make it visible in the picture whether the page shows them
                // as text or applies them as markup.
                tool.Name = QStringLiteral("<b>%1</b>").arg(view.type);
                tool.FindMode = view.findMode;
                XStruct::RoiData roi;
                roi.algType = XEnum::toQString(XEnum::ToolType(view.type));
                roi.shape = int(XEnum::RoiShape::RotatedRect);
                // A centred quarter of the 640 x 480 picture: (640 - 160) / 2 is 240 and (480 -
                // 120) / 2 is 180.
                roi.shapeParams = { 240, 180, 160, 120, 0, 0, 0, 0, 0, 0 };
                tool.RoiDataList = { roi };
                gallery.host->updateWindows(view.type, tool);
                auto *page = static_cast<LineToolPage *>(gallery.host->toolPage(view.type));
                ASSERT_NE(page, nullptr);
                // The result follows the loading because the page reads it according to the mode
                // it is in at that moment.
                page->updateToolResult(lineResult(view.findMode == 1));
                // The main page is taken first, since the click for "high" leaves the sub-page
                // open.
                for (const char *sub : { "main", "high" }) {
                    if (QLatin1String(sub) == QLatin1String("high"))
                        page->findChild<QPushButton *>("pushButton_high_level_param_edit_enter")->click();
                    // Pending layout and paint work has to run before the grab, or the picture
                    // could show the previous state.
                    runQueuedWork();
                    // The two texts are filled in by one arg call and the numbers one after
                    // another, giving for instance findline_pair_high_1366x768.
                    const QString stem
                        = QStringLiteral("%1_%2_%3x%4").arg(view.name, sub).arg(size.width()).arg(size.height());
                    EXPECT_TRUE(
                        saveReadableGrab(&gallery.window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
                }
                // Closes the high-level sub-page, so the next view starts on the main page again.
                page->initUiState();
            }
        }
    }
    // Style sheet, dialog answers and page creators are global to the process, so they are reset
    // for tests that run after this one.
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    // keys() returns a separate list, so registering empty creators inside the loop does not
    // disturb the iteration.
    for (int type : ToolPageFactory::creators().keys())
        ToolPageFactory::registerPage(type, {});
}
