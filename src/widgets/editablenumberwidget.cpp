// Whole-number editor with a line edit and two arrow buttons, clamped to a range.
#include "widgets/editablenumberwidget.h"

#include "widgets/numbereditorframe.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QWheelEvent>

EditableNumberWidget::EditableNumberWidget(QWidget *parent)
    : QWidget(parent)
{
    const NumberEditorParts parts = buildNumberEditor(this);
    m_pEdit = parts.edit;
    m_pBtnAdd = parts.add;
    m_pBtnSubtract = parts.subtract;
    m_pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d*")), m_pEdit));

    setValue(0);

    connect(m_pBtnAdd, &QPushButton::clicked, this, &EditableNumberWidget::slotIncrement);
    connect(m_pBtnSubtract, &QPushButton::clicked, this, &EditableNumberWidget::slotDecrement);
    connect(m_pEdit, &QLineEdit::editingFinished, this, &EditableNumberWidget::slotEditFinished);
}

EditableNumberWidget::~EditableNumberWidget()
{
    // QWidget's destructor takes the focus from the line edit, which then reports its editing
    // finished: that must not reach this widget's slot once its own members are gone.
    disconnect(m_pEdit, nullptr, this, nullptr);
}

void EditableNumberWidget::setValue(int value)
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

void EditableNumberWidget::setMinimum(int minimum)
{
    m_minimum = minimum;
    updateMaxLength();
}

void EditableNumberWidget::setMaximum(int maximum)
{
    m_maximum = maximum;
    updateMaxLength();
}

void EditableNumberWidget::showValue()
{
    const bool blocked = m_pEdit->blockSignals(true);
    m_pEdit->setText(QString::number(m_value));
    m_pEdit->blockSignals(blocked);
}

void EditableNumberWidget::updateMaxLength()
{
    m_pEdit->setMaxLength(qMax(QString::number(m_minimum).length(), QString::number(m_maximum).length()));
}

void EditableNumberWidget::slotIncrement()
{
    if (m_value < m_maximum)
        m_value = m_value + 1;
    else
        m_value = m_maximum;
    showValue();
    Q_EMIT signalValueFinished(m_value);
    Q_EMIT signalValueChanged(m_value);
}

void EditableNumberWidget::slotDecrement()
{
    if (m_value > m_minimum)
        m_value = m_value - 1;
    else
        m_value = m_minimum;
    showValue();
    Q_EMIT signalValueChanged(m_value);
    Q_EMIT signalValueFinished(m_value);
}

void EditableNumberWidget::slotEditFinished()
{
    bool ok = false;
    const int typed = m_pEdit->text().toInt(&ok, 10);
    // Enter and the focus leaving afterwards both end the edit: an edit confirmed once and not
    // touched since is no new value.
    if (!m_pEdit->isModified() && (!ok || typed == m_value)) {
        showValue();
        return;
    }
    m_pEdit->setModified(false);
    setValue(ok ? typed : m_value);
    Q_EMIT signalValueChanged(m_value);
    Q_EMIT signalValueFinished(m_value);
}

void EditableNumberWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        nameNumberEditorButtons(this);
    QWidget::changeEvent(event);
}

void EditableNumberWidget::paintEvent(QPaintEvent *event)
{
    paintNumberEditor(this);
    QWidget::paintEvent(event);
}

void EditableNumberWidget::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
