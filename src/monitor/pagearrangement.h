// How a monitor page arranges its parts in the width it is given: the picture beside its counts when both fit, else
// the counts under the picture; the picture's tool bar on one row when it fits, else its zoom controls on a second.
#pragma once

struct PageArrangement
{
    bool countsUnderPicture = false;
    bool toolBarInTwoRows = false;

    bool operator==(const PageArrangement &other) const
    {
        return countsUnderPicture == other.countsUnderPicture && toolBarInTwoRows == other.toolBarInTwoRows;
    }
};

// The least widths the page's parts need, each with its own margins and spacing.
struct PagePartWidths
{
    int runControls = 0; // the verdict and the run buttons
    int zoomControls = 0; // the capture and zoom controls
    int toolBarRow = 0; // what a tool bar row adds to its controls: its margins, and the spacing between the two groups
    int counts = 0; // the column of the device, its counts and its buttons
    int columnSpacing = 0; // between the picture column and the counts beside it
};

// The arrangement that shows every part whole in width, the widest one that fits.
PageArrangement pageArrangement(int width, const PagePartWidths &parts);

// The least width a page needs in its narrowest arrangement.
int narrowestPageWidth(const PagePartWidths &parts);
