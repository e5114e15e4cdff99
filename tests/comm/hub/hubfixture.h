// A hub running in a thread of its own, as the program runs it, with everything it hands to its callers.
#pragma once

#include "comm/communimanager.h"
#include "comm/tcpsocket.h"

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace kavrin::test {

// Timings of hubs and sockets made afterwards: the UDP port opens at once, and no discovery
// tick, heartbeat or synthetic heartbeat comes unless a test asks; connects give up after 1 s.
inline void useShortHubTimings()
{
    CommuniManager::Timing timing;
    timing.udpInitDelayMs = 20;
    timing.searchIntervalMs = 3600 * 1000;
    timing.heartbeatIntervalMs = 3600 * 1000;
    CommuniManager::setTiming(timing);
    TcpSocket::setConnectTimeoutMs(1000);
    TcpSocket::setHeartbeatIntervalMs(3600 * 1000);
}

inline void restoreHubTimings()
{
    CommuniManager::setTiming(CommuniManager::Timing());
    TcpSocket::setConnectTimeoutMs(TcpSocket::DefaultConnectTimeoutMs);
    TcpSocket::setHeartbeatIntervalMs(TcpSocket::DefaultLivenessThreshold);
}

class HubRunner
{
public:
    explicit HubRunner(const QJsonObject &param)
        : hub(std::make_shared<CommuniManager>(param))
    {
        QObject::connect(
            hub.get(), &CommuniManager::signalCommuniManagerToControl, &m_receiver,
            [this](const QJsonObject &message, const QByteArray &cameraImage) {
                m_messages.append(message);
                m_cameraImages.append(cameraImage);
            },
            Qt::QueuedConnection);
        thread.setObjectName(QStringLiteral("hubThread"));
        hub->moveToThread(&thread);
        thread.start();
    }

    ~HubRunner()
    {
        thread.quit();
        thread.wait();
        hub.reset();
    }

    static QJsonObject workspaceParam()
    {
        return { { "CommuniInfo", QJsonObject { { "CSmode", 1 }, { "HasUdp", 0 } } } };
    }
    static QJsonObject discoveryParam()
    {
        return { { "CommuniInfo", QJsonObject { { "CSmode", 1 }, { "HasUdp", 1 } } } };
    }

    // What the callers got so far, in arrival order (main thread).
    const QList<QJsonObject> &messages() const { return m_messages; }
    // The raw pictures handed beside them, in the same order (empty for a message without one).
    const QList<QByteArray> &cameraImages() const { return m_cameraImages; }

    QList<QJsonObject> matching(const std::function<bool(const QJsonObject &)> &predicate) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &message : m_messages) {
            if (predicate(message))
                found.append(message);
        }
        return found;
    }

    // Waits for the first message matching the predicate; an empty object when none came.
    QJsonObject waitFor(const std::function<bool(const QJsonObject &)> &predicate, int timeoutMs = 5000) const
    {
        QJsonObject found;
        (void)QTest::qWaitFor(
            [&] {
                const QList<QJsonObject> all = matching(predicate);
                if (all.isEmpty())
                    return false;
                found = all.first();
                return true;
            },
            timeoutMs);
        return found;
    }

    std::shared_ptr<CommuniManager> hub;
    QThread thread;

private:
    QObject m_receiver;
    QList<QJsonObject> m_messages;
    QList<QByteArray> m_cameraImages;
};

inline bool isConnectResponse(const QJsonObject &message, int initKind = 0)
{
    return message.value("Order").toString() == "Response"
        && message.value("CommuniInfo").toObject().value("TcpClientInitKind").toInt(0) == initKind
        && message.value("MessageInfo").toObject().contains("Msgcode");
}

inline int msgcode(const QJsonObject &message)
{
    return message.value("MessageInfo").toObject().value("Msgcode").toInt(-1);
}

inline int commPort(const QJsonObject &message)
{
    return message.value("CommuniInfo").toObject().value("CommPort").toInt(-1);
}

inline QString contentOrder(const QJsonObject &message)
{
    return message.value("Content").toObject().value("Order").toString();
}

} // namespace kavrin::test
