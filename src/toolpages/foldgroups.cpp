// The parameter groups of a tool page under their fold headers.
#include "toolpages/foldgroups.h"

#include "widgets/foldpushbutton.h"

// Makes a header button fold its container and moves the button's text into the header's title;
// the click handler ends with the container, its context object.
void connectFoldGroup(FoldPushButton *header, QWidget *container)
{
    if (!header || !container)
        return;
    applyFoldTitle(header);
    QObject::connect(header, &QPushButton::clicked, container, [header, container] {
        const bool wasFolded = header->isFolded();
        header->setFolded(!wasFolded);
        container->setVisible(wasFolded);
    });
}

void applyFoldTitle(FoldPushButton *header)
{
    // Empty text means the title was already moved, so a repeated call does not blank it.
    if (!header || header->text().isEmpty())
        return;
    header->setTitle(header->text());
    header->setText(QString());
}
