// Partial updates of record fields from JSON objects, and removing a key path.
#include "core/utils_json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

// Qt's number conversions also take a sign and surrounding blanks; counts and time stamps
// are digits only.
bool isDecimalDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The value under key, found with one lookup; false when the key is absent.
bool lookUp(const QJsonObject &object, const QString &key, QJsonValue &value)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        return false;
    value = it.value();
    return true;
}

} // namespace

void Utils::removeJsonPath(QJsonObject &object, const QStringList &path)
{
    if (path.isEmpty())
        return;
    const QString key = path.first();
    auto it = object.find(key);
    if (it == object.end())
        return;
    const QStringList rest = path.mid(1);
    const QJsonValue value = it.value();
    if (value.isObject()) {
        QJsonObject child = value.toObject();
        removeJsonPath(child, rest);
        it.value() = child;
    } else if (value.isArray()) {
        if (rest.isEmpty()) {
            object.erase(it);
            return;
        }
        QJsonArray updated;
        for (const QJsonValue &element : value.toArray()) {
            if (element.isObject()) {
                QJsonObject child = element.toObject();
                removeJsonPath(child, rest);
                updated.append(child);
            } else {
                updated.append(element);
            }
        }
        it.value() = updated;
    } else {
        object.erase(it);
    }
}

void Utils::updateBoolFromJson(const QJsonObject &object, const QString &key, bool &field, bool &changed)
{
    QJsonValue found;
    if (!lookUp(object, key, found))
        return;
    const bool value = found.toBool();
    if (value != field) {
        field = value;
        changed = true;
    }
}

void Utils::updateIntFromJson(const QJsonObject &object, const QString &key, int &field, bool &changed)
{
    QJsonValue found;
    if (!lookUp(object, key, found))
        return;
    const int value = found.toInt();
    if (value != field) {
        field = value;
        changed = true;
    }
}

void Utils::updateDoubleFromJson(const QJsonObject &object, const QString &key, double &field, bool &changed)
{
    QJsonValue found;
    if (!lookUp(object, key, found))
        return;
    const double value = found.toDouble();
    // A NaN on either side compares unequal, so it always counts as a change.
    if (std::isnan(value) || std::isnan(field) || value != field) {
        field = value;
        changed = true;
    }
}

void Utils::updateStringFromJson(const QJsonObject &object, const QString &key, QString &field, bool &changed)
{
    QJsonValue found;
    if (!lookUp(object, key, found))
        return;
    const QString value = found.toString();
    if (value != field) {
        field = value;
        changed = true;
    }
}

void Utils::updateObjectFromJson(const QJsonObject &object, const QString &key, QJsonObject &field, bool &changed)
{
    QJsonValue found;
    if (!lookUp(object, key, found))
        return;
    const QJsonObject value = found.toObject();
    if (value != field) {
        field = ownCopy(value);
        changed = true;
    }
}

QJsonObject Utils::ownCopy(const QJsonObject &object)
{
    // A document made of an object that is not its storage's root copies just that object.
    return QJsonDocument(object).object();
}

void Utils::updateInt64FromJson(const QJsonObject &object, const QString &key, quint64 &field, bool &changed)
{
    QJsonValue found;
    if (!lookUp(object, key, found))
        return;
    bool ok = false;
    const QString text = found.toString();
    quint64 value = isDecimalDigits(text) ? text.toULongLong(&ok, 10) : 0;
    if (!ok)
        value = 0;
    if (value != field) {
        field = value;
        changed = true;
    }
}

void Utils::updateUIntFromJson(const QJsonObject &object, const QString &key, quint32 &field, bool &changed)
{
    QJsonValue found;
    if (!lookUp(object, key, found))
        return;
    bool ok = false;
    const QString text = found.toString();
    quint32 value = isDecimalDigits(text) ? text.toUInt(&ok, 10) : 0;
    if (!ok)
        value = 0;
    if (value != field) {
        field = value;
        changed = true;
    }
}
