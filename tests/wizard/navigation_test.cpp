// Step navigation of the setting wizard in a workspace over the emulated sensor: step rules and template warnings,
// the click guard, leaving the camera step, stopping cyclic runs, lights, borrowing, the editor lock, language.
#include "wizardfixture.h"

#include "support/settle.h"
#include "tooledit/toolsettingpage.h"
#include "wizard/graphicaloption.h"

#include <QLabel>

using namespace kavrin::test;

namespace {

// A test usually opens a step with resetPage, clears the recorders it is about to read, then acts
// through a button click or a signal emitted from an indicator or page. What the wizard did is
// read from its widgets, from the recorded boxes and call log, and from the orders the sensor
// received. Steps count from 0: camera, template, tools, output. Warnings are queued and orders
// travel to the sensor, so a check may need the event loop to run first. The rows of a table share
// one project and one responder, so a row sets what it depends on.
const QString UnableWarning = QStringLiteral("没有设置模板图，无法进一步操作，请先完成模板注册");

// The working project's first template with or without its picture: the wizard takes the workspace's template flag
// from it when it opens a step and when the template step is entered.
void setTemplatePicture(ProjectConfig &project, bool present)
{
    if (project.TemplateList.isEmpty())
        project.TemplateList.append(XStruct::TemplateData());
    if (project.TemplateList.first().ElementList.isEmpty())
        project.TemplateList.first().ElementList.append(XStruct::ElementData());
    XStruct::ElementData &element = project.TemplateList.first().ElementList.first();
    // The path alone tells the two states apart; the raw data is emptied in both, so bytes left by
    // an earlier setup cannot pass for a picture.
    element.SrcSavePath = present ? QStringLiteral("/usr/scanner/projects/temporary/T1.raw") : QString();
    element.SrcRawData.clear();
}

} // namespace

// A row opens its step, performs one action and checks where the wizard lands. In the second row
// Next on step 1 without a picture leaves the wizard on step 1 with one box, while the third row
// goes from 2 to 3 and the button turns to "完成".
TEST_F(WizardTest, stepRulesFollowTheProjectModelAndTheTemplatePicture)
{
    enum Action { Next, Previous, IndicatorTools, IndicatorTemplate, IndicatorOutput };
    struct Case
    {
        const char *name;
        XEnum::ProjectModel model;
        bool templateReady;
        int step;
        Action action;
        int stepAfter;
        QString nextText;
        QStringList warnings;
    };
    const auto New = XEnum::ProjectModel::NewProject;
    const auto Edit = XEnum::ProjectModel::EditProject;
    const Case cases[] = {
        { "camera step moves on without a picture and without the warning", New, false, 0, Next, 1, "下一步", {} },
        { "template step stays without a picture and warns after the click",
          Edit,
          false,
          1,
          Next,
          1,
          "下一步",
          { UnableWarning } },
        { "tool step moves to the last step", Edit, true, 2, Next, 3, "完成", {} },
        { "back from the output step", Edit, true, 3, Previous, 2, "下一步", {} },
        { "back from the template step", Edit, true, 1, Previous, 0, "下一步", {} },
        { "indicators do not navigate while a project is new", New, true, 1, IndicatorTools, 1, "下一步", {} },
        { "tools indicator needs a picture", Edit, false, 1, IndicatorTools, 1, "下一步", { UnableWarning } },
        { "output indicator with a picture", Edit, true, 0, IndicatorOutput, 3, "完成", {} },
        { "template indicator without a picture arms the warning", Edit, false, 0, IndicatorTemplate, 1, "下一步", {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        config().setProjectModel(c.model);
        setTemplatePicture(project(), c.templateReady);
        wizard->resetPage(c.step);
        ASSERT_EQ(workspace->hasTemplateImage(), c.templateReady);
        boxes.clear();
        switch (c.action) {
        case Next:
            click("pushButton_next");
            break;
        case Previous:
            click("pushButton_previous");
            break;
        case IndicatorTools:
        case IndicatorTemplate:
        case IndicatorOutput: {
            // The enum value is not the step number: IndicatorTemplate has the value 3 but leads
            // to step 1, so the target is mapped by hand.
            const int target = c.action == IndicatorTools ? 2 : c.action == IndicatorTemplate ? 1 : 3;
            Q_EMIT wizard->stepIndicators().at(target)->signalClicked(target);
            break;
        }
        }
        QCoreApplication::processEvents(); // the queued warning
        EXPECT_EQ(wizard->currentStep(), c.stepAfter);
        EXPECT_EQ(button("pushButton_next")->text(), c.nextText);
        // isHidden reads the button's own hide flag, so the check works even if the wizard's
        // window is not on screen.
        EXPECT_EQ(button("pushButton_previous")->isHidden(), c.stepAfter == 0);
        EXPECT_TRUE(wizard->stepIndicators().at(c.stepAfter)->isSelected());
        EXPECT_EQ(boxes, c.warnings);
    }
}

TEST_F(WizardTest, repeatedWarningRequestsShowOneWarningPerClickAndBackToTheCameraStepDisarmsIt)
{
    config().setProjectModel(XEnum::ProjectModel::EditProject);
    setTemplatePicture(project(), false);
    wizard->resetPage(0);
    wizard->restoreCurrentProject(false);
    wizard->restoreCurrentProject(false);
    // Three requests in a row, on top of the two restores, may arm the warning only once; if each
    // added its own, the click below would show several boxes.
    for (int i = 0; i < 3; ++i)
        Q_EMIT wizard->stepIndicators().at(1)->signalClicked(1);
    ASSERT_EQ(wizard->currentStep(), 1);
    boxes.clear();
    click("pushButton_next");
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes, QStringList { UnableWarning });

    // "上一步" to the camera step removes the next button's warning: the next click moves without one.
    click("pushButton_previous");
    ASSERT_EQ(wizard->currentStep(), 0);
    boxes.clear();
    // The picture is still missing, so the silence here comes from the disarming and not from a
    // template that became ready.
    click("pushButton_next");
    QCoreApplication::processEvents();
    EXPECT_EQ(wizard->currentStep(), 1);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(WizardTest, aDoubleClickRunsTheNextStepOnce)
{
    wizard->resetPage(0);
    // Nothing processes events between the two clicks, so the second falls under the guard.
    // Unguarded, the pair would go 0, 1, 2.
    button("pushButton_next")->click();
    button("pushButton_next")->click(); // before the event loop turns
    QCoreApplication::processEvents();
    EXPECT_EQ(wizard->currentStep(), 1);
    // The guard has to let go once events were processed, or the wizard would be stuck on step 1.
    click("pushButton_next");
    EXPECT_EQ(wizard->currentStep(), 2);
}

TEST_F(WizardTest, leavingTheCameraStepWritesItsRecordsAndSendsTheCalibrationEvenWhenTheCheckFails)
{
    wizard->resetPage(0);
    camera->checkResult = false;
    camera->camera.Gain = 77;
    camera->trigger.Type = 2;
    camera->communiInput.InputString = QStringLiteral("X,Y");
    camera->calibration.PixelToWorldEnable = true;
    camera->calibration.FeatureNum = 12;
    click("pushButton_next");
    EXPECT_EQ(wizard->currentStep(), 0);
    EXPECT_EQ(project().Camera.Gain, 77);
    EXPECT_EQ(project().Trigger.Type, 2);
    EXPECT_EQ(project().CommuniInput.InputString, "X,Y");
    EXPECT_TRUE(project().Calibration.PixelToWorldEnable);
    ASSERT_TRUE(waitForOrder("UpdateCalib"));
    const QJsonObject calibration = received("UpdateCalib").first().value("Calibration").toObject();
    EXPECT_TRUE(calibration.value("PixelToWorldEnable").toBool());
    EXPECT_EQ(calibration.value("FeatureNum").toInt(), 12);
}

// A row starts a run, opens the tool or output step and checks the stop request and what follows
// it. A bad project uuid gives a box and no request; a silent sensor gets one request and then the
// timeout box.
TEST_F(WizardTest, cyclicRunsStopBeforeTheToolAndOutputStepsAndLightsGoOffOnTheToolStep)
{
    struct Case
    {
        const char *name;
        int step;
        QString projectUuid;
        bool silent;
        int stopRequests;
        QStringList warnings;
        bool prepared;
    };
    const QString uuid = QStringLiteral("{0a0b0c0d-1111-4222-8333-444455556666}");
    const Case cases[] = {
        { "tool step, stopped", 2, uuid, false, 1, {}, true },
        { "output step, stopped", 3, uuid, false, 1, {}, true },
        { "tool step without a project uuid", 2, "Default", false, 0, { "当前方案ID参数错误" }, false },
        { "output step without a project uuid", 3, "", false, 0, { "当前方案ID参数错误" }, false },
        { "output step, no answer", 3, uuid, true, 1, { "暂停运行请求超时" }, false },
        { "tool step, no answer", 2, uuid, true, 1, { "暂停运行请求超时" }, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wizard->resetPage(0);
        config().setCurrentProjectUuid(c.projectUuid);
        config().setRunningState(2);
        // Passing the row's flag both ways also undoes the silence of the row before.
        responder->setSilent("StopRun", c.silent);
        sensor->clearReceived();
        boxes.clear();
        // Cleared after the move to step 0, so the log holds only calls made by opening the row's
        // step.
        log.clear();
        wizard->resetPage(c.step);
        kavrin::test::runQueuedWork(); // the stop request waits for its answer inside resetPage
        EXPECT_EQ(received("StopRun").size(), c.stopRequests);
        EXPECT_EQ(boxes, c.warnings);
        if (c.step == 2) {
            EXPECT_TRUE(log.contains("camera.setLightValue(0)")) << log.join('|').toStdString();
            // The spinner belongs to a request that was really sent: it shows for the silent
            // sensor too, but not for "Default".
            EXPECT_EQ(log.contains("spin(停止中,1)"), c.projectUuid == uuid);
        } else {
            // The output step is refreshed only after the sensor has answered the stop.
            EXPECT_EQ(log.contains("output.refreshView(1)"), c.prepared);
        }
    }
    responder->setSilent("StopRun", false);

    // Not running: the tool step still switches the lights off.
    config().setRunningState(0);
    wizard->resetPage(0);
    log.clear();
    wizard->resetPage(2);
    EXPECT_TRUE(log.contains("camera.setLightValue(0)"));
}

// While a page borrows the two buttons, a click is reported through btnClicked with the page's
// body and whether it was the next button; it neither navigates nor commits. Ending the loan must
// bring back the texts of the step that is open.
TEST_F(WizardTest, borrowedButtonsReportTheirClicksAndTheEditorLockHidesThem)
{
    wizard->resetPage(3);
    QSignalSpy clicks(wizard, &SettingManagePage::btnClicked);
    BtnReuseBody body;
    body.isReuse = true;
    body.previousText = QStringLiteral("返回");
    body.nextText = QStringLiteral("确定");
    body.reuseType = 7;
    Q_EMIT output->signalBtnReuseRequest(body);
    EXPECT_EQ(button("pushButton_next")->text(), "确定");
    EXPECT_EQ(button("pushButton_previous")->text(), "返回");
    click("pushButton_next");
    click("pushButton_previous");
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0).at(0).value<BtnReuseBody>().reuseType, 7);
    EXPECT_TRUE(clicks.at(0).at(1).toBool());
    EXPECT_FALSE(clicks.at(1).at(1).toBool());
    EXPECT_EQ(wizard->currentStep(), 3);
    EXPECT_FALSE(log.contains("output.commitOutputSettings"));
    Q_EMIT output->signalBtnReuseRequest(BtnReuseBody());
    EXPECT_EQ(button("pushButton_next")->text(), "完成"); // the last step's own text, in the current language
    EXPECT_EQ(button("pushButton_previous")->text(), "上一步");

    // A page that borrows again while it borrows (a retranslation) still gives the step's texts back after.
    Q_EMIT output->signalBtnReuseRequest(body);
    // If the second request saved the texts on display as the step's own, ending the loan would
    // leave "确定" on the button.
    Q_EMIT output->signalBtnReuseRequest(body);
    Q_EMIT output->signalBtnReuseRequest(BtnReuseBody());
    EXPECT_EQ(button("pushButton_next")->text(), "完成");
    EXPECT_EQ(button("pushButton_previous")->text(), "上一步");

    Q_EMIT output->signalBtnSetVisible(false);
    EXPECT_TRUE(button("pushButton_next")->isHidden());
    Q_EMIT output->signalBtnSetVisible(true);

    // A borrowing still on when the workspace opens a step ends there.
    Q_EMIT output->signalBtnReuseRequest(body);
    wizard->resetPage(2);
    EXPECT_EQ(button("pushButton_next")->text(), "下一步");
    EXPECT_EQ(button("pushButton_previous")->text(), "上一步");

    // The tool editor locks the step: no buttons, no indicators.
    Q_EMIT wizard->toolPage()->signalStackedWidgetIndexChanged(1);
    // Index 1 of the tool page locks the wizard and index 0, sent below, releases it.
    EXPECT_TRUE(button("pushButton_next")->isHidden());
    EXPECT_TRUE(button("pushButton_previous")->isHidden());
    for (GraphicalOption *indicator : wizard->stepIndicators())
        EXPECT_FALSE(indicator->isEnabled());
    Q_EMIT wizard->toolPage()->signalStackedWidgetIndexChanged(0);
    EXPECT_FALSE(button("pushButton_next")->isHidden());
    EXPECT_TRUE(button("pushButton_next")->isEnabled());
    for (GraphicalOption *indicator : wizard->stepIndicators())
        EXPECT_TRUE(indicator->isEnabled());
}

// The language itself stays the same, so the texts before and after the event must match; a
// relabel using another step's texts would show.
TEST_F(WizardTest, aLanguageChangeRelabelsTheCurrentStepWithItsOwnTexts)
{
    project().Type = int(XEnum::ProjectType::AutoLoc);
    wizard->resetPage(2);
    EXPECT_EQ(wizard->findChild<QLabel *>("label_tip")->text(), "第3步：工具列表，可编辑或删除工具。");
    EXPECT_EQ(wizard->stepIndicators().at(1)->caption(), "模板配置");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(wizard, &change);
    EXPECT_EQ(wizard->findChild<QLabel *>("label_tip")->text(), "第3步：工具列表，可编辑或删除工具。");
    EXPECT_EQ(button("pushButton_next")->text(), "下一步");
    EXPECT_EQ(button("pushButton_previous")->text(), "上一步");
    EXPECT_EQ(wizard->stepIndicators().at(1)->caption(), "模板配置");
    EXPECT_EQ(wizard->currentStep(), 2);

    // On the last step the next button keeps "完成"; while a page borrows the buttons they keep its texts.
    wizard->resetPage(3);
    QCoreApplication::sendEvent(wizard, &change);
    EXPECT_EQ(button("pushButton_next")->text(), "完成");
    EXPECT_EQ(wizard->findChild<QLabel *>("label_tip")->text(), "第4步：配置方案内模板和工具的输出相关参数。");
    BtnReuseBody body;
    body.isReuse = true;
    body.previousText = QStringLiteral("取消");
    body.nextText = QStringLiteral("确定");
    Q_EMIT output->signalBtnReuseRequest(body);
    QCoreApplication::sendEvent(wizard, &change);
    EXPECT_EQ(button("pushButton_next")->text(), "确定");
    EXPECT_EQ(button("pushButton_previous")->text(), "取消");
}

TEST_F(WizardTest, workspaceOperationsReachTheSteps)
{
    wizard->slotOutputString(QStringLiteral("A"));
    EXPECT_EQ(log,
              (QStringList { "output.showOutputString(A)", "output.showRunResultString(A)",
                             "output.showCoordinateOutputString(A)", "output.showNumberSortingOutputString(A)" }));
    log.clear();
    // The flag true arrives at the camera step as the number 1, and the 0 the step returns comes
    // back through the workspace.
    EXPECT_EQ(workspace->setLightValue(true), 0);
    wizard->onAutoParamState(3);
    EXPECT_EQ(log, (QStringList { "camera.setLightValue(1)", "camera.onAutoParamState(3)" }));
}
