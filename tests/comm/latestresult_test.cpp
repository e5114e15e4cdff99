// Result relay: however fast results are offered, only the newest (and the newest replaced NG) waits for the pages.
#include "comm/latestresult.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtTest/QTest>

#include <thread>
#include <vector>

namespace {

struct Delivered
{
    int number;
    bool ok;
};

// Offers one result per entry of verdicts (true OK, false NG) from a worker thread while the
// test thread runs no events, then lets the relay deliver.
std::vector<Delivered> offerAllThenDeliver(LatestResultRelay &relay, const std::vector<bool> &verdicts)
{
    std::vector<Delivered> delivered;
    const QMetaObject::Connection connection
        = QObject::connect(&relay, &LatestResultRelay::signalParsedDataTransform, &relay,
                           [&](QImage, QByteArray, QJsonObject content, QJsonArray, bool ok) {
                               delivered.push_back({ content.value("n").toInt(), ok });
                           });
    std::thread worker([&] {
        for (int i = 0; i < int(verdicts.size()); ++i) {
            // A picture of real size: memory must stay flat while nothing is taken.
            QImage picture(1280, 1024, QImage::Format_Grayscale8);
            picture.fill(i % 256);
            relay.offer(picture, QByteArray(), QJsonObject { { "n", i } }, QJsonArray(), verdicts[std::size_t(i)]);
        }
    });
    worker.join();
    EXPECT_LE(relay.waitingCount(), 2);
    QCoreApplication::processEvents();
    QObject::disconnect(connection);
    return delivered;
}

TEST(LatestResultRelay, deliversTheNewestAndTheLatestReplacedNgOnly)
{
    struct Case
    {
        const char *name;
        std::vector<bool> verdicts;
        std::vector<int> expected; // numbers delivered, in order
    };
    const std::vector<Case> cases {
        { "one result", { true }, { 0 } },
        { "all OK", std::vector<bool>(200, true), { 199 } },
        { "NG last", { true, false, true, false }, { 3 } },
        { "NG replaced by OK", { true, false, true, true }, { 1, 3 } },
        { "later NG supersedes earlier", { false, true, false, true, true }, { 2, 4 } },
        { "all NG", std::vector<bool>(50, false), { 49 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LatestResultRelay relay;
        const std::vector<Delivered> delivered = offerAllThenDeliver(relay, c.verdicts);
        std::vector<int> numbers;
        for (const Delivered &d : delivered) {
            numbers.push_back(d.number);
            EXPECT_EQ(d.ok, c.verdicts[std::size_t(d.number)]);
        }
        EXPECT_EQ(numbers, c.expected);
        EXPECT_EQ(relay.offeredCount(), c.verdicts.size());
        EXPECT_EQ(relay.replacedCount(), c.verdicts.size() - 1);
        EXPECT_EQ(relay.waitingCount(), 0);
    }
}

TEST(LatestResultRelay, aResultOfferedAfterADeliveryIsDeliveredToo)
{
    LatestResultRelay relay;
    std::vector<int> numbers;
    QObject::connect(&relay, &LatestResultRelay::signalParsedDataTransform, &relay,
                     [&](QImage, QByteArray, QJsonObject content, QJsonArray, bool) {
                         numbers.push_back(content.value("n").toInt());
                     });
    for (int i = 0; i < 3; ++i) {
        relay.offer(QImage(), QByteArray(), QJsonObject { { "n", i } }, QJsonArray(), true);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(numbers, (std::vector<int> { 0, 1, 2 }));
    EXPECT_EQ(relay.replacedCount(), 0u);
}

} // namespace
