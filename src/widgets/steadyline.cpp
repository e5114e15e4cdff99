// A word-wrapped read-out line across its column, kept at a steady size.
#include "widgets/steadyline.h"

#include "widgets/steadytext.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

QString shapeOf(QString text)
{
    for (QChar &c : text) {
        if (c.isDigit())
            c = QLatin1Char('0');
    }
    return text;
}

} // namespace

SteadyTextLine::SteadyTextLine(QLabel *label)
    : QWidget(label->parentWidget())
    , m_label(label)
    , m_formHeight(label->minimumHeight())
{
    setObjectName(label->objectName() + QStringLiteral("_line"));
    setSizePolicy(QSizePolicy(label->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed));
    if (auto *column = qobject_cast<QBoxLayout *>(label->parentWidget() ? label->parentWidget()->layout() : nullptr)) {
        // The index has to be read while the label is still in the layout. It is -1 when the label
        // lies elsewhere, such as in a nested layout, and then the holder is put in no layout
        // here.
        const int at = column->indexOf(label);
        if (at >= 0) {
            column->removeWidget(label);
            column->insertWidget(at, this);
        }
    }
    // Read before setParent, which hides the label as part of moving it.
    const bool shown = !label->isHidden();
    label->setParent(this);
    label->move(0, 0);
    label->setVisible(shown);
    setVisible(shown);
    label->installEventFilter(this);
    measure();
}

void SteadyTextLine::setText(const QString &text)
{
    if (text == m_label->text())
        return;
    // Only a text of another shape than the last one can need more lines: its numbers have more digits.
    const QString shape = shapeOf(text);
    if (shape != m_shape) {
        m_shape = shape;
        if (heightFor(text) > height()) {
            // measure() reads the label's own text, so the new text must be in place before the
            // height is worked out.
            m_label->setText(text);
            measure();
            return;
        }
    }
    m_label->setText(text);
}

void SteadyTextLine::setReserve(const QString &reserve)
{
    if (reserve == m_reserve)
        return;
    m_reserve = reserve;
    measure();
}

bool SteadyTextLine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label) {
        switch (event->type()) {
        // These two events follow the label's own state even while an ancestor is hidden, so
        // showing the label inside a hidden holder brings the holder back.
        case QEvent::ShowToParent:
            show();
            break;
        case QEvent::HideToParent:
            hide();
            break;
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // Measured once the label has taken the new font in.
            QMetaObject::invokeMethod(
                this, [this] { measure(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SteadyTextLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    measure();
}

int SteadyTextLine::heightFor(const QString &text) const
{
    const QMargins margins = m_label->contentsMargins();
    const int extra = 2 * m_label->margin();
    // At least 1, for a holder that is still narrower than the label's margins.
    const int width = std::max(1, this->width() - margins.left() - margins.right() - extra);
    // The huge height leaves wrapped lines room to run on, so the width alone decides how many
    // there are.
    const QRect bounds = m_label->fontMetrics().boundingRect(
        QRect(0, 0, width, 1 << 20), int(m_label->alignment()) | (m_label->wordWrap() ? Qt::TextWordWrap : 0), text);
    return bounds.height() + margins.top() + margins.bottom() + extra;
}

void SteadyTextLine::measure()
{
    m_label->ensurePolished();
    m_shape = shapeOf(m_label->text());
    // The tallest need wins: a form height of 20, a reserve needing 36 and a text needing 18 give
    // 36.
    const int needed = std::max(
        { m_formHeight, heightFor(widestDigits(m_reserve, m_label->fontMetrics())), heightFor(m_label->text()) });
    // An unchanged height is not set again, which spares the parents a new layout. The height
    // depends on the width and not on the old height, so a resize that leads back here settles at
    // once.
    if (needed != minimumHeight() || needed != maximumHeight())
        setFixedHeight(needed);
    if (m_label->size() != QSize(width(), needed))
        m_label->setFixedSize(width(), needed);
}
