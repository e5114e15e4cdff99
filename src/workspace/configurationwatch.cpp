// The watch over a workspace's first configuration: answered, dropped by the link, or given up at the time-out.
#include "workspace/configurationwatch.h"

#include "comm/droppedmessage.h"
#include "model/xenum.h"

#include <QTimer>

ConfigurationWatch::ConfigurationWatch(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { giveUp(0, QString()); });
}

void ConfigurationWatch::start(int timeoutMs)
{
    if (!m_answered && !m_timer->isActive())
        m_timer->start(timeoutMs);
}

void ConfigurationWatch::watch(const QJsonObject &message)
{
    if (m_answered || !m_timer->isActive())
        return;
    const QString order = message.value(QStringLiteral("Order")).toString();
    if (order == XEnum::toQString(XEnum::OrderKey::Transmit)) {
        if (message.value(QStringLiteral("Content")).toObject().value(QStringLiteral("Order")).toString()
            == XEnum::toQString(XEnum::OrderKey::Get)) {
            m_answered = true;
            m_timer->stop();
        }
        return;
    }
    // Before the configuration the sensor sends only heartbeats: a message dropped now was its answer.
    const comm::DroppedMessage dropped = comm::droppedMessage(message);
    if (dropped.code != 0)
        giveUp(dropped.code, dropped.detail);
}

void ConfigurationWatch::giveUp(int code, const QString &detail)
{
    m_timer->stop();
    Q_EMIT givenUp(code, detail);
}
