// Whole-number editor with a line edit and two arrow buttons, clamped to a range.
#include "widgets/editablenumberwidget.h"

#include "widgets/kiteditorsresources.h"

#include <QBitmap>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QWheelEvent>

EditableNumberWidget::EditableNumberWidget(QWidget *parent)
    : QWidget(parent)
{
    initKitEditorsResources();
    setFixedSize(120, 26);

    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("m_pEdit"));
    m_pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d*")), m_pEdit));
    m_pEdit->setMaxLength(10);
    m_pEdit->setAlignment(Qt::AlignCenter);

    m_pBtnAdd = new QPushButton(this);
    m_pBtnAdd->setObjectName(QStringLiteral("pBtnAdd"));
    m_pBtnAdd->setIcon(QIcon(QStringLiteral(":/image/resources/image/SettingPages/solid_triangle_up.png")));
    m_pBtnAdd->setFixedSize(16, 11);

    m_pBtnSubtract = new QPushButton(this);
    m_pBtnSubtract->setObjectName(QStringLiteral("pBtnSubtract"));
    m_pBtnSubtract->setIcon(QIcon(QStringLiteral(":/image/resources/image/SettingPages/solid_triangle_down.png")));
    m_pBtnSubtract->setFixedSize(16, 11);

    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(m_pBtnAdd);
    buttons->addWidget(m_pBtnSubtract);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pEdit);
    row->addLayout(buttons);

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
    setValue(ok ? typed : m_value);
    Q_EMIT signalValueChanged(m_value);
    Q_EMIT signalValueFinished(m_value);
}

void EditableNumberWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    QBitmap mask(size());
    mask.clear();
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(Qt::color1);
        maskPainter.drawRoundedRect(mask.rect(), 10, 10, Qt::AbsoluteSize);
    }
    setMask(mask);

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), QColor(QStringLiteral("#121820")));
    painter.end();
    QWidget::paintEvent(event);
}

void EditableNumberWidget::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
