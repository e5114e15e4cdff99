// How a ROI item draws itself: outline pens and colours, handle size, fill, label and erase colours.
#pragma once

#include <QColor>
#include <QString>

struct RoiStyle
{
    double contrSize = 8.0; // handle radius before the item's scale factor
    QColor mainColor { 0, 100, 200, 255 }; // outline, neither selected nor focused
    QColor secondColor { 0, 180, 0, 255 }; // outline when selected or focused, and the handles
    double penWidth = 2.0;
    double selectedPenWidth = 3.0; // also the handles' pen width
    QColor fillColor { 0, 0, 0, 0 };
    QColor eraseColor { 230, 127, 20, 255 }; // erased pixels of the erase image
    QString label; // written along the top edge
    double labelSize = 16.0; // pixel size before the scale factor
    QColor labelColor { 255, 100, 50, 255 };
};
