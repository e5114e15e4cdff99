// The image view's marks on the result: the circle and the width edges a tool page's user picks as targets.
#pragma once

class IToolResultTargets
{
public:
    virtual ~IToolResultTargets() = default;
    // Renders the result overlays again (off the GUI thread), e.g. after the picking state changed.
    virtual void repaintResult() = 0;
    // The circle of a circle presence result marked while the user picks a reference circle.
    virtual void setCircleSelectIndex(int index) = 0;
    // The two edges of a width result marked as the measured pair.
    virtual void setWidthTargetIndex(int first, int second) = 0;
};
