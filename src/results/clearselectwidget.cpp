// The selection badge of the offline image strip.
#include "results/clearselectwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Shows a fixed-size badge with a count and a button whose click is passed on as signalClear().
// The badge does not change its own count: the receiver clears the selection and calls setCount().
// The label is empty until the first setCount(). Label, spacing and button take 60 + 4 + 16 = 80
// of the 96 pixels.
ClearSelectWidget::ClearSelectWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ClearSelectWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(96, 26);
    auto *layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_countLabel = new QLabel(this);
    m_countLabel->setFixedSize(60, 20);
    auto *button = new QPushButton(this);
    button->setObjectName(QStringLiteral("ClearSelectBtn"));
    button->setFixedSize(16, 16);
    layout->addWidget(m_countLabel);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &ClearSelectWidget::signalClear);
}

void ClearSelectWidget::setCount(int count)
{
    m_countLabel->setText(tr("已选%1项").arg(count));
}

QString ClearSelectWidget::text() const
{
    return m_countLabel->text();
}
