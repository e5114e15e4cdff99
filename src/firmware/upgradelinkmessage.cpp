// What a message of the firmware upgrade link says: the answer to a connect, an upgrade report, a heartbeat, or the
// sensor's free storage.
#include "firmware/upgradelinkmessage.h"

#include "comm/commnames.h"
#include "model/xenum.h"

#include <cmath>
#include <limits>

// Sorts a raw link message into a kind by its outer order, then by the order inside its content
// object, and reads a sensor's free storage from an answer's content. Missing or mistyped fields
// read as defaults instead of failing, so a message that matches nothing comes back as Other. Both
// functions are stateless; what a message means for a running upgrade is decided by the caller.
UpgradeLinkMessage readUpgradeLinkMessage(const QJsonObject &message)
{
    UpgradeLinkMessage read;
    const QString order = message.value(comm::key::order()).toString();
    if (order == comm::order::response()
        && message.value(comm::key::communiInfo()).toObject().value(comm::key::connectInfo()).toInt() == 1) {
        // An answer without a msgcode reads as 0 and so counts as connected.
        const int code = message.value(comm::key::messageInfo()).toObject().value(comm::key::msgcode()).toInt(0);
        read.kind = code == 0 ? UpgradeLinkMessage::Connected : UpgradeLinkMessage::ConnectRefused;
        return read;
    }
    // A response whose connectInfo is not 1 also ends here and stays Other.
    if (order != comm::order::transmit() || !message.value(comm::key::content()).isObject())
        return read;
    const QJsonObject content = message.value(comm::key::content()).toObject();
    const QString contentOrder = content.value(comm::key::order()).toString();
    if (contentOrder == comm::order::upgrade()) {
        read.kind = UpgradeLinkMessage::Report;
        read.hasEndCode = content.contains(comm::key::upgradeEndCode());
        read.endCode = content.value(comm::key::upgradeEndCode()).toInt();
        // Read only when present: toInt() on a missing key would give 0 and hide the -1 that marks
        // an absent sub code.
        if (content.contains(comm::key::upgradeSubCode()))
            read.subCode = content.value(comm::key::upgradeSubCode()).toInt();
        read.text = content.value(comm::key::upgradeEndMsg()).toString();
    } else if (contentOrder == comm::order::heartBeat()) {
        read.kind = UpgradeLinkMessage::Heartbeat;
        read.content = content;
    }
    return read;
}

std::optional<qint64> readAvailableStorage(const QJsonObject &content)
{
    const QString storageKey = XEnum::toQString(XEnum::MessageKey::StorageInfo);
    const QString availableKey = XEnum::toQString(XEnum::StorageInfoKey::AvailableSize);
    const QJsonObject storage = content.value(storageKey).toObject();
    if (!storage.contains(availableKey))
        return std::nullopt;
    const double available = storage.value(availableKey).toDouble();
    // Converting a double outside qint64's range is undefined; a sensor's answer may hold any number.
    if (!std::isfinite(available) || available <= 0)
        return 0;
    // The largest qint64 has no exact double and rounds up to 2^63, so the test must be >= to keep
    // 2^63 itself out of the cast below.
    if (available >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return qint64(available);
}
