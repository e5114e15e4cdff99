// Texts from the sensor longer than the window can lay out: a project name of 25 million characters is refused with
// the box of the other unreadable configurations, at once and within a few times its size in memory; the longest
// name a line edit takes opens the workspace and is shown cut to its label, whole in the label's tip.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "support/emulator/sensorconfiguration.h"
#include "support/processmemory.h"
#include "widgets/drvtooltip.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <iostream>
#include <malloc.h>

namespace kavrin::test {
namespace {

using emulator::ReplyFault;

constexpr qint64 HugeNameBytes = 25000000;

class SensorTextsTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        installKavrinPages();
        responder->configuration() = emulator::demoConfiguration(identity, responder->imageSize());
        // 25 MB take a while to cross the link of a loaded machine; no case here waits for silence.
        Equipment::Timing workspaceTiming = Equipment::timing();
        workspaceTiming.configurationTimeoutMs = 60000;
        Equipment::setTiming(workspaceTiming);
        MainForm::Timing windowTiming = MainForm::timing();
        windowTiming.connectionCheckMs = 60000;
        MainForm::setTiming(windowTiming);
        openWindow();
    }
};

// The longest time the GUI thread went without running its timers, from start() until it is read.
class StallWatch
{
public:
    void start()
    {
        m_longestMs = 0;
        m_sinceTick.start();
        QObject::connect(&m_ticks, &QTimer::timeout,
                         [this] { m_longestMs = qMax(m_longestMs, m_sinceTick.restart()); });
        m_ticks.start(2);
    }
    qint64 longestMs() const { return qMax(m_longestMs, m_sinceTick.elapsed()); }

private:
    QTimer m_ticks;
    QElapsedTimer m_sinceTick;
    qint64 m_longestMs = 0;
};

TEST_F(SensorTextsTest, aHugeProjectNameIsRefusedWithOneBoxWithoutHoldingTheWindowOrItsSizeInMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow and quarantine are counted in the resident size";
#endif
    const struct
    {
        const char *stage;
        QList<ReplyFault> faults; // one per "Get": the connection check's, then the workspace's
    } stages[] = {
        { "connection check", { ReplyFault::HugeProjectName } },
        { "workspace", { ReplyFault::None, ReplyFault::HugeProjectName } },
    };
    for (const auto &stage : stages) {
        SCOPED_TRACE(stage.stage);
        boxes.clear();
        sensor->setReplyFaults("Get", stage.faults);
        malloc_trim(0);
        const qint64 before = statusBytes("VmRSS:");
        ASSERT_TRUE(resetPeak());
        StallWatch stalls;
        stalls.start();

        window->slotConnectDevice(sensorRecord(), true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 60000)) << "no word of why";
        const qint64 stallMs = stalls.longestMs();
        const qint64 grown = statusBytes("VmHWM:") - before;

        ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
        EXPECT_TRUE(boxes.first().endsWith(
            QString::fromUtf8("/%1: 配置读取失败，传感器的配置中有超过 32767 个字符的文字 (Name (25000000))")
                .arg(SensorIp)))
            << boxes.first().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->deviceTabKeys() == QStringList { "DeviceManager" }; }, 5000));
        // The emulated sensor builds and sends its answer in this process too: its copies count here.
        EXPECT_LT(grown, 10 * HugeNameBytes) << "peak growth " << grown / 1000000 << " MB";
        RecordProperty(std::string(stage.stage) + " longest GUI stall ms", int(stallMs));
        RecordProperty(std::string(stage.stage) + " peak growth MB", int(grown / 1000000));
        std::cout << stage.stage << ": longest GUI stall " << stallMs << " ms, peak growth " << grown / 1000000
                  << " MB for a " << HugeNameBytes / 1000000 << " MB name" << std::endl;
        QTRY_COMPARE(sensor->clientCount(), 0);
    }
}

TEST_F(SensorTextsTest, theLongestNameALineEditTakesIsShownCutToItsLabelAndWholeInItsTip)
{
    sensor->setReplyFaults("Get", { ReplyFault::LongProjectName, ReplyFault::LongProjectName });
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp })) << boxes.join('|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1)->isConnected() && !maskShown(); }, 30000));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    const QString name(32767, QLatin1Char('N'));
    auto *label = inWorkspace<QLabel>("label_scheme");
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->text().startsWith("NNN"); }, 5000))
        << label->text().left(40).toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().right(10).toStdString();
    DrvToolTip *tip = nullptr;
    for (DrvToolTip *one : workspace(1)->findChildren<DrvToolTip *>()) {
        if (one->text() == name)
            tip = one;
    }
    EXPECT_NE(tip, nullptr) << "the whole name is in the label's tip";
}

} // namespace
} // namespace kavrin::test
