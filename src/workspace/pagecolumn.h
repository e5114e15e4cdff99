// The width of a workspace's page column, which shows the home page, the wizard and with it every tool page.
#pragma once

#include <QList>

#include <algorithm>

class QWidget;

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

// A page shown in the column may ask for more room than its share through this property (an int, 0 or absent for
// none): the column widens for it, up to half the workspace, the picture beside keeping the other half.
constexpr const char *WantedWidthProperty = "pageColumnWantedWidth";

// Asks the column that shows page for the given width (0: no more than its share), through WantedWidthProperty.
// The column looks only at the pages that asked, so a page must ask here rather than set the property itself.
// GUI thread.
void askForWidth(QWidget *page, int width);
// The pages that asked for width and still exist, in any column.
QList<QWidget *> pagesAskingForWidth();

// The column's width for a shown page that asks for the given width, in a workspace of the given width.
constexpr int widthFor(int workspaceWidth, int wantedWidth)
{
    return std::max(widthFor(workspaceWidth), std::min(wantedWidth, workspaceWidth / 2));
}

} // namespace pagecolumn
