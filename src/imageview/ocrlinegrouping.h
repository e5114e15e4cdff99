// Grouping of OCR character boxes into text lines by their vertical overlap.
#pragma once

#include <vector>

// The vertical extent and the centre of one character box, in a frame where its text lines lie horizontal.
struct OcrLineSpan
{
    double top = 0;
    double bottom = 0;
    double centreX = 0;
    double centreY = 0;
};

// Boxes sorted by centre y (ties keep their order); each box not yet placed starts a line, and every later box joins
// it when its vertical overlap with the box last added is more than half their joint span. Lines run from top to
// bottom, a line's boxes from left to right; the result holds indices into spans. No boxes give no lines.
std::vector<std::vector<int>> groupOcrTextLines(const std::vector<OcrLineSpan> &spans);
