// Dragging, resizing, maximising and the shadow of the frameless window bases.
#include "widgets/qdrawshadowhelper.h"
#include "widgets/qframelessdialog.h"
#include "widgets/qframelesshelper.h"
#include "widgets/qframelesswidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Wraps a shown QFramelessDialog with a 40 pixel title bar and feeds it synthetic mouse and hover
// events, so the tests can check the geometry, cursor and state that its QFramelessHelper
// produces. A gesture is a press, one or more hovers and a release, all in dialog coordinates and
// sent to the dialog itself. The press decides between dragging and resizing, and the hovers carry
// it out. Later tests check the shadow painter's tile and slices directly, and the maximised start
// of QFramelessWidget on a small screen.
struct Window
{
    explicit Window(bool resizable, bool shadow = false)
        : dialog(nullptr, resizable, shadow, false)
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        titleBar = new QWidget(&dialog);
        titleBar->setObjectName(QStringLiteral("framless_titleBar"));
        titleBar->setFixedHeight(40);
        layout->addWidget(titleBar);
        layout->addStretch();
        dialog.framelessHelper()->setTitleBar(titleBar);
        dialog.setMinimumSize(200, 150);
        // The expected rectangles below are worked out from this position and size and from the
        // minimum of 200 by 150, so changing either means recalculating them.
        dialog.setGeometry(100, 100, 400, 300);
        dialog.show();
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QFramelessHelper *helper() { return dialog.framelessHelper(); }

    void press(const QPoint &pos)
    {
        QMouseEvent event(QEvent::MouseButtonPress, pos, dialog.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&dialog, &event);
    }
    // A hover event carries no mouse buttons, so the helper has to remember from the press that a
    // gesture is running.
    void hover(const QPoint &pos)
    {
        QHoverEvent event(QEvent::HoverMove, pos, pos);
        QApplication::sendEvent(&dialog, &event);
    }
    void release(const QPoint &pos)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, pos, dialog.mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&dialog, &event);
    }

    QFramelessDialog dialog;
    // Owned by dialog as its child; this is only a shortcut to it.
    QWidget *titleBar = nullptr;
};

} // namespace

TEST(FramelessHelper, edgeAreasFollowTheWindowSizeAndShadow)
{
    Window plain(true);
    EXPECT_EQ(plain.helper()->edgeWidth(), 8);
    // The order must match the helper's edge indexes: left, right, top, bottom, then the corners
    // top-left, top-right, bottom-left and bottom-right. With an edge of 8 the right band starts
    // at 400 - 8 = 392 and is 300 - 2 * 8 = 284 high, because the corners take the rest.
    const QRect expected[] = { QRect(0, 8, 8, 284), QRect(392, 8, 8, 284), QRect(8, 0, 384, 8), QRect(8, 292, 384, 8),
                               QRect(0, 0, 8, 8),   QRect(392, 0, 8, 8),   QRect(0, 292, 8, 8), QRect(392, 292, 8, 8) };
    for (int i = 0; i < QFramelessHelper::EdgeCount; ++i)
        EXPECT_EQ(plain.helper()->edgeArea(i), expected[i]) << "edge " << i;

    Window shadowed(true, true);
    EXPECT_EQ(shadowed.helper()->edgeWidth(), 13);
    // The wider edge moves the corner to 400 - 13 = 387 and 300 - 13 = 287.
    EXPECT_EQ(shadowed.helper()->edgeArea(QFramelessHelper::BottomRight), QRect(387, 287, 13, 13));
    EXPECT_TRUE(shadowed.dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(FramelessHelper, draggingTheTitleBarMovesTheWindow)
{
    Window w(false);
    w.press(QPoint(50, 20));
    EXPECT_TRUE(w.helper()->isDragging());
    // The pointer moves by (30, 15) from the press, which takes the window from (100, 100) to
    // (130, 115).
    w.hover(QPoint(80, 35));
    EXPECT_EQ(w.dialog.pos(), QPoint(130, 115));
    w.release(QPoint(80, 35));
    EXPECT_FALSE(w.helper()->isDragging());
    // Without the release ending the drag, this hover would move the window again.
    w.hover(QPoint(120, 60));
    EXPECT_EQ(w.dialog.pos(), QPoint(130, 115));
}

TEST(FramelessHelper, pressBelowTheTitleBarOrOnAnUnmovableWindowDoesNotMove)
{
    Window w(false);
    // y = 120 lies below the 40 pixel title bar, so no drag starts.
    w.press(QPoint(50, 120));
    EXPECT_FALSE(w.helper()->isDragging());
    w.hover(QPoint(90, 160));
    EXPECT_EQ(w.dialog.pos(), QPoint(100, 100));
    w.release(QPoint(90, 160));

    w.dialog.setMovable(false);
    w.press(QPoint(50, 20));
    w.hover(QPoint(90, 60));
    EXPECT_EQ(w.dialog.pos(), QPoint(100, 100));
}

TEST(FramelessHelper, edgesResizeButNotBelowTheMinimumSize)
{
    struct Case
    {
        const char *name;
        QPoint press;
        QPoint hover;
        QRect expected;
    };
    // Left and top refuse a step that would go below the minimum: moving the left edge by 250
    // would leave a width of 150, so the window keeps its full 400 and its position. Right is
    // clamped instead: moving it by -300 would leave 100, and the window holds 200. Growing to the
    // left by 50 shifts x from 100 to 50 and widens to 450, so the right edge stays in place.
    const Case cases[] = {
        { "left grows", { 2, 150 }, { -48, 150 }, { 50, 100, 450, 300 } },
        { "left stops at minimum width", { 2, 150 }, { 252, 150 }, { 100, 100, 400, 300 } },
        { "right", { 397, 150 }, { 447, 150 }, { 100, 100, 450, 300 } },
        { "right is held at the minimum width by the window", { 397, 150 }, { 97, 150 }, { 100, 100, 200, 300 } },
        { "top grows", { 200, 2 }, { 200, -18 }, { 100, 80, 400, 320 } },
        { "top stops at minimum height", { 200, 2 }, { 200, 202 }, { 100, 100, 400, 300 } },
        { "bottom", { 200, 297 }, { 200, 327 }, { 100, 100, 400, 330 } },
        { "top-left", { 2, 2 }, { -8, -18 }, { 90, 80, 410, 320 } },
        { "top-right", { 397, 2 }, { 417, -8 }, { 100, 90, 420, 310 } },
        { "bottom-left", { 2, 297 }, { -18, 307 }, { 80, 100, 420, 310 } },
        { "bottom-right", { 397, 297 }, { 427, 317 }, { 100, 100, 430, 320 } },
    };
    for (const Case &c : cases) {
        // Each case needs a fresh window, since the expected values assume the starting geometry.
        Window w(true);
        w.press(c.press);
        w.hover(c.hover);
        EXPECT_EQ(w.dialog.geometry(), c.expected) << c.name;
    }
}

TEST(FramelessHelper, hoverSetsResizeCursorsOnlyOnResizableWindows)
{
    Window resizable(true);
    resizable.hover(QPoint(2, 150));
    EXPECT_EQ(resizable.dialog.cursor().shape(), Qt::SizeHorCursor);
    resizable.hover(QPoint(397, 297));
    EXPECT_EQ(resizable.dialog.cursor().shape(), Qt::SizeFDiagCursor);
    resizable.hover(QPoint(397, 2));
    EXPECT_EQ(resizable.dialog.cursor().shape(), Qt::SizeBDiagCursor);
    resizable.hover(QPoint(200, 2));
    EXPECT_EQ(resizable.dialog.cursor().shape(), Qt::SizeVerCursor);
    // Leaving the edges must put the arrow back, otherwise the last resize cursor would stay over
    // the content.
    resizable.hover(QPoint(200, 150));
    EXPECT_EQ(resizable.dialog.cursor().shape(), Qt::ArrowCursor);

    Window fixed(false);
    fixed.hover(QPoint(2, 150));
    EXPECT_EQ(fixed.dialog.cursor().shape(), Qt::ArrowCursor);
    // This point is in the bottom-right corner and below the title bar, so on a fixed window the
    // press starts neither a resize nor a drag.
    fixed.press(QPoint(397, 297));
    fixed.hover(QPoint(427, 317));
    EXPECT_EQ(fixed.dialog.geometry(), QRect(100, 100, 400, 300));
}

TEST(FramelessHelper, doubleClickOnTheTitleBarMaximisesAndRestores)
{
    Window w(true);
    QSignalSpy spy(w.helper(), &QFramelessHelper::maximizedChanged);
    QTest::mouseDClick(w.titleBar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_TRUE(w.dialog.isMaximized());
    // Must be an ASSERT, because last() may not be called on an empty spy.
    ASSERT_FALSE(spy.isEmpty());
    // Only the last signal is read, so the test does not fix how many are emitted for one change.
    EXPECT_TRUE(spy.last().at(0).toBool());
    // While maximised the window can be neither dragged nor resized; restoring gives movability
    // back.
    EXPECT_FALSE(w.helper()->isMovable());
    EXPECT_FALSE(w.helper()->isResizeActive());

    QTest::mouseDClick(w.titleBar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_FALSE(w.dialog.isMaximized());
    EXPECT_FALSE(spy.last().at(0).toBool());
    EXPECT_TRUE(w.helper()->isMovable());

    Window fixed(false);
    QTest::mouseDClick(fixed.titleBar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_FALSE(fixed.dialog.isMaximized());
}

TEST(FramelessHelper, aStateChangeMakesAnUnmovableDialogMovableAgain)
{
    // The state change overrides the earlier setMovable(false), so a caller who wants the dialog
    // to stay fixed has to set it again afterwards.
    Window w(false);
    w.dialog.setMovable(false);
    w.dialog.showMinimized();
    w.dialog.showNormal();
    EXPECT_TRUE(w.helper()->isMovable());
}

TEST(FramelessHelper, draggingAMaximisedWindowRestoresItUnderTheCursor)
{
    Window w(true);
    w.dialog.showMaximized();
    ASSERT_TRUE(w.dialog.isMaximized());
    // Read before the hover, which restores the window and so changes its width.
    const int maxWidth = w.dialog.width();
    const QPoint pos(maxWidth / 2, 20);
    w.press(pos);
    w.hover(pos);
    EXPECT_FALSE(w.dialog.isMaximized());
    const float ratio = float(pos.x()) / float(maxWidth);
    // The pointer keeps its relative place across the title bar. With a maximised width of 1920, x
    // is 960 and the ratio 0.5, so the restored 400 pixel window starts at 960 - 200 = 760.
    EXPECT_EQ(w.dialog.pos(), QPoint(pos.x() - int(400 * ratio), 0));
    EXPECT_EQ(w.dialog.size(), QSize(400, 300));
    EXPECT_TRUE(w.helper()->isDragging());
}

TEST(FramelessHelper, shadowLeavesRoomAroundTheContentUnlessMaximised)
{
    Window w(true, true);
    QDrawShadowHelper *shadow = w.helper()->shadowPainter();
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(w.dialog.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(shadow->isShown());
    // The layout had margins of 0, so these 10 pixels are the room for the shadow; they go while
    // the window is maximised and return with the normal state.
    EXPECT_EQ(w.dialog.layout()->contentsMargins(), QMargins(10, 10, 10, 10));

    w.dialog.showMaximized();
    EXPECT_FALSE(shadow->isShown());
    EXPECT_EQ(w.dialog.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    w.dialog.showNormal();
    EXPECT_TRUE(shadow->isShown());
    EXPECT_EQ(w.dialog.layout()->contentsMargins(), QMargins(10, 10, 10, 10));
}

TEST(DrawShadowHelper, shadowTileFadesFromTheEdgeInward)
{
    EXPECT_EQ(QDrawShadowHelper::shadowAlpha(1, 10), 0);
    EXPECT_EQ(QDrawShadowHelper::shadowAlpha(10, 10), 47);

    QWidget window;
    QDrawShadowHelper shadow(&window, 10);
    const QImage &tile = shadow.shadowImage();
    // Three bands of 10 pixels each way: shadow, centre, shadow.
    EXPECT_EQ(tile.size(), QSize(30, 30));
    EXPECT_EQ(qAlpha(tile.pixel(0, 15)), 0); // outer edge of the left band
    // Pixel 9 of the band matches shadowAlpha(10, 10) and pixel 0 matches shadowAlpha(1, 10), so
    // the distance is the column plus one.
    EXPECT_EQ(qAlpha(tile.pixel(9, 15)), 47); // inner edge of the left band
    EXPECT_EQ(qAlpha(tile.pixel(15, 15)), 255); // centre stays opaque
    EXPECT_EQ(qAlpha(tile.pixel(0, 0)), 0); // far corner
    EXPECT_EQ(qAlpha(tile.pixel(9, 9)), QDrawShadowHelper::shadowAlpha(9, 10)); // corner next to the centre

    const QVector<QRect> slices = QDrawShadowHelper::nineSlices(QRect(0, 0, 100, 60), 10);
    // Index 4 is the centre: 100 - 2 * 10 = 80 wide and 60 - 2 * 10 = 40 high. Index 8 is the
    // bottom-right corner.
    EXPECT_EQ(slices[4], QRect(10, 10, 80, 40));
    EXPECT_EQ(slices[8], QRect(90, 50, 10, 10));
}

TEST(FramelessWidget, smallScreenStartsMaximised)
{
    // The check is static and must be set before the widget is built, since the state is tested
    // without showing it.
    QFramelessWidget::setSmallScreenCheck([] { return true; });
    QFramelessWidget small(nullptr, true, true, true);
    EXPECT_TRUE(small.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_FALSE(small.framelessHelper()->isNativeMode());

    QFramelessWidget::setSmallScreenCheck([] { return false; });
    QFramelessWidget large(nullptr, true, true, true);
    EXPECT_FALSE(large.windowState().testFlag(Qt::WindowMaximized));
    // Clears the shared check so that the lambda does not reach later tests.
    QFramelessWidget::setSmallScreenCheck({});
}
