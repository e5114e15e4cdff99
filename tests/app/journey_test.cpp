// A user's whole edit in the program, over the emulated sensor: a tool changed and every output editor set, the sensor
// lost and back in the middle, 完成, and a reconnect; every change reaches the sensor and shows again in the windows.
#include "outputeditorsfixture.h"

#include "comm/networkaccess.h"
#include "model/xenum.h"
#include "support/emulator/sensorconfiguration.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolitemdata.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/toolwidget.h"

namespace kavrin::test {
namespace {

class JourneyTest : public OutputEditorsTest
{
protected:
    // From the template step, "下一步" to the tool step and the edit of the area tool: its page, null on failure.
    ToolWidget *openTheAreaTool()
    {
        nextButton()->click();
        if (!QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000))
            return nullptr;
        ToolSettingPage *tools = wizard->toolPage();
        for (ToolItemData *row : tools->toolList()->rows()) {
            if (row->toolData().Uuid == AreaUuid)
                row->findChild<QPushButton *>("EditToolBtn")->click();
        }
        if (!QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000))
            return nullptr;
        return tools->toolEditor()->toolPage(int(XEnum::ToolType::BlobGrayArea));
    }

    // Once the page's test of the last change is answered, the host's 确定 or 取消 and back to the tool list; false
    // when the list does not come back.
    bool leaveTheTool(const char *button)
    {
        ToolSettingPage *tools = wizard->toolPage();
        QPushButton *leave = hostButton(tools->toolEditor(), button);
        if (!leave || !QTest::qWaitFor([] { return !NetworkAccess::instance()->isBusy(); }, 5000))
            return false;
        leave->click();
        return QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000);
    }

    // From the tool step, "下一步" to the output step, looked at.
    bool toTheOutputStep()
    {
        if (!wizardTakesAClick())
            return false;
        nextButton()->click();
        return QTest::qWaitFor([&] { return wizard->currentStep() == 3; }, 5000) && takeShownStep();
    }

    // The area tool's record in the project the sensor received, per template.
    static QList<QJsonObject> savedAreaTools(const QJsonObject &project)
    {
        QList<QJsonObject> found;
        for (const QJsonValue &templ : project.value("TemplateList").toArray()) {
            for (const QJsonValue &element : templ.toObject().value("ElementList").toArray()) {
                for (const QJsonValue &tool : element.toObject().value("ToolDataList").toArray()) {
                    if (tool.toObject().value("Uuid").toString() == AreaUuid)
                        found.append(tool.toObject());
                }
            }
        }
        return found;
    }

    static inline const QString AreaUuid = QString::fromLatin1(emulator::DefaultProject::AreaToolUuid);
};

TEST_F(JourneyTest, aToolChangeAndEveryOutputEditorSurviveTheSensorsLossReachTheSensorAndShowAfterAReconnect)
{
    checkHeartbeatsClosely();
    openTemplateStep();
    ASSERT_FALSE(HasFatalFailure());

    // The area tool judges NG from now on: the page's own button, then 确定.
    ToolWidget *area = openTheAreaTool();
    ASSERT_NE(area, nullptr) << boxes.join('|').toStdString();
    auto *ng = area->findChild<QPushButton *>("pushButton_filter_ng");
    ASSERT_NE(ng, nullptr);
    ASSERT_FALSE(ng->isChecked());
    ng->click();
    ASSERT_TRUE(leaveTheTool("pushButton_confirm")) << boxes.join('|').toStdString();

    // Every output editor, through its widgets.
    ASSERT_TRUE(toTheOutputStep()) << boxes.join('|').toStdString();
    setEveryEditor();
    ASSERT_FALSE(HasFatalFailure());

    // The sensor reboots: every link drops, and it listens again. The wizard stays on its step with the edits.
    boxes.clear();
    ASSERT_TRUE(sensor->restart()) << qPrintable(sensor->errorString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return toasts().contains("与传感器的连接已恢复，未保存的编辑仍在"); }, 30000))
        << toasts().join('|').toStdString() << boxes.join('|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown(); }, 10000)) << boxes.join('|').toStdString();
    ASSERT_TRUE(wizard->isVisible());
    EXPECT_EQ(wizard->currentStep(), 3);
    ASSERT_TRUE(takeShownStep());
    expectEditorsShowTheEdits();

    // 完成: one project with the tool change and every editor's fields.
    ASSERT_TRUE(finishOnTheOutputStep()) << boxes.join('|').toStdString();
    const QJsonObject saved = sensor->receivedWithOrder("UpdateProject").first();
    const QList<QJsonObject> areas = savedAreaTools(saved);
    ASSERT_FALSE(areas.isEmpty());
    for (const QJsonObject &tool : areas)
        EXPECT_EQ(tool.value("FilterResult").toInt(-1), 0); // NG
    expectProjectCarriesTheEdits(saved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown() && !wizard->isVisible(); }, 10000))
        << boxes.join('|').toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // Disconnected and 连接 again: the tool step and the output step show what the sensor now holds.
    window->slotConnectDevice(sensorRecord(), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->deviceTabKeys().size() == 1; }, 5000))
        << boxes.join('|').toStdString();
    openTemplateStep();
    ASSERT_FALSE(HasFatalFailure());
    area = openTheAreaTool();
    ASSERT_NE(area, nullptr) << boxes.join('|').toStdString();
    EXPECT_TRUE(area->findChild<QPushButton *>("pushButton_filter_ng")->isChecked());
    ASSERT_TRUE(leaveTheTool("pushButton_cancel")) << boxes.join('|').toStdString();
    ASSERT_TRUE(toTheOutputStep()) << boxes.join('|').toStdString();
    expectEditorsShowTheEdits();
}

} // namespace
} // namespace kavrin::test
