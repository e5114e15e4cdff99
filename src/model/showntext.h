// Texts from the sensor cut to what a read-out can show, so that no pushed text is laid out whole.
#pragma once

#include <QString>

namespace XStruct {

// A pushed result's output string, drawn word-wrapped under the picture: the strings an output configuration makes
// of a full project stay well below it, while more would cover the picture the text explains.
constexpr int MaxPictureTextLength = 1024;
// The same string in the output page's preview, which scrolls: a hundred lines of the page's width.
constexpr int MaxPreviewTextLength = 8192;
// One cell or one line of a read-out, such as a decoded code: as much as a name on a label.
constexpr int MaxReadoutTextLength = 256;
// The most of a cut text that a tool tip holds: longer than any code a sensor decodes, short enough to lay out at once.
constexpr int MaxTipTextLength = 32767;

// text when it has at most maxLength characters; else its first maxLength - 1 characters followed by "…".
// A character pair that would be split is left out whole.
QString shownText(const QString &text, int maxLength);

// The tool tip that goes with shownText(text, maxLength): empty when text is shown whole, else text cut to
// MaxTipTextLength.
QString cutTextTip(const QString &text, int maxLength);

} // namespace XStruct
