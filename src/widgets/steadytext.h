// Read-outs whose text changes with every result, kept at a steady size.
#pragma once

class QLabel;
class QString;

// Shows text in label, which keeps a fixed size that grows only when a wider text needs more room and never shrinks
// while its font stays; a new font measures it again. A label that may change its size asks its parents, up to the
// page, to lay themselves out again on every new text; one of a fixed size repaints only itself. The label should
// have room beside it (a spacer or a stretch) for the size it grows to. GUI thread.
void setSteadyText(QLabel *label, const QString &text);
