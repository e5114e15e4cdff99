// The width of a workspace's page column, which shows the home page, the wizard and with it every tool page.
#pragma once

#include <algorithm>

namespace pagecolumn {

// The image area beside the column takes this many times the column's width...
constexpr int ImageShare = 3;
// ...but the column is never wider than this, nor narrower than that: a narrower column would cut off the buttons
// at its right edge.
constexpr int Widest = 450;
constexpr int Narrowest = 400;

// The column's width in a workspace of the given width, when its pages need no more than the narrowest column.
constexpr int widthFor(int workspaceWidth)
{
    return std::clamp(workspaceWidth / (ImageShare + 1), Narrowest, Widest);
}

} // namespace pagecolumn
