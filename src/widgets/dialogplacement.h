// Where a dialog opens: centred over its parent when it fits on the screen, else centred on the screen.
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
