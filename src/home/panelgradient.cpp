// The home page's panels of statistics and what their read-outs show below.
#include "home/panelgradient.h"

#include "workspace/isettingpage.h"

#include <QLinearGradient>
#include <QWidget>

namespace home {

const PanelGradient SchemePanel { QColor(30, 41, 54), 1.0, 0.7, 10 };
const PanelGradient RunningModelPanel { QColor(30, 41, 54), 0.7, 0.5, 10 };

namespace {

// The colour at that opacity over the page's background.
QColor over(const QColor &colour, double opacity)
{
    const QColor page = ISettingPage::pageBackground();
    const auto mix = [opacity](int top, int below) { return qRound(opacity * top + (1 - opacity) * below); };
    return QColor(mix(colour.red(), page.red()), mix(colour.green(), page.green()), mix(colour.blue(), page.blue()));
}

} // namespace

QString PanelGradient::style(const char *objectName, const char *extra) const
{
    return QStringLiteral("QWidget#%1 { border-radius: %2px;%3 background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                          " stop:0 rgba(%4,%5,%6,%7), stop:1 rgba(%4,%5,%6,%8)); }")
        .arg(QLatin1String(objectName))
        .arg(radius)
        .arg(QLatin1String(extra))
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(leftOpacity)
        .arg(rightOpacity);
}

std::optional<QBrush> brushBelow(const QWidget *readout, const QWidget *panel, const PanelGradient &gradient)
{
    if (!readout || !panel || panel->width() <= 0)
        return std::nullopt;
    const QRect area(readout->mapTo(panel, QPoint(0, 0)), readout->size());
    // Clear of the rounded ends: between them across, or between their corners' arcs up and down.
    const QRect across = panel->rect().adjusted(gradient.radius, 0, -gradient.radius, 0);
    const QRect upDown = panel->rect().adjusted(0, gradient.radius, 0, -gradient.radius);
    if (!across.contains(area) && !upDown.contains(area))
        return std::nullopt;
    QLinearGradient fade(QPointF(-area.x(), 0), QPointF(panel->width() - area.x(), 0));
    fade.setColorAt(0, over(gradient.colour, gradient.leftOpacity));
    fade.setColorAt(1, over(gradient.colour, gradient.rightOpacity));
    return QBrush(fade);
}

} // namespace home
