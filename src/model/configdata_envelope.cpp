// The request envelope every message to the sensor travels in.
#include "model/configdata.h"

QJsonObject ConfigData::makeRequestEnvelope(QJsonObject content, const QString &order) const
{
    content.insert(XEnum::toQString(XEnum::MessageKey::Order), order);

    QJsonObject communiInfo;
    communiInfo.insert(XEnum::toQString(XEnum::CommuniInfoKey::IpAddr), m_deviceIp);

    QJsonObject envelope;
    envelope.insert(XEnum::toQString(XEnum::MessageKey::Order), XEnum::toQString(XEnum::OrderKey::Transmit));
    envelope.insert(XEnum::toQString(XEnum::MessageKey::Content), content);
    envelope.insert(XEnum::toQString(XEnum::MessageKey::CommuniInfo), communiInfo);
    return envelope;
}
