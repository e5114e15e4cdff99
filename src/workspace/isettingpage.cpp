// Base widget of the pages of a workspace's configuration area.
#include "workspace/isettingpage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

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

void ISettingPage::paintPageBackground(QWidget *page)
{
    QPainter painter(page);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(0, 0, page->width(), page->height());
    painter.fillPath(path, QColor("#060D15"));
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
