// The pages a user opens after a connect (the wizard and its steps, 方案管理) are made when first opened: what the
// workspace got before then still shows on them, what the home page sends before then still reaches the sensor, and
// an idle connected workspace stays small.
#include "wizardstepfixture.h"

#include "support/processmemory.h"
#include "workspace/homepage.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>

#include <iostream>

namespace kavrin::test {
namespace {

class LatePagesTest : public WizardStepTest
{
protected:
    void connectSensor()
    {
        window->slotConnectDevice(sensorRecord(), true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000))
            << boxes.join('|').toStdString();
    }

    QString homeText(const char *name) const
    {
        auto *label = inWorkspace<QLabel>(name);
        return label ? label->text() : QString();
    }
};

TEST_F(LatePagesTest, anOutputStringPushedBeforeTheWizardIsOpenedShowsOnItsOutputStep)
{
    ASSERT_NO_FATAL_FAILURE(connectSensor());
    EXPECT_EQ(inWorkspace<QWidget>("CameraSettingPage"), nullptr) << "the wizard is made when first opened";

    // A run on the home page: the sensor's results carry an output string.
    responder->setResultOutputString(QStringLiteral("S0_12.500"));
    QPushButton *run = inWorkspace<QPushButton>("pushButton_run_or_stop");
    run->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return homeText("label_total_count_project").toInt() >= 2; }, 8000))
        << homeText("label_total_count_project").toStdString() << boxes.join('|').toStdString();
    run->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("StopRun").isEmpty(); }, 5000));
    responder->setResultOutputString(QString());

    // 编辑 on the current template, then 下一步 to the output step.
    inWorkspace<QPushButton>("pushButton_edit_current_template")->click();
    wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    for (int step : { 2, 3 }) {
        QTRY_VERIFY(!wizard->isTakingAClick()); // the wizard takes one click per turn of the event loop
        nextButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == step; }, 5000))
            << step << boxes.join('|').toStdString();
    }
    auto *result = wizard->findChild<QLabel *>("label_measure_result");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->text(), "运行结果: 12.500");
}

TEST_F(LatePagesTest, theProjectDialogFirstOpenedAfterTheConnectListsTheSensorsProjectsAndItsCurrentOne)
{
    responder->addProject(QStringLiteral("{5f0c2a8e-0000-4000-8000-000000000002}"), QStringLiteral("Second"), 2);
    ASSERT_NO_FATAL_FAILURE(connectSensor());
    const QString current = workspace(1)->config()->getCurrentProjectUuid();
    ASSERT_FALSE(current.isEmpty());

    int rows = -1;
    QString configured;
    QString shownCurrent;
    answer = [&](const ModalRequest &request) {
        if (request.kind == QLatin1String("ProjectManagePage")) {
            rows = request.dialog->findChild<QListWidget *>("listWidget_items")->count();
            configured = request.dialog->findChild<QLabel *>("lb_config_info")->text();
            shownCurrent = request.dialog->findChild<QComboBox *>("cb_current_project")->currentData().toString();
        }
        return 1;
    };
    window->findChild<QPushButton *>("pushButton_projectManager")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows >= 0; }, 5000)) << boxes.join('|').toStdString();
    const int maxProjects = workspace(1)->config()->getMaxProjectNumber();
    // A row per project and per free slot.
    EXPECT_EQ(rows, maxProjects);
    EXPECT_EQ(configured, QStringLiteral("已配置 2/%1").arg(maxProjects));
    EXPECT_EQ(shownCurrent, current);
}

TEST_F(LatePagesTest, aSingleRunOnTheHomePageBeforeTheWizardIsOpenedTurnsTheLightOff)
{
    ASSERT_NO_FATAL_FAILURE(connectSensor());
    sensor->clearReceived();
    inWorkspace<QPushButton>("pushButton_run_once")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("SetLightValue").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_EQ(sensor->receivedWithOrder("SetLightValue").first().value("LightValue").toInt(-1), 0);
    EXPECT_EQ(inWorkspace<QWidget>("CameraSettingPage"), nullptr) << "the run made no wizard";
}

TEST_F(LatePagesTest, oneIdleConnectedWorkspaceAddsAtMostFortyMiBToTheWindowListingItsSensor)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow and quarantine are counted in the resident size";
#endif
    // A 1.3 MP sensor, as on a line.
    const QSize picture(1280, 1024);
    responder.reset();
    responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, picture);
    responder->configuration() = emulator::demoConfiguration(identity, picture);
    const qint64 listed = statusBytes("VmRSS:");

    ASSERT_NO_FATAL_FAILURE(connectSensor());
    // Once the workspace has been painted, it is all there as the user sees it.
    struct PaintSeen : QObject
    {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            seen |= event->type() == QEvent::Paint;
            return false;
        }
    } paint;
    QWidget *home = workspace(1)->homePage() ? workspace(1)->homePage()->widget() : nullptr;
    ASSERT_NE(home, nullptr);
    home->installEventFilter(&paint);
    home->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paint.seen; }, 5000));
    const qint64 idle = statusBytes("VmRSS:");
    home->removeEventFilter(&paint);

    std::cout << "listed " << listed / 1048576 << " MiB, one idle workspace +" << (idle - listed) / 1048576 << " MiB\n";
    EXPECT_LE(idle - listed, qint64(40) << 20);
}

} // namespace
} // namespace kavrin::test
