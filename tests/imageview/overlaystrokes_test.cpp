// Outlines the result overlays draw by the cheaper ways: long outlines in pieces, boxes on whole pixels
// unsmoothed, circles as the rings their strokes cover, grey pictures by table lookup; each against what QPainter
// draws the plain way.
#include "viewfixture.h"

#include "imageview/overlayshapes.h"
#include "imageview/presenceoverlay.h"
#include "imageview/resultoverlay.h"
#include "imageview/searcharea.h"
#include "imageview/smoothring.h"
#include "support/picturedifference.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using kavrin::test::ViewFixture;

const QSize Canvas(160, 120);
const QColor Ground(20, 20, 20);

QImage drawn(const std::function<void(QPainter &)> &draw, bool smooth = true,
             QImage::Format format = QImage::Format_RGB32)
{
    QImage image(Canvas, format);
    image.fill(Ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    draw(painter);
    return image;
}

using kavrin::test::largestDifference;

// jagged pulls every third corner in: sharp turns, where a join drawn wrongly shows.
QPolygonF ring(int corners, double radius, bool jagged = true, bool repeatFirst = false)
{
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * M_PI * i / corners;
        const double r = jagged && i % 3 == 0 ? radius * 0.7 : radius;
        polygon << QPointF(80.3 + r * std::cos(a), 60.6 + r * std::sin(a));
    }
    if (repeatFirst)
        polygon << polygon.first();
    return polygon;
}

QPen overlayPen(double width, QColor colour = QColor(0, 153, 51), Qt::PenStyle style = Qt::SolidLine)
{
    return ResultOverlay::pen(colour, width, style);
}

// A star whose points cross over the ring of its inner corners.
QPolygonF star(int points, double outer, double inner)
{
    QPolygonF polygon;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = M_PI * i / points;
        const double r = i % 2 ? inner : outer;
        polygon << QPointF(80.3 + r * std::cos(a), 60.6 + r * std::sin(a));
    }
    return polygon;
}

QPolygonF reversed(QPolygonF polygon)
{
    std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

// Closed outlines drawn smoothed with a wide solid pen into 32-bit pictures are filled from the outline
// of their stroke: outlines with many and few corners, jagged and smooth, sharp turns with edges longer
// and shorter than the pen, crossing edges, corners repeated or on one line, either way round, pens
// from just over a pixel to wide, under fractional shifts, over a ground that differs from pixel to
// pixel, against the painter's own stroke pixel for pixel.
TEST(OverlayStrokes, closedOutlineFilledFromItsStrokeMatchesTheStroke)
{
    QPolygonF onALine = ring(40, 45, false);
    onALine.insert(5, (onALine.at(4) + onALine.at(5)) / 2);
    onALine.insert(9, onALine.at(8));
    QPolygonF nearlyRepeated = ring(120, 40);
    nearlyRepeated.insert(30, nearlyRepeated.at(29) + QPointF(1e-9, 0));
    struct Case
    {
        const char *name;
        QPolygonF polygon;
    };
    const Case cases[] = {
        { "a thousand jagged corners", ring(1000, 50) },
        { "a thousand corners on a smooth curve", ring(1000, 50, false) },
        { "sharp corners, edges about the pen's width", ring(80, 50) },
        { "sharp corners, edges shorter than the pen's width", ring(200, 50) },
        { "first corner repeated at the end", ring(200, 45, true, true) },
        { "the other way round", reversed(ring(90, 45)) },
        { "edges that cross", star(7, 50, 20) },
        { "corners on one line and a corner twice", onALine },
        { "corners a hair apart", nearlyRepeated },
        { "a triangle", QPolygonF(QVector<QPointF> { { 20.2, 20.7 }, { 140.9, 30.1 }, { 60.4, 100.3 } }) },
        { "there and back", QPolygonF(QVector<QPointF> { { 20.2, 20.7 }, { 140.9, 30.1 } }) },
    };
    const double widths[] = { 1.5, 2.0, 3.33, 4.5, 6.5 };
    // The last ones move the outline over the picture's edges.
    const QPointF shifts[] = { {}, { 0.5 / 64, -3.3 }, { 2.99, 0.126 }, { -55.3, 40.7 }, { 60.1, -35.2 } };
    const QImage::Format formats[] = { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied };
    QImage ground(Canvas, QImage::Format_RGB32);
    for (int y = 0; y < ground.height(); ++y) {
        for (int x = 0; x < ground.width(); ++x)
            ground.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 91) & 0xFF, (x * y) & 0xFF));
    }
    for (const Case &c : cases) {
        for (const QImage::Format format : formats) {
            for (const double width : widths) {
                for (const QPointF &shift : shifts) {
                    const auto draw = [&](bool ours) {
                        QImage image = ground.convertToFormat(format);
                        QPainter p(&image);
                        p.setRenderHint(QPainter::Antialiasing);
                        p.setPen(overlayPen(width, QColor(0, 153, 51)));
                        p.translate(shift);
                        if (ours)
                            ResultOverlay::strokePolygon(&p, c.polygon, Qt::OddEvenFill);
                        else
                            p.drawPolygon(c.polygon, Qt::OddEvenFill);
                        return image;
                    };
                    if (draw(true) != draw(false)) {
                        ADD_FAILURE() << c.name << ": format " << format << ", width " << width << ", shift "
                                      << shift.x() << "," << shift.y();
                        return;
                    }
                }
            }
        }
    }
}

// Where the pixels cannot be written straight, a long outline is stroked by the painter in pieces.
TEST(OverlayStrokes, longOutlineInPiecesLooksLikeOneOutline)
{
    struct Case
    {
        const char *name;
        QPolygonF polygon;
        double width;
    };
    const Case cases[] = {
        { "a thousand jagged corners", ring(1000, 50), 3.33 },
        { "a thousand corners on a smooth curve", ring(1000, 50, false), 3.33 },
        { "sharp corners, edges about the pen's width", ring(80, 50), 3.5 },
        { "sharp corners, edges shorter than the pen's width", ring(80, 50), 6.5 },
        { "first corner repeated at the end", ring(200, 45, true, true), 2.5 },
    };
    // A picture whose pixels keep their own alpha blends unlike a straight write.
    constexpr QImage::Format Kept = QImage::Format_ARGB32;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto plain = drawn(
            [&](QPainter &p) {
                p.setPen(overlayPen(c.width));
                p.drawPolygon(c.polygon, Qt::OddEvenFill);
            },
            true, Kept);
        const auto pieces = drawn(
            [&](QPainter &p) {
                p.setPen(overlayPen(c.width));
                ResultOverlay::strokePolygon(&p, c.polygon, Qt::OddEvenFill);
            },
            true, Kept);
        // Where pieces meet, the smoothed rim of both is laid down; a gap, a missing piece or a wrong
        // closing edge differs by the full colour.
        EXPECT_LE(largestDifference(plain, pieces), 48);
        EXPECT_NE(plain, pieces) << "drawn in pieces";
        EXPECT_GT(largestDifference(plain, drawn([](QPainter &) {}, true, Kept)), 100) << "the outline is drawn at all";
    }
}

TEST(OverlayStrokes, outlinesThatPiecesWouldChangeAreDrawnWhole)
{
    struct Case
    {
        const char *name;
        QPolygonF polygon;
        QPen pen;
        QBrush brush;
        bool smooth;
    };
    const QPolygonF many = ring(300, 50);
    const Case cases[] = {
        { "dashed", many, overlayPen(3.3, QColor(0, 153, 51), Qt::DashLine), Qt::NoBrush, true },
        { "filled", many, overlayPen(3.3), QColor(200, 0, 0), true },
        { "see-through pen", many, overlayPen(3.3, QColor(0, 153, 51, 128)), Qt::NoBrush, true },
        { "unsmoothed", many, overlayPen(3.3), Qt::NoBrush, false },
        { "flat ends", many, QPen(QBrush(Qt::green), 3.3, Qt::SolidLine, Qt::FlatCap), Qt::NoBrush, true },
        { "few corners", ring(64, 50), overlayPen(3.3), Qt::NoBrush, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto setUp = [&c](QPainter &p) {
            p.setPen(c.pen);
            p.setBrush(c.brush);
        };
        const QImage plain = drawn(
            [&](QPainter &p) {
                setUp(p);
                p.drawPolygon(c.polygon, Qt::OddEvenFill);
            },
            c.smooth);
        const QImage ours = drawn(
            [&](QPainter &p) {
                setUp(p);
                ResultOverlay::strokePolygon(&p, c.polygon, Qt::OddEvenFill);
            },
            c.smooth);
        EXPECT_EQ(plain, ours);
    }
}

TEST(OverlayStrokes, boxOnWholePixelsWithAWidePenIsDrawnUnsmoothed)
{
    struct Case
    {
        const char *name;
        QRectF rect;
        double width;
        QPointF shift; // of the painter
        double turn; // degrees, of the painter
        bool unsmoothed;
    };
    const Case cases[] = {
        { "whole pixels, wide pen", QRectF(20, 15, 51, 85), 3.33, {}, 0, true },
        { "whole pixels, whole shift", QRectF(20, 15, 51, 85), 5.0, { 7, 3 }, 0, true },
        { "fraction of a pixel", QRectF(20.5, 15, 51, 85), 3.33, {}, 0, false },
        { "fractional size", QRectF(20, 15, 51.25, 85), 3.33, {}, 0, false },
        { "fractional shift", QRectF(20, 15, 51, 85), 3.33, { 0.5, 0 }, 0, false },
        { "turned", QRectF(20, 15, 51, 85), 3.33, {}, 10, false },
        { "thin pen", QRectF(20, 15, 51, 85), 1.0, {}, 0, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto setUp = [&c](QPainter &p) {
            p.setPen(overlayPen(c.width));
            p.translate(c.shift);
            p.rotate(c.turn);
        };
        const QImage ours = drawn([&](QPainter &p) {
            setUp(p);
            ResultOverlay::strokeRect(&p, c.rect);
            EXPECT_TRUE(p.testRenderHint(QPainter::Antialiasing)) << "smoothing is back on for what follows";
        });
        const QImage expected = drawn(
            [&](QPainter &p) {
                setUp(p);
                p.drawRect(c.rect);
            },
            !c.unsmoothed);
        EXPECT_EQ(ours, expected);
    }
}

// Boxes on whole pixels are filled row by row where the stroke would set exactly those pixels: every
// width from thin to wide (those whose outline meets pixel centres among them), boxes from the
// smallest filled to large ones, inside the canvas, over its edges and under a shift, in an opaque
// colour (written straight into 32-bit pictures) and one that lets the ground show through (so a
// pixel filled twice shows too), against the unsmoothed stroke pixel for pixel.
TEST(OverlayStrokes, boxFilledByRowsSetsThePixelsOfTheUnsmoothedStroke)
{
    const QImage::Format formats[]
        = { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888 };
    const QColor colours[] = { QColor(250, 173, 20), QColor(250, 173, 20, 160) };
    const QPoint places[] = { { 30, 20 }, { -3, 100 } }; // inside; over the left and bottom edges
    for (const QImage::Format format : formats) {
        for (const QColor &colour : colours) {
            for (int step = 0; step <= 200; ++step) {
                const double width = 2.0 + step * 0.05;
                const int tight = int(std::ceil(2 * width + 2));
                const QSize sizes[] = { { tight, tight }, { tight - 1, 60 }, { 51, 37 }, { 120, tight + 1 } };
                for (const QSize &size : sizes) {
                    for (const QPoint &place : places) {
                        for (const QPoint &shift : { QPoint(), QPoint(4, -7), QPoint(60, 30) }) {
                            const auto draw = [&](bool byRows) {
                                QImage image(Canvas, format);
                                image.fill(Ground);
                                QPainter p(&image);
                                p.setRenderHint(QPainter::Antialiasing, byRows);
                                p.setPen(overlayPen(width, colour));
                                p.translate(shift);
                                const QRectF box(place, size);
                                if (byRows)
                                    ResultOverlay::strokeRect(&p, box);
                                else
                                    p.drawRect(box);
                                return image;
                            };
                            if (draw(true) != draw(false)) {
                                ADD_FAILURE()
                                    << "format " << format << ", alpha " << colour.alpha() << ", width " << width
                                    << ", box " << size.width() << "x" << size.height() << " at " << place.x() << ","
                                    << place.y() << ", shift " << shift.x() << "," << shift.y();
                                return;
                            }
                        }
                    }
                }
            }
        }
    }
}

// Boxes off whole pixels, smoothed, are filled from the outline of their stroke straight into 32-bit
// pictures: widths from thin to wide, corners on fractions of a pixel (halfway between two 64ths among
// them, where rounding tips), boxes from smaller than the pen to large, inside the picture and over its
// edges, under fractional shifts, over a ground that differs from pixel to pixel (so the blend of each
// coverage shows), against the smoothed stroke pixel for pixel; in a format the blend would differ in
// they are stroked.
TEST(OverlayStrokes, smoothedBoxFilledFromItsOutlineMatchesTheStroke)
{
    const QImage::Format formats[]
        = { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32 };
    const QColor colours[] = { QColor(0, 153, 51), QColor(255, 35, 35) };
    // The last ones over the picture's edges, left and top, right and bottom.
    const QPointF places[]
        = { { 30.3, 20.6 }, { 17.5 / 64 + 40, 11.0 + 0.5 / 64 }, { 25, 30.25 }, { 0.7, 60.1 }, { -20.3, -10.6 },
            { 130.2, 95.7 } };
    const QSizeF sizes[] = { { 51.37, 37.9 }, { 100.01, 80.5 }, { 40, 41 } };
    const QPointF shifts[] = { {}, { 0.5 / 64, -7.3 }, { 3.99, 0.126 } };
    for (const QImage::Format format : formats) {
        QImage ground(Canvas, format);
        for (int y = 0; y < ground.height(); ++y) {
            for (int x = 0; x < ground.width(); ++x)
                ground.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 91) & 0xFF, (x * y) & 0xFF));
        }
        for (int step = 0; step <= 100; ++step) {
            const double width = 2.0 + step * 0.05;
            const QColor &colour = colours[step % 2];
            QVector<QSizeF> boxes(std::begin(sizes), std::end(sizes));
            boxes << QSizeF(width + 1.01, width + 1.5) << QSizeF(width + 0.99, 30);
            for (const QSizeF &size : boxes) {
                for (const QPointF &place : places) {
                    for (const QPointF &shift : shifts) {
                        const auto draw = [&](bool ours) {
                            QImage image = ground.copy();
                            QPainter p(&image);
                            p.setRenderHint(QPainter::Antialiasing);
                            p.setPen(overlayPen(width, colour));
                            p.translate(shift);
                            const QRectF box(place, size);
                            if (ours)
                                ResultOverlay::strokeRect(&p, box);
                            else
                                p.drawRect(box);
                            return image;
                        };
                        if (draw(true) != draw(false)) {
                            ADD_FAILURE() << "format " << format << ", width " << width << ", box " << size.width()
                                          << "x" << size.height() << " at " << place.x() << "," << place.y()
                                          << ", shift " << shift.x() << "," << shift.y();
                            return;
                        }
                    }
                }
            }
        }
    }
}

// Painters under which pixels written straight would differ from the stroke: a clip, a painter
// opacity, a picture of two device pixels to a pixel.
TEST(OverlayStrokes, boxesOnlyClippedOrScaledPaintersMayDrawAreNotWrittenStraight)
{
    struct Case
    {
        const char *name;
        std::function<void(QPainter &)> setUp;
        double pixelRatio;
    };
    const Case cases[] = {
        { "clipped", [](QPainter &p) { p.setClipRect(QRect(40, 0, 30, 120)); }, 1.0 },
        { "half opaque", [](QPainter &p) { p.setOpacity(0.5); }, 1.0 },
        { "two device pixels a pixel", [](QPainter &) {}, 2.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&c](bool ours) {
            QImage image(Canvas, QImage::Format_RGB32);
            image.setDevicePixelRatio(c.pixelRatio);
            image.fill(Ground);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(overlayPen(3.33, QColor(250, 173, 20)));
            c.setUp(p);
            const QRectF box(30, 20, 51, 37);
            if (ours)
                ResultOverlay::strokeRect(&p, box);
            else
                p.drawRect(box);
            return image;
        };
        EXPECT_EQ(draw(true), draw(false));
    }
}

// Pens and brushes under which the filled rows would differ from the stroke draw the stroke.
TEST(OverlayStrokes, boxesRowsCannotImitateAreStroked)
{
    struct Case
    {
        const char *name;
        QPen pen;
        QBrush brush;
    };
    const QColor colour(250, 173, 20);
    const auto joined
        = [&colour](Qt::PenJoinStyle join) { return QPen(QBrush(colour), 3.33, Qt::SolidLine, Qt::SquareCap, join); };
    const Case cases[] = {
        { "mitred corners", joined(Qt::MiterJoin), Qt::NoBrush },
        { "rounded corners", joined(Qt::RoundJoin), Qt::NoBrush },
        { "dashed", overlayPen(3.33, colour, Qt::DashLine), Qt::NoBrush },
        { "gradient pen", QPen(QBrush(QLinearGradient(0, 0, 160, 0)), 3.33), Qt::NoBrush },
        { "filled box", joined(Qt::BevelJoin), QColor(0, 0, 200) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto setUp = [&c](QPainter &p) {
            p.setPen(c.pen);
            p.setBrush(c.brush);
        };
        const QRectF box(30, 20, 51, 37);
        const QImage ours = drawn([&](QPainter &p) {
            setUp(p);
            ResultOverlay::strokeRect(&p, box);
        });
        const QImage expected = drawn(
            [&](QPainter &p) {
                setUp(p);
                p.drawRect(box);
            },
            false);
        EXPECT_EQ(ours, expected);
    }
}

// The pixels either picture changed from the ground: how far apart the two are there, at most and on average.
struct ChangedDifference
{
    int largest = 0;
    double mean = 0;
};

ChangedDifference changedDifference(const QImage &ground, const QImage &a, const QImage &b)
{
    ChangedDifference d;
    qint64 sum = 0;
    qint64 changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (p == ground.pixel(x, y) && q == ground.pixel(x, y))
                continue;
            const int difference = std::max(
                { std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
            d.largest = std::max(d.largest, difference);
            sum += difference;
            ++changed;
        }
    }
    d.mean = changed ? double(sum) / double(changed) : 0;
    return d;
}

QImage variedGround(const QSize &size, QImage::Format format)
{
    QImage ground(size, QImage::Format_RGB32);
    for (int y = 0; y < ground.height(); ++y) {
        for (int x = 0; x < ground.width(); ++x)
            ground.setPixel(x, y, qRgb((x * 37) & 0x7F, (y * 91) & 0x7F, (x * y) & 0x7F));
    }
    return ground.convertToFormat(format);
}

// The ring between the circles of radius outer and inner as the painter fills it, each circle an outline of 4096
// corners, at most a thousandth of a pixel off the circle at the radii used here.
QImage paintersRing(const QImage &ground, const QPointF &centre, double outer, double inner, const QColor &colour)
{
    QPainterPath ring;
    ring.setFillRule(Qt::WindingFill);
    for (const double r : { outer, inner }) {
        if (r <= 0)
            continue;
        QPolygonF circle;
        constexpr int Corners = 4096;
        for (int k = 0; k < Corners; ++k) {
            const double a = (r == outer ? 2 : -2) * M_PI * k / Corners;
            circle << centre + r * QPointF(std::cos(a), std::sin(a));
        }
        ring.addPolygon(circle);
        ring.closeSubpath();
    }
    QImage image = ground.copy();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(ring, colour);
    return image;
}

// A ring is laid with the cover the painter's smoothing gives each pixel of it: rings from a few pixels to larger than
// the picture, thin and wide, a whole disc, centres on fractions of a pixel and over each edge of the picture, in both
// 32-bit formats whose pixels it writes, over a ground that differs from pixel to pixel; once as it is first measured
// and once from what was kept of it, and the same ring again in a smaller picture. The edges are taken straight
// between points at most a pixel apart, so the two differ by a few steps of colour, never by a pixel's part.
TEST(OverlayStrokes, ringIsLaidAsThePainterFillsIt)
{
    struct Case
    {
        QPointF centre;
        double outer;
        double inner;
    };
    const Case cases[] = {
        { { 160.3, 120.6 }, 4.5, 2.0 },       { { 160, 120 }, 10.75, 8.25 },   { { 100.25, 90.5 }, 41.7, 38.3 },
        { { 160.7, 120.2 }, 113.25, 106.75 }, { { 160.5, 120.5 }, 126, 94 },   { { 90.1, 100.9 }, 30, 0 },
        { { 10.4, 230.9 }, 61, 59 },          { { 300, 20 }, 77.5, 73 },       { { 160.5, 120.5 }, 402, 398 },
        { { 0.5, 0.5 }, 20.5, 17 },           { { 150.25, 110.75 }, 126, 94 }, // the same ring as one before, elsewhere
    };
    const QColor colour(0, 255, 51);
    for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied }) {
        for (const QSize &canvas : { QSize(320, 240), QSize(200, 150) }) {
            const QImage ground = variedGround(canvas, format);
            for (const Case &c : cases) {
                SCOPED_TRACE(::testing::Message() << "format " << format << ", picture " << canvas.width() << "x"
                                                  << canvas.height() << ", ring " << c.outer << " to " << c.inner
                                                  << " about " << c.centre.x() << "," << c.centre.y());
                const QImage expected = paintersRing(ground, c.centre, c.outer, c.inner, colour);
                for (const char *pass : { "measured", "kept" }) {
                    QImage ours = ground.copy();
                    ASSERT_TRUE(SmoothRing::fill(ours, c.centre, c.outer, c.inner, colour.rgba()));
                    EXPECT_LE(largestDifference(ours, expected), 8) << pass;
                }
            }
        }
    }
}

TEST(OverlayStrokes, ringsBeyondReachAreLeftToThePainter)
{
    QImage image(Canvas, QImage::Format_RGB32);
    image.fill(Ground);
    const QImage before = image;
    EXPECT_FALSE(SmoothRing::fill(image, QPointF(20000, 50), 10, 8, qRgb(0, 255, 51)));
    EXPECT_FALSE(SmoothRing::fill(image, QPointF(50, 50), 17000, 8, qRgb(0, 255, 51)));
    EXPECT_FALSE(SmoothRing::fill(image, QPointF(std::nan(""), 50), 10, 8, qRgb(0, 255, 51)));
    EXPECT_FALSE(
        SmoothRing::fill(image, QPointF(50, 50), std::numeric_limits<double>::infinity(), 8, qRgb(0, 255, 51)));
    EXPECT_EQ(image, before);
}

// Circles stroked smoothed with a solid pen are laid as the ring their stroke covers. The painter strokes a circle
// as curves pushed out and in by half the pen's width, each within a quarter of a pixel, so the two differ at the
// edges by up to about half a pixel's colour where the painter's curves stray most; a piece missing or misplaced by a
// pixel differs by all of it.
TEST(OverlayStrokes, circleLaidAsItsRingLooksAsThePaintersStroke)
{
    const QSize canvas(320, 240);
    struct Case
    {
        QPointF centre;
        double radius;
    };
    const Case cases[]
        = { { { 160, 120 }, 9.5 }, { { 100.25, 90.5 }, 40 }, { { 160.7, 120.2 }, 110 }, { { 10.4, 230.9 }, 60 } };
    for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied }) {
        const QImage ground = variedGround(canvas, format);
        for (const double scale : { 1.0, 0.5, 0.7 }) {
            for (const double width : { 2.0, 3.33, 6.5 }) {
                for (const Case &c : cases) {
                    SCOPED_TRACE(::testing::Message()
                                 << "format " << format << ", scale " << scale << ", width " << width << ", circle "
                                 << c.radius << " about " << c.centre.x() << "," << c.centre.y());
                    const auto draw = [&](bool ours) {
                        QImage image = ground.copy();
                        QPainter p(&image);
                        p.setRenderHint(QPainter::Antialiasing);
                        p.setPen(overlayPen(width, QColor(0, 255, 51)));
                        p.scale(scale, scale);
                        if (ours)
                            ResultOverlay::strokeCircle(&p, c.centre / scale, c.radius / scale);
                        else
                            p.drawEllipse(c.centre / scale, c.radius / scale, c.radius / scale);
                        return image;
                    };
                    const QImage ours = draw(true);
                    const QImage plain = draw(false);
                    const ChangedDifference d = changedDifference(ground, ours, plain);
                    EXPECT_LE(d.largest, 128);
                    EXPECT_LE(d.mean, 10.0);
                    // At a pixel or less the painter draws a hairline, and so does the overlay.
                    if (width * scale > 1.0) {
                        EXPECT_NE(ours, plain) << "laid as its ring";
                    }
                }
            }
        }
    }
}

// Painters, pens and brushes under which the laid ring would differ from the stroke, and circles too small for it,
// draw the stroke.
TEST(OverlayStrokes, circlesTheRingCannotImitateAreStroked)
{
    struct Case
    {
        const char *name;
        std::function<void(QPainter &)> setUp;
        double radius;
        QImage::Format format;
    };
    const QColor colour(0, 153, 51);
    const Case cases[] = {
        { "dashed", [&](QPainter &p) { p.setPen(overlayPen(3.33, colour, Qt::DashLine)); }, 40, QImage::Format_RGB32 },
        { "filled", [](QPainter &p) { p.setBrush(QColor(200, 0, 0)); }, 40, QImage::Format_RGB32 },
        { "see-through pen", [](QPainter &p) { p.setPen(overlayPen(3.33, QColor(0, 153, 51, 128))); }, 40,
          QImage::Format_RGB32 },
        { "gradient pen", [](QPainter &p) { p.setPen(QPen(QBrush(QLinearGradient(0, 0, 160, 0)), 3.33)); }, 40,
          QImage::Format_RGB32 },
        { "hairline pen", [&](QPainter &p) { p.setPen(overlayPen(1.0, colour)); }, 40, QImage::Format_RGB32 },
        { "cosmetic pen",
          [&](QPainter &p) {
              QPen pen = overlayPen(3.33, colour);
              pen.setCosmetic(true);
              p.setPen(pen);
          },
          40, QImage::Format_RGB32 },
        { "unsmoothed", [](QPainter &p) { p.setRenderHint(QPainter::Antialiasing, false); }, 40, QImage::Format_RGB32 },
        { "clipped", [](QPainter &p) { p.setClipRect(QRect(40, 0, 30, 120)); }, 40, QImage::Format_RGB32 },
        { "half opaque", [](QPainter &p) { p.setOpacity(0.5); }, 40, QImage::Format_RGB32 },
        { "stretched", [](QPainter &p) { p.scale(1.0, 0.5); }, 40, QImage::Format_RGB32 },
        { "picture that keeps its alpha", [](QPainter &) {}, 40, QImage::Format_ARGB32 },
        { "a pixel and a half", [](QPainter &) {}, 1.5, QImage::Format_RGB32 },
        { "pen as wide as the circle", [&](QPainter &p) { p.setPen(overlayPen(12, colour)); }, 7,
          QImage::Format_RGB32 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](bool ours) {
            return drawn(
                [&](QPainter &p) {
                    p.setPen(overlayPen(3.33, colour));
                    c.setUp(p);
                    if (ours)
                        ResultOverlay::strokeCircle(&p, QPointF(80.3, 60.6), c.radius);
                    else
                        p.drawEllipse(QPointF(80.3, 60.6), c.radius, c.radius);
                },
                true, c.format);
        };
        EXPECT_EQ(draw(true), draw(false));
    }
}

// Every overlay that strokes a circle lays it as its ring: a search area, a shape in ROI keys (found circles, tool
// regions) and a found circle of the presence tools.
TEST(OverlayStrokes, overlaysLayTheirCirclesAsRings)
{
    const QPointF centre(80.5, 60);
    const double radius = 45;
    const QJsonObject circle {
        { "Shape", "Circle" }, { "CenterX", centre.x() }, { "CenterY", centre.y() }, { "Radius", radius }
    };
    RenderState state;
    state.okColor = QColor(0, 153, 51);
    state.resultPenWidth = 2; // the overlays' wide pen: 4
    struct Case
    {
        const char *name;
        std::function<void(QPainter &)> draw;
    };
    const Case cases[] = {
        { "search area",
          [&](QPainter &p) {
              SearchAreaFrame frame;
              frame.overlayStrokes = true;
              paintSearchArea(&p, circle, QStringLiteral("Circle"), frame);
          } },
        { "shape", [&](QPainter &p) { OverlayShapes::paintShapeJson(&p, circle, false); } },
        { "found circle",
          [&](QPainter &p) {
              const QJsonObject found { { "pointX", centre.x() }, { "pointY", centre.y() }, { "radius", radius } };
              PresenceOverlay::paintPresenceResult(
                  &p,
                  { { "ToolType", "CircleHasOrNot" }, { "Success", "OK" }, { "ResultInfoList", QJsonArray { found } } },
                  state);
          } },
    };
    const QImage plain = drawn([&](QPainter &p) {
        p.setPen(overlayPen(4));
        p.drawEllipse(centre, radius, radius);
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage ours = drawn([&](QPainter &p) {
            p.setPen(overlayPen(4));
            c.draw(p);
        });
        EXPECT_NE(ours, plain) << "laid as its ring";
        EXPECT_LE(largestDifference(ours, plain), 128);
    }
}

// Grey pictures in 8 bits: the greys in order (widened sixteen pixels at a time, the rest of a row one
// by one), tables that are not, and the grey format without a table.
TEST_F(ViewFixture, greyPictureIsRenderedAsQImageConvertsIt)
{
    const QSize size(40, 30);
    makeView(size);
    QVector<QRgb> grey;
    for (int i = 0; i < 256; ++i)
        grey << qRgb(i, i, i);
    QVector<QRgb> short16;
    for (int i = 0; i < 16; ++i)
        short16 << qRgb(i * 16, 255 - i * 16, i);
    QVector<QRgb> translucent = grey;
    translucent[7] = qRgba(10, 20, 30, 40);
    QVector<QRgb> oneOff = grey;
    oneOff[200] = qRgb(200, 201, 200);
    struct Case
    {
        const char *name;
        QImage::Format format;
        QVector<QRgb> table;
    };
    const Case cases[] = {
        { "greys in order", QImage::Format_Indexed8, grey },
        { "sixteen colours", QImage::Format_Indexed8, short16 },
        { "one see-through", QImage::Format_Indexed8, translucent },
        { "one grey off", QImage::Format_Indexed8, oneOff },
        { "no table", QImage::Format_Indexed8, {} },
        { "grey format", QImage::Format_Grayscale8, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture(size, c.format);
        if (c.format == QImage::Format_Indexed8)
            picture.setColorTable(c.table);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                picture.scanLine(y)[x] = uchar((x * 7 + y * 13) & 0xFF); // indices past a short table too
        }
        view->setImage(picture);
        const QImage rendered = view->paintResult();
        ASSERT_EQ(rendered.format(), QImage::Format_RGB32);
        EXPECT_EQ(rendered, picture.convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(ViewFixture, resultItemsAreRemovedByTheirWholeNamePrefixOnly)
{
    makeView(QSize(40, 30));
    const QStringList names { "tool1-result-0", "tool1-result-12", "tool1-result-",  "tool10-result-0",
                              "tool1-resultx",  "tool1-result",    "tool0-result-0", "tool2-result-0" };
    for (const QString &name : names)
        view->setPaintItem(name, PaintItem(), false);
    RenderState state = view->takeRenderState();
    view->removeResultPaintItems(QStringLiteral("tool1-result-"), &state);
    const QStringList kept { "tool0-result-0", "tool1-result", "tool1-resultx", "tool10-result-0", "tool2-result-0" };
    EXPECT_EQ(view->paintItemStore().live().keys(), kept);
    EXPECT_EQ(state.liveItems.keys(), kept);
    EXPECT_EQ(view->paintItemStore().edit().size(), names.size()) << "the edit map keeps its items";
}

} // namespace
