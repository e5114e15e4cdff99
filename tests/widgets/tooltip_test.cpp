// Showing, hiding, wrapping and placing of the balloon tool tip.
#include "widgets/drvtooltip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Lets the event loop run for a while; used only to show that something does not happen.
void runEventsFor(int ms)
{
    QTimer marker;
    marker.setSingleShot(true);
    // The spy's wait returns as soon as the timer fires, so runEventsFor(100) takes about 100 ms;
    // the extra 5000 is just an upper bound for a slow machine.
    QSignalSpy spy(&marker, &QTimer::timeout);
    marker.start(ms);
    spy.wait(ms + 5000);
}

void send(QObject *target, QEvent::Type type)
{
    // The event carries its type and nothing else, no position or button, and sendEvent has
    // delivered it by the time it returns.
    QEvent event(type);
    QApplication::sendEvent(target, &event);
}

struct Fixture : ::testing::Test
{
    void SetUp() override
    {
        // The delays are set through a static call, so they outlive the fixture; TearDown puts 500
        // and 50 back for whatever test runs next.
        DrvToolTip::setDelaysForTesting(30, 10);
        target.resize(200, 30);
        target.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    }
    // GoogleTest runs this even when the assertion in SetUp fails, so the short delays do not
    // leak.
    void TearDown() override { DrvToolTip::setDelaysForTesting(500, 50); }

    QLabel target;
};

using DrvToolTipTest = Fixture;

} // namespace

TEST_F(DrvToolTipTest, hoveringShowsTheBalloonWithItsArrowAtTheCursor)
{
    auto *tip
        = new DrvToolTip(&target, nullptr, 0, QString(), QStringLiteral("完整方案名称"), QPoint(), 10000, true, 1);
    QCursor::setPos(300, 200);
    send(&target, QEvent::Enter);
    // No event loop has run since the Enter event, so a balloon visible here would have skipped
    // its delay.
    EXPECT_FALSE(tip->isVisible());
    QTRY_VERIFY(tip->isVisible());
    // Given a null point, the balloon stands at the cursor: a cursor at (300, 200) puts it at
    // (282, 200). The cursor is read back because the platform may not have moved it as asked.
    EXPECT_EQ(tip->pos(), QPoint(QCursor::pos().x() - 18, QCursor::pos().y()));
    EXPECT_TRUE(target.hasMouseTracking());

    send(&target, QEvent::Leave);
    QTRY_VERIFY(tip->isHidden());
    delete tip;
}

TEST_F(DrvToolTipTest, emptyTextOrAQuickLeaveNeverShows)
{
    auto *empty = new DrvToolTip(&target, nullptr, 0, QString(), QString(), QPoint(), 10000, true, 1);
    send(&target, QEvent::Enter);
    // 100 ms is longer than both test delays together (30 + 10), so a pending balloon would have
    // shown by now.
    runEventsFor(100);
    EXPECT_FALSE(empty->isVisible());
    delete empty;

    auto *tip = new DrvToolTip(&target, nullptr, 0, QString(), QStringLiteral("text"), QPoint(), 10000, true, 1);
    send(&target, QEvent::Enter);
    // Leave follows Enter without an event loop between them, so it has to cancel a show that is
    // still waiting.
    send(&target, QEvent::Leave);
    runEventsFor(100);
    EXPECT_FALSE(tip->isVisible());

    send(&target, QEvent::Enter);
    QTRY_VERIFY(tip->isVisible());
    // A mouse press hides the balloon just as leaving does.
    send(&target, QEvent::MouseButtonPress);
    QTRY_VERIFY(tip->isHidden());
    delete tip;
}

TEST_F(DrvToolTipTest, autoHideTimerHidesAVisibleBalloon)
{
    // No Leave is sent, so the hide time of 150 must do the work. A much shorter one could end
    // between two polls of QTRY_VERIFY, and the visible balloon would be missed.
    auto *tip = new DrvToolTip(&target, nullptr, 0, QString(), QStringLiteral("text"), QPoint(), 150, true, 1);
    send(&target, QEvent::Enter);
    QTRY_VERIFY(tip->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(tip->isHidden(), 2000);
    delete tip;
}

TEST_F(DrvToolTipTest, longTextWrapsAtATwelfthOfTheScreen)
{
    const QString longText(400, QChar(u'字'));
    DrvToolTip tip(&target, nullptr, 0, QString(), longText, QPoint(), 10000, true, 1);
    // Whole-number division: a screen with 1920 usable pixels gives a limit of 160.
    const int limit = tip.screen()->availableGeometry().width() / 12;
    QLabel *text = nullptr;
    for (QLabel *label : tip.findChildren<QLabel *>()) {
        if (label->text() == longText)
            text = label;
    }
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->wordWrap());
    EXPECT_EQ(text->width(), limit);
    EXPECT_GT(text->height(), 3 * text->fontMetrics().height());
}

TEST_F(DrvToolTipTest, arrowSidePlacesTheBalloonAroundThePoint)
{
    const QPoint p(500, 400);
    struct Case
    {
        int arrow;
        QPoint (*expected)(QPoint p, QSize s);
    };
    // 18 is the distance of the arrow's tip from the balloon's corner. With p at (500, 400) and a
    // balloon of 120 x 60, arrow 1 gives (482, 400), arrow 4 gives (380, 358) and arrow 7 gives
    // (482, 340).
    const Case cases[] = {
        { 1, [](QPoint p, QSize) { return QPoint(p.x() - 18, p.y()); } },
        { 11, [](QPoint p, QSize s) { return QPoint(p.x() - s.width() + 18, p.y()); } },
        { 2, [](QPoint p, QSize s) { return QPoint(p.x() - s.width(), p.y() - 18); } },
        { 4, [](QPoint p, QSize s) { return QPoint(p.x() - s.width(), p.y() - s.height() + 18); } },
        { 5, [](QPoint p, QSize s) { return QPoint(p.x() - s.width() + 18, p.y() - s.height()); } },
        { 7, [](QPoint p, QSize s) { return QPoint(p.x() - 18, p.y() - s.height()); } },
        { 8, [](QPoint p, QSize s) { return QPoint(p.x(), p.y() - s.height() + 18); } },
        { 10, [](QPoint p, QSize) { return QPoint(p.x(), p.y() - 18); } },
    };
    for (const Case &c : cases) {
        DrvToolTip tip(nullptr, nullptr, 1, QStringLiteral("标题"), QStringLiteral("提示文本"), p, 10000, true,
                       c.arrow);
        const QSize size = tip.sizeHint();
        EXPECT_EQ(tip.pos(), c.expected(p, size)) << "arrow " << c.arrow;
        // The arrow tip lies on the point.
        const QPoint tipInWidget = p - tip.pos();
        // The outline is in the widget's own coordinates, so the point is moved there first; for
        // arrow 1 it becomes (18, 0). One pixel of slack allows for fractional coordinates.
        const QPainterPath outline = tip.outline();
        bool tipFound = false;
        for (int i = 0; i < outline.elementCount(); ++i) {
            const QPointF e = outline.elementAt(i);
            tipFound = tipFound || (qAbs(e.x() - tipInWidget.x()) <= 1 && qAbs(e.y() - tipInWidget.y()) <= 1);
        }
        EXPECT_TRUE(tipFound) << "arrow " << c.arrow;
    }
}

TEST_F(DrvToolTipTest, balloonGoesAwayWithItsTarget)
{
    auto *owner = new QLabel;
    // QPointer turns null when its object is destroyed, and the polling below accepts a deletion
    // that is deferred to the event loop.
    QPointer<DrvToolTip> tip
        = new DrvToolTip(owner, nullptr, 0, QString(), QStringLiteral("t"), QPoint(), 10000, true, 1);
    delete owner;
    QTRY_VERIFY(tip.isNull());
}
