// Fuzz target: the JSON entry point that every reader of outside text goes through.
#include "core/jsonparse.h"
#include "core/jsonquickcheck.h"
#include "support/fuzz_support.h"

#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const QByteArray text = kavrin::fuzz::bytes(data, size);
    const QJsonDocument document = core::parseJson(text, &error);
    // A refusal always says why; an accepted text always gives a document.
    if (document.isNull() == error.isEmpty())
        __builtin_trap();
    // What the fast first look passes is standard JSON of no doubtful shape, which is never refused.
    if (core::isPlainJson(text.constData(), std::size_t(text.size())) && document.isNull())
        __builtin_trap();
    return 0;
}
