// A strip over a plain colour made opaque, so that repainting it repaints nothing below it.
#include "widgets/opaquestrip.h"

#include <QColor>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class OpaqueStripFilter : public QObject
{
public:
    OpaqueStripFilter(const QColor &background, QWidget *widget)
        : QObject(widget)
        , m_background(background)
    { }

    void setBackground(const QColor &background) { m_background = background; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        // An opaque widget gets no background from Qt: the colour below it.
        QPainter painter(static_cast<QWidget *>(watched));
        painter.fillRect(static_cast<QPaintEvent *>(event)->rect(), m_background);
        return false;
    }

private:
    QColor m_background;
};

} // namespace

void makeOpaqueStrip(QWidget *widget, const QColor &background)
{
    if (!widget)
        return;
    for (QObject *child : widget->children()) {
        if (auto *filter = dynamic_cast<OpaqueStripFilter *>(child)) {
            filter->setBackground(background);
            widget->update();
            return;
        }
    }
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    widget->installEventFilter(new OpaqueStripFilter(background, widget));
}
