// Restyling a widget after a dynamic property that its style sheet selects on has changed.
#pragma once

class QWidget;

// Unpolishes and polishes the widget with its style, then schedules a repaint. GUI thread.
void repolish(QWidget *widget);
