// The hover bar of an offline image tile.
#include "results/operatewidget.h"

#include <QHBoxLayout>
#include <QPushButton>

// Lays out two fixed-size buttons and passes their clicks on as the bar's own signals.
// WA_StyledBackground is needed because a plain QWidget subclass would not paint a style sheet's
// background or border.
OperateWidget::OperateWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OperateWidget"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    auto *switchButton = new QPushButton(this);
    switchButton->setObjectName(QStringLiteral("SwitchTemplateBtn"));
    switchButton->setFixedSize(24, 24);
    auto *deleteButton = new QPushButton(this);
    deleteButton->setObjectName(QStringLiteral("DeleteButton"));
    deleteButton->setFixedSize(24, 24);
    // Equal stretches on both sides keep the pair centred.
    layout->addStretch();
    layout->addWidget(switchButton);
    layout->addWidget(deleteButton);
    layout->addStretch();
    // Signal to signal: clicked's checked argument is dropped.
    connect(deleteButton, &QPushButton::clicked, this, &OperateWidget::signalDeleteRequest);
    connect(switchButton, &QPushButton::clicked, this, &OperateWidget::signalSwitchTemplateImageRequest);
}
