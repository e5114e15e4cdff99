// What reading one large configuration reply costs in memory, over the real path: the emulated sensor's bytes
// through the socket and the hub into the workspace's configuration reader, measured by the process's own
// resident size (peak and after) rather than by time; and what pushed pictures cost while a thread of the link
// cannot keep up with them.
#include "workspacefixture.h"

#include "comm/communimanager.h"
#include "comm/framecodec.h"
#include "comm/imagedataanalysis.h"
#include "comm/picturebacklog.h"
#include "model/configdata.h"
#include "support/emulator/sensorframes.h"
#include "support/processmemory.h"

#include <atomic>
#include <future>
#include <iostream>
#include <malloc.h>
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

// A grey picture of width x height, framed behind content as the sensor sends it.
QByteArray framedWithPicture(const QJsonObject &content, int width, int height)
{
    QByteArray image(width * height, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 13 + i / 4096) & 0xFF);
    return FrameWriter::encodeJson(content, image);
}

// Pictures of pushed results travel from the socket through the queues of the link's threads to the result
// parser. Pushed as fast as the link takes them, and while one of those threads is held up, what waits stays
// within a bound of what a slow push rate costs: pushed results are dropped at the link meanwhile, a reply
// with a picture is not, and the results after the hold-up are parsed again.
TEST_F(MessageMemoryTest, picturesPushedFasterThanTheLinksThreadsTakeThemStayWithinABound)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow and quarantine are counted in the resident size";
#endif
    constexpr int Width = 1280;
    constexpr int Height = 1024;
    DeviceInfo info = deviceInfo();
    info.img_width = Width;
    info.img_height = Height;
    open(info);
    connectAndLoad();
    std::atomic<int> parsed { 0 };
    QObject::connect(
        workspace->parser(), &ImageDataAnalysis::signalParsedDataTransform, workspace,
        [&](QImage image, QByteArray, QJsonObject, QJsonArray, bool) {
            if (image.width() == Width)
                ++parsed;
        },
        Qt::DirectConnection);
    const QByteArray push = framedWithPicture(
        QJsonObject { { "HasResult", "Yes" }, { "HasImage", "Yes" }, { "ProjectResult", true } }, Width, Height);
    const auto sendWhenTaken = [&] {
        // The sensor sends as its link takes the bytes: nothing piles up on its side.
        if (!QTest::qWaitFor([&] { return sensor->unsentBytes() == 0; }, 10000))
            return false;
        sensor->sendRaw(push);
        return true;
    };
    const auto allParsedAndShown = [&](int count) {
        return QTest::qWaitFor([&] { return parsed.load() >= count && workspace->parser()->queuedCount() == 0; },
                               20000);
    };

    // A slow rate: each result parsed before the next is sent.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(sendWhenTaken());
        ASSERT_TRUE(allParsedAndShown(i + 1));
    }
    malloc_trim(0);
    const qint64 slow = statusBytes("VmRSS:");
    ASSERT_TRUE(resetPeak());

    // As fast as the link takes them.
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(sendWhenTaken());
    const int before = parsed.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->unsentBytes() == 0; }, 10000));
    const qint64 fastPeak = statusBytes("VmHWM:");

    // The hub's thread held up while 60 more arrive.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> held { false };
    QMetaObject::invokeMethod(workspace->hub().get(), [released, &held] {
        held = true;
        released.wait();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.load(); }, 10000));
    ASSERT_TRUE(resetPeak());
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(sendWhenTaken());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->unsentBytes() == 0; }, 10000));
    sensor->sendRaw(framedWithPicture(QJsonObject { { "Order", "ImageCapture" } }, Width, Height));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->unsentBytes() == 0; }, 10000));
    // What the socket thread has read waits in the held thread's queue or was dropped; 16 MiB hold a dozen.
    const std::shared_ptr<PictureBacklog> backlog = workspace->hub()->pictureBacklog();
    ASSERT_NE(backlog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return backlog->droppedCount() >= 40; }, 10000)) << backlog->droppedCount();
    const qint64 heldPeak = statusBytes("VmHWM:");
    const struct mallinfo2 heap = mallinfo2();
    release.set_value();
    EXPECT_TRUE(QTest::qWaitFor([this] { return factory->log.has("handler.ImageCapture"); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return backlog->waitingBytes() == 0; }, 10000));

    // Results pushed after the hold-up are parsed again.
    ASSERT_TRUE(allParsedAndShown(parsed.load()));
    const int afterHold = parsed.load();
    ASSERT_TRUE(sendWhenTaken());
    EXPECT_TRUE(allParsedAndShown(afterHold + 1));

    const double mib = 1048576.0;
    std::cout << "slow rate " << slow / mib << " MiB; fast peak +" << (fastPeak - slow) / mib << " MiB (" << before
              << " of 155 parsed); held peak +" << (heldPeak - slow) / mib << " MiB; heap in use "
              << (heap.uordblks + heap.hblkhd) / mib << " MiB, free in arenas " << heap.fordblks / mib << " MiB; "
              << backlog->droppedCount() << " results dropped at the link\n";
    EXPECT_LE(fastPeak - slow, qint64(40) << 20);
    EXPECT_LE(heldPeak - slow, qint64(40) << 20);
}

} // namespace
} // namespace kavrin::test
