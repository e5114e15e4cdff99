// The home page's panels of statistics, drawn in one colour fading across them, and what their read-outs show below.
#pragma once

#include <QBrush>
#include <QColor>
#include <QString>

#include <optional>

class QWidget;

namespace home {

// A panel of rounded ends whose style sheet background is its colour fading from one opacity at its left to another
// at its right, over the page's background.
struct PanelGradient
{
    QColor colour;
    double leftOpacity = 1;
    double rightOpacity = 1;
    int radius = 0;

    // The style sheet rule that draws the panel of that object name; extra goes into its block.
    QString style(const char *objectName, const char *extra = "") const;
};

// The statistics panel of the project and the one of its current template.
extern const PanelGradient SchemePanel;
extern const PanelGradient RunningModelPanel;

// What the panel shows below a read-out that lies on it, in the read-out's coordinates: the fading colour over the
// page's background, opaque, placed where the panel draws it; nothing while the read-out reaches the panel's rounded
// ends or lies outside it.
std::optional<QBrush> brushBelow(const QWidget *readout, const QWidget *panel, const PanelGradient &gradient);

} // namespace home
