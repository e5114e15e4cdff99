// Union and removal of hue ranges that may wrap round 180.
#include "colorrender/color_render.h"

#include <algorithm>
#include <iostream>

namespace dravel {
namespace zt_tools {
namespace color_render {

namespace {

// Combines two hue ranges into the one range that the parameters can hold, so a result may cover
// more or less than the exact union or difference. A plain range runs from low to high; a wrapped
// one selects the hues up to low and those from high on. Both public functions choose a case by
// the two wrap flags and write the result through setResult; removal then simplifies it. Bounds
// are taken by value, so the outputs may be the caller's own input variables. Progress is printed
// to standard output.
void setResult(int low, int high, bool wrapped, int &outLow, int &outHigh, bool &outWrapped)
{
    outLow = low;
    outHigh = high;
    outWrapped = wrapped;
}

// A wrapped range that reaches an end of the hue circle becomes plain.
void simplifyWrapped(int &low, int &high, bool &wrapped)
{
    if (!wrapped)
        return;
    // The few hues at the short end are given up: wrapped (1, 170) becomes 170..180, and wrapped
    // (10, 179) becomes 0..10.
    if (low <= 1) {
        low = high;
        high = 180;
        wrapped = false;
    } else if (high >= 179) {
        high = low;
        low = 0;
        wrapped = false;
    }
}

} // namespace

void merge_h_values(int low1, int high1, bool wrapped1, int low2, int high2, bool wrapped2, int &low, int &high,
                    bool &wrapped)
{
    if (!wrapped1 && !wrapped2) {
        std::cout << "type1\n";
        int h1Low = low1, h1High = high1, h2Low = low2, h2High = high2;
        // Orders the ranges by their low bound, so that the gap below is measured from the first
        // to the second.
        if (low2 < low1) {
            std::swap(h1Low, h2Low);
            std::swap(h1High, h2High);
        }
        std::cout << "h1_low:" << h1Low << " h1_high:" << h1High << " h2_low:" << h2Low << " h2_high:" << h2High
                  << "\n";
        if (h2Low < h1High) {
            setResult(h1Low, std::max(h1High, h2High), false, low, high, wrapped);
        } else {
            const int gap = h2Low - h1High;
            // Bridges the middle gap unless it is wider than the distance to either end of the
            // scale. 0..10 and 170..180 have a gap of 160 and become wrapped (10, 170); 20..30 and
            // 50..60 have a gap of 20 and become 20..60.
            if (h1Low < gap && 180 - h2High < gap)
                setResult(h1High, h2Low, true, low, high, wrapped);
            else
                setResult(h1Low, h2High, false, low, high, wrapped);
        }
    } else if (wrapped1 != wrapped2) {
        std::cout << "type2\n";
        const int rLow = wrapped1 ? low1 : low2;
        const int rHigh = wrapped1 ? high1 : high2;
        const int nLow = wrapped1 ? low2 : low1;
        const int nHigh = wrapped1 ? high2 : high1;
        // A plain range inside one arm adds nothing. Otherwise the nearer arm grows to take it in:
        // wrapped (10, 170) with 30..50 gives (50, 170). If at most 3 hues separate it from both
        // arms, everything is selected.
        if (rLow >= nHigh || nLow >= rHigh)
            setResult(rLow, rHigh, true, low, high, wrapped);
        else if (nLow - rLow <= 3 && rHigh - nHigh <= 3)
            setResult(0, 180, false, low, high, wrapped);
        else if (nLow - rLow < rHigh - nHigh)
            setResult(nHigh, rHigh, true, low, high, wrapped);
        else
            setResult(rLow, nLow, true, low, high, wrapped);
    } else {
        std::cout << "type3\n";
        int bounds[4] = { low1, high1, low2, high2 };
        // With both lows below both highs, the middle two are the larger low and the smaller high:
        // (10, 170) and (20, 160) give (20, 160).
        std::sort(bounds, bounds + 4);
        setResult(bounds[1], bounds[2], true, low, high, wrapped);
    }
    std::cout << "after merge:" << low << " " << high << std::endl;
}

void delete_h_values(int low1, int high1, bool wrapped1, int low2, int high2, bool wrapped2, int &low, int &high,
                     bool &wrapped)
{
    const int a = low1, b = high1, c = low2, d = high2;
    if (!wrapped1 && !wrapped2) {
        std::cout << "type1\n";
        // A cut inside the range leaves two pieces, of which the longer is kept: 10..100 without
        // 20..40 gives 40..100. If nothing remains the result is 0..0.
        if (d <= a || c >= b)
            setResult(a, b, false, low, high, wrapped);
        else if (c <= a && d <= b)
            setResult(d, b, false, low, high, wrapped);
        else if (c <= a)
            setResult(0, 0, false, low, high, wrapped);
        else if (d > b)
            setResult(a, c, false, low, high, wrapped);
        else if (c - a < b - d)
            setResult(d, b, false, low, high, wrapped);
        else
            setResult(a, c, false, low, high, wrapped);
    } else if (wrapped1 && !wrapped2) {
        std::cout << "type2\n";
        // An arm is cut back to the near edge of the removed range, and what lies further in goes
        // too: wrapped (20, 160) without 5..10 gives (5, 160).
        setResult(std::min(a, c), std::max(b, d), true, low, high, wrapped);
    } else if (!wrapped1 && wrapped2) {
        std::cout << "type3\n";
        if (a < c)
            setResult(a < c && d < b ? c : a, d < b ? d : c, true, low, high, wrapped);
        else if (d <= b)
            setResult(c, b, true, low, high, wrapped);
        else if (a > c)
            setResult(a, b, false, low, high, wrapped);
        else
            setResult(a, a, true, low, high, wrapped);
    } else {
        std::cout << "type4\n";
        // What can remain is c..a and b..d, and the longer piece wins: (40, 150) without (10, 160)
        // leaves 10..40 and 150..160, so 10..40 is kept.
        if (!(a < d && c < b))
            setResult(c, d, false, low, high, wrapped);
        else if (a < c)
            setResult(b < d ? b : 0, b < d ? d : 0, false, low, high, wrapped);
        else if (b >= d)
            setResult(c, a, false, low, high, wrapped);
        else if (c < a)
            setResult(a - c < d - b ? b : c, a - c < d - b ? d : a, false, low, high, wrapped);
        else
            setResult(b, d, false, low, high, wrapped);
    }
    // Has an effect only on the cases that returned a wrapped range.
    simplifyWrapped(low, high, wrapped);
}

} // namespace color_render
} // namespace zt_tools
} // namespace dravel
