// A hundred times 连接 and 断开 in the device list against an emulated sensor: the program's heap comes back to
// where it was.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "support/processmemory.h"

#include <QPixmap>
#include <QPixmapCache>

namespace kavrin::test {
namespace {

// Qt keeps painted pixmaps (a megabyte of them, the image view sets) and their names, and forgets the names of those
// it has let go of on a timer of its own, half a minute after it last kept one: the pixmaps go now, and the timer is
// set going for their names.
void letQtForgetItsPixmaps()
{
    QPixmapCache::clear();
    QPixmap marker(16, 16);
    marker.fill(Qt::black);
    QPixmapCache::insert(QStringLiteral("connect-cycles-marker"), marker);
}

class ConnectCyclesTest : public SensorNetworkTest
{
public:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        installKavrinPages();
    }

    // The button of the device list's first row, which reads 连接 or 断开.
    EquipmentButton *rowButton() const
    {
        auto *table = window->deviceList()->findChild<QTableWidget *>(QStringLiteral("twDev"));
        QWidget *cell = table ? table->cellWidget(0, FormEquipmentlist::ConnectColumn) : nullptr;
        return cell ? cell->findChild<EquipmentButton *>(QStringLiteral("connectBtn")) : nullptr;
    }

    bool rowButtonReads(const char *text) const
    {
        return rowButton() && rowButton()->text() == QString::fromUtf8(text);
    }

    void connectAndDisconnect()
    {
        ASSERT_TRUE(clickConnectOnFirstRow());
        ASSERT_EQ(window->deviceTabKeys().size(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown(); }, 15000)) << "the configuration loads";
        tabs->setCurrentIndex(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowButtonReads("断开"); }, 5000));
        rowButton()->click();
        ASSERT_EQ(window->deviceTabKeys().size(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChildren<Equipment *>().isEmpty(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowButtonReads("连接"); }, 5000));
        // What the closed workspace left to later deletion goes now.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            runQueuedWork(1);
        }
        // What the emulated sensor and the recorded boxes keep of each connect is the test's, not the program's.
        sensor->clearReceived();
        discovery->clearRequests();
        boxes.clear();
    }
};

// After ten connects to settle what the program makes once (fonts, styles, pages' first use), a hundred more leave
// the heap where it was to within 400 kB. Qt's style sheet caches keep about 2 kB of the widgets of each closed
// workspace (190 to 230 kB a hundred), twice that is the bound: a connect and disconnect that kept a few kilobytes
// more each time fails it.
void expectAHundredConnectsLeaveTheHeapWhereItWas(ConnectCyclesTest &t)
{
    for (int cycle = 0; cycle < 10; ++cycle) {
        t.connectAndDisconnect();
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "cycle " << cycle;
    }
    letQtForgetItsPixmaps();
    const qint64 before = heapInUse();
    for (int cycle = 0; cycle < 100; ++cycle) {
        t.connectAndDisconnect();
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "cycle " << cycle;
    }
    letQtForgetItsPixmaps();
    constexpr qint64 Bound = 400 << 10;
    qint64 grown = 0;
    // Qt forgets the names of the pixmaps it let go of within half a minute.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            grown = heapInUse() - before;
            return grown <= Bound;
        },
        35000))
        << "the heap grew by " << grown / 1024 << " KiB over a hundred connects";
}

TEST_F(ConnectCyclesTest, aHundredConnectsAndDisconnectsLeaveTheHeapWhereItWas)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "freed memory stays in the address sanitizer's quarantine; its leak check covers this";
#endif
    expectAHundredConnectsLeaveTheHeapWhereItWas(*this);
}

// The same where the PC's first address is refused: every connect's check and workspace replace their first link.
TEST_F(ConnectCyclesTest, aHundredConnectsThroughASecondAddressLeaveTheHeapWhereItWas)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "freed memory stays in the address sanitizer's quarantine; its leak check covers this";
#endif
    refuseTheFirstLocalAddress();
    ASSERT_FALSE(HasFatalFailure());
    expectAHundredConnectsLeaveTheHeapWhereItWas(*this);
}

} // namespace
} // namespace kavrin::test
