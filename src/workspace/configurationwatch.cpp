// The watch over a workspace's first configuration: answered, dropped by the link, or given up at the time-out.
#include "workspace/configurationwatch.h"

#include "comm/droppedmessage.h"
#include "core/logger.h"
#include "model/textlimits.h"
#include "model/xenum.h"

#include <QTimer>

// Guards the wait for the first configuration with a single-shot timer. start arms it, watch looks
// at each message while it runs, and givenUp reports a time-out, a dropped message or an overlong
// text. Once a configuration has come, m_answered keeps the watch from being armed again.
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

bool ConfigurationWatch::watch(const QJsonObject &message)
{
    if (m_answered || !m_timer->isActive())
        return false;
    const QString order = message.value(QStringLiteral("Order")).toString();
    if (order == XEnum::toQString(XEnum::OrderKey::Transmit)) {
        const QJsonObject content = message.value(QStringLiteral("Content")).toObject();
        // Another transmitted message is no answer, so the timer runs on.
        if (content.value(QStringLiteral("Order")).toString() != XEnum::toQString(XEnum::OrderKey::Get))
            return false;
        // Set even if the configuration is refused below, so a refused one also ends the watch for
        // good.
        m_answered = true;
        m_timer->stop();
        const QString overlong = XStruct::overlongRecordText(content);
        if (overlong.isEmpty())
            return false;
        QLOG_WARN() << "configuration refused, a text above" << XStruct::MaxRecordTextLength
                    << "characters:" << overlong;
        Q_EMIT givenUp(XStruct::OverlongTextCode, overlong);
        return true;
    }
    // Before the configuration the sensor sends only heartbeats: a message dropped now was its answer.
    const comm::DroppedMessage dropped = comm::droppedMessage(message);
    // m_answered stays false here, so a later start can arm the watch again.
    if (dropped.code != 0)
        giveUp(dropped.code, dropped.detail);
    return false;
}

void ConfigurationWatch::giveUp(int code, const QString &detail)
{
    m_timer->stop();
    Q_EMIT givenUp(code, detail);
}
