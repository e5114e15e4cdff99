// The entry of JSON text from outside (sensor messages, datagrams, stored files) and its depth check.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <cstddef>

namespace core {

// Deepest nesting of objects and arrays that a text may have.
constexpr int MaxJsonDepth = 64;

// Parses standard JSON (RFC 8259) as QJsonDocument::fromJson does, after checking it with a streaming
// parser that keeps nothing: a text with a key twice in one object, nesting deeper
// than MaxJsonDepth, or a syntax error never reaches Qt's parser (whose handling of
// duplicate keys leaks memory). Any failure gives a null document and, when
// errorText is given, says why and where. Any thread.
QJsonDocument parseJson(const QByteArray &text, QString *errorText = nullptr);

// For the readers that parse with nlohmann-json: why the text nests objects and arrays deeper than
// MaxJsonDepth, or empty when it does not (a syntax error is left to the reader's own parser). Streams
// over the text once, keeps nothing and walks nothing recursively. Any thread.
QString jsonDepthError(const char *text, std::size_t size);

} // namespace core
