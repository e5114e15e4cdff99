// Gallery: the character identification page's three stack pages beside a real image view holding character boxes,
// and a judgement panel in date mode, with the program's style sheet, in every language and two screens.
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/toolpage/gallerywindow.h"
#include "widgets/appstyle.h"

#include "model/configdata.h"
#include "results/resultsresources.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "toolpages/charidentify.h"
#include "toolpages/charsamples.h"
#include "toolpages/ocrjudgmentsetting.h"
#include "toolpages/toolpages.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgproc.hpp>

using namespace kavrin::test;

namespace {

// A character drawn white on black, as the sensor crops it.
cv::Mat character(const std::string &text)
{
    // The canvas is 40 rows by 28 columns. putText takes the lower left corner of the text, so (4,
    // 32) puts the baseline 8 rows above the lower edge and the glyph stands inside the crop.
    cv::Mat picture(40, 28, CV_8UC1, cv::Scalar(20));
    cv::putText(picture, text, cv::Point(4, 32), cv::FONT_HERSHEY_SIMPLEX, 1.1, cv::Scalar(230), 2);
    return picture;
}

// The master result of tool "ocr-1": one box per label along a line.
QJsonObject masterResult(const QStringList &labels)
{
    // Boxes are 30 wide at a step of 40, which leaves a gap of 10: the first spans x 200 to 230,
    // the second starts at 240. An empty label list gives an empty ResultList.
    QJsonArray boxes;
    for (int i = 0; i < labels.size(); ++i) {
        boxes.append(QJsonObject { { "Score", 0 },
                                   { "Label", labels.at(i) },
                                   { "RoiLeftTopX", 200 + 40 * i },
                                   { "RoiLeftTopY", 200 },
                                   { "RoiWidth", 30 },
                                   { "RoiHeight", 50 },
                                   { "AngleDegree", 0 } });
    }
    // The two ResultList levels differ: the outer one lists tools, the inner one the boxes of a
    // tool. ToolUuid has to equal the Uuid given to the tool in the test below.
    const QJsonObject tool {
        { "AlgType", "CharIdentify" }, { "ToolType", "CharIdentify" }, { "ToolUuid", "ocr-1" }, { "ResultList", boxes }
    };
    return QJsonObject { { "ResultList", QJsonArray { tool } } };
}

} // namespace

// Each round builds a fresh window for one language and screen size, loads the same tool and saves
// four pictures: settings, date panel, samples and area. Three languages by two sizes make 24
// files. The style sheet, the modal answers and the page creators are process-wide, so the end of
// the test resets them for tests that run later.
TEST(CharIdentifyGallery, rendersTheThreeStackPagesAndADatePanel)
{
    // The temporary folder is deleted with this object, so the pictures outlast the test only when
    // the environment variable names a folder.
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    // Modal requests are answered with 1 here, so the button clicks below do not wait for a
    // person.
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    // The sample page's button icons come with the image page's resources, which the program always holds.
    initResultsResources();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    // The sensor size equals the 640 by 480 picture size handed to the gallery window, so regions
    // and boxes use the same pixel coordinates.
    DeviceInfo info;
    info.img_width = 640;
    info.img_height = 480;
    info.channels = 1;
    config->setDeviceInfo(info);
    // Seven samples with "A" registered twice, so the sample page also has to show a repeated
    // label.
    std::vector<CharROI> samples;
    for (const char *label : { "A", "B", "1", "2", "A", "7", "-" })
        samples.push_back(CharROI { character(label), label });
    const int type = int(XEnum::ToolType::CharIdentify);

    for (const char *language : { "zh", "en", "jp" }) {
        // The translation goes in before the window is built, so the widgets are created with that
        // language's texts.
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("charidentify/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
            GalleryWindow gallery(config, size, QSize(640, 480));
            ASSERT_TRUE(gallery.exposed());
            XStruct::ToolData tool;
            tool.Uuid = QStringLiteral("ocr-1");
            tool.Type = type;
            // The markup in the name makes it visible in the pictures whether the name is shown
            // literally or rendered as bold.
            tool.Name = QStringLiteral("<b>OCR</b>");
            tool.ocrData.ReadLines = 2;
            XStruct::OcrJudgmentParam date;
            date.IdentifyType = 1;
            date.DateMatch = QStringLiteral("(YYYYMMDD)");
            // A default judgement comes first and the date one second, which is why the date panel
            // is fetched with index 1 further down.
            tool.ocrData.JudgmentParamList = { XStruct::OcrJudgmentParam(), date };
            tool.ocrData.OCRResult = masterResult({ "A", "B", "1", "2" });
            tool.ocrData.RegisteredSamples = samplesToJson(samples);
            XStruct::RoiData roi;
            roi.algType = QStringLiteral("CharIdentify");
            roi.shape = int(XEnum::RoiShape::RotatedRect);
            // Left, top, width and height: the region covers x 160 to 480 and y 160 to 300. The
            // four result boxes end at x 200 + 40 * 3 + 30 = 350 and y 250, so they lie inside it.
            roi.shapeParams = { 160, 160, 320, 140, 0, 0, 0, 0, 0, 0 };
            tool.RoiDataList = { roi };
            gallery.host->updateWindows(type, tool);
            auto *page = static_cast<CharIdentify *>(gallery.host->toolPage(type));
            ASSERT_NE(page, nullptr);
            // Work queued by loading the tool has to run before the grab, or the picture could
            // show a half-updated page.
            runQueuedWork();
            EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(QStringLiteral("settings") + suffix)));
            // Scrolled into view and grabbed through the window, so that the panel lies on the ground it has in the
            // program.
            QWidget *panel = page->judgmentPanels().at(1);
            auto *scroll = page->findChild<QScrollArea *>("scrollArea_toolSetting");
            ASSERT_NE(scroll, nullptr);
            scroll->ensureWidgetVisible(panel, 0, 0);
            runQueuedWork();
            EXPECT_TRUE(gallery.window.grab(QRect(panel->mapTo(&gallery.window, QPoint(0, 0)), panel->size()))
                            .save(QDir(folder).filePath(QStringLiteral("date") + suffix)));
            scroll->verticalScrollBar()->setValue(0);

            page->findChild<QPushButton *>("pushButton_sampleEdit")->click();
            runQueuedWork();
            EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(QStringLiteral("samples") + suffix)));
            // The sample page is closed before the area page is opened, so each picture starts
            // from the settings page.
            page->findChild<QPushButton *>("pushButton_closeSample")->click();

            page->findChild<QPushButton *>("pushButton_areaEdit")->click();
            runQueuedWork();
            EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(QStringLiteral("area") + suffix)));
            page->findChild<QPushButton *>("pushButton_editConfirm")->click();
        }
    }
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    // keys() returns a list of its own, so replacing the creators with empty ones does not disturb
    // the loop.
    for (int registered : ToolPageFactory::creators().keys())
        ToolPageFactory::registerPage(registered, {});
}
