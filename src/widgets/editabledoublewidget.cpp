// Decimal-number editor with a line edit and two arrow buttons, shown with three decimals and clamped to a range.
#include "widgets/editabledoublewidget.h"

#include "widgets/numbereditorframe.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Keeps a double in step with the text of a line edit, in both directions. Steps and setValue
// write the number into the edit with its signals blocked, while typing feeds the number back
// unclamped until the edit is finished and setValue brings it into range.
const int Decimals = 3;
const int DefaultMaxLength = 10;

QString decimalText(double value)
{
    return QString::number(value, 'f', Decimals);
}

} // namespace

EditableDoubleWidget::EditableDoubleWidget(QWidget *parent)
    : QWidget(parent)
{
    const NumberEditorParts parts = buildNumberEditor(this);
    m_pEdit = parts.edit;
    m_pBtnAdd = parts.add;
    m_pBtnSubtract = parts.subtract;

    // The edit must already be assigned, since this writes the starting text "0.000" into it.
    setValue(m_value);

    connect(m_pBtnAdd, &QPushButton::clicked, this, &EditableDoubleWidget::slotStepUp);
    connect(m_pBtnSubtract, &QPushButton::clicked, this, &EditableDoubleWidget::slotStepDown);
    connect(m_pEdit, &QLineEdit::textChanged, this, &EditableDoubleWidget::slotTextChanged);
    connect(m_pEdit, &QLineEdit::editingFinished, this, &EditableDoubleWidget::slotEditFinished);
}

// The signal goes out before m_value changes, so a directly connected listener that calls value()
// still sees the old number.
void EditableDoubleWidget::setValue(double value)
{
    if (value > m_maximum) {
        Q_EMIT signalOutRange();
        value = m_maximum;
    } else if (value < m_minimum) {
        Q_EMIT signalOutRange();
        value = m_minimum;
    }
    m_value = value;
    showValue();
}

void EditableDoubleWidget::setMinimum(double minimum)
{
    m_minimum = minimum;
}

// Only this setter recomputes the length, from both bounds, so a long minimum has to be set first:
// -1234567 needs 12 characters as "-1234567.000".
void EditableDoubleWidget::setMaximum(double maximum)
{
    m_maximum = maximum;
    // Room for the sign, the integer digits, the point and three decimals of either bound.
    m_pEdit->setMaxLength(
        qMax(DefaultMaxLength, qMax(decimalText(m_minimum).length(), decimalText(m_maximum).length())));
}

void EditableDoubleWidget::showValue()
{
    // Unblocked, the text would come back through slotTextChanged, rounding 1.23456 to 1.235 and
    // emitting signalValueChanged.
    const bool blocked = m_pEdit->blockSignals(true);
    m_pEdit->setText(decimalText(m_value));
    m_pEdit->blockSignals(blocked);
}

void EditableDoubleWidget::slotStepUp()
{
    // A step that passes the bound stops on it without signalOutRange: 99.5 becomes 100 with the
    // default maximum.
    m_value = qMin(m_value + 1, m_maximum);
    showValue();
    Q_EMIT signalValueFinished(m_value);
}

void EditableDoubleWidget::slotStepDown()
{
    m_value = qMax(m_value - 1, m_minimum);
    showValue();
    Q_EMIT signalValueFinished(m_value);
}

void EditableDoubleWidget::slotTextChanged(const QString &text)
{
    // Clamping here would disturb half-typed numbers: with a minimum of 10, the "2" of "25" is
    // already too small.
    m_value = text.toDouble(); // 0 for text that is no number
    Q_EMIT signalValueChanged(m_value);
}

void EditableDoubleWidget::slotEditFinished()
{
    // With the default range, "250" becomes 100 and "5" is rewritten as "5.000"; the signal then
    // carries the clamped number.
    setValue(m_pEdit->text().toDouble());
    Q_EMIT signalValueFinished(m_value);
}

void EditableDoubleWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        nameNumberEditorButtons(this);
    QWidget::changeEvent(event);
}

void EditableDoubleWidget::paintEvent(QPaintEvent *event)
{
    paintNumberEditor(this);
    QWidget::paintEvent(event);
}
