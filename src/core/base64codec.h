// Base64 text of binary data and back, vectorised where the processor allows, with Qt's results.
//
// The sensor link carries camera images of several megabytes as base64 text between our
// threads; Qt's own codec is scalar and needs a QString <-> Latin-1 pass on each side.
//     QString text = core::base64::encodeToString(bytes.constData(), bytes.size());
//     QByteArray back = core::base64::decode(text);   // == QByteArray::fromBase64(text.toLatin1())
#pragma once

#include <QByteArray>
#include <QString>

namespace core::base64 {

// Standard alphabet with "=" padding: the same text as QByteArray::toBase64().
QString encodeToString(const char *data, qint64 len);
QByteArray encode(const char *data, qint64 len);

// Lenient decoding, byte for byte what QByteArray::fromBase64() gives with its default
// options: characters outside the alphabet (padding, blanks, anything else) are skipped and
// leftover bits at the end are dropped. A QString is read as QString::toLatin1() would give it.
QByteArray decode(const QString &text);
QByteArray decode(const QByteArray &text);

// Whether the vectorised paths run on this processor (tests compare both paths).
bool vectorised();
// Forces the scalar paths (true) or lets the processor decide (false). Tests only.
void forceScalar(bool scalar);

} // namespace core::base64
