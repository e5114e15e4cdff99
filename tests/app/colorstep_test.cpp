// A colour recognition tool added on the setting wizard's tool step of the program, over an emulated colour sensor: its
// colour range sub-page shows the colour trained in the tool ROI, its test goes to the sensor and the score is
// coloured against the similarity threshold.
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/xenum.h"
#include "support/emulator/sensorconfiguration.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/colorrecognition.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace kavrin::test {
namespace {

class ProgramColorStepTest : public WizardStepTest
{
protected:
    // Colour recognition runs on colour sensors: their template pictures are YUYV.
    void prepareConfiguration(QJsonObject &configuration) override { emulator::useColourCamera(configuration); }

    // The red, green and blue of a swatch's "background-color: rgb(r, g, b);"; empty when it shows none.
    static QVector<int> swatchColour(const QString &styleSheet)
    {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("^background-color: rgb\\((\\d+), (\\d+), (\\d+)\\);$"))
                  .match(styleSheet);
        if (!match.hasMatch())
            return {};
        return { match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt() };
    }
};

TEST_F(ProgramColorStepTest, aColourRecognitionToolShowsItsTrainedColourAndTheScoredResult)
{
    const int colour = int(XEnum::ToolType::ColorRecognition);
    responder->setTestScore(95);
    ToolSettingPage *tools = addToolOnTheToolStep(colour);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    auto *page = dynamic_cast<ColorRecognition *>(tools->toolEditor()->toolPage(colour));
    ASSERT_NE(page, nullptr);
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);

    // The colour range sub-page shows the mean colour of the sensor's template inside the default tool ROI (within
    // one step: the ROI's border pixels may count on one side and not on the other).
    XStruct::RoiDataList rois;
    view->getRoiDataList(rois);
    ASSERT_EQ(rois.size(), 1);
    const auto &v = rois.first().shapeParams;
    const cv::Mat bgr = view->templatePreviews().templateImageMat(false, false);
    ASSERT_EQ(bgr.type(), CV_8UC3);
    cv::Mat inside(bgr.size(), CV_8UC1, cv::Scalar(0));
    inside(cv::Rect(int(v[0]), int(v[1]), int(v[2]), int(v[3]))).setTo(255);
    const cv::Scalar mean = cv::mean(bgr, inside);
    // The emulated camera's colours differ across the picture: a grey swatch would mean nothing was trained.
    ASSERT_GT(std::abs(mean[2] - mean[0]) + std::abs(mean[1] - mean[0]), 10.0);
    auto *swatch = page->findChild<QLabel *>("label_color_sensitivity_pix");
    const QString untrained = swatch->styleSheet();
    page->findChild<QPushButton *>("pushButton_color_range")->click();
    const QVector<int> shown = swatchColour(swatch->styleSheet());
    ASSERT_EQ(shown.size(), 3) << swatch->styleSheet().toStdString() << " was " << untrained.toStdString();
    EXPECT_NEAR(shown[0], mean[2], 1.0);
    EXPECT_NEAR(shown[1], mean[1], 1.0);
    EXPECT_NEAR(shown[2], mean[0], 1.0);
    page->findChild<QPushButton *>("pushButton_areaSet_confirm")->click();

    // "测试运行" runs the tool continuously on the sensor as a colour recognition request, and the score comes back
    // green over the similarity threshold.
    sensor->clearReceived();
    tools->toolEditor()->findChild<QPushButton *>("pushButton_test")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorColorRecognition").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const QJsonObject request = sensor->receivedWithOrder("AlgorColorRecognition").first();
    EXPECT_EQ(request.value("TestMethods").toInt(-1), 1);
    EXPECT_EQ(request.value("ToolUuid").toString(), page->tool_uuid);
    auto *score = page->findChild<QLabel *>("label_score");
    ASSERT_TRUE(QTest::qWaitFor([&] { return score->text() == "95"; }, 5000)) << score->text().toStdString();
    EXPECT_EQ(score->styleSheet(), "QLabel{color:#00ff00;}");
}

} // namespace
} // namespace kavrin::test
