// Texts from the sensor in labels: cut to what a label can show, the whole text in the label's tip.
#pragma once

#include <QString>

class QLabel;

// The most characters of a sensor's text a label shows: far more than a name a page lets a user type, far less than
// what would widen the window past any screen.
constexpr int MaxLabelTextLength = 256;

// Shows text on label, cut with "…" after MaxLabelTextLength characters; a cut text is whole in the label's tool
// tip, which is cleared otherwise.
void setSensorText(QLabel *label, const QString &text);
