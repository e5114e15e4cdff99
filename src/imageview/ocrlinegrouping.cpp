// Grouping of OCR character boxes into text lines by their vertical overlap.
#include "imageview/ocrlinegrouping.h"

#include <algorithm>
#include <numeric>

namespace {

// Two boxes share a line when their vertical overlap is more than this part of their joint span.
constexpr double SameLineRatio = 0.5;

bool sameLine(const OcrLineSpan &a, const OcrLineSpan &b)
{
    const double overlap = std::max(0.0, std::min(a.bottom, b.bottom) - std::max(a.top, b.top));
    const double span = std::max(a.bottom, b.bottom) - std::min(a.top, b.top) + 1e-7;
    return overlap / span > SameLineRatio;
}

} // namespace

std::vector<std::vector<int>> groupOcrTextLines(const std::vector<OcrLineSpan> &spans)
{
    std::vector<int> order(spans.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&spans](int a, int b) { return spans[size_t(a)].centreY < spans[size_t(b)].centreY; });

    std::vector<bool> placed(order.size(), false);
    std::vector<std::vector<int>> lines;
    for (size_t first = 0; first < order.size(); ++first) {
        if (placed[first])
            continue;
        placed[first] = true;
        std::vector<int> line { order[first] };
        for (size_t next = first + 1; next < order.size(); ++next) {
            if (!placed[next] && sameLine(spans[size_t(line.back())], spans[size_t(order[next])])) {
                placed[next] = true;
                line.push_back(order[next]);
            }
        }
        std::stable_sort(line.begin(), line.end(),
                         [&spans](int a, int b) { return spans[size_t(a)].centreX < spans[size_t(b)].centreX; });
        lines.push_back(std::move(line));
    }
    return lines;
}
