// Results pushed by the emulated sensor, one per tool family, arrive through the hub and the result parser
// and are drawn over the pushed picture, the edited tool's overlay above the others.
#include "viewfixture.h"

#include "comm/hub/hubfixture.h"
#include "comm/imagedataanalysis.h"
#include "comm/tcpsocket.h"
#include "support/emulator/sensoremulator.h"

#include <QPixmap>

namespace {

using kavrin::emulator::SensorEmulator;
using kavrin::test::HubRunner;
using kavrin::test::ViewFixture;

constexpr int Width = 1024;
constexpr int Height = 768;
constexpr char PictureGrey = char(90);
// An OK result of the edited tool is expected in exactly this colour.
const QColor EditedOk(0, 255, 51);

QJsonObject rect(double x, double y, double w, double h)
{
    return { { "Shape", "Rect" }, { "RoiLeftTopX", x }, { "RoiLeftTopY", y }, { "RoiWidth", w }, { "RoiHeight", h } };
}

// Some tool types carry their shape inside RenderInfo, under a key that depends on the type. The
// circle results below are handed over bare, without this wrapper.
QJsonObject rendered(const QString &key, const QJsonObject &shape)
{
    return { { "RenderInfo", QJsonObject { { "Status", true }, { key, shape } } } };
}

struct Family
{
    const char *name;
    const char *toolType;
    QJsonArray results;
    QPoint probe; // a point on the tool's own drawing
};

std::vector<Family> families()
{
    const QJsonObject circle { { "Shape", "Circle" }, { "CenterX", 100 }, { "CenterY", 75 }, { "Radius", 30 } };
    // Each probe lies on an outline, since the inside is not filled: (100, 45) is on the left edge
    // of the rectangle at x = 100, (130, 75) is the circle's centre plus its radius, and (160, 90)
    // is on the right side of the code's quadrilateral.
    return {
        { "presence and counting", "FigureCounter", { rendered("Roi", rect(100, 20, 60, 50)) }, { 100, 45 } },
        { "blob and classification", "BlobCounter", { rendered("BoundingRect", rect(10, 10, 40, 30)) }, { 10, 25 } },
        { "locating and geometry", "CircleLocate", { circle }, { 130, 75 } },
        { "position correction", "OffsetCompensation", { circle }, { 70, 75 } },
        { "code reading",
          "ScanCode",
          { QJsonObject { { "StrCode", "A1" },
                          { "DPointX", QJsonArray { 100, 160, 160, 100 } },
                          { "DPointY", QJsonArray { 60, 60, 120, 120 } } } },
          { 160, 90 } },
    };
}

// The position may be off by two pixels, but the colour must match exactly, because colour is what
// tells the edited tool from the other one.
bool colourNear(const QImage &image, QPoint at, QColor colour)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.valid(at + QPoint(dx, dy)) && image.pixelColor(at + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

class PushedResultsTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        CommuniManager::Timing timing;
        // One hour is far longer than the test runs, so no heartbeat falls between the pushed
        // results. Timing is set before the sensor starts and before a hub exists.
        timing.heartbeatIntervalMs = 3600 * 1000;
        CommuniManager::setTiming(timing);
        TcpSocket::setHeartbeatIntervalMs(3600 * 1000);
        ASSERT_TRUE(sensor.start()) << sensor.errorString().toStdString();
    }

    void TearDown() override
    {
        // The manager's timing is static and outlives this fixture, so its defaults are put back
        // for the tests that follow.
        ViewFixture::TearDown();
        CommuniManager::setTiming(CommuniManager::Timing());
    }

    SensorEmulator sensor;
};

TEST_F(PushedResultsTest, everyToolFamilyIsDrawnOverThePushedPictureEditedToolOnTop)
{
    makeView(QSize(Width, Height));
    view->setCurUuid("edited");
    // The parser and the view share one configuration and one picture size, and each push below
    // sends Width * Height bytes to match.
    ImageDataAnalysis parser(QSize(Width, Height), config);
    QObject page;
    // The image page's route: parsed data, queued to the GUI thread, into the view.
    int shown = 0;
    // The connection is queued because the slot builds a QPixmap, which belongs on the GUI thread.
    // The page object lends its thread to the slot and ends the connection when it is destroyed.
    QObject::connect(
        &parser, &ImageDataAnalysis::signalParsedDataTransform, &page,
        [&](const QImage &image, const QByteArray &, const QJsonObject &content, const QJsonArray &outputs, bool) {
            view->setParsedData(QString(), QJsonArray(), QPixmap::fromImage(image), content, outputs);
            ++shown;
        },
        Qt::QueuedConnection);
    HubRunner runner(HubRunner::workspaceParam());
    // The hub sends other messages through this signal too, such as the connect response, so just
    // those with a picture go to the parser.
    QObject::connect(
        runner.hub.get(), &CommuniManager::signalCommuniManagerToControl, &page,
        [&parser](const QJsonObject &message) {
            if (message.contains("CameraImage"))
                parser.pushData(message);
        },
        Qt::QueuedConnection);
    runner.hub->connectToDevice(QString(), QStringLiteral("127.0.0.1"), 0);
    // Both ends must agree that the connection stands, the hub by its response and the sensor by
    // its client count. A result pushed earlier would have no one to receive it.
    ASSERT_FALSE(runner.waitFor([](const QJsonObject &m) { return kavrin::test::isConnectResponse(m); }).isEmpty());
    QTRY_COMPARE(sensor.clientCount(), 1);

    for (const Family &family : families()) {
        SCOPED_TRACE(family.name);
        // The edited tool's entry comes first and another tool of the same type draws the same
        // shapes after it in the list: only drawing the edited entry last shows its colour.
        const auto entryOf = [&family](const char *uuid) {
            return QJsonObject { { "ToolType", family.toolType },
                                 { "ToolUuid", uuid },
                                 { "Success", "OK" },
                                 { "ResultList", family.results } };
        };
        // Read ahead of the push, so the wait below ends with this family's picture and not with
        // the one before.
        const int before = shown;
        sensor.push(QJsonObject { { "Order", "MainRunCycle" },
                                  { "HasResult", "Yes" },
                                  { "HasImage", "Yes" },
                                  { "ResultList", QJsonArray { entryOf("edited"), entryOf("other") } } },
                    QByteArray(Width * Height, PictureGrey));
        // The wait runs the event loop, without which the two queued connections would never
        // deliver.
        QTRY_VERIFY_WITH_TIMEOUT(shown > before, 5000);
        // A shown result is not yet a finished render, so reading the pixmap straight away could
        // return the previous family's picture.
        ASSERT_TRUE(waitForRenders());
        const QImage image = view->renderedPixmap().toImage();
        image.save(QStringLiteral("/tmp/kavrin-pushed-%1.png").arg(family.toolType));
        EXPECT_TRUE(colourNear(image, family.probe, EditedOk));
        // The shapes end at x = 160 and y = 120, so this point near the far corner shows the plain
        // pushed grey.
        EXPECT_EQ(qGray(image.pixel(1000, 740)), 90) << "the pushed picture beneath";
    }
}

} // namespace
