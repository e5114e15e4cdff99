// The setting wizard's template and tool steps in the program, over the emulated sensor: a tool added on the tool step
// gets its real page, whose first test reaches the sensor and shows the pushed result; a picture registered on the
// template step and a confirmed tool are saved by "完成" in the save's order.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "model/xenum.h"
#include "results/formimage.h"
#include "support/emulator/sensorconfiguration.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/formtemplateitem.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/toolwidget.h"
#include "wizard/settingmanagepage.h"

#include <QJsonArray>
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

    // Connects the sensor, answers the add-tool dialog with an edge count tool and the questions with yes, and
    // opens the wizard on the template step by the home page's template edit.
    void openTemplateStep()
    {
        window->slotConnectDevice(sensorRecord(), true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 8000));
        answer = [](const ModalRequest &request) {
            return request.kind == QLatin1String("ToolSelectDialog") ? int(XEnum::ToolType::EdgeCounter) : 1;
        };
        inWorkspace<QPushButton>("pushButton_edit_current_template")->click();
        wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
        ASSERT_NE(wizard, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    }

    SettingManagePage *wizard = nullptr;
};

TEST_F(ProgramToolStepTest, anEdgeCountToolAddedOnTheToolStepSendsItsFirstTestAndShowsTheAlgorithmTime)
{
    const int edgeCounter = int(XEnum::ToolType::EdgeCounter);
    responder->setTestResultFields(QJsonObject { { "AlgorCost", 4321 } });
    // The home page's template edit opens the wizard on the template step; "下一步" leads to the tool step.
    openTemplateStep();
    if (HasFatalFailure())
        return;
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

TEST_F(ProgramToolStepTest, aRegisteredPictureAndAConfirmedToolAreSavedByFinish)
{
    openTemplateStep();
    if (HasFatalFailure())
        return;

    // A live picture registered as a template ("是否将当前图像设置为模板": confirmed).
    responder->pushResult();
    auto *images = dynamic_cast<FormImage *>(workspace(1)->imagePage());
    ASSERT_NE(images, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !images->currentImageData().isEmpty(); }, 3000));
    workspace(1)->config()->setRunningState(0);
    // A project holds one template: the sensor's picture goes first (the question answered yes).
    TemplateSettingPage *templates = wizard->templatePage();
    ASSERT_EQ(templates->tiles().size(), 1);
    templates->tiles().first()->findChild<QPushButton *>("pushbutton_delete")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates->tiles().isEmpty(); }, 5000)) << boxes.join('|').toStdString();
    templates->onAddTemplateClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates->tiles().size() == 1; }, 5000)) << boxes.join('|').toStdString();
    const QString templateUuid = workspace(1)->config()->currentProjectConfig().CurrentTemplateId;

    // The tool step: an edge count tool added and confirmed.
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000)) << boxes.join('|').toStdString();
    ToolSettingPage *tools = wizard->toolPage();
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    const QString toolUuid = tools->toolEditor()->editedToolData().Uuid;
    tools->toolEditor()->findChild<QPushButton *>("pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();

    // The output step, then "完成": the project goes to the sensor with the new template and the tool.
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 3; }, 5000)) << boxes.join('|').toStdString();
    sensor->clearReceived();
    QTest::qWait(50); // the wizard takes one click per turn of the event loop
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("UpdateProject").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    // Deleting the sensor's picture made the project a new one: the project, its restore as the current one, then
    // the three output line levels (the lights the wizard sets are left out).
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sensor->receivedWithOrder("OutlineActiveLevelChanged").size() == 3; }, 5000))
        << boxes.join('|').toStdString();
    QStringList orders;
    for (const emulator::ReceivedMessage &message : sensor->received()) {
        const QString order = message.json.value("Order").toString();
        if (!order.isEmpty() && order != "HeartBeat" && order != "ContinuousImageCapture" && order != "StopRun"
            && order != "SetLightValue")
            orders.append(order);
    }
    EXPECT_EQ(orders.join(',').toStdString(),
              "UpdateProject,RestoreCurrentProject,OutlineActiveLevelChanged,OutlineActiveLevelChanged,"
              "OutlineActiveLevelChanged");
    const QJsonObject saved = sensor->receivedWithOrder("UpdateProject").first();
    QJsonObject templ;
    for (const QJsonValue &value : saved.value("TemplateList").toArray()) {
        if (value.toObject().value("Uuid").toString() == templateUuid)
            templ = value.toObject();
    }
    ASSERT_FALSE(templ.isEmpty()) << templateUuid.toStdString();
    const QJsonObject element = templ.value("ElementList").toArray().first().toObject();
    EXPECT_FALSE(element.value("SrcSavePath").toString().isEmpty());
    EXPECT_TRUE(element.value("SrcRawData").toString().isEmpty());
    QStringList savedTools;
    for (const QJsonValue &tool : element.value("ToolDataList").toArray())
        savedTools.append(tool.toObject().value("Uuid").toString());
    EXPECT_TRUE(savedTools.contains(toolUuid)) << savedTools.join(',').toStdString();
}

} // namespace
} // namespace kavrin::test
