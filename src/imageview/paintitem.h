// A named drawing item that tool pages and template previews hand to the image view.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <opencv2/core/types.hpp>

#include <vector>

struct PaintItem
{
    QPen pen;
    QString text; // tooltip while the mouse is over path; empty means none
    QJsonObject shape; // a shape in ROI keys (Shape, its geometry keys, optional Text); empty means none
    QPainterPath path; // hover area of the tooltip; never drawn
    std::vector<cv::Point2f> points; // single pixels to draw
    bool visible = true; // drawn and hovered only when true
};

using PaintItemMap = QMap<QString, PaintItem>;
