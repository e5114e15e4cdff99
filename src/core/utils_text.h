// Text conventions of the user interface: conflict messages, plain uuids, numbers in names. Any thread.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace Utils {

QString stringConflictText(const QString &a, const QString &b, const QString &nameA, const QString &nameB);
QString plainUuid(const QString &text);
// True when the plain uuid can be used as one path component.
bool isPathSafeUuid(const QString &text);
int extractNumber(const QString &text);
int totalListSize(const QMap<QString, QStringList> &map);

} // namespace Utils
