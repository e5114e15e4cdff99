// The emulated sensor's own frame writer and reader, written apart from the client's codec.
#include "support/emulator/sensorframes.h"

#include <QDataStream>

namespace kavrin::emulator::wire {

namespace {

const QByteArray syncBytes = QByteArray::fromHex("aa55abcd");

using Header = PacketHeader;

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
    const int each = count == 0 ? 0 : qMin(MaxPacketPayload, (total + count - 1) / count);
    QByteArray out;
    for (int index = 0, offset = 0; index < count; ++index) {
        const QByteArray payload = message.mid(offset, each);
        offset += payload.size();
        QByteArray packet;
        QDataStream stream(&packet, QIODevice::WriteOnly);
        stream.setByteOrder(QDataStream::LittleEndian);
        stream << quint32(0xCDAB55AA) << quint8(0) << quint16(0) << quint16(payload.size()) << quint32(count)
               << quint32(index) << quint32(jsonLen);
        packet.append(QByteArray(HeaderBytes - packet.size(), '\0'));
        packet.append(payload);
        const quint8 sum = byteSum(packet, 0, packet.size());
        packet.append(char(sum));
        packet.append('\0');
        out.append(packet);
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
            at = qMax(at, m_pending.size() - (syncBytes.size() - 1));
            break;
        }
        at = start;
        if (m_pending.size() - at < HeaderBytes)
            break;
        const Header header = parseHeader(m_pending, at);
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
            ++at;
            continue;
        }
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
