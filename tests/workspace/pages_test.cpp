// Workspace pages: layout, switching between the home page and the wizard, dialogs, queries and forwarding.
#include "workspacefixture.h"

#include "comm/imagedataanalysis.h"
#include "model/configdata.h"
#include "widgets/dialogplacement.h"
#include "workspace/menubar.h"

#include <QRegularExpression>
#include <QSplitter>
#include <QStackedWidget>

namespace kavrin::test {
namespace {

using PagesTest = WorkspaceTest;

// Looks at the workspace just after opening, with no link: home page in front, bar hidden, and
// each page already given its equipment.
TEST_F(PagesTest, layoutPutsTheBarAboveTheImageAndThePageStack)
{
    open();
    auto *stack = workspace->findChild<QStackedWidget *>();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->count(), 2);
    EXPECT_EQ(stack->currentIndex(), 0);
    // The width limit sits on the widget around the stack, not on the stack itself.
    EXPECT_EQ(stack->parentWidget()->maximumWidth(), 450);
    const QList<QSplitter *> splitters = workspace->findChildren<QSplitter *>();
    // The splitter is recognised by its layout, vertical with the bar as first widget, as there
    // may be several. The search yields end() when none fits, so that is asserted before it is
    // dereferenced.
    const auto outer = std::find_if(splitters.begin(), splitters.end(), [this](QSplitter *s) {
        return s->orientation() == Qt::Vertical && s->indexOf(workspace->menuBar()) == 0;
    });
    ASSERT_NE(outer, splitters.end());
    // Handle 1 lies between the first and the second widget; disabled, it cannot be dragged to
    // resize the bar.
    EXPECT_FALSE((*outer)->handle(1)->isEnabled());
    EXPECT_TRUE(workspace->menuBar()->isHidden());
    // With tracking on, Qt delivers mouse moves even while no button is pressed.
    EXPECT_TRUE(workspace->hasMouseTracking());
    for (const char *call :
         { "image.setEquipment()", "home.setEquipment()", "wizard.setEquipment()", "projects.setEquipment()" })
        EXPECT_TRUE(factory->log.has(call)) << call;
}

TEST_F(PagesTest, wizardEntriesOpenTheirStepAndEndingEditModeGoesBack)
{
    open();
    struct Case
    {
        const char *what;
        std::function<void()> enter;
        QStringList calls;
    };
    XStruct::ToolData tool;
    tool.Name = "T1";
    // The whole log is compared, so order counts and an extra call fails. The camera step
    // refreshes the wizard before it selects step 0; the other entries select their step first and
    // refresh after. The two tool entries share step 2 and differ in the last call.
    const Case cases[] = {
        { "camera step",
          [&] { workspace->enterSettingWizard(); },
          { "image.clearResultDisplay(0)", "wizard.refreshPage()", "wizard.resetPage(0)" } },
        { "template step",
          [&] { workspace->enterTemplateStep(); },
          { "image.clearResultDisplay(0)", "wizard.resetPage(1)", "wizard.refreshPage()" } },
        { "tool",
          [&] { workspace->editToolData(tool); },
          { "image.clearResultDisplay(0)", "wizard.resetPage(2)", "wizard.refreshPage()", "wizard.editTool(T1)" } },
        { "new tool",
          [&] { workspace->addTool(5); },
          { "image.clearResultDisplay(0)", "wizard.resetPage(2)", "wizard.refreshPage()", "wizard.addTool(5)" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        factory->log.clear();
        c.enter();
        EXPECT_EQ(factory->log.calls, c.calls);
        EXPECT_EQ(workspace->currentPageIndex(), 1);
        EXPECT_TRUE(workspace->isEditMode());
        EXPECT_FALSE(workspace->menuBar()->isHidden());

        // Set to a value other than 0 so that the reset by backToMainPage shows.
        workspace->config()->setEditSourcePage(1);
        factory->log.clear();
        workspace->backToMainPage();
        EXPECT_EQ(factory->log.calls, QStringList { "image.exitToolEditMode()" });
        EXPECT_EQ(workspace->currentPageIndex(), 0);
        EXPECT_EQ(workspace->config()->editSourcePage(), 0);
        EXPECT_TRUE(workspace->menuBar()->isHidden());
        // Edit mode is read only after the image view is reset too, which leaves the next row to
        // start from the home page outside edit mode.
        workspace->resetImageView();
        EXPECT_FALSE(workspace->isEditMode());
    }
    factory->log.clear();
    // The running variant makes the same exit call first and starts the run after it.
    workspace->backToMainPageAndRun();
    EXPECT_EQ(factory->log.calls, (QStringList { "image.exitToolEditMode()", "home.runOrStop()" }));
}

TEST_F(PagesTest, projectManagerIsRefusedWhileEditingAndTheEditQueryNeedsTheLink)
{
    // Called before the workspace opens; the lost link further down has to be noticed within the 3
    // second waits.
    checkHeartbeatsClosely();
    open();
    connectLink();
    for (const XEnum::ProjectModel model : { XEnum::ProjectModel::NewProject, XEnum::ProjectModel::EditProject }) {
        workspace->config()->setProjectModel(model);
        boxes.clear();
        workspace->showProjectManager();
        EXPECT_EQ(boxes, QStringList { "正在编辑方案，当前操作不可执行" });
        // The query answers -1, not 1, while a project is edited over a live link, and 0
        // otherwise.
        EXPECT_EQ(workspace->isEditingProject(), -1);
    }
    workspace->config()->setProjectModel(XEnum::ProjectModel::Default);
    boxes.clear();
    factory->log.clear();
    workspace->showProjectManager();
    // The dialog itself is recorded among the boxes, under its class name, so this one entry shows
    // that it opened and that no refusal came with it.
    EXPECT_EQ(boxes, QStringList { "QDialog" });
    EXPECT_EQ(factory->log.calls, QStringList { "projects.updateData()" });
    EXPECT_EQ(workspace->isEditingProject(), 0);

    // The model stays at EditProject to the end of the test, so the final 0 comes from the lost
    // link alone.
    workspace->config()->setProjectModel(XEnum::ProjectModel::EditProject);
    sensor->setHeartbeatInterval(0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return factory->log.has("image.slotChangeRunStatus(1)"); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !workspace->isConnected(); }, 3000));
    EXPECT_EQ(workspace->isEditingProject(), 0);
}

// Each forwarding call has to cope with a page the factory did not make. The flags are set before
// open(), which is when the pages would be made.
TEST_F(PagesTest, forwardingDoesNothingWithoutItsPages)
{
    factory->withImagePage = false;
    factory->withHomePage = false;
    factory->withWizard = false;
    factory->withProjectManager = false;
    open();
    // There is neither a wizard nor a link here, hence -1. With a link but no wizard yet, the
    // value goes to the sensor and the result is 0.
    EXPECT_EQ(workspace->setLightValue(true), -1);
    workspace->setResultShowStatus(true);
    workspace->clearOutputString();
    workspace->collectWizardSettings();
    workspace->refreshWizard();
    workspace->refreshMainPage();
    workspace->setRunStopped();
    workspace->updateCodePass("k", CodePassCondition { CodePassCondition::CountInRange, 2, 5 });
    workspace->refreshProjectList();
    workspace->importProjects();
    workspace->newProject();
    workspace->syncSensorTime();
    workspace->showImageSaveSettings();
    workspace->bindMonitorPage(nullptr);
    workspace->enterSettingWizard();
    workspace->resetImageView();
    EXPECT_EQ(workspace->showCommunicationSettings(), 0);
    EXPECT_EQ(workspace->showSensorSettings(), 0);
    EXPECT_TRUE(workspace->isEditMode() == false);
    EXPECT_TRUE(factory->log.calls.isEmpty()) << qPrintable(factory->log.calls.join(", "));
}

TEST_F(PagesTest, forwardingReachesItsPage)
{
    open();
    // Drops the calls logged while opening, so that only the forwarded ones are compared.
    factory->log.clear();
    EXPECT_EQ(workspace->setLightValue(true), 0);
    workspace->setLightValue(false);
    workspace->setRunStopped();
    workspace->updateCodePass("k", CodePassCondition { CodePassCondition::CountInRange, 2, 5 });
    workspace->newProject();
    workspace->clearOutputString();
    // Same order as the calls above. Booleans are logged as 1 and 0, and the condition as its kind
    // followed by its range, 2-5.
    const QStringList expected { "wizard.setLightValue(1)",   "wizard.setLightValue(0)", "home.showStoppedState()",
                                 "home.setCodePass(k,1,2-5)", "projects.newProject()",   "view.clearOutputString()" };
    EXPECT_EQ(factory->log.calls, expected);
}

// Covers pages made late: state that arrives before the wizard exists must be kept and handed over
// when it is made, here the output string, the missing template image and the lock.
TEST_F(PagesTest, theWizardAndProjectDialogAreMadeWhenFirstAskedForWithWhatTheWorkspaceGotBefore)
{
    open(deviceInfo(), false);
    connectAndLoad();
    ASSERT_EQ(factory->wizard, nullptr);
    QSignalSpy outputs(workspace->parser(), &ImageDataAnalysis::signalOutputString);
    sensor->push(QJsonObject { { "OutputString", "A1;B2" } });
    // wait() only notices signals from now on, so the count is checked first in case the string is
    // already in.
    ASSERT_TRUE(outputs.count() > 0 || outputs.wait(3000));
    workspace->setHasTemplateImage(false);
    factory->imagePage->signalLock(true);
    // The light switch of a run on the home page still reaches the sensor.
    EXPECT_EQ(workspace->setLightValue(false), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sensor->receivedWithOrder("SetLightValue").isEmpty(); }, 3000));
    // The default of -1 matters: with toInt()'s own default of 0 a missing LightValue would pass
    // for the expected 0.
    EXPECT_EQ(sensor->receivedWithOrder("SetLightValue").first().value("LightValue").toInt(-1), 0);
    // Nothing so far may have made either page; a single logged call from one of them would show
    // it.
    EXPECT_EQ(factory->log.calls.filter(QRegularExpression("^(wizard|projects)\\.")), QStringList());

    factory->log.clear();
    workspace->enterSettingWizard();
    ASSERT_NE(factory->wizard, nullptr);
    EXPECT_EQ(workspace->settingWizard(), factory->wizard);
    // The refresh it missed is the entry's own: once, not again before the camera step.
    EXPECT_EQ(factory->log.calls.filter(QRegularExpression("^wizard\\.")),
              (QStringList { "wizard.setEquipment()", "wizard.setTemplateReady(0)", "wizard.refreshPage()",
                             "wizard.slotOutputString(A1;B2)", "wizard.resetPage(0)" }));
    // Disabled from the start, because the lock was signalled before the wizard was made.
    EXPECT_FALSE(factory->wizard->isEnabled());
    EXPECT_EQ(workspace->currentPageIndex(), 1);
    EXPECT_EQ(workspace->findChild<QStackedWidget *>()->widget(1), factory->wizard);

    // The wizard made, each entry refreshes it once more.
    workspace->backToMainPage();
    // No setEquipment or replayed output this time: those belong to the making of the wizard, not
    // to each entry.
    factory->log.clear();
    workspace->enterTemplateStep();
    EXPECT_EQ(factory->log.calls.filter(QRegularExpression("^wizard\\.")),
              (QStringList { "wizard.resetPage(1)", "wizard.refreshPage()" }));

    workspace->backToMainPage();
    factory->log.clear();
    workspace->showProjectManager();
    // The first request sets the dialog up before it updates the data. Where the dialog already
    // exists, as in the refusal test above, only updateData is logged.
    EXPECT_EQ(factory->log.calls,
              (QStringList { "projects.setEquipment()", "projects.setContentEnabled(1)", "projects.initData()",
                             "projects.updateData()" }));
}

TEST_F(PagesTest, currentTemplateImageComesFromTheCurrentTemplatesFirstElement)
{
    open();
    ProjectConfig project;
    project.CurrentTemplateId = "B";
    XStruct::TemplateData a;
    a.Uuid = "A";
    XStruct::ElementData element;
    // 32 * 24 = 768 bytes, one grey value of 200 per pixel, stored as base64 text.
    element.SrcRawData = QString::fromLatin1(QByteArray(32 * 24, char(200)).toBase64());
    a.ElementList = { element };
    XStruct::TemplateData b = a;
    b.Uuid = "B";
    XStruct::TemplateData emptyB;
    emptyB.Uuid = "B";
    emptyB.ElementList = { XStruct::ElementData() };

    project.TemplateList = { a, b };
    workspace->config()->currentProjectConfig() = project;
    const QImage image = workspace->currentTemplateImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 24));
    EXPECT_EQ(qGray(image.pixel(3, 3)), 200);

    // Template A still holds a picture while the current one, B, has an element without data. A
    // null image proves that there is no falling back to the first template in the list.
    project.TemplateList = { a, emptyB };
    // The configuration holds its own copy of the project, so the changed list has to be assigned
    // again.
    workspace->config()->currentProjectConfig() = project;
    EXPECT_TRUE(workspace->currentTemplateImage().isNull());
}

TEST(DialogPlacement, centresOverTheAnchorUnlessThatReachesBelowTheScreen)
{
    const QRect screen(0, 0, 1366, 728);
    struct Case
    {
        const char *what;
        QRect anchor;
        QSize dialog;
        QPoint expected;
    };
    // First row: x = 100 + (800 - 400) / 2 = 300 and y = 50 + (600 - 300) / 2 = 200. Odd sizes:
    // 401 / 2 gives 200 and 301 / 2 gives 150. Too low: y would be 500 + 150 = 650 and the bottom
    // 950, below 728, so both coordinates come from the screen: (1366 - 400) / 2 = 483 and (728 -
    // 300) / 2 = 214. A null anchor gives the same point.
    const Case cases[] = {
        { "centred over the anchor", QRect(100, 50, 800, 600), QSize(400, 300), QPoint(300, 200) },
        { "odd sizes round down", QRect(0, 0, 801, 601), QSize(400, 300), QPoint(200, 150) },
        { "too low: centred on the screen", QRect(0, 500, 800, 600), QSize(400, 300), QPoint(483, 214) },
        { "no anchor", QRect(), QSize(400, 300), QPoint(483, 214) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dialogPosition(screen, c.anchor, c.dialog), c.expected);
    }
}

} // namespace
} // namespace kavrin::test
