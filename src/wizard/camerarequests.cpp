// The camera page's requests to the sensor, and the two rate policies of its send timers.
#include "wizard/camerarequests.h"

#include "comm/communimanager.h"
#include "core/logger.h"
#include "model/configdata.h"

#include <QJsonDocument>
#include <QTimer>

CameraRequests::CameraRequests(const ConfigData &config, std::shared_ptr<CommuniManager> hub)
    : m_config(config)
    , m_hub(std::move(hub))
{ }

// The other senders end here. The request is wrapped under the order's name, logged and handed to
// the hub; nothing comes back, so a caller cannot tell whether it arrived. The hub must not be
// null.
void CameraRequests::sendOrder(const QJsonObject &content, XEnum::OrderKey order) const
{
    const QJsonObject envelope = m_config.makeRequestEnvelope(content, XEnum::toQString(order));
    QLOG_DEBUG() << "camera request" << QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    m_hub->slotControlToCommuniManager(envelope);
}

void CameraRequests::sendCamera(const QJsonObject &values) const
{
    sendOrder({ { QStringLiteral("Camera"), values } }, XEnum::OrderKey::Set);
}

void CameraRequests::sendLights(const CameraData &camera) const
{
    QJsonObject values;
    // Keys count from 1 and slots from 0: slot 0 goes out as FlashLight1, slot 5 as FlashLight6.
    for (size_t i = 0; i < 6; ++i) {
        values.insert(QStringLiteral("FlashLight%1").arg(i + 1), camera.FlashLight[i]);
        values.insert(QStringLiteral("FlashLightEn%1").arg(i + 1), camera.FlashLightEn[i]);
    }
    values.insert(XEnum::toQString(XEnum::CameraKey::PositionLight1), camera.PositionLight[0]);
    values.insert(XEnum::toQString(XEnum::CameraKey::PositionLight2), camera.PositionLight[1]);
    sendCamera(values);
}

void CameraRequests::throttle(QTimer *timer, bool ready)
{
    // A running interval is left alone: at 300 ms, changes at 0, 100 and 200 ms give a timeout at
    // 300 ms.
    if (ready && !timer->isActive())
        timer->start();
}

void CameraRequests::debounce(QTimer *timer, bool ready)
{
    // start() begins a running interval anew, so the same three changes give a timeout at 500 ms.
    if (ready)
        timer->start();
}
