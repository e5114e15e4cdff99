// Fuzz target: the link's frame reader fed arbitrary sensor bytes, cut into reads.
//
// The first byte of the input chooses the read size (1 to 256 bytes); the rest is the stream.
// Every delivered message must lie inside the reader's buffers and parse or be refused cleanly.
#include "comm/framecodec.h"

#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FrameReader reader; // its buffers are 30 MiB each: made once, emptied per input
    reader.reset();
    reader.setMessageHandler([](const char *message, qint64 len, quint32 jsonLen) {
        if (len < 0 || len > frame::BufferCapacity)
            __builtin_trap();
        QJsonObject json;
        FrameReader::parseMessage(message, len, jsonLen, json);
    });
    if (size == 0)
        return 0;
    const size_t step = size_t(data[0]) + 1;
    for (size_t offset = 1; offset < size; offset += step) {
        const size_t len = offset + step <= size ? step : size - offset;
        reader.feed(reinterpret_cast<const char *>(data + offset), qint64(len));
        if (reader.heldBytes() > frame::BufferCapacity || reader.assembledBytes() > frame::BufferCapacity)
            __builtin_trap();
    }
    return 0;
}
