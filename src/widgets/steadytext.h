// Read-outs whose text changes with every result, kept at a steady size.
#pragma once

class QFontMetrics;
class QLabel;
class QString;

// Shows text in label, which keeps a fixed size that grows only when a wider text needs more room and never shrinks
// while its font stays; a new font measures it again. A label that may change its size asks its parents, up to the
// page, to lay themselves out again on every new text; one of a fixed size repaints only itself. The label should
// have room beside it (a spacer or a stretch) for the size it grows to. GUI thread.
void setSteadyText(QLabel *label, const QString &text);
// The same, the label held from the start as wide as reserve needs: the widest text the read-out's format gives in
// a usual run, each of its digits standing for the font's widest digit ("100.00%" for a rate, "0000 ms" for a time
// of up to four digits), so that numbers that come and go within it never move the label. A wider text grows it.
void setSteadyText(QLabel *label, const QString &text, const QString &reserve);

// text with every decimal digit made the widest digit of the font: as wide as a number of that many digits shows.
QString widestDigits(const QString &text, const QFontMetrics &metrics);
