// The folding parameter groups of the tool pages: fold headers over their groups.
#include "toolpages/pagefolds.h"

#include "widgets/foldpushbutton.h"

void applyFoldTitles(const QList<FoldPushButton *> &headers)
{
    for (FoldPushButton *header : headers) {
        if (header->text().isEmpty())
            continue;
        header->setTitle(header->text());
        header->setText(QString());
    }
}

void toggleFoldGroup(const FoldGroups &folds, FoldPushButton *header)
{
    for (const auto &fold : folds) {
        if (fold.first != header)
            continue;
        const bool wasFolded = header->isFolded();
        header->setFolded(!wasFolded);
        fold.second->setVisible(wasFolded);
    }
}
