// A save the sensor did not take can be tried again: after a refused "UpdateProject" the box shows the sensor's text
// and 完成 sends again; after the link closed while the answer was on its way the user is told the outcome is unknown,
// and once the sensor is back the wizard, still open, saves.
#include "wizardstepfixture.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "wizard/settingmanagepage.h"

#include <QPushButton>

namespace kavrin::test {
namespace {

class SaveRetryTest : public WizardStepTest
{
protected:
    // From the template step to the output step, where "下一步" is 完成.
    void goToTheOutputStep()
    {
        for (int step : { 2, 3 }) {
            QTest::qWait(50); // the wizard takes one click per turn of the event loop
            wizard->findChild<QPushButton *>("pushButton_next")->click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == step; }, 5000))
                << boxes.join('|').toStdString();
        }
    }

    void clickFinish()
    {
        QTest::qWait(50); // the wizard takes one click per turn of the event loop
        wizard->findChild<QPushButton *>("pushButton_next")->click();
    }

    bool wizardShown() const { return workspace(1) && workspace(1)->currentPageIndex() == 1; }
};

// The sensor's refusal, with or without a late answer to another order, carrying the project's uuid, before it.
class RefusedSaveTest : public SaveRetryTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(RefusedSaveTest, showsTheSensorsTextAndTheSecondFinishSavesAndEndsTheWizard)
{
    openTemplateStep();
    if (HasFatalFailure())
        return;
    goToTheOutputStep();
    if (HasFatalFailure())
        return;
    responder->setRefused("UpdateProject", 5, "存储空间不足");
    responder->setLateAnswerBefore("UpdateProject", GetParam());
    sensor->clearReceived();
    boxes.clear();
    clickFinish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.contains("存储空间不足"); }, 5000)) << boxes.join('|').toStdString();
    EXPECT_EQ(sensor->receivedWithOrder("UpdateProject").size(), 1);
    EXPECT_TRUE(sensor->receivedWithOrder("OutlineActiveLevelChanged").isEmpty());
    EXPECT_TRUE(wizardShown());
    EXPECT_EQ(wizard->currentStep(), 3);
    EXPECT_NE(workspace(1)->config()->getProjectModel(), XEnum::ProjectModel::Default);

    responder->setRefused("UpdateProject", 0, QString());
    boxes.clear();
    clickFinish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->receivedWithOrder("UpdateProject").size() == 2; }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !wizardShown(); }, 5000)) << boxes.join('|').toStdString();
    EXPECT_EQ(workspace(1)->config()->getProjectModel(), XEnum::ProjectModel::Default);
    EXPECT_FALSE(boxes.contains("存储空间不足")) << boxes.join('|').toStdString();
    EXPECT_EQ(responder->configuration().value("CurrentProjectConfig").toObject().value("Uuid").toString(),
              workspace(1)->config()->getCurrentProjectUuid());
}

INSTANTIATE_TEST_SUITE_P(LateAnswers, RefusedSaveTest, ::testing::Values("", "SetLightValue"));

TEST_F(SaveRetryTest, aLinkCutWhileTheAnswerIsOnItsWayIsToldAndTheSaveWorksAfterTheReconnect)
{
    checkHeartbeatsClosely();
    openTemplateStep();
    if (HasFatalFailure())
        return;
    wizard->setRequestTimeoutsForTesting(3000, 3000);
    goToTheOutputStep();
    if (HasFatalFailure())
        return;
    // The sensor takes the save in and goes away half-way through its answer.
    responder->setSilent("UpdateProject");
    emulator::SensorEmulator *s = sensor.get();
    sensor->setOrderResponder("UpdateProject", [s](int, const QJsonObject &request) {
        s->closeMidFrame(QJsonObject { { "Order", "UpdateProject" }, { "ProjectUuid", request.value("Uuid") } });
        return QList<emulator::Reply>();
    });
    sensor->clearReceived();
    boxes.clear();
    clickFinish();
    const QString unknown
        = QStringLiteral("保存时与传感器的连接已断开，无法确定方案是否已保存，请在连接恢复后再次保存");
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.contains(unknown); }, 15000)) << boxes.join('|').toStdString();
    EXPECT_TRUE(wizardShown());

    // The sensor answers again; the workspace reconnects and the edit is still there.
    sensor->setOrderResponder("UpdateProject", {});
    responder->setSilent("UpdateProject", false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("EditProject").isEmpty(); }, 30000))
        << boxes.join('|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1)->isConnected(); }, 5000));
    EXPECT_TRUE(wizardShown());
    EXPECT_EQ(wizard->currentStep(), 3);

    sensor->clearReceived();
    clickFinish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("UpdateProject").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !wizardShown(); }, 5000)) << boxes.join('|').toStdString();
}

} // namespace
} // namespace kavrin::test
