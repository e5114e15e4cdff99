// Fuzz target of the JSON object reader that settings, version and configuration files go through,
// and of the digits-only count and time-stamp reads of the records.
//
// Input: the bytes of a JSON file.
#include "core/jsonobjectfile.h"
#include "core/utils_json.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const Utils::JsonObjectRead read = Utils::parseJsonObject(bytes);
    if (!read.ok() && !read.object.isEmpty())
        std::abort();
    if ((read.failure == Utils::JsonObjectRead::ParseFailed) == read.errorText.isEmpty())
        std::abort();

    // Every key of the object read as a count and as a time stamp: digits only, else 0.
    for (auto it = read.object.begin(); it != read.object.end(); ++it) {
        quint64 count = 1;
        quint32 stamp = 1;
        bool changed = false;
        Utils::updateInt64FromJson(read.object, it.key(), count, changed);
        Utils::updateUIntFromJson(read.object, it.key(), stamp, changed);
        const QString text = it.value().toString();
        for (const QChar c : text) {
            if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && (count != 0 || stamp != 0))
                std::abort();
        }
    }
    return 0;
}
