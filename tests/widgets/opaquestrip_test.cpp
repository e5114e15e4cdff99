// Read-outs made opaque over what lies below them: a new text repaints the read-out alone while it lies over one
// plain look, and never paints that look over an edge it does not have.
#include "support/eventcount.h"
#include "widgets/opaquestrip.h"
#include "widgets/verdictlook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {

// A badge panel of 70 x 90, as on a tool card.
struct Badge
{
    Badge()
    {
        panel = new VerdictPanel(&card);
        panel->setGeometry(10, 5, 70, 90);
        card.resize(100, 100);
    }
    QWidget card;
    VerdictPanel *panel = nullptr;
};

TEST(VerdictPanel, aPlainColourOnlyOverItsFillInsideTheRoundedEdgeOrOverWhatIsBelowWithoutAVerdict)
{
    Badge badge;
    const QColor below(0x26, 0x2C, 0x33);
    struct Case
    {
        const char *what;
        QRect area;
        bool plain;
    };
    const Case cases[] = {
        { "the middle", QRect(20, 30, 30, 20), true },
        { "a time read-out under the pencil", QRect(11, 59, 47, 22), true },
        { "across the left edge", QRect(1, 30, 30, 20), false },
        { "into the bottom right corner's curve", QRect(50, 70, 18, 18), false },
        { "into the top left corner's curve", QRect(3, 3, 10, 10), false },
        { "beyond the panel", QRect(40, 80, 40, 20), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(badge.panel->plainColourOver(c.area, below), std::optional<QColor>(below)) << "no verdict yet";
        badge.panel->setVerdict(true);
        const std::optional<QColor> ok = badge.panel->plainColourOver(c.area, below);
        badge.panel->setVerdict(false);
        const std::optional<QColor> ng = badge.panel->plainColourOver(c.area, below);
        EXPECT_EQ(ok.has_value(), c.plain);
        EXPECT_EQ(ng.has_value(), c.plain);
        if (c.plain) {
            EXPECT_NE(*ok, *ng);
        }
        badge.panel->setVerdict(std::nullopt);
    }
}

// The strip takes the panel's colour as it is painted now: red after an NG, green after an OK.
TEST(OpaqueStrip, aTimeOnTheBadgeRepaintsItselfInTheBadgesColourAndNothingBelowIt)
{
    Badge badge;
    auto *time = new QLabel(QStringLiteral("3 ms"), badge.panel);
    time->setGeometry(11, 59, 47, 22);
    makeOpaqueStrip(time, [&badge, time]() -> std::optional<QBrush> {
        const std::optional<QColor> colour = badge.panel->plainColourOver(time->geometry(), Qt::black);
        return colour ? std::optional<QBrush>(*colour) : std::nullopt;
    });
    badge.panel->setVerdict(false);
    refreshOpaqueStrip(time);
    badge.card.show();
    QApplication::processEvents();

    kavrin::test::EventCount below(QEvent::Paint);
    badge.panel->installEventFilter(&below);
    badge.card.installEventFilter(&below);
    for (int ms = 4; ms < 10; ++ms) {
        time->setText(QStringLiteral("%1 ms").arg(ms));
        time->repaint();
    }
    EXPECT_EQ(below.count, 0);
    const QImage shown = time->grab().toImage();
    EXPECT_EQ(shown.pixelColor(1, 1), *badge.panel->plainColourOver(time->geometry(), Qt::black));

    // Moved over the panel's edge it is painted over what lies below again, as Qt does.
    time->setGeometry(0, 59, 47, 22);
    QApplication::processEvents();
    EXPECT_FALSE(time->testAttribute(Qt::WA_OpaquePaintEvent));
    time->repaint();
    EXPECT_GT(below.count, 0);
}

} // namespace
