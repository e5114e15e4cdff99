// What a sensor's reply says about the request: accepted, refused with the sensor's text, or lost with the link.
#include "workspace/replycheck.h"

#include "comm/networkaccess.h"

#include <QCoreApplication>

namespace {

// Picks the MessageInfo block that both the text and the code of a refusal are read from: the one
// nested in Content comes first, the one at the reply's top level second.
QJsonObject messageInfoOf(const QJsonObject &reply)
{
    const QJsonObject inner = reply.value(QStringLiteral("Content")).toObject().value("MessageInfo").toObject();
    const QVariant code = inner.value(QStringLiteral("Msgcode")).toVariant();
    // A nested block counts only with a nonzero Msgcode. With a nested code of 0, or none (which
    // also converts to 0), the top-level block is used, even if it is empty.
    if (!inner.isEmpty() && code.toLongLong() != 0)
        return inner;
    return reply.value(QStringLiteral("MessageInfo")).toObject();
}

} // namespace

QString sensorRefusalText(const QJsonObject &reply)
{
    if (!NetworkAccess::isRefused(reply))
        return QString();
    const QJsonObject info = messageInfoOf(reply);
    const QString message = info.value(QStringLiteral("Msg")).toString();
    if (!message.isEmpty())
        return message;
    // Going through QVariant prints the code whether it came as a JSON number or as a string;
    // QJsonValue::toString() would give an empty text for a number.
    return QCoreApplication::translate("SensorReply", "设备返回错误码:%1")
        .arg(info.value(QStringLiteral("Msgcode")).toVariant().toString());
}

QString linkLostText()
{
    return QCoreApplication::translate("SensorReply", "与传感器的连接已断开，请求可能未送达传感器，请在连接恢复后重试");
}

QString replyFailureText(const QJsonObject &reply)
{
    return NetworkAccess::isLinkLoss(reply) ? linkLostText() : sensorRefusalText(reply);
}
