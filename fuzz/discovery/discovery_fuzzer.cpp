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
    QObject::connect(&port, &UdpServerEx::signalSendReceiveData, [](const QJsonObject &message) {
        const EquipmentInfo info = EquipmentInfo::fromDiscoveryReply(message);
        (void)(info == info);
    });
    port.dealDatagram(datagram, QHostAddress(QStringLiteral("192.0.2.11")));
    return 0;
}
