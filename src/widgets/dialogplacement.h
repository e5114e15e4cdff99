// Where a dialog opens: centred over its parent when it fits on the screen, else centred on the screen; or inside the
// program's window, shrunk to it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The rule itself. screen: the primary screen's available area; anchor: the parent's global rectangle
// (null: no parent); dialog: the dialog's size.
QPoint dialogPosition(const QRect &screen, const QRect &anchor, const QSize &dialog);

// Centres dialog over parent when there is one and the dialog's top then lies above the primary
// screen's available height minus the dialog's height; otherwise centres it in that available area.
void placeDialogOverParent(QWidget *dialog, QWidget *parent);

// The geometry of a dialog inside window (global): at most the window's size less margin on each side, never below
// minimum, centred over the window and kept inside it.
QRect dialogGeometryInWindow(const QRect &window, const QSize &dialog, const QSize &minimum, int margin);

// Shrinks dialog to the window that holds anchor, below the window's own title bar (down to what its layout needs),
// and centres it there.
void fitDialogInWindow(QWidget *dialog, QWidget *anchor);
