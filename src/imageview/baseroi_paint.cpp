// Base of every ROI item: painting, edge arrows, labels and the edge brush.
#include "imageview/baseroi.h"

#include "core/utils_drawing.h"
#include "imageview/controlitem.h"
#include "imageview/roiitemhost.h"
#include "model/showntext.h"

#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Draws a ROI in layers, outline first, then edge arrows, recognised text and label, and turns
// brush strokes into changes of the erase image. Sizes given in the style are multiplied by the
// scale factor, so they stay readable when the view is zoomed out. The mouse handlers call
// eraseAt, whose answer tells them whether the stroke used up the event or the group should still
// get it.
constexpr int DefaultOcrFontSize = 16;
// In item units, with the text centred, so a single line sits about 30 below the bottom edge.
constexpr double OcrTextBoxHeight = 60.0;

} // namespace

void BaseRoi::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    for (ControlItem *handle : qAsConst(m_controlItems)) {
        // The handles take up a new zoom here, at the next paint; the comparison avoids setting an
        // unchanged scale on every paint.
        if (handle->scale() != m_scaleFactor)
            handle->setScale(m_scaleFactor);
    }
    const bool highlighted = isSelected() || hasFocus();
    QPen pen = painter->pen();
    // A width of 2 at zoom 0.25 becomes 8 item units, which is 2 pixels on screen.
    pen.setWidthF((highlighted ? m_style.selectedPenWidth : m_style.penWidth) * m_scaleFactor);
    pen.setColor(highlighted ? m_style.secondColor : m_style.mainColor);
    painter->setPen(pen);
    painter->setBrush(QBrush(m_style.fillColor, Qt::SolidPattern));
    painter->drawPath(m_outline);

    if (m_showEdgeLines) {
        painter->setBrush(QBrush(highlighted ? m_style.secondColor : m_style.mainColor, Qt::SolidPattern));
        const double length = 15 * m_scaleFactor;
        for (const QLine &line : qAsConst(m_edgeLines)) {
            const QPoint a = line.p1();
            const QPoint b = line.p2();
            const double alpha = std::atan2(b.y() - a.y(), b.x() - a.x());
            const double c = std::cos(alpha);
            const double s = std::sin(alpha);
            // The tip is the line's end, with two corners 15 back and 7.5 to either side, cut to
            // whole numbers. For a line pointing right at factor 1 they are b + (-15, 7) and b +
            // (-15, -7).
            const QPoint head[3] = {
                b,
                b + QPoint(int(-length * c - length / 2 * s), int(length / 2 * c - length * s)),
                b + QPoint(int(length / 2 * s - length * c), -int(length / 2 * c + length * s)),
            };
            painter->drawPolygon(head, 3);
        }
    }

    if (drawParam().isOcrResult)
        paintOcrText(painter);

    if (!m_style.label.isEmpty()) {
        painter->setBrush(Qt::NoBrush);
        QFont font;
        // Qt refuses a pixel size of zero or less, hence the floor of 1.
        font.setPixelSize(std::max(int(m_style.labelSize * m_scaleFactor), 1));
        painter->setFont(font);
        painter->setPen(m_style.labelColor);
        Utils::drawTextAlongLine(painter, getTopEdge(), m_style.label, true);
    }
}

// The characters go in a box under the bottom edge, as wide as the item, turned with it.
void BaseRoi::paintOcrText(QPainter *painter)
{
    // The item keeps the whole label, which a sample added from it takes; only what is drawn is cut.
    const QString text = drawParam().text.isEmpty()
        ? QStringLiteral("?")
        : XStruct::shownText(drawParam().text, XStruct::MaxReadoutTextLength);
    QPointF anchor;
    double width = 0;
    if (m_polygon.size() == 4) {
        // Corners 2 and 3 must be the bottom edge: (0,0), (40,0), (40,20), (0,20) give the anchor
        // (20, 20) and a width of 40.
        anchor = (m_polygon[2] + m_polygon[3]) / 2;
        width = QLineF(m_polygon[3], m_polygon[2]).length();
    } else {
        const QRectF box = boundingRect();
        anchor = QPointF(box.center().x(), box.bottom());
        width = box.width();
    }
    const RoiViewHooks *view = viewHooks();
    QFont font;
    font.setPixelSize(std::max(view ? view->fontSize() : DefaultOcrFontSize, 1));
    painter->save();
    painter->setFont(font);
    painter->translate(anchor);
    // getAngle() is in radians, rotate() takes degrees. Translating first makes the box turn about
    // the anchor and not about the item's origin.
    painter->rotate(getAngle() * 180.0 / M_PI);
    painter->drawText(QRectF(-width / 2, 0, width, OcrTextBoxHeight), Qt::AlignCenter, text);
    painter->restore();
}

int BaseRoi::eraseBrushRadius() const
{
    const RoiSceneHooks *hooks = sceneHooks();
    // Cut to a whole number: a tool radius of 5 at zoom 0.4 gives 5 * 2.5 = 12. Outside a scene
    // with hooks it is 0.
    return hooks ? int(hooks->eraseToolRadius() * m_scaleFactor) : 0;
}

QImage BaseRoi::shieldImage()
{
    return m_eraseImage.image(boundingRect().size().toSize());
}

void BaseRoi::setShieldImageFromMask(const cv::Mat &mask)
{
    m_eraseImage.setFromMask(mask, boundingRect(), m_style.eraseColor);
}

void BaseRoi::clearShieldImage()
{
    m_eraseImage.clear();
}

bool BaseRoi::eraseAt(const QPointF &point, bool press)
{
    if (!m_outline.contains(point)) {
        // Tells the erase image that the pointer has left the outline; answering false lets the
        // event go on to the normal handling.
        m_eraseImage.leaveOutline();
        return false;
    }
    const QPen brush(m_style.eraseColor, 2 * eraseBrushRadius(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    m_eraseImage.strokeTo(point, press, boundingRect(), brush, m_editStatus == RoiEditRestore);
    const XStruct::DrawRoiParam param = drawParam();
    // Exclusion and search areas change only their own erase image and leave the match points
    // alone.
    if (scene() && !param.isExclude && !param.isSearchArea) {
        if (RoiViewHooks *view = viewHooks())
            view->eraseMatchPoints(mapToScene(point), eraseBrushRadius(), m_editStatus == RoiEditErase);
    }
    update();
    return true;
}
