// The parameter groups of a tool page under their fold headers.
#pragma once

class FoldPushButton;
class QWidget;

// A click flips the header's folded state and shows the container exactly when it was folded before.
void connectFoldGroup(FoldPushButton *header, QWidget *container);
// The form gives a header its title as button text (so the form's translations hold it); the header shows it in its
// own title label. Call again after retranslating the form.
void applyFoldTitle(FoldPushButton *header);
