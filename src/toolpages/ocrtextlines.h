// The character boxes of an OCR region grouped into its text lines, in the region's own frame.
#pragma once

#include "model/roidata.h"

#include <vector>

// A character box or a region as a rotated rectangle; the angle is in radians.
struct CharBox
{
    float centreX = 0;
    float centreY = 0;
    double width = 0;
    double height = 0;
    double angle = 0;
};

// A ROI record of the view read as a rotated rectangle: the centre from its top-left corner and size, the angle from
// AngleDegree.
CharBox charBoxOf(const XStruct::RoiData &roi);

// Groups the boxes into the text lines of the region: the boxes are turned into the region's upright frame, where its
// lines lie horizontal, and grouped there; lines run from top to bottom, a line's boxes from left to right, each box
// mapped back into picture coordinates. Fewer than two boxes give a single line holding them, possibly none.
std::vector<std::vector<CharBox>> getTextLines(const CharBox &region, const std::vector<CharBox> &boxes);

// The boxes carried along by the rigid motion that takes reference onto current.
std::vector<CharBox> transformRoisByFixture(const CharBox &reference, const CharBox &current,
                                            const std::vector<CharBox> &boxes);
