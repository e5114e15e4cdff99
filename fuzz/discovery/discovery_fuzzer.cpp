// Fuzz target: a datagram on the discovery port, in client mode (current and legacy
// replies) and sensor mode, down to the discovered-sensor record.
#include "comm/udpserverex.h"
#include "devicerecord/equipmentinfo.h"
#include "support/fuzz_support.h"

#include <QHostAddress>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    // The socket cuts longer datagrams to this size.
    const QByteArray datagram = kavrin::fuzz::bytes(data, qMin<size_t>(size, UdpServerEx::MaxDatagramSize));
    UdpServerEx port((mode & 1) ? 1 : 0, 20001); // never bound: no socket is opened
    if (mode & 2)
        port.setLocalIpList({ QStringLiteral("192.0.2.1") });
    QList<QJsonObject> emitted;
    QObject::connect(&port, &UdpServerEx::signalSendReceiveData, [&emitted](const QJsonObject &message) {
        const EquipmentInfo info = EquipmentInfo::fromDiscoveryReply(message);
        (void)(info == info);
        emitted.append(message);
    });
    const QHostAddress sender(QStringLiteral("192.0.2.11"));
    port.dealDatagram(datagram, sender);
    // The sender's repeated datagram is what the socket remembered of the first: it must come out the same.
    port.dealDatagram(datagram, sender);
    if (emitted.size() == 1 || (emitted.size() == 2 && emitted.at(0) != emitted.at(1)))
        __builtin_trap();
    return 0;
}
