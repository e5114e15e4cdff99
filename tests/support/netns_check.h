// Tells whether this process runs in one of Kavrin's private network namespaces.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

namespace kavrin::test {

// The interfaces of the caller's own namespace (sysfs may show another one's).
inline QStringList namespaceInterfaces()
{
    QStringList links;
    QFile dev(QStringLiteral("/proc/net/dev"));
    if (!dev.open(QIODevice::ReadOnly))
        return links;
    const QList<QByteArray> lines = dev.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            links << QString::fromLatin1(line.left(colon).trimmed());
    }
    return links;
}

// True when scripts/netns (or a namespace made inside it) holds this process:
// KAVRIN_NETNS=1, and the namespace is not the one of process 1 where that can
// be read, otherwise it holds nothing but loopback.
inline bool inKavrinNamespace()
{
    if (qEnvironmentVariable("KAVRIN_NETNS") != QLatin1String("1"))
        return false;
    const QString own = QFileInfo(QStringLiteral("/proc/self/ns/net")).symLinkTarget();
    const QString init = QFileInfo(QStringLiteral("/proc/1/ns/net")).symLinkTarget();
    if (!own.isEmpty() && !init.isEmpty())
        return own != init;
    return namespaceInterfaces() == QStringList { QStringLiteral("lo") };
}

// A private namespace that, at the time of the call, holds only loopback.
inline bool inPrivateNetwork()
{
    return inKavrinNamespace() && namespaceInterfaces() == QStringList { QStringLiteral("lo") };
}

} // namespace kavrin::test
