// A save the sensor did not take can be tried again: after a refused "UpdateProject" the box shows the sensor's text
// and 完成 sends again; when the link closes while the answer is on its way, or the sensor dies, the user is told at
// once that the outcome is unknown, and once the sensor is back the wizard, still open, saves; a save the sensor never
// answers ends when the user ends the wait, as its time-out would.
#include "wizardstepfixture.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "wizard/settingmanagepage.h"

#include <QElapsedTimer>
#include <QPushButton>

#include <ostream>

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

    // 完成 once more, which the sensor now takes: the project goes a second time and the wizard ends.
    void finishSavesAtTheSecondTry()
    {
        boxes.clear();
        clickFinish();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->receivedWithOrder("UpdateProject").size() == 2; }, 5000))
            << boxes.join('|').toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !wizardShown(); }, 5000)) << boxes.join('|').toStdString();
        EXPECT_EQ(workspace(1)->config()->getProjectModel(), XEnum::ProjectModel::Default);
    }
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
    finishSavesAtTheSecondTry();
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(boxes.contains("存储空间不足")) << boxes.join('|').toStdString();
    EXPECT_EQ(responder->configuration().value("CurrentProjectConfig").toObject().value("Uuid").toString(),
              workspace(1)->config()->getCurrentProjectUuid());
}

INSTANTIATE_TEST_SUITE_P(LateAnswers, RefusedSaveTest, ::testing::Values("", "SetLightValue"));

// How the link breaks after 完成: the sensor goes away half-way through its answer and listens on, or it dies without
// a word and starts again only later.
struct LinkBreak
{
    const char *name;
    bool dies;
};

void PrintTo(const LinkBreak &linkBreak, std::ostream *out)
{
    *out << linkBreak.name;
}

class BrokenLinkSaveTest : public SaveRetryTest, public ::testing::WithParamInterface<LinkBreak>
{
};

TEST_P(BrokenLinkSaveTest, isToldAtOnceAndTheSaveWorksOnceTheSensorIsBack)
{
    checkHeartbeatsClosely();
    openTemplateStep();
    if (HasFatalFailure())
        return;
    goToTheOutputStep();
    if (HasFatalFailure())
        return;
    // Far longer than the box may take: the user hears of the lost link long before the save's own time-out.
    wizard->setRequestTimeoutsForTesting(30000, 30000);
    responder->setSilent("UpdateProject");
    emulator::SensorEmulator *s = sensor.get();
    const bool dies = GetParam().dies;
    sensor->setOrderResponder("UpdateProject", [s, dies](int, const QJsonObject &request) {
        if (dies)
            s->stop();
        else
            s->closeMidFrame(QJsonObject { { "Order", "UpdateProject" }, { "ProjectUuid", request.value("Uuid") } });
        return QList<emulator::Reply>();
    });
    sensor->clearReceived();
    boxes.clear();
    QElapsedTimer clock;
    clock.start();
    clickFinish();
    const QString unknown
        = QStringLiteral("保存时与传感器的连接已断开，无法确定方案是否已保存，请在连接恢复后再次保存");
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.contains(unknown); }, 10000)) << boxes.join('|').toStdString();
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(boxes, QStringList { unknown });
    EXPECT_TRUE(wizardShown());
    EXPECT_NE(workspace(1)->config()->getProjectModel(), XEnum::ProjectModel::Default);

    // The sensor answers again (a dead one once the workspace has found it gone and starts again); the workspace
    // reconnects and the edit is still there.
    sensor->setOrderResponder("UpdateProject", {});
    responder->setSilent("UpdateProject", false);
    if (dies) {
        // Found gone after a few missed heartbeats, each checked the longer under a sanitizer.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !workspace(1)->isConnected(); }, 5000 * kavrin::test::sanitizerSlowdown()));
        ASSERT_TRUE(sensor->restart()) << qPrintable(sensor->errorString());
    }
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
    EXPECT_EQ(workspace(1)->config()->getProjectModel(), XEnum::ProjectModel::Default);
}

INSTANTIATE_TEST_SUITE_P(Breaks, BrokenLinkSaveTest,
                         ::testing::Values(LinkBreak { "cutDuringTheAnswer", false },
                                           LinkBreak { "sensorDiesAfterFinish", true }),
                         [](const ::testing::TestParamInfo<LinkBreak> &info) { return info.param.name; });

TEST_F(SaveRetryTest, aSaveTheSensorNeverAnswersEndsWhenTheUserEndsTheWaitAndCanBeTriedAgain)
{
    MainForm::Timing timing = MainForm::timing();
    timing.endWaitOfferMs = 800;
    MainForm::setTiming(timing);
    openWindow();
    openTemplateStep();
    if (HasFatalFailure())
        return;
    // Long enough to tell an ended wait from a timed-out one.
    wizard->setRequestTimeoutsForTesting(20000, 20000);
    goToTheOutputStep();
    if (HasFatalFailure())
        return;
    responder->setSilent("UpdateProject");
    sensor->clearReceived();
    boxes.clear();
    const QString timedOut = QStringLiteral("更新方案保存配置超时");
    qint64 boxAtMs = -1;
    answer = [&](const ModalRequest &request) {
        if (request.text == timedOut && boxAtMs < 0)
            boxAtMs = waitClock.elapsed();
        return 1;
    };
    pressEndWaitOnceShown();
    clickFinish(); // returns once the wait has ended

    ASSERT_GE(actedAtMs, 0) << "the mask never offered to end the wait; " << boxes.join('|').toStdString();
    EXPECT_GE(actedAtMs, timing.endWaitOfferMs);
    // The wait ends as its time-out would: the same box, within a second of the press.
    ASSERT_GE(boxAtMs, 0) << boxes.join('|').toStdString();
    EXPECT_LT(boxAtMs - actedAtMs, 1000);
    EXPECT_EQ(boxes, QStringList { timedOut });
    EXPECT_FALSE(maskShown());
    EXPECT_FALSE(endWaitButton()->isVisible());
    // Below the spinner, as the mask's other button: centred, at three fifths of the window's height.
    EXPECT_NEAR(endWaitGeometry.x() + endWaitGeometry.width() / 2.0, window->width() / 2.0, 1.0);
    EXPECT_EQ(endWaitGeometry.top(), window->height() * 3 / 5);
    EXPECT_EQ(endWaitGeometry.height(), 30);
    EXPECT_EQ(endWaitButton()->property("type").toString(), "pure-color");
    // The edit stays, and 完成 saves it once the sensor answers.
    EXPECT_TRUE(wizardShown());
    EXPECT_EQ(wizard->currentStep(), 3);
    EXPECT_NE(workspace(1)->config()->getProjectModel(), XEnum::ProjectModel::Default);
    EXPECT_EQ(sensor->receivedWithOrder("UpdateProject").size(), 1);

    responder->setSilent("UpdateProject", false);
    finishSavesAtTheSecondTry();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

} // namespace
} // namespace kavrin::test
