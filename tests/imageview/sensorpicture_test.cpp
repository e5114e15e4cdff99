// A picture pushed by the emulated sensor through the hub and the result parser shows in the view,
// zoomable, with its overlays rendered off the GUI thread.
#include "viewfixture.h"

#include "comm/hub/hubfixture.h"
#include "comm/imagedataanalysis.h"
#include "comm/tcpsocket.h"
#include "support/emulator/sensoremulator.h"

#include <QAtomicInteger>
#include <QPixmap>
#include <QThread>

namespace {

using kavrin::emulator::SensorEmulator;
using kavrin::test::HubRunner;
using kavrin::test::ViewFixture;

// The view, the parser and the pushed bytes share this size: one byte a pixel makes 64 * 48 = 3072
// bytes.
constexpr int Width = 64;
constexpr int Height = 48;

class SensorPictureTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        CommuniManager::Timing timing;
        // An hour between heartbeats keeps them out of a test that lasts seconds.
        timing.heartbeatIntervalMs = 3600 * 1000;
        CommuniManager::setTiming(timing);
        TcpSocket::setHeartbeatIntervalMs(3600 * 1000);
        ASSERT_TRUE(sensor.start()) << sensor.errorString().toStdString();
    }

    void TearDown() override
    {
        ViewFixture::TearDown();
        // The timing is static and outlives the test, so the defaults go back in, or later tests
        // in this process would run with the hour.
        CommuniManager::setTiming(CommuniManager::Timing());
    }

    SensorEmulator sensor;
};

TEST_F(SensorPictureTest, pushedPictureShowsZoomedWithItsOverlays)
{
    makeView(QSize(Width, Height));
    const QThread *guiThread = QThread::currentThread();
    // The hook may run on several render threads at once, so the counters are atomic.
    QAtomicInteger<int> offThreadJobs = 0;
    QAtomicInteger<int> onThreadJobs = 0;
    view->renderScheduler().setHook([&](quint64) {
        if (QThread::currentThread() == guiThread)
            ++onThreadJobs;
        else
            ++offThreadJobs;
    });
    PaintItem roi;
    roi.pen = QPen(Qt::red, 1);
    roi.shape = QJsonObject {
        { "Shape", "Rect" }, { "RoiLeftTopX", 10 }, { "RoiLeftTopY", 10 }, { "RoiWidth", 30 }, { "RoiHeight", 20 }
    };
    view->setPaintItem("t1-tool-roi", roi, false);

    ImageDataAnalysis parser(QSize(Width, Height), config);
    QObject page;
    // The image page's route: parsed data, queued to the GUI thread, into the view.
    QObject::connect(
        &parser, &ImageDataAnalysis::signalParsedDataTransform, &page,
        [this](const QImage &image, const QByteArray &, const QJsonObject &content, const QJsonArray &outputs, bool) {
            view->setParsedData(QString(), QJsonArray(), QPixmap::fromImage(image), content, outputs);
        },
        Qt::QueuedConnection);
    HubRunner runner(HubRunner::workspaceParam());
    QObject::connect(
        runner.hub.get(), &CommuniManager::signalCommuniManagerToControl, &page,
        [&parser](const QJsonObject &message) {
            if (message.contains("CameraImage"))
                parser.pushData(message);
        },
        Qt::QueuedConnection);
    runner.hub->connectToDevice(QString(), QStringLiteral("127.0.0.1"), 0);
    ASSERT_FALSE(runner.waitFor([](const QJsonObject &m) { return kavrin::test::isConnectResponse(m); }).isEmpty());
    // The sensor may register its client later than the hub reports the connection, and the push
    // below needs that client.
    QTRY_COMPARE(sensor.clientCount(), 1);

    QByteArray grey(Width * Height, char(90));
    // Byte 5 * 64 + 50 = 370 is pixel (50, 5). It lies outside the ROI, so its 250 among the 90s
    // shows that rows and columns arrive in place and that the overlay leaves it alone.
    grey[5 * Width + 50] = char(250);
    sensor.push(
        QJsonObject {
            { "Order", "MainRunCycle" }, { "HasResult", "Yes" }, { "HasImage", "Yes" }, { "OutputString", "OK" } },
        grey);
    // Both connections above are queued, so the picture arrives only while this wait runs the
    // event loop.
    QTRY_VERIFY_WITH_TIMEOUT(!view->currentImage().isNull(), 5000);
    EXPECT_EQ(qGray(view->currentImage().pixel(50, 5)), 250);
    EXPECT_EQ(view->renderSettings().outputString, "OK");
    ASSERT_TRUE(waitForRenders());
    const QImage rendered = view->renderedPixmap().toImage();
    // The ROI spans x 10 to 40 from y 10 down, so (25, 10) is on its top edge, where the red pen
    // replaces the grey 90.
    EXPECT_EQ(rendered.pixelColor(25, 10).red(), 255) << "the tool ROI over the picture";
    EXPECT_EQ(qGray(rendered.pixel(50, 5)), 250);

    view->setZoomFactor(2.0);
    EXPECT_EQ(view->transform(), QTransform::fromScale(2.0, 2.0));
    ASSERT_TRUE(waitForRenders());
    // The first picture and the zoom each need a render, hence at least two. Further ones, such as
    // for the paint item, are allowed, but none on the GUI thread.
    EXPECT_GE(offThreadJobs.loadAcquire(), 2);
    EXPECT_EQ(onThreadJobs.loadAcquire(), 0);
}

} // namespace
