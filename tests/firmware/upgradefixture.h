// Shared set-up of the upgrade tests: local addresses, a ping that answers, short waits, and a
// worker run in its own thread whose signals are recorded in the test's thread.
#pragma once

#include "comm/communimanager.h"
#include "comm/tcpsocket.h"
#include "firmware/firmupgragebox.h"
#include "firmware/upgradeobj.h"
#include "platform/net/pingprobe.h"
#include "support/emulator/sensorconfiguration.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/upgradescript.h"
#include "support/private_network.h"
#include "support/upgradepackagewriter.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QTest>

#include <atomic>
#include <memory>

namespace kavrin::test {

// Answers from the given attempt on (1 = the first); counts the attempts.
class CountingPing : public platform::PingProbe
{
public:
    explicit CountingPing(int answerFrom = 1)
        : m_answerFrom(answerFrom)
    { }
    platform::PingResult ping(const QString &, int, int) override
    {
        platform::PingResult result;
        result.started = result.finished = true;
        result.exitCode = 0;
        result.answered = ++attempts >= m_answerFrom;
        return result;
    }
    std::atomic<int> attempts { 0 };

private:
    int m_answerFrom;
};

inline bool runShell(const QString &command)
{
    return QProcess::execute(QStringLiteral("sh"), { QStringLiteral("-c"), command }) == 0;
}

// The PC's address on the test network.
inline QString pcAddress()
{
    return QStringLiteral("10.77.0.1");
}

// The address of emulated sensor i (0-based), on loopback.
inline QString sensorAddress(int i)
{
    return QStringLiteral("127.0.0.%1").arg(11 + i);
}

// A wired adapter "up0" holding the PC's address. Call it after the emulated sensors listen:
// the namespace then holds more than loopback.
inline bool addTestNetwork()
{
    qputenv("KAVRIN_WIRED_ADAPTERS", "up0");
    return runShell(QStringLiteral("ip link add up0 type veth peer name up1 && ip addr add %1/24 dev up0 "
                                   "&& ip link set up1 up && ip link set up0 up")
                        .arg(pcAddress()));
}

// Short waits for the hub, the links and the worker; restored on destruction.
struct ShortUpgradeTimings
{
    ShortUpgradeTimings()
    {
        CommuniManager::Timing hub;
        hub.udpInitDelayMs = 20;
        hub.heartbeatIntervalMs = 200;
        CommuniManager::setTiming(hub);
        TcpSocket::setConnectTimeoutMs(1000);
        UpgradeObj::Timing worker;
        worker.pingPauseMs = 1;
        worker.pingWaitMs = 1000;
        worker.spaceWaitMs = 1500;
        worker.watchIntervalMs = 100;
        UpgradeObj::setTiming(worker);
        FirmUpgrageBox::Timing dialog;
        dialog.pauseMs = 1;
        dialog.pingWaitMs = 1000;
        dialog.spaceWaitMs = 1500;
        dialog.watchIntervalMs = 100;
        dialog.progressIntervalMs = 100;
        FirmUpgrageBox::setTiming(dialog);
        platform::setPingProbeForTesting(ping);
    }
    ~ShortUpgradeTimings()
    {
        CommuniManager::setTiming(CommuniManager::Timing());
        TcpSocket::setConnectTimeoutMs(TcpSocket::DefaultConnectTimeoutMs);
        UpgradeObj::setTiming(UpgradeObj::Timing());
        FirmUpgrageBox::setTiming(FirmUpgrageBox::Timing());
        platform::setPingProbeForTesting(nullptr);
        qunsetenv("KAVRIN_WIRED_ADAPTERS");
    }
    std::shared_ptr<CountingPing> ping = std::make_shared<CountingPing>();
};

// One worker in a thread of its own, as the batch dialog runs it; everything it signals is
// recorded in the thread that made the run.
class WorkerRun
{
public:
    struct Status
    {
        int code;
        QString text;
    };

    WorkerRun(const EquipmentInfo &device, const QString &package)
    {
        worker = new UpgradeObj(device, package, QJsonObject());
        QObject::connect(
            worker, &UpgradeObj::signalUpgradeStatus, &m_receiver,
            [this](int code, const QString &text) {
                statuses.append({ code, text });
            },
            Qt::QueuedConnection);
        QObject::connect(
            worker, &UpgradeObj::signalProgressUpdate, &m_receiver, [this](int value) { progress.append(value); },
            Qt::QueuedConnection);
        QObject::connect(
            worker, &UpgradeObj::signalDataSendEnd, &m_receiver, [this] { ++dataSendEnds; }, Qt::QueuedConnection);
        QObject::connect(
            worker, &UpgradeObj::signalUpgradeEnd, &m_receiver, [this] { ++ends; }, Qt::QueuedConnection);
        QObject::connect(worker, &UpgradeObj::signalUpgradeEnd, &thread, &QThread::quit, Qt::DirectConnection);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        QObject::connect(&thread, &QThread::started, worker, &UpgradeObj::run);
        worker->moveToThread(&thread);
        thread.start();
    }

    ~WorkerRun()
    {
        thread.quit();
        thread.wait();
    }

    bool waitForEnd(int ms = 15000)
    {
        return QTest::qWaitFor([this] { return ends > 0; }, ms);
    }

    Status finalStatus() const
    {
        for (int i = statuses.size() - 1; i >= 0; --i) {
            if (statuses.at(i).code != 0)
                return statuses.at(i);
        }
        return { 0, QString() };
    }

    int finalCount() const
    {
        int n = 0;
        for (const Status &s : statuses)
            n += s.code != 0 ? 1 : 0;
        return n;
    }

    QStringList texts() const
    {
        QStringList all;
        for (const Status &s : statuses)
            all.append(s.text);
        return all;
    }

    UpgradeObj *worker = nullptr;
    QThread thread;
    QList<Status> statuses;
    QList<int> progress;
    int dataSendEnds = 0;
    int ends = 0;

private:
    QObject m_receiver;
};

inline EquipmentInfo deviceAt(const QString &ip, const QString &type, const QString &status = QStringLiteral("空闲"))
{
    EquipmentInfo info;
    info.setIp(ip);
    info.setType(type);
    info.setRealType(type + QStringLiteral("-real"));
    info.setId(QStringLiteral("dev-") + ip.section(QLatin1Char('.'), -1));
    info.setFirmware(QStringLiteral("V1.2.3"));
    info.setStatusText(status);
    return info;
}

// A "T4" package of the given model holding one firmware sub-package per (model, memory tag).
inline PackageSpec t4Package(const QString &model, const QList<QPair<QString, QString>> &subPackages,
                             const QByteArray &firmware = QByteArray(2000, 'f'))
{
    PackageSpec spec;
    spec.type = QStringLiteral("T4");
    spec.headers[0] = model;
    int n = 0;
    for (const auto &sub : subPackages) {
        spec.files.append(PackageFile(QStringLiteral("pkgs/sub%1.upg").arg(n++),
                                      firmwarePackage(sub.first, sub.second, firmware), 700));
    }
    return spec;
}

// One emulated sensor being upgraded at sensorAddress(0), on a test network with the PC's address.
class EmulatedUpgradeTest : public ::testing::Test
{
protected:
    explicit EmulatedUpgradeTest(const QHostAddress &listen = QHostAddress(sensorAddress(0)))
        : sensor(kavrin::emulator::SensorIdentity(), listen)
    { }

    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        ASSERT_TRUE(sensor.start()) << qPrintable(sensor.errorString());
        ASSERT_TRUE(addTestNetwork());
        script = std::make_unique<kavrin::emulator::UpgradeScript>(sensor);
        script->setHeartbeatInterval(50);
    }

    QString writePackageFile(const PackageSpec &spec, const QString &name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writePackage(path, spec));
        return path;
    }

    ShortUpgradeTimings timings;
    QTemporaryDir dir;
    kavrin::emulator::SensorEmulator sensor;
    std::unique_ptr<kavrin::emulator::UpgradeScript> script;
};

// The same sensor listening on every address and answering at 10.77.0.11, as the main window's
// device list finds it in the end-to-end tests.
class ListedSensorUpgradeTest : public EmulatedUpgradeTest
{
protected:
    ListedSensorUpgradeTest()
        : EmulatedUpgradeTest(QHostAddress(QHostAddress::AnyIPv4))
    { }

    void SetUp() override
    {
        EmulatedUpgradeTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(runShell("ip addr add 10.77.0.11/32 dev up0"));
        // The list reads the sensor's lock settings before it opens the upgrade dialog.
        sensor.setReply("Get",
                        QJsonObject { { "Order", "Get" },
                                      { "ConcreteReply", kavrin::emulator::defaultConfiguration(sensor.identity()) } });
    }
};

// A discovery answer of a sensor of the given type, for the PC's address on the test network.
inline QJsonObject discoveryReply(const QString &ip, const QString &type)
{
    return { { "Order", "DeviceSearch" },
             { "Ip_req", pcAddress() },
             { "Content",
               QJsonObject { { "Method", "BroadcastInfo" },
                             { "Ip", ip },
                             { "Mac", "00:11:22:33:44:55" },
                             { "SerialNumber", "SN0001" },
                             { "Id", "Line-1" },
                             { "Firmware", "V1.0" },
                             { "Type", type },
                             { "realType", "MXT-100" },
                             { "NetMask", "255.255.255.0" },
                             { "Status", 0 } } } };
}

} // namespace kavrin::test
