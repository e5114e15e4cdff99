// The one process-wide service for the PC's own network adapters.
#include "model/networkadapterinfo.h"

#include "core/logger.h"
#include "net/adapters.h"

#include <QDebug>
#include <QMutexLocker>

NetworkAdapterInfo &NetworkAdapterInfo::instance()
{
    static NetworkAdapterInfo *const object = new NetworkAdapterInfo();
    return *object;
}

namespace {
[[maybe_unused]] const NetworkAdapterInfo &adapterInfoAtStartUp = NetworkAdapterInfo::instance();

// Adapters whose description holds one of these are not cabled sensor networks.
const char *const kSkippedAdapterWords[] = {"VMware", "Virtual", "NGNClient", "Bluetooth", "wi-fi", "Wireless"};
} // namespace

void NetworkAdapterInfo::getAdapterIpList(QStringList &out)
{
    out.clear();
    QVector<platform::AdapterInfo> adapters;
    if (!platform::adaptersInfo(adapters)) {
        QLOG_ERROR() << "Failed to get adapter info";
        return;
    }
    for (const platform::AdapterInfo &adapter : adapters) {
        bool skipped = false;
        for (const char *word : kSkippedAdapterWords)
            skipped = skipped || adapter.description.contains(QLatin1String(word), Qt::CaseSensitive);
        if (!skipped)
            out.append(adapter.firstIpv4);
    }
}

QString NetworkAdapterInfo::nextLocalIp(bool refresh)
{
    QMutexLocker lock(&m_localIpMutex);
    if (m_localIps.isEmpty() || refresh) {
        getAdapterIpList(m_localIps);
        qDebug() << "ipset" << m_localIps;
    }
    if (m_localIps.isEmpty())
        return QString();
    return m_localIps.takeFirst();
}
