// The search for a text longer than any page lets a user type in a sensor's message.
#include "model/textlimits.h"

#include <QJsonArray>

namespace XStruct {
namespace {

bool isTextKey(const QString &key)
{
    static const QLatin1String endings[] = { QLatin1String("Name"), QLatin1String("String"), QLatin1String("Text"),
                                             QLatin1String("Content"), QLatin1String("Description") };
    for (const QLatin1String &ending : endings) {
        if (key.endsWith(ending))
            return true;
    }
    return false;
}

QString overlongIn(const QJsonValue &value, const QString &key, bool textKey)
{
    if (value.isString()) {
        // Pictures and files are long texts too: only a text key's string is taken out of the message.
        if (!textKey)
            return QString();
        const int length = value.toString().size();
        return length > MaxRecordTextLength ? QStringLiteral("%1 (%2)").arg(key).arg(length) : QString();
    }
    if (value.isArray()) {
        for (const QJsonValue &entry : value.toArray()) {
            const QString found = overlongIn(entry, key, textKey);
            if (!found.isEmpty())
                return found;
        }
        return QString();
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString found = overlongIn(it.value(), it.key(), isTextKey(it.key()));
            if (!found.isEmpty())
                return found;
        }
    }
    return QString();
}

} // namespace

QString overlongRecordText(const QJsonObject &json)
{
    return overlongIn(json, QString(), false);
}

} // namespace XStruct
