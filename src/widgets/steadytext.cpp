// Read-outs whose text changes with every result, kept at a steady size.
#include "widgets/steadytext.h"

#include <QLabel>
#include <QString>
#include <QVariant>

namespace {

// The most characters a label's steady size was measured for.
constexpr char MeasuredLength[] = "steadyTextLength";

} // namespace

void setSteadyText(QLabel *label, const QString &text)
{
    if (!label || label->text() == text)
        return;
    // The size from the style sheet's font, not from the default one the label has before it is first shown.
    label->ensurePolished();
    label->setText(text);
    const bool fixed = label->minimumSize() == label->maximumSize();
    // Read-outs are numbers, whose digits are all as wide: a text no longer than one measured before fits. Measuring
    // lays the text out, which costs more than showing it.
    if (fixed && text.size() <= label->property(MeasuredLength).toInt())
        return;
    label->setProperty(MeasuredLength, text.size());
    const QSize needed = label->sizeHint();
    const QSize held = label->minimumSize();
    if (fixed && needed.width() <= held.width() && needed.height() <= held.height())
        return;
    label->setFixedSize(fixed ? needed.expandedTo(held) : needed);
}
