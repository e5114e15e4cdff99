// The read-outs of a tool result: result number, area and colour values, sent once per result.
#include "imageview/resultsignals.h"

#include "imageview/resultoverlay.h"

#include "core/logger.h"
#include "model/tooltyperecord.h"

using namespace ResultOverlay;

// An entry overwrites only the read-outs it gives, so after several entries of one result each
// value is that of the last entry that had it.
void ResultSignals::noteEntry(EntryReadouts &readouts, const QJsonObject &entry, const QString &toolType, int resultNum,
                              double area, double relativeArea)
{
    const ToolTypes::ToolTypeRecord &record = ToolTypes::record(toolType);
    // The match ignores case: a type whose name contains "counter" passes resultNum on, say 3, and
    // another type gives -1.
    readouts.setResultNumber(toolType.contains(QLatin1String("Counter"), Qt::CaseInsensitive) ? resultNum : -1);
    const auto setArea = [&readouts](double relative, double absolute) { readouts.setArea(relative, absolute); };
    // The area tools' results carry the area their limits are set on: relative on the main image, else absolute.
    if (record.rowRange == ToolTypes::RowRange::AreaOrAbsolute) {
        // Without the key the entry gives no area: the one before it stands.
        if (has(entry, XEnum::ToolDataKey::UseMainImage)) {
            // One of the two areas is real and the other is -1: with the flag true and a relative
            // area of 0.4 the pair is (0.4, -1), with it false (-1, area).
            if (entry.value(key(XEnum::ToolDataKey::UseMainImage)).toBool())
                setArea(relativeArea, -1);
            else
                setArea(-1, area);
        }
    } else if (record.rowRange == ToolTypes::RowRange::Area) {
        setArea(-1, area);
    } else {
        setArea(-1, -1);
    }

    const auto setRgb = [](int *to, int r, int g, int b) {
        to[0] = r;
        to[1] = g;
        to[2] = b;
    };
    // The -1 values still count as given, so emitReadouts sends them; the reference colour is left
    // as it was.
    if (!record.resultHasColour) {
        readouts.rgbGiven = true;
        setRgb(readouts.rgb, -1, -1, -1);
        return;
    }
    if (!has(entry, XEnum::ToolResultKey::ResultList))
        return;
    using K = XEnum::ToolResultKey;
    // Each item overwrites the one before, so the last item's colours stand. An empty list changes
    // nothing.
    for (const QJsonValue &value : list(entry, K::ResultList)) {
        const QJsonObject item = value.toObject();
        // The red key decides for its whole triple: without R all three channels are -1, while
        // with R present a missing G or B reads as 0.
        const auto channel = [&item](K k, bool present) { return present ? item.value(key(k)).toInt() : -1; };
        const bool rgb = has(item, K::R);
        const bool ref = has(item, K::RefR);
        const int r = channel(K::R, rgb), g = channel(K::G, rgb), b = channel(K::B, rgb);
        QLOG_DEBUG() << r << g << b;
        readouts.rgbGiven = true;
        setRgb(readouts.rgb, r, g, b);
        readouts.referenceRgbGiven = true;
        setRgb(readouts.referenceRgb, channel(K::RefR, ref), channel(K::RefG, ref), channel(K::RefB, ref));
    }
}

void ResultSignals::emitReadouts(const EntryReadouts &readouts)
{
    if (readouts.okNg)
        Q_EMIT signalShowOkNgLable();
    if (readouts.counted)
        Q_EMIT signalShowResultNumber(readouts.resultNumber);
    if (readouts.areaGiven)
        Q_EMIT signalShowArea(readouts.relativeArea, readouts.area);
    if (readouts.rgbGiven)
        Q_EMIT signalShowRGBLabel(readouts.rgb[0], readouts.rgb[1], readouts.rgb[2]);
    if (readouts.referenceRgbGiven)
        Q_EMIT signalShowRefRGBLabel(readouts.referenceRgb[0], readouts.referenceRgb[1], readouts.referenceRgb[2]);
}
