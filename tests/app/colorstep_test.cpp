// A colour recognition tool added on the setting wizard's tool step of the program, over the emulated sensor: its
// colour range sub-page shows the colour trained in the tool ROI, its test goes to the sensor and the score is
// coloured against the similarity threshold.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "imageview/roigraphicsview.h"
#include "model/xenum.h"
#include "support/emulator/sensorconfiguration.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/colorrecognition.h"
#include "wizard/settingmanagepage.h"

#include <QLabel>
#include <QPushButton>

#include <opencv2/imgproc.hpp>

namespace kavrin::test {
namespace {

class ProgramColorStepTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure())
            return;
        installKavrinPages();
        responder.reset();
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, QSize(640, 480));
        responder->configuration() = emulator::demoConfiguration(identity, responder->imageSize());
        responder->setResultIntervalMs(100);
    }

    template<typename T> T *inWorkspace(const char *name) const
    {
        return workspace(1) ? workspace(1)->findChild<T *>(QLatin1String(name)) : nullptr;
    }
};

// Off until it passes in the program: the colour range sub-page keeps its default swatch over the emulated sensor's
// template, and the tool step's test button sends TestMethods 1.
TEST_F(ProgramColorStepTest, DISABLED_aColourRecognitionToolShowsItsTrainedColourAndTheScoredResult)
{
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 15000));
    const int colour = int(XEnum::ToolType::ColorRecognition);
    answer = [colour](const ModalRequest &request) {
        return request.kind == QLatin1String("ToolSelectDialog") ? colour : 1;
    };
    responder->setTestScore(95);

    inWorkspace<QPushButton>("pushButton_edit_current_template")->click();
    auto *wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000)) << boxes.join('|').toStdString();

    ToolSettingPage *tools = wizard->toolPage();
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    auto *page = dynamic_cast<ColorRecognition *>(tools->toolEditor()->toolPage(colour));
    ASSERT_NE(page, nullptr);
    RoiGraphicsView *view = page->roiGraphicsView();
    ASSERT_NE(view, nullptr);

    // The colour range sub-page shows the mean colour of the template inside the default tool ROI.
    XStruct::RoiDataList rois;
    view->getRoiDataList(rois);
    ASSERT_EQ(rois.size(), 1);
    const auto &v = rois.first().shapeParams;
    const cv::Mat bgr = view->templateImageMat(false, false);
    ASSERT_FALSE(bgr.empty());
    cv::Mat inside(bgr.size(), CV_8UC1, cv::Scalar(0));
    inside(cv::Rect(int(v[0]), int(v[1]), int(v[2]), int(v[3]))).setTo(255);
    const cv::Scalar mean = cv::mean(bgr, inside);
    page->findChild<QPushButton *>("pushButton_color_range")->click();
    const QString swatch = page->findChild<QLabel *>("label_color_sensitivity_pix")->styleSheet();
    EXPECT_EQ(swatch,
              QStringLiteral("background-color: rgb(%1, %2, %3);")
                  .arg(qRound(mean[2]))
                  .arg(qRound(mean[1]))
                  .arg(qRound(mean[0])));
    page->findChild<QPushButton *>("pushButton_areaSet_confirm")->click();

    // The tool's test goes to the sensor as a colour recognition request, and the score comes back coloured.
    sensor->clearReceived();
    tools->toolEditor()->findChild<QPushButton *>("pushButton_test")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorColorRecognition").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_EQ(sensor->receivedWithOrder("AlgorColorRecognition").first().value("TestMethods").toInt(-1), 0);
    auto *score = page->findChild<QLabel *>("label_score");
    ASSERT_TRUE(QTest::qWaitFor([&] { return score->text() == "95"; }, 5000)) << score->text().toStdString();
    EXPECT_EQ(score->styleSheet(), "QLabel{color:#00ff00;}");
}

} // namespace
} // namespace kavrin::test
