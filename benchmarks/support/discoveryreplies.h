// The PC adapter and the discovery replies of the device-list benchmarks: sensors at 10.1.x.y.
#pragma once

#include "platform/net/adapters.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QString>

namespace kavrin::bench {

// The PC's one wired adapter, 10.1.0.1/16, in place of the machine's. withSystemsCost: each read also asks the
// system for its interfaces, as the program's own read does, so that what the reads cost is in the measure.
inline void installPcAdapter(bool withSystemsCost = false)
{
    platform::setAdapterSourceForTesting([withSystemsCost](QVector<platform::AdapterFacts> &out) {
        if (withSystemsCost)
            (void)QNetworkInterface::allInterfaces();
        platform::AdapterFacts eth;
        eth.name = QStringLiteral("eth0");
        eth.up = true;
        eth.ipv4 = { { QHostAddress(QStringLiteral("10.1.0.1")).toIPv4Address(), 16 } };
        out = { eth };
        return true;
    });
}

// A reply as the n-th sensor, at 10.1.x.y, sends it to the PC's discovery request.
inline QJsonObject discoveryReply(int n)
{
    const QString ip = QStringLiteral("10.1.%1.%2").arg(n / 250).arg(n % 250 + 2);
    const QJsonObject content { { "Method", "BroadcastInfo" },
                                { "Ip", ip },
                                { "Mac",
                                  QStringLiteral("00:11:22:33:%1:%2")
                                      .arg(n / 256, 2, 16, QLatin1Char('0'))
                                      .arg(n % 256, 2, 16, QLatin1Char('0')) },
                                { "SerialNumber", QStringLiteral("SN%1").arg(n, 6, 10, QLatin1Char('0')) },
                                { "Id", QStringLiteral("Sensor-%1").arg(n) },
                                { "Firmware", "V1.0.%1" },
                                { "realType", "MXT-100" },
                                { "NetMask", "255.255.0.0" },
                                { "ModelDetail", "MXT-ABC-DEF" },
                                { "Status", 0 } };
    return QJsonObject { { "Order", "DeviceSearch" }, { "Content", content }, { "Ip_req", "10.1.0.1" } };
}

} // namespace kavrin::bench
