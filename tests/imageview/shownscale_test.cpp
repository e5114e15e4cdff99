// A picture the view shows smaller than its pixels is rendered at the size shown: the screen shows what the
// full-size render showed scaled, a zoom in brings the full detail back, and read-outs keep the picture's pixels.
#include "viewfixture.h"

#include "imageview/paintitemdrawing.h"
#include "imageview/renderpicture.h"

#include <QJsonArray>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using kavrin::test::ViewFixture;

const QSize Picture(1280, 1024);

// A grey sensor picture with smooth and sharp parts: a ramp, a bright disc and a fine checker.
QImage greyPicture()
{
    QImage image(Picture, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const bool disc = std::hypot(x - 400.0, y - 380.0) < 150;
            const bool checker = x > 800 && y > 600 && ((x / 3 + y / 3) % 2 == 0);
            row[x] = uchar(disc ? 230 : checker ? 20 : (x + y) * 200 / (Picture.width() + Picture.height()));
        }
    }
    return image;
}

QJsonObject rect(int x, int y, int width, int height)
{
    return {
        { "Shape", "Rect" }, { "RoiLeftTopX", x }, { "RoiLeftTopY", y }, { "RoiWidth", width }, { "RoiHeight", height }
    };
}

// A result of several tools as a sensor sends it: search areas with their finds, one of them failed, a circle and
// a read code with its text.
QJsonObject deviceResult()
{
    QJsonArray entries;
    for (int i = 0; i < 6; ++i) {
        const int x = 40 + i * 200;
        QJsonObject entry { { "ToolType", "FigureCounter" },
                            { "ToolUuid", QStringLiteral("tool%1").arg(i) },
                            { "Success", i == 2 ? "NG" : "OK" },
                            { "ResultNum", 2 },
                            { "SearchRoiInfo", QJsonObject { { "Roi", rect(x - 1, 99, 122, 402) } } } };
        QJsonArray found;
        for (int half = 0; half < 2; ++half)
            found.append(QJsonObject {
                { "RenderInfo", QJsonObject { { "Status", true }, { "Roi", rect(x + half * 60, 100, 60, 400) } } } });
        entry.insert("ResultList", found);
        entries.append(entry);
    }
    entries.append(
        QJsonObject { { "ToolType", "CircleLocate" },
                      { "ToolUuid", "circle" },
                      { "Success", "OK" },
                      { "ResultList",
                        QJsonArray { QJsonObject {
                            { "Shape", "Circle" }, { "CenterX", 400 }, { "CenterY", 380 }, { "Radius", 150 } } } } });
    entries.append(QJsonObject { { "ToolType", "ScanCode" },
                                 { "ToolUuid", "code" },
                                 { "Success", "OK" },
                                 { "needRun", true },
                                 { "ResultList",
                                   QJsonArray { QJsonObject { { "StrCode", "KV-0042-A" },
                                                              { "DPointX", QJsonArray { 820, 1180, 1180, 820 } },
                                                              { "DPointY", QJsonArray { 640, 640, 900, 900 } } } } } });
    return { { "HasImage", "Yes" }, { "OutputString", "OK;0042" }, { "ResultList", entries } };
}

// The largest difference of the three colours of each pixel, over the pixels of two pictures of one size.
struct Differences
{
    double mean = 0;
    double overThirtyTwo = 0; // the part of the pixels that differ by more than 32
};

Differences compare(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    qint64 large = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            const int d = std::max({ std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                     std::abs(qBlue(p[x]) - qBlue(q[x])) });
            sum += d;
            large += d > 32 ? 1 : 0;
        }
    }
    const double pixels = double(left.width()) * left.height();
    return { sum / pixels, double(large) / pixels };
}

// The full-size render as the view drew it at that zoom: scaled, smoothed.
QImage fullSizeShownAt(const QImage &fullSize, double zoom)
{
    QImage shown(RenderPicture::shownSize(fullSize.size(), zoom), QImage::Format_RGB32);
    shown.fill(Qt::black);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(zoom, zoom);
    painter.drawImage(0, 0, fullSize);
    return shown;
}

class ShownScaleTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        makeView(Picture);
        picture = greyPicture();
    }
    bool showResultAt(double zoom)
    {
        view->setZoomFactor(zoom);
        view->setParsedData(QString(), QJsonArray(), picture, deviceResult(), QJsonArray());
        return waitForRenders();
    }
    QImage shownRender() const { return view->renderedPixmap().toImage(); }
    // What the view would render at full size now.
    QImage fullSizeRender() const { return view->paintResult(view->takeRenderState()); }

    QImage picture;
};

TEST_F(ShownScaleTest, aSmallerRenderLooksAsTheFullSizeRenderScaled)
{
    for (const double zoom : { 0.3, 0.5, 0.7, 0.9 }) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(showResultAt(zoom));
        const QImage shown = shownRender();
        ASSERT_EQ(shown.size(), RenderPicture::shownSize(Picture, zoom));
        const Differences differences = compare(shown, fullSizeShownAt(fullSizeRender(), zoom));

        EXPECT_LT(differences.mean, 2.0);
        EXPECT_LT(differences.overThirtyTwo, 0.01);
    }
}

TEST_F(ShownScaleTest, aPointItemLooksAsItsFullSizePixelsScaled)
{
    // Every other pixel of a block, as a preview marks the pixels it extracted: drawn from its layer, and from its
    // points alone.
    cv::Mat mask(Picture.height(), Picture.width(), CV_8UC1, cv::Scalar(0));
    std::vector<cv::Point2f> points;
    for (int y = 200; y < 700; ++y) {
        for (int x = 300 + y % 2; x < 1100; x += 2) {
            mask.at<uchar>(y, x) = 1;
            points.push_back(cv::Point2f(float(x), float(y)));
        }
    }
    for (const bool withLayer : { true, false }) {
        SCOPED_TRACE(withLayer ? "layer" : "points");
        PaintItem item;
        item.pen = QPen(QColor(255, 0, 0), 1);
        item.points = points;
        if (withLayer) {
            item.layer = PaintItemDrawing::maskLayer(mask, item.pen.color().rgba(), item.layerOffset);
            item.layerColour = item.pen.color().rgba();
            ASSERT_FALSE(item.layer.isNull());
        }
        view->setPaintItem("points", item, false);
        for (const double zoom : { 0.5, 0.7 }) {
            SCOPED_TRACE(zoom);
            view->setZoomFactor(zoom);
            view->setImage(picture);
            ASSERT_TRUE(waitForRenders());
            const Differences differences = compare(shownRender(), fullSizeShownAt(fullSizeRender(), zoom));
            EXPECT_LT(differences.mean, 2.0);
            EXPECT_LT(differences.overThirtyTwo, 0.01);
        }
    }
}

TEST_F(ShownScaleTest, zoomingInAfterAResultRendersItAgainAtFullSize)
{
    ASSERT_TRUE(showResultAt(0.5));
    ASSERT_EQ(shownRender().size(), QSize(640, 512));
    for (const double zoom : { 1.0, 2.0 }) {
        view->setZoomFactor(zoom);
        ASSERT_TRUE(waitForRenders());
        const QImage shown = shownRender();
        ASSERT_EQ(shown.size(), Picture);
        // Every pixel of the checker is back, as a full-size render draws it.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), fullSizeRender().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(ShownScaleTest, theScreenShowsTheRenderPixelForPixelWhereTheFullSizeRenderShowedScaled)
{
    view->resize(900, 700);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    for (const double zoom : { 0.5, 0.6 }) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(showResultAt(zoom));
        const QImage shown = shownRender();
        const QImage screen = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint origin = view->mapFromScene(QPointF(0, 0));
        const QRect onScreen = QRect(origin, shown.size()).intersected(screen.rect());
        ASSERT_GT(onScreen.width(), 100);
        ASSERT_GT(onScreen.height(), 100);
        const QImage part = screen.copy(onScreen);
        const QImage rendered
            = shown.convertToFormat(QImage::Format_RGB32).copy(QRect(onScreen.topLeft() - origin, onScreen.size()));
        EXPECT_EQ(part, rendered);

        // The screen before: the full-size render drawn through the view's own scaling.
        QImage before(screen.size(), QImage::Format_RGB32);
        before.fill(Qt::black);
        QPainter painter(&before);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(view->viewportTransform());
        painter.drawImage(0, 0, fullSizeRender());
        painter.end();
        const Differences differences = compare(part, before.copy(onScreen));
        EXPECT_LT(differences.mean, 2.0);
        EXPECT_LT(differences.overThirtyTwo, 0.01);
    }
}

TEST_F(ShownScaleTest, theReadOutUnderThePointerIsThePicturesOwnPixel)
{
    view->resize(900, 700);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    ASSERT_TRUE(showResultAt(0.5));
    ASSERT_EQ(shownRender().size(), QSize(640, 512));
    QSignalSpy readOuts(view.get(), &RoiGraphicsView::signalSenPosAndColor);
    // Over the checker, where neighbouring picture pixels differ and the smaller render blends them.
    for (const QPointF scenePoint : { QPointF(900.5, 700.5), QPointF(903.5, 700.5), QPointF(1000.5, 800.5) }) {
        const QPoint at = view->mapFromScene(scenePoint);
        QTest::mouseMove(view->viewport(), at);
        ASSERT_FALSE(readOuts.isEmpty());
        const QList<QVariant> readOut = readOuts.takeLast();
        const QPoint pixel = readOut.at(0).toPoint();
        // A screen pixel spans two picture pixels at half zoom.
        EXPECT_LE((QPointF(pixel) - scenePoint).manhattanLength(), 4.0);
        EXPECT_TRUE(readOut.at(2).toBool());
        EXPECT_EQ(readOut.at(1).value<QColor>(), picture.pixelColor(pixel));
    }
}

// The regions the viewport is told to paint, as they come.
class PaintRegions : public QObject
{
public:
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
};

// A new result repaints the picture's place only, where the one before it lay opaque: the tile around it stays on
// screen as it was. Where the picture goes, or comes back, the tile is painted again.
TEST_F(ShownScaleTest, aNewResultRepaintsOnlyThePicturesPlace)
{
    view->resize(900, 700);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    ASSERT_TRUE(showResultAt(0.5));
    QCoreApplication::processEvents();
    const QRect viewportRect = view->viewport()->rect();
    const QRect place = QRect(view->mapFromScene(QPointF(0, 0)), QSize(640, 512)).adjusted(-1, -1, 1, 1);
    ASSERT_FALSE(place.contains(viewportRect));
    PaintRegions paints;
    view->viewport()->installEventFilter(&paints);
    const auto paintedAfter = [&](const std::function<void()> &change) {
        paints.regions.clear();
        change();
        EXPECT_TRUE(waitForRenders());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !paints.regions.isEmpty(); }, 5000));
        QRegion painted;
        for (const QRegion &region : paints.regions)
            painted += region;
        return painted;
    };

    picture.invertPixels();
    const QRegion newPicture
        = paintedAfter([&] { view->setParsedData(QString(), QJsonArray(), picture, deviceResult(), QJsonArray()); });
    const QRect painted = newPicture.boundingRect();
    EXPECT_TRUE(place.contains(painted)) << "painted " << painted.x() << "," << painted.y() << " " << painted.width()
                                         << "x" << painted.height();
    // The picture on screen is the new one.
    const QImage screen = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = view->mapFromScene(QPointF(0, 0));
    EXPECT_EQ(screen.copy(QRect(origin, QSize(640, 512)).intersected(screen.rect())),
              shownRender()
                  .convertToFormat(QImage::Format_RGB32)
                  .copy(QRect(QPoint(0, 0), QSize(640, 512)).intersected(screen.rect().translated(-origin))));

    // Without a picture the tile shows where it lay; with one again, around it.
    EXPECT_EQ(paintedAfter([&] { view->clearImage(); }).boundingRect(), viewportRect);
    EXPECT_EQ(paintedAfter([&] {
                  view->setParsedData(QString(), QJsonArray(), picture, deviceResult(), QJsonArray());
              }).boundingRect(),
              viewportRect);
}

} // namespace
