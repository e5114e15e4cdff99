// Speech bubble with the geometry of one ROI.
#include "imageview/iteminfo.h"

#include "ui_iteminfo.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Paints a translucent bubble with the readings of one ROI record. setRoiData stores the record
// and moves the widget; the painting then builds both text columns from that record, draws them
// and fits the widget to their width. The record's shape number selects the texts as well as the
// size formula, so a new shape needs a case in the columns and in paintEvent.
int widest(const QFontMetrics &metrics, const QStringList &texts)
{
    int width = 0;
    for (const QString &text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    return width;
}

} // namespace

ItemInfo::ItemInfo(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ItemInfo>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(22, 22, 22, 22);
}

ItemInfo::~ItemInfo() = default;

void ItemInfo::setRoiData(const XStruct::RoiData &record, const QRectF &rect, const QPoint &offset)
{
    m_record = record;
    m_rect = rect.toRect();
    m_offset = offset;
    m_rect.translate(offset);
    // QRect's bottom is top + height - 1: a rectangle at (100,50) of 80 x 40 with offset (10,0)
    // puts the bubble at (110,89).
    move(m_rect.bottomLeft());
    update();
}

QStringList ItemInfo::firstColumn() const
{
    const auto &p = m_record.shapeParams;
    switch (m_record.shape) {
    case 0:
    case 4:
        // For shapes 0 and 4 the parameters are left, top, width, height and angle; for shape 1
        // they are centre x, centre y and radius.
        return { tr("宽度: %1").arg(p[2]), tr("高度: %1").arg(p[3]), tr("面积: %1").arg(p[2] * p[3]) };
    case 1:
        return { tr("半径: %1").arg(p[2]), tr("面积: %1").arg(p[2] * p[2] * M_PI) };
    case 3:
        return { tr("多边形边数: %1       ").arg(m_record.polygon.size()) };
    default:
        return {};
    }
}

QStringList ItemInfo::secondColumn() const
{
    const auto &p = m_record.shapeParams;
    switch (m_record.shape) {
    case 0:
    case 4:
        // The centre is derived from the corner: left 10, top 20, width 30 and height 40 read as
        // (25,40).
        return { tr("中心点坐标X: %1").arg(p[0] + p[2] / 2), tr("中心点坐标Y: %1").arg(p[1] + p[3] / 2),
                 tr("角度: %1").arg(p[4]) };
    case 1:
        return { tr("中心点坐标X: %1").arg(p[0]), tr("中心点坐标Y: %1").arg(p[1]) };
    default:
        return {};
    }
}

void ItemInfo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_bubbleColor);
    const int w = width();
    const int h = height();
    // The margin of 12 leaves room for the pointer, whose tip lies 6 from the widget's edge.
    painter.drawRoundedRect(QRectF(12, 12, w - 24, h - 24), 4, 4);
    // A fraction of the side's length: at width 200 a place of 0.15 puts the tip at x 30 and its
    // base from 24 to 36.
    const double p = m_pointerPlace;
    QPointF pointer[3];
    switch (m_pointerSide) {
    case 1:
        pointer[0] = { 12, h * p - 6 }, pointer[1] = { 6, h * p }, pointer[2] = { 12, h * p + 6 };
        break;
    case 3:
        pointer[0] = { w - 12.0, h * p - 6 }, pointer[1] = { w - 6.0, h * p }, pointer[2] = { w - 12.0, h * p + 6 };
        break;
    case 4:
        pointer[0] = { w * p - 6, h - 12.0 }, pointer[1] = { w * p, h - 6.0 }, pointer[2] = { w * p + 6, h - 12.0 };
        break;
    default:
        pointer[0] = { w * p - 6, 12 }, pointer[1] = { w * p, 6 }, pointer[2] = { w * p + 6, 12 };
        break;
    }
    painter.drawPolygon(pointer, 3);

    painter.setFont(m_font);
    painter.setPen(QColor(71, 71, 75, 255));
    const QFontMetrics metrics(m_font);
    const int lineHeight = metrics.height();
    const QStringList first = firstColumn();
    const QStringList second = secondColumn();
    const int x1 = m_leftMargin + m_leftPadding;
    const int width1 = widest(metrics, first);
    const int width2 = widest(metrics, second);
    const int x2 = x1 + width1 + m_columnGap;
    // y is the text's baseline: with a line height of 14 the rows stand at 34, 53 and 72.
    for (int row = 0; row < first.size(); ++row)
        painter.drawText(x1, m_topMargin + 5 * (row + 1) + lineHeight * (row + 1), first[row]);
    for (int row = 0; row < second.size(); ++row)
        painter.drawText(x2, m_topMargin + 5 * (row + 1) + lineHeight * (row + 1), second[row]);

    QSize fitted(25, 0);
    switch (m_record.shape) {
    case 0:
    case 4:
        // The second column gets at least the first one's width: widths 90 and 110 give 25 + 90 +
        // 20 + 110 + 25 = 270.
        fitted = QSize(x1 + width1 + m_columnGap + std::max(width1, width2) + 25, 55 + 3 * lineHeight);
        break;
    case 1:
        fitted = QSize(x1 + width1 + m_columnGap + std::max(width1, width2) + 25, 50 + 2 * lineHeight);
        break;
    case 3:
        fitted = QSize(25 + width1 + 25, 45 + lineHeight);
        break;
    default:
        break;
    }
    // The text is measured during painting, so a new record is first painted at the old size; the
    // resize brings another paint, which finds the size fitting.
    if (size() != fitted)
        resize(fitted);
}
