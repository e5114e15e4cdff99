// Workspace lifecycle over a real hub: connecting, loss and recovery of the link, and the teardown's requests.
#include "workspacefixture.h"

#include "comm/framecodec.h"
#include "comm/imagedataanalysis.h"
#include "model/configdata.h"
#include "workspace/restorecopy.h"

#include <QJsonArray>
#include <QMutex>

namespace kavrin::test {
namespace {

class LifecycleTest : public WorkspaceTest
{
protected:
    void SetUp() override
    {
        WorkspaceTest::SetUp();
        checkHeartbeatsClosely();
    }
};

TEST_F(LifecycleTest, connectingWithoutALocalAddressRefusesAtOnce)
{
    platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
        out.clear();
        return true;
    });
    open();
    QSignalSpy reply(workspace, &Equipment::signalReplyForConnection);
    workspace->connectDevice(QStringLiteral("127.0.0.1"), true);
    ASSERT_EQ(reply.count(), 1);
    EXPECT_EQ(reply.first().at(0).toInt(), 0);
    QTest::qWait(100); // no link is opened within this time
    EXPECT_EQ(sensor->clientCount(), 0);
}

TEST_F(LifecycleTest, deviceRecordWithoutImageSizeGivesTheDefaultSize)
{
    DeviceInfo info = deviceInfo();
    info.img_width = 0;
    open(info);
    EXPECT_EQ(workspace->imageSize(), QSize(1280, 800));
    EXPECT_EQ(factory->lastImageSize, QSize(1280, 800));
    EXPECT_EQ(workspace->connectionState(), 0);
    EXPECT_FALSE(workspace->isConnected());
}

TEST_F(LifecycleTest, lostLinkIsMaskedRetriedAndRecoveredWithAFreshConfiguration)
{
    open();
    connectAndLoad();
    QSignalSpy connects(sensor.get(), &emulator::SensorEmulator::signalClientConnected);
    QSignalSpy drops(sensor.get(), &emulator::SensorEmulator::signalClientDisconnected);

    sensor->setHeartbeatInterval(0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return factory->log.has("image.slotChangeRunStatus(1)"); }, 3000));
    EXPECT_TRUE(factory->log.has("projects.setContentEnabled(0)"));
    QWidget *mask = workspace->findChild<QWidget *>("MaskBoard");
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->isHidden());
    EXPECT_EQ(mask->geometry(), workspace->rect());
    // The first attempt drops the link and opens it again; later ones only reconnect.
    ASSERT_TRUE(drops.wait(3000) || drops.count() > 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return connects.count() > 0; }, 3000));
    EXPECT_FALSE(workspace->isConnected());
    EXPECT_TRUE(sensor->receivedWithOrder("Get").isEmpty());

    // Heartbeats come back: a fresh configuration is asked for, the view and the model are reset.
    factory->log.clear();
    sensor->setHeartbeatInterval(HeartbeatMs / 2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->isConnected(); }, 3000));
    const QStringList expectedReset { "view.clearResult(1)", "view.showRoi(0,0,0)", "view.setRoiEditable(0,0,0)",
                                      "image.showLoadOfflineImageButton(1)" };
    EXPECT_EQ(factory->log.calls.mid(0, 4), expectedReset);
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::Default);
    // The mask stays until the Get report has restored the pages.
    ASSERT_TRUE(QTest::qWaitFor([this] { return factory->log.has("image.slotChangeRunStatus(0)"); }, 3000));
    EXPECT_EQ(sensor->receivedWithOrder("Get").size(), 1);
    EXPECT_TRUE(mask->isHidden());
    // No more reconnect attempts once heartbeats are back.
    const int opened = connects.count();
    QTest::qWait(500); // several reconnect periods
    EXPECT_EQ(connects.count(), opened);
}

// A result picture whose byte count does not fit the sensor's resolution cannot be shown: the user is told so once
// per connection, not once per result, and again after the link has been lost and found.
TEST_F(LifecycleTest, resultPicturesOfTheWrongSizeAreToldOncePerConnection)
{
    open();
    connectAndLoad();
    QMutex seenLock;
    QStringList seen; // the output strings the parser has read, in its worker thread
    QObject::connect(
        workspace->parser(), &ImageDataAnalysis::signalOutputString, workspace,
        [&](const QString &text) {
            QMutexLocker locker(&seenLock);
            seen.append(text);
        },
        Qt::DirectConnection);
    const auto push = [&](const QString &mark, int pictureBytes) {
        QJsonObject content { { "OutputString", mark } };
        if (pictureBytes > 0) {
            content.insert("HasResult", "Yes");
            content.insert("HasImage", "Yes");
        }
        sensor->sendRaw(FrameWriter::encodeJson(content, QByteArray(pictureBytes, '\x40')));
    };
    // The output string comes before the picture is looked at; a result without a picture after the others shows
    // that the parser is done with them.
    const auto parsedUpTo = [&](const QString &mark) {
        const bool parsed = QTest::qWaitFor(
            [&] {
                QMutexLocker locker(&seenLock);
                return seen.contains(mark);
            },
            5000);
        QCoreApplication::processEvents();
        return parsed;
    };
    const auto warnings = [&] {
        int count = 0;
        for (const QString &call : factory->log.calls)
            count += call.startsWith("host.showToast(") && call.contains(QString::fromUtf8("结果图片大小不符"));
        return count;
    };
    const int right = workspace->imageSize().width() * workspace->imageSize().height();

    push("a", right + 1);
    push("b", 7);
    push("c", right - 1);
    push("end 1", 0);
    ASSERT_TRUE(parsedUpTo("end 1"));
    EXPECT_EQ(warnings(), 1) << qPrintable(factory->log.calls.join('\n'));
    EXPECT_TRUE(factory->log.has(QString("host.showToast(%1,%2,5000)")
                                     .arg(int(ToastLevels::Warning))
                                     .arg(QString::fromUtf8("传感器发来的结果图片大小不符（%1 字节，按分辨率应为 %2 "
                                                            "字节），这些结果不显示")
                                              .arg(right + 1)
                                              .arg(right))));

    // Lost and found again: the next picture of the wrong size is told once more.
    sensor->setHeartbeatInterval(0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !workspace->isConnected(); }, 3000));
    sensor->setHeartbeatInterval(HeartbeatMs / 2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->isConnected(); }, 3000));
    push("d", 3);
    push("e", 5);
    push("end 2", 0);
    ASSERT_TRUE(parsedUpTo("end 2"));
    EXPECT_EQ(warnings(), 2) << qPrintable(factory->log.calls.join('\n'));
}

TEST_F(LifecycleTest, lossBeforeTheFirstHeartbeatRetriesWithoutDroppingOrRerequesting)
{
    open();
    QSignalSpy reply(workspace, &Equipment::signalReplyForConnection);
    workspace->connectDevice(QStringLiteral("127.0.0.1"), true);
    ASSERT_TRUE(reply.wait(3000));
    QSignalSpy connects(sensor.get(), &emulator::SensorEmulator::signalClientConnected);

    // No heartbeat at all: the watcher reports a loss while the workspace never was connected.
    ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->findChild<QWidget *>("MaskBoard"); }, 3000));
    QWidget *mask = workspace->findChild<QWidget *>("MaskBoard");
    EXPECT_FALSE(mask->isHidden());
    EXPECT_FALSE(factory->log.has("image.slotChangeRunStatus(1)"));
    // A reconnect step every reconnect period asks the link to connect again; it is up, so it stays as it is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply.count() >= 3; }, 3000));
    EXPECT_EQ(reply.last().first().toInt(), 1);
    EXPECT_EQ(connects.count(), 0);
    EXPECT_EQ(sensor->acceptedCount(), 1);

    sensor->setHeartbeatInterval(HeartbeatMs / 2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->isConnected(); }, 3000));
    QTest::qWait(100); // nothing is asked within this time
    EXPECT_TRUE(sensor->receivedWithOrder("Get").isEmpty());
    EXPECT_FALSE(mask->isHidden());
    EXPECT_FALSE(factory->log.has("view.clearResult(1)"));
}

struct TeardownCase
{
    const char *what;
    int runningModel;
    int runningState;
    XEnum::ProjectModel projectModel;
    QStringList orders;
};

void PrintTo(const TeardownCase &c, std::ostream *os)
{
    *os << c.what;
}

class TeardownTest : public WorkspaceTest, public ::testing::WithParamInterface<TeardownCase>
{
};

TEST_P(TeardownTest, stopsWhatRunsAndRollsEditingBack)
{
    const TeardownCase &c = GetParam();
    open();
    connectAndLoad();
    ConfigData &config = *workspace->config();
    config.setRunningModel(c.runningModel);
    config.setRunningState(c.runningState);
    // Editing began from the sensor's project; the restore copy holds its pictures.
    ProjectConfig restore = config.currentProjectConfig();
    restore.Calibration.HandEyeTransFormFileRaw = "HANDEYE";
    restore.TemplateList[0].ElementList[0].SrcRawData = "AAAA";
    restore.TemplateList[0].ElementList[0].ToolDataList[0].PatternRawData = "BBBB";
    config.setBackupProjectConfig(restore);
    config.setProjectModel(c.projectModel);

    delete workspace;
    workspace = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->clientCount() == 0; }, 3000));
    EXPECT_EQ(receivedOrders(), c.orders);
    const QList<QJsonObject> restored = sensor->receivedWithOrder("RestoreCurrentProject");
    if (!restored.isEmpty()) {
        const QJsonObject project = restored.first();
        EXPECT_EQ(project.value("Uuid").toString(), emulator::DefaultProject::Uuid);
        const QJsonObject element
            = project.value("TemplateList").toArray().at(0).toObject().value("ElementList").toArray().at(0).toObject();
        EXPECT_EQ(element.value("SrcRawData").toString(), "");
        const QJsonArray tools = element.value("ToolDataList").toArray();
        ASSERT_EQ(tools.size(), 2);
        EXPECT_EQ(tools.at(0).toObject().value("Uuid").toString(), emulator::DefaultProject::FirstToolUuid);
        EXPECT_EQ(tools.at(0).toObject().value("PatternRawData").toString(), "");
    }
    for (const QJsonObject &stop : sensor->receivedWithOrder("StopRun"))
        EXPECT_EQ(stop.value("ProjectUuid").toString(), emulator::DefaultProject::Uuid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TeardownTest,
    ::testing::Values(
        TeardownCase { "capture", 1, 2, XEnum::ProjectModel::Default, { "StopRun" } },
        TeardownCase { "algorithm test", 2, 2, XEnum::ProjectModel::Default, { "StopRun" } },
        TeardownCase { "capture while editing",
                       1,
                       2,
                       XEnum::ProjectModel::EditProject,
                       { "StopRun", "StopRun", "RestoreCurrentProject" } },
        TeardownCase {
            "main run while editing", 3, 2, XEnum::ProjectModel::EditProject, { "StopRun", "RestoreCurrentProject" } },
        TeardownCase { "stopped while creating", 1, 0, XEnum::ProjectModel::NewProject, { "RestoreCurrentProject" } },
        TeardownCase { "main run, not editing", 3, 2, XEnum::ProjectModel::Default, {} }),
    [](const ::testing::TestParamInfo<TeardownCase> &info) {
        return QString(info.param.what).replace(QRegularExpression("[^A-Za-z]"), "_").toStdString();
    });

TEST_F(LifecycleTest, closingAWorkspaceWhoseLinkIsDownSendsNothing)
{
    open();
    connectAndLoad();
    workspace->config()->setRunningModel(1);
    workspace->config()->setRunningState(2);
    workspace->config()->setProjectModel(XEnum::ProjectModel::EditProject);
    sensor->setHeartbeatInterval(0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !workspace->isConnected(); }, 3000));
    sensor->clearReceived();
    delete workspace;
    workspace = nullptr;
    QTest::qWait(100); // nothing is sent after the teardown within this time
    EXPECT_TRUE(receivedOrders().isEmpty());
}

TEST(RestoreCopy, trimsOnlyThePictureDataOfEveryTemplatesFirstElement)
{
    ProjectConfig project;
    project.Uuid = "P";
    project.Calibration.HandEyeTransFormFileRaw = "H";
    XStruct::ToolData tool;
    tool.Uuid = "T";
    tool.PatternRawData = "P1";
    XStruct::ElementData first;
    first.SrcRawData = "S1";
    first.SrcRawMd5 = "M";
    first.ToolDataList = { tool, tool };
    XStruct::ElementData second = first;
    XStruct::TemplateData withElements;
    withElements.Uuid = "TP";
    withElements.ElementList = { first, second };
    XStruct::TemplateData empty;
    empty.Uuid = "E";
    project.TemplateList = { withElements, empty };

    const ProjectConfig trimmed = trimmedRestoreCopy(project);
    EXPECT_TRUE(trimmed.Calibration.HandEyeTransFormFileRaw.isEmpty());
    EXPECT_TRUE(trimmed.TemplateList[0].ElementList[0].SrcRawData.isEmpty());
    EXPECT_EQ(trimmed.TemplateList[0].ElementList[0].SrcRawMd5, "M");
    for (const XStruct::ToolData &t : trimmed.TemplateList[0].ElementList[0].ToolDataList) {
        EXPECT_TRUE(t.PatternRawData.isEmpty());
        EXPECT_EQ(t.Uuid, "T");
    }
    // Later elements keep their data; the template without elements is unchanged.
    EXPECT_EQ(trimmed.TemplateList[0].ElementList[1].SrcRawData, "S1");
    EXPECT_EQ(trimmed.TemplateList[0].ElementList[1].ToolDataList[0].PatternRawData, "P1");
    EXPECT_EQ(trimmed.TemplateList[1].Uuid, "E");
    EXPECT_EQ(trimmed.Uuid, "P");
}

} // namespace
} // namespace kavrin::test
