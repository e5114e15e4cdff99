// Frame writer and reader of the sensor link: 50-byte header, payload packets, byte-sum trailer.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

namespace frame {

constexpr quint32 SyncWord = 0xCDAB55AA;
constexpr int HeaderSize = 50;
constexpr int CheckSize = 2;
constexpr int Overhead = HeaderSize + CheckSize;
constexpr int MaxPayload = 1300;
constexpr int PacketBufferSize = 1400;
// Limit of one read, of the held bytes and of one assembled message (30 MiB).
constexpr qint64 BufferCapacity = 31457280;
// What a socket hands the reader at once, at most: the receive buffer then holds no more than this and part of a
// packet, and keeps those few pages from read to read.
constexpr qint64 ReadChunk = qint64(256) << 10;

// Sum of the bytes modulo 256.
int calcCheckSum(const char *data, int len);

// How a message of a given length is cut: packetCount packets of packetSize bytes,
// the last one carrying the rest.
struct SplitPlan
{
    quint32 packetCount = 0;
    int packetSize = 0;
};
SplitPlan planSplit(qint64 length);

struct PacketHeader
{
    quint8 ver = 0;
    quint16 len = 0;
    quint32 pktNum = 0;
    quint32 pktNo = 0;
    quint32 jsonLen = 0;
};

// Reads the header fields at data (at least HeaderSize bytes); false when the sync word is missing.
bool readHeader(const char *data, PacketHeader &header);

} // namespace frame

// Cuts messages into packets. Owns one packet buffer, reused for every packet.
class FrameWriter
{
public:
    // Takes one whole packet; false when it could not be written.
    using Sink = std::function<bool(const char *data, int len)>;

    FrameWriter();

    // Builds one packet in the packet buffer and returns its size (len + 52);
    // len must not exceed MaxPayload.
    int buildPacket(const char *payload, int len, quint32 pktNum, quint32 pktNo, quint32 jsonLen);
    const char *packet() const { return m_packet; }

    // Writes a message of len > 0 bytes packet by packet; stops at the first packet
    // that the sink refuses and returns false then.
    bool writeMessage(const char *data, qint64 len, quint32 jsonLen, const Sink &sink);

    // The packets of a whole message as one byte array.
    static QByteArray encode(const QByteArray &message, quint32 jsonLen);
    // A JSON object with an optional binary tail, framed.
    static QByteArray encodeJson(const QJsonObject &json, const QByteArray &tail = QByteArray());

private:
    char m_packet[frame::PacketBufferSize];
};

// Buffers the bytes of one TCP stream, resynchronises on the sync word, checks
// each packet and reassembles messages. Owned and used by one thread.
class FrameReader
{
public:
    // A whole message: its bytes and the length of its JSON part. The data is valid
    // only during the call.
    using MessageHandler = std::function<void(const char *data, qint64 len, quint32 jsonLen)>;
    // A multi-packet message with its binary tail assembled apart: the JSON part is valid only during the call, the
    // tail is the caller's to keep. Its buffer is taken again for a later message once every copy of it is gone.
    using TailedMessageHandler = std::function<void(const char *json, quint32 jsonLen, const QByteArray &tail)>;
    // Called for every checked packet of a multi-packet message, before it is assembled.
    using PacketHandler = std::function<void()>;
    // Called once for a message that could not be assembled within BufferCapacity; its bytes so far
    // and the size its first packet announced (packet count times packet length).
    using OversizeHandler = std::function<void(qint64 assembled, qint64 announced)>;

    FrameReader();
    ~FrameReader();
    FrameReader(const FrameReader &) = delete;
    FrameReader &operator=(const FrameReader &) = delete;

    void setMessageHandler(MessageHandler handler) { m_onMessage = std::move(handler); }
    // Multi-packet messages go to this handler instead of the message handler once it is set.
    void setTailedMessageHandler(TailedMessageHandler handler) { m_onTailedMessage = std::move(handler); }
    void setMultiPacketHandler(PacketHandler handler) { m_onMultiPacket = std::move(handler); }
    void setOversizeHandler(OversizeHandler handler) { m_onOversize = std::move(handler); }

    // Takes the bytes of one read notification.
    void feed(const char *data, qint64 len);
    // The same in two steps, so that a socket reads straight into the receive buffer:
    // reserve(len) applies the size rules of a read of len bytes and returns where to put them,
    // or nullptr when such a read is to be dropped whole; commit(len) then takes the bytes
    // written there (at most the reserved count).
    char *reserve(qint64 len);
    void commit(qint64 len);
    // Forgets the held bytes and the message being assembled (a new or lost connection).
    void reset();

    qint64 heldBytes() const { return m_held; }
    qint64 assembledBytes() const { return m_assembled; }

    // The buffers keep the pages of the largest message of a while (up to a picture's size), so that a stream of
    // pictures does not fault them in for every one; they are given back once no such message came for that long.
    static constexpr qint64 DefaultPageKeepMs = 2000;
    void setPageKeepMs(qint64 ms) { m_pageKeepMs = ms; }
    // Gives back at once what is kept for the next message: the tail buffers no receiver holds and the pages beyond
    // the bytes held (of the receive buffer, beyond one read's), as when the link has gone quiet. The message being
    // assembled keeps what it has.
    void giveBackKept();
    // The bytes kept for the next message: tail buffers no receiver holds, and pages beyond the bytes held.
    qint64 keptBytes() const;

    // Splits a delivered message into its JSON object and binary tail; logs and
    // returns false when the JSON part is missing or is not an object, saying why in reason when given.
    static bool parseMessage(const char *data, qint64 len, quint32 jsonLen, QJsonObject &json,
                             QString *reason = nullptr);

private:
    void scan();
    // Takes a tail buffer of at least bytes for the message that starts now, whose JSON part is jsonLen bytes.
    void beginTail(qint64 bytes, quint32 jsonLen);
    // Puts a packet's payload at the message's offset: with a tailed handler its JSON part into the assembly and
    // the rest into the tail, else all of it into the assembly.
    void place(const char *payload, int len);

    // Gives back the buffers' pages that hold nothing now and that recent messages did not need.
    void releaseIdlePages();
    // Gives back the pages beyond keepAssembly and keepReceive bytes, in runs of at least smallest bytes.
    void releasePagesBeyond(qint64 keepAssembly, qint64 keepReceive, qint64 smallest);

    std::unique_ptr<char[]> m_receive;
    std::unique_ptr<char[]> m_assembly;
    qint64 m_held = 0;
    qint64 m_receiveTouched = 0; // the receive buffer's bytes in use at most since its pages were last given back
    qint64 m_assembled = 0;
    qint64 m_assemblyTouched = 0; // the same of the assembly buffer
    // The most bytes each buffer held in the present keeping period and in the one before it.
    qint64 m_receiveNeeded = 0;
    qint64 m_assemblyNeeded = 0;
    qint64 m_receiveNeededBefore = 0;
    qint64 m_assemblyNeededBefore = 0;
    qint64 m_pageKeepMs = DefaultPageKeepMs;
    QElapsedTimer m_keepingPeriod;
    // Tail buffers, reused once their receivers have let go of them; the one being filled.
    std::vector<QByteArray> m_tails;
    int m_tail = -1;
    quint32 m_tailJsonLen = 0; // of the message being assembled
    bool m_tailsUsed = false; // within the present keeping period
    TailedMessageHandler m_onTailedMessage;
    // The rest of a message over the limit is skipped up to its last packet.
    bool m_discarding = false;
    MessageHandler m_onMessage;
    PacketHandler m_onMultiPacket;
    OversizeHandler m_onOversize;
};
