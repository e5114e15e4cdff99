// What a newcomer does with the demo's emulated sensor, in the program and by clicks: 连接, a single run and a cycle,
// the wizard with a camera change, a template picture registered, a tool added and tested, 完成, then a new 连接
// that finds the change on the sensor.
#include "wizardstepfixture.h"

#include "discovery/equipmentbutton.h"
#include "discovery/formequipmentlist.h"
#include "imageview/roigraphicsview.h"
#include "results/formimage.h"
#include "support/emulator/sensorconfiguration.h"
#include "tooledit/formtemplateitem.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/toolitem.h"
#include "tooledit/toolitemdata.h"
#include "tooledit/toolsettingpage.h"

#include <QDialog>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

namespace kavrin::test {
namespace {

class DemoJourneyTest : public WizardStepTest
{
protected:
    void SetUp() override
    {
        WizardStepTest::SetUp();
        if (HasFatalFailure())
            return;
        // The demo's sensor as the standalone emulator runs it: its own picture size and a tool of every family.
        responder.reset();
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor);
        responder->configuration() = emulator::allFamiliesConfiguration(identity, responder->imageSize());
    }

    // The 连接 button of the sensor's row in the device list.
    EquipmentButton *connectButton() const
    {
        auto *table = window->deviceList()->findChild<QTableWidget *>(QStringLiteral("twDev"));
        if (!table || table->rowCount() < 1 || !table->cellWidget(0, FormEquipmentlist::ConnectColumn))
            return nullptr;
        return table->cellWidget(0, FormEquipmentlist::ConnectColumn)
            ->findChild<EquipmentButton *>(QStringLiteral("connectBtn"));
    }

    void connectByTheList()
    {
        EquipmentButton *connect = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (connect = connectButton()) && connect->isEnabled(); }, 10000));
        connect->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000))
            << boxes.join('|').toStdString();
    }

    QString text(const char *label) const
    {
        QLabel *found = inWorkspace<QLabel>(label);
        return found ? found->text() : QString();
    }

    static QStringList toolUuids(const QJsonObject &project)
    {
        QStringList uuids;
        for (const QJsonValue &tool : emulator::currentTemplateTools(project))
            uuids.append(tool.toObject().value("Uuid").toString());
        return uuids;
    }
};

TEST_F(DemoJourneyTest, connectRunEditTheCameraTemplateAndAToolFinishAndFindTheChangeAfterAReconnect)
{
    // 连接 in the device list.
    ASSERT_NO_FATAL_FAILURE(connectByTheList());
    EXPECT_TRUE(boxes.filter(QStringLiteral("损坏")).isEmpty()) << boxes.join('|').toStdString();

    // A single run, then a cycle, stopped again: the statistics count both.
    inWorkspace<QPushButton>("pushButton_run_once")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return text("label_total_count_project").toInt() >= 1; }, 8000))
        << text("label_total_count_project").toStdString() << boxes.join('|').toStdString();
    const int once = text("label_total_count_project").toInt();
    QPushButton *run = inWorkspace<QPushButton>("pushButton_run_or_stop");
    run->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return text("label_total_count_project").toInt() >= once + 2; }, 8000))
        << text("label_total_count_project").toStdString() << boxes.join('|').toStdString();
    EXPECT_TRUE(inWorkspace<QLabel>("ImageView_OK_NG")->isVisible());
    run->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("StopRun").isEmpty(); }, 5000));

    // The wizard opens on the camera step: a new exposure goes to the sensor.
    answer = [](const ModalRequest &) { return 1; };
    inWorkspace<QPushButton>("pushButton_edit_project")->click();
    wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 0; }, 5000)) << boxes.join('|').toStdString();
    auto *exposure = inWorkspace<QSlider>("horizontalSliderExposure");
    ASSERT_NE(exposure, nullptr);
    const int newExposure = exposure->value() == 2000 ? 1500 : 2000;
    sensor->clearReceived();
    exposure->setValue(newExposure);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QJsonObject &set : sensor->receivedWithOrder(QStringLiteral("Set"))) {
                if (set.value("Camera").toObject().value("Exposure").toInt() == newExposure)
                    return true;
            }
            return false;
        },
        5000))
        << boxes.join('|').toStdString();

    // The template step: the sensor's picture replaced by the live one.
    QTRY_VERIFY(!wizard->isTakingAClick()); // the wizard takes one click per turn of the event loop
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    auto *images = dynamic_cast<FormImage *>(workspace(1)->imagePage());
    ASSERT_NE(images, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !images->currentImageData().isEmpty(); }, 5000));
    TemplateSettingPage *templates = wizard->templatePage();
    ASSERT_EQ(templates->tiles().size(), 1);
    templates->tiles().first()->findChild<QPushButton *>("pushbutton_delete")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates->tiles().isEmpty(); }, 5000)) << boxes.join('|').toStdString();
    QWidget *add = nullptr;
    for (QWidget *candidate : templates->findChildren<QWidget *>()) {
        if (candidate->isVisible() && candidate->inherits("ClickableWidget"))
            add = candidate;
    }
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton, Qt::NoModifier, add->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates->tiles().size() == 1; }, 5000)) << boxes.join('|').toStdString();

    // The tool step: an edge count tool added by its tile, tested on the picture and confirmed.
    const int type = int(XEnum::ToolType::EdgeCounter);
    answerWithTheTile(type);
    QTRY_VERIFY(!wizard->isTakingAClick());
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000)) << boxes.join('|').toStdString();
    ToolSettingPage *tools = wizard->toolPage();
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    const QString uuid = tools->toolEditor()->editedToolData().Uuid;
    hostButton(tools->toolEditor(), "pushButton_test")->click();
    const auto showsTheTool = [&] {
        for (const QJsonValue &entry : images->view()->resultContent().value("ResultList").toArray()) {
            if (entry.toObject().value("ToolUuid").toString() == uuid)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(showsTheTool, 5000)) << boxes.join('|').toStdString();
    hostButton(tools->toolEditor(), "pushButton_test")->click();
    hostButton(tools->toolEditor(), "pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();

    // 完成: the project with the new template and the tool reaches the sensor, and the wizard closes.
    ASSERT_TRUE(finishFromTheToolStep()) << boxes.join('|').toStdString();
    EXPECT_TRUE(toolUuids(sensor->receivedWithOrder("UpdateProject").first()).contains(uuid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown() && !wizard->isVisible(); }, 10000))
        << boxes.join('|').toStdString();

    // 连接 again after closing the workspace: the tool step lists the tool the sensor now holds.
    window->slotConnectDevice(sensorRecord(), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->deviceTabKeys().size() == 1; }, 5000))
        << boxes.join('|').toStdString();
    boxes.clear();
    ASSERT_NO_FATAL_FAILURE(connectByTheList());
    // The new template's picture is on the sensor: nothing is reported damaged, and the new exposure holds.
    EXPECT_TRUE(boxes.filter(QStringLiteral("损坏")).isEmpty()) << boxes.join('|').toStdString();
    answer = [](const ModalRequest &) { return 1; };
    inWorkspace<QPushButton>("pushButton_edit_current_template")->click();
    wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    // The wizard made for this workspace shows the exposure the sensor kept.
    EXPECT_EQ(inWorkspace<QSlider>("horizontalSliderExposure")->value(), newExposure);
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000)) << boxes.join('|').toStdString();
    const auto listed = [&] {
        for (ToolItemData *row : wizard->toolPage()->toolList()->rows()) {
            if (row->toolData().Uuid == uuid)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(listed, 5000)) << boxes.join('|').toStdString();
}

} // namespace
} // namespace kavrin::test
