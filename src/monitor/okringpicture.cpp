// The OK rate's ring drawn with the arc of its rate.
#include "monitor/okringpicture.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include <algorithm>

namespace {

// The arc lies on the track: its middle line at this share of the ring's side from the centre, its stroke this share
// of the side wide.
constexpr double RadiusShare = 0.45;
constexpr double StrokeShare = 0.07;
const QColor ArcColour(0x0E, 0xBD, 0x72);

} // namespace

QPixmap okRingPicture(const QPixmap &track, const QSize &room, std::optional<int> ratePercent)
{
    QPixmap ring = track.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int rate = std::clamp(ratePercent.value_or(0), 0, 100);
    if (ring.isNull() || rate == 0)
        return ring;
    const double side = std::min(ring.width(), ring.height());
    const double radius = side * RadiusShare;
    const QRectF circle(ring.width() / 2.0 - radius, ring.height() / 2.0 - radius, 2 * radius, 2 * radius);
    QPainter painter(&ring);
    painter.setRenderHint(QPainter::Antialiasing);
    // A full ring has no ends to round.
    painter.setPen(QPen(ArcColour, side * StrokeShare, Qt::SolidLine, rate == 100 ? Qt::FlatCap : Qt::RoundCap));
    // Qt counts angles anticlockwise from three o'clock in sixteenths of a degree.
    painter.drawArc(circle, 90 * 16, -rate * 360 * 16 / 100);
    return ring;
}
