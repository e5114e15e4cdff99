// How a tool page's labels show its title and the algorithm time.
#pragma once

#include <QString>

class QLabel;

// The title label shows the name as plain text.
void setTitleLabel(QLabel *label, const QString &name);
// The algorithm time as a page's lb_algorCost shows it: the whole decimal number with its unit, as the tool cards
// show it ("123456 ms").
QString algorithmTimeText(int milliseconds);
