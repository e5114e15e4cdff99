// The emulated sensor's own frame writer and reader, written apart from the client's codec.
#include "support/emulator/sensorframes.h"

#include <QDataStream>

namespace kavrin::emulator::wire {

namespace {

// Cuts messages into checked packets and joins a byte stream back into messages. encode() numbers
// the packets of a message. Decoder::feed() finds them again by these sync bytes, checks them and
// gathers payloads until the last index passes the message to the handler. packetHeaders() reads
// headers without checking sums. The bytes here must match the number encode() writes: 0xCDAB55AA,
// low byte first, is aa 55 ab cd.
const QByteArray syncBytes = QByteArray::fromHex("aa55abcd");

using Header = PacketHeader;

// Needs HeaderBytes bytes from at, which both callers check first. The read order gives the
// offsets encode() writes to: length at 7, count at 9, index at 13, jsonLen at 17.
Header parseHeader(const QByteArray &bytes, int at)
{
    QDataStream in(bytes.mid(at, HeaderBytes));
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 sync;
    quint8 version;
    quint16 reserved;
    Header header;
    in >> sync >> version >> reserved >> header.length >> header.count >> header.index >> header.jsonLen;
    return header;
}

// Wraps at 256: 200 + 100 gives 44.
quint8 byteSum(const QByteArray &bytes, int from, int count)
{
    quint8 sum = 0;
    for (int i = from; i < from + count; ++i)
        sum = quint8(sum + quint8(bytes.at(i)));
    return sum;
}

} // namespace

QList<PacketHeader> packetHeaders(const QByteArray &stream)
{
    QList<PacketHeader> headers;
    // Stops at the first place without a sync word or a full header. A payload of 1300 moves at on
    // by 1352.
    for (int at = 0; at + HeaderBytes <= stream.size() && stream.mid(at, syncBytes.size()) == syncBytes;) {
        headers.append(parseHeader(stream, at));
        at += HeaderBytes + headers.last().length + TrailerBytes;
    }
    return headers;
}

QByteArray encode(const QByteArray &message, quint32 jsonLen)
{
    const int total = message.size();
    const int count = (total + MaxPacketPayload - 1) / MaxPacketPayload;
    // Rounded up so that count packets hold everything: 1301 bytes make packets of 651 and 650. An
    // empty message has count 0, needs the guard against dividing by zero, and yields no bytes.
    const int each = count == 0 ? 0 : qMin(MaxPacketPayload, (total + count - 1) / count);
    QByteArray out;
    out.reserve(total + count * (HeaderBytes + TrailerBytes));
    // Written byte by byte into one buffer, so that a large picture is framed fast enough for hundreds a second.
    auto putLittle = [](char *at, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            at[i] = char((value >> (8 * i)) & 0xFF);
    };
    for (int index = 0, offset = 0; index < count; ++index) {
        const int length = qMin(each, total - offset);
        char header[HeaderBytes] = {};
        putLittle(header, 0xCDAB55AA, 4); // sync word, then version 0 and two reserved bytes
        putLittle(header + 7, quint32(length), 2);
        putLittle(header + 9, quint32(count), 4);
        putLittle(header + 13, quint32(index), 4);
        putLittle(header + 17, jsonLen, 4);
        const char *payload = message.constData() + offset;
        offset += length;
        quint8 sum = 0;
        for (const char byte : header)
            sum = quint8(sum + quint8(byte));
        for (int i = 0; i < length; ++i)
            sum = quint8(sum + quint8(payload[i]));
        out.append(header, HeaderBytes);
        out.append(payload, length);
        out.append(char(sum));
        out.append('\0');
    }
    return out;
}

void Decoder::feed(const QByteArray &bytes)
{
    m_pending.append(bytes);
    int at = 0; // first byte not yet consumed; the consumed ones are dropped once at the end
    for (;;) {
        const int start = m_pending.indexOf(syncBytes, at);
        if (start < 0) {
            // The last three bytes may begin a sync word that the next feed() completes, so they
            // stay.
            at = qMax(at, m_pending.size() - (syncBytes.size() - 1));
            break;
        }
        at = start;
        if (m_pending.size() - at < HeaderBytes)
            break;
        const Header header = parseHeader(m_pending, at);
        // Searching on from the next byte avoids waiting for up to 65535 bytes that a chance match
        // announces.
        if (header.length > MaxPacketPayload) {
            ++at;
            continue;
        }
        const int packetSize = HeaderBytes + header.length + TrailerBytes;
        if (m_pending.size() - at < packetSize)
            break;
        const quint8 sum = byteSum(m_pending, at, HeaderBytes + header.length);
        const bool checked = quint8(m_pending.at(at + HeaderBytes + header.length)) == sum
            && m_pending.at(at + HeaderBytes + header.length + 1) == '\0';
        if (!checked) {
            // One byte, not a packet: the length itself may be wrong, and a good packet may start
            // inside.
            ++at;
            continue;
        }
        // Drops what an unfinished message left behind.
        if (header.index == 0)
            m_message.clear();
        m_message.append(m_pending.constData() + at + HeaderBytes, header.length);
        at += packetSize;
        if (header.index + 1 == header.count) {
            const QByteArray message = m_message;
            m_message.clear();
            m_handler(message, header.jsonLen);
        }
    }
    m_pending.remove(0, at);
}

void Decoder::reset()
{
    m_pending.clear();
    m_message.clear();
}

} // namespace kavrin::emulator::wire
