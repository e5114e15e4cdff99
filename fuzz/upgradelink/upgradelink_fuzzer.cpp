// Fuzz target: the messages of the firmware upgrade link as both upgrades read them (connect answers, upgrade
// reports, heartbeats) and the sensor's free-storage answer of the space check.
#include "core/jsonparse.h"
#include "firmware/upgradelinkmessage.h"
#include "support/fuzz_support.h"

#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject message = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    const UpgradeLinkMessage read = readUpgradeLinkMessage(message);
    // A report's sub code is -1 only when none was sent; an end code is never read from an absent key.
    if (read.kind != UpgradeLinkMessage::Report && (read.hasEndCode || read.endCode != 0 || !read.text.isEmpty()))
        __builtin_trap();
    if (read.kind == UpgradeLinkMessage::Report && !read.hasEndCode && read.endCode != 0)
        __builtin_trap();
    const std::optional<qint64> available = readAvailableStorage(message.value(QStringLiteral("Content")).toObject());
    if (available && *available < 0)
        __builtin_trap();
    return 0;
}
