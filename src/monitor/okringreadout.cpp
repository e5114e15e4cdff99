// The OK rate read-out inside its ring.
#include "monitor/okringreadout.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

// The ring at which the read-out shows at its full size, and the share of a diameter the three lines may fill
// inside the ring's stroke.
constexpr int FullRing = 160;
constexpr double StackShare = 0.62;
constexpr int RateFloorPx = 14;
constexpr int TextFloorPx = 10;

int lineHeight(QFont font, int px)
{
    font.setPixelSize(px);
    return QFontMetrics(font).height();
}

} // namespace

OkRingReadout okRingReadout(const QFont &font, int ringDiameter, int roomHeight)
{
    OkRingReadout readout;
    const double scale = std::min(1.0, double(std::max(ringDiameter, 1)) / FullRing);
    const auto scaled = [scale](int px, int floor) { return std::max(floor, int(std::lround(px * scale))); };
    readout.rateFontPx = scaled(readout.rateFontPx, RateFloorPx);
    readout.percentFontPx = scaled(readout.percentFontPx, TextFloorPx);
    readout.captionFontPx = scaled(readout.captionFontPx, TextFloorPx);

    const int rate = lineHeight(font, readout.rateFontPx);
    const int percent = lineHeight(font, readout.percentFontPx);
    const int caption = lineHeight(font, readout.captionFontPx);
    // A little air between the per cent sign and the caption where the ring has room for it.
    const int stack = rate + percent + caption;
    const int gap = std::clamp(int(ringDiameter * StackShare) - stack, 0, caption);
    readout.rateTop = std::max(0, (roomHeight - stack - gap) / 2);
    readout.percentTop = readout.rateTop + rate;
    readout.captionTop = readout.percentTop + percent + gap;
    return readout;
}

int okRingSmallestDiameter(const QFont &font)
{
    const int stack = lineHeight(font, RateFloorPx) + 2 * lineHeight(font, TextFloorPx);
    return int(std::ceil(stack / StackShare));
}
