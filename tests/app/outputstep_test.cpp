// The setting wizard's output step in the program, over the emulated sensor: "下一步" from the tool step shows the
// project's tools in the output page's default "OK" and "NG" states.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "output/mzoutputmidware.h"
#include "support/emulator/sensorconfiguration.h"
#include "wizard/settingmanagepage.h"
#include "wizard/wizardsteps.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kavrin::test {
namespace {

class ProgramOutputStepTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure())
            return;
        installKavrinPages();
        responder->configuration() = emulator::demoConfiguration(identity, responder->imageSize());
    }
};

TEST_F(ProgramOutputStepTest, nextFromTheToolStepShowsTheProjectsToolsInTheDefaultOkAndNgStates)
{
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 15000));
    answer = [](const ModalRequest &) { return 1; };
    workspace(1)->findChild<QPushButton *>("pushButton_edit_current_template")->click();
    auto *wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000)) << boxes.join('|').toStdString();
    QTest::qWait(50); // the wizard takes one click per turn of the event loop
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 3; }, 5000)) << boxes.join('|').toStdString();

    auto *output = dynamic_cast<MZOutputMidWare *>(wizard->outputStep()->page());
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->contentWidget()->isVisible());
    auto *states = output->contentWidget()->findChild<QTableWidget *>("tableWidget_format_list");
    ASSERT_NE(states, nullptr);
    QStringList shownStates;
    for (int row = 0; row < states->rowCount(); ++row) {
        if (auto *name = qobject_cast<QLineEdit *>(states->cellWidget(row, 1)))
            shownStates << name->text();
    }
    EXPECT_EQ(shownStates, (QStringList { "OK", "NG" }));

    QStringList projectTools;
    for (const XStruct::ToolData &tool :
         workspace(1)->config()->currentProjectConfig().TemplateList.first().ElementList.first().ToolDataList)
        projectTools << tool.Name;
    ASSERT_EQ(projectTools.size(), 3);
    const dravel::om::FormatViewData &shown = output->controller().displayFormatView().data();
    ASSERT_EQ(shown.stateViewDatas.size(), 2u);
    for (size_t state = 0; state < 2; ++state) {
        QStringList tools;
        for (const dravel::om::ToolItem &item : shown.stateViewDatas[state].toolItems) {
            tools << QString::fromStdString(item.name);
            EXPECT_EQ(item.left, state == 0);
        }
        EXPECT_EQ(tools, projectTools) << state;
    }
}

} // namespace
} // namespace kavrin::test
