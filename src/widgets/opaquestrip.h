// A strip over a plain colour made opaque, so that repainting it repaints nothing below it.
#pragma once

#include <QBrush>

#include <functional>
#include <optional>

class QColor;
class QWidget;

// The widget fills its own rectangle with background before it paints, and draws no background of its own (a style
// sheet's is not drawn). A text or a bar that changes with every result then costs its own strip, never the pages
// below it. The widget must lie wholly over that colour (no rounded corner, gradient or picture below it). GUI thread.
void makeOpaqueStrip(QWidget *widget, const QColor &background);
// The same over what another widget paints below: background() gives the brush of what lies below the strip, in
// the strip's own coordinates (a gradient placed where the widget below draws it), or nothing while the strip does
// not lie over one plain look (over a rounded edge, say); the strip is then painted over what lies below, as Qt
// does. Asked again when the strip moves, changes its size or is shown, and by refreshOpaqueStrip.
void makeOpaqueStrip(QWidget *widget, std::function<std::optional<QBrush>()> background);
// Asks the strip's background again, once what lies below it has changed (a panel that turned red).
void refreshOpaqueStrip(QWidget *widget);
// The same for a widget whose own background is a plain colour (its palette's, which a style sheet's background-color
// sets): the strip is filled with that colour, so the style sheet keeps saying what it is. While the colour is not
// opaque (a translucent one, or none yet), the widget stays as Qt paints it, over what lies below.
void makeOwnBackgroundOpaque(QWidget *widget);
