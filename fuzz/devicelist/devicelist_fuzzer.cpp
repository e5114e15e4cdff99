// Fuzz target: discovery replies as the device list takes them into its rows (states, merges, address and name
// changes), with sensors connected and disconnected and ageing ticks between them.
//
// The input is lines. A line is a reply as the discovery hub hands it on (a JSON object), or one of the commands
// "tick" (one ageing tick), "connect N" and "disconnect N" (the N-th listed sensor), "hide" and "show" (the list,
// which behind a workspace takes only its connected sensors' replies).
#include "core/jsonparse.h"
#include "discovery/formequipmentlist.h"
#include "platform/net/adapters.h"
#include "support/fuzz_support.h"

#include <QHostAddress>
#include <QTableWidget>
#include <QTimer>

namespace {

// The PC's addresses: on two sensor networks, and the loopback.
void installPcAdapters()
{
    platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
        const auto adapter = [](const char *name, const char *address, int prefix, bool loopback) {
            platform::AdapterFacts facts;
            facts.name = QString::fromLatin1(name);
            facts.loopback = loopback;
            facts.up = true;
            facts.ipv4 = { { QHostAddress(QString::fromLatin1(address)).toIPv4Address(), prefix } };
            return facts;
        };
        out = { adapter("lo", "127.0.0.1", 8, true), adapter("eth0", "192.0.2.1", 24, false),
                adapter("eth1", "198.51.100.1", 24, false) };
        return true;
    });
}

// The listed sensor a command names, when there is one.
bool listedAt(const FormEquipmentlist &list, const QByteArray &number, EquipmentInfo &device)
{
    bool ok = false;
    const int index = number.trimmed().toInt(&ok);
    const QList<EquipmentInfo> devices = list.equipmentList();
    if (!ok || index < 0 || index >= devices.size())
        return false;
    device = devices.at(index);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool adapters = [] {
        installPcAdapters();
        return true;
    }();
    (void)adapters;
    {
        FormEquipmentlist list;
        list.ageingTimer()->stop(); // the input ticks
        list.resize(1366, 600);
        list.show();
        const auto table = list.findChild<QTableWidget *>(QStringLiteral("twDev"));
        for (const QByteArray &line : kavrin::fuzz::bytes(data, size).split('\n')) {
            EquipmentInfo device;
            if (line == "tick") {
                list.ageDevices();
            } else if (line.startsWith("connect ")) {
                if (listedAt(list, line.mid(8), device))
                    list.slotRcvConnectedItem(device);
            } else if (line.startsWith("disconnect ")) {
                if (listedAt(list, line.mid(11), device))
                    list.slotRcvDisconnectedItem(device);
            } else if (line == "hide") {
                list.hide();
            } else if (line == "show") {
                list.show();
            } else {
                list.slotRcvDataFromUdp(core::parseJson(line).object());
            }
            // Every listed sensor has its row and its row's texts, and no other row is shown.
            const int listed = list.equipmentList().size();
            if ((table && table->rowCount() != listed) || (listed > 0 && list.rowTexts().size() != listed))
                __builtin_trap();
            for (const QString &ip : list.connectedIps()) {
                if (ip.isEmpty())
                    __builtin_trap();
            }
        }
    }
    kavrin::fuzz::settle();
    return 0;
}
