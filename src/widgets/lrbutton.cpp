// Two-part switch of which exactly one part is shown as chosen (for example OK / NG).
#include "widgets/lrbutton.h"

#include <QHBoxLayout>
#include <QPushButton>

// Lays out two push buttons whose clicks both reach slotPartClicked, which records the choice,
// restyles the parts and then announces it. The look comes from m_status alone. applyStatusStyles
// derives both style sheets from it, after a click as after setStatus.
LRButton::LRButton(const QString &leftText, const QString &rightText)
    : QWidget(nullptr)
    , m_leftText(leftText)
    , m_rightText(rightText)
{
    qRegisterMetaType<LRButton::Status>();
    auto *layout = new QHBoxLayout(this);
    m_leftButton = new QPushButton(leftText, this);
    m_rightButton = new QPushButton(rightText, this);
    layout->addWidget(m_leftButton);
    layout->addWidget(m_rightButton);
    connect(m_leftButton, &QPushButton::clicked, this, &LRButton::slotPartClicked);
    connect(m_rightButton, &QPushButton::clicked, this, &LRButton::slotPartClicked);
}

void LRButton::slotPartClicked()
{
    // sender() tells the two buttons apart, so this has to run as a slot of their signals.
    if (sender() == m_leftButton)
        m_status = Left;
    else if (sender() == m_rightButton)
        m_status = Right;
    applyStatusStyles();
    // Emitted last, so a handler that calls status() already gets the new choice.
    Q_EMIT clicked(Status(m_status));
}

void LRButton::setStatus(int status)
{
    // A 5 is returned as 5 by status(), while the right part looks chosen.
    m_status = status;
    applyStatusStyles();
}

void LRButton::setSwitchDisabled(bool disabled)
{
    if (disabled) {
        m_leftButton->setStyleSheet(m_disabledStyle);
        m_rightButton->setStyleSheet(m_disabledStyle);
    } else {
        // Graying leaves m_status alone, so the colours can be rebuilt from it.
        applyStatusStyles();
    }
    setDisabled(disabled);
}

void LRButton::applyStatusStyles()
{
    const bool left = m_status == Left;
    m_leftButton->setStyleSheet(left ? m_chosenStyle : m_notChosenStyle);
    m_rightButton->setStyleSheet(left ? m_notChosenStyle : m_chosenStyle);
}
