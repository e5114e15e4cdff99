// A tool added on the setting wizard's tool step of the program, over the emulated sensor: its page is the real one
// and its first test reaches the sensor and shows the pushed result.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "model/xenum.h"
#include "support/emulator/sensorconfiguration.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/toolwidget.h"
#include "wizard/settingmanagepage.h"

#include <QLabel>
#include <QPushButton>

namespace kavrin::test {
namespace {

class ProgramToolStepTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure())
            return;
        installKavrinPages();
        // A picture large enough for the default tool ROI (a quarter of it) to be drawn.
        responder.reset();
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, QSize(640, 480));
        responder->configuration() = emulator::demoConfiguration(identity, responder->imageSize());
    }

    template<typename T> T *inWorkspace(const char *name) const
    {
        return workspace(1) ? workspace(1)->findChild<T *>(QLatin1String(name)) : nullptr;
    }
};

TEST_F(ProgramToolStepTest, anEdgeCountToolAddedOnTheToolStepSendsItsFirstTestAndShowsTheAlgorithmTime)
{
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 8000));
    const int edgeCounter = int(XEnum::ToolType::EdgeCounter);
    answer = [edgeCounter](const ModalRequest &request) {
        return request.kind == QLatin1String("ToolSelectDialog") ? edgeCounter : 1;
    };
    responder->setTestResultFields(QJsonObject { { "AlgorCost", 4321 } });

    // The home page's template edit opens the wizard on the template step; "下一步" leads to the tool step.
    inWorkspace<QPushButton>("pushButton_edit_current_template")->click();
    auto *wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000)) << boxes.join('|').toStdString();

    // "添加工具" with the edge count tool chosen: the real page opens with its default ROI, whose drawing asks for
    // the first test, sent as the edge tools' single test.
    sensor->clearReceived();
    ToolSettingPage *tools = wizard->toolPage();
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    ToolWidget *page = tools->toolEditor()->toolPage(edgeCounter);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(QString::fromLatin1(page->metaObject()->className()), "EdgeCounter");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorExistOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const QJsonObject sent = sensor->receivedWithOrder("AlgorExistOnce").first();
    EXPECT_EQ(sent.value("ToolUuid").toString(), tools->toolEditor()->editedToolData().Uuid);
    auto *cost = page->findChild<QLabel *>("lb_algorCost");
    ASSERT_NE(cost, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cost->text() == "4321"; }, 5000)) << cost->text().toStdString();
}

} // namespace
} // namespace kavrin::test
