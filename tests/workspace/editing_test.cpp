// Ends of project editing over a real hub: save, exit edit, save-as, the stop and capture requests, offline mode.
#include "workspacefixture.h"

#include "model/configdata.h"

#include <QFileDialog>
#include <QJsonArray>

namespace kavrin::test {
namespace {

// The source picture of the first element of a project's first template, as sent to the sensor.
QString firstSourcePicture(const QJsonObject &project)
{
    // A missing template or element does not fail here: QJsonArray::at() out of range gives an
    // undefined value, which ends as an empty string. An empty result therefore means either a
    // trimmed picture or no picture at all, and tests that expect it check the project's Uuid as
    // well.
    const QJsonObject templ = project.value("TemplateList").toArray().at(0).toObject();
    return templ.value("ElementList").toArray().at(0).toObject().value("SrcRawData").toString();
}

class EditingTest : public WorkspaceTest
{
protected:
    // Connected and loaded, editing the sensor's project in the wizard, the sensor running cyclically.
    void startEditing(bool running = true)
    {
        open();
        connectAndLoad();
        if (running) {
            // The running state reaches the workspace's model over the link. Without the wait a
            // test could act while the model still says the sensor is stopped, and the expected
            // stop request would be missing.
            responder->setRunning(3, 2);
            ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->config()->getRunningState() == 2; }, 3000));
        }
        ConfigData &config = *workspace->config();
        // The restore copy differs from the current project in this one picture. A rollback that
        // sends "AAAA" used the full copy, one that sends an empty string used the trimmed copy.
        ProjectConfig restore = config.currentProjectConfig();
        restore.TemplateList[0].ElementList[0].SrcRawData = "AAAA";
        config.setBackupProjectConfig(restore);
        config.setProjectModel(XEnum::ProjectModel::EditProject);
        // Any value but 32 would do: the save tests expect 32 afterwards and so see that the save
        // changed it.
        config.setEditingToolType(3);
        workspace->enterSettingWizard();
        // Cleared last, so that the calls, orders and boxes of loading and of entering the wizard
        // do not count in the tests' exact lists.
        factory->log.clear();
        sensor->clearReceived();
        boxes.clear();
    }
};

TEST_F(EditingTest, saveStopsTheCycleThenLetsTheWizardSave)
{
    startEditing();
    // The slot returns only once the stop has been answered or has timed out, so the tests check
    // its effects without waiting.
    workspace->slotSaveCurrentProjectConfig();
    EXPECT_EQ(receivedOrders(), QStringList { "StopRun" });
    // The order matters: the wizard is asked before anything is stopped, the waiting spin encloses
    // the stop, and the project is saved only after the test run and the tool edit have ended.
    const QStringList expected { "wizard.checkNext()",          "image.hideItemInfo()",
                                 "view.clearScene()",           "view.cancelDrawRoi()",
                                 "image.setShowItemInfo(0)",    "host.showWaitingSpin(停止中,1)",
                                 "wizard.setLightValue(0)",     "host.showWaitingSpin(,0)",
                                 "wizard.stopOfflineTestRun()", "wizard.finishToolEdit()",
                                 "wizard.saveProjectConfig()" };
    // Only calls to these four receivers are compared; calls recorded under other names do not
    // affect the test.
    EXPECT_EQ(factory->log.calls.filter(QRegularExpression("^(wizard|image|view|host)\\.")), expected);
    EXPECT_EQ(workspace->config()->editingToolType(), 32);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(EditingTest, saveEndsWithoutSavingWhenTheStopTimesOutOrTheWizardRefuses)
{
    startEditing();
    // The sensor still receives and records the order but does not reply, so the request ends by
    // its time-out.
    responder->setSilent("StopRun");
    workspace->slotSaveCurrentProjectConfig();
    EXPECT_EQ(boxes, QStringList { "停止任务请求超时" });
    EXPECT_FALSE(factory->log.has("wizard.saveProjectConfig()"));
    // The tool type is already 32 although the save was given up, while the project model and the
    // page stay those of editing.
    EXPECT_EQ(workspace->config()->editingToolType(), 32);
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::EditProject);
    EXPECT_EQ(workspace->currentPageIndex(), 1);

    factory->log.clear();
    sensor->clearReceived();
    // The same workspace goes on, still editing and with the stop still silent. That silence plays
    // no part here, since a refusal by the wizard ends the save before any request is sent.
    factory->wizard->nextAccepted = false;
    workspace->slotSaveCurrentProjectConfig();
    EXPECT_EQ(factory->log.calls, QStringList { "wizard.checkNext()" });
    EXPECT_TRUE(receivedOrders().isEmpty());
}

TEST_F(EditingTest, exitEditAsksFirstAndRollsTheSensorBackWithTheTrimmedCopy)
{
    startEditing(false);
    // Any call before the question is confirmed would show in the log, which has to stay empty.
    answer = [](const ModalRequest &) { return -1; };
    workspace->slotRestoreCurrentProjectConfig(true);
    EXPECT_EQ(boxes, QStringList { "是否退出编辑" });
    EXPECT_TRUE(factory->log.calls.isEmpty());

    boxes.clear();
    // Without an answer function the fixture confirms the box.
    answer = nullptr;
    // Set to false so that the check for true below proves that leaving the wizard sets it again.
    // The log is cleared after this call, so the setTemplateReady(1) found later comes from the
    // exit.
    workspace->setHasTemplateImage(false);
    factory->log.clear();
    workspace->slotRestoreCurrentProjectConfig(true);
    // Not running: no stop request, only the rollback.
    EXPECT_EQ(receivedOrders(), QStringList { "RestoreCurrentProject" });
    const QJsonObject restored = sensor->receivedWithOrder("RestoreCurrentProject").first();
    EXPECT_EQ(restored.value("Uuid").toString(), emulator::DefaultProject::Uuid);
    // The restore copy held "AAAA", so the picture was removed before sending.
    EXPECT_EQ(firstSourcePicture(restored), "");
    // Page 1 is the one shown while the wizard is open, page 0 the one after it is left.
    EXPECT_EQ(workspace->currentPageIndex(), 0);
    EXPECT_FALSE(workspace->isEditMode());
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::Default);
    EXPECT_EQ(workspace->config()->editSourcePage(), 0);
    EXPECT_TRUE(workspace->hasTemplateImage());
    EXPECT_TRUE(factory->log.has("wizard.setTemplateReady(1)"));
    EXPECT_TRUE(factory->log.has("projects.updateData()"));
    EXPECT_TRUE(factory->log.has("host.showWaitingSpin(,0)"));
}

TEST_F(EditingTest, exitEditOfANewProjectRestoresLocallyWithoutAsking)
{
    startEditing(false);
    // The restore copy is a project called "Default" without templates, so there is nothing to
    // roll the sensor back to and only the workspace's own model is restored.
    ProjectConfig none;
    none.Uuid = "Default";
    none.Name = "Default";
    workspace->config()->setBackupProjectConfig(none);
    workspace->config()->setProjectModel(XEnum::ProjectModel::NewProject);
    // With false the slot does not ask whether to leave; with true it shows the question first.
    workspace->slotRestoreCurrentProjectConfig(false);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(receivedOrders().isEmpty());
    EXPECT_EQ(workspace->config()->currentProjectConfig().Uuid, "Default");
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::Default);
    EXPECT_EQ(workspace->currentPageIndex(), 0);
    EXPECT_TRUE(factory->log.has("wizard.finishToolEdit()"));
    EXPECT_TRUE(factory->log.has("image.resetDisplay()"));
}

TEST_F(EditingTest, exitEditTimeoutsKeepTheWizardOpen)
{
    // The rollback times out: the model is reset but the wizard stays.
    startEditing(false);
    responder->setSilent("RestoreCurrentProject");
    workspace->slotRestoreCurrentProjectConfig(false);
    EXPECT_EQ(boxes, QStringList { "退出编辑请求超时" });
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::Default);
    EXPECT_EQ(workspace->currentPageIndex(), 1);
    EXPECT_TRUE(factory->log.has("image.showLoadOfflineImageButton(1)"));
}

TEST_F(EditingTest, exitEditStopsTheCycleFirstAndGivesUpWhenTheStopTimesOut)
{
    startEditing();
    responder->setSilent("StopRun");
    workspace->slotRestoreCurrentProjectConfig(false);
    EXPECT_EQ(receivedOrders(), QStringList { "StopRun" });
    EXPECT_EQ(boxes, QStringList { "停止任务请求超时" });
    // A stop that times out leaves the project model in editing, unlike a rollback that times out,
    // which has already reset it to Default.
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::EditProject);
    EXPECT_EQ(workspace->currentPageIndex(), 1);
}

class SaveAsTest : public EditingTest
{
protected:
    // Answers the file dialog with path (empty: cancelled); other boxes are confirmed.
    void answerFileDialog(const QString &path)
    {
        // The path is captured by value because the function runs later, when a dialog opens and
        // this helper has long returned.
        answer = [path](const ModalRequest &request) {
            auto *dialog = qobject_cast<QFileDialog *>(request.dialog);
            // The cast gives null for anything but a file dialog, so message boxes get the
            // confirming 1.
            if (!dialog)
                return 1;
            if (path.isEmpty())
                return int(QDialog::Rejected);
            // The return value only tells that the dialog was accepted; the chosen file has to be
            // put into the dialog, where the caller reads it.
            dialog->selectFile(path);
            return int(QDialog::Accepted);
        };
    }
};

TEST_F(SaveAsTest, cancelledDialogStopsRestartsTheCaptureAndDoesNothingElse)
{
    startEditing();
    answerFileDialog(QString());
    workspace->slotProjectConfigSaveAs();
    // The capture is restarted before the file dialog is answered, so cancelling leaves it running
    // and no second stop follows.
    EXPECT_EQ(receivedOrders(), (QStringList { "StopRun", "ContinuousImageCapture" }));
    EXPECT_EQ(sensor->receivedWithOrder("ContinuousImageCapture").first().value("ContinuousImageCapture").toString(),
              "ContinuousImageCapture");
    EXPECT_EQ(boxes, QStringList { "QFileDialog" });
    EXPECT_FALSE(factory->log.has("wizard.checkNext()"));
    EXPECT_TRUE(factory->log.has("view.setResultShowStatus(1)"));
}

TEST_F(SaveAsTest, successfulExportRollsTheSensorBackAndLeavesTheWizard)
{
    startEditing();
    // The last flag decides: with true the text is shown and the wizard is left, with false the
    // text is shown and editing goes on.
    factory->exportResult = { true, QStringLiteral("导出成功"), true };
    const QString path = QDir::home().filePath("copy.projs");
    answerFileDialog(path);
    workspace->slotProjectConfigSaveAs();
    // Running cyclically after the capture restarted: a second stop before the export.
    EXPECT_EQ(receivedOrders(),
              (QStringList { "StopRun", "ContinuousImageCapture", "StopRun", "RestoreCurrentProject" }));
    EXPECT_TRUE(factory->log.has("exporter.exportOne(方案1," + path + ")"));
    EXPECT_EQ(boxes, (QStringList { "QFileDialog", "导出成功" }));
    // The full restore copy, pictures included.
    const QJsonObject restored = sensor->receivedWithOrder("RestoreCurrentProject").first();
    EXPECT_EQ(firstSourcePicture(restored), "AAAA");
    EXPECT_EQ(workspace->currentPageIndex(), 0);
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::Default);
    EXPECT_EQ(workspace->config()->currentProjectConfig().Uuid, emulator::DefaultProject::Uuid);
    EXPECT_TRUE(factory->log.has("wizard.setLightValue(0)"));
    EXPECT_FALSE(workspace->isEditMode());
}

TEST_F(SaveAsTest, failedOrSilentExportShowsItsTextAndKeepsEditing)
{
    startEditing(false);
    const QString path = QDir::home().filePath("copy.projs");
    answerFileDialog(path);
    // The sensor refuses to restart the capture, so it does not run cyclically at the second check.
    responder->setRefused("ContinuousImageCapture", 9, "busy");
    struct Case
    {
        IProjectExporter::Result result;
        QString text;
    };
    // The first row brings its own text, which is shown as it is. The second has neither a first
    // flag nor a text, so the general text 未知异常 appears.
    for (const Case &c :
         { Case { { true, "磁盘已满", false }, "磁盘已满" }, Case { { false, QString(), false }, "未知异常" } }) {
        SCOPED_TRACE(c.text.toStdString());
        factory->exportResult = c.result;
        // Both rows use one workspace, which is still editing after the first, so the boxes and
        // orders of the first row must not count in the second.
        boxes.clear();
        sensor->clearReceived();
        workspace->slotProjectConfigSaveAs();
        // Not running: a single stop request.
        EXPECT_EQ(receivedOrders(), (QStringList { "StopRun", "ContinuousImageCapture" }));
        EXPECT_EQ(boxes, (QStringList { "QFileDialog", c.text }));
        EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::EditProject);
    }
}

TEST_F(EditingTest, stopRequestReportsTimeoutsOnlyWhenNotQuiet)
{
    open();
    connectAndLoad();
    responder->setSilent("StopRun");
    EXPECT_EQ(workspace->stopRequest(true), -1);
    EXPECT_TRUE(boxes.isEmpty());
    // Nothing is cleared in this test, so this also relies on connectAndLoad leaving no host calls
    // in the log. The two spin calls expected below then come from the second request alone.
    EXPECT_TRUE(factory->log.starting("host.").isEmpty());
    EXPECT_EQ(workspace->stopRequest(false), -1);
    EXPECT_EQ(boxes, QStringList { "暂停运行请求超时" });
    EXPECT_EQ(factory->log.starting("host."),
              (QStringList { "host.showWaitingSpin(停止中,1)", "host.showWaitingSpin(,0)" }));
    responder->setSilent("StopRun", false);
    // Once the sensor answers again the result is 0, against -1 for a time-out.
    EXPECT_EQ(workspace->stopRequest(true), 0);
}

TEST_F(EditingTest, captureTimeoutShowsItsWarning)
{
    open();
    connectAndLoad();
    responder->setSilent("ContinuousImageCapture");
    EXPECT_EQ(workspace->requestImageCapture(), -1);
    EXPECT_EQ(boxes, QStringList { "采集图片超时" });
    // The whole log is compared: the results are hidden before the request, and the spin is taken
    // away even though no answer came.
    EXPECT_EQ(
        factory->log.calls,
        (QStringList { "view.setResultShowStatus(0)", "host.showWaitingSpin(请等待,1)", "host.showWaitingSpin(,0)" }));
}

TEST_F(EditingTest, offlineModeIsSwitchedAndRepeatedAfterEveryConfiguration)
{
    open();
    connectAndLoad();
    QSignalSpy entered(workspace, &Equipment::signalEnterOfflineTestMode);
    workspace->slotEnterOfflineTestMode();
    EXPECT_EQ(entered.count(), 1);
    EXPECT_TRUE(workspace->isOfflineTestMode());
    // Loading sends a SwitchRunMode of its own, so the count of 1 holds only because
    // connectAndLoad clears the record of received orders.
    ASSERT_EQ(sensor->receivedWithOrder("SwitchRunMode").size(), 1);
    EXPECT_EQ(sensor->receivedWithOrder("SwitchRunMode").first().value("SchemeRunMode").toString(), "OfflineMode");

    // A new load sends the mode again. It has to be the offline mode still in force, or the sensor
    // would go back online while the workspace stays offline.
    workspace->requestEquipmentParameters();
    ASSERT_TRUE(QTest::qWaitFor([this] { return sensor->receivedWithOrder("SwitchRunMode").size() == 2; }, 3000));
    EXPECT_EQ(sensor->receivedWithOrder("SwitchRunMode").last().value("SchemeRunMode").toString(), "OfflineMode");

    // Stopping the offline test ends its cycle but does not leave the mode; only the exit slot
    // does that.
    workspace->stopOfflineTest();
    EXPECT_TRUE(factory->log.has("home.stopCycleRun()"));
    EXPECT_TRUE(workspace->isOfflineTestMode());

    QSignalSpy left(workspace, &Equipment::signalExitOfflineTestMode);
    responder->setSilent("SwitchRunMode"); // a time-out is only logged
    workspace->slotExitOfflineTestMode();
    EXPECT_EQ(left.count(), 1);
    // The workspace leaves the mode on its own side without the sensor's reply, and no box tells
    // of the time-out.
    EXPECT_FALSE(workspace->isOfflineTestMode());
    EXPECT_EQ(sensor->receivedWithOrder("SwitchRunMode").last().value("SchemeRunMode").toString(), "OnlineMode");
    EXPECT_TRUE(boxes.isEmpty());
}

} // namespace
} // namespace kavrin::test
