// The project operations of the management page against an emulated sensor: storage check, new, copy,
// delete, switch, edit and switch settings, with time-outs and refusals.
#include "projectworkspacefixture.h"

#include <QPointer>
#include <QTimer>

using namespace kavrin::test;

// Runs the check four times against different sensor answers: exactly at the limit, one byte above
// it, no answer, and a refusal. The result is 0 or -1, and each failure shows exactly one box.
TEST_F(ProjectOperationsTest, storageCheckNeedsMoreThan200MiBAndAnAnswer)
{
    struct Case
    {
        qint64 available;
        bool silent;
        bool refused;
        int result;
        // Null means that no box may appear.
        const char *box;
    };
    // 200 MiB is 200 * 1024 * 1024 = 209715200 bytes. That value itself is still refused and
    // 209715201 passes. The other two cases offer 4 GiB, so that space cannot be the reason for
    // their failure; the cast comes before the shift because 4 << 30 does not fit into an int.
    const Case cases[] = {
        { 209715200, false, false, -1,
          "磁盘空间不足，无法添加方案。\n请删除一些无用方案后，再尝试。\n必要时，请导出方案后，再删除和清理一些方案"
          "。" },
        { 209715201, false, false, 0, nullptr },
        { qint64(4) << 30, true, false, -1, "获取磁盘空间超时" },
        { qint64(4) << 30, false, true, -1, "disk busy" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.available);
        boxes.clear();
        responder->setAvailableStorage(c.available);
        // Set in every round, also to false, so the silence of the third case does not reach the
        // fourth.
        responder->setSilent("GetStorageInfo", c.silent);
        // The loop never takes a refusal back, so the refused case has to stay the last one in the
        // table.
        if (c.refused)
            responder->setRefused("GetStorageInfo", 7, "disk busy");
        EXPECT_EQ(page->checkStorageInfo(), c.result);
        EXPECT_EQ(boxes, c.box ? QStringList { QString::fromUtf8(c.box) } : QStringList());
    }
    // While the page is hidden its busy indicator is the workspace's.
    EXPECT_TRUE(factory->log.has(QString::fromUtf8("host.showWaitingSpin(请等待,1)")));
}

// Both ways to add a project must stop at the limit before the sensor is asked for anything, even
// for its storage.
TEST_F(ProjectOperationsTest, newProjectAndCopyAreRefusedOnAFullList)
{
    QVector<ProjectIndex> more;
    // Serials 6 to 202 are 197 entries; with the three projects of the fixture (0, 1 and 5) the
    // list reaches 200. The assertion below makes sure that the update added to the list and did
    // not replace it.
    for (int serial = 6; serial < 203; ++serial)
        more.append(projectEntry(QStringLiteral("{m%1}").arg(serial), QStringLiteral("m%1").arg(serial), serial, 1));
    config->updateProjectIndexList(more);
    ASSERT_GE(config->getProjectIndexList().size(), 200);
    page->newProject();
    select("{p1}");
    page->findChild<QPushButton *>("pb_project_copy")->click();
    const QString limit = QString::fromUtf8("最多支持添加200个方案");
    EXPECT_EQ(boxes, (QStringList { limit, limit }));
    EXPECT_EQ(receivedOrders(), QStringList());
}

// Follows one copy from the button through the dialog to the sensor, the model and the row. The
// trigger text has to come along, while the switch type and keyword must be reset, or two projects
// would answer to the same keyword.
TEST_F(ProjectOperationsTest, copyTakesTheChosenSlotWithoutSwitchSettings)
{
    ProjectIndex source = config->getProjectIndexList().at(1);
    // Values that differ from the defaults, so that a dropped setting can be told from one that
    // was never there.
    source.ProjectSwitch.Type = 2;
    source.ProjectSwitch.Keyword = "GO";
    source.Trigger.StringText = "TRIG";
    config->updateProjectIndex(source, true);
    QString proposed;
    // Answers the dialog with slot P003 and this name, and keeps the name the dialog offered in
    // proposed.
    answerNewProject("P003", "one-copy", &proposed);
    select("{p1}");
    page->findChild<QPushButton *>("pb_project_copy")->click();

    EXPECT_EQ(proposed, QStringLiteral("one-copy"));
    EXPECT_EQ(receivedOrders(), (QStringList { "GetStorageInfo", "CopyProject" }));
    // If no such order came, value(0) gives an empty object, and the checks below fail instead of
    // reading past the end.
    const QJsonObject sent = sensor->receivedWithOrder("CopyProject").value(0);
    EXPECT_EQ(sent.value("CopyUuid").toString(), QStringLiteral("{p1}"));
    EXPECT_EQ(sent.value("SerialNumber").toInt(), 3);
    EXPECT_EQ(sent.value("ProjectSwitch").toObject().value("Type").toInt(), 0);
    EXPECT_EQ(sent.value("ProjectSwitch").toObject().value("Keyword").toString(), QString());
    EXPECT_EQ(sent.value("Trigger").toObject().value("StringText").toString(), QStringLiteral("TRIG"));
    // The copy has its own uuid, made on this side. The same one must turn up at the sensor and in
    // the row of slot 3.
    const QString copyUuid = sent.value("Uuid").toString();
    EXPECT_TRUE(sensorProjects().contains(copyUuid));
    EXPECT_EQ(config->getProjectIndexList().size(), 4);
    ASSERT_NE(rowOfSerial(3), nullptr);
    EXPECT_EQ(rowOfSerial(3)->projectIndex().Uuid, copyUuid);
    // With 0, 1, 3 and 5 taken, 2 is the lowest number left.
    EXPECT_EQ(config->curSerialNumber(), 2); // the chosen number is used once
}

// A new project exists first as a working copy in the model: the sensor gets only its uuid, the
// name and number stay in the working copy, and the former project is kept as the backup.
TEST_F(ProjectOperationsTest, newProjectPreparesTheWorkingCopyAndOpensTheWizard)
{
    // Read before the call, since newProject replaces the working copy it comes from.
    const QString previous = config->currentProjectConfig().Uuid;
    answerNewProject("P002", "Fresh");
    page->newProject();

    EXPECT_EQ(receivedOrders(), (QStringList { "GetStorageInfo", "NewProject" }));
    const QJsonObject sent = sensor->receivedWithOrder("NewProject").value(0);
    // The exact key list shows that neither name nor serial number goes out with this order.
    // QJsonObject returns its keys sorted, so the comparison does not depend on the order of
    // insertion.
    EXPECT_EQ(QStringList(sent.keys()), (QStringList { "Order", "ProjectUuid" }));
    const QString uuid = sent.value("ProjectUuid").toString();
    EXPECT_EQ(config->getProjectModel(), XEnum::ProjectModel::NewProject);
    EXPECT_EQ(config->getCurrentProjectUuid(), uuid);
    const ProjectConfig &working = config->currentProjectConfig();
    EXPECT_EQ(working.Uuid, uuid);
    EXPECT_EQ(working.Name, QStringLiteral("Fresh"));
    EXPECT_EQ(working.SerialNumber, 2);
    EXPECT_EQ(working.ProjectVersion, QStringLiteral("2.0"));
    EXPECT_TRUE(working.TemplateList.isEmpty());
    EXPECT_EQ(config->getBackupProjectConfig().Uuid, previous);
    EXPECT_EQ(config->editSourcePage(), 2);
    EXPECT_TRUE(factory->log.has("wizard.refreshPage()"));
    // The list gets the project only when it is saved.
    EXPECT_EQ(config->getProjectIndexList().size(), 3);
}

// Three rounds on a running project: the user declines the stop, the sensor does not answer the
// stop, and the stop succeeds. Only the last one may reach the operation itself.
TEST_F(ProjectOperationsTest, runningProjectIsStoppedFirstOrTheOperationEnds)
{
    setRunning();
    // Declines every box. The storage is asked for before the stop question, so that one order is
    // still sent, but neither StopRun nor NewProject follows.
    answer = [](const ModalRequest &) { return -1; };
    page->newProject();
    EXPECT_EQ(boxes.last(), QString::fromUtf8("正在运行中，是否确认停止运行？"));
    EXPECT_EQ(receivedOrders(), (QStringList { "GetStorageInfo" }));

    boxes.clear();
    sensor->clearReceived();
    // Without a function the stop question counts as accepted, so this time StopRun goes out and
    // the wait for its answer runs into the time-out.
    answer = nullptr;
    responder->setSilent("StopRun");
    page->slotActiveItem("{p5}");
    EXPECT_EQ(boxes,
              (QStringList { QString::fromUtf8("是否停止运行当前方案？"), QString::fromUtf8("停止任务请求超时") }));
    EXPECT_EQ(receivedOrders(), (QStringList { "StopRun" }));
    EXPECT_EQ(config->getCurrentProjectUuid(), DefaultUuid);

    responder->setSilent("StopRun", false);
    sensor->clearReceived();
    // Accepts everything but the offer to run after the switch, so that the home page is left in
    // its stopped state.
    answer = [](const ModalRequest &request) {
        return request.text == QString::fromUtf8("方案切换成功，是否立即运行？") ? -1 : 1;
    };
    page->slotActiveItem("{p5}");
    // Only the first two orders are compared, because a successful switch sends further orders for
    // the output lines.
    EXPECT_EQ(receivedOrders().mid(0, 2), (QStringList { "StopRun", "SwitchProject" }));
    EXPECT_TRUE(factory->log.has("home.showStoppedState()"));
}

// After a switch the output lines are set again one by one, except a line that the new project
// uses to trigger its light. Accepting the offer at the end starts the run.
TEST_F(ProjectOperationsTest, switchResetsEveryOutputLineButTheLightTriggerAndMayStartTheRun)
{
    const QJsonObject lightOnLine1 { { "Exposure", 1500 }, { "GpioOutEnable", true }, { "TriggerSource", 1 } };
    responder->addProject("{p7}", "seven", 7, 1765900300, QJsonObject { { "Camera", lightOnLine1 } });
    page->slotActiveItem("{p7}");

    EXPECT_EQ(config->getCurrentProjectUuid(), QStringLiteral("{p7}"));
    QList<int> lines;
    for (const QJsonObject &sent : sensor->receivedWithOrder("OutlineActiveLevelChanged")) {
        lines.append(sent.value("Index").toInt());
        EXPECT_EQ(sent.value("ProjectUuid").toString(), QStringLiteral("{p7}"));
    }
    EXPECT_EQ(lines, (QList<int> { 0, 2 }));
    EXPECT_EQ(boxes, QStringList { QString::fromUtf8("方案切换成功，是否立即运行？") });
    EXPECT_TRUE(factory->log.has("home.runOrStop()"));
    EXPECT_TRUE(factory->log.has("image.resetDisplay()"));
}

// One switch the sensor refuses and two with a uuid the page itself rejects, the word Default and
// an empty one. The rejected ones end in a box and send no order, which is why a single
// SwitchProject is expected for three calls.
TEST_F(ProjectOperationsTest, refusedOrInvalidSwitchChangesNothing)
{
    responder->setRefused("SwitchProject", 3, "project locked");
    page->slotActiveItem("{p5}");
    page->slotActiveItem("Default");
    page->slotActiveItem(QString());
    EXPECT_EQ(boxes,
              (QStringList { "project locked", QString::fromUtf8("当前方案ID参数错误"),
                             QString::fromUtf8("当前方案ID参数错误") }));
    // No output line is reset and no run is offered after a refusal.
    EXPECT_EQ(receivedOrders(), (QStringList { "SwitchProject" }));
}

// Deletes three checked projects, of which the sensor knows only two, and compares what is left at
// the sensor, in the model and in the rows.
TEST_F(ProjectOperationsTest, batchDeleteGoesOnAfterARefusalAndListsIt)
{
    // Added to the model only. The sensor has no such project and refuses to delete it.
    config->updateProjectIndex(projectEntry("{ghost}", "ghost", 3, 1765900400), true);
    page->findChild<QPushButton *>("pb_batch")->setChecked(true);
    // The ghost sits between the other two: that {p5} is gone afterwards shows that the loop did
    // not stop at the refusal.
    for (const char *uuid : { "{p1}", "{ghost}", "{p5}" })
        row(uuid)->setChecked(true);
    page->deleteSelected();

    // One question with the number of projects, then one summary that names each failure by serial
    // number and name.
    EXPECT_EQ(boxes,
              (QStringList { QString::fromUtf8("是否删除选中的3个方案"),
                             QString::fromUtf8("1个方案删除失败:\nP003:ghost") }));
    EXPECT_EQ(sensorProjects(), QStringList { DefaultUuid });
    QStringList left;
    for (const ProjectIndex &project : config->getProjectIndexList())
        left.append(project.Uuid);
    EXPECT_EQ(left, (QStringList { DefaultUuid, "{ghost}" }));
    // A deleted project leaves its row in place as an empty slot, and its number is free again.
    EXPECT_EQ(rowOfSerial(1)->projectIndex().Uuid, QString());
    EXPECT_EQ(rowOfSerial(5)->projectIndex().Uuid, QString());
    EXPECT_FALSE(page->findChild<QPushButton *>("pb_batch")->isChecked());
    EXPECT_TRUE(config->getFreeSerialNumbers().contains(1));
}

// No answer counts as a failure just like a refusal: the project stays in the model and in its
// row. Outside batch mode the question names the project instead of giving a number.
TEST_F(ProjectOperationsTest, timedOutDeleteKeepsTheProject)
{
    responder->setSilent("DeleteProject");
    select("{p1}");
    page->deleteSelected();
    EXPECT_EQ(boxes,
              (QStringList { QString::fromUtf8("是否删除方案[P001:one]？"),
                             QString::fromUtf8("1个方案删除失败:\nP001:one") }));
    EXPECT_EQ(config->getProjectIndexList().size(), 3);
    EXPECT_EQ(row("{p1}")->projectIndex().Name, QStringLiteral("one"));
}

// deleteSelected runs an event loop while it waits, so the page can be destroyed inside its own
// method. After the wait the method has to notice this and return without using any member.
TEST_F(ProjectOperationsTest, aPageDeletedDuringTheDeleteWaitIsNotTouchedAfterIt)
{
    // The sensor stays silent; the workspace closes, and takes the page with it, while the request waits.
    responder->setSilent("DeleteProject");
    select("{p1}");
    // Becomes null when the page is destroyed, while the plain page pointer would keep the old
    // address.
    QPointer<ProjectManagePage> alive(page);
    // The timer fires only inside an event loop, and the question is answered at once, so the
    // deletion falls into the wait for the sensor. The workspace pointer is cleared so that nobody
    // deletes it a second time.
    QTimer::singleShot(50, [this] {
        delete workspace;
        workspace = nullptr;
    });
    page->deleteSelected();
    EXPECT_TRUE(alive.isNull());
    // Only the question came before the wait: no failure box for a page that is gone.
    EXPECT_EQ(boxes, QStringList { QString::fromUtf8("是否删除方案[P001:one]？") });
    // The object is gone with the workspace; the fixture must not keep its address.
    page = nullptr;
}

// First the current project is running and the whole batch is refused before any order is sent.
// Then, with the run ended, the same two projects are deleted and another one has to become
// current.
TEST_F(ProjectOperationsTest, deletingTheCurrentProjectSwitchesToTheLowestRemainingOne)
{
    setRunning();
    config->setRunningModel(0); // delete refuses any cyclic run
    page->findChild<QPushButton *>("pb_batch")->setChecked(true);
    row(DefaultUuid)->setChecked(true);
    row("{p1}")->setChecked(true);
    page->deleteSelected();
    EXPECT_EQ(boxes, QStringList { QString::fromUtf8("方案[P000:Default]正在运行中，不可删除") });
    EXPECT_EQ(receivedOrders(), QStringList());

    config->setIsRunning(false);
    boxes.clear();
    answer = [](const ModalRequest &request) {
        return request.text == QString::fromUtf8("方案切换成功，是否立即运行？") ? -1 : 1;
    };
    // Batch mode and both check marks are set again, so the second half does not depend on what
    // the refusal left of them.
    page->findChild<QPushButton *>("pb_batch")->setChecked(true);
    row(DefaultUuid)->setChecked(true);
    row("{p1}")->setChecked(true);
    page->deleteSelected();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.first(),
              QString::fromUtf8("删除当前方案[P000:Default]，将会自动分配另一个方案为当前方案，确定是否继续删除？"));
    // Both deletions come before the switch, so a project that is itself about to be deleted is
    // never chosen. With serials 0 and 1 gone, {p5} is what remains.
    EXPECT_EQ(receivedOrders().mid(0, 3), (QStringList { "DeleteProject", "DeleteProject", "SwitchProject" }));
    EXPECT_EQ(config->getCurrentProjectUuid(), QStringLiteral("{p5}"));
}

// Editing a project that is not the current one asks first, then loads it as the working copy and
// keeps the former one as the backup. No SwitchProject is sent at this point.
TEST_F(ProjectOperationsTest, editOfAnotherProjectAsksThenLoadsItForTheWizard)
{
    page->slotEditItem(row("{p5}"));
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.first(), QString::fromUtf8("编辑完方案后，会将此方案切换为当前运行方案，是否要继续？"));
    EXPECT_EQ(receivedOrders(), (QStringList { "EditProject" }));
    EXPECT_EQ(config->getProjectModel(), XEnum::ProjectModel::EditProject);
    EXPECT_EQ(config->getCurrentProjectUuid(), QStringLiteral("{p5}"));
    EXPECT_EQ(config->getBackupProjectConfig().Uuid, DefaultUuid);
    // value(0) gives defaults when there is no template or element, so an empty path passes. A
    // path that is set must lie below the temporary project folder of the device.
    EXPECT_TRUE(config->currentProjectConfig().TemplateList.value(0).ElementList.value(0).SrcSavePath.isEmpty()
                || config->currentProjectConfig().TemplateList.value(0).ElementList.value(0).SrcSavePath.startsWith(
                    config->getDeviceTempProjectPath()));
}

// Plays the user in the settings form, then follows the values to the sensor, the model and the
// button text. The second half has the sensor refuse the same change for another project.
TEST_F(ProjectOperationsTest, switchSettingsSendWhatTheFormHolds)
{
    // Called while the form is open: it fills in the form's widgets and then accepts, and any
    // other box is simply accepted.
    answer = [](const ModalRequest &request) {
        if (request.kind == "FormProjectSwitchSetting") {
            request.dialog->findChild<QComboBox *>("comboBox_switch_type")->setCurrentIndex(2);
            request.dialog->findChild<QLineEdit *>("lineEdit_switch_string")->setText("GO");
        }
        return 1;
    };
    row("{p1}")->findChild<QPushButton *>("pb_outside_comm_switch")->click();

    const QJsonObject sent = sensor->receivedWithOrder("UpdateSwitchConfig").value(0);
    EXPECT_EQ(sent.value("Uuid").toString(), QStringLiteral("{p1}"));
    EXPECT_EQ(sent.value("ProjectSwitch").toObject().value("Type").toInt(), 2);
    EXPECT_EQ(sent.value("ProjectSwitch").toObject().value("Keyword").toString(), QStringLiteral("GO"));
    EXPECT_EQ(config->getProjectIndexList().at(1).ProjectSwitch.Keyword, QStringLiteral("GO"));
    EXPECT_EQ(row("{p1}")->findChild<QPushButton *>("pb_outside_comm_switch")->text(),
              QString::fromUtf8("外部通讯切换"));
    EXPECT_EQ(config->getProjectModel(), XEnum::ProjectModel::Default);

    // A refusal without a text: the box then has to fall back to the error code.
    responder->setRefused("UpdateSwitchConfig", 4, QString());
    row("{p5}")->findChild<QPushButton *>("pb_outside_comm_switch")->click();
    EXPECT_EQ(boxes.last(), QString::fromUtf8("设备返回错误码:4"));
    // The form held type 2 again, so type 0 in the model shows that refused settings are not taken
    // over.
    EXPECT_EQ(config->getProjectIndexList().at(2).ProjectSwitch.Type, 0);
}

TEST_F(ProjectOperationsTest, itemButtonsNeedASelectedProjectAndSendNothingWithoutOne)
{
    const QStringList names { "pb_project_export", "pb_project_copy", "pb_project_delete", "pb_project_edit" };
    // Reads the four states anew at each call, in the order of names, so that one comparison
    // covers all buttons.
    const auto enabled = [this, &names] {
        QList<bool> states;
        for (const QString &name : names)
            states.append(page->findChild<QPushButton *>(name)->isEnabled());
        return states;
    };
    const QList<bool> none { false, false, false, false };
    const QList<bool> all { true, true, true, true };

    // A list widget keeps its current row apart from its selection, so both are cleared to have
    // really no project chosen.
    list->setCurrentItem(nullptr);
    list->clearSelection();
    EXPECT_EQ(enabled(), none);
    select("{p1}");
    EXPECT_EQ(enabled(), all);
    // An empty slot holds no project to act on.
    SchemeItems *slot = rowOfSerial(3);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->projectIndex().Uuid.isEmpty());
    // An empty slot has no uuid to select it by, so its list item is found through the row widget
    // that belongs to it.
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemWidget(list->item(i)) == slot)
            list->setCurrentItem(list->item(i));
    }
    EXPECT_EQ(enabled(), none);
    // Batch mode acts on the checked rows.
    page->findChild<QPushButton *>("pb_batch")->click();
    EXPECT_TRUE(page->findChild<QPushButton *>("pb_project_delete")->isEnabled());
    page->findChild<QPushButton *>("pb_batch")->click();

    // A copy of an empty slot, or of no row, does not even ask for the storage.
    page->slotCopyItem(slot);
    page->slotCopyItem(nullptr);
    QTest::qWait(50); // nothing is sent within this time
    EXPECT_EQ(receivedOrders(), QStringList());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}
