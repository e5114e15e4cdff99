// Read-outs whose text changes with every result, kept at a steady size.
#include "widgets/steadytext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QVariant>

#include <algorithm>

namespace {

// The widest text the label's steady size was measured for, the line height of the font it was measured in, and the
// fixed size its form gave it, which it never goes below.
constexpr char MeasuredAdvance[] = "steadyTextAdvance";
constexpr char MeasuredLineHeight[] = "steadyTextLineHeight";
constexpr char FormSize[] = "steadyTextFormSize";

void fixSize(QLabel *label, bool keepHeld)
{
    const QFontMetrics metrics = label->fontMetrics();
    label->setProperty(
        MeasuredAdvance,
        std::max(metrics.horizontalAdvance(label->text()), keepHeld ? label->property(MeasuredAdvance).toInt() : 0));
    label->setProperty(MeasuredLineHeight, metrics.height());
    const QSize needed = label->sizeHint().expandedTo(label->property(FormSize).toSize());
    label->setFixedSize(keepHeld ? needed.expandedTo(label->minimumSize()) : needed);
}

// A font that changes after the size was fixed (a style sheet that reaches the label once it is placed in its
// page, a larger font) measures the label again at once.
class FontChangeWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
        // Measured once the label has taken the font in: its size hint is still the old one while it is told.
        if (label && event->type() == QEvent::FontChange)
            QMetaObject::invokeMethod(
                label, [label] { fixSize(label, false); }, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void setSteadyText(QLabel *label, const QString &text)
{
    if (!label || label->text() == text)
        return;
    // The size from the style sheet's font, not from the default one the label has before it is first shown.
    label->ensurePolished();
    label->setText(text);
    const bool measured = label->property(MeasuredLineHeight).isValid();
    if (!measured) {
        const bool fixedByForm = label->minimumSize() == label->maximumSize();
        label->setProperty(FormSize, fixedByForm ? label->minimumSize() : QSize(0, 0));
        label->installEventFilter(new FontChangeWatch(label));
    }
    const QFontMetrics metrics = label->fontMetrics();
    const bool sameFont = measured && label->property(MeasuredLineHeight).toInt() == metrics.height();
    // Measuring the advance of a short text is cheap; laying the label out again is not.
    if (sameFont && metrics.horizontalAdvance(text) <= label->property(MeasuredAdvance).toInt())
        return;
    fixSize(label, sameFont);
}
