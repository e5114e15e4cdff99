// ROI shapes: records read back per shape code, handle drags, refused drags snapping back, arrow keys.
#include "imageview/circleroi.h"
#include "imageview/controlitem.h"
#include "imageview/crossroi.h"
#include "imageview/polygonroi.h"
#include "imageview/rectangleroi.h"
#include "imageview/roishapefactory.h"
#include "roitestscene.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include <cmath>

namespace {

// Drives ROI items through a graphics view at zoom 1 and checks the geometry they give back.
// make() builds an item from a record and puts it into the 640 by 480 scene. Most tests then
// press, move and release on a control item, whose scene position this function supplies, and read
// the result from getRoiData() or the shape's own getters. The position has to be asked for again
// after a change, since control items move with their shape.
QPointF handleScenePos(BaseRoi *item, int index)
{
    return item->mapToScene(item->controlItems()[index]->controlPos());
}

class RoiShapes : public ::testing::Test, public RoiViewFixture
{
protected:
    // The scene takes ownership in add(), so tests use the pointer without deleting it. A null
    // item is reported with EXPECT because the ASSERT macros need a function that returns void.
    BaseRoi *make(const XStruct::RoiData &r)
    {
        BaseRoi *item = factory.createRoi(r.shape, r);
        EXPECT_NE(item, nullptr);
        return item ? add(item, r) : nullptr;
    }

    RoiShapeFactory factory;
};

} // namespace

TEST_F(RoiShapes, recordsReadBackPerShapeCode)
{
    // An initializer_list does not own its numbers; here they live as long as the cases array
    // initialised with them.
    struct Case
    {
        int shape;
        std::initializer_list<double> numbers;
    };
    // The order of the numbers depends on the code: x, y, width, height, angle for 0 and 4; centre
    // and radius for 1; centre, angle and length for 7 and 8.
    const Case cases[] = {
        { 0, { 100, 50, 200, 80, 0 } }, { 4, { 300, 200, 120, 60, 0 } }, { 1, { 320, 240, 50 } },
        { 7, { 200, 150, 30, 200 } },   { 8, { 400, 300, 45, 120 } },
    };
    for (const Case &c : cases) {
        const XStruct::RoiData in = roiRecord(c.shape, c.numbers);
        BaseRoi *item = make(in);
        ASSERT_NE(item, nullptr);
        const XStruct::RoiData out = item->getRoiData();
        EXPECT_EQ(out.shape, c.shape);
        EXPECT_EQ(out.algType, in.algType);
        // Compares the unused slots as well, so a shape that leaves stray values there fails too.
        for (int i = 0; i < XStruct::RoiData::ShapeParamCount; ++i)
            EXPECT_NEAR(out.shapeParams[i], in.shapeParams[i], 1e-9) << "shape " << c.shape << " number " << i;
    }

    XStruct::RoiData polygon = roiRecord(3, {});
    polygon.polygon = { { 10, 10 }, { 200, 20 }, { 180, 150 }, { 30, 120 } };
    BaseRoi *item = make(polygon);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getRoiData().polygon, polygon.polygon);
    item->moveBy(5, 7);
    // Vertices come back in scene coordinates, with the item's position included: (10 + 5, 10 +
    // 7).
    EXPECT_EQ(item->getRoiData().polygon.first(), QPointF(15, 17));
}

TEST_F(RoiShapes, turnedRectangleReadsBackWithinFloatPrecision)
{
    BaseRoi *item = make(roiRecord(0, { 100, 50, 200, 80, 30 }));
    const XStruct::RoiData out = item->getRoiData();
    // x and y describe the corner before turning, not the place where it ends up on screen. The
    // polygon checked below holds the turned corners.
    EXPECT_NEAR(out.shapeParams[0], 100, 1e-4);
    EXPECT_NEAR(out.shapeParams[1], 50, 1e-4);
    EXPECT_FLOAT_EQ(float(out.shapeParams[2]), 200.f);
    EXPECT_FLOAT_EQ(float(out.shapeParams[3]), 80.f);
    EXPECT_FLOAT_EQ(float(out.shapeParams[4]), 30.f);
    ASSERT_EQ(out.polygon.size(), 4);
    const QPointF centre(200, 90);
    const double a = M_PI / 6;
    const QPointF unturned[4] = { { 100, 50 }, { 300, 50 }, { 300, 130 }, { 100, 130 } };
    for (int i = 0; i < 4; ++i) {
        const QPointF d = unturned[i] - centre;
        // Rotation about the centre with y pointing down, so a positive angle turns clockwise on
        // screen. Corner 0 lies at (-100, -40) from the centre; turned by 30 degrees that becomes
        // (-66.60, -84.64), which puts it at (133.40, 5.36).
        const QPointF turned = centre + QPointF(d.x() * cos(a) - d.y() * sin(a), d.x() * sin(a) + d.y() * cos(a));
        EXPECT_NEAR(out.polygon[i].x(), turned.x(), 1e-6) << i;
        EXPECT_NEAR(out.polygon[i].y(), turned.y(), 1e-6) << i;
    }
}

TEST_F(RoiShapes, crossKeepsItsLengthWhileItsArmsFollowTheZoom)
{
    auto *cross = static_cast<CrossRoi *>(make(roiRecord(7, { 320, 240, 0, 200 })));
    for (double zoom : { 0.5, 2.0 }) {
        cross->setZoomFactor(zoom);
        EXPECT_DOUBLE_EQ(cross->getRoiData().shapeParams[3], 200);
        // Below zoom 1 the arm grows in scene units to keep its size on screen: at 0.5 it is 200 /
        // 1.5 = 133.33, shown as 66.67 pixels. At 2.0 it is simply a third of the length, 66.67.
        const double arm = zoom < 1 ? 200 / (3 * zoom) : 200.0 / 3;
        EXPECT_NEAR(cross->armLength(), arm, 1e-9) << zoom;
        EXPECT_NEAR(handleScenePos(cross, 1).x(), 320 + arm, 1e-9) << zoom;
    }
}

TEST_F(RoiShapes, cornerAndEdgeHandlesResize)
{
    auto *rect = static_cast<RectangleRoi *>(make(roiRecord(0, { 100, 50, 200, 80, 0 })));
    rect->setFocus();
    // Handle 3 is the bottom right corner. The opposite corner stays at (100, 50) while the sides
    // grow to 200 + 30 and 80 + 10.
    drag(handleScenePos(rect, 3), handleScenePos(rect, 3) + QPointF(30, 10));
    XStruct::RoiData out = rect->getRoiData();
    EXPECT_NEAR(out.shapeParams[0], 100, 1e-6);
    EXPECT_NEAR(out.shapeParams[1], 50, 1e-6);
    EXPECT_NEAR(out.shapeParams[2], 230, 1e-4);
    EXPECT_NEAR(out.shapeParams[3], 90, 1e-4);

    // A rectangle turned by 90 degrees: its right edge lies at the bottom on screen.
    auto *turned = static_cast<RectangleRoi *>(make(roiRecord(0, { 400, 250, 100, 60, 90 })));
    const QPointF edge = handleScenePos(turned, 6);
    // Moving sideways on screen runs along the turned edge, so the width stays 100. The next drag
    // goes down by 20, across the edge, and gives 120. This rectangle lies clear of the first one,
    // so the press reaches its own handle.
    drag(edge, edge + QPointF(25, 0));
    EXPECT_NEAR(turned->getRoiData().shapeParams[2], 100, 1e-3);
    drag(handleScenePos(turned, 6), handleScenePos(turned, 6) + QPointF(0, 20));
    EXPECT_NEAR(turned->getRoiData().shapeParams[2], 120, 1e-3);
    EXPECT_NEAR(turned->getRoiData().shapeParams[3], 60, 1e-3);
}

TEST_F(RoiShapes, rotationHandleTurnsRectangleAndCross)
{
    auto *rect = static_cast<RectangleRoi *>(make(roiRecord(0, { 200, 200, 200, 100, 0 })));
    // Corner 1 sits at 26.57 degrees above the centre's horizontal; dragging it to the
    // centre's right turns the rectangle by +26.57 degrees.
    const QPointF centre(300, 250);
    // The target keeps the handle's distance from the centre, hypot(100, 50) = 111.8, so only the
    // angle has to change. The width check below shows that nothing was resized.
    drag(handleScenePos(rect, 2), centre + QPointF(std::hypot(100, 50), 0), 8);
    EXPECT_NEAR(rect->getRoiData().shapeParams[4], std::atan2(50, 100) * 180 / M_PI, 1e-3);
    EXPECT_NEAR(rect->getRoiData().shapeParams[2], 200, 1e-3);

    auto *axis = static_cast<RectangleRoi *>(make(roiRecord(4, { 20, 300, 100, 60, 0 })));
    // The same handle index resizes on code 4, which cannot turn, hence the diagonal cursor.
    EXPECT_EQ(axis->controlItems()[2]->cursorKind(), int(Qt::SizeBDiagCursor));

    auto *cross = static_cast<CrossRoi *>(make(roiRecord(7, { 500, 100, 0, 90 })));
    // The arm is 90 / 3 = 30 long, so the handle starts at (530, 100). Pulling it far down sets
    // only the direction: the cross turns by 90 degrees and the handle ends at (500, 130).
    drag(handleScenePos(cross, 1), QPointF(500, 400));
    EXPECT_NEAR(cross->getRoiData().shapeParams[2], 90, 1e-6);
    EXPECT_NEAR(handleScenePos(cross, 1).x(), 500, 1e-6);
    EXPECT_NEAR(handleScenePos(cross, 1).y(), 130, 1e-6);

    auto *fixed = static_cast<CrossRoi *>(make(roiRecord(8, { 100, 100, 15, 90 })));
    EXPECT_EQ(fixed->controlItems().size(), 1);
    EXPECT_TRUE(fixed->controlItems()[0]->isVisible());
}

TEST_F(RoiShapes, refusedDragsSnapBack)
{
    auto *rect = static_cast<RectangleRoi *>(make(roiRecord(0, { 100, 50, 200, 80, 0 })));
    const QPolygonF before = rect->corners();
    const QPointF corner = handleScenePos(rect, 3);
    // A single step takes the pointer straight to the refused place. With more steps, sizes on the
    // way could be accepted and the corners would no longer equal before.
    drag(corner, QPointF(110, 60), 1); // both sides below 20
    EXPECT_EQ(rect->corners(), before);
    EXPECT_EQ(handleScenePos(rect, 3), corner);
    // Pressing at the old corner hits the handle only because it came back there.
    drag(corner, QPointF(700, 100), 1); // out of the picture
    EXPECT_EQ(rect->corners(), before);
    EXPECT_EQ(handleScenePos(rect, 3), corner);

    auto *circle = static_cast<CircleRoi *>(make(roiRecord(1, { 400, 300, 50 })));
    const QPointF radiusHandle = handleScenePos(circle, 1);
    // This is 8 from the centre, under the smallest radius of 10.
    drag(radiusHandle, QPointF(408, 300), 1);
    EXPECT_DOUBLE_EQ(circle->radius(), 50);
    EXPECT_EQ(handleScenePos(circle, 1), radiusHandle);
    // The circle would reach down to 300 + 190 = 490, past the picture's height of 480.
    drag(radiusHandle, QPointF(400, 490), 1); // radius 190 crosses the top and bottom borders
    EXPECT_DOUBLE_EQ(circle->radius(), 50);
    drag(radiusHandle, QPointF(400, 370), 1);
    EXPECT_DOUBLE_EQ(circle->radius(), 70);
    // The handle now sits straight below the centre, a quarter turn with y pointing down.
    EXPECT_NEAR(circle->getAngle(), M_PI / 2, 1e-9);
}

TEST_F(RoiShapes, polygonVerticesMayLeaveThePictureButTheWholePolygonMayNot)
{
    XStruct::RoiData polygon = roiRecord(3, {});
    polygon.polygon = { { 10, 10 }, { 100, 10 }, { 60, 80 } };
    auto *item = static_cast<PolygonRoi *>(make(polygon));
    drag(handleScenePos(item, 3), QPointF(60, 470));
    EXPECT_EQ(item->getRoiData().polygon[2], QPointF(60, 470));
    // A press inside the body moves the whole polygon. The shift of -150 would put the leftmost
    // vertex at 10 - 150 = -140, so the position stays as it was.
    drag(QPointF(50, 30), QPointF(-100, 30), 1);
    EXPECT_EQ(item->pos(), QPointF(0, 0));
    // Five up leaves the top vertices at y = 5, still inside the picture.
    drag(QPointF(50, 30), QPointF(55, 25), 1);
    EXPECT_EQ(item->pos(), QPointF(5, -5));
}

TEST_F(RoiShapes, arrowKeysStopAtTheBorder)
{
    BaseRoi *item = make(roiRecord(4, { 3, 100, 50, 40, 0 }));
    // The scene passes key events to its focus item, so without focus the presses would not reach
    // the rectangle.
    item->setFocus();
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_Left);
    // Six steps of one unit from x = 3 would cross the border. The checks accept a stop from 0 up
    // to just below 3, so the exact resting place is left open.
    const double left = item->getRoiData().shapeParams[0];
    EXPECT_GE(left, 0);
    EXPECT_LE(left, 3);
    EXPECT_LT(left, 3);
    key(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(item->getRoiData().shapeParams[1], 101);
}

TEST(RoiCursors, handlePicturesLoad)
{
    RectangleRoi rect(0, 0, 100, 50, 0, true, true);
    for (const char *name : { "verCursor", "horCursor", "BDiagCursor", "FDiagCursor", "rotateCursor" }) {
        QPixmap picture;
        // load() returns false when no picture is built into the program under this resource path.
        EXPECT_TRUE(picture.load(QStringLiteral(":/image/resources/image/%1.png").arg(QLatin1String(name)))) << name;
    }
    // A cursor made from a pixmap reports BitmapCursor, which tells the rotation picture from a
    // standard shape.
    EXPECT_EQ(rect.controlItems()[2]->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(rect.controlItems()[0]->cursor().shape(), Qt::SizeAllCursor);
}
