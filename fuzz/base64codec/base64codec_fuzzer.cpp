// Fuzz target: the base64 codec gives Qt's text and bytes for any input, on both of its paths.
#include "core/base64codec.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = kavrin::fuzz::bytes(data, size);
    for (const bool scalar : { false, true }) {
        core::base64::forceScalar(scalar);
        // The input as text: bytes, and the same bytes read as UTF-16 units.
        if (core::base64::decode(input) != QByteArray::fromBase64(input))
            __builtin_trap();
        const QString units = QString(reinterpret_cast<const QChar *>(input.constData()), input.size() / 2);
        if (core::base64::decode(units) != QByteArray::fromBase64(units.toLatin1()))
            __builtin_trap();
        // The input as data.
        const QByteArray text = core::base64::encode(input.constData(), input.size());
        if (text != input.toBase64()
            || core::base64::encodeToString(input.constData(), input.size()) != QString::fromLatin1(text)
            || core::base64::decode(text) != input)
            __builtin_trap();
    }
    core::base64::forceScalar(false);
    return 0;
}
