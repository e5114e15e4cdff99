// Fuzz target: the frame reader of the sensor link, fed in arbitrary pieces, and the
// writer-to-reader round trip of a message built from the input.
//
// One reader serves every input (its two buffers are 30 MiB each), emptied with reset() as a new
// connection empties it. Every delivered message must lie inside the reader's buffers and parse or
// be refused cleanly. A second reader assembles binary tails apart, as the socket has it: it must
// deliver the very same messages.
#include "comm/framecodec.h"
#include "support/fuzz_support.h"

#include <QJsonObject>
#include <QVector>

namespace {

struct Delivered
{
    QByteArray data;
    quint32 jsonLen;
};

FrameReader &reader(bool tailed)
{
    // Kept for the process: freeing 60 MiB per input is the cost.
    static FrameReader &plain = *new FrameReader;
    static FrameReader &apart = *new FrameReader;
    return tailed ? apart : plain;
}

QVector<Delivered> feedInPieces(const QByteArray &stream, unsigned seed, bool keep, bool tailed = false)
{
    QVector<Delivered> delivered;
    FrameReader &frames = reader(tailed);
    frames.reset();
    frames.setMessageHandler([&delivered, keep](const char *data, qint64 len, quint32 jsonLen) {
        if (len < 0 || len > frame::BufferCapacity)
            __builtin_trap();
        if (keep)
            delivered.append({ QByteArray(data, int(len)), jsonLen });
        QJsonObject json;
        FrameReader::parseMessage(data, len, jsonLen, json);
    });
    if (tailed) {
        frames.setTailedMessageHandler([&delivered, keep](const char *data, quint32 jsonLen, const QByteArray &tail) {
            if (qint64(jsonLen) + tail.size() > frame::BufferCapacity)
                __builtin_trap();
            if (keep)
                delivered.append({ QByteArray(data, int(jsonLen)) + tail, jsonLen });
        });
    }
    int offset = 0;
    unsigned piece = seed | 1;
    while (offset < stream.size()) {
        piece = piece * 1103515245u + 12345u; // the seed decides where the stream is cut
        const int length = qMin(stream.size() - offset, 1 + int((piece >> 16) % 1500));
        frames.feed(stream.constData() + offset, length);
        offset += length;
        if (frames.heldBytes() < 0 || frames.heldBytes() > frame::BufferCapacity || frames.assembledBytes() < 0
            || frames.assembledBytes() > frame::BufferCapacity)
            __builtin_trap();
    }
    return delivered;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QByteArray input = kavrin::fuzz::bytes(data, size);
    if (mode % 2 == 0) {
        const QVector<Delivered> plain = feedInPieces(input, mode, true);
        const QVector<Delivered> apart = feedInPieces(input, mode, true, true);
        if (plain.size() != apart.size())
            __builtin_trap();
        for (int i = 0; i < plain.size(); ++i) {
            if (plain[i].data != apart[i].data || plain[i].jsonLen != apart[i].jsonLen)
                __builtin_trap();
        }
        return 0;
    }
    // Round trip: the input's first half as a JSON text value, the rest as the binary tail.
    const QJsonObject json { { QStringLiteral("Order"), QString::fromLatin1(input.left(input.size() / 2)) } };
    const QByteArray tail = input.mid(input.size() / 2);
    const QVector<Delivered> delivered = feedInPieces(FrameWriter::encodeJson(json, tail), mode, true);
    if (delivered.size() != 1)
        __builtin_trap();
    QJsonObject back;
    const Delivered &message = delivered.first();
    if (!FrameReader::parseMessage(message.data.constData(), message.data.size(), message.jsonLen, back) || back != json
        || message.data.mid(int(message.jsonLen)) != tail)
        __builtin_trap();
    return 0;
}
