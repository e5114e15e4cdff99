// Fuzz target: the JSON entry point that every reader of outside text goes through.
#include "core/jsonparse.h"
#include "support/fuzz_support.h"

#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const QJsonDocument document = core::parseJson(kavrin::fuzz::bytes(data, size), &error);
    // A refusal always says why; an accepted text always gives a document.
    if (document.isNull() == error.isEmpty())
        __builtin_trap();
    return 0;
}
