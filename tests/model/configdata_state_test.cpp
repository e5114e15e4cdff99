// ConfigData: starting state, the project copies and their signal, and calls from other threads.
#include "model/configdata.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// Gives a project a form that can be compared as a whole with ==. The JSON also holds details of
// the device, so two projects should be written by the same ConfigData before they are compared.
QJsonObject written(const ConfigData &config, const ProjectConfig &project)
{
    return config.projectConfigToJson(project);
}

// Each expectation is a named row, and the loop at the end uses EXPECT, so one wrong starting
// value is reported by name while the remaining rows are still checked.
TEST(ConfigDataState, newObjectStartsFromTheDocumentedValues)
{
    ConfigData config(QStringLiteral("192.168.0.7"));
    QList<int> allNumbers;
    for (int i = 0; i < 200; ++i)
        allNumbers.append(i);

    struct Row
    {
        const char *what;
        // The check is a stored function, so rows can compare values of quite different types. It
        // refers to the local objects by reference and runs only in the loop below.
        std::function<bool()> holds;
    };
    const Row rows[] = {
        { "device address", [&] { return config.deviceIp() == QStringLiteral("192.168.0.7"); } },
        { "no current project uuid", [&] { return config.getCurrentProjectUuid().isEmpty(); } },
        { "free serial numbers 0..199", [&] { return config.getFreeSerialNumbers() == allNumbers; } },
        { "at most 200 projects", [&] { return config.getMaxProjectNumber() == 200; } },
        { "empty project list", [&] { return config.getProjectIndexList().isEmpty(); } },
        { "IO input lines",
          [&] {
              return config.getIoInputLines()
                  == QList<QString> { QStringLiteral("LINE_IN0"), QStringLiteral("LINE_IN1") };
          } },
        { "project model Default", [&] { return config.getProjectModel() == XEnum::ProjectModel::Default; } },
        { "editing tool None", [&] { return config.editingToolType() == 32; } },
        { "view tool None", [&] { return config.viewToolType() == 32; } },
        { "running model and state 0", [&] { return config.getRunningModel() == 0 && config.getRunningState() == 0; } },
        { "train OK", [&] { return config.getIsTrainOK(); } },
        { "no run or edit flags",
          [&] {
              return !config.getIsRunning() && !config.getIsOutputEditing() && !config.getIsToolParamEditing()
                  && !config.getIsToolEditing() && !config.getIsCycleRunning();
          } },
        { "online test on", [&] { return config.onlineTest(); } },
        { "image preview off", [&] { return !config.imagePreview(); } },
        { "empty device information",
          [&] {
              const DeviceInfo info = config.deviceInfo();
              return info.model.isEmpty() && info.channels == 0 && info.img_width == 0 && info.sizeTimes == 0.0;
          } },
        { "lock off",
          [&] {
              const AuthorityInfo a = config.authorityInfo();
              return !a.IsOpenLock && a.Password.isEmpty() && !a.IsLocked && !a.ImageRotate;
          } },
        { "empty GroupNet", [&] { return config.groupNet().isEmpty(); } },
        { "model detail defaults",
          [&] {
              return config.modelDetail().modelNumber == 1 && config.modelDetail().series.isEmpty()
                  && config.modelDetail().options[5].isNull();
          } },
        { "device network state",
          [&] {
              return config.deviceAddress() == QStringLiteral("169.254.153.0")
                  && config.deviceMask() == QStringLiteral("255.255.0.0")
                  && config.deviceGateway() == QStringLiteral("169.254.153.1") && config.deviceAddressMode() == 1;
          } },
        { "device temporary folder",
          [&] { return config.getDeviceTempProjectPath() == QStringLiteral("/usr/scanner/projects/temporary/"); } },
        { "31 tool type names from PositionCorrection",
          [&] {
              return config.toolTypeNames().size() == 31
                  && config.toolTypeNames().first() == QStringLiteral("PositionCorrection")
                  && !config.toolTypeNames().contains(QStringLiteral("None"));
          } },
        { "communication-trigger condition",
          [&] { return config.communiTriggerCondition() == QStringLiteral("CommuniTrigger"); } },
        { "working copy is the default project",
          [&] {
              // The working copy calls itself "Default" although the current project uuid is still
              // empty, as an earlier row checks. The two are kept apart, and one cannot be used in
              // place of the other.
              const ProjectConfig &p = config.currentProjectConfig();
              return p.Uuid == QStringLiteral("Default") && p.Name == QStringLiteral("Default") && p.SerialNumber == -1
                  && p.TemplateList.isEmpty() && p.Camera.Gain == 20 && p.Camera.Gamma == 100
                  && p.CommuniInput.FuncEn == 1 && p.ProjectSwitch.SuccessResponse == QStringLiteral("Pass")
                  && p.HardWare.Duration == 80 && p.Calibration.TimeOut == 5000;
          } },
        { "three equal copies",
          [&] {
              // Comparing the loaded copy with each of the other two is enough to show that all
              // three are equal.
              const QJsonObject loaded = written(config, config.loadedProjectConfig());
              return loaded == written(config, config.currentProjectConfig())
                  && loaded == written(config, config.getBackupProjectConfig());
          } },
    };
    for (const Row &row : rows)
        EXPECT_TRUE(row.holds()) << row.what;
}

TEST(ConfigDataState, projectCopiesMoveAsDocumentedAndAnnounceTheCodeDataFlag)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    // Made after the constructor, so nothing that happens while the object is set up is counted.
    QSignalSpy showCodeData(&config, &ConfigData::signalIsShowCodeData);

    ProjectConfig project;
    project.Uuid = QStringLiteral("{aa-1}");
    project.Name = QStringLiteral("Bolt");
    project.IsShowCodeData = true;
    // Sets the working copy and the current uuid together and announces the code data flag. The
    // loaded copy is left alone, which is what a later reset goes back to.
    config.setCurrentProjectConfig(project);
    EXPECT_EQ(config.getCurrentProjectUuid(), QStringLiteral("{aa-1}"));
    EXPECT_EQ(config.currentProjectConfig().Name, QStringLiteral("Bolt"));
    EXPECT_EQ(config.loadedProjectConfig().Uuid, QStringLiteral("Default"));
    // This has to be an ASSERT, because the next line takes an element out of the spy and must not
    // run on an empty one. Taking it also brings the count back to 0 for the checks that follow.
    ASSERT_EQ(showCodeData.count(), 1);
    EXPECT_TRUE(showCodeData.takeFirst().at(0).toBool());

    // The backup can be replaced without any announcement, since it is not the copy being worked
    // on.
    config.setBackupProjectConfig(project);
    EXPECT_EQ(config.getBackupProjectConfig().Name, QStringLiteral("Bolt"));
    EXPECT_EQ(showCodeData.count(), 0);

    // Resetting returns to the loaded copy but keeps the current uuid; it announces even when equal.
    config.resetCurrentProjectConfig();
    config.resetCurrentProjectConfig();
    EXPECT_EQ(config.currentProjectConfig().Uuid, QStringLiteral("Default"));
    EXPECT_EQ(config.getCurrentProjectUuid(), QStringLiteral("{aa-1}"));
    // One signal for each of the two resets, although the second changed nothing. The flag is
    // false because it comes from the loaded default project, not from the project set above.
    ASSERT_EQ(showCodeData.count(), 2);
    EXPECT_FALSE(showCodeData.at(1).at(0).toBool());

    // This setter writes the flag into the working copy silently: the count stays at the 2 signals
    // of the resets.
    config.setIsShowCodeData(true);
    EXPECT_TRUE(config.currentProjectConfig().IsShowCodeData);
    EXPECT_EQ(showCodeData.count(), 2);

    QSignalSpy model(&config, &ConfigData::signalProjectModelChanged);
    config.setProjectModel(XEnum::ProjectModel::EditProject);
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(config.getProjectModel(), XEnum::ProjectModel::EditProject);
}

TEST(ConfigDataState, updateProjectConfigReplacesOnlyTheCurrentProject)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    // Sets only the uuid by which updateProjectConfig recognises the current project. The working
    // copy is still the default project, so a replacement can be seen from its uuid.
    config.setCurrentProjectUuid(QStringLiteral("{cur}"));
    QSignalSpy showCodeData(&config, &ConfigData::signalIsShowCodeData);

    XStruct::TemplateData templ;
    templ.Uuid = QStringLiteral("{t-1}");
    templ.ElementList.append(XStruct::ElementData());
    // A path from a Windows machine, of which only the file name may survive. The folders come
    // from the uuids without braces and hyphens, so "{other}" and "{t-1}" give other/t1/src.bmp
    // under the projects folder.
    templ.ElementList[0].SrcSavePath = QStringLiteral("C:\\pics\\src.bmp");

    ProjectConfig other;
    other.Uuid = QStringLiteral("{other}");
    other.TemplateList.append(templ);
    // The paths are rewritten in the caller's own object, even for a project that is not the
    // current one. What depends on the uuid is the rest: here the working copy stays as it was and
    // no signal is sent.
    EXPECT_EQ(config.updateProjectConfig(other), 0);
    EXPECT_EQ(other.TemplateList[0].ElementList[0].SrcSavePath,
              QStringLiteral("/usr/scanner/projects/other/t1/src.bmp"));
    EXPECT_EQ(config.currentProjectConfig().Uuid, QStringLiteral("Default"));
    EXPECT_EQ(showCodeData.count(), 0);

    // The copy starts with the path already rewritten for the other project. The update must again
    // keep only the file name and put it under the new uuid, so other/t1/src.bmp becomes
    // cur/t1/src.bmp.
    ProjectConfig current = other;
    current.Uuid = QStringLiteral("{cur}");
    EXPECT_EQ(config.updateProjectConfig(current), 0);
    EXPECT_EQ(config.currentProjectConfig().Uuid, QStringLiteral("{cur}"));
    EXPECT_EQ(config.currentProjectConfig().TemplateList[0].ElementList[0].SrcSavePath,
              QStringLiteral("/usr/scanner/projects/cur/t1/src.bmp"));
    EXPECT_EQ(showCodeData.count(), 1);

    // An unsafe uuid is refused before anything changes.
    ProjectConfig hostile = current;
    // The project uuid matches the current one, so the update would reach the working copy if it
    // were accepted. Only the template uuid, which contains path separators, can cause the
    // refusal.
    hostile.Uuid = QStringLiteral("{cur}");
    hostile.TemplateList[0].Uuid = QStringLiteral("../../etc");
    hostile.Name = QStringLiteral("changed");
    // The result -1 comes with no partial effect: the path in the argument, the name in the
    // working copy and the signal count all keep their former values.
    EXPECT_EQ(config.updateProjectConfig(hostile), -1);
    EXPECT_EQ(hostile.TemplateList[0].ElementList[0].SrcSavePath,
              QStringLiteral("/usr/scanner/projects/cur/t1/src.bmp"));
    EXPECT_EQ(config.currentProjectConfig().Name, current.Name);
    EXPECT_EQ(showCodeData.count(), 1);
}

TEST(ConfigDataState, updateFromAWorkerThreadRunsOnTheGuiThread)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    config.setCurrentProjectUuid(QStringLiteral("{cur}"));
    QThread *signalThread = nullptr;
    // The direct connection makes the lambda run in the emitting thread, so the recorded pointer
    // shows where the update really ran.
    QObject::connect(
        &config, &ConfigData::signalIsShowCodeData, &config,
        [&signalThread](bool) { signalThread = QThread::currentThread(); }, Qt::DirectConnection);

    std::atomic<int> result { 1 }; // read after QThread::wait, whose ordering the sanitizer cannot see
    std::unique_ptr<QThread> worker(QThread::create([&config, &result] {
        // The project lives on the worker's stack and is passed by reference, so
        // updateProjectConfig may return only after the other thread has finished with it. The
        // result starts at 1, a value that neither success (0) nor refusal (-1) gives.
        ProjectConfig project;
        project.Uuid = QStringLiteral("{cur}");
        project.Name = QStringLiteral("imported");
        result = config.updateProjectConfig(project);
    }));
    worker->start();
    // The worker waits for the GUI thread, which keeps its event loop turning meanwhile.
    while (!worker->wait(5))
        QCoreApplication::processEvents();

    EXPECT_EQ(result, 0);
    EXPECT_EQ(config.currentProjectConfig().Name, QStringLiteral("imported"));
    EXPECT_EQ(signalThread, QThread::currentThread());
}

// Holds back the queued calls that reach an object, so that a test can destroy it while they wait.
class HoldCalls : public QObject
{
public:
    // A plain bool is enough: Qt runs an event filter in the thread of the watched object, which
    // is the same thread that reads the flag while waiting.
    bool held = false;

protected:
    // MetaCall is the event by which Qt delivers a queued call. Returning true keeps it from the
    // watched object, so the function inside does not run; all other events pass through
    // unchanged.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MetaCall)
            return false;
        held = true;
        return true;
    }
};

TEST(ConfigDataState, aWorkerCallStillWaitingWhenTheModelIsDestroyedReturnsWithoutRunning)
{
    // Held by pointer so that the object can be destroyed in the middle of the test, while the
    // worker is still inside its call.
    auto config = std::make_unique<ConfigData>(QStringLiteral("10.0.0.2"));
    HoldCalls hold;
    config->installEventFilter(&hold);
    std::atomic<bool> ran { false };
    std::atomic<int> result { 1 };
    // The worker gets a plain pointer of its own, because the unique_ptr is reset on this thread
    // while the worker is running.
    ConfigData *target = config.get();
    std::unique_ptr<QThread> worker(QThread::create([target, &ran, &result] {
        // The function would return 7 and the result starts at 1. A final 0 can therefore only be
        // what runOnOwnerThread hands back for a call that was dropped.
        result = target->runOnOwnerThread([&ran] {
            ran = true;
            return 7;
        });
    }));
    worker->start();
    // Waiting this way processes events, which is what brings the worker's call to the filter.
    // Once the flag is set the call has arrived but not run, and that is the moment to destroy the
    // object.
    EXPECT_TRUE(QTest::qWaitFor([&hold] { return hold.held; }, 5000));
    config.reset();
    // A worker that was never released would make this time out and return false.
    EXPECT_TRUE(worker->wait(5000));
    EXPECT_FALSE(ran);
    EXPECT_EQ(result, 0);
}

TEST(ConfigDataState, deviceInfoCopiesAreConsistentWhileAnotherThreadReplacesIt)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    std::atomic<bool> torn { false };
    std::unique_ptr<QThread> reader(QThread::create([&config, &torn] {
        for (int i = 0; i < 20000; ++i) {
            const DeviceInfo info = config.deviceInfo();
            // The writer below always sets width and height to the same number, so a pair that
            // differs must be a mix of two versions. For example, width 8 with height 7 would mean
            // the copy was taken halfway through a replacement.
            if (info.img_width != info.img_height)
                torn = true;
        }
    }));
    reader->start();
    for (int i = 0; i < 20000; ++i) {
        DeviceInfo info;
        info.img_width = info.img_height = i;
        // A text that changes each time makes the copy involve a string as well as plain numbers.
        info.model = QString::number(i);
        config.setDeviceInfo(info);
    }
    // No events are processed during this wait, so deviceInfo() has to answer on the calling
    // thread. If it were passed to this thread like the project updates, the reader would never
    // finish.
    reader->wait();
    EXPECT_FALSE(torn);
}

} // namespace
