// The results the emulated sensor pushes while its project runs, read off its link as a client reads them: they vary
// from one to the next as a real sensor's do, the same again from the same seed, and stay the same when held
// constant; the tools' search areas come in the shapes of their regions.
#include "comm/framecodec.h"
#include "support/emulator/sensorconfiguration.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTcpSocket>
#include <QtTest/QTest>

#include <cstdlib>
#include <memory>

namespace kavrin::test {
namespace {

// Enough results for the bounds on variation: with about one in four NG, some 10 of 40 are
// expected, and the test accepts 4 to 20.
constexpr int Results = 40;

// A sensor running the project of a configuration, and a client that keeps every result it pushes.
class ResultStream
{
public:
    // Brings up the sensor, its responder and the client, in that order. Success is kept in
    // started and connected for the test to assert, because gtest's ASSERT macros cannot be used
    // in a constructor.
    explicit ResultStream(const QJsonObject &configuration)
    {
        sensor.setHeartbeatInterval(0);
        started = sensor.start();
        responder = std::make_unique<emulator::WorkspaceResponder>(sensor, QSize(320, 240));
        responder->configuration() = configuration;
        // Only the first jsonLen bytes are JSON; a message may carry binary data after them, which
        // would make the parse fail. Messages without HasResult "Yes" are dropped, so results
        // holds nothing but results, in order of arrival.
        reader.setMessageHandler([this](const char *data, qint64, quint32 jsonLen) {
            const QJsonObject message = QJsonDocument::fromJson(QByteArray(data, int(jsonLen))).object();
            if (message.value("HasResult").toString() == QLatin1String("Yes"))
                results.append(message);
        });
        // TCP keeps no message borders: one readyRead may bring part of a frame or several, and
        // the reader puts them together. This runs only while the event loop turns, as it does
        // inside qWaitFor().
        QObject::connect(&socket, &QIODevice::readyRead, [this] {
            const QByteArray bytes = socket.readAll();
            reader.feed(bytes.constData(), bytes.size());
        });
        socket.connectToHost(sensor.address(), emulator::SensorEmulator::MainPort);
        // waitForConnected() covers the client's end alone. The sensor accepts in the same thread,
        // so the event loop must turn until it counts the client; a result pushed earlier would
        // have no link to go out on.
        connected = socket.waitForConnected(3000) && QTest::qWaitFor([this] { return sensor.clientCount() == 1; });
    }

    // Pushes count results and waits until the client has them all.
    bool push(int count)
    {
        // Counted from what is already there, so push() can be called again on the same stream. It
        // calls the responder directly and needs no running project or timer.
        const int before = results.size();
        for (int i = 0; i < count; ++i)
            responder->pushResult();
        return QTest::qWaitFor([&] { return results.size() == before + count; }, 5000);
    }

    // The sensor is declared before the responder built on it, so the responder is released first.
    emulator::SensorEmulator sensor;
    std::unique_ptr<emulator::WorkspaceResponder> responder;
    QTcpSocket socket;
    FrameReader reader;
    QVector<QJsonObject> results;
    bool started = false;
    bool connected = false;
};

// A missing key or an index past the end gives an empty object in Qt's JSON classes, so a result
// that lacks the tool fails the comparisons instead of crashing.
QJsonObject entryOf(const QJsonObject &result, int tool)
{
    return result.value("ResultList").toArray().at(tool).toObject();
}

// Follows the first statistics update and its first template down to the entry of the tool,
// counted from 0. As in entryOf(), a gap on the way ends in an empty object.
QJsonObject toolStatistics(const QJsonObject &result, int tool)
{
    return result.value("ScoreCostStatistics")
        .toObject()
        .value("StatisticsUpdate")
        .toArray()
        .at(0)
        .toObject()
        .value("TemplateResList")
        .toArray()
        .at(0)
        .toObject()
        .value("ToolResList")
        .toArray()
        .at(tool)
        .toObject();
}

// The entry of a tool has a ResultList of its own, of the things it found; this takes the region
// of the first. If nothing was found the object is empty.
QJsonObject foundBox(const QJsonObject &entry)
{
    return entry.value("ResultList").toArray().at(0).toObject().value("RenderInfo").toObject().value("Roi").toObject();
}

emulator::SensorIdentity identity()
{
    emulator::SensorIdentity sensor;
    sensor.model = QStringLiteral("MXC");
    return sensor;
}

// Compares each result with the one before for the timings, and gathers distinct values over all
// 40 for scores, positions, counts and areas.
TEST(ResultStream, runningResultsVaryAsASensorsDoTimingsByAMillisecondOrTwo)
{
    ResultStream stream(emulator::demoConfiguration(identity()));
    ASSERT_TRUE(stream.started && stream.connected);
    ASSERT_TRUE(stream.push(Results));

    // Sets keep each value once, so their sizes tell how many different values came up.
    QSet<int> scores, counts, areas, failingTools;
    QSet<QString> positions;
    int ngResults = 0;
    for (int n = 0; n < Results; ++n) {
        SCOPED_TRACE(n + 1);
        const QJsonObject result = stream.results.at(n);
        const int total = result.value("TotalCost").toInt();
        // For whole numbers this means at least the sum: with 8 and 3 the total must be above 10,
        // so 11 passes.
        EXPECT_GT(total, result.value("AlgorCost").toInt() + result.value("CaptureCost").toInt() - 1);
        if (n > 0) {
            const QJsonObject last = stream.results.at(n - 1);
            for (const char *key : { "AlgorCost", "CaptureCost" }) {
                // A step of 0 fails too: the time has to move with each result, but by no more
                // than 2.
                const int step = std::abs(result.value(key).toInt() - last.value(key).toInt());
                EXPECT_TRUE(step == 1 || step == 2) << key << " moved by " << step;
            }
            const int toolStep
                = std::abs(toolStatistics(result, 0).value("Cost").toObject().value("AlgorCost").toInt()
                           - toolStatistics(last, 0).value("Cost").toObject().value("AlgorCost").toInt());
            EXPECT_TRUE(toolStep == 1 || toolStep == 2) << "the tool's time moved by " << toolStep;
        }
        const bool ng = !result.value("ProjectResult").toBool();
        ngResults += ng ? 1 : 0;
        for (int tool = 0; tool < 3; ++tool) {
            if (entryOf(result, tool).value("Success").toString() == QLatin1String("NG"))
                failingTools.insert(tool);
        }
        // Presence, counting and area: where the pattern lies, how many are counted, how large the area is.
        if (entryOf(result, 0).value("Success").toString() == QLatin1String("OK")) {
            const QJsonObject box = foundBox(entryOf(result, 0));
            // The corner is joined as "x,y" so that a move along either axis counts as a new
            // position.
            positions.insert(
                QStringLiteral("%1,%2").arg(box.value("RoiLeftTopX").toInt()).arg(box.value("RoiLeftTopY").toInt()));
            scores.insert(toolStatistics(result, 0).value("CurrentScoreTimes").toObject().value("Score").toInt());
        }
        counts.insert(entryOf(result, 1).value("ResultNum").toInt());
        // Rounded to tenths, so smaller differences do not count as variation: 99.96 and 100 both
        // give 1000.
        areas.insert(qRound(entryOf(result, 2).value("RelativeArea").toDouble() * 10));
    }
    EXPECT_GT(scores.size(), 8);
    EXPECT_GT(positions.size(), 8);
    EXPECT_GE(counts.size(), 3);
    EXPECT_GT(areas.size(), 8);
    // About one in four NG, and not always by the same tool.
    EXPECT_GE(ngResults, Results / 10);
    EXPECT_LE(ngResults, Results / 2);
    EXPECT_GE(failingTools.size(), 2);
    // The statistics count what the results said.
    const QJsonObject project = stream.results.last()
                                    .value("ScoreCostStatistics")
                                    .toObject()
                                    .value("StatisticsUpdate")
                                    .toArray()
                                    .at(0)
                                    .toObject();
    // The counters are sent as text, hence the string comparison. The last result already includes
    // itself, so its total is 40.
    EXPECT_EQ(project.value("TotalCount").toString(), QString::number(Results));
    EXPECT_EQ(project.value("NgCount").toString(), QString::number(ngResults));
}

TEST(ResultStream, theSameSeedPushesTheSameResultsAndAnotherSeedOthers)
{
    // Each call builds a new sensor and client, so the draws begin afresh. EXPECT is used because
    // ASSERT returns without a value, which a lambda returning the results does not allow.
    const auto firstResults = [](quint32 seed) {
        ResultStream stream(emulator::demoConfiguration(identity()));
        stream.responder->setResultSeed(seed);
        EXPECT_TRUE(stream.started && stream.connected && stream.push(12));
        return stream.results;
    };
    const QVector<QJsonObject> first = firstResults(7);
    // Without this, two streams that received nothing would compare as equal.
    ASSERT_EQ(first.size(), 12);
    // Whole messages are compared, so any field taken from a clock or kept from an earlier run
    // would break the equality.
    EXPECT_EQ(firstResults(7), first);
    EXPECT_NE(firstResults(8), first);
}

TEST(ResultStream, heldConstantEveryResultIsTheSameButItsNumberAndEveryFourthIsNgByItsFirstTool)
{
    ResultStream stream(emulator::demoConfiguration(identity()));
    stream.responder->setResultsConstant(true);
    ASSERT_TRUE(stream.started && stream.connected);
    ASSERT_TRUE(stream.push(8));
    // Result 1 is OK, so its box can serve as the reference for the others.
    const QJsonObject firstBox = foundBox(entryOf(stream.results.at(0), 0));
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const QJsonObject result = stream.results.at(n - 1);
        EXPECT_EQ(result.value("TotalCost").toInt(), 12);
        EXPECT_EQ(result.value("AlgorCost").toInt(), 8);
        EXPECT_EQ(result.value("CaptureCost").toInt(), 3);
        // Of the eight results, 4 and 8 are NG. The second tool stays OK in those as well, so the
        // first alone fails the project.
        EXPECT_EQ(result.value("ProjectResult").toBool(), n % 4 != 0);
        EXPECT_EQ(entryOf(result, 0).value("Success").toString(), n % 4 ? "OK" : "NG");
        EXPECT_EQ(entryOf(result, 1).value("Success").toString(), "OK");
        for (int tool = 0; tool < 3; ++tool) {
            const QJsonObject cost = toolStatistics(result, tool).value("Cost").toObject();
            // The times differ by tool but not by result: tools 0, 1 and 2 take 3, 4 and 5, with
            // totals of 4, 5 and 6.
            EXPECT_EQ(cost.value("AlgorCost").toInt(), 3 + tool);
            EXPECT_EQ(cost.value("TotalCost").toInt(), 4 + tool);
        }
        EXPECT_EQ(entryOf(result, 1).value("ResultNum").toInt(), 2);
        EXPECT_EQ(entryOf(result, 2).value("RelativeArea").toDouble(), 100);
        // In results 4 and 8 the first tool is NG, so its box is left out of the comparison.
        if (n % 4) {
            EXPECT_EQ(foundBox(entryOf(result, 0)), firstBox);
        }
    }
}

TEST(ResultStream, eachToolSearchesAnAreaInTheShapeOfItsRegion)
{
    ResultStream stream(emulator::mixedShapesConfiguration(identity(), 5, QSize(320, 240)));
    ASSERT_TRUE(stream.started && stream.connected);
    ASSERT_TRUE(stream.push(1));
    const QJsonObject result = stream.results.first();
    ASSERT_EQ(result.value("ResultList").toArray().size(), 5);
    // One shape per tool in project order. "Circle" stands twice because the ring at index 3 also
    // reports a circle as its search area.
    const char *shapes[] = { "Rect", "RotatedRect", "Circle", "Circle", "Polygon" };
    for (int tool = 0; tool < 5; ++tool) {
        SCOPED_TRACE(tool);
        const QJsonObject area = entryOf(result, tool).value("SearchRoiInfo").toObject().value("Roi").toObject();
        EXPECT_EQ(area.value("Shape").toString(), QLatin1String(shapes[tool]));
    }
    EXPECT_EQ(entryOf(result, 1).value("SearchRoiInfo").toObject().value("Roi").toObject().value("AngleDegree"), 20.0);
    // The ring: a circle finder whose search area is its outer circle, with the circle it found inside it.
    EXPECT_EQ(entryOf(result, 3).value("ToolType").toString(), "ShapeFindCircle");
    EXPECT_EQ(entryOf(result, 4)
                  .value("SearchRoiInfo")
                  .toObject()
                  .value("Roi")
                  .toObject()
                  .value("PointList")
                  .toArray()
                  .size(),
              6);
}

} // namespace
} // namespace kavrin::test
