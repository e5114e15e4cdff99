// Fuzz target of the address matching: device and reply addresses as a discovery reply may carry them.
//
// Input: up to three lines, the address, the mask and the device address (UTF-8).
#include "discovery/addressmatch.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines
        = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)).split(QLatin1Char('\n'));
    const QString address = lines.value(0);
    const QString mask = lines.value(1);
    const QString device = lines.value(2);

    addressmatch::isSameSubnet(address, mask, device);
    const QJsonObject adapter { { "name", "eth0" },
                                { "ip", address },
                                { "mask", mask },
                                { "iplist", QJsonArray { device, address } },
                                { "masklist", QJsonArray { mask } },
                                { "gateway", device } };
    const addressmatch::AdapterCopy copy = addressmatch::copyFromAdapter(adapter, device);
    addressmatch::proposedAddress(device, copy.prefix);
    const addressmatch::MatchBase base = addressmatch::findMatchBase(QJsonArray { adapter }, address, device);

    // With every candidate taken the search must find nothing and try at most ten hosts.
    int tries = 0;
    const QString found = addressmatch::findFreeAddress(base.base, { device }, [&tries](const QString &) {
        ++tries;
        return true;
    });
    if (!found.isEmpty() || tries > 10)
        std::abort();
    return 0;
}
