// What a sensor's reply says about the request: accepted, or refused with the sensor's text.
#pragma once

#include <QJsonObject>
#include <QString>

// Empty when the reply is not refused (NetworkAccess::isRefused); otherwise the sensor's Msg, or
// "设备返回错误码:%1" with its code when the sensor sent no text.
QString sensorRefusalText(const QJsonObject &reply);
