// Frame writer and reader of the sensor link: 50-byte header, payload packets, byte-sum trailer.
#include "comm/framecodec.h"

#include "core/jsonparse.h"
#include "core/logger.h"
#include "platform/os/os.h"

#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Written byte by byte, so the result depends on neither the machine's byte order nor the
// alignment of the target: 0x1234 is stored as 0x34, 0x12.
void putLe16(char *at, quint16 value)
{
    at[0] = char(value & 0xFF);
    at[1] = char(value >> 8);
}

void putLe32(char *at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((value >> (8 * i)) & 0xFF);
}

quint16 getLe16(const char *at)
{
    return quint16(quint8(at[0]) | (quint8(at[1]) << 8));
}

quint32 getLe32(const char *at)
{
    // The step through quint8 matters where char is signed: a byte of 0x80 or more would otherwise
    // be sign-extended and set the bits above it.
    return quint32(quint8(at[0])) | (quint32(quint8(at[1])) << 8) | (quint32(quint8(at[2])) << 16)
        | (quint32(quint8(at[3])) << 24);
}

} // namespace

namespace frame {

// The low eight bits of the byte sum: bytes 200 and 100 add up to 300 and give 44. Both the writer
// and the reader use it over header and payload.
int calcCheckSum(const char *data, int len)
{
    unsigned sum = 0;
    int i = 0;
#if defined(__SSE2__)
    // Every packet of a picture is summed as it arrives: sixteen bytes at a time, into two 64-bit sums.
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = zero;
    // The sum of absolute differences against zero is the plain sum of the bytes, eight of them
    // into each 64-bit half.
    for (; i + 16 <= len; i += 16)
        sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i)), zero));
    // The low 32 bits of each half are enough, since just the lowest eight bits of the total are
    // returned.
    sum = unsigned(_mm_cvtsi128_si32(sums)) + unsigned(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
#endif
    // Takes the up to 15 bytes left over, or the whole range where SSE2 is not available.
    for (; i < len; ++i)
        sum += quint8(data[i]);
    return int(sum & 0xFF);
}

// Takes the fewest packets that fit, then spreads the length evenly over them. If MaxPayload were
// 1000, 2500 bytes would give 3 packets of size 834, sent as 834, 834 and 832. The packet count
// times the first packet's length is therefore never below the message length, which the reader
// uses as its estimate.
SplitPlan planSplit(qint64 length)
{
    SplitPlan plan;
    if (length <= 0)
        return plan;
    plan.packetCount = quint32(std::ceil(double(length) / MaxPayload));
    const qint64 size = qint64(std::ceil(double(length) / plan.packetCount));
    plan.packetSize = int(qMin<qint64>(size, MaxPayload));
    return plan;
}

// Reads up to byte 20, so the caller must hold at least 21 bytes. Without the sync word the header
// is left as it was.
bool readHeader(const char *data, PacketHeader &header)
{
    if (getLe32(data) != SyncWord)
        return false;
    header.ver = quint8(data[4]);
    header.len = getLe16(data + 7);
    header.pktNum = getLe32(data + 9);
    header.pktNo = getLe32(data + 13);
    header.jsonLen = getLe32(data + 17);
    return true;
}

} // namespace frame

FrameWriter::FrameWriter()
{
    std::memset(m_packet, 0, sizeof(m_packet));
}

int FrameWriter::buildPacket(const char *payload, int len, quint32 pktNum, quint32 pktNo, quint32 jsonLen)
{
    Q_ASSERT(len >= 0 && len <= frame::MaxPayload);
    // Clears the header bytes that are not set below, among them the version at byte 4. The
    // payload area needs no clearing because the returned size ends right after the trailer.
    std::memset(m_packet, 0, frame::HeaderSize);
    putLe32(m_packet, frame::SyncWord);
    putLe16(m_packet + 7, quint16(len));
    putLe32(m_packet + 9, pktNum);
    putLe32(m_packet + 13, pktNo);
    putLe32(m_packet + 17, jsonLen);
    if (len > 0)
        std::memcpy(m_packet + frame::HeaderSize, payload, size_t(len));
    const int body = frame::HeaderSize + len;
    // Comes last because the sum covers the finished header and the payload. The sum fits one
    // byte, so the trailer's second byte is zero.
    putLe16(m_packet + body, quint16(frame::calcCheckSum(m_packet, body)));
    return body + frame::CheckSize;
}

// Hands the packets to the sink one by one from the same buffer, so the sink must send or copy a
// packet before it returns. A sink that returns false stops the message; packets already handed
// over are not taken back. An empty message calls no sink and returns true.
bool FrameWriter::writeMessage(const char *data, qint64 len, quint32 jsonLen, const Sink &sink)
{
    const frame::SplitPlan plan = frame::planSplit(len);
    qint64 offset = 0;
    for (quint32 i = 0; i < plan.packetCount && offset < len; ++i) {
        const int chunk = int(qMin<qint64>(plan.packetSize, len - offset));
        const int size = buildPacket(data + offset, chunk, plan.packetCount, i, jsonLen);
        if (!sink(m_packet, size))
            return false;
        offset += chunk;
    }
    return true;
}

QByteArray FrameWriter::encode(const QByteArray &message, quint32 jsonLen)
{
    QByteArray out;
    const frame::SplitPlan plan = frame::planSplit(message.size());
    // Reserves the payload plus the overhead of the planned packets, so the appends below need not
    // reallocate.
    out.reserve(int(message.size() + qint64(plan.packetCount) * frame::Overhead));
    FrameWriter writer;
    writer.writeMessage(message.constData(), message.size(), jsonLen, [&out](const char *data, int len) {
        out.append(data, len);
        return true;
    });
    return out;
}

QByteArray FrameWriter::encodeJson(const QJsonObject &json, const QByteArray &tail)
{
    QByteArray message = QJsonDocument(json).toJson(QJsonDocument::Compact);
    // Taken before the tail is appended: this length tells the receiver where the JSON ends and
    // the tail begins.
    const quint32 jsonLen = quint32(message.size());
    message.append(tail);
    return encode(message, jsonLen);
}

FrameReader::FrameReader()
    // Left uninitialised: pages are only touched as bytes arrive.
    : m_receive(new char[size_t(frame::BufferCapacity)])
    , m_assembly(new char[size_t(frame::BufferCapacity)])
{
    m_keepingPeriod.start();
}

FrameReader::~FrameReader() = default;

void FrameReader::feed(const char *data, qint64 len)
{
    char *at = reserve(len);
    if (!at)
        return;
    std::memcpy(at, data, size_t(len));
    commit(len);
}

// Gives the place behind the held bytes where the caller may write up to len bytes, to be followed
// by commit with the number really written. When they would not fit, the held bytes are dropped
// and scan looks for the next sync word in what follows. The pointer is good until commit, as scan
// moves the bytes.
char *FrameReader::reserve(qint64 len)
{
    if (len <= 0 || len > frame::BufferCapacity)
        return nullptr;
    if (m_held + len > frame::BufferCapacity)
        m_held = 0;
    return m_receive.get() + m_held;
}

void FrameReader::commit(qint64 len)
{
    if (len <= 0 || m_held + len > frame::BufferCapacity)
        return;
    m_held += len;
    m_receiveTouched = std::max(m_receiveTouched, m_held);
    m_receiveNeeded = std::max(m_receiveNeeded, m_held);
    if (m_held <= frame::Overhead)
        return;
    scan();
}

void FrameReader::reset()
{
    // The counters go to zero first, because giveBackKept keeps what they say is in use, and it
    // drops the tail buffers just when m_tail is negative.
    m_held = 0;
    m_assembled = 0;
    m_discarding = false;
    m_tail = -1;
    // No message of the old connection is awaited any more: none of its pages are.
    giveBackKept();
}

void FrameReader::giveBackKept()
{
    // Those a receiver still holds go with it.
    if (m_tail < 0)
        m_tails.clear();
    m_tailsUsed = false;
    // Both periods forget their earlier peaks, so the next releaseIdlePages does not keep room for
    // messages of the past.
    m_receiveNeeded = m_receiveNeededBefore = m_held;
    m_assemblyNeeded = m_assemblyNeededBefore = m_assembled;
    m_keepingPeriod.restart();
    releasePagesBeyond(m_assembled, std::max(m_held, frame::ReadChunk + frame::PacketBufferSize), 1);
}

// Counts memory kept for later but not in use now: touched bytes beyond the held ones, and tail
// buffers that are neither being filled nor shared with a receiver.
qint64 FrameReader::keptBytes() const
{
    qint64 kept = std::max<qint64>(0, m_receiveTouched - m_held) + std::max<qint64>(0, m_assemblyTouched - m_assembled);
    for (size_t i = 0; i < m_tails.size(); ++i) {
        if (int(i) != m_tail && m_tails[i].isDetached())
            kept += m_tails[i].capacity();
    }
    return kept;
}

// Walks the held bytes packet by packet, delivers the messages that become complete and moves an
// unfinished rest to the front of the buffer for the next commit.
void FrameReader::scan()
{
    const char *buffer = m_receive.get();
    qint64 offset = 0;
    while (offset + frame::Overhead < m_held) {
        frame::PacketHeader header;
        // A length above the format's limit means these four bytes only look like a sync word.
        if (!frame::readHeader(buffer + offset, header) || header.len > frame::MaxPayload) {
            ++offset;
            continue;
        }
        // The rest of this packet has not arrived yet. The offset stays on its header, so the next
        // scan reads it again from the start.
        if (offset + frame::Overhead + header.len > m_held)
            break;
        const int body = frame::HeaderSize + header.len;
        const int computed = frame::calcCheckSum(buffer + offset, body);
        const quint16 received = getLe16(buffer + offset + body);
        if (received != computed) {
            QLOG_DEBUG() << "crc check err!" << received << "!=" << computed << "  head.ver=" << header.ver
                         << " head.len=" << header.len << " head.pktNum=" << header.pktNum
                         << " head.pktNo=" << header.pktNo;
            m_assembled = 0;
            // Skips just the sync word, not the whole packet: the length may be the damaged part,
            // and a good packet may begin within the bytes it claims.
            offset += 4;
            continue;
        }
        const char *payload = buffer + offset + frame::HeaderSize;
        // A single-packet message is delivered straight from the receive buffer without a copy, so
        // the callback may use the payload just during the call.
        if (header.pktNum == 1) {
            if (m_onMessage)
                m_onMessage(payload, header.len, header.jsonLen);
        } else {
            if (m_onMultiPacket)
                m_onMultiPacket();
            if (header.pktNo == 0) {
                if (m_assembled != 0) {
                    QLOG_DEBUG() << "warning : cleared incomplete pic!";
                }
                m_assembled = 0;
                m_discarding = false;
            }
            // Widened to 64 bits so that packet number 0xFFFFFFFF plus one does not wrap to 0 and
            // match a packet count of 0.
            const bool last = quint64(header.pktNo) + 1 == header.pktNum;
            if (!m_discarding && m_assembled + header.len > frame::BufferCapacity) {
                QLOG_FATAL() << "err!!! buffer overflow ! data cleaned !---- buffer size: " << frame::BufferCapacity
                             << "used:" << m_assembled << "new require:" << header.len;
                if (m_onOversize)
                    m_onOversize(m_assembled, qint64(header.pktNum) * header.len);
                m_assembled = 0;
                // The following packets of this message are skipped until its last one, or until
                // packet 0 of a new message.
                m_discarding = true;
            }
            if (m_discarding) {
                // Nothing of that message is delivered, not even its tail end.
                if (last)
                    m_discarding = false;
                offset += frame::Overhead + header.len;
                continue;
            }
            if (m_onTailedMessage && m_assembled == 0)
                beginTail(qint64(header.pktNum) * header.len - header.jsonLen, header.jsonLen);
            place(payload, header.len);
            if (last) {
                const qint64 size = m_assembled;
                m_assembled = 0;
                const int tailIndex = m_tail;
                m_tail = -1;
                if (m_onTailedMessage && header.jsonLen == m_tailJsonLen && qint64(m_tailJsonLen) <= size) {
                    QByteArray &tail = m_tails[size_t(tailIndex)];
                    // Cuts the estimate, or what a longer earlier picture left in a reused buffer,
                    // down to the real tail length.
                    tail.resize(int(size - m_tailJsonLen));
                    m_onTailedMessage(m_assembly.get(), m_tailJsonLen, tail);
                } else {
                    // Packets that disagree on the JSON length, or one past the message's end: the message whole,
                    // as the last packet tells it, for the parse to take or refuse.
                    if (m_onTailedMessage && size > qint64(m_tailJsonLen)) {
                        std::memcpy(m_assembly.get() + m_tailJsonLen, m_tails[size_t(tailIndex)].constData(),
                                    size_t(size - m_tailJsonLen));
                        m_assemblyTouched = std::max(m_assemblyTouched, size);
                    }
                    if (m_onMessage)
                        m_onMessage(m_assembly.get(), size, header.jsonLen);
                }
            }
        }
        offset += frame::Overhead + header.len;
    }
    if (offset > 0) {
        m_held -= offset;
        // Source and target can overlap, which memmove allows and memcpy does not.
        if (m_held > 0)
            std::memmove(m_receive.get(), buffer + offset, size_t(m_held));
    }
    releaseIdlePages();
}

// Chooses the buffer for the tail of a new message. A detached buffer has no other holder and can
// be reused; otherwise one is added, and at the limit the oldest entry makes room.
void FrameReader::beginTail(qint64 bytes, quint32 jsonLen)
{
    m_tailJsonLen = jsonLen;
    // The estimate is negative when the header's JSON length exceeds the estimated message; it
    // then counts as no tail.
    bytes = std::clamp<qint64>(bytes, 0, frame::BufferCapacity);
    constexpr size_t KeptTails = 3; // the one shown, the one on its way there and the one arriving
    m_tail = -1;
    for (size_t i = 0; i < m_tails.size() && m_tail < 0; ++i) {
        if (m_tails[i].isDetached())
            m_tail = int(i);
    }
    if (m_tail < 0) {
        if (m_tails.size() >= KeptTails)
            m_tails.erase(m_tails.begin()); // its receivers keep it as long as they need it
        m_tails.emplace_back();
        m_tail = int(m_tails.size()) - 1;
    }
    QByteArray &tail = m_tails[size_t(m_tail)];
    // Grows but does not shrink here; scan sets the final length when the message is complete.
    if (tail.size() < bytes)
        tail.resize(int(bytes));
    m_tailsUsed = true;
}

// Splits a payload at the JSON's end: the JSON goes to the assembly buffer, the rest to the tail.
// With 500 bytes of JSON and packets of 834, the first puts 500 bytes in the assembly and 334 in
// the tail; the second starts at 834, has no JSON left and continues the tail at 334. Without a
// tailed callback the whole payload goes to the assembly.
void FrameReader::place(const char *payload, int len)
{
    const qint64 at = m_assembled;
    m_assembled += len;
    const qint64 jsonLen = m_tailJsonLen;
    const qint64 inJson = m_onTailedMessage ? std::clamp<qint64>(jsonLen - at, 0, len) : len;
    if (inJson > 0) {
        std::memcpy(m_assembly.get() + at, payload, size_t(inJson));
        m_assemblyTouched = std::max(m_assemblyTouched, at + inJson);
        m_assemblyNeeded = std::max(m_assemblyNeeded, at + inJson);
    }
    if (inJson == len)
        return;
    if (m_tail < 0)
        beginTail(0, m_tailJsonLen);
    // Only the sole holder writes: the buffer was free when the message began and nobody has seen it since.
    QByteArray &tail = m_tails[size_t(m_tail)];
    const qint64 tailAt = std::max<qint64>(0, at - jsonLen);
    const qint64 tailEnd = tailAt + (len - inJson);
    if (tail.size() < tailEnd)
        tail.resize(int(tailEnd));
    std::memcpy(tail.data() + tailAt, payload + inJson, size_t(len - inJson));
}

void FrameReader::releaseIdlePages()
{
    // Pages are given back only in runs of at least this many bytes.
    constexpr qint64 SmallestRelease = 1 << 20;
    // A 5 MP grey picture with its results; a larger message (a configuration reply) keeps no more than this.
    constexpr qint64 LargestKeptAssembly = 6 << 20;
    // A read seldom holds more than a few packets, and a picture's reads are taken as they come.
    constexpr qint64 LargestKeptReceive = 2 << 20;
    // The peaks of the period just ended are kept for one more, so that a period ending between
    // two pictures does not release pages the next picture needs.
    if (m_keepingPeriod.elapsed() >= m_pageKeepMs) {
        m_receiveNeededBefore = m_receiveNeeded;
        m_assemblyNeededBefore = m_assemblyNeeded;
        m_receiveNeeded = m_held;
        m_assemblyNeeded = m_assembled;
        m_keepingPeriod.restart();
        // No large message in a whole period: the free tail buffers go, those still held go with their receivers.
        if (!m_tailsUsed && m_tail < 0)
            m_tails.clear();
        m_tailsUsed = false;
    }
    // The limits apply to idle memory, while the outer max protects bytes in use. After a 20 MiB
    // message has been delivered, 6 MiB of the assembly stay and 14 MiB are released; while 20 MiB
    // are still being assembled, nothing is.
    releasePagesBeyond(
        std::max(m_assembled, std::min(LargestKeptAssembly, std::max(m_assemblyNeeded, m_assemblyNeededBefore))),
        std::max(m_held, std::min(LargestKeptReceive, std::max(m_receiveNeeded, m_receiveNeededBefore))),
        SmallestRelease);
}

// The touched marks tell how far a buffer has been written since its last release. They drop to
// the kept size, so the same pages are not released again until they are written anew. The buffers
// themselves stay allocated and their addresses stay valid.
void FrameReader::releasePagesBeyond(qint64 keepAssembly, qint64 keepReceive, qint64 smallest)
{
    if (m_assemblyTouched - keepAssembly >= smallest) {
        platform::releasePages(m_assembly.get() + keepAssembly, size_t(m_assemblyTouched - keepAssembly));
        m_assemblyTouched = keepAssembly;
    }
    if (m_receiveTouched - keepReceive >= smallest) {
        platform::releasePages(m_receive.get() + keepReceive, size_t(m_receiveTouched - keepReceive));
        m_receiveTouched = keepReceive;
    }
}

// Parses the first jsonLen bytes and ignores what follows them. json is assigned just on success,
// and reason, which may be null, just on failure.
bool FrameReader::parseMessage(const char *data, qint64 len, quint32 jsonLen, QJsonObject &json, QString *reason)
{
    if (jsonLen == 0 || qint64(jsonLen) > len) {
        QLOG_WARN() << "Parse data Err !!!!!!!!! no json find!";
        if (reason)
            *reason = QStringLiteral("JSON length %1 of a %2-byte message").arg(jsonLen).arg(len);
        return false;
    }
    QString error;
    // fromRawData wraps the bytes without copying them, so data must stay unchanged during the
    // parse.
    const QJsonDocument document = core::parseJson(QByteArray::fromRawData(data, int(jsonLen)), &error);
    if (!document.isObject()) {
        QLOG_WARN() << "Parse data Err !!!!!!!!! no json find!" << error;
        if (reason)
            *reason = error.isEmpty() ? QStringLiteral("not a JSON object") : error;
        return false;
    }
    json = document.object();
    return true;
}
