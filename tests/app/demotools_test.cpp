// The tools the standalone emulator's sensors start with, edited in the program as a newcomer does: each opens with
// the regions the sensor keeps, and "测试运行" sends its test with them, instead of refusing for a missing search area,
// and shows the tool's result on the picture.
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "results/formimage.h"
#include "support/emulator/sensorconfiguration.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolitemdata.h"
#include "tooledit/toolsettingpage.h"
#include "wizard/settingmanagepage.h"

#include <QJsonArray>
#include <QPushButton>

namespace kavrin::test {
namespace {

class DemoToolTest : public WizardStepTest, public ::testing::WithParamInterface<const char *>
{
protected:
    void prepareConfiguration(QJsonObject &configuration) override
    {
        configuration = emulator::allFamiliesConfiguration(identity, responder->imageSize());
    }

    // The sensor's record of the tool of that name.
    QJsonObject sensorTool(const QString &name) const
    {
        const QJsonObject project = responder->configuration().value("CurrentProjectConfig").toObject();
        for (const QJsonValue &tool : emulator::currentTemplateTools(project)) {
            if (tool.toObject().value("Name").toString() == name)
                return tool.toObject();
        }
        return QJsonObject();
    }
};

TEST_P(DemoToolTest, editingTheSensorsToolShowsItsRegionsAndTestRunSendsThem)
{
    const QString name = QString::fromUtf8(GetParam());
    const QJsonObject kept = sensorTool(name);
    ASSERT_FALSE(kept.isEmpty()) << GetParam();
    const QString uuid = kept.value("Uuid").toString();
    const int regions = kept.value("RoiDataList").toArray().size();

    openTemplateStep();
    if (HasFatalFailure())
        return;
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000)) << boxes.join('|').toStdString();
    ToolSettingPage *tools = wizard->toolPage();
    ToolItemData *row = nullptr;
    for (ToolItemData *candidate : tools->toolList()->rows()) {
        if (candidate->toolData().Uuid == uuid)
            row = candidate;
    }
    ASSERT_NE(row, nullptr);
    row->findChild<QPushButton *>("EditToolBtn")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();

    // The view holds the sensor's regions, the tool's own among them.
    auto *images = dynamic_cast<FormImage *>(workspace(1)->imagePage());
    ASSERT_NE(images, nullptr);
    QVector<XStruct::RoiData> shown;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            shown.clear();
            images->view()->getRoiDataList(shown);
            return shown.size() >= regions;
        },
        5000))
        << shown.size();
    EXPECT_TRUE(images->checkRoiInfo());

    sensor->clearReceived();
    hostButton(tools->toolEditor(), "pushButton_test")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !testRequestFor(uuid).isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_FALSE(boxes.join('|').contains(QStringLiteral("未设置搜索区域"))) << boxes.join('|').toStdString();
    const QJsonObject tested = emulator::WorkspaceResponder::testedTool(testRequestFor(uuid));
    EXPECT_EQ(tested.value("RoiDataList").toArray().size(), regions);

    // The picture shows the test's result: the tool's alone, not a run's of every tool.
    const auto showsTheTool = [&] {
        const QJsonArray entries = images->view()->resultContent().value("ResultList").toArray();
        return entries.size() == 1 && entries.first().toObject().value("ToolUuid").toString() == uuid;
    };
    EXPECT_TRUE(QTest::qWaitFor(showsTheTool, 5000)) << boxes.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, DemoToolTest,
                         ::testing::Values("有无检测1", "计数1", "面积1", "读码1", "圆查找1", "圆修正1"));

} // namespace
} // namespace kavrin::test
