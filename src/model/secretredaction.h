// Secret-free copies of sensor JSON for log statements.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// A copy in which the value of every "Password" key, at any depth and inside arrays, is "***".
// Every log statement that writes a device message, a configuration reply or an AuthorityInfo
// object passes it through here first; the JSON sent to or read from the device stays as it is.
QJsonObject redactSecrets(const QJsonObject &object);
QJsonArray redactSecrets(const QJsonArray &array);

// Longest text redactedJsonText gives; a longer one is cut and ends in "...".
constexpr int MaxLoggedJsonLength = 4000;

// The redacted object as compact JSON text, ready for a log line: at most MaxLoggedJsonLength
// characters, written straight from the object (no copy of it, and no more text than is kept).
QString redactedJsonText(const QJsonObject &object);
