// The per-entry signals of a tool result: result number, area and colour values.
#include "imageview/resultsignals.h"

#include "imageview/resultoverlay.h"

#include "core/logger.h"

using namespace ResultOverlay;

void ResultSignals::emitEntrySignals(const QJsonObject &entry, const QString &toolType, int resultNum, double area,
                                     double relativeArea)
{
    using T = XEnum::ToolType;

    Q_EMIT signalShowResultNumber(toolType.contains(QLatin1String("Counter"), Qt::CaseInsensitive) ? resultNum : -1);

    if (toolType == key(T::BlobGrayArea) || toolType == key(T::ColorShapeAreaBlob)) {
        if (has(entry, XEnum::ToolDataKey::UseMainImage)) {
            if (entry.value(key(XEnum::ToolDataKey::UseMainImage)).toBool())
                Q_EMIT signalShowArea(relativeArea, -1);
            else
                Q_EMIT signalShowArea(-1, area);
        }
    } else if (toolType == key(T::BlobHasOrNot)) {
        Q_EMIT signalShowArea(-1, area);
    } else {
        Q_EMIT signalShowArea(-1, -1);
    }

    if (toolType != key(T::ColorRecognition)) {
        Q_EMIT signalShowRGBLabel(-1, -1, -1);
        return;
    }
    if (!has(entry, XEnum::ToolResultKey::ResultList))
        return;
    using K = XEnum::ToolResultKey;
    for (const QJsonValue &value : list(entry, K::ResultList)) {
        const QJsonObject item = value.toObject();
        const auto channel = [&item](K k, bool present) { return present ? item.value(key(k)).toInt() : -1; };
        const bool rgb = has(item, K::R);
        const bool ref = has(item, K::RefR);
        const int r = channel(K::R, rgb), g = channel(K::G, rgb), b = channel(K::B, rgb);
        QLOG_DEBUG() << r << g << b;
        Q_EMIT signalShowRGBLabel(r, g, b);
        Q_EMIT signalShowRefRGBLabel(channel(K::RefR, ref), channel(K::RefG, ref), channel(K::RefB, ref));
    }
}
