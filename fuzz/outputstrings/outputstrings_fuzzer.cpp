// Fuzz target: the sensor's output strings as the format page's coordinate read-out reads them, and stored extension
// tool names as the numbering of new tools reads them. A photo position is found only in the form its third character
// names and always carries three finite or infinite numbers; a reserved number never exceeds the int range.
#include "outputmodel/extensionnaming.h"
#include "outputmodel/photoposition.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    if (const auto position = dravel::om::parsePhotoPosition(text)) {
        if (text.size() < 3 || position->transformCheck != (text.at(2) == QLatin1Char(',')))
            std::abort();
        for (const double value : position->values) {
            if (value != value)
                std::abort();
        }
    }
    const QStringList names = text.split(QLatin1Char('\n'));
    const auto measure = dravel::om::firstFreeMeasureNumber(names, 150);
    const auto status = dravel::om::firstFreeStatusToolNumber(names, 150);
    if ((measure && (*measure < 0 || *measure >= 150)) || (status && (*status < 0 || *status >= 150)))
        std::abort();
    return 0;
}
