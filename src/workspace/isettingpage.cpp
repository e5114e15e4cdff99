// Base widget of the pages of a workspace's configuration area.
#include "workspace/isettingpage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QPainter>

namespace {

const QColor PageBackground(0x06, 0x0D, 0x15);

} // namespace

ISettingPage::ISettingPage(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<BtnReuseBody>("BtnReuseBody");
}

void ISettingPage::installWheelFilter(QObject *root, QObject *filter)
{
    if (!root || !filter)
        return;
    for (QComboBox *combo : root->findChildren<QComboBox *>())
        combo->installEventFilter(filter);
    for (QDoubleSpinBox *spin : root->findChildren<QDoubleSpinBox *>())
        spin->installEventFilter(filter);
}

QColor ISettingPage::pageBackground()
{
    return PageBackground;
}

void ISettingPage::paintPageBackground(QWidget *page)
{
    // The page covers itself whole, so nothing below it is painted when a part of it changes.
    if (!page->testAttribute(Qt::WA_OpaquePaintEvent))
        page->setAttribute(Qt::WA_OpaquePaintEvent);
    QPainter painter(page);
    painter.fillRect(page->rect(), PageBackground);
}

bool ISettingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        // Ignored, so Qt hands it on to the parents: a surrounding scroll area still scrolls.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ISettingPage::refreshView(int)
{ }

void ISettingPage::refreshPage()
{ }

void ISettingPage::saveSettings()
{ }

QWidget *ISettingPage::contentWidget()
{
    return this;
}
