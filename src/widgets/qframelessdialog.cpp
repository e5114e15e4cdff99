// Base of every dialog: a QDialog without the system frame, dragged by its own title bar.
#include "widgets/qframelessdialog.h"

#include "widgets/framelessscreenhook.h"
#include "widgets/qframelesshelper.h"

QFramelessDialog::QFramelessDialog(QWidget *parent, bool resizable, bool shadow, bool native)
    : QDialog(parent)
{
    m_helper = new QFramelessHelper(this, resizable, shadow, native, this);
    installFramelessScreenHook(this);
}

void QFramelessDialog::setMovable(bool movable)
{
    if (m_helper)
        m_helper->setMovable(movable);
}

void QFramelessDialog::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QFramelessHelper::paintWindow(m_helper, this);
}

bool QFramelessDialog::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    return QFramelessHelper::nativeWindowEvent(m_helper, eventType, message, result);
}
