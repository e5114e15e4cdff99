// What a discovery reply means for a device tile of the monitor settings.
#pragma once

#include "devicerecord/equipmentinfo.h"
#include "platform/net/adapters.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QStringList>
#include <QVector>

struct MonitorReply
{
    bool counts = false; // false: another order or method, or meant for another computer
    int code = 0; // tile status: 0 idle, 1 ours, 2 occupied, 3 unreachable, 4 error, 6 no reply address
    QJsonObject content; // the reply's content with "Ip_req" written into it
};

// ownDevices: addresses of the devices this client uses. GUI thread (reads the PC's addresses).
MonitorReply readMonitorReply(const QJsonObject &reply, const QStringList &ownDevices);
// As above, judged against the PC's adapters as given. Any thread.
MonitorReply readMonitorReply(const QJsonObject &reply, const QStringList &ownDevices,
                              const QVector<platform::AdapterFacts> &pcAdapters);

// Reads a stream of discovery replies: every sensor answers each discovery round, and reading the PC's adapters
// costs far more than the rest of a reply, so they are read again only once the last read is older than maxAgeMs.
class MonitorReplyReader
{
public:
    static constexpr int DefaultMaxAgeMs = 1000;

    explicit MonitorReplyReader(int maxAgeMs = DefaultMaxAgeMs)
        : m_maxAgeMs(maxAgeMs)
    { }

    MonitorReply read(const QJsonObject &reply, const QStringList &ownDevices);

private:
    int m_maxAgeMs;
    QElapsedTimer m_readAt; // invalid until the first read
    QVector<platform::AdapterFacts> m_pcAdapters;
};

// The tile's device record, from a reply content as readMonitorReply gives it.
EquipmentInfo tileRecord(const QJsonObject &content);
