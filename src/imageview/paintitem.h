// A named drawing item that tool pages and template previews hand to the image view.
#pragma once

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QString>

#include <opencv2/core/types.hpp>

#include <memory>
#include <vector>

// The single pixels of a point item. Copies share one list: a preview of millions of pixels sits in the view's maps
// and in every render job once, and a change copies it first. A shared list is never changed, so copies may be read
// in any thread.
class PointList
{
public:
    using value_type = cv::Point2f;
    using const_iterator = std::vector<cv::Point2f>::const_iterator;
    using iterator = const_iterator;

    PointList() = default;
    // Implicit both ways: where a list of points was asked for, this is one.
    PointList(std::vector<cv::Point2f> points)
        : m_points(std::make_shared<const std::vector<cv::Point2f>>(std::move(points)))
    { }

    const std::vector<cv::Point2f> &get() const { return m_points ? *m_points : noPoints(); }
    operator const std::vector<cv::Point2f> &() const { return get(); }
    size_t size() const { return get().size(); }
    bool empty() const { return get().empty(); }
    const_iterator begin() const { return get().begin(); }
    const_iterator end() const { return get().end(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const cv::Point2f &operator[](size_t i) const { return get()[i]; }

    void push_back(const cv::Point2f &point)
    {
        std::vector<cv::Point2f> grown = get();
        grown.push_back(point);
        *this = PointList(std::move(grown));
    }

    friend bool operator==(const PointList &a, const PointList &b) { return a.get() == b.get(); }
    friend bool operator==(const PointList &a, const std::vector<cv::Point2f> &b) { return a.get() == b; }
    friend bool operator!=(const PointList &a, const PointList &b) { return !(a == b); }

private:
    static const std::vector<cv::Point2f> &noPoints()
    {
        static const std::vector<cv::Point2f> none;
        return none;
    }
    std::shared_ptr<const std::vector<cv::Point2f>> m_points;
};

struct PaintItem
{
    QPen pen;
    QString text; // tooltip while the mouse is over path; empty means none
    QJsonObject shape; // a shape in ROI keys (Shape, its geometry keys, optional Text); empty means none
    QPainterPath path; // hover area of the tooltip; never drawn
    PointList points; // single pixels to draw
    // The points already drawn in layerColour, its top left pixel at layerOffset: made once with the points of a
    // mask, and drawn instead of them by a one-pixel opaque pen of that colour. Whoever changes the points drops it.
    QImage layer;
    QPoint layerOffset;
    QRgb layerColour = 0;
    bool visible = true; // drawn and hovered only when true
};

using PaintItemMap = QMap<QString, PaintItem>;
