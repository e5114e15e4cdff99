// A sensor on the loopback address that sends the fuzz input on every link a reader opens to its main port (or the
// port given), for the targets whose reader opens a link of its own. Header only: a target that includes it links
// platform_net and Qt5::Network (through kavrin_comm).
#pragma once

#include "platform/net/adapters.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace kavrin::fuzz {

class LoopbackSensor
{
public:
    static constexpr quint16 MainPort = 10001;
    static constexpr quint16 UpgradePort = 10007;

    // The PC's only adapter is the loopback, so that a reader binds its link there. scripts/fuzz runs the targets in
    // a namespace of their own, where the sensor's port is free.
    explicit LoopbackSensor(quint16 port = MainPort)
        : m_port(port)
    {
        platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
            platform::AdapterFacts loopback;
            loopback.name = loopback.description = QStringLiteral("lo");
            loopback.up = true;
            loopback.ipv4.append(platform::Ipv4Entry { QHostAddress(QHostAddress::LocalHost).toIPv4Address(), 8 });
            out = { loopback };
            return true;
        });
        setListening(true);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *link = m_server.nextPendingConnection()) {
                QObject::connect(link, &QTcpSocket::disconnected, link, &QObject::deleteLater);
                link->write(m_stream);
                if (m_closeAfterSending)
                    link->disconnectFromHost();
            }
        });
    }

    static QString address() { return QStringLiteral("127.0.0.1"); }

    // What every link opened from now on receives (framed messages, or any bytes), and whether the sensor then
    // closes it.
    void setStream(const QByteArray &stream, bool closeAfterSending)
    {
        m_stream = stream;
        m_closeAfterSending = closeAfterSending;
    }

    // A sensor that does not listen refuses every link opened to its port, as a sensor without that service does.
    void setListening(bool listening)
    {
        if (listening == m_server.isListening())
            return;
        if (!listening)
            m_server.close();
        else if (!m_server.listen(QHostAddress::LocalHost, m_port))
            __builtin_trap();
    }

private:
    quint16 m_port;
    QTcpServer m_server;
    QByteArray m_stream;
    bool m_closeAfterSending = false;
};

} // namespace kavrin::fuzz
