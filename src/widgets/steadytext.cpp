// Read-outs whose text changes with every result, kept at a steady size.
#include "widgets/steadytext.h"

#include <QLabel>
#include <QString>

void setSteadyText(QLabel *label, const QString &text)
{
    if (!label || label->text() == text)
        return;
    // The size from the style sheet's font, not from the default one the label has before it is first shown.
    label->ensurePolished();
    label->setText(text);
    const QSize needed = label->sizeHint();
    const bool fixed = label->minimumSize() == label->maximumSize();
    const QSize held = label->minimumSize();
    if (fixed && needed.width() <= held.width() && needed.height() <= held.height())
        return;
    label->setFixedSize(fixed ? needed.expandedTo(held) : needed);
}
