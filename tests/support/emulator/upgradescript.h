// Scripted firmware upgrade conversation of one emulated sensor on its upgrade port.
//
// Attach it to a started SensorEmulator; it then behaves like a sensor being upgraded:
//     UpgradeScript upgrade(sensor);
//     upgrade.setMemTotal("2048000");        // pushed in heartbeats on the upgrade link
//     upgrade.setAvailableSize(1e9);         // answer to GetStorageInfo on the main link
//     upgrade.setReports({{0, 1, "recv"}, {0, 13, "ext4"}, {1, 0, "done"}});
// An announced package ("CommValUpgradeReq") is asked for at once ("CommValFileSendStart");
// once its bytes have arrived in full, the reports are sent one after another.
#pragma once

#include "support/emulator/sensoremulator.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class QTimer;

namespace kavrin::emulator {

class UpgradeScript : public QObject
{
    Q_OBJECT
public:
    struct Report
    {
        int endCode = 0;
        int subCode = 0;
        QString msg;
        int delayMs = 10; // after the previous report (or the file's arrival)
    };

    explicit UpgradeScript(SensorEmulator &sensor, QObject *parent = nullptr);

    // "memTotal" of the heartbeats pushed on the upgrade link; empty: heartbeats without it.
    void setMemTotal(const QString &memTotal) { m_memTotal = memTotal; }
    // Heartbeats on the upgrade link every ms milliseconds (0: none). Default 100.
    void setHeartbeatInterval(int ms);
    // The storage answer; a negative size answers without "AvailableSize".
    void setAvailableSize(double bytes) { m_availableSize = bytes; }
    void setAnswerStorage(bool answer) { m_answerStorage = answer; }
    // What the sensor reports after the package arrived; default: received, one step, success.
    void setReports(const QList<Report> &reports) { m_reports = reports; }
    // Reports sent at once, without waiting for a package.
    void sendReports(const QList<Report> &reports);

    QList<QJsonObject> announcements() const { return m_announcements; }
    QList<QByteArray> receivedFiles() const { return m_files; }
    int storageRequests() const { return m_storageRequests; }

Q_SIGNALS:
    void signalFileReceived(QByteArray data);

private:
    void onMessage(int link, const QJsonObject &json);
    void onBinary(int link, const QByteArray &data);

    SensorEmulator &m_sensor;
    QTimer *m_heartbeatTimer = nullptr;
    QString m_memTotal = QStringLiteral("2048000");
    double m_availableSize = 1e12;
    bool m_answerStorage = true;
    QList<Report> m_reports;
    QList<QJsonObject> m_announcements;
    QList<QByteArray> m_files;
    qint64 m_expectedSize = -1;
    QByteArray m_incoming;
    int m_storageRequests = 0;
};

} // namespace kavrin::emulator
