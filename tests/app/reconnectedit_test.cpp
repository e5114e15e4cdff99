// A sensor that goes away and comes back while the setting wizard edits a project: the edit goes on where it was,
// the sensor is put back into its edit mode, and 完成 saves what was changed before the loss.
#include "wizardstepfixture.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "wizard/settingmanagepage.h"

#include <QJsonArray>
#include <QPushButton>

namespace kavrin::test {
namespace {

class ReconnectEditTest : public WizardStepTest
{
};

QStringList savedToolUuids(const QJsonObject &project)
{
    QStringList uuids;
    for (const QJsonValue &templ : project.value("TemplateList").toArray()) {
        for (const QJsonValue &element : templ.toObject().value("ElementList").toArray()) {
            for (const QJsonValue &tool : element.toObject().value("ToolDataList").toArray())
                uuids.append(tool.toObject().value("Uuid").toString());
        }
    }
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

    // The sensor reboots: every link drops, and it listens again.
    sensor->clearReceived();
    boxes.clear();
    ASSERT_TRUE(sensor->restart()) << qPrintable(sensor->errorString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return toasts().contains("与传感器的连接已恢复，未保存的编辑仍在"); }, 30000))
        << toasts().join('|').toStdString() << boxes.join('|').toStdString();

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
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 3; }, 5000)) << boxes.join('|').toStdString();
    ASSERT_TRUE(wizardTakesAClick());
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("UpdateProject").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_TRUE(savedToolUuids(sensor->receivedWithOrder("UpdateProject").first()).contains(toolUuid));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

} // namespace
} // namespace kavrin::test
