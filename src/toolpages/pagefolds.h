// The folding parameter groups of the tool pages: fold headers over their groups.
#pragma once

#include <QList>
#include <QPair>

class FoldPushButton;
class QWidget;

using FoldGroups = QList<QPair<FoldPushButton *, QWidget *>>;

// The headers carry their titles as button text in the form (so the form's translations hold them); each header
// then shows its text in its own title label.
void applyFoldTitles(const QList<FoldPushButton *> &headers);
// Flips the clicked header's folded state; its group shows exactly when it was folded before.
void toggleFoldGroup(const FoldGroups &folds, FoldPushButton *header);
