// Where the sensor emulator may listen: loopback, or anywhere inside a private network namespace.
#include "support/emulator/emulatornetwork.h"

#include <QFile>
#include <QStringList>

namespace kavrin::emulator {

bool inPrivateNetwork()
{
    if (qEnvironmentVariable("KAVRIN_NETNS") != QLatin1String("1"))
        return false;
    // /proc/net/dev lists the interfaces of the caller's own namespace.
    QFile dev(QStringLiteral("/proc/net/dev"));
    if (!dev.open(QIODevice::ReadOnly))
        return false;
    QStringList links;
    const QList<QByteArray> lines = dev.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            links << QString::fromLatin1(line.left(colon).trimmed());
    }
    return links == QStringList{QStringLiteral("lo")};
}

bool isAllowedListenAddress(const QHostAddress& address)
{
    if (address.isNull())
        return false;
    if (address.isLoopback())
        return true;
    return inPrivateNetwork();
}

} // namespace kavrin::emulator
