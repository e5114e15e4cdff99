// ROI read-outs: the geometry bubble's texts, size and place; the grey histogram's bars, axis, range lines and
// dragging.
#include "imageview/formgrayhistogram.h"
#include "imageview/iteminfo.h"

#include "roitestscene.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QtCharts/QBarSet>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace {

// The bubble sizes expected below are built from these widths, so this font has to be the one the
// bubble measures with. An empty list gives 0.
int widest(const QStringList &texts)
{
    const QFontMetrics metrics(QFont(QStringLiteral("PingFang SC"), 10));
    int width = 0;
    for (const QString &text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    return width;
}

// Shows the bubble for a record and lets it size itself.
QSize shownSize(ItemInfo &info, const XStruct::RoiData &r)
{
    // The same bubble is reused for one record after another, so each size checked also shows that
    // nothing is left over from the record before.
    info.setRoiData(r, QRectF(10, 20, 100, 50), QPoint(5, 5));
    info.show();
    // repaint() paints at once, unlike update(), so the size read below is the one after both
    // paints, with no event loop in between.
    info.repaint();
    info.repaint();
    return info.size();
}

// sendEvent() returns only after the widget has handled the event, so a test can check the
// position right away. A move carries no button of its own; the buttons held down go in buttons,
// which is empty for a release.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(ItemInfo, readsOutEachShape)
{
    QWidget parent;
    parent.resize(800, 600);
    ItemInfo info(&parent);
    parent.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const int lineHeight = QFontMetrics(QFont(QStringLiteral("PingFang SC"), 10)).height();

    const XStruct::RoiData rect = roiRecord(0, { 100, 50, 200, 80, 30 });
    QSize size = shownSize(info, rect);
    // The area is 200 * 80 = 16000, and the centre is the corner plus half the size: 100 + 100 =
    // 200 and 50 + 40 = 90.
    EXPECT_EQ(info.firstColumn(), (QStringList { "宽度: 200", "高度: 80", "面积: 16000" }));
    EXPECT_EQ(info.secondColumn(), (QStringList { "中心点坐标X: 200", "中心点坐标Y: 90", "角度: 30" }));
    const int first = widest(info.firstColumn());
    // The second column is at least as wide as the first, with 20 between them and 25 at each
    // side. The heights in this test follow 40 + lines * (5 + lineHeight), so three lines add 55,
    // two add 50 and one adds 45.
    EXPECT_EQ(size, QSize(25 + first + 20 + std::max(first, widest(info.secondColumn())) + 25, 55 + 3 * lineHeight));
    // x is 10 + 5 = 15. y is 74 and not 20 + 50 + 5 = 75, which matches QRect::bottom() returning
    // the last row inside the rectangle.
    EXPECT_EQ(info.pos(), QPoint(15, 74)); // under the lower-left corner of the rectangle moved by the offset

    size = shownSize(info, roiRecord(4, { 0, 0, 123.4567, 20, 0 }));
    // Numbers show six significant digits, not a fixed count of decimals: 123.4567 becomes
    // 123.457, while 200 stays 200.
    EXPECT_EQ(info.firstColumn().first(), QStringLiteral("宽度: 123.457"));

    size = shownSize(info, roiRecord(1, { 320, 240, 10 }));
    EXPECT_EQ(info.firstColumn(), (QStringList { "半径: 10", "面积: 314.159" }));
    EXPECT_EQ(info.secondColumn(), (QStringList { "中心点坐标X: 320", "中心点坐标Y: 240" }));
    EXPECT_EQ(size.height(), 50 + 2 * lineHeight);

    XStruct::RoiData polygon = roiRecord(3, {});
    polygon.polygon = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 5, 15 }, { 0, 10 } };
    size = shownSize(info, polygon);
    EXPECT_EQ(info.firstColumn(), QStringList { QStringLiteral("多边形边数: 5       ") });
    EXPECT_TRUE(info.secondColumn().isEmpty());
    // With an empty second column neither the gap of 20 nor a second width is added.
    EXPECT_EQ(size, QSize(25 + widest(info.firstColumn()) + 25, 45 + lineHeight));

    size = shownSize(info, roiRecord(8, { 100, 100, 0, 200 }));
    EXPECT_EQ(size.height(), 0);
}

TEST(GrayHistogram, barsAreClampedAndTheAxisKeepsItsFloor)
{
    QWidget page;
    page.resize(800, 600);
    FormGrayHistogram histogram(&page);
    EXPECT_EQ(histogram.bars()->count(), 256);
    EXPECT_EQ(histogram.bars()->label(), QStringLiteral("1"));

    // The entries at 300 and -1 must be dropped before the axis is scaled: their counts of 1000
    // would lift it above 100, whereas the largest valid count, 40, leaves it there.
    histogram.updateHistogram({ { 0, 3 }, { 10, 40 }, { 255, 7 }, { 300, 1000 }, { -1, 1000 } });
    EXPECT_EQ(histogram.bars()->at(10), 40);
    EXPECT_EQ(histogram.bars()->at(255), 7);
    EXPECT_EQ(histogram.yAxis()->max(), 100);

    histogram.updateHistogram({ { 128, 2000000 } });
    EXPECT_EQ(histogram.bars()->at(128), 999999);
    EXPECT_EQ(histogram.yAxis()->max(), 999999);
    EXPECT_EQ(histogram.bars()->at(10), 40); // a bar not in the list keeps its count

    // An empty list is the one update here that clears every bar; a list with entries touches just
    // the bars it names.
    histogram.updateHistogram({});
    for (int grey = 0; grey < 256; ++grey)
        ASSERT_EQ(histogram.bars()->at(grey), 0) << grey;
    EXPECT_EQ(histogram.yAxis()->max(), 100);
    EXPECT_EQ(histogram.yAxis()->min(), 0);
}

TEST(GrayHistogram, rangeLinesMarkTheSelectedGreyRange)
{
    FormGrayHistogram histogram;
    histogram.setGrayRange(80, 200);
    EXPECT_EQ(histogram.lowLine()->points(), (QVector<QPointF> { { 80, 0 }, { 80, 100 } }).toList());
    EXPECT_EQ(histogram.highLine()->points(), (QVector<QPointF> { { 200, 0 }, { 200, 100 } }).toList());
    EXPECT_EQ(histogram.lowLine()->pen().color(), QColor(Qt::green));
    EXPECT_EQ(histogram.highLine()->pen().color(), QColor(Qt::yellow));
}

TEST(GrayHistogram, titleBarDragsInsideTheParentAndCloseHides)
{
    QWidget page;
    page.resize(800, 600);
    FormGrayHistogram histogram(&page);
    histogram.move(100, 100);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    // This press is at y = 100, so the move that follows must not shift the widget.
    sendMouse(&histogram, QEvent::MouseButtonPress, QPoint(50, 100), Qt::LeftButton); // below the title bar
    sendMouse(&histogram, QEvent::MouseMove, QPoint(80, 130), Qt::LeftButton);
    sendMouse(&histogram, QEvent::MouseButtonRelease, QPoint(80, 130), Qt::NoButton);
    EXPECT_EQ(histogram.pos(), QPoint(100, 100));

    // The offset from the press point, (40, 20), is added to the position: (100, 100) becomes
    // (140, 120).
    sendMouse(&histogram, QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton);
    sendMouse(&histogram, QEvent::MouseMove, QPoint(90, 30), Qt::LeftButton);
    EXPECT_EQ(histogram.pos(), QPoint(140, 120));
    // Far moves stop where the 300 x 280 widget still lies wholly inside the 800 x 600 page, here
    // at (500, 320).
    sendMouse(&histogram, QEvent::MouseMove, QPoint(2000, 2000), Qt::LeftButton);
    EXPECT_EQ(histogram.pos(), QPoint(800 - 300, 600 - 280));
    sendMouse(&histogram, QEvent::MouseMove, QPoint(-2000, -2000), Qt::LeftButton);
    EXPECT_EQ(histogram.pos(), QPoint(0, 0));
    sendMouse(&histogram, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::NoButton);

    histogram.show();
    auto *close = histogram.findChild<QPushButton *>(QStringLiteral("pushButton_close"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(histogram.isVisible());
}
