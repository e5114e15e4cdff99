// Both frame codecs, the link's and the emulated sensor's, against framed bytes written out by hand.
#include "comm/framecodec.h"
#include "support/emulator/goldenframes.h"
#include "support/emulator/sensorframes.h"

#include <gtest/gtest.h>

#include <set>

namespace golden = kavrin::emulator::golden;
namespace wire = kavrin::emulator::wire;

namespace {

// Common shape for what either codec hands on, so both readers can be checked by the same code.
struct Message
{
    QByteArray data;
    quint32 jsonLen = 0;
};

// Cut points inside the first header, at and after the first packet's end and near the end.
std::set<int> cutPoints(const golden::Frame &frame)
{
    const int size = frame.bytes().size();
    const int firstPacket = wire::HeaderBytes + frame.packets.first().length + wire::TrailerBytes;
    // A set, because the fixed cuts and those derived from the first packet can coincide.
    std::set<int> cuts { 1, 3, 4, 8, 49, 50, 51, firstPacket - 1, firstPacket, firstPacket + 1, size - 2, size - 1 };
    std::set<int> inside;
    for (int cut : cuts) {
        // A cut at 0 or at size would leave one of the two reads empty. When firstPacket equals
        // size, firstPacket and firstPacket + 1 are dropped here, while firstPacket - 1 and size -
        // 1 are the same cut.
        if (cut > 0 && cut < size)
            inside.insert(cut);
    }
    return inside;
}

// One FrameReader takes all the reads in order, so a frame cut between two reads has to be joined
// from state the reader keeps. A new reader per call keeps leftovers of one split out of the next.
QList<Message> readWithLinkCodec(const QList<QByteArray> &reads)
{
    QList<Message> messages;
    FrameReader reader;
    reader.setMessageHandler([&messages](const char *data, qint64 len, quint32 jsonLen) {
        // Builds an owned QByteArray from pointer and length, so the message stays valid after the
        // handler returns.
        messages.append(Message { QByteArray(data, int(len)), jsonLen });
    });
    for (const QByteArray &bytes : reads)
        reader.feed(bytes.constData(), bytes.size());
    return messages;
}

QList<Message> readWithSensorCodec(const QList<QByteArray> &reads)
{
    QList<Message> messages;
    wire::Decoder decoder([&messages](const QByteArray &data, quint32 jsonLen) {
        messages.append(Message { data, jsonLen });
    });
    for (const QByteArray &bytes : reads)
        decoder.feed(bytes);
    return messages;
}

} // namespace

TEST(GoldenFrames, bothWritersProduceTheHandWrittenBytes)
{
    for (const golden::Frame &frame : golden::frames()) {
        SCOPED_TRACE(frame.name);
        const QByteArray expected = frame.bytes();
        // Each writer is compared with the hand-written bytes and not with the other writer, so a
        // mistake common to both would still show. Hex keeps a mismatch readable.
        EXPECT_EQ(FrameWriter::encode(frame.message, frame.jsonLen).toHex(), expected.toHex());
        EXPECT_EQ(wire::encode(frame.message, frame.jsonLen).toHex(), expected.toHex());
    }
}

TEST(GoldenFrames, bothReadersTakeTheHandWrittenBytesWhereverTheyAreCut)
{
    using Reader = QList<Message> (*)(const QList<QByteArray> &);
    const std::pair<const char *, Reader> readers[]
        = { { "link codec", readWithLinkCodec }, { "sensor codec", readWithSensorCodec } };
    for (const golden::Frame &frame : golden::frames()) {
        const QByteArray bytes = frame.bytes();
        // Each entry is one sequence of reads; the first delivers the frame whole.
        QList<QList<QByteArray>> splits { { bytes } };
        for (int cut : cutPoints(frame))
            splits.append({ bytes.left(cut), bytes.mid(cut) });
        QList<QByteArray> oneByOne;
        // Single-byte reads put a boundary between every two bytes, beyond the chosen cut points.
        for (char byte : bytes)
            oneByOne.append(QByteArray(1, byte));
        splits.append(oneByOne);
        for (const auto &[name, read] : readers) {
            for (const QList<QByteArray> &reads : splits) {
                SCOPED_TRACE(QStringLiteral("%1, %2, first read %3 bytes")
                                 .arg(frame.name, name)
                                 .arg(reads.first().size())
                                 .toStdString());
                const QList<Message> messages = read(reads);
                // Must stop the test on a wrong count, as first() below needs an element.
                ASSERT_EQ(messages.size(), 1);
                EXPECT_EQ(messages.first().data, frame.message);
                EXPECT_EQ(messages.first().jsonLen, frame.jsonLen);
            }
        }
    }
}

TEST(GoldenFrames, bothReadersSkipAFalseSyncWordWithALargeLength)
{
    const QList<golden::Frame> frames = golden::frames();
    // These 29 bytes precede the real frames. A reader that waited for the claimed length would
    // take golden frames for payload, and the message count would fall short.
    const QByteArray falseSync = QByteArray::fromHex("aa55abcd000000ffff") + QByteArray(20, 'x');
    QByteArray stream = falseSync;
    for (const golden::Frame &frame : frames)
        stream += frame.bytes();
    for (const QList<Message> &messages : { readWithLinkCodec({ stream }), readWithSensorCodec({ stream }) }) {
        ASSERT_EQ(messages.size(), frames.size());
        for (int i = 0; i < frames.size(); ++i)
            EXPECT_EQ(messages.at(i).data, frames.at(i).message) << frames.at(i).name;
    }
}
