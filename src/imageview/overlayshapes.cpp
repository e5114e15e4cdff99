// Shapes in ROI keys as the result overlays and paint items draw them, and their hover paths.
#include "imageview/overlayshapes.h"

#include "core/logger.h"
#include "core/utils_drawing.h"
#include "imageview/resultoverlay.h"
#include "model/showntext.h"
#include "model/xenum.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <limits>

using ResultOverlay::hasAll;
using ResultOverlay::key;
using ResultOverlay::number;
using ResultOverlay::truncatedToInt;

namespace {

// getRoiPainterPath insets the inner outline of a ROI by this much on each side, in the ROI's own
// units, to leave a band along the edge.
constexpr double HoverBand = 20.0;
// Arm length of a cross shape without CrossLen.
constexpr double DefaultCrossLen = 100;

// AngleDegree when present, else AngleRad in degrees; false when neither is there.
bool readAngle(const QJsonObject &object, double &degrees)
{
    // AngleDegree wins when both keys are present.
    if (object.contains(key(XEnum::RoiKey::AngleDegree))) {
        degrees = number(object, XEnum::RoiKey::AngleDegree);
        return true;
    }
    if (object.contains(key(XEnum::RoiKey::AngleRad))) {
        // Painter and transform rotations take degrees, so pi / 2 becomes 90 here.
        degrees = number(object, XEnum::RoiKey::AngleRad) * 180.0 / M_PI;
        return true;
    }
    // degrees keeps the caller's value, which is why callers start it at 0.
    return false;
}

} // namespace

// Picks a branch by the Shape name. Each branch first checks its geometry keys and returns without
// drawing when one is missing; a name no branch knows draws nothing. The branches that turn the
// painter put its transform back before they place text.
void OverlayShapes::paintShapeJson(QPainter *painter, const QJsonObject &shape, bool mirror)
{
    using K = XEnum::RoiKey;
    const QString name = shape.value(key(K::Shape)).toString();
    const bool hasText = shape.contains(key(K::Text));
    const QString text = XStruct::shownText(shape.value(key(K::Text)).toString(), XStruct::MaxReadoutTextLength);
    double angle = 0;
    // Only RotatedRect and RotatedCross insist on an angle; the other shapes ignore it.
    const bool hasAngle = readAngle(shape, angle);
    if (mirror)
        angle = -angle;

    if (name == ResultOverlay::key(XEnum::RoiShape::RotatedRect)) {
        if (!hasAll(shape, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight }) || !hasAngle)
            return;
        // The keys describe the box before it is turned; the angle then turns it about its centre.
        const QRectF rect(number(shape, K::RoiLeftTopX), number(shape, K::RoiLeftTopY), number(shape, K::RoiWidth),
                          number(shape, K::RoiHeight));
        const QPointF centre = rect.center();
        const QTransform base = painter->transform();
        painter->translate(centre);
        painter->rotate(angle);
        // The origin now lies at the centre, so the corner is half the size up and left. Only the
        // corner loses its fraction: a width of 101 starts at -50 and still spans 101.
        const QRectF drawn(QPointF(truncatedToInt(-rect.width() / 2), truncatedToInt(-rect.height() / 2)), rect.size());
        // A zero or negative width or height draws no outline.
        if (drawn.isValid())
            painter->drawRect(drawn);
        // The text line below is already turned point by point, so drawing it under the rotated
        // transform would turn it twice.
        painter->setTransform(base);
        if (hasText) {
            const QLineF line(Utils::rotatePoint(rect.topLeft(), centre, angle),
                              Utils::rotatePoint(rect.topRight(), centre, angle));
            Utils::drawTextAlongLine(painter, line, text, true);
        }
    } else if (name == ResultOverlay::key(XEnum::RoiShape::Rect)) {
        if (!hasAll(shape, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight }))
            return;
        const QRectF rect(number(shape, K::RoiLeftTopX), number(shape, K::RoiLeftTopY), number(shape, K::RoiWidth),
                          number(shape, K::RoiHeight));
        ResultOverlay::strokeRect(painter, rect);
        if (hasText)
            Utils::drawTextAlongLine(painter, QLineF(rect.topLeft(), rect.topRight()), text, true);
    } else if (name == ResultOverlay::key(XEnum::RoiShape::Circle)) {
        if (!hasAll(shape, { K::CenterX, K::CenterY, K::Radius }))
            return;
        const double cx = number(shape, K::CenterX);
        const double cy = number(shape, K::CenterY);
        const double r = number(shape, K::Radius);
        // The circle is fitted to a whole-pixel box: centre 10.6 with radius 5 gives a corner at 5
        // and a side of 10, so it is drawn around 10.
        const QRect bounds(truncatedToInt(cx - r), truncatedToInt(cy - r), truncatedToInt(2 * r),
                           truncatedToInt(2 * r));
        // The centre is taken from a QRectF because a QRect's own centre is an integer, 9 instead
        // of 10 for a box from 5 with side 10.
        ResultOverlay::strokeCircle(painter, QRectF(bounds).center(), bounds.width() / 2.0);
        if (hasText)
            Utils::drawTextAlongLine(painter, QLineF(cx - r, cy - r, cx + r, cy - r), text, true);
    } else if (name == ResultOverlay::key(XEnum::RoiShape::LineSegment)) {
        if (!hasAll(shape, { K::StartX, K::StartY, K::EndX, K::EndY }))
            return;
        const QLineF line(number(shape, K::StartX), number(shape, K::StartY), number(shape, K::EndX),
                          number(shape, K::EndY));
        // The stroke uses whole coordinates, while the text follows the exact line.
        painter->drawLine(QLine(truncatedToInt(line.x1()), truncatedToInt(line.y1()), truncatedToInt(line.x2()),
                                truncatedToInt(line.y2())));
        if (hasText)
            Utils::drawTextAlongLine(painter, line, text, true);
    } else if (name == ResultOverlay::key(XEnum::RoiShape::RotatedCross)
               || name == ResultOverlay::key(XEnum::RoiShape::Cross)) {
        // Both crosses share this branch. A plain Cross stays upright whatever angle the shape
        // holds and shows no text; a RotatedCross without an angle is not drawn.
        const bool rotated = name == ResultOverlay::key(XEnum::RoiShape::RotatedCross);
        if (!hasAll(shape, { K::CenterX, K::CenterY }) || (rotated && !hasAngle))
            return;
        const QPointF centre(number(shape, K::CenterX), number(shape, K::CenterY));
        // The length runs from tip to tip, so 100 reaches 50 to each side of the centre.
        const double length = shape.contains(key(K::CrossLen)) ? number(shape, K::CrossLen) : DefaultCrossLen;
        const double turn = rotated ? angle : 0.0;
        const QTransform base = painter->transform();
        painter->translate(centre);
        painter->rotate(turn);
        painter->drawLine(QLineF(-length / 2, 0, length / 2, 0));
        painter->drawLine(QLineF(0, -length / 2, 0, length / 2));
        painter->setTransform(base);
        if (rotated && hasText) {
            // The text runs along the top side of the square around the cross, turned with it.
            // Before turning, centre (200, 100) and length 100 give a line from (150, 50) to (250,
            // 50).
            const QPointF left(centre.x() - length / 2, centre.y() - length / 2);
            const QPointF right(centre.x() + length / 2, centre.y() - length / 2);
            Utils::drawTextAlongLine(
                painter, QLineF(Utils::rotatePoint(left, centre, turn), Utils::rotatePoint(right, centre, turn)), text,
                true);
        }
    } else if (name == ResultOverlay::key(XEnum::RoiShape::Point)) {
        if (!hasAll(shape, { K::CenterX, K::CenterY }))
            return;
        painter->drawPoint(
            QPoint(truncatedToInt(number(shape, K::CenterX)), truncatedToInt(number(shape, K::CenterY))));
    }
}

// Adds an outer and an inner outline to one path; under the default odd-even fill only the band
// between them counts as inside, so the middle of the ROI does not trigger a hover. Pass an empty
// path, since a rotated ROI turns everything the path holds. A known shape with missing keys
// returns without a warning.
void OverlayShapes::getRoiPainterPath(const QJsonObject &roi, QPainterPath &path)
{
    using K = XEnum::RoiKey;
    const QString name = roi.value(key(K::Shape)).toString();
    const bool rotated = name == ResultOverlay::key(XEnum::RoiShape::RotatedRect);
    if (rotated || name == ResultOverlay::key(XEnum::RoiShape::Rect)) {
        double angle = 0;
        if (!hasAll(roi, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight })
            || (rotated && !readAngle(roi, angle)))
            return;
        const QRectF rect(number(roi, K::RoiLeftTopX), number(roi, K::RoiLeftTopY), number(roi, K::RoiWidth),
                          number(roi, K::RoiHeight));
        path.addRect(rect);
        // A 100 by 60 box gets an inner box of 60 by 20.
        path.addRect(rect.adjusted(HoverBand, HoverBand, -HoverBand, -HoverBand));
        if (rotated) {
            const QPointF centre = rect.center();
            // Qt applies the step added last first: the centre moves to the origin, the path
            // turns, then the centre moves back.
            QTransform turn;
            turn.translate(centre.x(), centre.y());
            turn.rotate(angle);
            turn.translate(-centre.x(), -centre.y());
            path = turn.map(path);
        }
    } else if (name == ResultOverlay::key(XEnum::RoiShape::Circle)) {
        if (!hasAll(roi, { K::CenterX, K::CenterY, K::Radius }))
            return;
        const QPointF centre(number(roi, K::CenterX), number(roi, K::CenterY));
        const double r = number(roi, K::Radius);
        path.addEllipse(centre, r, r);
        // Radius 50 leaves a ring from 30 to 50.
        path.addEllipse(centre, r - HoverBand, r - HoverBand);
    } else {
        QLOG_WARN() << "getRoiPainterPath unsupport type: " << name;
    }
}

// Accepts two spellings, the point keys with radius first and the ROI keys second. One set must be
// complete; keys mixed from both do not count.
bool OverlayShapes::readCircle(const QJsonObject &object, std::array<double, 3> &circle)
{
    const QString pointX = ResultOverlay::key(XEnum::PointKey::pointX);
    const QString pointY = ResultOverlay::key(XEnum::PointKey::pointY);
    const QString radius = ResultOverlay::key(XEnum::ToolResultKey::radius);
    if (object.contains(pointX) && object.contains(pointY) && object.contains(radius)) {
        // A value that is not a number reads as 0 and still returns true, so callers must check
        // the radius themselves, as paintFoundCircle does.
        circle = { object.value(pointX).toDouble(), object.value(pointY).toDouble(), object.value(radius).toDouble() };
        return true;
    }
    using K = XEnum::RoiKey;
    if (hasAll(object, { K::CenterX, K::CenterY, K::Radius })) {
        circle = { number(object, K::CenterX), number(object, K::CenterY), number(object, K::Radius) };
        return true;
    }
    return false;
}

// Builds a RotatedCross and leaves the drawing to paintShapeJson. Without CrossLen the default of
// 100 applies, so at 45 degrees each tip lies about 35.4 from the centre along both axes.
void OverlayShapes::paintCrossMark(QPainter *painter, double x, double y, const QString &text)
{
    using K = XEnum::RoiKey;
    const QJsonObject shape { { key(K::CenterX), x },
                              { key(K::CenterY), y },
                              { key(K::Shape), ResultOverlay::key(XEnum::RoiShape::RotatedCross) },
                              { key(K::AngleDegree), 45 },
                              { key(K::Text), text } };
    // The pen stays set afterwards, so whoever draws next must choose their own.
    painter->setPen(QPen(QColor(255, 140, 0), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    paintShapeJson(painter, shape, false);
}
