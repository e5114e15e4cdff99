// The edit menu bar: refusals before save and save-as, the project title editor and the device title.
#include "workspacefixture.h"

#include "model/configdata.h"
#include "support/settle.h"
#include "workspace/menubar.h"

#include <QLineEdit>
#include <QPushButton>

namespace kavrin::test {
namespace {

// Every test starts inside the wizard with the link up, on project {current}, with a second
// project in the index. The bar is hidden on the home page, so SetUp ends its preparation by
// entering the wizard.
class MenuBarTest : public WorkspaceTest
{
protected:
    void SetUp() override
    {
        WorkspaceTest::SetUp();
        open();
        // Boxes of a workspace whose link is down become toasts; editing happens while connected.
        connectLink();
        bar = workspace->menuBar();
        // The second index entry exists only to be collided with: its Uuid differs from the edited
        // project's, so 方案2 is another project's name.
        ProjectIndex other;
        other.Uuid = "{other}";
        other.Name = "方案2";
        other.SerialNumber = 1;
        workspace->config()->updateProjectIndex(other, false);
        ProjectIndex current;
        current.Uuid = "{current}";
        current.Name = "方案1";
        current.SerialNumber = 0;
        workspace->config()->updateProjectIndex(current, false);
        // Uuid and name repeat the index entry above. 方案1 is therefore in the list and still the
        // edited project's own name, which the title test relies on.
        ProjectConfig project;
        project.Uuid = "{current}";
        project.Name = "方案1";
        workspace->config()->setCurrentProjectConfig(project);
        workspace->enterSettingWizard();
        // findChild gives null for an object name it does not find, and the tests use these
        // pointers unchecked; renaming the widgets in the bar means renaming them here.
        titleEdit = bar->findChild<QLineEdit *>("lineEdit_title_text");
        titleButton = bar->findChild<QPushButton *>("pushButton_title_icon");
    }

    // QPushButton::click() emits before it returns, so directly connected spies can be read right
    // after it. On a disabled button it does nothing.
    void click(const char *name) { bar->findChild<QPushButton *>(name)->click(); }

    MenuBar *bar = nullptr;
    QLineEdit *titleEdit = nullptr;
    QPushButton *titleButton = nullptr;
};

TEST_F(MenuBarTest, saveAndSaveAsAreRefusedWhileAToolOrTheOutputIsEdited)
{
    struct Case
    {
        const char *what;
        bool toolEditing, outputEditing, hasRoi, trained;
        const char *saveRefusal; // empty: emitted
        const char *saveAsRefusal; // empty: emitted
    };
    // The two buttons check in different orders. With both a tool and the output open, save names
    // the tool while save-as names the output. An open tool alone stops save but not save-as,
    // unless its region or its training is missing; then save-as names what is missing and save
    // keeps its general text.
    const Case cases[] = {
        { "nothing open", false, false, true, true, "", "" },
        { "complete tool open", true, false, true, true, "请先完成工具配置后再保存您的方案！", "" },
        { "output open", false, true, true, true, "请先完成当前输出配置后再保存您的方案！",
          "请先完成当前输出配置后再保存您的方案！" },
        { "tool and output open", true, true, true, true, "请先完成工具配置后再保存您的方案！",
          "请先完成当前输出配置后再保存您的方案！" },
        { "tool without region", true, false, false, true, "请先完成工具配置后再保存您的方案！",
          "未设置搜索区域，当前操作不可执行" },
        { "tool without training", true, false, true, false, "请先完成工具配置后再保存您的方案！",
          "未完成训练设置,训练特征值为空" },
    };
    // The workspace would carry the ends out; here only what the bar announces counts.
    QObject::disconnect(bar, nullptr, workspace, nullptr);
    QSignalSpy saved(bar, &MenuBar::signalSaveProjectConfig);
    QSignalSpy savedAs(bar, &MenuBar::signalProjectConfigSaveAs);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        workspace->config()->setIsToolEditing(c.toolEditing);
        workspace->config()->setIsOutputEditing(c.outputEditing);
        workspace->config()->setIsTrainOK(c.trained);
        factory->imagePage->hasRoi = c.hasRoi;
        // Boxes and spies collect across clicks, so each row starts them from zero.
        boxes.clear();
        saved.clear();
        savedAs.clear();
        click("pushButton_save_project");
        click("pushButton_project_save_as");
        // The pattern "." matches only non-empty text, so an empty refusal drops out: "complete
        // tool open" expects one box, "nothing open" none, "output open" the same text twice.
        const QStringList expected = QStringList { c.saveRefusal, c.saveAsRefusal }.filter(QRegularExpression("."));
        EXPECT_EQ(boxes, expected);
        // A refusal and a signal exclude each other: an empty text demands exactly one emission,
        // any other text none.
        EXPECT_EQ(saved.count(), QString(c.saveRefusal).isEmpty() ? 1 : 0);
        EXPECT_EQ(savedAs.count(), QString(c.saveAsRefusal).isEmpty() ? 1 : 0);
    }
}

TEST_F(MenuBarTest, withoutTemplateImageOnlyExitEditWorksAndTheOthersWarn)
{
    QObject::disconnect(bar, nullptr, workspace, nullptr);
    QSignalSpy saved(bar, &MenuBar::signalSaveProjectConfig);
    QSignalSpy restored(bar, &MenuBar::signalRestoreProjectConfig);
    workspace->setHasTemplateImage(false);
    factory->log.clear();
    click("pushButton_save_project");
    click("pushButton_project_save_as");
    // Two clicks must end in a single box. It is waited for, since it need not be there when
    // click() returns.
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxes.size() == 1; }, 2000));
    EXPECT_EQ(boxes, QStringList { "没有设置模板图，无法进一步操作，请先完成模板注册" });
    // Save says why in a toast of its own, once.
    EXPECT_EQ(factory->log.calls.filter("host.showToast"),
              QStringList { "host.showToast(2,没有设置模板图，无法保存方案，请先完成模板注册,3000)" });
    EXPECT_EQ(saved.count(), 0);
    // Leaving the edit must stay possible without a template image, or the user could not get out;
    // it also hides the grey histogram.
    click("pushButton_exit_edit_project");
    EXPECT_EQ(restored.count(), 1);
    EXPECT_TRUE(factory->log.has("image.hideGrayHistogram()"));

    // Ready again: no more warnings.
    workspace->setHasTemplateImage(true);
    boxes.clear();
    click("pushButton_save_project");
    // A warning may come later than its click, so queued work runs first; otherwise an empty list
    // might only mean that the test looked too early.
    kavrin::test::runQueuedWork();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(saved.count(), 1);
}

TEST_F(MenuBarTest, titleEditTakesOnlyUniqueFileSafeNames)
{
    EXPECT_FALSE(titleEdit->isHidden());
    EXPECT_EQ(titleEdit->text(), "方案1");
    EXPECT_FALSE(titleEdit->isEnabled());
    // The button both opens and ends the edit: this click enables the field, a later one commits
    // the name.
    titleButton->click();
    ASSERT_TRUE(titleEdit->isEnabled());
    // The pencil looks the same while the name is edited: a button, not an on/off a screen reader would call it.
    EXPECT_FALSE(titleButton->isCheckable());

    // Characters a file name cannot hold are not typed; the length is cut at 20.
    titleEdit->clear();
    // The nine separators are all dropped and the ten letters between them stay.
    QTest::keyClicks(titleEdit, "a/b\\c:d*e?f\"g<h>i|j");
    EXPECT_EQ(titleEdit->text(), "abcdefghij");
    titleEdit->clear();
    QTest::keyClicks(titleEdit, QString(25, 'x'));
    EXPECT_EQ(titleEdit->text(), QString(20, 'x'));

    // A name of another project is refused and the edit stays open.
    titleEdit->setText("方案2");
    QTest::keyClick(titleEdit, Qt::Key_Return);
    EXPECT_EQ(boxes, QStringList { "已有同名方案" });
    EXPECT_TRUE(titleEdit->isEnabled());
    // The refused text stays in the editor only; the configuration keeps the old name.
    EXPECT_EQ(workspace->config()->currentProjectConfig().Name, "方案1");

    // The project's own name is accepted.
    titleEdit->setText("方案1");
    // Ended with the button this time, not with Return, so both ways out of the edit are covered.
    titleButton->click();
    EXPECT_FALSE(titleEdit->isEnabled());

    titleButton->click();
    titleEdit->setText("新名字");
    QTest::keyClick(titleEdit, Qt::Key_Return);
    EXPECT_EQ(workspace->config()->currentProjectConfig().Name, "新名字");
}

TEST_F(MenuBarTest, barShowsOnlyInTheWizardAndTheDeviceTitleHasADefaultName)
{
    EXPECT_FALSE(bar->isHidden());
    // isHidden() tells a widget's own state, not its parent's. These three buttons are hidden
    // themselves although the bar is shown, and further down the title field is hidden in its own
    // right, not just along with the bar.
    for (const char *name : { "pushButton_io_setting", "pushButton_monitor_setting", "pushButton_run_monitor" })
        EXPECT_TRUE(bar->findChild<QPushButton *>(name)->isHidden()) << name;
    workspace->showMainPage();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_TRUE(titleEdit->isHidden());

    bar->refreshDeviceTitle();
    EXPECT_TRUE(factory->log.has("image.setDeviceNameAndIp(Line-Sensor/127.0.0.1)"));
    // Only the name is emptied in the copy; the address stays, so the default name is the one
    // difference in the title.
    DeviceInfo nameless = deviceInfo();
    nameless.name.clear();
    workspace->config()->setDeviceInfo(nameless);
    factory->log.clear();
    bar->refreshDeviceTitle();
    EXPECT_EQ(factory->log.starting("image.setDeviceNameAndIp"),
              QStringList { "image.setDeviceNameAndIp(Kavrin Sensor/127.0.0.1)" });
}

} // namespace
} // namespace kavrin::test
