// Texts that carry invisible marks to steer their line breaks, and the same words without them for a screen reader.
#pragma once

#include <QString>

class QLabel;

// The text without the marks that only steer line breaks: zero-width spaces, word joiners and soft hyphens.
QString withoutBreakMarks(const QString &text);

// Shows text, marks and all, on label, and names the label by its words without the marks, which a screen reader
// would otherwise read between every character. Every text of such a label goes through here. GUI thread.
void setTextWithBreakMarks(QLabel *label, const QString &text);
