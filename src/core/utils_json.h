// Partial updates of record fields from JSON objects, and removing a key path. Any thread.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace Utils {

// Each sets field and changed when the object holds key and the converted value differs.
void updateBoolFromJson(const QJsonObject &object, const QString &key, bool &field, bool &changed);
void updateIntFromJson(const QJsonObject &object, const QString &key, int &field, bool &changed);
void updateDoubleFromJson(const QJsonObject &object, const QString &key, double &field, bool &changed);
void updateStringFromJson(const QJsonObject &object, const QString &key, QString &field, bool &changed);
// The field becomes a copy of its own (see ownCopy).
void updateObjectFromJson(const QJsonObject &object, const QString &key, QJsonObject &field, bool &changed);
// A copy of object that holds only its own data: an object taken out of a parsed document shares the
// whole document's storage and would keep all of it alive for as long as it is kept.
QJsonObject ownCopy(const QJsonObject &object);
void updateInt64FromJson(const QJsonObject &object, const QString &key, quint64 &field, bool &changed);
void updateUIntFromJson(const QJsonObject &object, const QString &key, quint32 &field, bool &changed);

// Removes the key path from the object in place, through nested objects and arrays of objects.
void removeJsonPath(QJsonObject &object, const QStringList &path);

} // namespace Utils
