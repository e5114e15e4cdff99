// Restyling a widget after a dynamic property that its style sheet selects on has changed.
#pragma once

class QString;
class QVariant;
class QWidget;

// Unpolishes and polishes the widget with its style, then schedules a repaint. GUI thread.
void repolish(QWidget *widget);
// Sets the dynamic property and restyles the widget, only when the value differs from the
// property's current one: state that changes with every result costs nothing while it stays.
// True when it changed. GUI thread.
bool setStyleState(QWidget *widget, const char *name, const QVariant &value);
// Sets the widget's own style sheet only when it differs from the one it has. GUI thread.
void setStyleSheetIfChanged(QWidget *widget, const QString &styleSheet);
