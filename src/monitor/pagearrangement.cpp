// The arrangement of a monitor page for its width.
#include "monitor/pagearrangement.h"

#include <algorithm>

namespace {

int toolBarWidth(const PagePartWidths &parts, bool twoRows)
{
    return twoRows ? std::max(parts.runControls, parts.zoomControls) + parts.toolBarRow
                   : parts.runControls + parts.zoomControls + parts.toolBarRow;
}

} // namespace

// Counts beside the picture are preferred, even at the cost of a second tool bar row. Under the
// picture, the tool bar has the whole width to itself.
PageArrangement pageArrangement(int width, const PagePartWidths &parts)
{
    // With controls of 300 and 200, row 20, spacing 10 and counts 250, one row needs 780 and two
    // need 580.
    for (const bool twoRows : { false, true }) {
        if (toolBarWidth(parts, twoRows) + parts.columnSpacing + parts.counts <= width)
            return { false, twoRows };
    }
    return { true, toolBarWidth(parts, false) > width };
}

int narrowestPageWidth(const PagePartWidths &parts)
{
    return std::max(toolBarWidth(parts, true), parts.counts);
}
