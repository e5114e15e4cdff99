// Fuzz target: the result parser's decoding of one pushed result (general and MZA forms).
#include "comm/imagedataanalysis.h"
#include "core/jsonparse.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QJsonObject message = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    // A small picture size keeps each run fast; the parser must cope with any size.
    ImageDataAnalysis parser(QSize(64 + int(mode & 0x30), 48 + int(mode & 0x0c)), nullptr);
    if (mode & 1)
        parser.parseResultMza(message);
    else
        parser.parseResult(message);
    return 0;
}
