// Layers of a render: paint items of the live and edit maps, tool ROI pens, drawing order, the text.
#include "imageview/paintitemdrawing.h"
#include "imageview/toolresultpainter.h"
#include "viewfixture.h"

#include "model/commondata.h"

#include <QPainter>
#include <QPixmap>

namespace {

using kavrin::test::ViewFixture;

// The tests draw on this 64 x 48 picture, so rows run from 0 to 47 and columns from 0 to 63. The
// coordinates and row windows below depend on it.
const QSize Size(64, 48);

// The item is a horizontal red line from x = 4 to x = 60, so a vertical cut through column 30
// meets it once and the number of red rows there equals the drawn pen width.
PaintItem lineItem(int y, int width, bool visible = true)
{
    PaintItem item;
    item.pen = QPen(Qt::red, width);
    item.shape
        = QJsonObject { { "Shape", "LineSegment" }, { "StartX", 4 }, { "StartY", y }, { "EndX", 60 }, { "EndY", y } };
    item.visible = visible;
    return item;
}

// Rows of column x whose red channel is strong.
int redRows(const QImage &image, int x, int fromY, int toY)
{
    // White also has a strong red channel, so the count means pen width only on a dark background
    // such as the black picture set in SetUp.
    int rows = 0;
    for (int y = fromY; y <= toY; ++y)
        rows += image.pixelColor(x, y).red() > 128 ? 1 : 0;
    return rows;
}

class PaintLayersTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        // The view must exist before it can take a picture. The picture is black so that red found
        // later can come only from paint items.
        makeView(Size);
        view->setImage(filled(Size, Qt::black));
    }
};

TEST_F(PaintLayersTest, toolRoiPenIsWidenedInTheLiveMapOnly)
{
    // The six rows expected below hold for a global ROI width of 3. With another setting the
    // counts would mislead, so the test stops here.
    ASSERT_EQ(CommonData::instance().getRoiOKWidth(), 3);
    // The first two items have the same pen and differ only in key and row, so a difference in
    // drawn width must come from the key. The hidden one is 6 wide, which would be plain to see if
    // it were drawn.
    view->setPaintItem("t1-tool-roi", lineItem(10, 2), false);
    view->setPaintItem("t1-result-0", lineItem(30, 2), false);
    view->setPaintItem("t1-hidden", lineItem(40, 6, false), false);

    const QImage live = view->paintResult();
    // The windows 0-20, 21-36 and 37-47 keep the lines at rows 10, 30 and 40 apart, even when the
    // first is widened to six rows.
    EXPECT_EQ(redRows(live, 30, 0, 20), 6);
    EXPECT_EQ(redRows(live, 30, 21, 36), 2);
    EXPECT_EQ(redRows(live, 30, 37, 47), 0) << "invisible items are skipped";

    // While the blob presence tool is edited (and not running cyclically) the edit map is drawn as set.
    config->setEditingToolType(int(XEnum::ToolType::BlobHasOrNot));
    // No item is set again after the switch, so the two rows found here show that setPaintItem had
    // already filled the edit map, with the pen width as handed in.
    const QImage edit = view->paintResult();
    EXPECT_EQ(redRows(edit, 30, 0, 20), 2);
    EXPECT_EQ(redRows(edit, 30, 37, 47), 0);

    // The editing tool type is still BlobHasOrNot at this point, so the running state takes
    // precedence over it when the map is chosen.
    config->setRunningState(int(XEnum::RunState::Cycle));
    EXPECT_EQ(redRows(view->paintResult(), 30, 0, 20), 6) << "cyclic run: the live map";
}

TEST_F(PaintLayersTest, clearingTheResultEmptiesOnlyTheLiveMap)
{
    view->setPaintItem("t1-tool-roi", lineItem(10, 2), false);
    view->clearResult(false);
    // No tool is being edited yet, so the live map is the one drawn, and it has lost its line.
    EXPECT_EQ(redRows(view->paintResult(), 30, 0, 20), 0);
    // Switching to the edit map without setting the item again proves that its copy outlived
    // clearResult, still two rows wide.
    config->setEditingToolType(int(XEnum::ToolType::BlobHasOrNot));
    EXPECT_EQ(redRows(view->paintResult(), 30, 0, 20), 2);
}

TEST_F(PaintLayersTest, editedToolIsDrawnLastAndItsEarlierEntriesNotAtAll)
{
    // The list mixes two entries of the edited tool, told apart by n, with a bare number and an
    // empty object, neither of which has a uuid.
    const QJsonArray list {
        QJsonObject { { "ToolUuid", "a" } }, QJsonObject { { "ToolUuid", "cur" }, { "n", 1 } }, 7,
        QJsonObject { { "ToolUuid", "b" } }, QJsonObject { { "ToolUuid", "cur" }, { "n", 2 } }, QJsonObject {}
    };
    // Joins uuid and n into one text per entry, for example "cur2". A missing value becomes an
    // empty text, so the number 7 and the empty object both show up as "".
    auto uuids = [](const QVector<QJsonObject> &entries) {
        QStringList out;
        for (const QJsonObject &entry : entries)
            out << entry.value("ToolUuid").toString() + entry.value("n").toVariant().toString();
        return out;
    };
    // The entry with n = 1 is dropped, and the one with n = 2 moves behind the empty object that
    // followed it in the list. The number 7 keeps its place as an empty object, so six entries
    // become five.
    EXPECT_EQ(uuids(ToolResultPainter::resultEntriesInDrawingOrder(list, "cur")),
              (QStringList { "a", "", "b", "", "cur2" }));
    // When no entry has the current uuid, nothing is dropped or moved, and both "cur" entries
    // stay.
    EXPECT_EQ(uuids(ToolResultPainter::resultEntriesInDrawingOrder(list, "none")),
              (QStringList { "a", "cur1", "", "b", "cur2", "" }));
    EXPECT_EQ(ToolResultPainter::resultEntriesInDrawingOrder(list, QString()).size(), list.size())
        << "entries without a uuid are not taken for the edited tool's";
}

TEST_F(ViewFixture, communicationTextWrapsUpwardFromTheBottom)
{
    const QSize size(400, 240);
    // This test runs on the plain ViewFixture, whose view is made here and not by the SetUp above,
    // so it can choose a larger picture with room for several lines of text.
    makeView(size);
    // The zoom factor also sets the result font's pixel size, so it is fixed before any text is
    // measured.
    view->setZoomFactor(1.0);
    // Finds the highest row with a pixel that is not black. A smaller number means the text
    // reaches further up, and the image height means that nothing was drawn.
    auto topInkRow = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::black))
                    return y;
            }
        }
        return image.height();
    };
    const QPixmap black = QPixmap::fromImage(filled(size, Qt::black));
    QJsonObject content { { "HasImage", "Yes" } };
    view->setParsedData({}, {}, black, content, {});
    EXPECT_EQ(topInkRow(view->paintResult()), size.height()) << "no output string, no text";

    // The background is black, so text in a black pen would leave no ink and topInkRow would
    // return 240, just as if the text were missing.
    PaintItem white;
    white.pen = QPen(Qt::white);
    view->setPaintItem("pen", white, false); // the text takes the pen the layers leave
    content.insert("OutputString", "OK");
    view->setParsedData({}, {}, black, content, {});
    // Both bounds together put the top of the text between rows 211 and 239 of the 240-row
    // picture.
    const int shortTop = topInkRow(view->paintResult());
    EXPECT_LT(shortTop, size.height());
    EXPECT_GT(shortTop, size.height() - 30) << "one line at the bottom";

    // Sixty repeats give 300 characters, too many for one line on a picture 400 pixels wide.
    content.insert("OutputString", QStringLiteral("word ").repeated(60));
    view->setParsedData({}, {}, black, content, {});
    const int longTop = topInkRow(view->paintResult());
    // The top must rise by more than 30 rows against the short text, yet stay below row 0, so the
    // wrapped block still fits in the picture.
    EXPECT_LT(longTop, shortTop - 30) << "a long text grows upward";
    EXPECT_GT(longTop, 0);
}

// A mask handed to the view is drawn from its layer where the pen allows it: the render must equal that of the same
// points drawn one by one, for a mask touching every edge of the picture, and for pens that must not take the layer
// (translucent, wide, a colour other than the layer's).
TEST_F(PaintLayersTest, aMaskItemRendersAsItsPointsDrawnOneByOne)
{
    // cv::Mat takes rows before columns, the reverse of QSize, hence height first. The same order
    // holds for at() below, while cv::Rect takes x first.
    cv::Mat mask(Size.height(), Size.width(), CV_8UC1, cv::Scalar(0));
    // This solid block covers columns 20-34 and rows 10-18, so neighbouring points touch and any
    // blending between them counts in the comparison.
    mask(cv::Rect(20, 10, 15, 9)).setTo(255);
    for (int i = 0; i < 60; ++i)
        mask.at<uchar>((i * 7) % Size.height(), (i * 13) % Size.width()) = 200;
    // Two opposite corners are enough to touch all four edges. The values 1, 200 and 255 in this
    // mask check that any non-zero value makes a point, not just 255.
    mask.at<uchar>(0, 0) = mask.at<uchar>(Size.height() - 1, Size.width() - 1) = 1;
    // On mid grey both lighter and darker differences show, and a translucent pen has something to
    // blend with.
    view->setImage(filled(Size, QColor(90, 90, 90)));
    struct Case
    {
        const char *name;
        QPen pen; // the pen the mask is handed with
        QColor drawnColour; // the item's pen when it is drawn; invalid: as handed
    };
    // The first case may use the layer, and the other three must not. In the last one the layer
    // was made for the green pen, so drawing it after the pen turned blue would give the wrong
    // colour.
    const Case cases[] = {
        { "opaque, one pixel", QPen(QBrush(QColor(0, 255, 51)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin), {} },
        { "translucent", QPen(QBrush(QColor(255, 0, 0, 100)), 1), {} },
        { "three pixels wide", QPen(QBrush(QColor(0, 255, 51)), 3), {} },
        { "pen changed after", QPen(QBrush(QColor(0, 255, 51)), 1), QColor(20, 40, 220) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same key is used for all cases, so each one replaces the mask item of the case
        // before it.
        view->setMaskPoints("mask", c.pen, mask);
        PaintItem item = view->paintItemStore().live().value("mask");
        // One point per non-zero mask pixel is the basis of the comparison. If points were lost or
        // doubled, the second render would be no valid reference.
        ASSERT_EQ(int(item.points.size()), cv::countNonZero(mask));
        // Only the pen changes here. The item goes back with the layer it got from setMaskPoints.
        if (c.drawnColour.isValid()) {
            item.pen.setColor(c.drawnColour);
            view->setPaintItem("mask", item, false);
        }
        const QImage fromMask = view->paintResult();
        // With the layer removed and the pen and points unchanged, the second render has to draw
        // from the points, which makes it the reference.
        item.layer = QImage();
        view->setPaintItem("mask", item, false);
        const QImage pointByPoint = view->paintResult();
        // The loops below read pixels by the coordinates of Size, so a smaller render must stop
        // the test before pixel() is called outside it.
        ASSERT_EQ(fromMask.size(), Size);
        int differing = 0;
        for (int y = 0; y < Size.height(); ++y)
            for (int x = 0; x < Size.width(); ++x)
                differing += fromMask.pixel(x, y) != pointByPoint.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(ViewFixture, twoRendersOfOnePreviewResultAreEqual)
{
    makeView(Size, 1, "MZA");
    view->setPaintItem("t1-tool-roi", lineItem(10, 2), false);
    view->setParsedData({}, {}, QPixmap::fromImage(filled(Size, Qt::black)),
                        { { "IsPreview", true }, { "HasImage", "Yes" } }, {});
    // Nothing changes between the renders, so a difference would mean that one render altered
    // state which the next one reads. The third render catches a change that shows up only later.
    const QImage first = view->paintResult();
    EXPECT_EQ(first, view->paintResult());
    EXPECT_EQ(first, view->paintResult());
}

} // namespace

// A point item is drawn as one layer; each pen and painter offset must give exactly the pixels that point-by-point
// antialiased drawing gives, including repeated points, points off the picture and a translucent colour.
TEST(PointLayer, drawsTheSamePixelsAsOnePaintCallPerPoint)
{
    // The grid has 20 columns (1 to 58) and 19 rows (3 to 39), 380 points. The 0.7 added to x
    // tells truncation from rounding: 1.7 has to land on column 1, not 2.
    std::vector<cv::Point2f> points;
    for (int y = 3; y < 40; y += 2)
        for (int x = 1; x < 60; x += 3)
            points.emplace_back(float(x) + 0.7f, float(y));
    // Point (5, 5) is not on the grid and comes twice, so a translucent pen must darken it twice.
    // (-4, 2) and (70, 10) lie outside the picture, and (63, 47) and (0, 0) are its corner pixels.
    points.insert(points.end(), { { 5, 5 }, { 5, 5 }, { -4, 2 }, { 70, 10 }, { 63, 47 }, { 0, 0 } });
    struct Case
    {
        const char *name;
        QPen pen;
        QPoint offset;
    };
    // A pen of width 0 is cosmetic in Qt and stays one pixel wide under any transform. The offset
    // (7, -3) moves grid column 58 to 65, off the picture, and row 3 to row 0, so clipping has to
    // follow the translation.
    const Case cases[] = {
        { "opaque, one pixel", QPen(QBrush(QColor(0, 255, 51)), 1), {} },
        { "square cap", QPen(QBrush(QColor(0, 255, 51)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin), {} },
        { "cosmetic", QPen(QBrush(QColor(20, 40, 220)), 0), {} },
        { "translucent", QPen(QBrush(QColor(255, 0, 0, 100)), 1), {} },
        { "translated painter", QPen(QBrush(QColor(0, 255, 51)), 1), { 7, -3 } },
        { "three pixels wide", QPen(QBrush(QColor(0, 255, 51)), 3), {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage expected(Size, QImage::Format_RGB32);
        expected.fill(QColor(90, 90, 90));
        // The copy is taken before any painting, so both images start from the same grey.
        QImage drawn = expected;
        {
            // The painter lives in its own block, so it has finished with the image before the
            // pixels are compared.
            QPainter painter(&expected);
            painter.translate(c.offset);
            painter.setPen(c.pen);
            painter.setRenderHint(QPainter::Antialiasing);
            for (const cv::Point2f &point : points)
                painter.drawPoint(QPoint(int(point.x), int(point.y)));
        }
        {
            // Unlike the reference painter, this one gets no antialiasing hint. paintPoints has to
            // reach the antialiased pixels without the caller asking for them.
            QPainter painter(&drawn);
            painter.translate(c.offset);
            painter.setPen(c.pen);
            PaintItemDrawing::paintPoints(&painter, points);
        }
        // Counting the differing pixels gives one failure with a number that shows the extent,
        // instead of one failure per pixel.
        int differing = 0;
        for (int y = 0; y < Size.height(); ++y)
            for (int x = 0; x < Size.width(); ++x)
                differing += expected.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}
