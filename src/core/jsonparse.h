// The one reader of JSON text that comes from outside: sensor messages, datagrams, stored files.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace core {

// Deepest nesting of objects and arrays that a text may have.
constexpr int MaxJsonDepth = 64;

// Parses standard JSON (RFC 8259) as QJsonDocument::fromJson does, after checking it with a streaming
// parser that keeps nothing: a text with a key twice in one object, nesting deeper
// than MaxJsonDepth, or a syntax error never reaches Qt's parser (whose handling of
// duplicate keys leaks memory). Any failure gives a null document and, when
// errorText is given, says why and where. Any thread.
QJsonDocument parseJson(const QByteArray &text, QString *errorText = nullptr);

} // namespace core
