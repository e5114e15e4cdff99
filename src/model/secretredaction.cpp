// Secret-free copies of sensor JSON for log statements.
#include "model/secretredaction.h"

#include "model/xenum_device.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace {

QJsonValue redactValue(const QJsonValue &value)
{
    if (value.isObject())
        return redactSecrets(value.toObject());
    if (value.isArray())
        return redactSecrets(value.toArray());
    return value;
}

} // namespace

QJsonObject redactSecrets(const QJsonObject &object)
{
    static const QString passwordKey = XEnum::toQString(XEnum::AuthorityInfoKey::Password);
    QJsonObject result;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.key() == passwordKey)
            result.insert(it.key(), QStringLiteral("***"));
        else
            result.insert(it.key(), redactValue(it.value()));
    }
    return result;
}

QJsonArray redactSecrets(const QJsonArray &array)
{
    QJsonArray result;
    for (const QJsonValue &value : array)
        result.append(redactValue(value));
    return result;
}

QString redactedJsonText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(redactSecrets(object)).toJson(QJsonDocument::Compact));
}
