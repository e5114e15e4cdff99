// Fuzz target: sample libraries from outside JSON: a stored project's registered samples and the sensor's crop reply.
#include "core/jsonparse.h"
#include "support/fuzz_support.h"
#include "toolpages/charsamples.h"

#include <QJsonArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QJsonObject object = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    if (mode & 1) {
        // Every crop handed on is a real picture.
        for (const CharROI &crop : cropSamplesFromJson(object)) {
            if (crop.image.empty() || crop.image.type() != CV_8UC1 || !crop.label.empty())
                __builtin_trap();
        }
        return 0;
    }
    // Every stored sample is kept, with its label, whatever its picture.
    const std::vector<CharROI> samples = samplesFromJson(object);
    if (samples.size() != size_t(object.value(QStringLiteral("SampleArray")).toArray().size()))
        __builtin_trap();
    for (const CharROI &sample : samples) {
        if (!sample.image.empty() && sample.image.type() != CV_8UC1)
            __builtin_trap();
    }
    return 0;
}
