// Frame codec throughput for a 1.3 MP grey image message, single core.
#include "comm/framecodec.h"

#include <benchmark/benchmark.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

namespace {

// Times how messages are cut into frames and put back together, purely in memory with no socket.
// One message, compact JSON directly followed by raw pixels, feeds the encoder, the reader alone,
// and the reader with envelope building behind it. The JSON length travels beside the message
// because it marks where the pixels begin. Rates count message bytes, so framing overhead is not
// credited as throughput.
constexpr int Width = 1280;
constexpr int Height = 1024;

QByteArray imageMessage(quint32 &jsonLen)
{
    QByteArray message = QJsonDocument(QJsonObject { { "Order", "AlgorithmTestResultUpdate" },
                                                     { "ImageWidth", Width },
                                                     { "ImageHeight", Height } })
                             .toJson(QJsonDocument::Compact);
    jsonLen = quint32(message.size());
    QByteArray image(Width * Height, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 13) & 0xFF);
    return message + image;
}

void BM_FrameEncode(benchmark::State &state)
{
    quint32 jsonLen = 0;
    const QByteArray message = imageMessage(jsonLen);
    // The division rounds down, so the + 1 pays the overhead of a partly filled last frame. The
    // sink below copies without a bounds check and relies on this size.
    QByteArray out(message.size() + (message.size() / frame::MaxPayload + 1) * frame::Overhead, Qt::Uninitialized);
    FrameWriter writer;
    for (auto _ : state) {
        int used = 0;
        writer.writeMessage(message.constData(), message.size(), jsonLen, [&](const char *data, int len) {
            std::memcpy(out.data() + used, data, size_t(len));
            used += len;
            return true;
        });
        benchmark::DoNotOptimize(used);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * message.size());
}
BENCHMARK(BM_FrameEncode)->Unit(benchmark::kMillisecond);

void BM_FrameDecode(benchmark::State &state)
{
    quint32 jsonLen = 0;
    const QByteArray message = imageMessage(jsonLen);
    const QByteArray framed = FrameWriter::encode(message, jsonLen);
    const int chunk = int(state.range(0));
    FrameReader reader;
    qint64 delivered = 0;
    reader.setMessageHandler([&delivered](const char *, qint64 len, quint32) { delivered += len; });
    for (auto _ : state) {
        // The reader lives across iterations and frames may straddle two pieces; qMin shortens the
        // last piece to what is left.
        for (int offset = 0; offset < framed.size(); offset += chunk)
            reader.feed(framed.constData() + offset, qMin(chunk, framed.size() - offset));
    }
    // The handler sums over the whole run, so the total must be the message size times the
    // iterations.
    if (delivered != qint64(state.iterations()) * message.size())
        state.SkipWithError("reader lost bytes");
    state.SetBytesProcessed(int64_t(state.iterations()) * message.size());
}
// The argument is the bytes per feed() call: the pixels alone are 1310720 bytes, so 64 KiB pieces
// take at least 21 calls and 1352-byte pieces at least 970.
BENCHMARK(BM_FrameDecode)->Arg(64 * 1024)->Arg(1352)->Unit(benchmark::kMillisecond);

// Reader plus what the socket does with a delivered message: JSON parse and base64 tail.
void BM_FrameDecodeToEnvelope(benchmark::State &state)
{
    quint32 jsonLen = 0;
    const QByteArray message = imageMessage(jsonLen);
    const QByteArray framed = FrameWriter::encode(message, jsonLen);
    FrameReader reader;
    reader.setMessageHandler([](const char *data, qint64 len, quint32 json) {
        QJsonObject content;
        if (!FrameReader::parseMessage(data, len, json, content))
            return;
        QJsonObject envelope { { "Order", "Transmit" }, { "Content", content } };
        // fromRawData only wraps the reader's bytes, and toBase64 makes the copy that the envelope
        // keeps. 1310720 pixel bytes become 1747628 characters.
        envelope.insert("CameraImage",
                        QString::fromLatin1(QByteArray::fromRawData(data + json, int(len - json)).toBase64()));
        benchmark::DoNotOptimize(envelope);
    });
    for (auto _ : state) {
        for (int offset = 0; offset < framed.size(); offset += 64 * 1024)
            reader.feed(framed.constData() + offset, qMin(64 * 1024, framed.size() - offset));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * message.size());
}
BENCHMARK(BM_FrameDecodeToEnvelope)->Unit(benchmark::kMillisecond);

} // namespace
