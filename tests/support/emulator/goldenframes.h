// Framed messages written out by hand, byte for byte, for the tests of both frame codecs.
//
// Each packet is listed as its header's first 21 bytes in hex, fields apart (sync AA 55 AB CD,
// version, two reserved bytes, len, pktNum, pktNo, jsonLen, all little-endian), 29 zero bytes, the
// payload bytes [offset, offset + len) of the message, and the check: the byte sum of header
// and payload, then a zero byte. The sums were worked out once and are written here as numbers.
#pragma once

#include <QByteArray>
#include <QList>

namespace kavrin::emulator::golden {

struct Packet
{
    const char *headerHex; // the first 21 header bytes
    int offset;
    int length;
    quint8 check;
};

struct Frame
{
    const char *name;
    QByteArray message;
    quint32 jsonLen;
    QList<Packet> packets;

    QByteArray bytes() const
    {
        QByteArray out;
        for (const Packet &packet : packets) {
            out += QByteArray::fromHex(packet.headerHex) + QByteArray(29, '\0');
            out += message.mid(packet.offset, packet.length);
            out += char(packet.check);
            out += '\0';
        }
        return out;
    }
};

// Byte i of a test payload: (13 i + seed) mod 256.
inline QByteArray pattern(int size, int seed = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + seed) & 0xFF);
    return bytes;
}

inline QList<Frame> frames()
{
    return {
        { "15-byte JSON, one packet",
          QByteArray(R"({"Order":"Get"})"),
          15,
          { { "aa55abcd 00 0000 0f00 01000000 00000000 0f000000", 0, 15, 0x6c } } },
        { "JSON with a 3-byte tail",
          QByteArray(R"({"Order":"Image"})") + QByteArray::fromHex("010203"),
          17,
          { { "aa55abcd 00 0000 1400 01000000 00000000 11000000", 0, 20, 0x3c } } },
        { "1300 bytes: one full packet",
          pattern(1300),
          0,
          { { "aa55abcd 00 0000 1405 01000000 00000000 00000000", 0, 1300, 0xb7 } } },
        { "1301 bytes: 651 + 650",
          pattern(1301),
          0,
          { { "aa55abcd 00 0000 8b02 02000000 00000000 00000000", 0, 651, 0x11 },
            { "aa55abcd 00 0000 8a02 02000000 01000000 00000000", 651, 650, 0x25 } } },
        { "2602 bytes: 868 + 868 + 866",
          pattern(2602, 7),
          0,
          { { "aa55abcd 00 0000 6403 03000000 00000000 00000000", 0, 868, 0x7b },
            { "aa55abcd 00 0000 6403 03000000 01000000 00000000", 868, 868, 0x4c },
            { "aa55abcd 00 0000 6203 03000000 02000000 00000000", 1736, 866, 0xbc } } },
    };
}

} // namespace kavrin::emulator::golden
