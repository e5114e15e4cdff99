// The OK rate read-out inside its ring: the rate, its per cent sign and its caption stacked in the ring's middle,
// their type shrinking with a small ring down to a floor that still reads.
#pragma once

class QFont;

struct OkRingReadout
{
    int rateFontPx = 30;
    int percentFontPx = 12;
    int captionFontPx = 14;
    // Where each line's top lies, counted from the top of the room the ring is drawn in.
    int rateTop = 0;
    int percentTop = 0;
    int captionTop = 0;
};

// The read-out for a ring of that diameter drawn centred in room of that height, in font's family.
OkRingReadout okRingReadout(const QFont &font, int ringDiameter, int roomHeight);

// The smallest ring whose read-out, at its smallest type, still fits inside the ring.
int okRingSmallestDiameter(const QFont &font);
