// Speech bubble beside a ROI on the image view that reads out its size, area, centre and angle.
#pragma once

#include "model/roidata.h"

#include <QFont>
#include <QWidget>

#include <memory>

namespace Ui {
class ItemInfo;
}

class ItemInfo : public QWidget
{
    Q_OBJECT

public:
    explicit ItemInfo(QWidget *parent = nullptr);
    ~ItemInfo() override;

    // Keeps a copy of the record and hangs the bubble under the rectangle's lower-left corner,
    // the rectangle (parent coordinates) moved by offset first.
    void setRoiData(const XStruct::RoiData &record, const QRectF &rect, const QPoint &offset);

    // The texts of the two columns for a record, as painted.
    QStringList firstColumn() const;
    QStringList secondColumn() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::ItemInfo> ui;
    int m_rowGap = 5;
    int m_topMargin = 15;
    int m_columnGap = 20;
    int m_bottomMargin = 25;
    int m_leftMargin = 15;
    int m_leftPadding = 10;
    QColor m_bubbleColor { 255, 255, 255, 153 };
    int m_pointerSide = 2; // 1 left, 2 top, 3 right, 4 bottom
    double m_pointerPlace = 0.15;
    XStruct::RoiData m_record;
    QRect m_rect;
    QPoint m_offset;
    QFont m_font { QStringLiteral("PingFang SC"), 10 };
};
