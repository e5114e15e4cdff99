// Combo box that announces a left press before its list opens, so its owner can fill the list late.
#include "widgets/networkadaptercombobox.h"

#include <QMouseEvent>

NetworkAdapterComboBox::NetworkAdapterComboBox(QWidget *parent)
    : QComboBox(parent)
{ }

void NetworkAdapterComboBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QComboBox::mousePressEvent(event);
}
