// The OK rate's ring: its track, and over it the arc of the rate, from the top clockwise.
#pragma once

#include <optional>

class QPixmap;
class QSize;

// The track scaled to fit room, with the arc of ratePercent (0 to 100) over it; no arc without a rate.
QPixmap okRingPicture(const QPixmap &track, const QSize &room, std::optional<int> ratePercent);
