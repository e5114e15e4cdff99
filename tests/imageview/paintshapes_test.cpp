// Shapes in ROI keys, hover bands, circles read from results, cross marks; zoom and scale numbers.
#include "imageview/overlayshapes.h"
#include "viewfixture.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace {

using kavrin::test::ViewFixture;

// True when some pixel within radius 2 of (x, y) is not black.
bool inkNear(const QImage &image, double x, double y)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            // The position is rounded first and then searched as a 5 x 5 square: (35.2, 35.7)
            // becomes (35, 36), so columns 33-37 and rows 34-38 are looked at.
            const QPoint p(int(std::lround(x)) + dx, int(std::lround(y)) + dy);
            // Probes may lie at the border, so valid() keeps the search from reading outside the
            // image.
            if (image.valid(p) && image.pixelColor(p) != QColor(Qt::black))
                return true;
        }
    }
    return false;
}

// The comparison with black is exact, so even one faint pixel counts as drawn.
bool anyInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::black))
                return true;
        }
    }
    return false;
}

class ShapesTest : public ViewFixture
{
protected:
    void SetUp() override { makeView(QSize(120, 100)); }

    // Paints on an image of its own, not through the view. No antialiasing is set, so whole
    // coordinates give full white pixels that tests can compare exactly, and the fixed font size
    // keeps labels alike from run to run.
    QImage draw(const QJsonObject &shape, bool mirror = false) const
    {
        QImage image(120, 100, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 1));
        QFont font;
        font.setPixelSize(10);
        painter.setFont(font);
        OverlayShapes::paintShapeJson(&painter, shape, mirror);
        return image;
    }
};

struct NothingCase
{
    const char *name;
    QJsonObject shape;
};

TEST_F(ShapesTest, incompleteOrUnknownShapesDrawNothing)
{
    // Each case spoils one thing. The last circle-like ones, for example, have a complete centre
    // and radius, so only the missing or non-text Shape can be the reason that nothing is drawn.
    const NothingCase cases[] = {
        { "rotatedRectWithoutAngle",
          { { "Shape", "RotatedRect" },
            { "RoiLeftTopX", 10 },
            { "RoiLeftTopY", 10 },
            { "RoiWidth", 40 },
            { "RoiHeight", 20 } } },
        { "rotatedRectOfWidthZero",
          { { "Shape", "RotatedRect" },
            { "RoiLeftTopX", 10 },
            { "RoiLeftTopY", 10 },
            { "RoiWidth", 0 },
            { "RoiHeight", 20 },
            { "AngleDegree", 0 } } },
        { "circleWithoutRadius", { { "Shape", "Circle" }, { "CenterX", 50 }, { "CenterY", 50 } } },
        { "polygon", { { "Shape", "Polygon" }, { "CenterX", 50 }, { "CenterY", 50 } } },
        { "noShape", { { "CenterX", 50 }, { "CenterY", 50 }, { "Radius", 5 } } },
        { "shapeNotText", { { "Shape", 1 }, { "CenterX", 50 }, { "CenterY", 50 }, { "Radius", 5 } } },
        { "rotatedCrossWithoutAngle", { { "Shape", "RotatedCross" }, { "CenterX", 50 }, { "CenterY", 50 } } },
    };
    for (const NothingCase &c : cases)
        EXPECT_FALSE(anyInk(draw(c.shape))) << c.name;
}

TEST_F(ShapesTest, rectanglesLinesAndPointsLandOnTheirPixels)
{
    // In contrast to a RotatedRect of width 0, which draws nothing, this one collapses to a
    // vertical line from (10, 20) to (10, 50), and the probe is its middle.
    const QJsonObject rect {
        { "Shape", "Rect" }, { "RoiLeftTopX", 10 }, { "RoiLeftTopY", 20 }, { "RoiWidth", 0 }, { "RoiHeight", 30 }
    };
    EXPECT_TRUE(inkNear(draw(rect), 10, 35)) << "a Rect of width 0 still draws";

    const QJsonObject line {
        { "Shape", "LineSegment" }, { "StartX", 10.9 }, { "StartY", 5 }, { "EndX", 100 }, { "EndY", 5 }
    };
    const QImage lineImage = draw(line);
    EXPECT_EQ(lineImage.pixelColor(50, 5), QColor(Qt::white));
    EXPECT_EQ(lineImage.pixelColor(10, 5), QColor(Qt::white)) << "10.9 is truncated to 10, not rounded to 11";
    // Column 9 must stay black, or ink at column 10 could also come from a line that starts too
    // early.
    EXPECT_EQ(lineImage.pixelColor(9, 5), QColor(Qt::black));

    // Truncation puts (7.8, 9.2) on (7, 9). Rounding would put it on (8, 9), which is checked to
    // be black.
    const QImage point = draw({ { "Shape", "Point" }, { "CenterX", 7.8 }, { "CenterY", 9.2 } });
    EXPECT_EQ(point.pixelColor(7, 9), QColor(Qt::white));
    EXPECT_EQ(point.pixelColor(8, 9), QColor(Qt::black));
}

TEST_F(ShapesTest, rotatedRectangleTurnsAboutItsCentreAndMirrorNegatesTheAngle)
{
    // 40 x 10 about (50, 50); the top-left corner (30, 45) turned by -30 degrees lies near (30.2, 55.7),
    // turned by +30 degrees near (35.2, 35.7).
    const QJsonObject rect { { "Shape", "RotatedRect" }, { "RoiLeftTopX", 30 }, { "RoiLeftTopY", 45 },
                             { "RoiWidth", 40 },         { "RoiHeight", 10 },   { "AngleRad", M_PI / 6 } };
    // The corner is (-20, -5) from the centre. Turned by +30 degrees it becomes (-20 * 0.866 + 5 *
    // 0.5, -20 * 0.5 - 5 * 0.866) = (-14.8, -14.3), hence (35.2, 35.7). With y pointing down, a
    // positive angle turns clockwise on the screen.
    const QImage plain = draw(rect);
    const QImage mirrored = draw(rect, true);
    EXPECT_TRUE(inkNear(plain, 35.2, 35.7));
    EXPECT_FALSE(inkNear(plain, 30.2, 55.7));
    EXPECT_TRUE(inkNear(mirrored, 30.2, 55.7));
    EXPECT_FALSE(inkNear(mirrored, 35.2, 35.7));

    // The two angles contradict each other on purpose. If AngleRad were used, the rectangle would
    // lie flat with its top edge at row 45, well away from the probe.
    QJsonObject degrees = rect;
    degrees.insert("AngleDegree", 30);
    degrees.insert("AngleRad", 0); // AngleDegree wins
    EXPECT_TRUE(inkNear(draw(degrees), 35.2, 35.7));
}

TEST_F(ShapesTest, circlesAndCrosses)
{
    const QImage circle = draw({ { "Shape", "Circle" }, { "CenterX", 50 }, { "CenterY", 50 }, { "Radius", 20 } });
    // The probes are the rightmost and topmost points of the outline. The empty centre shows that
    // the circle is not filled.
    EXPECT_TRUE(inkNear(circle, 70, 50));
    EXPECT_TRUE(inkNear(circle, 50, 30));
    EXPECT_FALSE(inkNear(circle, 50, 50));

    // Without CrossLen the arms reach 50 pixels each side of the centre.
    const QImage cross = draw({ { "Shape", "Cross" }, { "CenterX", 60 }, { "CenterY", 50 }, { "AngleDegree", 45 } });
    // The arms run from column 10 to 110 and from row 0 to 100, so 108 and 96 lie just inside the
    // ends and 113 just outside. A cross turned by 45 degrees would leave (108, 50) black.
    EXPECT_EQ(cross.pixelColor(108, 50), QColor(Qt::white)) << "angle ignored for Cross";
    EXPECT_EQ(cross.pixelColor(60, 96), QColor(Qt::white));
    EXPECT_EQ(cross.pixelColor(113, 50), QColor(Qt::black));

    const QImage turned = draw({ { "Shape", "RotatedCross" },
                                 { "CenterX", 60 },
                                 { "CenterY", 50 },
                                 { "AngleDegree", 90 },
                                 { "CrossLen", 20 } });
    // CrossLen is the whole length, so 20 gives arms of 10 that end at row 40. Were it the length
    // of one arm, the ink would reach row 30 and the second probe would find it.
    EXPECT_TRUE(inkNear(turned, 60, 41));
    EXPECT_FALSE(inkNear(turned, 60, 35));
}

TEST_F(ShapesTest, numbersBeyondThePictureFromTheSensorAreDrawnClipped)
{
    // The ends lie far beyond the range of int, yet the part that crosses the picture must still
    // appear at row 30.
    const QImage line
        = draw({ { "Shape", "LineSegment" }, { "StartX", -1e20 }, { "StartY", 30 }, { "EndX", 1e20 }, { "EndY", 30 } });
    EXPECT_TRUE(inkNear(line, 60, 30));
    // The outline of so large a circle passes nowhere near the picture, so nothing may appear.
    EXPECT_FALSE(anyInk(draw({ { "Shape", "Circle" }, { "CenterX", 50 }, { "CenterY", 50 }, { "Radius", 1e300 } })));
    // Nothing is compared for this shape and the next; the calls just have to return. In C++
    // converting a double outside the range of int is undefined, which is what such values would
    // run into.
    draw({ { "Shape", "Point" }, { "CenterX", 1e300 }, { "CenterY", -1e300 } });
    draw({ { "Shape", "RotatedRect" },
           { "RoiLeftTopX", 0 },
           { "RoiLeftTopY", 0 },
           { "RoiWidth", 1e300 },
           { "RoiHeight", 5 },
           { "AngleDegree", 1 } });
}

TEST_F(ShapesTest, labelsAreDrawnAboveTheShapeOnlyWithText)
{
    QJsonObject rect {
        { "Shape", "Rect" }, { "RoiLeftTopX", 20 }, { "RoiLeftTopY", 60 }, { "RoiWidth", 80 }, { "RoiHeight", 20 }
    };
    auto inkAbove = [](const QImage &image) {
        // The rectangle's top edge is at row 60. Stopping at row 55 leaves a gap, so its outline
        // cannot be mistaken for a label.
        for (int y = 0; y < 56; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::black))
                    return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(inkAbove(draw(rect)));
    rect.insert("Text", "HH");
    EXPECT_TRUE(inkAbove(draw(rect)));
}

TEST_F(ShapesTest, crossMarkIsAnOrangeX)
{
    QImage image(120, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // The painter has been given no pen, so the orange must be set by paintCrossMark itself.
    OverlayShapes::paintCrossMark(&painter, 60, 50, QString());
    // The painter is still in scope, so it is ended by hand before the image is read.
    painter.end();
    // A point 30 pixels out on the diagonal: 30 * 0.707 = 21.2, so (81.2, 71.2), which rounds to
    // pixel (81, 71). An upright cross with arms that long would mark (90, 50) instead, which has
    // to stay black.
    const QPointF arm(60 + 30 * std::cos(M_PI / 4), 50 + 30 * std::sin(M_PI / 4));
    EXPECT_EQ(image.pixelColor(arm.toPoint()), QColor(255, 140, 0));
    EXPECT_EQ(image.pixelColor(90, 50), QColor(Qt::black));
}

TEST(HoverBand, coversTheTwentyPixelsInsideTheBorderOnly)
{
    QPainterPath rect;
    OverlayShapes::getRoiPainterPath(
        { { "Shape", "Rect" }, { "RoiLeftTopX", 10 }, { "RoiLeftTopY", 10 }, { "RoiWidth", 100 }, { "RoiHeight", 60 } },
        rect);
    // The rectangle spans 10-110 by 10-70, so a band of 20 leaves a hole of 30-90 by 30-50. The
    // probes hit the left band, the bottom band, the hole and the outside, in that order.
    EXPECT_TRUE(rect.contains(QPointF(15, 40)));
    EXPECT_TRUE(rect.contains(QPointF(60, 65)));
    EXPECT_FALSE(rect.contains(QPointF(60, 40)));
    EXPECT_FALSE(rect.contains(QPointF(5, 40)));

    // Turned by 90 degrees about (60, 40): the band's long sides become vertical.
    QPainterPath turned;
    OverlayShapes::getRoiPainterPath({ { "Shape", "RotatedRect" },
                                       { "RoiLeftTopX", 10 },
                                       { "RoiLeftTopY", 10 },
                                       { "RoiWidth", 100 },
                                       { "RoiHeight", 60 },
                                       { "AngleDegree", 90 } },
                                     turned);
    // After the turn the shape spans 30-90 by -10 to 90. Row -5 is therefore inside the top band,
    // while (15, 40), which was in the left band before, now lies outside.
    EXPECT_TRUE(turned.contains(QPointF(60, -5)));
    EXPECT_FALSE(turned.contains(QPointF(15, 40)));

    QPainterPath circle;
    OverlayShapes::getRoiPainterPath(
        { { "Shape", "Circle" }, { "CenterX", 100 }, { "CenterY", 100 }, { "Radius", 50 } }, circle);
    // The band lies between the radii 30 and 50, and the probes are 45, 0 and 55 away from the
    // centre.
    EXPECT_TRUE(circle.contains(QPointF(145, 100)));
    EXPECT_FALSE(circle.contains(QPointF(100, 100)));
    EXPECT_FALSE(circle.contains(QPointF(155, 100)));

    // The path starts with content, so the test would notice both something added and a path
    // cleared on an unknown or incomplete shape.
    QPainterPath unchanged;
    unchanged.addRect(0, 0, 1, 1);
    const QPainterPath before = unchanged;
    OverlayShapes::getRoiPainterPath({ { "Shape", "Polygon" } }, unchanged);
    OverlayShapes::getRoiPainterPath({ { "Shape", "Rect" }, { "RoiLeftTopX", 10 } }, unchanged);
    EXPECT_EQ(unchanged, before);
}

TEST(ReadCircle, takesTheDeviceKeysFirstThenTheRoiKeys)
{
    // The start values of -1 appear in none of the inputs, so a number that readCircle failed to
    // write would stand out.
    std::array<double, 3> circle { -1, -1, -1 };
    EXPECT_TRUE(OverlayShapes::readCircle(
        { { "pointX", 1 }, { "pointY", 2 }, { "radius", 3 }, { "CenterX", 9 }, { "CenterY", 9 }, { "Radius", 9 } },
        circle));
    EXPECT_EQ(circle, (std::array<double, 3> { 1, 2, 3 }));
    EXPECT_TRUE(OverlayShapes::readCircle({ { "CenterX", 4 }, { "CenterY", 5 }, { "Radius", 6 } }, circle));
    EXPECT_EQ(circle, (std::array<double, 3> { 4, 5, 6 }));
    // Neither set of keys is complete here, and the missing radius is not borrowed from the other
    // set. The values of the previous call must survive the failure.
    EXPECT_FALSE(OverlayShapes::readCircle({ { "pointX", 1 }, { "pointY", 2 }, { "Radius", 3 } }, circle));
    EXPECT_EQ(circle, (std::array<double, 3> { 4, 5, 6 })) << "left unchanged";
}

struct ScaleCase
{
    int width;
    int height;
    double textScale;
    double baseScale;
};

TEST_F(ViewFixture, textAndRenderScalesFollowThePictureSize)
{
    // The base scales fit the larger of width / 1024 and height / 768: 1920 / 1024 = 1.875 beats
    // 1200 / 768 = 1.5625, while for the other two sizes the height decides. The text scales fit
    // height / 1200 with a floor of 1: 1024 / 1200 would be 0.85, but 1.0 is expected.
    const ScaleCase cases[] = { { 1920, 1200, 1.0, 1.875 },
                                { 2448, 2048, 2048 / 1200.0, 2048 / 768.0 },
                                { 1280, 1024, 1.0, 1024 / 768.0 } };
    for (const ScaleCase &c : cases) {
        makeView(QSize(c.width, c.height));
        EXPECT_NEAR(view->renderSettings().textScale, c.textScale, 1e-5) << c.width;
        EXPECT_NEAR(view->renderBaseScale(), c.baseScale, 1e-5) << c.width;
        EXPECT_NEAR(view->getRenderFactor(), 2.0 / 3.0 * c.baseScale, 1e-5) << "zoom 1";
    }
    // The loop makes a new view for each size, so this looks at the last one, 1280 x 1024.
    EXPECT_EQ(view->takeRenderState().baseFont.pointSize(), 26);
}

TEST_F(ViewFixture, zoomSetsFontRenderFactorAndTransform)
{
    makeView(QSize(1280, 1024));
    const double base = view->renderBaseScale();
    view->setZoomFactor(2.0);
    // Both font sizes in this test fit 16 / zoom as a whole number: 16 / 2 = 8, and 16 / 0.3 =
    // 53.3 gives 53.
    EXPECT_EQ(view->renderSettings().resultFont.pixelSize(), 8);
    // At zoom 1 the factor is 2/3 of the base scale, and doubling the zoom halves it to 1/3.
    EXPECT_NEAR(view->getRenderFactor(), base / 3, 1e-5);
    EXPECT_EQ(view->transform(), QTransform::fromScale(2.0, 2.0));

    view->setZoomFactor(0.3);
    EXPECT_EQ(view->renderSettings().resultFont.pixelSize(), 53);
    // Dividing 2/3 by 0.3 would give 2.2 times the base scale, so the expected 0.9 shows that the
    // factor is capped when zooming out.
    EXPECT_NEAR(view->getRenderFactor(), 0.9 * base, 1e-5);

    // Zero and negative factors are ignored as a whole: the zoom and the font keep the values set
    // by the 0.3 call above.
    for (double bad : { 0.0, -1.0 }) {
        view->setZoomFactor(bad);
        EXPECT_DOUBLE_EQ(view->renderSettings().zoomFactor, 0.3);
        EXPECT_EQ(view->renderSettings().resultFont.pixelSize(), 53);
    }
}

} // namespace
