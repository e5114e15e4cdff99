// The emulated sensor's own frame writer and reader, written apart from the client's codec so
// that a fault in one cannot be hidden by the same fault in the other.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <functional>

namespace kavrin::emulator::wire {

constexpr int HeaderBytes = 50;
constexpr int TrailerBytes = 2;
constexpr int MaxPacketPayload = 1300;

// The packets of one message: payload spread evenly, each packet with header and byte-sum trailer.
QByteArray encode(const QByteArray &message, quint32 jsonLen);

// The fields of one packet header that tell what the packet carries.
struct PacketHeader
{
    quint16 length = 0; // payload bytes
    quint32 count = 0; // packets of the message
    quint32 index = 0; // this packet's place in the message
    quint32 jsonLen = 0; // JSON bytes of the message; 0 for a binary message
};

// The headers of the packets of a byte stream that starts at a packet, in order.
QList<PacketHeader> packetHeaders(const QByteArray &stream);

// Collects the packets of one stream into messages. Packets with a bad check are skipped;
// bytes before a sync word are dropped.
class Decoder
{
public:
    using Handler = std::function<void(const QByteArray &message, quint32 jsonLen)>;

    explicit Decoder(Handler handler)
        : m_handler(std::move(handler))
    { }

    void feed(const QByteArray &bytes);
    void reset();

private:
    Handler m_handler;
    QByteArray m_pending;
    QByteArray m_message;
};

} // namespace kavrin::emulator::wire
