// Base of the main window: a QWidget without the system frame, dragged by its own title bar.
#include "widgets/qframelesswidget.h"

#include "widgets/framelessscreenhook.h"
#include "widgets/qdrawshadowhelper.h"
#include "widgets/qframelesshelper.h"

#include <QPainter>

namespace {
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
    if (smallScreenCheck() && smallScreenCheck()())
        showMaximized();
    m_helper = new QFramelessHelper(this, resizable, shadow, native, this);
    installFramelessScreenHook(this);
}

void QFramelessWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.save();
    if (m_helper && m_helper->shadowPainter())
        m_helper->shadowPainter()->paint(&painter);
    painter.restore();
}

bool QFramelessWidget::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    if (!m_helper)
        return false;
    return m_helper->handleNativeEvent(eventType, message, result);
}
