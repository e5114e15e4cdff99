// Base of the main window: a QWidget without the system frame, dragged by its own title bar.
#include "widgets/qframelesswidget.h"

#include "widgets/framelessscreenhook.h"
#include "widgets/qframelesshelper.h"

namespace {
// Holds one check for the whole application that decides whether a new frameless window is
// maximised at construction; the window then leaves painting and native messages to its helper.
std::function<bool()> &smallScreenCheck()
{
    static std::function<bool()> check;
    return check;
}
} // namespace

void QFramelessWidget::setSmallScreenCheck(std::function<bool()> check)
{
    smallScreenCheck() = std::move(check);
}

QFramelessWidget::QFramelessWidget(QWidget *parent, bool resizable, bool shadow, bool native)
    : QWidget(parent)
{
    // An empty check is skipped, as calling it would throw. m_helper is still null during
    // showMaximized(), which the helper's static functions accept.
    if (smallScreenCheck() && smallScreenCheck()())
        showMaximized();
    m_helper = new QFramelessHelper(this, resizable, shadow, native, this);
    installFramelessScreenHook(this);
}

void QFramelessWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QFramelessHelper::paintWindow(m_helper, this);
}

bool QFramelessWidget::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    return QFramelessHelper::nativeWindowEvent(m_helper, eventType, message, result);
}
