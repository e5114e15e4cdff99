// The edge-erase marks of a ROI item and the brush stroke that paints them.
#pragma once

#include <QImage>
#include <QPointF>

#include <memory>

class QPen;
class QRectF;
class QSize;

namespace cv {
class Mat;
}

// An image of the item's bounding rectangle, transparent where nothing is erased; missing until the
// item first needs it. GUI thread only.
class RoiEraseImage
{
public:
    RoiEraseImage();
    ~RoiEraseImage();

    // The next point starts a stroke of its own.
    void resetStroke();
    // A transparent image of this size when there is none.
    void ensure(const QSize &size);
    // A copy, first replaced by a transparent image of this size when missing or of another size.
    QImage image(const QSize &size);
    // Rebuilt from an 8-bit mask: the erase colour where the mask is 0, over the overlapping area.
    void setFromMask(const cv::Mat &mask, const QRectF &box, const QColor &erased);
    void clear();
    // The brush is outside the outline: the stroke it left is not joined to the next one.
    void leaveOutline() { m_outside = true; }
    // Paints the brush from the stroke's last point to this one (item coordinates; box: the item's
    // bounding rectangle), clearing instead when restoring.
    void strokeTo(const QPointF &point, bool press, const QRectF &box, const QPen &pen, bool restoring);

private:
    std::unique_ptr<QImage> m_image;
    QPointF m_lastPoint;
    QPointF m_currentPoint;
    bool m_outside = false;
};
