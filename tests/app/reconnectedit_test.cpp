// A sensor that goes away and comes back while the setting wizard edits a project: the edit goes on where it was,
// the sensor is put back into its edit mode, and 完成 saves what was changed before the loss.
#include "wizardstepfixture.h"

#include "comm/networkaccess.h"
#include "model/configdata.h"
#include "model/listlimits.h"
#include "model/xenum.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "wizard/settingmanagepage.h"

#include "tooledit/toolwidget.h"
#include "widgets/editablenumberwidget.h"

#include <QJsonArray>
#include <QPushButton>

#include <algorithm>

namespace kavrin::test {
namespace {

class ReconnectEditTest : public WizardStepTest
{
protected:
    // The sensor reboots: every link drops, and it listens again. True once the workspace says the edit goes on.
    bool rebootTheSensor()
    {
        sensor->clearReceived();
        boxes.clear();
        if (!sensor->restart()) {
            ADD_FAILURE() << qPrintable(sensor->errorString());
            return false;
        }
        if (!QTest::qWaitFor([&] { return toasts().contains("与传感器的连接已恢复，未保存的编辑仍在"); }, 30000)) {
            ADD_FAILURE() << toasts().join('|').toStdString() << boxes.join('|').toStdString();
            return false;
        }
        return true;
    }

    // 完成 from the tool step: the output step, then the save. The project the save carried; empty on failure.
    QJsonObject finishAndSavedProject()
    {
        wizard->findChild<QPushButton *>("pushButton_next")->click();
        if (!QTest::qWaitFor([&] { return wizard->currentStep() == 3; }, 5000)) {
            ADD_FAILURE() << boxes.join('|').toStdString();
            return QJsonObject();
        }
        if (!wizardTakesAClick()) {
            ADD_FAILURE() << "the wizard takes no click";
            return QJsonObject();
        }
        wizard->findChild<QPushButton *>("pushButton_next")->click();
        if (!QTest::qWaitFor([&] { return !sensor->receivedWithOrder("UpdateProject").isEmpty(); }, 5000)) {
            ADD_FAILURE() << boxes.join('|').toStdString();
            return QJsonObject();
        }
        return sensor->receivedWithOrder("UpdateProject").first();
    }
};

QList<QJsonObject> savedTools(const QJsonObject &project)
{
    QList<QJsonObject> tools;
    for (const QJsonValue &templ : project.value("TemplateList").toArray()) {
        for (const QJsonValue &element : templ.toObject().value("ElementList").toArray()) {
            for (const QJsonValue &tool : element.toObject().value("ToolDataList").toArray())
                tools.append(tool.toObject());
        }
    }
    return tools;
}

QStringList savedToolUuids(const QJsonObject &project)
{
    QStringList uuids;
    for (const QJsonObject &tool : savedTools(project))
        uuids.append(tool.value("Uuid").toString());
    return uuids;
}

TEST_F(ReconnectEditTest, aToolConfirmedBeforeTheSensorCameBackIsStillThereAndSavedByFinish)
{
    checkHeartbeatsClosely();
    ToolSettingPage *tools = addToolOnTheToolStep(int(XEnum::ToolType::EdgeCounter));
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    const QString toolUuid = tools->toolEditor()->editedToolData().Uuid;
    tools->toolEditor()->findChild<QPushButton *>("pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();
    const XEnum::ProjectModel model = workspace(1)->config()->getProjectModel();
    ASSERT_NE(model, XEnum::ProjectModel::Default);

    ASSERT_TRUE(rebootTheSensor());
    EXPECT_EQ(wizard->currentStep(), 2);
    EXPECT_EQ(workspace(1)->config()->getProjectModel(), model);
    QStringList kept;
    for (const XStruct::TemplateData &templ : workspace(1)->config()->currentProjectConfig().TemplateList) {
        for (const XStruct::ElementData &element : templ.ElementList) {
            for (const XStruct::ToolData &tool : element.ToolDataList)
                kept.append(tool.Uuid);
        }
    }
    EXPECT_TRUE(kept.contains(toolUuid)) << kept.join(',').toStdString();
    if (model == XEnum::ProjectModel::EditProject) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("EditProject").isEmpty(); }, 5000));
    }

    // 完成: the output step, then the save, which carries the tool.
    const QJsonObject saved = finishAndSavedProject();
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_TRUE(savedToolUuids(saved).contains(toolUuid));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(ReconnectEditTest, aToolStillOpenWhenTheSensorCameBackKeepsItsChangedValueForConfirmAndFinish)
{
    checkHeartbeatsClosely();
    ToolSettingPage *tools = addToolOnTheToolStep(int(XEnum::ToolType::EdgeCounter));
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    ToolEditPage *host = tools->toolEditor();
    const QString toolUuid = host->editedToolData().Uuid;
    ToolWidget *page = host->toolPage(int(XEnum::ToolType::EdgeCounter));
    ASSERT_NE(page, nullptr);
    auto *high = page->findChild<EditableNumberWidget *>("widget_countRange2");
    ASSERT_NE(high, nullptr);
    sensor->clearReceived();
    high->findChild<QPushButton *>("pBtnAdd")->click();
    const int changed = high->value();
    // The change's re-test is answered before the loss.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorExistOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return !NetworkAccess::instance()->isBusy(); }, 5000));

    // The sensor reboots while the tool is open: it stays open with the changed value.
    ASSERT_TRUE(rebootTheSensor());
    EXPECT_EQ(wizard->currentStep(), 2);
    EXPECT_EQ(tools->currentIndex(), 1);
    EXPECT_EQ(host->editedToolData().Uuid, toolUuid);
    EXPECT_EQ(high->value(), changed);

    // 确定, then 完成: the save carries the tool with the value changed before the loss.
    hostButton(host, "pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();
    const QList<QJsonObject> saved = savedTools(finishAndSavedProject());
    const auto tool = std::find_if(saved.cbegin(), saved.cend(), [&](const QJsonObject &entry) {
        return entry.value("Uuid").toString() == toolUuid;
    });
    ASSERT_NE(tool, saved.cend()) << boxes.join('|').toStdString();
    EXPECT_EQ(tool->value("CounterConditionRight").toInt(), changed);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// The list the reconnect's configuration carries is held to what a sensor keeps, as at the connect: a longer one
// leaves the list as it was.
TEST_F(ReconnectEditTest, aProjectListOverItsCapAfterTheReconnectLeavesTheListAsItWas)
{
    checkHeartbeatsClosely();
    openTemplateStep();
    if (HasFatalFailure())
        return;
    const QVector<ProjectIndex> before = workspace(1)->config()->getProjectIndexList();
    ASSERT_EQ(before.size(), 1);
    QJsonArray index;
    for (int i = 0; i <= XStruct::MaxProjectNumber; ++i)
        index.append(
            QJsonObject { { "Uuid", QStringLiteral("{00000000-0000-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0')) },
                          { "Name", QStringLiteral("P%1").arg(i) },
                          { "SerialNumber", i % XStruct::MaxProjectNumber } });
    responder->configuration().insert("ProjectIndexList", index);
    ASSERT_TRUE(rebootTheSensor());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("Get").isEmpty(); }, 5000));
    const QVector<ProjectIndex> after = workspace(1)->config()->getProjectIndexList();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.first().Uuid, before.first().Uuid);
    EXPECT_EQ(wizard->currentStep(), 1);
}

} // namespace
} // namespace kavrin::test
