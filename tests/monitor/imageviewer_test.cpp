// The run monitor's picture: placement, the five drawn tool kinds, search areas, arrowheads and the output line.
#include "monitor/imageviewer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>

#include <gtest/gtest.h>

namespace kavrin::test {
namespace {

const QColor Ok(0, 153, 51);
const QColor Accent(250, 173, 20);

// The viewer inside its scroll content inside a reference area, as a monitor page holds it.
struct ViewerHost
{
    QWidget area;
    QWidget *content = new QWidget(&area);
    Imageviewer *viewer = nullptr;

    ViewerHost(double zoom, QSize image, QSize areaSize)
    {
        area.resize(areaSize);
        content->resize(areaSize);
        viewer = new Imageviewer(zoom, image, content);
    }

    QImage render(const QJsonObject &content, const QJsonArray &outputs = {})
    {
        QPixmap black(viewer->size());
        black.fill(Qt::black);
        viewer->setResultData(QString(), QJsonArray(), black, content, outputs);
        QImage image(viewer->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        viewer->render(&image);
        return image;
    }
};

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
        && std::abs(a.blue() - b.blue()) < 40;
}

// Whether any pixel in the square of radius r around p has the colour.
bool colourAround(const QImage &image, QPoint p, QColor colour, int r = 2)
{
    for (int y = p.y() - r; y <= p.y() + r; ++y) {
        for (int x = p.x() - r; x <= p.x() + r; ++x) {
            if (image.rect().contains(x, y) && near(image.pixelColor(x, y), colour))
                return true;
        }
    }
    return false;
}

QJsonObject rotatedSearch(int x, int y, int w, int h)
{
    return { { "roi_shape_type", "RotatedRect" },
             { "RoiLeftTopX", x },
             { "RoiLeftTopY", y },
             { "RoiWidth", w },
             { "RoiHeight", h },
             { "AngleDegree", 0 } };
}

QJsonObject result(QJsonArray entries)
{
    return { { "ResultList", entries } };
}

TEST(ImageviewerTest, centredInTheReferenceAreaOrPinnedWhenLarger)
{
    ViewerHost roomy(0.5, QSize(1280, 800), QSize(1000, 700));
    EXPECT_EQ(roomy.viewer->geometry(), QRect(180, 150, 640, 400));
    ViewerHost tight(0.5, QSize(1280, 800), QSize(500, 300));
    EXPECT_EQ(tight.viewer->geometry(), QRect(0, 0, 640, 400));
    tight.viewer->setZoom(0.25);
    EXPECT_EQ(tight.viewer->geometry(), QRect(90, 50, 320, 200));
}

TEST(ImageviewerTest, drawsTheFiveToolKindsScaledByTheZoom)
{
    ViewerHost host(2.0, QSize(200, 100), QSize(400, 200));
    const QJsonArray entries {
        QJsonObject {
            { "AlgType", "ShapeFindCircle" },
            { "ResultList", QJsonArray { QJsonObject { { "pointX", 40 }, { "pointY", 40 }, { "radius", 10 } } } } },
        QJsonObject {
            { "AlgType", "EdgeCounter" },
            { "EdgeList",
              QJsonArray { QJsonObject { { "StartX", 100 }, { "StartY", 5 }, { "EndX", 100 }, { "EndY", 30 } },
                           QJsonObject { { "StartX", 110 } } } } },
        QJsonObject { { "AlgType", "PositionCorrection" },
                      { "ResultList", QJsonArray { QJsonObject { { "pointX", 150 }, { "pointY", 20 } } } } },
        QJsonObject {
            { "AlgType", "CharIdentify" },
            { "ResultList",
              QJsonArray { QJsonObject {
                  { "RoiLeftTopX", 20 }, { "RoiLeftTopY", 70 }, { "RoiWidth", 20 }, { "RoiHeight", 20 } } } } },
        QJsonObject { { "AlgType", "BlobCounter" }, { "SearchRoiInfo", rotatedSearch(150, 60, 40, 30) } },
    };
    const QImage image = host.render(result(entries));
    EXPECT_TRUE(colourAround(image, QPoint(100, 80), Ok)); // circle's right edge at (40 + 10) × 2
    EXPECT_TRUE(colourAround(image, QPoint(200, 30), Ok)); // the complete edge
    EXPECT_TRUE(colourAround(image, QPoint(300, 40), Ok, 3)); // correction point
    EXPECT_TRUE(colourAround(image, QPoint(40, 160), Qt::green)); // character box corner
    EXPECT_FALSE(colourAround(image, QPoint(300, 150), Accent, 4)); // a blob tool draws nothing at all
    EXPECT_FALSE(colourAround(image, QPoint(340, 120), Accent, 4));
}

TEST(ImageviewerTest, arrowheadsOnlyOnTheLineToolsOwnSearchArea)
{
    ViewerHost host(1.0, QSize(300, 200), QSize(300, 200));
    const QJsonArray entries {
        QJsonObject {
            { "AlgType", "ShapeFindLine" },
            { "ResultList",
              QJsonArray { QJsonObject { { "StartX", 10 }, { "StartY", 100 }, { "EndX", 120 }, { "EndY", 100 } } } },
            { "SearchRoiInfo", rotatedSearch(20, 40, 80, 100) } },
        QJsonObject { { "AlgType", "PositionCorrection" },
                      { "ResultList", QJsonArray() },
                      { "SearchRoiInfo", rotatedSearch(180, 40, 80, 100) } },
    };
    const QImage image = host.render(result(entries));
    EXPECT_TRUE(colourAround(image, QPoint(60, 100), Ok)); // the found line
    // An arrowhead fills accent colour inside the rectangle just below its top-left corner.
    EXPECT_TRUE(colourAround(image, QPoint(20 + 3, 40 + 6), Accent, 1));
    EXPECT_TRUE(colourAround(image, QPoint(180, 90), Accent)); // the second search area's side
    EXPECT_FALSE(colourAround(image, QPoint(180 + 3, 40 + 6), Accent, 1));
}

TEST(ImageviewerTest, searchAreasSkipDegenerateShapes)
{
    ViewerHost host(1.0, QSize(200, 100), QSize(200, 100));
    const auto entry = [](QJsonObject search) {
        return QJsonObject { { "AlgType", "ShapeFindCircle" },
                             { "ResultList", QJsonArray() },
                             { "SearchRoiInfo", search } };
    };
    const QJsonArray entries {
        entry({ { "roi_shape_type", "Rect" },
                { "RoiLeftTopX", 10 },
                { "RoiLeftTopY", 10 },
                { "RoiWidth", 0.7 },
                { "RoiHeight", 50 } }),
        entry({ { "roi_shape_type", "Rect" },
                { "RoiLeftTopX", 100 },
                { "RoiLeftTopY", 10 },
                { "RoiWidth", 50 },
                { "RoiHeight", 50 } }),
        entry({ { "roi_shape_type", "Polygon" },
                { "PointList",
                  QJsonArray { QJsonObject { { "pointX", 10 }, { "pointY", 80 } },
                               QJsonObject { { "pointX", 60 } } } } }),
    };
    const QImage image = host.render(result(entries));
    EXPECT_FALSE(colourAround(image, QPoint(10, 30), Accent));
    EXPECT_TRUE(colourAround(image, QPoint(100, 30), Accent));
    EXPECT_FALSE(colourAround(image, QPoint(35, 80), Accent));
}

TEST(ImageviewerTest, searchAreaCornersAreWholePicturePixelsScaledByTheZoom)
{
    ViewerHost host(4.0, QSize(60, 40), QSize(240, 160));
    const QJsonArray entries { QJsonObject { { "AlgType", "ShapeFindCircle" },
                                             { "ResultList", QJsonArray() },
                                             { "SearchRoiInfo",
                                               QJsonObject { { "roi_shape_type", "Rect" },
                                                             { "RoiLeftTopX", 10.9 },
                                                             { "RoiLeftTopY", 10 },
                                                             { "RoiWidth", 20.9 },
                                                             { "RoiHeight", 20 } } } } };
    const QImage image = host.render(result(entries));
    // Left side at 10 × 4 and right side at (10 + 20) × 4, not at 43.6 and 127.2.
    EXPECT_TRUE(colourAround(image, QPoint(40, 80), Accent, 0));
    EXPECT_FALSE(colourAround(image, QPoint(44, 80), Accent, 0));
    EXPECT_TRUE(colourAround(image, QPoint(120, 80), Accent, 0));
    EXPECT_FALSE(colourAround(image, QPoint(127, 80), Accent, 0));
}

// A result's read characters are cut once, when the result comes, to what is drawn above their boxes; the other
// entries and texts that fit are kept as they came.
TEST(ImageviewerTest, readCharactersOfMegabytesAreCutWhenTheResultComes)
{
    const auto entry = [](const char *algorithm, const QString &text) {
        return QJsonObject { { "AlgType", algorithm },
                             { "ResultList",
                               QJsonArray { QJsonObject { { "RoiWidth", 20 }, { "ResultStr", text } } } } };
    };
    const auto textOf = [](const QJsonObject &content, int index) {
        return content.value("ResultList")
            .toArray()
            .at(index)
            .toObject()
            .value("ResultList")
            .toArray()
            .first()
            .toObject()
            .value("ResultStr")
            .toString();
    };
    const QString huge(1 << 20, QLatin1Char('W'));
    const QJsonObject content = result(
        { entry("CharIdentify", huge), entry("ScanCode", huge), entry("CharIdentify", QStringLiteral("AB12")) });
    const QJsonObject cut = withReadCharactersCut(content);
    EXPECT_EQ(textOf(cut, 0), QString(255, QLatin1Char('W')) + QChar(0x2026));
    EXPECT_EQ(textOf(cut, 1), huge) << "only the read characters are drawn from the result";
    EXPECT_EQ(textOf(cut, 2), "AB12");
    EXPECT_EQ(cut.value("ResultList")
                  .toArray()
                  .first()
                  .toObject()
                  .value("ResultList")
                  .toArray()
                  .first()
                  .toObject()
                  .value("RoiWidth"),
              20);
    const QJsonObject usual = result({ entry("CharIdentify", QStringLiteral("AB12")) });
    EXPECT_EQ(withReadCharactersCut(usual), usual);
}

TEST(ImageviewerTest, outputLineJoinsItemsWithoutToolUuid)
{
    const auto item = [](const char *uuid, int type, const char *value) {
        QJsonObject object { { "OutputType", type }, { "OutputString", value } };
        if (*uuid)
            object.insert("ToolUuid", uuid);
        return object;
    };
    EXPECT_EQ(monitorOutputLine({ item("", 11, "0.98;"), item("", 12, "123") }), "分数:0.98   面积:123");
    EXPECT_EQ(monitorOutputLine({ item("t1", 11, "0.98"), item("t2", 12, "1") }), "");
    EXPECT_EQ(monitorOutputLine({ item("", 20, "x") }), ":x");
    EXPECT_EQ(monitorOutputLine({ item("t1", 11, "0.5"), item("", 0, "OK") }), "运行结果:OK");
    // A pushed value of a megabyte is cut, not laid out on one line; its trailing separator still goes first.
    const QString huge = QString(1 << 20, QLatin1Char('7')) + QLatin1Char(';');
    const QString line = monitorOutputLine({ QJsonObject { { "OutputType", 12 }, { "OutputString", huge } } });
    EXPECT_EQ(line, QStringLiteral("面积:") + QString(255, QLatin1Char('7')) + QChar(0x2026));
    EXPECT_EQ(monitorOutputLine({ item("", 12, "1234;") }), "面积:1234");

    ViewerHost host(1.0, QSize(400, 200), QSize(400, 200));
    const QImage image = host.render(QJsonObject(), { item("", 12, "123") });
    bool drawn = false;
    for (int x = 20; x < 200 && !drawn; ++x)
        drawn = colourAround(image, QPoint(x, 200 - 25), QColor("#50BB92"), 4);
    EXPECT_TRUE(drawn);
}

// The output line stays inside the picture: on its one baseline when it fits, wrapped and in smaller type in a
// small picture, and cut with a visible end only when even the smallest type cannot hold it.
TEST(ImageviewerTest, outputLineStaysInsideThePictureWhateverItsSize)
{
    const auto item = [](int type, const QString &value) {
        return QJsonObject { { "OutputType", type }, { "OutputString", value } };
    };
    const QJsonArray usual { item(0, "OK"), item(11, "0.97;"), item(55, "QR-2026-000123") };
    const QJsonArray verdict { item(0, "OK"), item(11, "0.97;") };
    const QJsonArray huge { item(55, QString(250, QLatin1Char('W'))) };
    const struct
    {
        double zoom;
        QJsonArray outputs;
        int lines; // 0: more than one
        bool smallerType;
        bool cut;
    } cases[] = {
        { 1.0, usual, 1, false, false }, // 1280 x 800
        { 0.2, verdict, 0, false, false }, // 256 x 160
        { 0.2, usual, 0, true, false }, // the code does not fit a line of the usual type: smaller, not broken
        { 0.1, usual, 0, true, false }, // 128 x 80
        { 0.1, huge, 0, true, true },
    };
    for (const auto &c : cases) {
        ViewerHost host(c.zoom, QSize(1280, 800), QSize(1400, 900));
        host.render(QJsonObject(), c.outputs);
        const Imageviewer *viewer = host.viewer;
        const OutputTextLayout &shown = viewer->outputText();
        const QString where = QStringLiteral("zoom %1, %2 x %3").arg(c.zoom).arg(viewer->width()).arg(viewer->height());
        ASSERT_FALSE(shown.lines.isEmpty()) << where.toStdString();
        if (c.lines > 0) {
            EXPECT_EQ(shown.lines.size(), c.lines) << where.toStdString();
        } else {
            EXPECT_GT(shown.lines.size(), 1) << where.toStdString();
        }
        EXPECT_EQ(shown.font.pointSize() < 17, c.smallerType) << where.toStdString();
        EXPECT_EQ(shown.cut, c.cut) << where.toStdString();
        // The line's usual place in a picture that has the room; closer to the edges in a small one.
        const int margin = c.zoom == 1.0 ? 20 : std::min(viewer->width(), viewer->height()) / 8;
        EXPECT_EQ(shown.lines.last().baseline, QPointF(margin, viewer->height() - margin)) << where.toStdString();
        QString joined;
        // Where a line holds the code, it is not broken inside.
        bool codeWhole = !c.outputs.contains(usual.last()) || c.zoom < 0.2;
        for (const OutputTextLine &line : shown.lines) {
            codeWhole = codeWhole || line.text.contains(QStringLiteral("QR-2026-000123"));
            EXPECT_TRUE(QRectF(viewer->rect()).contains(line.box))
                << where.toStdString() << ": \"" << line.text.toStdString() << "\" at " << line.box.x() << ","
                << line.box.y() << " " << line.box.width() << "x" << line.box.height();
            joined += line.text;
        }
        EXPECT_TRUE(codeWhole) << where.toStdString();
        const QString whole = monitorOutputLine(c.outputs);
        if (c.cut) {
            EXPECT_TRUE(joined.endsWith(QChar(0x2026))) << where.toStdString();
        } else {
            EXPECT_EQ(joined.remove(QLatin1Char(' ')), QString(whole).remove(QLatin1Char(' '))) << where.toStdString();
        }
    }
}

// However narrow the picture, a line never ends with an item's colon, the half-width one with or without the space
// after it or the full-width one of Japanese: the label stays with its value.
TEST(ImageviewerTest, anItemsLabelStaysWithItsValueWhateverTheColon)
{
    QFont font;
    font.setPointSize(17);
    for (const QString &colon : { QStringLiteral(":"), QStringLiteral(": "), QStringLiteral("\uFF1A") }) {
        QStringList items;
        for (int i = 0; i < 8; ++i)
            items.append(QStringLiteral("検出結果%1%2値%3").arg(i).arg(colon).arg(i * 7));
        const QString line = items.join(QStringLiteral("   "));
        for (const int width : { 160, 200, 240, 320 }) {
            const OutputTextLayout shown = layOutOutputText(line, font, QSize(width, 400));
            ASSERT_FALSE(shown.lines.isEmpty()) << width;
            for (const OutputTextLine &wrapped : shown.lines)
                EXPECT_FALSE(wrapped.text.endsWith(colon.trimmed()))
                    << width << " px: \"" << wrapped.text.toStdString() << "\"";
        }
    }
}

} // namespace
} // namespace kavrin::test
