// Connecting to an emulated sensor from the main window: the workspace tab, the failures that leave
// no tab, the fallback to a second local address, the tab limit, disconnecting and closing with
// unsaved edits, a link lost during the connection check, memory over connect and close cycles and the memory
// one large configuration reply costs.
#include "sensornetworkfixture.h"

#include "builttranslations.h"

#include "app/kavrinpages.h"
#include "comm/networkaccess.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/secretredaction.h"
#include "support/collecting_destination.h"
#include "support/emulator/sensorframes.h"
#include "support/processmemory.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <iostream>
#include <malloc.h>
#include <unistd.h>

namespace kavrin::test {
namespace {

using DeviceTabsTest = SensorNetworkTest;

constexpr int Escape = -1; // what a message box ends with on Esc or when its window is closed
constexpr int ThirdButton = 0;

// The connect toast, still showing when the user chooses another language in the menu, speaks the new language.
TEST_F(DeviceTabsTest, theConnectToastFollowsALanguageChosenWhileItShows)
{
    BuiltTranslations translations;
    ASSERT_TRUE(clickConnectOnFirstRow());
    ASSERT_EQ(window->deviceTabKeys().size(), 2);
    ASSERT_EQ(toasts(), QStringList { "连接成功!" });
    expectTheShownToastFollowsEachLanguage("Connected!", "接続しました!", "连接成功!");
    CommonData::instance().setLanguageIndex(0);
}

TEST_F(DeviceTabsTest, connectingOpensATabAndDisconnectingAsksFirst)
{
    QSignalSpy connected(window.get(), &MainForm::signalConnectedItem);
    QSignalSpy disconnected(window.get(), &MainForm::signalDisconnectedItem);
    window->slotConnectDevice(sensorRecord(), true);

    ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp }));
    EXPECT_EQ(tabs->tabText(1), "Line-Sensor/127.0.0.11");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(toasts().contains("连接成功!")) << toasts().join('|').toStdString();
    EXPECT_EQ(connected.count(), 1);
    ASSERT_NE(workspace(1), nullptr);
    EXPECT_EQ(workspace(1)->connectionState(), 1);
    EXPECT_TRUE(window->findChild<QPushButton *>("pushButton_SensorSetting")->isVisible());
    // The workspace loads the configuration and takes the mask away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !maskShown(); }, 15000));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    answer = [](const ModalRequest &) { return Escape; };
    window->slotConnectDevice(sensorRecord(), false);
    EXPECT_EQ(boxes, QStringList { "是否确认退出当前设备连接: Line-Sensor/127.0.0.11" });
    EXPECT_EQ(window->deviceTabKeys().size(), 2);
    EXPECT_EQ(disconnected.count(), 0);

    answer = nullptr;
    window->slotConnectDevice(sensorRecord(), false);
    EXPECT_EQ(window->deviceTabKeys(), QStringList { "DeviceManager" });
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_FALSE(window->findChild<QPushButton *>("pushButton_SensorSetting")->isVisible());
}

struct ConnectFailure
{
    const char *name;
    std::function<void(SensorNetworkTest &)> arrange;
    QString toast; // expected error toast, or
    QString box; // expected message box
};

void PrintTo(const ConnectFailure &c, std::ostream *os)
{
    *os << c.name;
}

class ConnectFailureTest : public SensorNetworkTest, public ::testing::WithParamInterface<ConnectFailure>
{
};

const QString paramError = QStringLiteral("连接失败，请重新连接!(param error)");

QJsonObject withDeviceField(QJsonObject configuration, const QString &key, const QJsonValue &value)
{
    QJsonObject device = configuration.value("DeviceInfo").toObject();
    device.insert(key, value);
    configuration.insert("DeviceInfo", device);
    return configuration;
}

// The connection check's link gets its answer; every later link, the workspace's, is refused.
void refuseLinksAfterTheCheck(SensorNetworkTest &t)
{
    emulator::SensorEmulator *sensor = t.sensor.get();
    sensor->setOrderResponder("Get", [sensor](int, const QJsonObject &) {
        sensor->setListening(false);
        return QList<emulator::Reply>();
    });
}

TEST_P(ConnectFailureTest, leavesNoTabAndHidesTheMask)
{
    GetParam().arrange(*this);
    QSignalSpy connected(window.get(), &MainForm::signalConnectedItem);
    window->slotConnectDevice(sensorRecord(), true);

    EXPECT_EQ(window->deviceTabKeys(), QStringList { "DeviceManager" });
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_EQ(connected.count(), 0);
    EXPECT_FALSE(maskShown());
    if (!GetParam().toast.isEmpty()) {
        EXPECT_TRUE(toasts().contains(GetParam().toast)) << toasts().join('|').toStdString();
    }
    if (!GetParam().box.isEmpty()) {
        EXPECT_EQ(boxes, QStringList { GetParam().box });
    } else
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // A workspace that was made for the attempt goes away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->findChildren<Equipment *>().isEmpty(); }, 3000));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConnectFailureTest,
    ::testing::Values(
        ConnectFailure { "noPingAnswer", [](SensorNetworkTest &t) { t.ping->answer({}); },
                         "连接失败，请重新连接!(ping err)", QString() },
        ConnectFailure { "noProjectIndexList",
                         [](SensorNetworkTest &t) { t.responder->configuration().remove("ProjectIndexList"); },
                         QString(), "下位机版本过低，请连接v2.4.76_multiProj及以上版本的下位机" },
        ConnectFailure { "emptyName",
                         [](SensorNetworkTest &t) {
                             t.responder->configuration()
                                 = withDeviceField(t.responder->configuration(), "Name", QString());
                         },
                         paramError, QString() },
        ConnectFailure { "unknownModel",
                         [](SensorNetworkTest &t) {
                             t.responder->configuration()
                                 = withDeviceField(t.responder->configuration(), "Model", "MXT-100");
                         },
                         paramError, QString() },
        ConnectFailure { "noConfigurationInTime", [](SensorNetworkTest &t) { t.responder->setSilent("Get"); },
                         QString(), "Line-Sensor/127.0.0.11: 配置读取超时" },
        ConnectFailure { "noLocalAddress", [](SensorNetworkTest &t) { t.adapters->set({}); }, paramError, QString() },
        ConnectFailure { "workspaceLinkNotAcceptedInTime", refuseLinksAfterTheCheck, QString(),
                         "连接超时，请稍后重试" }),
    [](const ::testing::TestParamInfo<ConnectFailure> &info) { return std::string(info.param.name); });

TEST_F(DeviceTabsTest, aWorkspaceThatGoesWhileTheTimeOutBoxIsOpenIsLeftAlone)
{
    refuseLinksAfterTheCheck(*this);
    answer = [this](const ModalRequest &request) {
        // The attempt's workspace, not in a tab yet, goes while the box is up.
        if (request.text == "连接超时，请稍后重试")
            qDeleteAll(window->findChildren<Equipment *>());
        return 1;
    };
    window->slotConnectDevice(sensorRecord(), true);

    EXPECT_EQ(boxes, QStringList { "连接超时，请稍后重试" });
    EXPECT_EQ(window->deviceTabKeys(), QStringList { "DeviceManager" });
    EXPECT_TRUE(window->findChildren<Equipment *>().isEmpty());
    EXPECT_FALSE(maskShown());

    // The window still connects once the sensor takes links again.
    answer = nullptr;
    sensor->setOrderResponder("Get", nullptr);
    sensor->setListening(true);
    window->slotConnectDevice(sensorRecord(), true);
    EXPECT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp }));
}

TEST_F(DeviceTabsTest, aRefusedFirstLocalAddressFallsBackToTheSecond)
{
    refuseTheFirstLocalAddress();
    ASSERT_FALSE(HasFatalFailure());
    auto log = std::make_shared<CollectingDestination>();
    QsLogging::Logger::instance().addDestination(log);
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp }));
    EXPECT_EQ(workspace(1)->connectionState(), 1);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return log->contains("check use next network ip \"127.0.0.2\""); }, 2000));
}

// A window whose connection check waits as long as the program's does: a check that hangs shows.
class LongCheckTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        MainForm::Timing timing = MainForm::timing();
        timing.connectionCheckMs = 60000;
        MainForm::setTiming(timing);
        openWindow();
    }
};

TEST_F(LongCheckTest, aLinkClosedHalfWayThroughTheConfigurationEndsTheCheckAndAllowsANewConnect)
{
    // The first Get is cut off by the sensor closing the link half-way through its answer; later ones are
    // answered as ever.
    int gets = 0;
    emulator::SensorEmulator *s = sensor.get();
    emulator::WorkspaceResponder *r = responder.get();
    r->setSilent("Get");
    sensor->setOrderResponder("Get", [s, r, &gets](int, const QJsonObject &) {
        if (gets++ == 0)
            s->closeMidFrame(QJsonObject { { "Order", "Get" }, { "ConcreteReply", r->configuration() } });
        else
            r->setSilent("Get", false);
        return QList<emulator::Reply>();
    });
    QElapsedTimer clock;
    clock.start();
    window->slotConnectDevice(sensorRecord(), true);
    // Far below the check's 60 s wait: the closed link ended it.
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(gets, 1);
    EXPECT_TRUE(toasts().contains(paramError)) << toasts().join('|').toStdString();
    EXPECT_EQ(window->deviceTabKeys(), QStringList { "DeviceManager" });
    EXPECT_FALSE(maskShown());

    window->slotConnectDevice(sensorRecord(), true);
    EXPECT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp }));
    EXPECT_GE(gets, 2) << "the sensor is contacted again";
}

TEST_F(DeviceTabsTest, theLoggedConfigurationHidesTheLockPassword)
{
    responder->configuration().insert(
        "AuthorityInfo", QJsonObject { { "IsOpenLock", true }, { "Password", "pw-4711" }, { "IsLocked", true } });
    auto log = std::make_shared<CollectingDestination>();
    QsLogging::Logger::instance().addDestination(log);
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys().size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->contains("response get result"); }, 2000));
    EXPECT_TRUE(log->contains("***"));
    EXPECT_FALSE(log->contains("pw-4711"));
}

// A 30 MB configuration reply, read twice (the connection check, then the workspace) at the program's own log
// threshold, over the main window's connect. The emulated sensor's send buffer (one copy of the message) is in
// this process too, so the peak may reach six times the message; the program's share is five. The check waits as
// long as the program's does: on a loaded machine the transfer outlasts the tests' short one.
TEST_F(LongCheckTest, aThirtyMegabyteConfigurationReplyKeepsTheConnectWithinSixTimesItsSize)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "the address sanitizer's shadow and quarantine are counted in the peak; its leak check covers the rest";
#endif
    auto log = std::make_shared<LongestLineDestination>();
    QsLogging::Logger::destroyInstance();
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
    QsLogging::Logger::instance().addDestination(log);
    // A first connect and close with the usual reply builds what any first tab builds (pages, styles, fonts),
    // which stays for the program's life and is not the message's.
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000));
    window->slotConnectDevice(sensorRecord(), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->deviceTabKeys().size() == 1; }, 10000));

    const QByteArray text = getReplyWithLongStartList(responder->configuration(), 3000000);
    const QByteArray framed = emulator::wire::encode(text, quint32(text.size()));
    int gets = 0;
    sensor->setOrderResponder("Get", [&](int, const QJsonObject &) -> QList<emulator::Reply> {
        ++gets;
        sensor->sendRaw(framed);
        return { emulator::Reply { QJsonObject { { "Order", "HeartBeat" } }, QByteArray() } };
    });
    ASSERT_TRUE(resetPeak());
    const qint64 before = statusBytes("VmRSS:");
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys().size(), 2) << boxes.join('|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000));
    const qint64 peak = statusBytes("VmHWM:");
    const qint64 after = statusBytes("VmRSS:");
    window->slotConnectDevice(sensorRecord(), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->deviceTabKeys().size() == 1; }, 10000));
    const qint64 closed = statusBytes("VmRSS:");
    QsLogging::Logger::destroyInstance();
    EXPECT_EQ(gets, 2);
    std::cout << "message " << text.size() << " bytes; peak +" << (peak - before) / 1048576 << " MiB, kept +"
              << (after - before) / 1048576 << " MiB, +" << (closed - before) / 1048576
              << " MiB once closed; longest log line " << log->longest << " characters\n";
    EXPECT_LE(peak - before, 6 * qint64(text.size()));
    // What the reading threads freed is given back: a few MiB stay (35 MiB did while each thread kept an arena of
    // its own); a reply's records kept whole, or the whole reply logged, would be far more.
    EXPECT_LE(after - before, qint64(text.size()) / 2);
    EXPECT_LE(closed - before, qint64(text.size()) / 2);
    EXPECT_LE(log->longest, 2 * MaxLoggedJsonLength);
}

TEST_F(DeviceTabsTest, aThirteenthConnectionIsRefusedWithATip)
{
    for (int i = 0; i < MainForm::MaxDeviceTabs; ++i)
        window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys().size(), MainForm::MaxDeviceTabs + 1);
    const int pings = ping->calls().size();

    window->slotConnectDevice(sensorRecord(), true);
    EXPECT_EQ(tip(), "只能添加12个设备!");
    EXPECT_EQ(window->deviceTabKeys().size(), MainForm::MaxDeviceTabs + 1);
    EXPECT_EQ(tabs->count(), MainForm::MaxDeviceTabs + 1);
    EXPECT_EQ(ping->calls().size(), pings);
    EXPECT_FALSE(maskShown());
}

class ClosingTest : public SensorNetworkTest
{
protected:
    // Connects the sensor and puts its workspace into project editing.
    void connectAndEdit()
    {
        window->slotConnectDevice(sensorRecord(), true);
        ASSERT_NE(workspace(1), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1)->isConnected() && !maskShown(); }, 15000));
        workspace(1)->config()->setProjectModel(XEnum::ProjectModel::EditProject);
        ASSERT_EQ(workspace(1)->isEditingProject(), -1);
        boxes.clear();
    }

    void clickClose() { QTest::mouseClick(window->findChild<QPushButton *>("pb_close"), Qt::LeftButton); }

    const QString question = QStringLiteral("当前 127.0.0.11 处于编辑模式，是否保存配置？");
};

TEST_F(ClosingTest, escapeInTheUnsavedEditsQuestionKeepsEverything)
{
    ASSERT_NO_FATAL_FAILURE(connectAndEdit());
    answer = [](const ModalRequest &) { return Escape; };
    clickClose();
    EXPECT_EQ(boxes, QStringList { question });
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(workspace(1), nullptr);
    EXPECT_EQ(workspace(1)->isEditingProject(), -1);
    QTest::qWait(100); // nothing is sent within this time
    EXPECT_TRUE(sensor->receivedWithOrder("RestoreCurrentProject").isEmpty());
}

TEST_F(ClosingTest, aSaveThatDidNotHappenKeepsTheProgramOpen)
{
    ASSERT_NO_FATAL_FAILURE(connectAndEdit());
    // This workspace has no setting wizard, so its save stops before anything is sent.
    clickClose();
    EXPECT_EQ(boxes, QStringList { question });
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->deviceTabKeys().size(), 2);
}

TEST_F(ClosingTest, dontSaveRestoresAndClosesWithoutAskingAgain)
{
    ASSERT_NO_FATAL_FAILURE(connectAndEdit());
    answer = [](const ModalRequest &) { return ThirdButton; };
    clickClose();
    EXPECT_EQ(boxes, QStringList { question });
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->deviceTabKeys(), QStringList { "DeviceManager" });
}

TEST_F(ClosingTest, withoutEditsTheProgramAsksOnceBeforeClosing)
{
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys().size(), 2);
    boxes.clear();
    answer = [](const ModalRequest &) { return Escape; };
    clickClose();
    EXPECT_EQ(boxes, QStringList { "是否关闭程序" });
    EXPECT_TRUE(window->isVisible());

    answer = nullptr;
    clickClose();
    EXPECT_EQ(boxes, (QStringList { "是否关闭程序", "是否关闭程序" }));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(tabs->count(), 1);
}

TEST_F(ClosingTest, disconnectingAnEditedSensorAsksAboutTheEditsInstead)
{
    ASSERT_NO_FATAL_FAILURE(connectAndEdit());
    QSignalSpy disconnected(window.get(), &MainForm::signalDisconnectedItem);
    answer = [](const ModalRequest &) { return Escape; }; // "取消" keeps the tab
    window->slotConnectDevice(sensorRecord(), false);
    EXPECT_EQ(boxes, QStringList { question });
    EXPECT_EQ(window->deviceTabKeys().size(), 2);
    EXPECT_EQ(disconnected.count(), 0);
}

} // namespace
} // namespace kavrin::test

namespace kavrin::test {
namespace {

// Two sensors with tabs while a blocking request runs: one ages out, the other is disconnected.
TEST_F(DeviceTabsTest, tabsClosedDuringABlockingRequestGoOnceItHasEnded)
{
    emulator::SensorIdentity otherIdentity = identity;
    otherIdentity.name = QStringLiteral("Line-Reader");
    otherIdentity.serialNumber = QStringLiteral("SN0002");
    otherIdentity.mac = QStringLiteral("00:1a:2b:3c:4d:02");
    emulator::SensorEmulator other(otherIdentity, QHostAddress("127.0.0.12"));
    ASSERT_TRUE(other.start()) << qPrintable(other.errorString());
    emulator::WorkspaceResponder otherResponder(other, QSize(32, 24));
    ping->answer({ SensorIp, "127.0.0.12" });

    EquipmentInfo reader = sensorRecord();
    reader.setId(otherIdentity.name);
    reader.setIp("127.0.0.12");
    window->slotConnectDevice(reader, true);
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", "127.0.0.12", SensorIp }));
    QSignalSpy readerGone(workspace(1), &QObject::destroyed);
    QSignalSpy sensorGone(workspace(2), &QObject::destroyed);

    QStringList keysDuringRequest;
    // Both arrive while the request waits, as an ageing pass and a click would.
    QTimer::singleShot(0, window.get(), [&] { window->slotCloseTabIfOutOfLine(sensorRecord()); });
    QTimer::singleShot(50, window.get(), [&] {
        window->slotConnectDevice(reader, false);
        keysDuringRequest = window->deviceTabKeys();
    });
    NetworkAccess::instance()->syncRequest(
        nullptr, { QStringLiteral("NeverAnswered"), {} }, 300, [] {}, [](const QJsonObject &) {}, [] {}, [] {});

    // The sensor that aged out kept its tab while the request ran; the disconnected one went.
    EXPECT_EQ(keysDuringRequest, (QStringList { "DeviceManager", SensorIp }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->deviceTabKeys() == QStringList { "DeviceManager" }; }, 2000));
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return readerGone.count() == 1 && sensorGone.count() == 1; }, 3000));
    QTest::qWait(100); // and neither goes a second time within this time
    EXPECT_EQ(readerGone.count(), 1);
    EXPECT_EQ(sensorGone.count(), 1);
}

} // namespace
} // namespace kavrin::test

namespace kavrin::test {
namespace {

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The program's own pages, as a workspace of the running program has them.
class WorkspaceCyclesTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        installKavrinPages();
    }

    void connectAndClose()
    {
        window->slotConnectDevice(sensorRecord(), true);
        ASSERT_EQ(window->deviceTabKeys().size(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown(); }, 15000)) << "the configuration loads";
        window->slotConnectDevice(sensorRecord(), false);
        ASSERT_EQ(window->deviceTabKeys().size(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChildren<Equipment *>().isEmpty(); }, 10000));
        // What the closed workspace left to later deletion goes now.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            runQueuedWork(1);
        }
    }
};

TEST_F(WorkspaceCyclesTest, twentyConnectCloseCyclesKeepResidentMemoryBounded)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "freed memory stays resident in the address sanitizer's quarantine; its leak check covers this";
#endif
    connectAndClose();
    ASSERT_FALSE(HasFatalFailure());
    malloc_trim(0);
    const qint64 first = residentBytes();
    ASSERT_GT(first, 0);
    for (int cycle = 1; cycle < 20; ++cycle) {
        connectAndClose();
        ASSERT_FALSE(HasFatalFailure()) << "cycle " << cycle;
    }
    malloc_trim(0);
    const qint64 growth = residentBytes() - first;
    // A workspace with its pages takes several megabytes; nineteen kept ones would pass this many times over.
    EXPECT_LT(growth, qint64(16) << 20) << "resident memory grew by " << growth / 1024 << " KiB";
}

} // namespace
} // namespace kavrin::test
