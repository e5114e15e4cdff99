// The edge-erase marks of a ROI item and the brush stroke that paints them.
#include "imageview/roieraseimage.h"

#include "core/logger.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

#include <opencv2/core.hpp>

#include <algorithm>

namespace {

// A new QImage has undefined pixels, so it must be filled before use. An empty size gives a null
// image, which strokeTo() checks for before painting.
std::unique_ptr<QImage> transparentImage(const QSize &size)
{
    auto image = std::make_unique<QImage>(size, QImage::Format_ARGB32);
    image->fill(Qt::transparent);
    return image;
}

} // namespace

RoiEraseImage::RoiEraseImage() = default;
RoiEraseImage::~RoiEraseImage() = default;

void RoiEraseImage::resetStroke()
{
    m_lastPoint = QPointF();
    m_currentPoint = QPointF();
}

void RoiEraseImage::ensure(const QSize &size)
{
    // An existing image is kept whatever its size; strokeTo() relies on this to rescale the marks
    // instead of losing them.
    if (!m_image)
        m_image = transparentImage(size);
}

QImage RoiEraseImage::image(const QSize &size)
{
    // Unlike strokeTo(), a change of size here discards the marks.
    if (!m_image || m_image->size() != size) {
        if (m_image) {
            QLOG_DEBUG() << "shieldImage resize:" << m_image->size() << size;
        }
        m_image = transparentImage(size);
    }
    return *m_image;
}

void RoiEraseImage::setFromMask(const cv::Mat &mask, const QRectF &box, const QColor &erased)
{
    m_image = transparentImage(box.size().toSize());
    if (mask.cols != qRound(box.width()) || mask.rows != qRound(box.height())) {
        QLOG_WARN() << "size not match" << mask.cols << mask.rows << box.width() << box.height();
    }
    // The old marks are already gone by now, so an unusable mask leaves a blank image.
    if (mask.empty() || mask.type() != CV_8UC1)
        return;
    // A size mismatch is only logged: a mask of 100 x 80 on an image of 90 x 90 fills 90 columns
    // and 80 rows.
    const int rows = std::min(m_image->height(), mask.rows);
    const int cols = std::min(m_image->width(), mask.cols);
    const QRgb colour = erased.rgba();
    for (int y = 0; y < rows; ++y) {
        const uchar *source = mask.ptr<uchar>(y);
        auto *target = reinterpret_cast<QRgb *>(m_image->scanLine(y));
        for (int x = 0; x < cols; ++x) {
            if (source[x] == 0)
                target[x] = colour;
        }
    }
}

void RoiEraseImage::clear()
{
    if (m_image)
        m_image->fill(Qt::transparent);
}

void RoiEraseImage::strokeTo(const QPointF &point, bool press, const QRectF &box, const QPen &pen, bool restoring)
{
    // A press starts at its own point and paints a dot; a move continues from the point before.
    m_lastPoint = press ? point : m_currentPoint;
    m_currentPoint = point;
    ensure(box.size().toSize());
    // The first point after leaveOutline() paints nothing and only becomes the start of the next
    // segment.
    if (!m_lastPoint.isNull() && !m_outside && !m_image->isNull()) {
        QPainter painter(m_image.get());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(restoring ? QPainter::CompositionMode_Clear : QPainter::CompositionMode_SourceOver);
        painter.setPen(pen);
        // Pixel (0, 0) lies at the box's corner: with the box at (-50, -30), item point (0, 0) is
        // pixel (50, 30).
        const QPointF from = m_lastPoint - box.topLeft();
        const QPointF to = m_currentPoint - box.topLeft();
        if (m_lastPoint == m_currentPoint)
            painter.drawPoint(to);
        else
            painter.drawLine(from, to);
    }
    // Rescaled after painting, so marks made at the old size survive. The fast transformation
    // picks nearest pixels and blends no colours.
    const QSize size = box.size().toSize();
    if (m_image->size() != size)
        *m_image = m_image->scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_outside = false;
}
