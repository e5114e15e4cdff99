// Read-outs whose text changes with every result, kept at a steady size.
#include "widgets/steadytext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QSize>
#include <QString>

#include <algorithm>

namespace {

// text with every decimal digit a zero: the texts of one shape are as wide as its widest digits at most.
QString shapeOf(QString text)
{
    for (QChar &c : text) {
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            c = QLatin1Char('0');
    }
    return text;
}

// What a label's steady size was measured for, kept with the label. It measures the label again at once when its
// font changes after the size was fixed (a style sheet that reaches the label once it is placed in its page, a
// larger font).
class SteadyState : public QObject
{
public:
    explicit SteadyState(QLabel *label)
        : QObject(label)
        , formSize(label->minimumSize() == label->maximumSize() ? label->minimumSize() : QSize(0, 0))
    {
        label->installEventFilter(this);
    }

    // The fixed size its form gave it, which it never goes below.
    QSize formSize;
    // The widest text of its format that it keeps room for.
    QString reserve;
    // The widest text measured, and the line height of the font it was measured in.
    int advance = 0;
    int lineHeight = -1;
    // The shape of the last text that was found to fit, whatever its digits.
    QString fittingShape;

    void fixSize(QLabel *label, bool keepHeld)
    {
        const QFontMetrics metrics = label->fontMetrics();
        const int own = metrics.horizontalAdvance(label->text());
        const int widest
            = std::max({ own, metrics.horizontalAdvance(widestDigits(reserve, metrics)), keepHeld ? advance : 0 });
        advance = widest;
        lineHeight = metrics.height();
        fittingShape.clear();
        // The text's own size, with the room the widest text takes beyond it.
        const QSize needed = (label->sizeHint() + QSize(widest - own, 0)).expandedTo(formSize);
        label->setFixedSize(keepHeld ? needed.expandedTo(label->minimumSize()) : needed);
    }

    // Whether text fits the size measured in the label's present font: a text of the last shape that fitted does.
    bool fits(const QLabel *label, const QString &text)
    {
        const QFontMetrics metrics = label->fontMetrics();
        if (metrics.height() != lineHeight)
            return false;
        const QString shape = shapeOf(text);
        if (shape == fittingShape)
            return true;
        // Measuring the advance of a short text is cheap; laying the label out again is not.
        if (metrics.horizontalAdvance(widestDigits(shape, metrics)) > advance)
            return metrics.horizontalAdvance(text) <= advance;
        fittingShape = shape;
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
        // Measured once the label has taken the font in: its size hint is still the old one while it is told.
        if (label && event->type() == QEvent::FontChange)
            QMetaObject::invokeMethod(
                label, [this, label] { fixSize(label, false); }, Qt::QueuedConnection);
        return false;
    }
};

SteadyState *stateOf(QLabel *label)
{
    // Of no meta-object of its own: found by its type among the label's children.
    for (QObject *child : label->children()) {
        if (auto *state = dynamic_cast<SteadyState *>(child))
            return state;
    }
    return nullptr;
}

void showSteady(QLabel *label, const QString &text, const QString *reserve)
{
    SteadyState *state = stateOf(label);
    const bool reserveChanged = reserve && (!state || state->reserve != *reserve);
    if (state && !reserveChanged && label->text() == text)
        return;
    // The size from the style sheet's font, not from the default one the label has before it is first shown.
    label->ensurePolished();
    label->setText(text);
    const bool measured = state != nullptr;
    if (!state)
        state = new SteadyState(label);
    if (reserve)
        state->reserve = *reserve;
    if (measured && !reserveChanged && state->fits(label, text))
        return;
    // Grown for the new room or text; it never shrinks while the font stays.
    state->fixSize(label, measured && label->fontMetrics().height() == state->lineHeight);
}

} // namespace

QString widestDigits(const QString &text, const QFontMetrics &metrics)
{
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    QString shown = text;
    for (QChar &c : shown) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = widest;
    }
    return shown;
}

void setSteadyText(QLabel *label, const QString &text, const QString &reserve)
{
    if (label)
        showSteady(label, text, &reserve);
}

void setSteadyText(QLabel *label, const QString &text)
{
    if (label)
        showSteady(label, text, nullptr);
}
