// What a running sensor's results cost the screen: a shown result repaints the picture and what changed, never the
// window's or the page's background, and a workspace in a hidden tab renders nothing until it shows again.
#include "wizardstepfixture.h"

#include "discovery/equipmentbutton.h"
#include "imageview/renderscheduler.h"
#include "imageview/roigraphicsview.h"
#include "widgets/toast.h"

#include <QPaintEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QThreadPool>

#include <algorithm>

namespace kavrin::test {
namespace {

// Counts the paint events a widget receives and the pixels they repaint.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    int wholePaints = 0; // of at least half the widget, or of the area given
    qint64 pixels = 0;
    QRect area; // empty: the whole widget

    // The share of the widget's area repainted per result, over that many results.
    double shareRepainted(const QWidget *widget, int results) const
    {
        return double(pixels) / double(widget->width() * widget->height()) / double(results);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            qint64 painted = 0;
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                painted += qint64(rect.width()) * rect.height();
            pixels += painted;
            const QWidget *widget = static_cast<QWidget *>(watched);
            const QRect whole = area.isEmpty() ? widget->rect() : area;
            const QRegion inWhole = static_cast<QPaintEvent *>(event)->region().intersected(whole);
            qint64 covered = 0;
            for (const QRect &rect : inWhole)
                covered += qint64(rect.width()) * rect.height();
            wholePaints += covered * 2 >= qint64(whole.width()) * whole.height() ? 1 : 0;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The real pages over the demo project, whose sensor pushes a 640 x 480 result every 100 ms while it runs.
class ResultPaintTest : public WizardStepTest
{
protected:
    static constexpr int MainRun = 3;
    static constexpr int Cycle = 2;

    // 连接 on the device list's row, then 开始运行 on the home page: results arrive and are counted.
    void connectAndRun()
    {
        ASSERT_TRUE(clickConnectOnFirstRow());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 15000));
        QPushButton *run = inWorkspace<QPushButton>("pushButton_run_or_stop");
        ASSERT_NE(run, nullptr);
        run->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return counted() >= 2; }, 8000)) << boxes.join('|').toStdString();
    }

    // The results the home page has counted.
    int counted() const
    {
        QLabel *total = inWorkspace<QLabel>("label_total_count_project");
        return total ? total->text().toInt() : -1;
    }

    QWidget *homePage() const
    {
        for (QWidget *child : workspace(1)->findChildren<QWidget *>()) {
            if (child->inherits("MainPage"))
                return child;
        }
        return nullptr;
    }

    RoiGraphicsView *shownView() const
    {
        for (RoiGraphicsView *view : workspace(1)->findChildren<RoiGraphicsView *>()) {
            if (view->isVisible())
                return view;
        }
        return nullptr;
    }

    void clickTab(int index)
    {
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }
};

TEST_F(ResultPaintTest, aShownResultRepaintsThePictureOnceAndNoBackgroundBelowIt)
{
    ASSERT_NO_FATAL_FAILURE(connectAndRun());
    QWidget *home = homePage();
    RoiGraphicsView *view = shownView();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(view, nullptr);
    QWidget *imagePage = view->parentWidget();
    while (imagePage && !imagePage->inherits("FormImage"))
        imagePage = imagePage->parentWidget();
    ASSERT_NE(imagePage, nullptr);
    // The counters start after a result has been painted whole, and once the connect's toast has gone (its hiding
    // repaints the window below it).
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<Toast *> toasts = window->findChildren<Toast *>();
            return std::none_of(toasts.cbegin(), toasts.cend(), [](const Toast *toast) { return toast->isVisible(); });
        },
        15000));
    const int start = counted() + 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return counted() >= start; }, 5000));
    runQueuedWork(); // the paints of that result
    PaintCounter windowPaints;
    PaintCounter homePaints;
    PaintCounter imagePagePaints;
    PaintCounter picturePaints;
    window->installEventFilter(&windowPaints);
    home->installEventFilter(&homePaints);
    imagePage->installEventFilter(&imagePagePaints);
    // A new picture repaints its own place in the view, not the tile around it.
    picturePaints.area = view->mapFromScene(view->sceneRect()).boundingRect().intersected(view->viewport()->rect());
    view->viewport()->installEventFilter(&picturePaints);
    const int first = counted();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counted() >= first + 8; }, 8000));
    const int results = counted() - first;

    // Every fourth result is NG: the badge's new face lies over the picture, so nothing of the window is repainted.
    EXPECT_EQ(windowPaints.paints, 0) << windowPaints.pixels << " pixels";
    EXPECT_LT(imagePagePaints.shareRepainted(imagePage, results), 0.02) << imagePagePaints.paints << " paints";
    EXPECT_LE(homePaints.paints, results + 1);
    EXPECT_LT(homePaints.shareRepainted(home, results), 0.1) << homePaints.paints << " paints";
    // The picture once per result at most; the labels over it repaint the little they cover.
    EXPECT_GE(picturePaints.wholePaints, results / 2);
    EXPECT_LE(picturePaints.wholePaints, results + 1);
}

TEST_F(ResultPaintTest, aWorkspaceInAHiddenTabRendersNothingAndShowsTheNewestResultWhenShownAgain)
{
    ASSERT_NO_FATAL_FAILURE(connectAndRun());
    RoiGraphicsView *view = shownView();
    ASSERT_NE(view, nullptr);

    clickTab(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }, 2000));
    // A render asked for before the tab closed may still be on its way.
    QThreadPool::globalInstance()->waitForDone(5000);
    runQueuedWork();
    const quint64 renders = view->renderScheduler().lastScheduledJob();
    const int hiddenFrom = counted();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counted() >= hiddenFrom + 4; }, 8000));
    EXPECT_EQ(view->renderScheduler().lastScheduledJob(), renders);

    // The sensor pauses (its next result is a minute away) and everything it pushed has been counted.
    responder->setResultIntervalMs(60000);
    responder->setRunning(MainRun, Cycle);
    const int newest = responder->pushedPictureCount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counted() == newest; }, 5000)) << counted() << " of " << newest;

    clickTab(1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return view->isVisible() && view->renderScheduler().lastShownJob() > renders; }, 5000));
    EXPECT_EQ(view->renderScheduler().lastScheduledJob(), renders + 1);
    // The picture shown is the newest one: the emulator's picture n is (x + y + 8n) mod 256 in grey, under the
    // overlays.
    const QImage shown = view->renderedPixmap().toImage();
    ASSERT_EQ(shown.size(), responder->imageSize());
    int grey = 0;
    int newestPixels = 0;
    for (int y = 5; y < shown.height(); y += 37) {
        for (int x = 5; x < shown.width(); x += 41) {
            const QRgb pixel = shown.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                continue;
            ++grey;
            newestPixels += qRed(pixel) == ((x + y + 8 * newest) & 0xFF) ? 1 : 0;
        }
    }
    ASSERT_GT(grey, 50);
    EXPECT_GE(newestPixels * 10, grey * 9) << newestPixels << " of " << grey;
}

} // namespace
} // namespace kavrin::test
