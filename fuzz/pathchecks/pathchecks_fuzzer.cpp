// Fuzz target: the checks on device paths, uuids and IPv4 addresses taken from outside.
#include "core/utils_text.h"
#include "model/configdata.h"
#include "platform/net/pingprobe.h"
#include "support/fuzz_support.h"

#include <QHostAddress>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(kavrin::fuzz::bytes(data, size));
    if (ConfigData::isSafeDevicePath(text, false)) {
        // A safe path never climbs, never names the projects folder itself, never hides a separator.
        if (text.contains(QLatin1Char('\\')) || text.split(QLatin1Char('/')).contains(QStringLiteral(".."))
            || text == QLatin1String("/usr/scanner/projects/"))
            __builtin_trap();
        for (const QChar c : text) {
            if (c.unicode() < 0x20)
                __builtin_trap();
        }
        if (!text.startsWith(QLatin1String("/usr/scanner/projects/"))
            && text.mid(text.startsWith("./") ? 2 : 0).contains('/'))
            __builtin_trap();
    }
    if (Utils::isPathSafeUuid(text)) {
        const QString plain = Utils::plainUuid(text);
        if (plain.contains(QLatin1Char('/')) || plain == QLatin1String("..") || plain == QLatin1String("."))
            __builtin_trap();
    }
    if (platform::isIpv4Literal(text)) {
        bool ok = false;
        QHostAddress(text).toIPv4Address(&ok);
        if (!ok)
            __builtin_trap();
    }
    return 0;
}
