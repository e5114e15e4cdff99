// Grabs every ROI shape selected and unselected, the geometry bubble and the grey histogram to PNG
// for a look by eye (set KAVRIN_GALLERY_DIR; the application style sheet is read from the source tree).
#include "imageview/baseroi.h"
#include "imageview/formgrayhistogram.h"
#include "imageview/iteminfo.h"
#include "imageview/roishapefactory.h"
#include "roitestscene.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QLinearGradient>
#include <QTest>

#include <cmath>

namespace {

// Empty when the variable is not set, and the test then skips itself before anything is written.
QString galleryDir()
{
    return qEnvironmentVariable("KAVRIN_GALLERY_DIR");
}

// Every shape and kind at (dx, dy): the scene's labels and fills as the ROI scene gives them.
QList<BaseRoi *> addShapes(RoiViewFixture &fixture, double dx, double dy)
{
    RoiShapeFactory factory;
    QList<BaseRoi *> items;
    // Creates the item by the record's shape, sets its label and fill, and then hands it with the
    // same record to the fixture, which puts it in the scene.
    const auto make = [&](XStruct::RoiData r, const QString &label = QString()) {
        BaseRoi *item = factory.createRoi(r.shape, r);
        item->setLabel(label);
        if (r.isExclude)
            item->setFillColor(QColor(0, 100, 250, 70));
        items.append(fixture.add(item, r));
        return item;
    };
    make(roiRecord(0, { dx + 40, dy + 60, 220, 110, 20 }, "FigureDetect"), QStringLiteral("模板"));
    XStruct::RoiData search = roiRecord(4, { dx + 300, dy + 40, 200, 140, 0 }, "FigureDetect");
    search.isSearchArea = true;
    make(search, QStringLiteral("搜索"));
    XStruct::RoiData exclude = roiRecord(1, { dx + 600, dy + 110, 60 }, "CircleHasOrNot");
    exclude.isExclude = true;
    make(exclude);
    // A polygon has no shape parameters; its corners go into the record's own point list instead.
    XStruct::RoiData polygon = roiRecord(3, {}, "BlobHasOrNot");
    polygon.polygon = { { dx + 720, dy + 40 }, { dx + 880, dy + 60 }, { dx + 860, dy + 190 }, { dx + 760, dy + 150 } };
    make(polygon);
    make(roiRecord(7, { dx + 120, dy + 330, 30, 200 }, "PositionCorrection"));
    make(roiRecord(8, { dx + 300, dy + 330, 0, 200 }, "OffsetCompensation"));
    make(roiRecord(0, { dx + 420, dy + 260, 200, 90, -15 }, "ShapeFindLine"));
    XStruct::RoiData read = roiRecord(4, { dx + 680, dy + 270, 50, 70, 0 }, "CharIdentify");
    read.isOcrResult = true;
    read.text = QStringLiteral("A");
    make(read);
    // The copy keeps the OCR flag and the size, moves 80 to the right and loses its text, so a
    // read and an unread character stand side by side.
    XStruct::RoiData unread = read;
    unread.shapeParams[0] = dx + 760;
    unread.text.clear();
    make(unread);
    // The list keeps the order of creation. The test relies on it: first() is the tilted, labelled
    // rectangle.
    return items;
}

QImage pictureBackground(const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The ground runs from dark at the top left to lighter at the bottom right, so outlines and
    // fills can be judged against both.
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(40, 40, 40));
    gradient.setColorAt(1, QColor(150, 150, 150));
    painter.fillRect(picture.rect(), gradient);
    painter.setBrush(QColor(210, 210, 210));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(size.width() * 0.3, size.height() * 0.35), 80, 50);
    return picture;
}

void save(QWidget *widget, const QString &name)
{
    const QString path = QDir(galleryDir()).filePath(name + QStringLiteral(".png"));
    // grab() paints the widget with its children. A failed save is reported with its path, and the
    // remaining pictures are still written.
    EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
}

} // namespace

TEST(RoiLook, grabsShapesBubbleAndHistogram)
{
    if (galleryDir().isEmpty())
        GTEST_SKIP() << "KAVRIN_GALLERY_DIR not set";
    QDir().mkpath(galleryDir());
    QFile sheet(kavrin::test::sourceDir() + QStringLiteral("/src/app/style/stylesheet.qss"));
    // Without the style sheet the pictures would not show the application's look, so the test
    // stops here.
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

    for (const QSize &screen : { QSize(1366, 768), QSize(1920, 1080) }) {
        // Each screen size gets its own scene and view, so no selection, focus or zoom carries
        // over from the one before.
        RoiViewFixture fixture;
        fixture.scene.setSceneRect(0, 0, 1000, 1000);
        fixture.view.setBackgroundBrush(QColor(0x12, 0x18, 0x20));
        // The picture lies at z -1, below the shapes, which would otherwise be hidden by it or
        // depend on the order of adding.
        fixture.scene.addPixmap(QPixmap::fromImage(pictureBackground(QSize(1000, 1000))))->setZValue(-1);
        fixture.view.resize(screen);
        const QList<BaseRoi *> unselected = addShapes(fixture, 0, 0);
        // The same set again, 480 lower in the same scene, so one picture shows both states.
        const QList<BaseRoi *> selected = addShapes(fixture, 0, 480);
        for (BaseRoi *item : unselected) {
            item->setFocus(); // as the scene gives each new item focus; losing it hides the handles
            item->clearFocus();
        }
        for (BaseRoi *item : selected)
            item->setSelected(true);
        selected.first()->setFocus();
        // Fits the scene's height of 1000 to the screen: 0.768 for the small size and 1.08 for the
        // large one.
        const double zoom = screen.height() / 1000.0;
        fixture.view.setTransform(QTransform::fromScale(zoom, zoom));
        // Scaling the view alone does not tell the items their zoom. At 0.768 their handles are
        // enlarged by about 1.3; at 1.08 the factor stays 1.
        for (BaseRoi *item : unselected + selected)
            item->setZoomFactor(zoom);

        // The bubble and the histogram are children of the view, so grabbing the view shows them
        // too. Declared after the fixture, they are also destroyed before it.
        ItemInfo bubble(&fixture.view);
        const XStruct::RoiData rect = selected.first()->getRoiData();
        // The bubble is placed in view coordinates. mapFromScene() turns a rectangle into a
        // polygon, hence the bounding rectangle taken from it.
        bubble.setRoiData(rect, fixture.view.mapFromScene(selected.first()->sceneBoundingRect()).boundingRect(),
                          QPoint(0, 0));
        bubble.show();
        FormGrayHistogram histogram(&fixture.view);
        GrayHistogramPoints points;
        // A bell curve with its peak of 400 at grey 110. At grey 140 it is down to 400 / e, which
        // is stored as 147.
        for (int grey = 0; grey < 256; ++grey)
            points.append({ grey, quint64(400 * std::exp(-std::pow((grey - 110) / 30.0, 2))) });
        histogram.updateHistogram(points);
        histogram.setGrayRange(80, 200);
        histogram.move(screen.width() - 320, 20);
        histogram.show();
        QTest::qWait(700); // the bars' animation
        const QString suffix = QStringLiteral("_%1x%2").arg(screen.width()).arg(screen.height());
        save(&fixture.view, QStringLiteral("roi_shapes") + suffix);
        // These pictures have no size in their names, so they are saved in one of the two passes.
        if (screen.width() == 1920) {
            save(&histogram, QStringLiteral("gray_histogram"));
            // Done after the whole view was saved, so the picture of the shapes still has the
            // translucent bubble.
            bubble.setAttribute(Qt::WA_TranslucentBackground, false);
            save(&bubble, QStringLiteral("item_info_rect"));
            XStruct::RoiData circle = roiRecord(1, { 320, 240, 10 }, "CircleHasOrNot");
            // The bubble is reused for a circle of radius 10, with a matching 20 by 20 rectangle,
            // to show the fields it has for another shape.
            bubble.setRoiData(circle, QRectF(100, 100, 20, 20), QPoint(0, 0));
            bubble.repaint();
            save(&bubble, QStringLiteral("item_info_circle"));
        }
    }
}
