// ROI item base: parent and child rules, change notification per kind, zoom scale, edge erasing, visibility, hover.
#include "imageview/circleroi.h"
#include "imageview/controlitem.h"
#include "imageview/rectangleroi.h"
#include "roitestscene.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>

#include <opencv2/core.hpp>

namespace {

// With all flags left false the record is that of a tool ROI. The flags decide in the tests below
// whether an item reports its edits and how it is tied to its parent.
XStruct::RoiData kind(const QString &algType, bool search = false, bool exclude = false, bool ocr = false,
                      bool multiCls = false)
{
    XStruct::RoiData r;
    r.algType = algType;
    r.isSearchArea = search;
    r.isExclude = exclude;
    r.isOcrResult = ocr;
    r.isMultiClsRoi = multiCls;
    return r;
}

class RoiBase : public ::testing::Test, public RoiViewFixture
{
protected:
    // The place of the rectangle is part of its shape, not of pos(), which starts at (0, 0). In
    // the tests pos() therefore reads as the distance dragged, while getRoiData() gives the
    // resulting scene coordinates.
    RectangleRoi *rect(double x, double y, double w, double h, const XStruct::RoiData &r)
    {
        return add(new RectangleRoi(x, y, w, h, 0, true, true), r);
    }
};

} // namespace

TEST_F(RoiBase, excludeAreaStaysInsideItsToolRoiAndMovesWithIt)
{
    RectangleRoi *tool = rect(100, 100, 300, 200, kind("FigureDetect"));
    auto *exclude = add(new CircleRoi(200, 200, 30), kind("FigureDetect", false, true));
    tool->addToGroup(exclude);
    QSignalSpy toolChanged(tool, &BaseRoi::signalChanged);
    QSignalSpy excludeChanged(exclude, &BaseRoi::signalChanged);

    drag(QPointF(200, 200), QPointF(100, 200), 1); // would stick out of the tool ROI on the left
    // Centred at x = 100 with radius 30 the circle would reach x = 70, while the tool ROI starts
    // at 100, so the whole move is refused.
    EXPECT_EQ(exclude->scenePos(), QPointF(0, 0));
    EXPECT_EQ(excludeChanged.count(), 1); // a release after a drag reports, refused or not
    // At (240, 220) the circle spans 210 to 270 by 190 to 250, well inside the tool ROI, so this
    // move is kept.
    drag(QPointF(200, 200), QPointF(240, 220));
    EXPECT_EQ(exclude->getRoiData().shapeParams[0], 240);
    EXPECT_EQ(tool->pos(), QPointF(0, 0));
    EXPECT_EQ(excludeChanged.count(), 2);

    // The point (120, 120) lies in the tool ROI but outside the circle, so the tool is grabbed.
    // Both move by (30, 10): the tool from 100 to 130, the circle's centre from (240, 220) to
    // (270, 230).
    drag(QPointF(120, 120), QPointF(150, 130));
    EXPECT_EQ(tool->getRoiData().shapeParams[0], 130);
    EXPECT_EQ(exclude->getRoiData().shapeParams[0], 270);
    EXPECT_EQ(exclude->getRoiData().shapeParams[1], 230);
    EXPECT_EQ(toolChanged.count(), 1);
    EXPECT_EQ(excludeChanged.count(), 3); // the exclude area moved along: it reports once on the tool's release
}

// For the circle searches, dragging either circle moves both and keeps the distance between their
// centres. Other tools let the exclude circle move alone, yet it still follows the tool circle.
TEST_F(RoiBase, theRingOfACircleSearchMovesAsOneWhicheverCircleIsDragged)
{
    struct Case
    {
        const char *tool;
        QPointF excludeCentre; // as the record has it
        bool ring;
    };
    const Case cases[] = {
        { "ShapeFindCircle", { 320, 240 }, true },
        { "CircleCorrect", { 320, 240 }, true },
        { "ShapeFindCircle", { 350, 255 }, true }, // two centres as they came: kept
        { "BlobCounter", { 320, 240 }, false }, // an exclude circle of its own anywhere in the tool circle
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tool);
        auto *tool = add(new CircleRoi(320, 240, 200), kind(QLatin1String(c.tool)));
        auto *exclude = add(new CircleRoi(c.excludeCentre.x(), c.excludeCentre.y(), 100),
                            kind(QLatin1String(c.tool), false, true));
        tool->addToGroup(exclude);
        // The record may hold two different centres, such as an offset of (30, 15) in the third
        // case. The ring has to keep that offset and not snap to a common centre.
        const QPointF offset = c.excludeCentre - QPointF(320, 240);
        auto centre = [](CircleRoi *circle) {
            const XStruct::RoiData r = circle->getRoiData();
            return QPointF(r.shapeParams[0], r.shapeParams[1]);
        };
        EXPECT_EQ(centre(exclude), c.excludeCentre);
        QSignalSpy toolChanged(tool, &BaseRoi::signalChanged);
        QSignalSpy excludeChanged(exclude, &BaseRoi::signalChanged);

        // The exclude circle grabbed inside it and dragged by (30, 10).
        drag(c.excludeCentre + QPointF(40, 0), c.excludeCentre + QPointF(70, 10));
        if (c.ring) {
            // The tool circle was not touched, yet it went from (320, 240) to (350, 250) and
            // reported once, as the exclude circle did.
            EXPECT_EQ(centre(tool), QPointF(350, 250));
            EXPECT_EQ(centre(exclude), QPointF(350, 250) + offset);
            EXPECT_EQ(toolChanged.count(), 1);
        } else {
            EXPECT_EQ(centre(tool), QPointF(320, 240));
            EXPECT_EQ(centre(exclude), c.excludeCentre + QPointF(30, 10));
        }
        EXPECT_EQ(excludeChanged.count(), 1);

        // The tool circle dragged between the two radii takes the exclude circle along.
        const QPointF toolAt = centre(tool);
        const QPointF excludeAt = centre(exclude);
        // The grab point is 150 from the tool's centre, between the radii 100 and 200. Even where
        // the centres differ it is about 120 from the exclude centre, so it hits the tool circle
        // and not the exclude circle.
        drag(toolAt + QPointF(150, 0), toolAt + QPointF(130, -20));
        EXPECT_EQ(centre(tool), toolAt + QPointF(-20, -20));
        EXPECT_EQ(centre(exclude), excludeAt + QPointF(-20, -20));
        // The next case puts its circles in the same place, so this tool must be gone before the
        // next drag looks for an item.
        delete tool;
    }
}

TEST_F(RoiBase, toolRoiKeepsItsPlaceWhenItsSearchRoiIsDraggedUnlessLocked)
{
    RectangleRoi *search = rect(50, 50, 500, 350, kind("FigureDetect", true));
    RectangleRoi *tool = rect(150, 150, 200, 100, kind("FigureDetect"));
    tool->setParentItem(search);
    // A child item normally moves with its parent in Qt. With this off, the tool ROI keeps its
    // scene position when the search ROI is dragged from 50 to 70.
    tool->setFollowsParent(false);
    QSignalSpy searchChanged(search, &BaseRoi::signalChanged);
    QSignalSpy toolChanged(tool, &BaseRoi::signalChanged);

    drag(QPointF(60, 60), QPointF(80, 70));
    EXPECT_EQ(search->getRoiData().shapeParams[0], 70);
    EXPECT_EQ(tool->getRoiData().shapeParams[0], 150);
    EXPECT_EQ(tool->getRoiData().shapeParams[1], 150);
    // A search ROI does not report its own edits, and the tool ROI has not changed in the scene,
    // so neither signal comes.
    EXPECT_EQ(searchChanged.count(), 0);
    EXPECT_EQ(toolChanged.count(), 0);

    // The tool ROI itself is dragged within its search ROI, not out of it.
    drag(QPointF(200, 200), QPointF(210, 205));
    EXPECT_EQ(tool->getRoiData().shapeParams[0], 160);
    EXPECT_EQ(search->getRoiData().shapeParams[0], 70);
    EXPECT_EQ(toolChanged.count(), 1);
    // Moved by 290 the tool ROI would span 450 to 650, past the search ROI's right edge at 70 +
    // 500 = 570. The drag is refused and x stays 160.
    drag(QPointF(210, 205), QPointF(500, 205), 1);
    EXPECT_EQ(tool->getRoiData().shapeParams[0], 160);
    // Moves the tool ROI back by (-10, -5) to (150, 150), the position on which the numbers of the
    // locked part rest.
    drag(QPointF(210, 205), QPointF(200, 200));

    tool->setEditStatus(RoiEditLocked);
    drag(QPointF(80, 70), QPointF(190, 70), 1); // the search ROI's left edge would pass the tool ROI's
    // The left edge would go from 70 to 180, past the locked tool ROI at 150, so the search ROI
    // does not move. The next drag takes it to 90, which still encloses the tool ROI.
    EXPECT_EQ(search->getRoiData().shapeParams[0], 70);
    drag(QPointF(80, 70), QPointF(100, 70), 1);
    EXPECT_EQ(search->getRoiData().shapeParams[0], 90);
}

// Each kind is dragged once as a whole and once by a handle, and both ways must agree on whether
// signalChanged is sent.
TEST_F(RoiBase, onlyToolAndExcludeItemsReportTheirEdits)
{
    const struct
    {
        XStruct::RoiData record;
        int reports;
    } cases[] = {
        { kind("FigureDetect"), 1 },
        { kind("FigureDetect", false, true), 1 },
        { kind("FigureDetect", true), 0 },
        { kind("CharIdentify", false, false, true), 0 },
        { kind("MultiClassification", false, false, false, true), 0 },
    };
    for (const auto &c : cases) {
        RectangleRoi *item = rect(100, 100, 200, 100, c.record);
        QSignalSpy changed(item, &BaseRoi::signalChanged);
        drag(QPointF(150, 150), QPointF(170, 160));
        EXPECT_EQ(item->pos(), QPointF(20, 10));
        EXPECT_EQ(changed.count(), c.reports);
        // a handle drag reports the same way
        drag(item->mapToScene(item->controlItems()[3]->controlPos()), QPointF(330, 230));
        // The spy keeps counting across both drags: a reporting kind is at 2 now, a silent one
        // still at 0.
        EXPECT_EQ(changed.count(), 2 * c.reports);
        delete item;
    }
    EXPECT_GT(scene.reports, 0);
}

TEST_F(RoiBase, zoomScalesHandlesAndBrushBelowZoomOne)
{
    RectangleRoi *item = rect(100, 100, 200, 100, kind("FigureDetect"));
    item->setZoomFactor(0.25);
    // Below zoom one the factor is 1 / zoom, here 1 / 0.25 = 4, so handles keep their size on
    // screen. The brush grows alike, from 15 to 60.
    EXPECT_DOUBLE_EQ(item->scaleFactor(), 4);
    EXPECT_EQ(item->eraseBrushRadius(), 60);
    // The grab forces a paint, which has to come before the handles' scale is checked.
    view.viewport()->grab();
    EXPECT_DOUBLE_EQ(item->controlItems()[1]->scale(), 4);
    EXPECT_DOUBLE_EQ(item->controlItems()[1]->radius() * item->controlItems()[1]->scale(), 32);
    item->setZoomFactor(2);
    EXPECT_DOUBLE_EQ(item->scaleFactor(), 1);
    // Zoom 0 has no reciprocal; the factor falls back to 1.
    item->setZoomFactor(0);
    EXPECT_DOUBLE_EQ(item->scaleFactor(), 1);
}

TEST_F(RoiBase, eraseStrokeDoesNotJoinAcrossTheOutsideAndRestoreClears)
{
    RectangleRoi *tool = rect(100, 100, 200, 100, kind("FigureDetect"));
    tool->setEditStatus(RoiEditErase);
    // The erase image has its origin at the item's top left corner, hence the 100 taken off each
    // scene coordinate.
    const auto erasedAt = [tool](int x, int y) { return qAlpha(tool->shieldImage().pixel(x - 100, y - 100)) != 0; };

    mouse(QEvent::MouseButtonPress, QPointF(120, 150), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPointF(150, 150), Qt::LeftButton, Qt::NoButton);
    // x = 350 is outside the tool ROI, which ends at 300. The stroke breaks off here and starts
    // anew at 280; joined straight from 150 to 280 it would erase 215 as well.
    mouse(QEvent::MouseMove, QPointF(350, 150), Qt::LeftButton, Qt::NoButton);
    mouse(QEvent::MouseMove, QPointF(280, 150), Qt::LeftButton, Qt::NoButton);
    mouse(QEvent::MouseMove, QPointF(285, 150), Qt::LeftButton, Qt::NoButton);
    mouse(QEvent::MouseButtonRelease, QPointF(285, 150), Qt::NoButton);
    EXPECT_TRUE(erasedAt(135, 150));
    EXPECT_FALSE(erasedAt(215, 150));
    EXPECT_TRUE(erasedAt(283, 150));
    // Four fits the press and the three moves inside the ROI; neither the move to 350 nor the
    // release adds one.
    EXPECT_EQ(scene.view.erasePoints.size(), 4);
    EXPECT_EQ(scene.view.eraseRadius, 15);
    EXPECT_TRUE(scene.view.lastErase);

    tool->setEditStatus(RoiEditRestore);
    mouse(QEvent::MouseButtonPress, QPointF(135, 150), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(135, 150), Qt::NoButton);
    EXPECT_FALSE(erasedAt(135, 150));
    EXPECT_FALSE(scene.view.lastErase);

    // The search and exclude areas never touch the match points.
    RectangleRoi *search = rect(400, 300, 100, 100, kind("FigureDetect", true));
    search->setEditStatus(RoiEditErase);
    const int calls = scene.view.erasePoints.size();
    mouse(QEvent::MouseButtonPress, QPointF(450, 350), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(450, 350), Qt::NoButton);
    EXPECT_EQ(scene.view.erasePoints.size(), calls);
    // The search ROI still takes the stroke into its own erase image, at (450, 350) less its
    // corner (400, 300).
    EXPECT_NE(qAlpha(search->shieldImage().pixel(50, 50)), 0);

    tool->clearShieldImage();
    EXPECT_FALSE(erasedAt(283, 150));
}

TEST_F(RoiBase, eraseImageFromMaskUsesTheOverlap)
{
    RectangleRoi *tool = rect(100, 100, 200, 100, kind("FigureDetect"));
    // cv::Mat takes rows before columns, so this mask is 300 wide and 50 high against an item of
    // 200 by 100. It is too wide and too short at once.
    cv::Mat mask(50, 300, CV_8UC1, cv::Scalar(1));
    mask.at<uchar>(10, 20) = 0;
    mask.at<uchar>(10, 250) = 0; // beyond the item's width
    tool->setShieldImageFromMask(mask);
    const QImage image = tool->shieldImage();
    EXPECT_EQ(image.size(), QSize(200, 100));
    // Zero in the mask means erased. at(10, 20) is row 10, column 20, which is pixel(20, 10) in
    // the image.
    EXPECT_EQ(image.pixel(20, 10), tool->style().eraseColor.rgba());
    EXPECT_EQ(qAlpha(image.pixel(21, 10)), 0);
    // Row 60 lies below the mask's 50 rows; what the mask does not cover stays unerased.
    EXPECT_EQ(qAlpha(image.pixel(20, 60)), 0);
}

TEST_F(RoiBase, childKeepsItsOwnVisibilityWhenItsParentIsShownAgain)
{
    RectangleRoi *tool = rect(100, 100, 300, 200, kind("FigureDetect"));
    auto *exclude = add(new CircleRoi(200, 200, 30), kind("FigureDetect", false, true));
    tool->addToGroup(exclude);
    // The child is hidden before its parent. Showing the parent again must not undo this, although
    // Qt hides and shows children along with their parent.
    exclude->setRoiVisible(false);
    tool->setRoiVisible(false);
    EXPECT_FALSE(tool->isVisible());
    tool->setRoiVisible(true);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_FALSE(exclude->isVisible());
    // The handles must not appear merely because the ROI is shown again.
    EXPECT_FALSE(tool->controlItems()[0]->isVisible());
}

TEST_F(RoiBase, lockedItemsCallTheViewOnHover)
{
    RectangleRoi *tool = rect(100, 100, 200, 100, kind("FigureDetect"));
    view.setMouseTracking(true);
    mouse(QEvent::MouseMove, QPointF(50, 50), Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseMove, QPointF(150, 150), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(scene.view.hoverEnters, 0);
    tool->setEditStatus(RoiEditLocked);
    EXPECT_FALSE(tool->flags() & QGraphicsItem::ItemIsMovable);
    // The pointer has to leave first, or the next move inside would be no new entry and
    // hoverEnters would stay at 0.
    mouse(QEvent::MouseMove, QPointF(50, 50), Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseMove, QPointF(150, 150), Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseMove, QPointF(50, 50), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(scene.view.hoverEnters, 1);
    EXPECT_EQ(scene.view.hoverLeaves, 1);
    drag(QPointF(150, 150), QPointF(180, 150));
    EXPECT_EQ(tool->pos(), QPointF(0, 0));
}

TEST_F(RoiBase, labelIsWrittenAboveTheTopEdgeOnlyWhenSet)
{
    RectangleRoi *tool = rect(100, 100, 200, 100, kind("FigureDetect"));
    // Counts the reddish pixels in a strip just above the ROI. It ends at y = 97, short of the top
    // edge at 100, so the outline is not counted as text.
    const auto labelPixels = [this] {
        QImage image(640, 480, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // Source and target rectangles are equal, so a scene coordinate is also the pixel
        // coordinate in the image.
        scene.render(&painter, QRectF(0, 0, 640, 480), QRectF(0, 0, 640, 480));
        painter.end();
        int count = 0;
        for (int y = 60; y < 98; ++y)
            for (int x = 100; x < 300; ++x)
                count += qRed(image.pixel(x, y)) > 150 && qGreen(image.pixel(x, y)) < 140
                    && qBlue(image.pixel(x, y)) < 90;
        return count;
    };
    EXPECT_EQ(labelPixels(), 0);
    tool->setLabel(QStringLiteral("模板"));
    // How many pixels the text covers depends on the font, so the check is a low bound and not an
    // exact count.
    EXPECT_GT(labelPixels(), 10);
}
