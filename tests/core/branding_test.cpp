// Branding file: decryption and digest check, key checks, applied values and the pass phrase setting.
#include "core/fileencryption.h"
#include "core/logger.h"
#include "core/passphrase.h"
#include "core/utils_branding.h"
#include "support/collecting_destination.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QTemporaryDir>

using kavrin::test::CollectingDestination;

namespace {

// Logged lines of a block, read after the logger has written them all.
template<typename Fn> QStringList loggedBy(Fn fn)
{
    // Drops a logger left from earlier code, so that the block logs through a new instance to
    // which the collecting destination is added.
    QsLogging::Logger::destroyInstance();
    // Shared ownership keeps the destination alive after the logger is destroyed, which is when
    // its lines are read.
    auto sink = std::make_shared<CollectingDestination>();
    QsLogging::Logger::instance().addDestination(sink);
    fn();
    QsLogging::Logger::destroyInstance();
    return sink->lines;
}

// Gives each text key its own value, "Version" becoming "v-Version", so that a value applied to
// the wrong field shows up. An empty ModelMap array is enough to pass the check.
QJsonObject fullConfig()
{
    QJsonObject o;
    for (const char *key : { "Name", "Version", "LogoTopLeft", "LogoAboutBottom", "LogoAboutTop", "StartPage",
                             "ReleaseTime", "OfficialWebsite", "CopyrightInfo", "Style" })
        o.insert(QLatin1String(key), QStringLiteral("v-%1").arg(QLatin1String(key)));
    o.insert(QStringLiteral("ModelMap"), QJsonArray());
    return o;
}

class BrandingFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The pass phrase is a stored setting that outlives a test. An empty phrase brings back the
    // default, and TearDown also runs after a failed assertion.
    void TearDown() override { core::setPassPhrase(QByteArray()); }

    // Each call replaces the same config.json. The data is on disk when the path is returned,
    // because the QFile closes as it goes out of scope.
    QString write(const QByteArray &data)
    {
        const QString path = dir.filePath(QStringLiteral("config.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }
    // Encrypts text into sealed.json by way of write(), so a call replaces both config.json and
    // the result of any earlier call.
    QString seal(const QByteArray &plain, const QByteArray &phrase)
    {
        const QString source = write(plain);
        const QString sealed = dir.filePath(QStringLiteral("sealed.json"));
        FileEncryption crypt;
        crypt.setPaths(source, sealed).setKey(phrase).setAesParams(0, 0, 2);
        EXPECT_EQ(crypt.encryptFile(), 0);
        return sealed;
    }

    QTemporaryDir dir;
};

// Uses fixed bytes instead of seal(), so a change made alike to encryption and decryption, which a
// round trip would not notice, still fails here.
TEST_F(BrandingFileTest, readsAFileMadeWithTheDefaultPassPhrase)
{
    const QByteArray sealed = QByteArray::fromHex(
        "e49097f7068f6582041bbb4adf2492ed57d442e8f6d2c302a825c1726c8549ef6257750d2f0eaf3390725998aac30d77"
        "6364653633663161623133663231393462663965393537396235643636623636");
    // The JSON text has 32 bytes; a full padding block makes that 48 bytes of ciphertext, and the
    // 32 digest digits bring it to 80.
    ASSERT_EQ(sealed.size(), 80);
    const QJsonObject object = Utils::readEncryptedJsonFile(write(sealed));
    EXPECT_EQ(object.value(QStringLiteral("Name")).toString(), QStringLiteral("Kavrin"));
    EXPECT_EQ(object.value(QStringLiteral("Style")).toString(), QStringLiteral("dark"));
}

TEST_F(BrandingFileTest, givesAnEmptyObjectForEveryDamagedFile)
{
    const QString good = seal("{\"Name\":\"Kavrin\",\"Style\":\"dark\"}", core::defaultPassPhrase());
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sealed = file.readAll();
    QByteArray flipped = sealed;
    // Byte 20 lies within the 48 bytes of ciphertext, so the digest at the end stays intact.
    flipped[20] = char(flipped[20] ^ 0x40);

    // The upper-case digest has the same value as the right one and is still refused: the digits
    // must match as written. The plain JSON is exactly 32 bytes long, as long as a digest, which
    // leaves no ciphertext.
    const struct
    {
        const char *what;
        QByteArray data;
    } cases[] = {
        { "empty", QByteArray() },
        { "short", sealed.left(20) },
        { "flipped byte", flipped },
        { "upper-case digest", sealed.left(48) + sealed.right(32).toUpper() },
        { "plain json", QByteArray("{\"Name\":\"Kavrin\",\"Style\":\"dark\"}") },
    };
    for (const auto &c : cases)
        EXPECT_TRUE(Utils::readEncryptedJsonFile(write(c.data)).isEmpty()) << c.what;
    EXPECT_TRUE(Utils::readEncryptedJsonFile(dir.filePath(QStringLiteral("missing"))).isEmpty());
    // This file and the next decrypt correctly and fail only as JSON: the first is an array
    // instead of an object, the second is cut off.
    EXPECT_TRUE(Utils::readEncryptedJsonFile(seal("[1, 2]", core::defaultPassPhrase())).isEmpty());
    EXPECT_TRUE(Utils::readEncryptedJsonFile(seal("{\"Name\":", core::defaultPassPhrase())).isEmpty());
    EXPECT_TRUE(Utils::readEncryptedJsonFile(seal("{\"Name\":\"x\"}", "another phrase")).isEmpty());
}

TEST_F(BrandingFileTest, passPhraseSettingKeysTheReaderAndStaysPrivate)
{
    EXPECT_EQ(core::passPhrase(), QByteArray("quartzfable"));
    const QString sealed = seal("{\"Name\":\"Other\"}", "rotated phrase");
    // The default phrase is still in force here, so the same file that opens below gives an empty
    // object.
    EXPECT_TRUE(Utils::readEncryptedJsonFile(sealed).isEmpty());

    ASSERT_TRUE(core::setPassPhrase("rotated phrase"));
    EXPECT_EQ(core::passPhrase(), QByteArray("rotated phrase"));
    EXPECT_EQ(Utils::readEncryptedJsonFile(sealed).value(QStringLiteral("Name")).toString(), QStringLiteral("Other"));
    // Compared as a whole, so any group or other permission fails. Qt reports the rights of the
    // owner and of the current user separately, hence both sets of flags.
    EXPECT_EQ(QFile::permissions(QFileInfo(core::passPhraseSettingsPath()).absolutePath()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                  | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_EQ(QFile::permissions(core::passPhraseSettingsPath()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    ASSERT_TRUE(core::setPassPhrase(QByteArray()));
    EXPECT_EQ(core::passPhrase(), core::defaultPassPhrase());
}

// Removing two keys at once shows the order of the checks: without Style and ModelMap only "no
// Style" is logged, because checking stops at the first failure.
TEST(BrandingConfig, checksKeysInOrderAndLogsTheFirstMissing)
{
    const auto without = [](std::initializer_list<const char *> keys) {
        QJsonObject o = fullConfig();
        for (const char *key : keys)
            o.remove(QLatin1String(key));
        return o;
    };
    QJsonObject emptyName = fullConfig();
    emptyName.insert(QStringLiteral("Name"), QString());
    // A number converts to an empty string, so a Name of 5 is reported as empty, not as missing.
    QJsonObject numberName = fullConfig();
    numberName.insert(QStringLiteral("Name"), 5);

    const struct
    {
        QJsonObject object;
        const char *expected; // log text, or nullptr when the check passes
    } cases[] = {
        { fullConfig(), nullptr },
        { without({ "Name" }), "no name" },
        { emptyName, "empty name" },
        { numberName, "empty name" },
        { without({ "Style", "ModelMap" }), "no Style" },
        { without({ "ModelMap" }), "no ModelMap" },
        { without({ "Version", "CopyrightInfo" }), "no Version" },
    };
    for (const auto &c : cases) {
        bool result = false;
        // The logger is set up anew for each case, so the lines belong to this check alone.
        const QStringList lines = loggedBy([&] { result = Utils::checkConfig(c.object); });
        if (!c.expected) {
            EXPECT_TRUE(result);
            EXPECT_TRUE(lines.isEmpty());
            continue;
        }
        EXPECT_FALSE(result) << c.expected;
        // Has to be fatal, since lines[0] is read next.
        ASSERT_EQ(lines.size(), 1) << c.expected;
        EXPECT_TRUE(lines[0].startsWith(QLatin1String("ERROR ")));
        // The blanks on both sides are part of the logged line; the leading one makes sure that
        // the message starts with the expected text.
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" %1 ").arg(QLatin1String(c.expected)))) << lines[0].toStdString();
    }
}

TEST(BrandingConfig, appliesValuesAndLaterModelEntriesWin)
{
    QJsonObject config = fullConfig();
    // A number where text is expected; it is applied as an empty version and causes no warning.
    config.insert(QStringLiteral("Version"), 3);
    // The first entry maps A to X and the third replaces it with Y. The second has no CustomName
    // and is left out with a warning, so the map ends with one entry and the log with one line.
    config.insert(QStringLiteral("ModelMap"),
                  QJsonArray { QJsonObject { { "ModelName", "A" }, { "CustomName", "X" } },
                               QJsonObject { { "ModelName", "B" } },
                               QJsonObject { { "ModelName", "A" }, { "CustomName", "Y" } } });
    Utils::Branding &utils = Utils::instance();
    const QStringList lines = loggedBy([&] { utils.applyConfig(config); });
    // Reading through a copy also checks that copying carries the applied values and the model
    // map.
    const Utils::Branding copy(utils);
    EXPECT_EQ(copy.name(), QStringLiteral("v-Name"));
    EXPECT_EQ(copy.version(), QString());
    EXPECT_EQ(copy.style(), QStringLiteral("v-Style"));
    EXPECT_EQ(copy.logoAboutTop(), QStringLiteral("v-LogoAboutTop"));
    EXPECT_EQ(copy.modelMap().value(QStringLiteral("A")), QStringLiteral("Y"));
    EXPECT_EQ(copy.modelMap().size(), 1);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("WARN ")));
    EXPECT_TRUE(lines[0].contains(QLatin1String("invalid model obj:")));
}

} // namespace
