// The lock password: redacted at any depth for logs, compared in constant time, lock signals.
#include "model/configdata.h"
#include "model/secretredaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Covers what ConfigData and the redaction helpers do with the lock password, and the JSON blocks
// for authority, device and preview settings. Redaction works on a copy of the reply, first as an
// object and then as length-limited text. The lock test passes one AuthorityInfo through several
// reads, so its steps depend on their order. The device test writes a block and reads it back to
// show which members the two directions do not share.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(SecretRedaction, replacesEveryPasswordAtAnyDepthAndKeepsTheRest)
{
    // The key appears at the root, in nested objects, and in objects inside an array and an array
    // within that array, with text, number and object values. The last list entry is the plain
    // text "Password", a value and not a key, so it must stay.
    const QJsonObject reply = parse(R"({
        "Order": "Response", "Password": "top",
        "Content": {"ConcreteReply": {"AuthorityInfo": {"IsOpenLock": true, "Password": "s3cret", "IsLocked": false},
                                      "List": [{"Password": 12}, [{"Password": {"deep": "x"}}], "Password"]}}
    })");
    const QJsonObject redacted = redactSecrets(reply);
    // An object under the key is replaced as a whole, so nothing below it, such as "deep", is
    // left.
    EXPECT_EQ(redacted, parse(R"({
        "Order": "Response", "Password": "***",
        "Content": {"ConcreteReply": {"AuthorityInfo": {"IsOpenLock": true, "Password": "***", "IsLocked": false},
                                      "List": [{"Password": "***"}, [{"Password": "***"}], "Password"]}}
    })"));
    const QString text = redactedJsonText(reply);
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(text.contains(QStringLiteral("top")));
    EXPECT_EQ(reply.value(QStringLiteral("Password")), QJsonValue(QStringLiteral("top"))) << "input unchanged";
}

TEST(SecretRedaction, theLoggedTextIsCompactJsonCutAfterTheLengthLimit)
{
    const QJsonObject small = parse(R"({"a": [1, 2.5, true, null, "q\"\\\n"], "b": {}, "Password": "x"})");
    EXPECT_EQ(redactedJsonText(small),
              QStringLiteral(R"({"Password":"***","a":[1,2.5,true,null,"q\"\\\u000a"],"b":{}})"));

    // 200000 numbers of nine digits plus a comma make about two million characters, which puts the
    // cut inside this array.
    QJsonArray many;
    for (int i = 0; i < 200000; ++i)
        many.append(100000000 + i);
    const QJsonObject reply { { "AuthorityInfo", QJsonObject { { "Password", "s3cret" } } },
                              { "Communication",
                                QJsonObject { { "Serial", QJsonObject { { "SerialStartChar", many } } } } },
                              { "Name", QString(100000, QLatin1Char('n')) } };
    const QString text = redactedJsonText(reply);
    // The three extra characters are the dots, which are added after the limit and not counted in
    // it.
    EXPECT_EQ(text.size(), MaxLoggedJsonLength + 3);
    // AuthorityInfo sorts first, so the masked password lies in the part that is kept and can be
    // checked.
    EXPECT_TRUE(text.startsWith(
        R"({"AuthorityInfo":{"Password":"***"},"Communication":{"Serial":{"SerialStartChar":[100000000,)"));
    EXPECT_TRUE(text.endsWith(QStringLiteral("...")));
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret")));
}

TEST(SecretRedaction, passwordComparisonMatchesOnlyTheExactText)
{
    // The rows cover equal texts, a wrong last character, and a candidate that is too short or too
    // long. "12" against "1212" would catch a comparison that runs round the shorter text, and the
    // last row has characters outside ASCII.
    const struct
    {
        const char *expected;
        const char *candidate;
        bool matches;
    } cases[] = { { "1234", "1234", true },   { "", "", true },   { "1234", "1235", false }, { "1234", "123", false },
                  { "1234", "12345", false }, { "", "0", false }, { "12", "1212", false },   { "密码", "密码", true } };
    for (const auto &c : cases)
        EXPECT_EQ(authorityPasswordMatches(QString::fromUtf8(c.expected), QString::fromUtf8(c.candidate)), c.matches)
            << c.expected << " / " << c.candidate;

    ConfigData config(QStringLiteral("10.0.0.2"));
    AuthorityInfo info;
    info.Password = QStringLiteral("9876");
    config.setAuthorityInfo(info);
    EXPECT_TRUE(config.authorityPasswordMatches(QStringLiteral("9876")));
    EXPECT_FALSE(config.authorityPasswordMatches(QStringLiteral("9877")));
}

TEST(AuthorityInfoJson, lockSignalsFollowEveryReadAndNeedAPassword)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    // The spies store emitted values. takeFirst removes the one it returns, so a later step sees
    // its own signal and not an older one.
    QSignalSpy openLock(&config, &ConfigData::signalIsOpenLock);
    QSignalSpy locked(&config, &ConfigData::signalIsLocked);
    AuthorityInfo info;

    // Without an AuthorityInfo block the read returns false, yet both signals are still sent, each
    // with false.
    EXPECT_FALSE(config.parseAuthorityInfo(info, QJsonObject()));
    ASSERT_EQ(openLock.count(), 1);
    EXPECT_FALSE(openLock.takeFirst().at(0).toBool());
    EXPECT_FALSE(locked.takeFirst().at(0).toBool());

    EXPECT_TRUE(config.parseAuthorityInfo(info, parse(R"({"AuthorityInfo": {"IsOpenLock": true, "IsLocked": true}})")));
    EXPECT_FALSE(openLock.takeFirst().at(0).toBool()) << "a lock without password is not open";
    EXPECT_TRUE(locked.takeFirst().at(0).toBool());

    // This block holds just the password. IsOpenLock and IsLocked keep the true of the read before
    // because the same info is passed in, so the open-lock signal now carries true.
    EXPECT_TRUE(config.parseAuthorityInfo(info, parse(R"({"AuthorityInfo": {"Password": "1"}})")));
    EXPECT_TRUE(openLock.takeFirst().at(0).toBool());

    // authorityInfoToJson takes no argument and writes the config's own record, so info has to be
    // stored first.
    config.setAuthorityInfo(info);
    EXPECT_EQ(config.authorityInfoToJson(),
              parse(R"({"IsOpenLock": true, "Password": "1", "IsLocked": true, "ImageRotate": false})"));
}

// Reading and writing are not mirror images: channels and sizeTimes can be read but are not among
// the twelve written keys.
TEST(DeviceInfoJson, writesTwelveKeysAndReadsChannelsAndSizeFactorToo)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    DeviceInfo info;
    info.model = QStringLiteral("MXC");
    info.channels = 3;
    info.sizeTimes = 2.0;
    info.min_exposure = 5;
    info.max_focus = 40;
    config.setDeviceInfo(info);
    const QJsonObject written = config.deviceInfoToJson();
    EXPECT_EQ(written.size(), 12);
    // The member max_focus is stored under the key MaxLens.
    EXPECT_EQ(written.value(QStringLiteral("MaxLens")), QJsonValue(40));

    DeviceInfo read;
    read.min_exposure = 5;
    EXPECT_TRUE(config.parseDeviceInfo(read, QJsonObject { { QStringLiteral("DeviceInfo"), written } }));
    EXPECT_EQ(read.model, QStringLiteral("MXC"));
    EXPECT_EQ(read.max_focus, 40);
    // The 3 and 2.0 set above were not written, so the new record still has its zeros.
    EXPECT_EQ(read.channels, 0);
    EXPECT_EQ(read.sizeTimes, 0.0);
    EXPECT_EQ(read.min_exposure, 5);

    EXPECT_TRUE(config.parseDeviceInfo(
        read, parse(R"({"DeviceInfo": {"ImageResolutionChannels": 3, "ImageResolutionSizeTime": 2.0}})")));
    EXPECT_EQ(read.channels, 3);
    EXPECT_EQ(read.sizeTimes, 2.0);
    // A text where a number belongs does not leave the old value: channels drops from 3 to 0,
    // while the call still returns true because the block is present.
    EXPECT_TRUE(config.parseDeviceInfo(read, parse(R"({"DeviceInfo": {"ImageResolutionChannels": "3"}})")));
    EXPECT_EQ(read.channels, 0);
    EXPECT_FALSE(config.parseDeviceInfo(read, parse(R"({"Other": {}})")));

    bool preview = false;
    EXPECT_TRUE(config.parseImagePreviewInfo(preview, parse(R"({"ImagePreviewInfo": {"IsPreview": true}})")));
    EXPECT_TRUE(preview);
    // An empty preview block returns false, although the block itself is present.
    EXPECT_FALSE(config.parseImagePreviewInfo(preview, parse(R"({"ImagePreviewInfo": {}})")));
}

} // namespace
