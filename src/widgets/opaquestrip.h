// A strip over a plain colour made opaque, so that repainting it repaints nothing below it.
#pragma once

class QColor;
class QWidget;

// The widget fills its own rectangle with background before it paints, and draws no background of its own (a style
// sheet's is not drawn). A text or a bar that changes with every result then costs its own strip, never the pages
// below it. The widget must lie wholly over that colour (no rounded corner, gradient or picture below it). GUI thread.
void makeOpaqueStrip(QWidget *widget, const QColor &background);
