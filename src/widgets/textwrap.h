// Breaking a text into lines that fit a widget's width.
#pragma once

#include <QString>

class QWidget;

namespace Utils {

// The text broken into lines of the widget's font that reach its width less 10 pixels,
// joined with "\n"; a line ends with the character that reached the limit. GUI thread.
QString wrapTextToWidth(const QWidget *widget, const QString &text);

} // namespace Utils
