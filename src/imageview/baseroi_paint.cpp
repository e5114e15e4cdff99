// Base of every ROI item: painting, edge arrows, labels and the edge-erase image.
#include "imageview/baseroi.h"

#include "core/logger.h"
#include "core/utils_drawing.h"
#include "imageview/controlitem.h"
#include "imageview/roiitemhost.h"

#include <QGraphicsScene>
#include <QPainter>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr int DefaultOcrFontSize = 16;
constexpr double OcrTextBoxHeight = 60.0;

} // namespace

void BaseRoi::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    for (ControlItem *handle : qAsConst(m_controlItems)) {
        if (handle->scale() != m_scaleFactor)
            handle->setScale(m_scaleFactor);
    }
    const bool highlighted = isSelected() || hasFocus();
    QPen pen = painter->pen();
    pen.setWidthF((highlighted ? m_selectedPenWidth : m_penWidth) * m_scaleFactor);
    pen.setColor(highlighted ? m_secondColor : m_mainColor);
    painter->setPen(pen);
    painter->setBrush(QBrush(m_fillColor, Qt::SolidPattern));
    painter->drawPath(m_outline);

    if (m_showEdgeLines) {
        painter->setBrush(QBrush(highlighted ? m_secondColor : m_mainColor, Qt::SolidPattern));
        const double length = 15 * m_scaleFactor;
        for (const QLine &line : qAsConst(m_edgeLines)) {
            const QPoint a = line.p1();
            const QPoint b = line.p2();
            const double alpha = std::atan2(b.y() - a.y(), b.x() - a.x());
            const double c = std::cos(alpha);
            const double s = std::sin(alpha);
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

    if (!m_label.isEmpty()) {
        painter->setBrush(Qt::NoBrush);
        QFont font;
        font.setPixelSize(std::max(int(m_labelSize * m_scaleFactor), 1));
        painter->setFont(font);
        painter->setPen(m_labelColor);
        Utils::drawTextAlongLine(painter, getTopEdge(), m_label, true);
    }
}

// The characters go in a box under the bottom edge, as wide as the item, turned with it.
void BaseRoi::paintOcrText(QPainter *painter)
{
    const QString text = drawParam().text.isEmpty() ? QStringLiteral("?") : drawParam().text;
    QPointF anchor;
    double width = 0;
    if (m_polygon.size() == 4) {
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
    painter->rotate(getAngle() * 180.0 / M_PI);
    painter->drawText(QRectF(-width / 2, 0, width, OcrTextBoxHeight), Qt::AlignCenter, text);
    painter->restore();
}

int BaseRoi::eraseBrushRadius() const
{
    const RoiSceneHooks *hooks = sceneHooks();
    return hooks ? int(hooks->eraseToolRadius() * m_scaleFactor) : 0;
}

QImage BaseRoi::shieldImage()
{
    const QSize size = boundingRect().size().toSize();
    if (!m_eraseImage || m_eraseImage->size() != size) {
        if (m_eraseImage) {
            QLOG_DEBUG() << "shieldImage resize:" << m_eraseImage->size() << size;
        }
        m_eraseImage = std::make_unique<QImage>(size, QImage::Format_ARGB32);
        m_eraseImage->fill(Qt::transparent);
    }
    return *m_eraseImage;
}

void BaseRoi::setShieldImageFromMask(const cv::Mat &mask)
{
    const QRectF box = boundingRect();
    m_eraseImage = std::make_unique<QImage>(box.size().toSize(), QImage::Format_ARGB32);
    m_eraseImage->fill(Qt::transparent);
    if (mask.cols != qRound(box.width()) || mask.rows != qRound(box.height())) {
        QLOG_WARN() << "size not match" << mask.cols << mask.rows << box.width() << box.height();
    }
    if (mask.empty() || mask.type() != CV_8UC1)
        return;
    const int rows = std::min(m_eraseImage->height(), mask.rows);
    const int cols = std::min(m_eraseImage->width(), mask.cols);
    const QRgb erased = m_eraseColor.rgba();
    for (int y = 0; y < rows; ++y) {
        const uchar *source = mask.ptr<uchar>(y);
        auto *target = reinterpret_cast<QRgb *>(m_eraseImage->scanLine(y));
        for (int x = 0; x < cols; ++x) {
            if (source[x] == 0)
                target[x] = erased;
        }
    }
}

void BaseRoi::clearShieldImage()
{
    if (m_eraseImage)
        m_eraseImage->fill(Qt::transparent);
}

bool BaseRoi::eraseAt(const QPointF &point, bool press)
{
    if (!m_outline.contains(point)) {
        m_outside = true;
        return false;
    }
    if (press) {
        m_lastErasePoint = point;
        m_currentErasePoint = point;
    } else {
        m_lastErasePoint = m_currentErasePoint;
        m_currentErasePoint = point;
    }
    const QRectF box = boundingRect();
    if (!m_eraseImage) {
        m_eraseImage = std::make_unique<QImage>(box.size().toSize(), QImage::Format_ARGB32);
        m_eraseImage->fill(Qt::transparent);
    }
    const int radius = sceneHooks() ? sceneHooks()->eraseToolRadius() : 0;
    if (!m_lastErasePoint.isNull() && !m_outside && !m_eraseImage->isNull()) {
        QPainter painter(m_eraseImage.get());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(m_editStatus == RoiEditRestore ? QPainter::CompositionMode_Clear
                                                                  : QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(m_eraseColor, 2 * int(radius * m_scaleFactor), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF from = m_lastErasePoint - box.topLeft();
        const QPointF to = m_currentErasePoint - box.topLeft();
        if (m_lastErasePoint == m_currentErasePoint)
            painter.drawPoint(to);
        else
            painter.drawLine(from, to);
    }
    const QSize size = box.size().toSize();
    if (m_eraseImage->size() != size)
        *m_eraseImage = m_eraseImage->scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const XStruct::DrawRoiParam param = drawParam();
    if (scene() && !param.isExclude && !param.isSearchArea) {
        if (RoiViewHooks *view = viewHooks())
            view->eraseMatchPoints(mapToScene(point), eraseBrushRadius(), m_editStatus == RoiEditErase);
    }
    m_outside = false;
    update();
    return true;
}
