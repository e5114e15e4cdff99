// The two title bars of the home page's offline test faces, each with a return button.
#include "home/offlinetesttitlewidgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds: return button (no text, 32 x 32), title label (24 high, 70 wide or as wide as its text), stretch.
QPushButton *buildBar(QWidget *bar, const QString &buttonName, QLabel *label, const QString &labelName)
{
    // A layout built on the bar installs itself there, and the bar owns the button as its parent,
    // so callers delete neither.
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(bar);
    button->setObjectName(buttonName);
    button->setFixedSize(32, 32);
    label->setObjectName(labelName);
    // A minimum, not a fixed width, so that a longer translation can widen the label.
    label->setMinimumWidth(70);
    label->setFixedHeight(24);
    layout->addWidget(button);
    layout->addWidget(label);
    // Takes up the remaining width, which keeps button and title at the left.
    layout->addStretch(1);
    return button;
}

} // namespace

OfflineTestTitleWidget::OfflineTestTitleWidget(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(tr("离线测试"), this))
{
    // The label must exist already, so it is made in the initialiser list and the button only
    // here.
    m_returnButton
        = buildBar(this, QStringLiteral("ReturnBtnOfflineTest"), m_label, QStringLiteral("OfflineTestLabel"));
    connect(m_returnButton, &QPushButton::clicked, this, &OfflineTestTitleWidget::signalReturnToMainPage);
}

void OfflineTestTitleWidget::slotSetReturnBtnEnabled(bool enabled)
{
    m_returnButton->setEnabled(enabled);
}

// tr() yields the text of the language set at that moment, so the label is set anew on a language
// change. The button has no text to renew. Every event still goes on to QWidget.
void OfflineTestTitleWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_label->setText(tr("离线测试"));
    QWidget::changeEvent(event);
}

OfflineTestHistoryTitleWidget::OfflineTestHistoryTitleWidget(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(tr("运行历史"), this))
{
    // A local pointer is enough, as nothing uses this button after the connection.
    QPushButton *button = buildBar(this, QStringLiteral("ReturnBtnOfflineTestHistory"), m_label,
                                   QStringLiteral("OfflineTestHistoryLabel"));
    connect(button, &QPushButton::clicked, this, &OfflineTestHistoryTitleWidget::signalReturnToMainPage);
}

void OfflineTestHistoryTitleWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_label->setText(tr("运行历史"));
    QWidget::changeEvent(event);
}
