// A strip over a plain colour made opaque, so that repainting it repaints nothing below it.
#include "widgets/opaquestrip.h"

#include <QColor>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

namespace {

// Fills the strip with what lies below it before it paints; opaque only while there is one brush for it.
class OpaqueStripFilter : public QObject
{
public:
    OpaqueStripFilter(std::function<std::optional<QBrush>()> background, QWidget *widget)
        : QObject(widget)
        , m_background(std::move(background))
    {
        refresh(widget);
    }

    void setBackground(std::function<std::optional<QBrush>()> background, QWidget *widget)
    {
        m_background = std::move(background);
        refresh(widget);
        widget->update();
    }

    void refresh(QWidget *widget)
    {
        const bool opaque = m_background().has_value();
        if (widget->testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
            widget->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Polish:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            refresh(widget);
            break;
        case QEvent::Paint:
            // An opaque widget gets no background from Qt: the look below it, as it is now.
            if (widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
                if (const std::optional<QBrush> brush = m_background()) {
                    QPainter painter(widget);
                    painter.fillRect(static_cast<QPaintEvent *>(event)->rect(), *brush);
                } else {
                    // What lies below changed unannounced: painted over it from the next paint on.
                    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
                    widget->update();
                }
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<std::optional<QBrush>()> m_background;
};

OpaqueStripFilter *stripOf(QWidget *widget)
{
    for (QObject *child : widget->children()) {
        if (auto *filter = dynamic_cast<OpaqueStripFilter *>(child))
            return filter;
    }
    return nullptr;
}

} // namespace

void makeOpaqueStrip(QWidget *widget, const QColor &background)
{
    makeOpaqueStrip(widget, [background]() -> std::optional<QBrush> { return QBrush(background); });
}

void makeOpaqueStrip(QWidget *widget, std::function<std::optional<QBrush>()> background)
{
    if (!widget)
        return;
    if (OpaqueStripFilter *filter = stripOf(widget)) {
        filter->setBackground(std::move(background), widget);
        return;
    }
    widget->installEventFilter(new OpaqueStripFilter(std::move(background), widget));
}

void refreshOpaqueStrip(QWidget *widget)
{
    if (OpaqueStripFilter *filter = widget ? stripOf(widget) : nullptr)
        filter->refresh(widget);
}

void makeOwnBackgroundOpaque(QWidget *widget)
{
    makeOpaqueStrip(widget, [widget]() -> std::optional<QBrush> {
        const QBrush &brush = widget->palette().brush(widget->backgroundRole());
        if (brush.style() != Qt::SolidPattern || !brush.isOpaque())
            return std::nullopt;
        return brush;
    });
}
