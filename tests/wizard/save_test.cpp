// The wizard's project save against the emulated sensor: what each project model sends, the new-project question,
// refused and unanswered requests, the line levels and the calibration the save takes from the steps.
#include "wizardfixture.h"

#include "support/emulator/sensorconfiguration.h"
#include "support/settle.h"

#include <QJsonArray>

#include <algorithm>

using namespace kavrin::test;

namespace {

// A test prepares a savable project, picks the project model, clears the recorders and starts a
// save through the finish button, the wizard or the workspace. The model decides the path: Default
// saves only the output step, while EditProject and NewProject send UpdateProject, and NewProject
// may follow it with RestoreCurrentProject. Line levels go out once the sensor has taken the
// project, and the model then returns to Default. If UpdateProject is refused or unanswered, or
// the project fails its check, the model stays. Replies arrive through the event loop, so checks
// wait for an order or a box before reading.
const QString ProjectUuid = QStringLiteral("{0a0b0c0d-1111-4222-8333-444455556666}");

// Qt JSON gives empty values for missing keys and for first() on an empty array, so a project
// without templates yields an empty object here instead of a crash.
QJsonObject firstElement(const QJsonObject &project)
{
    return project.value("TemplateList").toArray().first().toObject().value("ElementList").toArray().first().toObject();
}

} // namespace

TEST_F(WizardTest, theDefaultModelSavesTheOutputStepAndSendsNothing)
{
    setSavableProject();
    wizard->resetPage(2);
    log.clear();
    wizard->saveProjectConfig();
    QTest::qWait(50); // nothing is sent within this time
    // The whole list is compared: the output step is refreshed, saved and reset in this order, and
    // its IO check and commit are not called.
    EXPECT_EQ(log, (QStringList { "output.refreshView(2)", "output.saveSettings", "output.resetOutputPage" }));
    EXPECT_TRUE(received("UpdateProject").isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(WizardTest, anEditedProjectIsSentWithoutPicturesThenItsLineLevelsAndEditingEnds)
{
    setSavableProject();
    config().setProjectModel(XEnum::ProjectModel::EditProject);
    workspace->enterSettingWizard();
    wizard->resetPage(3);
    camera->camera.GpioOutEnable = true; // the light source hangs on line 1, which keeps its level
    camera->camera.TriggerSource = 1;
    output->hardware.OutLine[2].ActiveLevelType = 1;
    sensor->clearReceived();
    click("pushButton_next"); // "完成"

    ASSERT_TRUE(waitForOrder("OutlineActiveLevelChanged", 2));
    QStringList saveOrders = receivedOrders();
    // Other orders may arrive in between; dropping them leaves only the sequence the test is
    // about.
    saveOrders.erase(std::remove_if(saveOrders.begin(), saveOrders.end(),
                                    [](const QString &order) {
                                        return order != "UpdateProject" && order != "OutlineActiveLevelChanged";
                                    }),
                     saveOrders.end());
    EXPECT_EQ(saveOrders, (QStringList { "UpdateProject", "OutlineActiveLevelChanged", "OutlineActiveLevelChanged" }));
    const QJsonObject sent = received("UpdateProject").first();
    EXPECT_EQ(sent.value("Uuid").toString(), ProjectUuid);
    EXPECT_TRUE(firstElement(sent).value("SrcRawData").toString().isEmpty());
    EXPECT_TRUE(firstElement(sent)
                    .value("ToolDataList")
                    .toArray()
                    .first()
                    .toObject()
                    .value("PatternRawData")
                    .toString()
                    .isEmpty());
    EXPECT_GE(sent.value("SerialNumber").toInt(), 0); // the free number, not -1
    // The raw data was removed from the sent copy only; the working project still holds its
    // picture.
    EXPECT_FALSE(project().TemplateList.first().ElementList.first().SrcRawData.isEmpty());
    const QList<QJsonObject> levels = received("OutlineActiveLevelChanged");
    EXPECT_EQ(levels.at(0).value("Index").toInt(), 0);
    EXPECT_EQ(levels.at(1).value("Index").toInt(), 2);
    EXPECT_EQ(levels.at(1).value("Value").toInt(), 1);
    EXPECT_EQ(levels.at(1).value("ProjectUuid").toString(), ProjectUuid);
    EXPECT_EQ(config().getProjectModel(), XEnum::ProjectModel::Default);
    EXPECT_EQ(workspace->currentPageIndex(), 0);
    EXPECT_TRUE(button("pushButton_next")->isEnabled());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// A project that is alone in the index raises the question, and declining leaves out the restore.
// Beside another project no question appears and the restore is sent anyway, which is why the
// third row's answer of -1 changes nothing.
TEST_F(WizardTest, aNewProjectAsksToBecomeActiveOnlyWhenItIsTheOnlyOne)
{
    struct Case
    {
        const char *name;
        bool onlyProject;
        int answer; // the box's dialog result: 1 confirms
        bool restored;
        QString levelUuid;
    };
    const Case cases[] = {
        { "the only project, confirmed", true, 1, true, ProjectUuid },
        { "the only project, declined", true, -1, false, "Default" },
        { "beside other projects", false, -1, true, ProjectUuid },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setSavableProject();
        config().setBackupProjectConfig(project());
        // The index must not know the new project yet; then the default project's entry alone
        // decides whether the new one is the only one.
        config().removeProjectIndex(ProjectUuid);
        if (c.onlyProject) {
            config().removeProjectIndex(QLatin1String(kavrin::emulator::DefaultProject::Uuid));
        } else {
            ProjectIndex defaultProject;
            defaultProject.Uuid = QLatin1String(kavrin::emulator::DefaultProject::Uuid);
            config().updateProjectIndexList({ defaultProject });
        }
        config().setProjectModel(XEnum::ProjectModel::NewProject);
        answer = [&c](const ModalRequest &) { return c.answer; };
        sensor->clearReceived();
        boxes.clear();
        wizard->saveProjectConfig();
        ASSERT_TRUE(waitForOrder("OutlineActiveLevelChanged", 3));
        const QString question = QStringLiteral("当前没有活动的方案，是否将此新的方案设置为活动方案？");
        EXPECT_EQ(boxes.contains(question), c.onlyProject);
        EXPECT_EQ(received("RestoreCurrentProject").size(), c.restored ? 1 : 0);
        EXPECT_EQ(received("OutlineActiveLevelChanged").first().value("ProjectUuid").toString(), c.levelUuid);
        EXPECT_EQ(config().getProjectModel(), XEnum::ProjectModel::Default);
        if (c.restored) {
            EXPECT_TRUE(
                firstElement(received("RestoreCurrentProject").first()).value("SrcRawData").toString().isEmpty());
        }
    }
}

TEST_F(WizardTest, refusedOrUnansweredSavesShowTheirTextSkipTheCompletionAndKeepTheEditForAnotherTry)
{
    struct Case
    {
        const char *name;
        XEnum::ProjectModel model;
        const char *order;
        bool silent;
        QString warning;
        // True for the refused restore as well: the sensor had already taken UpdateProject, so the
        // levels go out and the edit ends.
        bool completed;
    };
    const Case cases[] = {
        { "edited, refused", XEnum::ProjectModel::EditProject, "UpdateProject", false, "busy", false },
        { "edited, no answer", XEnum::ProjectModel::EditProject, "UpdateProject", true, "更新方案保存配置超时", false },
        { "new, no answer", XEnum::ProjectModel::NewProject, "UpdateProject", true, "新建方案保存配置超时", false },
        { "new, restore refused", XEnum::ProjectModel::NewProject, "RestoreCurrentProject", false, "busy", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setSavableProject();
        config().setBackupProjectConfig(project());
        config().setProjectModel(c.model);
        // Silence ends in the wizard's own timeout text, while a refusal shows the text sent by
        // the sensor, here "busy".
        if (c.silent)
            responder->setSilent(c.order);
        else
            responder->setRefused(c.order, 5, "busy");
        sensor->clearReceived();
        boxes.clear();
        wizard->saveProjectConfig();
        EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.contains(c.warning); }, 3000)) << boxes.join('|').toStdString();
        EXPECT_EQ(received("OutlineActiveLevelChanged").isEmpty(), !c.completed);
        // Only a save the sensor took ends the edit.
        EXPECT_EQ(config().getProjectModel(), c.completed ? XEnum::ProjectModel::Default : c.model);
        // Both settings are lifted, whichever the row used, so the next row meets a sensor that
        // answers normally.
        responder->setSilent(c.order, false);
        responder->setRefused(c.order, 0, QString());
    }
}

TEST_F(WizardTest, aProjectFailingItsCheckSendsNothingAndStaysInEditing)
{
    setSavableProject();
    // The empty name is what makes the check fail.
    project().Name.clear();
    config().setProjectModel(XEnum::ProjectModel::EditProject);
    wizard->saveProjectConfig();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 3000));
    ASSERT_EQ(boxes.size(), 1);
    // Only the fixed start is compared, since the reason after it depends on the failed check.
    EXPECT_TRUE(boxes.first().startsWith("系统参数发生错误，请重启软件后重试，错误原因："))
        << boxes.first().toStdString();
    EXPECT_TRUE(received("UpdateProject").isEmpty());
    EXPECT_EQ(config().getProjectModel(), XEnum::ProjectModel::EditProject);
}

TEST_F(WizardTest, theWorkspaceSaveOnTheCameraStepTakesTheCorrectionRunAndTheOutputStepsHandEyeFile)
{
    setSavableProject();
    config().setProjectModel(XEnum::ProjectModel::EditProject);
    // The camera step has to be open, because the save takes the lens fields from it only then.
    wizard->resetPage(0);
    XStruct::CalibrationFiles feature;
    feature.Path = QStringLiteral("/usr/scanner/calib/run.json");
    feature.MD5 = QStringLiteral("abc");
    camera->calibration.Features = { feature };
    camera->calibration.FeatureNum = 40;
    camera->calibration.PixelToWorldEnable = true;
    // Both steps offer a hand-eye path; the output step's has to end up in the sent calibration.
    camera->calibration.HandEyeTransFormFilePath = QStringLiteral("/camera/must/not/win.json");
    output->calibration.HandEyeTransFormEnable = true;
    output->calibration.HandEyeTransFormFilePath = QStringLiteral("/usr/scanner/projects/temporary/he.json");
    output->calibration.HandEyeTransformMode = 1;
    workspace->slotSaveCurrentProjectConfig();
    ASSERT_TRUE(waitForOrder("UpdateProject"));
    const QJsonObject calibration = received("UpdateProject").first().value("Calibration").toObject();
    EXPECT_EQ(calibration.value("Features").toArray().first().toObject().value("Path").toString(), feature.Path);
    EXPECT_EQ(calibration.value("FeatureNum").toInt(), 40);
    EXPECT_TRUE(calibration.value("PixelToWorldEnable").toBool());
    EXPECT_EQ(calibration.value("HandEyeTransFormFilePath").toString(), output->calibration.HandEyeTransFormFilePath);
    EXPECT_TRUE(calibration.value("HandEyeTransFormEnable").toBool());

    // Away from the camera step the lens fields come from the working project.
    project().Calibration.FeatureNum = 7;
    wizard->resetPage(2);
    wizard->collectPageSettings();
    EXPECT_EQ(project().Calibration.FeatureNum, 7);
    EXPECT_EQ(project().Calibration.HandEyeTransFormFilePath, output->calibration.HandEyeTransFormFilePath);
}
