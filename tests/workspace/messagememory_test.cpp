// What reading one large configuration reply costs in memory, over the real path: the emulated sensor's bytes
// through the socket and the hub into the workspace's configuration reader, measured by the process's own
// resident size (peak and after) rather than by time.
#include "workspacefixture.h"

#include "model/configdata.h"
#include "support/emulator/sensorframes.h"
#include "support/processmemory.h"

#include <iostream>
#include <memory>

namespace kavrin::test {
namespace {

class MessageMemoryTest : public WorkspaceTest
{
protected:
    // At the program's own threshold, so that every debug line is built as it is there.
    void SetUp() override
    {
        WorkspaceTest::SetUp();
        QsLogging::Logger::destroyInstance();
        QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
        QsLogging::Logger::instance().addDestination(log);
    }
    void TearDown() override
    {
        WorkspaceTest::TearDown();
        QsLogging::Logger::destroyInstance();
    }

    std::shared_ptr<LongestLineDestination> log = std::make_shared<LongestLineDestination>();
};

TEST_F(MessageMemoryTest, aThirtyMegabyteReplyCostsAtMostFiveTimesItsSizeAndIsGivenBack)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "the address sanitizer's shadow and quarantine are counted in the peak; its leak check covers the rest";
#endif
    open();
    connectLink();
    QByteArray framed;
    qint64 messageBytes = 0;
    int gets = 0;
    // The framed reply goes out as it is and is dropped: the sensor's side holds no copy of its own.
    sensor->setOrderResponder("Get", [&](int, const QJsonObject &) -> QList<emulator::Reply> {
        ++gets;
        sensor->sendRaw(framed);
        framed.clear();
        return { emulator::Reply { QJsonObject { { "Order", "HeartBeat" } }, QByteArray() } };
    });
    {
        const QByteArray text = getReplyWithLongStartList(responder->configuration(), 3000000);
        messageBytes = text.size();
        framed = emulator::wire::encode(text, quint32(text.size()));
    }
    ASSERT_GT(messageBytes, 29000000);
    ASSERT_LT(messageBytes, 30 * 1024 * 1024 - 1024);

    ASSERT_TRUE(resetPeak());
    const qint64 before = statusBytes("VmRSS:");
    workspace->requestEquipmentParameters();
    ASSERT_TRUE(QTest::qWaitFor([this] { return factory->log.has("handler.Get"); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return factory->log.has("host.showWaitingSpin(,0)"); }, 10000));
    QTest::qWait(200);
    const qint64 peak = statusBytes("VmHWM:");
    const qint64 after = statusBytes("VmRSS:");
    EXPECT_EQ(gets, 1);
    EXPECT_TRUE(workspace->config()->communication().Serial.SerialStartChar.isEmpty());
    const double peakRatio = double(peak - before) / double(messageBytes);
    const double keptRatio = double(after - before) / double(messageBytes);
    std::cout << "message " << messageBytes << " bytes; peak +" << (peak - before) / 1048576 << " MiB (" << peakRatio
              << " x), kept +" << (after - before) / 1048576 << " MiB (" << keptRatio << " x)\n";
    std::cout << "longest log line " << log->longest << " characters\n";
    EXPECT_LE(peakRatio, 5.0);
    EXPECT_LE(keptRatio, 0.5);
}

} // namespace
} // namespace kavrin::test
