// Frame writer and reader: golden bytes, packet split, resynchronisation and reassembly.
#include "comm/framecodec.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Owns a copy of the message, so a check made later doesn't depend on the reader's buffer.
struct Delivered
{
    QByteArray data;
    quint32 jsonLen = 0;
};

// A reader that collects every delivered message.
struct CollectingReader
{
    // The handlers hold a pointer to this object, so it must stay where it was built and not be
    // copied or moved.
    CollectingReader()
    {
        reader.setMessageHandler([this](const char *data, qint64 len, quint32 jsonLen) {
            messages.push_back(Delivered { QByteArray(data, int(len)), jsonLen });
        });
        reader.setMultiPacketHandler([this] { ++multiPackets; });
    }
    void feed(const QByteArray &bytes) { reader.feed(bytes.constData(), bytes.size()); }

    FrameReader reader;
    std::vector<Delivered> messages;
    // Goes up once for each packet that belongs to a message of several packets; single-packet
    // messages leave it alone.
    int multiPackets = 0;
};

QByteArray jsonMessage(const char *text)
{
    return QByteArray(text);
}

// Neighbouring bytes differ by 31, and the pattern repeats after 256. Packets of 1300 bytes are no
// multiple of that, so swapped or shifted pieces show up in a comparison. Another seed gives other
// content at the same length: with seed 0 it starts 0, 31, 62, with seed 3 it starts 3, 34, 65.
QByteArray patterned(int size, int seed = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xFF);
    return bytes;
}

// One packet built by hand, for headers the writer never produces.
QByteArray rawPacket(const QByteArray &payload, quint32 pktNum, quint32 pktNo, quint32 jsonLen)
{
    FrameWriter writer;
    const int size = writer.buildPacket(payload.constData(), payload.size(), pktNum, pktNo, jsonLen);
    // Copied, as packet() points into the writer, which ends with this function.
    return QByteArray(writer.packet(), size);
}

// One packet taken apart again without the reader, so that the writer can be judged on its own.
struct PacketView
{
    frame::PacketHeader header;
    QByteArray payload;
    bool checkOk = false;
};

// Steps from packet to packet by the length in the header and doesn't search for a sync word, so
// the input must start with a packet and have nothing between packets.
std::vector<PacketView> splitPackets(const QByteArray &framed)
{
    std::vector<PacketView> packets;
    int offset = 0;
    while (offset < framed.size()) {
        PacketView view;
        EXPECT_TRUE(frame::readHeader(framed.constData() + offset, view.header));
        // The header and the payload, which is also the range the check sum covers.
        const int body = frame::HeaderSize + view.header.len;
        view.payload = framed.mid(offset + frame::HeaderSize, view.header.len);
        // The trailer is little-endian. The casts to quint8 come first because a plain char of
        // 0x80 or more could be negative and would spoil the upper bits.
        const quint16 check = quint16(quint8(framed[offset + body]) | (quint8(framed[offset + body + 1]) << 8));
        view.checkOk = check == frame::calcCheckSum(framed.constData() + offset, body);
        packets.push_back(view);
        offset += body + frame::CheckSize;
    }
    return packets;
}

} // namespace

TEST(FrameWriter, writesOnePacketMessageByteForByte)
{
    // Fifteen bytes, which is why 15 appears below both as the payload's length and as the JSON
    // length.
    const QByteArray json = jsonMessage(R"({"Order":"Get"})");
    // Numbers are little-endian, and 29 zero bytes fill the header up to 50. The byte sum 1900 is
    // 7 × 256 + 108, so the trailer is 6c and a zero high byte.
    const QByteArray expected = QByteArray::fromHex("aa55abcd" // sync
                                                    "00" // ver
                                                    "0000" // reserved
                                                    "0f00" // len 15
                                                    "01000000" // pktNum 1
                                                    "00000000" // pktNo 0
                                                    "0f000000") // jsonLen 15
        + QByteArray(29, '\0') + json + QByteArray::fromHex("6c00"); // byte sum 1900 & 0xFF

    // Compared as hex, so that a difference can be read in the failure message.
    EXPECT_EQ(FrameWriter::encode(json, quint32(json.size())).toHex(), expected.toHex());
    // The other entry point must write compact JSON and fill in its length itself to get the same
    // bytes.
    EXPECT_EQ(FrameWriter::encodeJson(QJsonObject { { "Order", "Get" } }), expected);
}

TEST(FrameCheckSum, isTheLowByteOfTheByteSumAtEveryLengthAndAlignment)
{
    // Lengths around the sixteen-byte steps the sum is taken in, up to a full packet; high bytes, so that a sum
    // taken as signed characters or cut at a lane's width would show.
    const int lengths[] = { 0, 1, 15, 16, 17, 31, 32, 33, 255, 256, 257, frame::HeaderSize + frame::MaxPayload };
    for (const char byte : { char(0xFF), char(0x80), char(0x01) }) {
        for (const int length : lengths) {
            // Starts the data at addresses that are off the natural alignment, where a sum that
            // loads several bytes at once could go wrong.
            for (const int misalignment : { 0, 1, 7 }) {
                const QByteArray data = QByteArray(misalignment, '\0') + QByteArray(length, byte);
                // All bytes are equal, so the sum is a product: 17 bytes of 0xFF give 4335, whose
                // low byte is 239.
                const int expected = int((unsigned(quint8(byte)) * unsigned(length)) & 0xFF);
                EXPECT_EQ(frame::calcCheckSum(data.constData() + misalignment, length), expected)
                    << "byte " << int(quint8(byte)) << ", length " << length << ", offset " << misalignment;
            }
        }
    }
    // Differing bytes catch what equal ones can't, such as a lane summed twice while another is
    // left out.
    QByteArray ramp(frame::HeaderSize + frame::MaxPayload, '\0');
    for (int i = 0; i < ramp.size(); ++i)
        ramp[i] = char(i);
    // Five whole runs of 0…255, 32640 each, and 0…69 after them, 2415.
    EXPECT_EQ(frame::calcCheckSum(ramp.constData(), ramp.size()), (5 * 32640 + 2415) & 0xFF);
}

TEST(FrameWriter, spreadsPayloadEvenlyOverPackets)
{
    // The packet count is the length divided by 1300, rounded up, and the size is the length
    // divided by that count, rounded up again; the last packet takes the rest. 2602 bytes need
    // three packets of at most 868, which leaves 866. Filling the packets one after another would
    // have given 1300, 1300 and 2.
    const struct
    {
        int length;
        std::vector<int> sizes;
    } cases[] = {
        { 1, { 1 } },
        { 1300, { 1300 } },
        { 1301, { 651, 650 } },
        { 2600, { 1300, 1300 } },
        { 2601, { 867, 867, 867 } },
        { 2602, { 868, 868, 866 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        const QByteArray message = patterned(c.length);
        // The 7 is written as it is given, even for the message of one byte, and must stand in
        // each packet's header and not just in the first.
        const auto packets = splitPackets(FrameWriter::encode(message, 7));
        ASSERT_EQ(packets.size(), c.sizes.size());
        QByteArray joined;
        for (size_t i = 0; i < packets.size(); ++i) {
            EXPECT_EQ(packets[i].header.len, c.sizes[i]);
            EXPECT_EQ(packets[i].header.pktNum, c.sizes.size());
            EXPECT_EQ(packets[i].header.pktNo, i);
            EXPECT_EQ(packets[i].header.jsonLen, 7u);
            // Uses the check computed independently in splitPackets().
            EXPECT_TRUE(packets[i].checkOk);
            joined += packets[i].payload;
        }
        EXPECT_EQ(joined, message);
    }
}

TEST(FrameWriter, stopsAtFirstPacketTheSinkRefuses)
{
    FrameWriter writer;
    // Makes four packets, so two more would follow the refused one.
    const QByteArray message = patterned(4000);
    int calls = 0;
    EXPECT_FALSE(writer.writeMessage(message.constData(), message.size(), 0, [&calls](const char *, int) {
        ++calls;
        // Accepts the first packet and refuses the second. The count of two shows that the writer
        // didn't go on, and its return value reports the failure.
        return calls < 2;
    }));
    EXPECT_EQ(calls, 2);
}

TEST(FrameReader, deliversJsonAndBinaryTail)
{
    CollectingReader r;
    const QByteArray tail = patterned(5000, 3);
    // 16 bytes of JSON and 5000 of tail are 5016 bytes, which go into four packets.
    r.feed(FrameWriter::encodeJson(QJsonObject { { "Order", "Push" } }, tail));
    ASSERT_EQ(r.messages.size(), 1u);
    QJsonObject json;
    // The parser must stop at the JSON length; read to the end, the binary tail would make the
    // text invalid.
    ASSERT_TRUE(FrameReader::parseMessage(r.messages[0].data.constData(), r.messages[0].data.size(),
                                          r.messages[0].jsonLen, json));
    EXPECT_EQ(json, (QJsonObject { { "Order", "Push" } }));
    EXPECT_EQ(r.messages[0].data.mid(int(r.messages[0].jsonLen)), tail);
    // One call for each of the four packets, so a caller can notice a long message before it is
    // complete.
    EXPECT_EQ(r.multiPackets, 4);
}

TEST(FrameReader, resynchronisesAfterGarbageAndBadChecks)
{
    const QByteArray good = FrameWriter::encodeJson(QJsonObject { { "Order", "A" } });
    QByteArray badCheck = FrameWriter::encodeJson(QJsonObject { { "Order", "B" } });
    // Flips one bit in the low trailer byte; the packet is otherwise intact.
    badCheck[badCheck.size() - 2] = char(badCheck[badCheck.size() - 2] ^ 1);
    QByteArray highByte = FrameWriter::encodeJson(QJsonObject { { "Order", "C" } });
    // Shows that both trailer bytes are compared, since the low one alone would match.
    highByte[highByte.size() - 1] = 1; // low byte still equals the sum

    // The false sync words test how far the reader trusts a length. With 5 it takes a packet whose
    // check fails and searches on. With 1301, one above the largest payload, or 65535, it must
    // refuse the header at once: waiting for that many bytes would swallow the good packet behind
    // it.
    const struct
    {
        const char *name;
        QByteArray bytes;
        int delivered;
    } cases[] = {
        { "garbage before sync", QByteArray("\x00\x55\xAA\xAB garbage", 12) + good, 1 },
        { "bad check, then a good packet", badCheck + good, 1 },
        { "trailer high byte set", highByte, 0 },
        { "trailer high byte set, then a good packet", highByte + good, 1 },
        { "sync word inside garbage", QByteArray::fromHex("aa55abcd0000000500") + QByteArray(60, 'x') + good, 1 },
        { "false sync word claiming 1301 bytes", QByteArray::fromHex("aa55abcd0000001505") + good, 1 },
        { "false sync word claiming 65535 bytes", QByteArray::fromHex("aa55abcd000000ffff") + good, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CollectingReader r;
        r.feed(c.bytes + QByteArray(1, '\0')); // one more byte so a trailing packet is scanned
        ASSERT_EQ(int(r.messages.size()), c.delivered);
        if (c.delivered) {
            // The damaged packets carry B and C, so A shows that the right one came through.
            EXPECT_EQ(QJsonDocument::fromJson(r.messages[0].data).object().value("Order").toString(), "A");
        }
    }
}

TEST(FrameReader, badCheckDiscardsMessageBeingAssembled)
{
    // Two packets with 1300 bytes of payload each.
    const QByteArray big = FrameWriter::encode(patterned(2600), 10);
    const int firstPacket = frame::Overhead + 1300;
    QByteArray second = big.mid(firstPacket);
    // Damages a payload byte, so the header can still be read and the check is what fails.
    second[frame::HeaderSize + 5] = char(second[frame::HeaderSize + 5] ^ 0xFF);
    CollectingReader r;
    r.feed(big.left(firstPacket));
    // The first half is accepted and waits for the second.
    EXPECT_EQ(r.reader.assembledBytes(), 1300);
    r.feed(second + QByteArray(1, '\0'));
    EXPECT_TRUE(r.messages.empty());
    // The good first half goes as well: with a part lost the message can't be completed, and
    // keeping the bytes would put them in front of the next one.
    EXPECT_EQ(r.reader.assembledBytes(), 0);
}

TEST(FrameReader, resetForgetsHeldBytesAndTheAssembly)
{
    const QByteArray big = FrameWriter::encode(patterned(2600), 0);
    const QByteArray reply = FrameWriter::encodeJson(QJsonObject { { "Order", "Reply" } });
    CollectingReader r;
    // 1352 bytes complete the first packet, and the 100 after it are too few for a second.
    r.feed(big.left(frame::Overhead + 1300 + 100)); // one packet and a part of the next
    EXPECT_EQ(r.reader.assembledBytes(), 1300);
    EXPECT_EQ(r.reader.heldBytes(), 100);
    // Meant for a break in the stream, such as a new connection: both the assembly and the unread
    // bytes have to go.
    r.reader.reset();
    EXPECT_EQ(r.reader.assembledBytes(), 0);
    EXPECT_EQ(r.reader.heldBytes(), 0);
    // With the 100 old bytes still held, the reply would be read as the rest of the broken packet.
    r.feed(reply);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(QJsonDocument::fromJson(r.messages[0].data).object().value("Order").toString(), "Reply");
}

TEST(FrameReader, handlesPacketsSplitOrJoinedAcrossReads)
{
    const QByteArray one = FrameWriter::encodeJson(QJsonObject { { "Order", "One" } });
    const QByteArray two = FrameWriter::encodeJson(QJsonObject { { "Order", "Two" } });

    CollectingReader split;
    // Thirty bytes don't complete the 50-byte header, so the length of the packet is still
    // unknown.
    split.feed(one.left(30));
    // Still ten bytes short of a header; a second small read must add to the held bytes and not
    // replace them.
    split.feed(one.mid(30, 10));
    EXPECT_TRUE(split.messages.empty());
    split.feed(one.mid(40) + QByteArray(1, '\0'));
    EXPECT_EQ(split.messages.size(), 1u);

    CollectingReader joined;
    joined.feed(one + two + QByteArray(1, '\0'));
    // One read can hold several packets, so the reader has to go on until nothing complete is
    // left.
    ASSERT_EQ(joined.messages.size(), 2u);
    EXPECT_EQ(QJsonDocument::fromJson(joined.messages[1].data).object().value("Order").toString(), "Two");
}

TEST(FrameReader, waitsForOneByteMoreThanAnEmptyPacket)
{
    CollectingReader r;
    r.feed(rawPacket(QByteArray(), 1, 0, 0));
    // The header and the trailer alone are 52 bytes. The packet is complete but isn't looked at
    // until more than that is held.
    EXPECT_EQ(r.reader.heldBytes(), 52);
    r.feed(QByteArray(1, 'x'));
    // The 53rd byte sets the packet free and stays behind as the start of whatever follows.
    EXPECT_EQ(r.reader.heldBytes(), 1);
    EXPECT_EQ(r.messages.size(), 1u); // delivered with JSON length 0: the parser refuses it later
}

TEST(FrameReader, deliversSinglePacketMessageBetweenPartsOfAnother)
{
    // 3000 bytes make three packets of 1000.
    const QByteArray message = patterned(3000, 9);
    const QByteArray big = FrameWriter::encode(message, 0);
    const auto packets = splitPackets(big);
    ASSERT_EQ(packets.size(), 3u);
    const int firstPacket = frame::Overhead + packets[0].header.len;
    CollectingReader r;
    r.feed(big.left(firstPacket));
    // A packet count of 1 means a message of its own, delivered at once and past the assembly,
    // which must keep the first 1000 bytes.
    r.feed(FrameWriter::encodeJson(QJsonObject { { "Order", "Small" } }));
    ASSERT_EQ(r.messages.size(), 1u);
    r.feed(big.mid(firstPacket) + QByteArray(1, '\0'));
    ASSERT_EQ(r.messages.size(), 2u);
    // Nothing of the small message may have got in between the parts.
    EXPECT_EQ(r.messages[1].data, message);
}

TEST(FrameReader, neverCompletesPacketCountZeroUntilNextFirstPacket)
{
    CollectingReader r;
    // The five bytes are taken into the assembly, but with a count of 0 no packet can be the last
    // one.
    r.feed(rawPacket("stale", 0, 0, 0) + QByteArray(1, '\0'));
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.reader.assembledBytes(), 5);
    const QByteArray message = patterned(1400, 1);
    // The message takes two packets of 700 bytes, and the first, numbered 0, starts the assembly
    // anew. The zero byte in front also has to be skipped on the way to the sync word.
    r.feed(FrameWriter::encode(message, 0).prepend(QByteArray(1, '\0')) + QByteArray(1, '\0'));
    ASSERT_EQ(r.messages.size(), 1u);
    // An exact match, so "stale" wasn't left at the front.
    EXPECT_EQ(r.messages[0].data, message);
}

TEST(FrameReader, dropsReadsAndMessagesBeyondThirtyMebibytes)
{
    const QByteArray small = FrameWriter::encodeJson(QJsonObject { { "Order", "S" } });
    {
        SCOPED_TRACE("one read over the limit is lost whole");
        CollectingReader r;
        // Starts with a good packet, which is lost too: a read larger than the buffer isn't taken
        // in part.
        QByteArray huge = small;
        huge.append(QByteArray(int(frame::BufferCapacity), 'g'));
        r.feed(huge);
        EXPECT_TRUE(r.messages.empty());
        EXPECT_EQ(r.reader.heldBytes(), 0);
    }
    {
        SCOPED_TRACE("held bytes are discarded when a read would overflow them");
        CollectingReader r;
        r.feed(small.left(40));
        // With the 40 bytes held this comes to 20 more than the capacity, although the read alone
        // would fit.
        r.feed(QByteArray(int(frame::BufferCapacity) - 20, 'g'));
        // The rest of the small packet finds its beginning gone, so no message comes of it.
        r.feed(small.mid(40) + QByteArray(1, '\0'));
        EXPECT_TRUE(r.messages.empty());
    }
    {
        SCOPED_TRACE("a message over the limit is never delivered, the next one is");
        CollectingReader r;
        // Each packet is valid by itself; only their sum passes the limit, so this has to be
        // noticed while assembling.
        const QByteArray tooBig = FrameWriter::encode(QByteArray(int(frame::BufferCapacity) + 2000, 'm'), 0);
        // Pieces of 1 MiB keep the single reads well below the limit, unlike in the first block.
        for (int offset = 0; offset < tooBig.size(); offset += 1 << 20)
            r.feed(tooBig.mid(offset, 1 << 20));
        r.feed(small + QByteArray(1, '\0'));
        ASSERT_FALSE(r.messages.empty());
        // Judged by size: nothing as large as the capacity may come out, and the last message must
        // be as long as the small packet without its 52 bytes.
        for (const Delivered &message : r.messages)
            EXPECT_LT(message.data.size(), frame::BufferCapacity);
        EXPECT_EQ(r.messages.back().data.size(), small.size() - frame::Overhead);
    }
}

TEST(FrameReader, parseRefusesMissingNonObjectOrDuplicateKeyJson)
{
    QJsonObject json;
    const QByteArray array("[1,2]");
    // The JSON is the first seven bytes; "tail" stands for the binary part behind it.
    const QByteArray object(R"({"a":1}tail)");
    // A length of 0 means no JSON, and one past the message's end would read beyond the buffer;
    // both are refused before parsing.
    EXPECT_FALSE(FrameReader::parseMessage(object.constData(), object.size(), 0, json));
    EXPECT_FALSE(FrameReader::parseMessage(object.constData(), object.size(), quint32(object.size() + 1), json));
    // Valid JSON, but messages must be objects.
    EXPECT_FALSE(FrameReader::parseMessage(array.constData(), array.size(), quint32(array.size()), json));
    EXPECT_TRUE(FrameReader::parseMessage(object.constData(), object.size(), 7, json));
    EXPECT_EQ(json.value("a").toInt(), 1);
    // Qt's own parser accepts a repeated key, so the reader has to look for it separately.
    const QByteArray duplicate(R"({"Order":"Get","Order":"Set"})");
    EXPECT_FALSE(FrameReader::parseMessage(duplicate.constData(), duplicate.size(), quint32(duplicate.size()), json));
}

namespace {

// Minor page faults of the calling thread so far.
long threadPageFaults()
{
    rusage usage {};
    // Counts this thread alone, so work in other threads doesn't disturb the measurement.
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// The process's resident memory, or -1 if the status file can't be opened or has no such line.
// Differences between two calls are what the tests use, and they include whatever else the process
// does.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

} // namespace

TEST(FrameReader, keepsItsPagesWhilePicturesStreamAndGivesThemBackOnceTheyStop)
{
    // A 4 MiB picture with its results, fed as the socket reads it: 64 KiB at a time.
    const QByteArray picture = FrameWriter::encode(QByteArray("{\"Order\":\"R\"}") + patterned(4 << 20),
                                                   quint32(strlen("{\"Order\":\"R\"}")));
    const QByteArray heartbeat = FrameWriter::encodeJson(QJsonObject { { "Order", "HeartBeat" } });
    FrameReader reader;
    // Shortens the time without pictures after which the pages go back, so that the test needn't
    // wait long.
    reader.setPageKeepMs(200);
    int delivered = 0;
    qint64 largest = 0;
    reader.setMessageHandler([&](const char *, qint64 len, quint32) {
        ++delivered;
        largest = std::max(largest, len);
    });
    const auto feedPicture = [&] {
        for (int offset = 0; offset < picture.size(); offset += 1 << 16)
            reader.feed(picture.constData() + offset, std::min(1 << 16, picture.size() - offset));
    };
    // The first picture faults in the buffers, so it has to come before the counting starts.
    feedPicture();
    ASSERT_EQ(delivered, 1);
    // The message is the framed picture less 52 bytes for each packet: 4194317 bytes in 3227
    // packets.
    ASSERT_EQ(largest, picture.size() - qint64(frame::planSplit(largest).packetCount) * frame::Overhead);

    // Each picture giving its pages back would fault in a thousand again.
    const long faultsBefore = threadPageFaults();
    // With pages of 4 KiB a 4 MiB picture covers 1024 of them, so ten pictures would cost over ten
    // thousand faults if the pages went back in between. The limit of 1000 leaves room for other
    // faults.
    for (int i = 0; i < 10; ++i)
        feedPicture();
    const long faults = threadPageFaults() - faultsBefore;
    ASSERT_EQ(delivered, 11);
    EXPECT_LT(faults, 1000) << faults << " page faults over ten pictures";

    // Once no picture came for a while, the heartbeats' reads give the pages back.
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "freed memory stays resident in the address sanitizer's quarantine";
#endif
    // Taken while the reader still holds a picture's pages, as the level to fall from.
    const qint64 streaming = residentBytes();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The reader gives memory back during a read, so the waiting has to keep feeding it;
            // an idle wait would change nothing.
            reader.feed(heartbeat.constData(), heartbeat.size());
            // Three of the picture's four MiB must go; the rest allows for other changes in the
            // process.
            return residentBytes() < streaming - (3 << 20);
        },
        5000))
        << (streaming - residentBytes()) << " bytes given back";
}

// Giving back what is kept frees the tail buffers no receiver holds and the pages beyond what the reader holds; a tail
// still held keeps its bytes, and a message half arrived is completed whole.
TEST(FrameReader, givingBackWhatIsKeptSparesHeldTailsAndTheMessageArriving)
{
    const QByteArray json = "{\"Order\":\"R\"}";
    const auto picture
        = [&](int seed) { return FrameWriter::encode(json + patterned(1 << 20, seed), quint32(json.size())); };
    FrameReader reader;
    // Stored tails share the reader's buffers and don't copy them, so this vector decides which
    // buffers count as held.
    std::vector<QByteArray> tails;
    reader.setTailedMessageHandler([&](const char *, quint32, const QByteArray &tail) { tails.push_back(tail); });
    const auto feed = [&](const QByteArray &bytes) {
        for (int offset = 0; offset < bytes.size(); offset += 1 << 16)
            reader.feed(bytes.constData() + offset, std::min(1 << 16, bytes.size() - offset));
    };
    for (int seed = 0; seed < 3; ++seed)
        feed(picture(seed));
    ASSERT_EQ(tails.size(), 3u);
    // Letting go of two tails leaves two buffers of 1 MiB that nobody reads, which the check below
    // expects among the kept bytes.
    tails.erase(tails.begin(), tails.begin() + 2); // the first two let go of, the last held
    EXPECT_GE(reader.keptBytes(), 2 << 20);

    reader.giveBackKept();
    // What may stay is one read chunk and one packet buffer, both needed for the next read.
    EXPECT_LE(reader.keptBytes(), frame::ReadChunk + frame::PacketBufferSize);
    // The held tail's buffer is still in use, so giving back must leave it alone.
    EXPECT_EQ(tails.front(), patterned(1 << 20, 2));

    const QByteArray next = picture(3);
    // Stops in the middle of the message, so the next call meets an assembly under way.
    reader.feed(next.constData(), next.size() / 2);
    reader.giveBackKept();
    reader.feed(next.constData() + next.size() / 2, next.size() - next.size() / 2);
    // The tail held since before and the one just completed.
    ASSERT_EQ(tails.size(), 2u);
    EXPECT_EQ(tails.back(), patterned(1 << 20, 3));
    EXPECT_EQ(tails.front(), patterned(1 << 20, 2));
}

TEST(FrameReader, aLargeReplyKeepsNoMoreThanAPicturesPagesAndAResetNone)
{
    const QByteArray reply = FrameWriter::encode(patterned(24 << 20), 16);
    FrameReader reader;
    reader.setMessageHandler([](const char *, qint64, quint32) {});
    // Measured with the framed reply already in memory, so the difference shows what the reader
    // adds.
    const qint64 before = residentBytes();
    for (int offset = 0; offset < reply.size(); offset += 1 << 16)
        reader.feed(reply.constData() + offset, std::min(1 << 16, reply.size() - offset));
    const qint64 kept = residentBytes() - before;
    // The reply is 24 MiB, so most of the room it took must be free again as soon as it was
    // delivered, without waiting for a pause or a reset.
    EXPECT_LE(kept, qint64(9) << 20) << kept << " bytes kept of a " << reply.size() << "-byte reply";
    reader.reset();
    // The remaining 2 MiB is slack for the rest of the process.
    EXPECT_LE(residentBytes() - before, qint64(2) << 20);
}

TEST(FrameReader, aTailedHandlerGetsTheSameMessagesAndNeverRewritesATailStillHeld)
{
    struct Case
    {
        const char *name;
        QByteArray json;
        QByteArray tail;
    };
    // 3023 bytes, more than two full packets, so the JSON itself has to be put together from
    // pieces.
    const QByteArray longJson = "{\"Order\":\"R\",\"Text\":\"" + QByteArray(3000, 'j') + "\"}";
    const std::vector<Case> cases {
        { "JSON over several packets, no tail", longJson, QByteArray() },
        { "JSON ending inside a packet", "{\"Order\":\"R\"}", patterned(5000, 1) },
        { "JSON ending on a packet's end", QByteArray(1300, ' ') + "{}", patterned(2600, 2) },
        { "JSON over packets, tail over packets", longJson, patterned(9000, 3) },
    };
    // The tailed handler gets JSON and tail apart, so each row checks that the cut falls at the
    // JSON length wherever that lies in the packets.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray framed = FrameWriter::encode(c.json + c.tail, quint32(c.json.size()));
        FrameReader reader;
        std::vector<QByteArray> jsons;
        std::vector<QByteArray> tails;
        // With a tailed handler set and a JSON length that fits, the plain handler must stay
        // silent.
        reader.setMessageHandler([](const char *, qint64, quint32) { ADD_FAILURE() << "not tailed"; });
        reader.setTailedMessageHandler([&](const char *json, quint32 jsonLen, const QByteArray &tail) {
            // Copied by length, as the JSON is handed over as a pointer with a count, while the
            // tail is an owner of its bytes and can be kept.
            jsons.emplace_back(json, int(jsonLen));
            tails.push_back(tail);
        });
        // Three in a row, each tail held: none of them may be written over by the next.
        for (int i = 0; i < 3; ++i)
            reader.feed(framed.constData(), framed.size());
        ASSERT_EQ(tails.size(), 3u);
        // Checked after all three have arrived, since an overwritten tail would show here and not
        // at its own delivery.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(jsons[i], c.json);
            EXPECT_EQ(tails[i], c.tail);
        }
    }

    // A tail let go of is filled again; one held keeps its bytes while others arrive.
    const QByteArray json = "{\"Order\":\"R\"}";
    const auto picture
        = [&](int seed) { return FrameWriter::encode(json + patterned(20000, seed), quint32(json.size())); };
    FrameReader reader;
    QByteArray held;
    QByteArray last;
    std::vector<const char *> buffers;
    reader.setTailedMessageHandler([&](const char *, quint32, const QByteArray &tail) {
        // Replaces the tail before it, which lets go of that buffer during the delivery. The
        // reader therefore has to fill a different one for this message.
        last = tail;
        // Kept for their addresses alone; they are compared later and not read through.
        buffers.push_back(tail.constData());
    });
    for (int seed = 0; seed < 6; ++seed) {
        const QByteArray framed = picture(seed);
        reader.feed(framed.constData(), framed.size());
        // From here on the second picture's buffer is out of use for the reader.
        if (seed == 1)
            held = last;
        EXPECT_EQ(last, patterned(20000, seed));
    }
    EXPECT_EQ(held, patterned(20000, 1));
    // Sorting brings equal addresses together, so unique() can count the different ones. Six
    // pictures may use three buffers: the held one, the one in last, and the one being filled.
    std::sort(buffers.begin(), buffers.end());
    EXPECT_LE(std::unique(buffers.begin(), buffers.end()) - buffers.begin(), 3) << "tails let go of are reused";

    // A JSON length past the message's end still reaches the message handler, whose parse refuses it.
    FrameReader refusing;
    // Stays -1 if the handler isn't called at all.
    qint64 refusedLen = -1;
    refusing.setTailedMessageHandler([](const char *, quint32, const QByteArray &) { ADD_FAILURE(); });
    refusing.setMessageHandler([&](const char *, qint64 len, quint32 jsonLen) {
        refusedLen = len;
        EXPECT_GT(qint64(jsonLen), len);
    });
    // Claims 5000 bytes of JSON in a message of 3000, so there is no place to cut off a tail.
    const QByteArray overlong = FrameWriter::encode(QByteArray(3000, 'x'), 5000);
    refusing.feed(overlong.constData(), overlong.size());
    // The message arrives whole, with its true length and the false JSON length beside it.
    EXPECT_EQ(refusedLen, 3000);
}
