// What the messages of the upgrade link and the ticks of its heartbeat watch ask of an upgrade.
#pragma once

#include <QJsonObject>
#include <QString>

// Both upgrades feed it every message of their link and every tick of their watch, and act on what it returns;
// it holds the heartbeat count and the grace after the sensor's ext4 stage.
class UpgradeLinkWatch
{
public:
    struct Rules
    {
        int graceTicks = 80; // watch ticks that do not count after "升级ext4..."
        int missLimit = 10; // watch ticks without a heartbeat after which the link is lost
        // A report with an end code counts as a sign of life, as a heartbeat does.
        bool reportsCountAsLife = false;
        // Only a heartbeat with the sensor's memory size ("memTotal") and no supplement is the first one.
        bool firstHeartbeatNeedsMemory = false;
    };

    // What one message asks of the upgrade.
    struct Step
    {
        bool linkUp = false; // the link is up: the watch starts
        bool connectRefused = false; // try the next local address
        bool transferEnded = false; // the sensor reports that it has all the data
        bool firstHeartbeat = false; // the first heartbeat that counts, whose content is heartbeat
        QJsonObject heartbeat;
        bool report = false; // a report with a text to show
        int endCode = 0;
        int subCode = -1;
        QString text;
    };

    explicit UpgradeLinkWatch(const Rules &rules);

    Step read(const QJsonObject &message);
    // One tick of the heartbeat watch; true when the link counts as lost.
    bool tick();

    int missedHeartbeats() const { return m_missedHeartbeats; }
    int graceTicks() const { return m_graceTicks; }

private:
    Rules m_rules;
    int m_missedHeartbeats = 0;
    int m_graceTicks = 0;
    bool m_firstHeartbeatSeen = false;
};
