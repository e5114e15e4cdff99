// What a sensor's reply says about the request: accepted, refused with the sensor's text, or lost with the link.
#pragma once

#include <QJsonObject>
#include <QString>

// Empty when the reply is not refused (NetworkAccess::isRefused); otherwise the sensor's Msg, or
// "设备返回错误码:%1" with its code when the sensor sent no text.
QString sensorRefusalText(const QJsonObject &reply);

// What the user is told when the link failed while a request waited for its answer: the request may never have
// reached the sensor.
QString linkLostText();

// Why a reply that ended a wait is no answer: linkLostText() for a port's report that the link failed
// (NetworkAccess::isLinkLoss), the sensor's text for a refusal (sensorRefusalText); empty for an answer.
QString replyFailureText(const QJsonObject &reply);
