// What the workspace needs of the image page's ROI view.
#pragma once

class IRoiView
{
public:
    virtual ~IRoiView() = default;
    // Whether results are drawn; false also clears the result shown.
    virtual void setResultShowStatus(bool show) = 0;
    // Forgets the stored output string.
    virtual void clearOutputString() = 0;
    // Removes every item and forgets the ROI items.
    virtual void clearScene() = 0;
    // Cancels a pending ROI draw.
    virtual void cancelDrawRoi() = 0;
    // Forgets the last result.
    virtual void clearResult(bool repaint) = 0;
    // Shows or hides the ROI items by kind.
    virtual void showRoi(bool showSearchRoi, bool showExcludeRoi, bool showToolRoi) = 0;
    // Makes the ROI items of each kind editable or locked.
    virtual void setRoiEditable(bool search, bool tool, bool exclude) = 0;
};
