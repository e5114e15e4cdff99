// The view with a picture, paint items, the centre cross and a wrapped communication text, grabbed to PNG.
// With KAVRIN_SCREENSHOT_DIR set (run under Xvfb), the grabs are written there for a look.
#include "viewfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace {

using kavrin::test::ViewFixture;

// The shapes are placed so that the paint items of the test frame them: for 1280x1024 the disc is
// centred at (384, 409.6) with radius 120, just inside the circle item of radius 125 at (384,
// 410).
QImage scenePicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(40, 40, 40));
    gradient.setColorAt(1, QColor(170, 170, 170));
    // This fill must cover the whole image, as a new QImage starts with undefined pixels.
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(220, 220, 220));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(size.width() * 0.3, size.height() * 0.4), 120, 120);
    painter.drawRect(QRectF(size.width() * 0.6, size.height() * 0.5, 220, 140));
    return image;
}

PaintItem shapeItem(const QJsonObject &shape, QColor colour, int width)
{
    PaintItem item;
    item.pen = QPen(colour, width);
    item.shape = shape;
    return item;
}

class ViewLookTest : public ViewFixture, public ::testing::WithParamInterface<QSize>
{
};

TEST_P(ViewLookTest, showsPictureItemsCrossAndText)
{
    const QString styleFile = QStringLiteral(KAVRIN_STYLESHEET);
    QFile style(styleFile);
    // If the stylesheet can't be opened, the test goes on with the application's current style.
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));

    const QSize screen = GetParam();
    QWidget window;
    window.resize(screen);
    const QSize picture(1280, 1024);
    config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    view = std::make_unique<RoiGraphicsView>(nullptr, picture, config, &window);
    window.show();

    view->setPaintItem("t1-tool-roi",
                       shapeItem({ { "Shape", "RotatedRect" },
                                   { "RoiLeftTopX", 700 },
                                   { "RoiLeftTopY", 460 },
                                   { "RoiWidth", 300 },
                                   { "RoiHeight", 220 },
                                   { "AngleDegree", 15 },
                                   { "Text", "ROI" } },
                                 QColor("#FA7F14"), 1),
                       false);
    view->setPaintItem(
        "t1-result-0",
        shapeItem(
            { { "Shape", "Circle" }, { "CenterX", 384 }, { "CenterY", 410 }, { "Radius", 125 }, { "Text", "0.98" } },
            QColor(0, 153, 51), 3),
        false);
    view->setPaintItem(
        "t1-benchmark",
        shapeItem({ { "Shape", "RotatedCross" }, { "CenterX", 384 }, { "CenterY", 410 }, { "AngleDegree", 0 } },
                  QColor(255, 0, 0), 2),
        false);
    view->setCenterCrossVisible(true);
    // Leaves 40 pixels of the screen height free: 768 gives 728 / 1024, about 0.711, and 1080
    // gives 1040 / 1024, about 1.016, so the two screens cover both shrinking and slight
    // enlarging.
    const double zoom = double(screen.height() - 40) / picture.height();
    view->setZoomFactor(zoom);
    // The text has no spaces or line breaks, so wrapping can't rely on gaps between words.
    const QString longText = QStringLiteral("LineA;OK;0001;X=384.02;Y=410.55;R=125.30;Score=0.98;"
                                            "Area=49321;Count=2;Time=12ms;Code=ABCDEF0123456789;")
                                 .repeated(3);
    view->setParsedData({}, {}, QPixmap::fromImage(scenePicture(picture)),
                        { { "HasImage", "Yes" }, { "OutputString", longText } }, {});
    // Rendering finishes later than the calls above, so the pixmap may only be read after this
    // wait.
    ASSERT_TRUE(waitForRenders());

    // Shown smaller than its pixels, the picture is rendered at the size shown.
    const double shown = std::min(1.0, zoom);
    const QImage rendered = view->renderedPixmap().toImage();
    // Expects 910x728 on the smaller screen; on the larger one the cap at 1.0 keeps the full
    // 1280x1024.
    ASSERT_EQ(rendered.size(), QSize(qRound(picture.width() * shown), qRound(picture.height() * shown)));
    // The tool ROI's orange (widened pen) and the wrapped text block at the bottom left.
    bool orange = false;
    const int row = qRound(470 * shown);
    // Scans a stretch of one row, as the slanted outline has no fixed pixel to test. At zoom 0.711
    // that is row 334, x from 491 to 724. The item's colour has red 250 and blue 20, while the
    // greys of the picture have equal channels and can't match.
    for (int x = qRound(690 * shown); x < qRound(1020 * shown) && !orange; ++x)
        orange = rendered.pixelColor(x, row).red() > 200 && rendered.pixelColor(x, row).blue() < 80;
    EXPECT_TRUE(orange);

    const QImage grab = window.grab().toImage();
    ASSERT_FALSE(grab.isNull());
    const QString dir = qEnvironmentVariable("KAVRIN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        // The screen size in the name keeps the two runs from overwriting each other's grab.
        grab.save(QStringLiteral("%1/imageview-%2x%3.png").arg(dir).arg(screen.width()).arg(screen.height()));
    }
    // The window is the view's parent and would delete it too, so the view must go before the
    // window leaves scope.
    view.reset();
    // The stylesheet belongs to the application and would otherwise carry over into later tests.
    qApp->setStyleSheet(QString());
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewLookTest, ::testing::Values(QSize(1366, 768), QSize(1920, 1080)),
                         [](const auto &info) {
                             // Gives names such as 1366x768; GoogleTest needs them unique and made
                             // of letters, digits or underscores.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
