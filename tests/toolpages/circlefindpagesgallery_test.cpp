// Gallery: the circle find and circle correction pages in their circle and ring layouts and with the high-level
// panel open, a found circle's read-outs shown, beside a real image view with the two circles, with the program's
// style sheet, in every language and two screens.
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/toolpage/gallerywindow.h"
#include "widgets/appstyle.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/toolwidget.h"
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

// Both circles of a tool come from here: centre (320, 240), the middle of the 640 by 480 picture,
// with the radius as the third shape parameter. An area is either searched or excluded, so
// drawnAsSearchArea is the opposite of isExclude.
XStruct::RoiData circle(const QString &algType, double radius, bool exclude)
{
    XStruct::RoiData roi;
    roi.algType = algType;
    roi.shape = int(XEnum::RoiShape::Circle);
    roi.isExclude = exclude;
    roi.drawnAsSearchArea = !exclude;
    roi.shapeParams = { 320, 240, radius, 0, 0, 0, 0, 0, 0, 0 };
    return roi;
}

// A found circle with every read-out filled; the circle find page reads its centres from CoordInfo.
QJsonObject foundCircle()
{
    // The first centre repeats the entry's own CenterX and CenterY; the second makes the list
    // longer than one row and has wider numbers.
    const QJsonArray centres { QJsonObject { { "CenterX", 320.25 }, { "CenterY", 240.5 } },
                               QJsonObject { { "CenterX", 1280.75 }, { "CenterY", 960.5 } } };
    const QJsonObject entry {
        { "Status", true },
        { "Score", 93 },
        { "EdgeAmplitudeMin", 35.5 },
        { "EdgeAmplitudeMax", 120.25 },
        { "EdgeRadiusErrorMin", 0.12 },
        { "EdgeRadiusErrorMax", 1.75 },
        { "DiameterMin", 298.5 },
        { "DiameterMax", 301.25 },
        { "Circularity", 98.5 },
        { "CenterX", 320.25 },
        { "CenterY", 240.5 },
        { "CoordInfo", QJsonObject { { "Image", QJsonObject { { "Status", true }, { "CircleInfoList", centres } } } } },
    };
    return QJsonObject { { "ResultList", QJsonArray { entry } } };
}

} // namespace

// Nested loops over language, window size, tool type and layout give 3 x 2 x 2 x 2 = 24 layout
// pictures, and one panel picture per tool type adds 3 x 2 x 2 = 12.
TEST(CircleFindPagesGallery, rendersBothLayoutsAndTheHighLevelPanel)
{
    // The temporary folder goes with its contents when the test ends, so the pictures stay only if
    // KAVRIN_GALLERY_DIR names a folder.
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.img_width = 640;
    info.img_height = 480;
    info.channels = 1;
    config->setDeviceInfo(info);
    for (const char *language : { "zh", "en", "jp" }) {
        // The translation goes in before the window is built, so the pages of each new
        // GalleryWindow are made with this language already installed.
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("circlefindpages/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            GalleryWindow gallery(config, size, QSize(640, 480));
            ASSERT_TRUE(gallery.exposed());
            for (int type : { int(XEnum::ToolType::ShapeFindCircle), int(XEnum::ToolType::CircleCorrect) }) {
                for (int findMode : { 0, 1 }) {
                    XStruct::ToolData tool;
                    // Both layouts of a type share one uuid, so the second pass loads the same
                    // tool again with only its FindMode changed.
                    tool.Uuid = QStringLiteral("circle-%1").arg(type);
                    tool.Type = type;
                    // The tags show in the picture whether a label prints the name as it is or
                    // reads it as rich text.
                    tool.Name = QStringLiteral("<b>%1</b>").arg(type);
                    tool.FindMode = findMode;
                    // Pixels: the diameter range shows on both pages (the project has no calibration file).
                    tool.DiameterValidateMode = type == int(XEnum::ToolType::ShapeFindCircle) ? 1 : 0;
                    // The limits enclose the found diameters, 298.5 to 301.25, and the radius
                    // range below runs from the exclude circle's 100 to the search circle's 200.
                    tool.CircleDiameterLow = 280;
                    tool.CircleDiameterHigh = 320;
                    tool.CircularityValidateMode = true;
                    tool.CircleRadiusLow = 100;
                    tool.CircleRadiusHigh = 200;
                    const QString algType = XEnum::toQString(XEnum::ToolType(type));
                    tool.RoiDataList = { circle(algType, 200, false), circle(algType, 100, true) };
                    gallery.host->updateWindows(type, tool);
                    ToolWidget *page = gallery.host->toolPage(type);
                    ASSERT_NE(page, nullptr);
                    // The result follows the load, so the read-outs belong to the tool just shown;
                    // queued work then runs before the grab.
                    page->updateToolResult(foundCircle());
                    runQueuedWork();
                    // For the ring layout on the small screen the stem ends in "_ring_1366x768",
                    // after the type's number.
                    const QString stem = QStringLiteral("circle_%1_%2_%3x%4")
                                             .arg(type)
                                             .arg(findMode == 0 ? "circle" : "ring")
                                             .arg(size.width())
                                             .arg(size.height());
                    EXPECT_TRUE(
                        saveReadableGrab(&gallery.window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
                    // The fold bars and the icon buttons of the page have names a screen reader says.
                    EXPECT_EQ(unnamedIconButtons(page).join('\n').toStdString(), "") << stem.toStdString();
                }
                // The high-level panel over the circle layout.
                auto *open = gallery.host->toolPage(type)->findChild<QPushButton *>("pushButton_highLevel_para_circle");
                ASSERT_NE(open, nullptr);
                // A copy of what the page holds after the ring pass; FindMode goes back to 0
                // because the panel button looked up above belongs to the circle layout.
                XStruct::ToolData tool = gallery.host->toolPage(type)->current_tool_data;
                tool.FindMode = 0;
                gallery.host->updateWindows(type, tool);
                gallery.host->toolPage(type)->updateToolResult(foundCircle());
                open->click();
                runQueuedWork();
                const QString stem
                    = QStringLiteral("circle_%1_panel_%2x%3").arg(type).arg(size.width()).arg(size.height());
                EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
                // Cancelling closes the panel before the same window loads the next tool type.
                gallery.host->toolPage(type)->findChild<QPushButton *>("pushButton_cancel_highLevel_param")->click();
            }
        }
    }
    // The style sheet, the answer provider and the page registrations outlive the window, so they
    // are reset for later tests in the same process.
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    // keys() returns a list of its own, so changing the registrations inside the loop does not
    // disturb the iteration.
    for (int type : ToolPageFactory::creators().keys())
        ToolPageFactory::registerPage(type, {});
}
