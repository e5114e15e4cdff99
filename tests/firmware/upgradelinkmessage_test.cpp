// The upgrade link's messages and the space check's storage answer as the upgrades read them.
#include "firmware/upgradelinkmessage.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

// Checks how JSON from the upgrade link is sorted into message kinds and how the storage answer
// becomes a file size. The outer Order comes first; then the connection fields decide for a
// response, and the Order inside Content for a transmitted message. The storage reader returns an
// optional, which keeps "no size given" apart from a size of 0.
TEST(UpgradeLinkMessageTest, readsConnectAnswersReportsAndHeartbeats)
{
    // The end code is left out on purpose, so the checks after the loop can see how its absence is
    // reported.
    const QJsonObject upgrade { { "Order", "CommValUpgrade" },
                                { "CommKeyUpgradeSubCode", 13 },
                                { "CommKeyUpgradeEndMsg", "升级ext4..." } };
    // The refused row carries the same ConnectInfo 1 as the connected one, so Msgcode 2 outweighs
    // it. The last row reuses a valid report and fails only on its outer Order.
    const struct
    {
        const char *name;
        QJsonObject message;
        UpgradeLinkMessage::Kind kind;
    } rows[] = {
        { "connected",
          { { "Order", "Response" }, { "CommuniInfo", QJsonObject { { "ConnectInfo", 1 } } } },
          UpgradeLinkMessage::Connected },
        { "refused",
          { { "Order", "Response" },
            { "CommuniInfo", QJsonObject { { "ConnectInfo", 1 } } },
            { "MessageInfo", QJsonObject { { "Msgcode", 2 } } } },
          UpgradeLinkMessage::ConnectRefused },
        { "report", { { "Order", "Transmit" }, { "Content", upgrade } }, UpgradeLinkMessage::Report },
        { "heartbeat",
          { { "Order", "Transmit" }, { "Content", QJsonObject { { "Order", "HeartBeat" }, { "memTotal", "2G" } } } },
          UpgradeLinkMessage::Heartbeat },
        { "content no object",
          { { "Order", "Transmit" }, { "Content", QJsonArray { upgrade } } },
          UpgradeLinkMessage::Other },
        { "other order", { { "Order", "Push" }, { "Content", upgrade } }, UpgradeLinkMessage::Other },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readUpgradeLinkMessage(row.message).kind, row.kind);
    }
    const UpgradeLinkMessage report = readUpgradeLinkMessage({ { "Order", "Transmit" }, { "Content", upgrade } });
    // endCode falls back to 0, which is also a real end code, so only hasEndCode tells the two
    // apart. A missing sub code reads as -1 instead.
    EXPECT_FALSE(report.hasEndCode);
    EXPECT_EQ(report.endCode, 0);
    EXPECT_EQ(report.subCode, 13);
    EXPECT_EQ(report.text, QStringLiteral("升级ext4..."));
    EXPECT_EQ(readUpgradeLinkMessage(
                  { { "Order", "Transmit" }, { "Content", QJsonObject { { "Order", "CommValUpgrade" } } } })
                  .subCode,
              -1);
}

TEST(UpgradeLinkMessageTest, anyStorageNumberReadsAsASizeAFileCanBeComparedWith)
{
    const auto storage = [](const QJsonValue &available) {
        return QJsonObject { { "StorageInfo", QJsonObject { { "AvailableSize", available } } } };
    };
    // 9.3e18 lies just above this limit of about 9.22e18. Converting such a double to qint64 is
    // undefined in C++, so the reader has to clamp first; negative values end at 0.
    constexpr qint64 Largest = std::numeric_limits<qint64>::max();
    const struct
    {
        QJsonObject content;
        std::optional<qint64> available;
    } rows[] = {
        { storage(4.5e9), qint64(4500000000) },
        { storage(1e300), Largest },
        { storage(9.3e18), Largest },
        { storage(-1e300), 0 },
        { storage("lots"), 0 },
        { storage(QJsonValue()), 0 },
        { QJsonObject { { "StorageInfo", QJsonObject() } }, std::nullopt },
        { QJsonObject(), std::nullopt },
    };
    for (const auto &row : rows)
        EXPECT_EQ(readAvailableStorage(row.content), row.available) << QJsonDocument(row.content).toJson().constData();
}
