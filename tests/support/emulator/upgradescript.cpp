// Scripted firmware upgrade conversation of one emulated sensor on its upgrade port.
#include "support/emulator/upgradescript.h"

#include <QPointer>
#include <QTimer>

namespace kavrin::emulator {

// Plays the sensor's side of an upgrade: heartbeats on both links, the storage answer on the main
// link, and the package exchange on the upgrade link. An announcement in onMessage() sets
// m_expectedSize, which opens onBinary() for data; once enough bytes are in, it closes again and
// the reports go out by timer. The sensor is held by reference and used from timers, so it must
// outlive the script.
UpgradeScript::UpgradeScript(SensorEmulator &sensor, QObject *parent)
    : QObject(parent)
    , m_sensor(sensor)
{
    m_reports = { { 0, 1, QStringLiteral("file received") },
                  { 0, 3, QStringLiteral("upgrading") },
                  { 1, 0, QStringLiteral("upgrade done") } };
    // While it upgrades, the sensor's heartbeats are the script's: one stream per link, so that
    // silencing the script silences the sensor.
    sensor.setHeartbeatInterval(0);
    m_heartbeatTimer = new QTimer(this);
    connect(m_heartbeatTimer, &QTimer::timeout, this, [this] {
        const QJsonObject heartbeat { { QStringLiteral("Order"), QStringLiteral("HeartBeat") } };
        m_sensor.push(heartbeat, QByteArray(), SensorEmulator::MainLink);
        // A copy, so that "memTotal" goes out on the upgrade link alone.
        QJsonObject upgradeHeartbeat = heartbeat;
        if (!m_memTotal.isEmpty())
            upgradeHeartbeat.insert(QStringLiteral("memTotal"), m_memTotal);
        m_sensor.push(upgradeHeartbeat, QByteArray(), SensorEmulator::UpgradeLink);
    });
    m_heartbeatTimer->start(100);
    connect(&sensor, &SensorEmulator::signalMessageReceived, this, &UpgradeScript::onMessage);
    connect(&sensor, &SensorEmulator::signalBinaryReceived, this, &UpgradeScript::onBinary);
}

// One timer serves both links, so 0 or a negative value silences the main link's heartbeats as
// well.
void UpgradeScript::setHeartbeatInterval(int ms)
{
    m_heartbeatTimer->stop();
    if (ms > 0)
        m_heartbeatTimer->start(ms);
}

void UpgradeScript::onMessage(int link, const QJsonObject &json)
{
    const QString order = json.value(QStringLiteral("Order")).toString();
    if (link == SensorEmulator::MainLink && order == QLatin1String("GetStorageInfo")) {
        // Counted before the check below, so a request left unanswered still shows in
        // storageRequests().
        ++m_storageRequests;
        if (!m_answerStorage)
            return;
        QJsonObject storage { { QStringLiteral("TotalSize"), 8e9 } };
        if (m_availableSize >= 0)
            storage.insert(QStringLiteral("AvailableSize"), m_availableSize);
        m_sensor.push(QJsonObject { { QStringLiteral("Order"), order }, { QStringLiteral("StorageInfo"), storage } });
        return;
    }
    if (link != SensorEmulator::UpgradeLink || order != QLatin1String("CommValUpgrade")
        || json.value(QStringLiteral("CommKeyUpgradeProcess")).toString() != QLatin1String("CommValUpgradeReq"))
        return;
    m_announcements.append(json);
    // A missing size reads as 0, and the first binary message then completes the file.
    m_expectedSize = qint64(json.value(QStringLiteral("CommKeyUpgradeFileSize")).toDouble());
    // A new announcement discards the bytes of an unfinished package.
    m_incoming.clear();
    m_sensor.push(QJsonObject { { QStringLiteral("Order"), order },
                                { QStringLiteral("CommKeyUpgradeProcess"), QStringLiteral("CommValFileSendStart") },
                                { QStringLiteral("CommKeyUpgradeFilePath"),
                                  json.value(QStringLiteral("CommKeyUpgradeFilePath")) } },
                  QByteArray(), SensorEmulator::UpgradeLink);
}

void UpgradeScript::onBinary(int link, const QByteArray &data)
{
    if (link != SensorEmulator::UpgradeLink || m_expectedSize < 0)
        return;
    m_incoming.append(data);
    // With 2500 bytes announced and chunks of 1000, the third chunk completes the file, which
    // keeps all 3000.
    if (m_incoming.size() < m_expectedSize)
        return;
    m_files.append(m_incoming);
    // Closed before the signal and the reports; further data is ignored until the next
    // announcement.
    m_expectedSize = -1;
    Q_EMIT signalFileReceived(m_incoming);
    sendReports(m_reports);
}

void UpgradeScript::sendReports(const QList<Report> &reports)
{
    // Delays add up: three reports with the default 10 ms go out after 10, 20 and 30 ms.
    int at = 0;
    for (const Report &report : reports) {
        at += report.delayMs;
        const QJsonObject json { { QStringLiteral("Order"), QStringLiteral("CommValUpgrade") },
                                 { QStringLiteral("CommKeyUpgradeEndCode"), report.endCode },
                                 { QStringLiteral("CommKeyUpgradeSubCode"), report.subCode },
                                 { QStringLiteral("CommKeyUpgradeEndMsg"), report.msg } };
        // The lambda owns its copy of json, and with this as context no report fires after the
        // script is destroyed.
        QTimer::singleShot(at, this, [this, json] { m_sensor.push(json, QByteArray(), SensorEmulator::UpgradeLink); });
    }
}

} // namespace kavrin::emulator
