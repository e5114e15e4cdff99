// File, JSON and text helpers of Utils.
#include "core/jsonobjectfile.h"
#include "core/utils_files.h"
#include "core/utils_json.h"
#include "core/utils_text.h"
#include "core/utils_wait.h"
#include "platform/os/os.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// NaN compares unequal even to itself, which makes it the edge case for helpers that detect a
// change by comparing.
const double nan = std::numeric_limits<double>::quiet_NaN();

// Creates or overwrites a file and sets its modification time, which lets a test choose the age of
// its files. ASSERT only leaves this helper on failure; the calling test goes on with the failure
// recorded.
void touch(const QString &path, const QByteArray &data, const QDateTime &modified)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Each helper reads one key into a field and reports through a flag whether the field changed. The
// blocks go through an equal value, a different one and a wrong type, because a wrong type is not
// ignored: it reads as the type's zero or empty value and may overwrite the field.
TEST(UtilsUpdate, changesFieldAndFlagOnlyOnADifferentValue)
{
    // The 64-bit value is stored as text because a double holds whole numbers exactly only up to
    // 2^53.
    const QJsonObject json { { "b", true },
                             { "i", 7 },
                             { "d", 2.5 },
                             { "s", "x" },
                             { "o", QJsonObject { { "k", 1 } } },
                             { "u64", "18446744073709551615" },
                             { "u", "42" },
                             { "bad", "7a" },
                             { "int_text", "7" },
                             { "fraction", 1.5 } };
    const auto check = [](const char *what, bool changed, bool expectChanged, bool valueOk) {
        EXPECT_EQ(changed, expectChanged) << what;
        EXPECT_TRUE(valueOk) << what;
    };
    {
        bool f = false, changed = false;
        Utils::updateBoolFromJson(json, "b", f, changed);
        check("bool differs", changed, true, f);
        // Cleared by hand: an equal value is expected to leave the flag alone, so a true left from
        // the call before would look like a change.
        changed = false;
        Utils::updateBoolFromJson(json, "b", f, changed);
        check("bool equal", changed, false, f);
        Utils::updateBoolFromJson(json, "s", f, changed); // a string reads as false
        check("bool wrong type", changed, true, !f);
    }
    {
        int f = 7;
        bool changed = false;
        Utils::updateIntFromJson(json, "i", f, changed);
        check("int equal", changed, false, f == 7);
        // An absent key keeps the field at 7. This differs from a key of the wrong type, which
        // resets it, as the next call shows.
        Utils::updateIntFromJson(json, "absent", f, changed);
        check("int absent", changed, false, f == 7);
        // The text "7" is not converted: it reads as 0, so the field goes from 7 to 0 and counts
        // as changed.
        Utils::updateIntFromJson(json, "int_text", f, changed);
        check("int from text", changed, true, f == 0);
        // Moved off 0 first, so that the 0 read from 1.5 shows up as a change. The fraction is
        // neither rounded nor cut to 1.
        f = 3;
        changed = false;
        Utils::updateIntFromJson(json, "fraction", f, changed);
        check("int from fraction", changed, true, f == 0);
    }
    {
        double f = 2.5;
        bool changed = false;
        Utils::updateDoubleFromJson(json, "d", f, changed);
        check("double equal", changed, false, f == 2.5);
        // A NaN field differs from every value, so 2.5 replaces it and the flag is set.
        f = nan;
        Utils::updateDoubleFromJson(json, "d", f, changed);
        check("double NaN field", changed, true, f == 2.5);
        changed = false;
        const QJsonObject nanJson { { "d", QJsonValue(nan) } };
        Utils::updateDoubleFromJson(nanJson, "d", f, changed);
        // Only the flag is checked here; the constant true leaves open what the field holds
        // afterwards.
        check("double NaN value", changed, true, true);
        Utils::updateDoubleFromJson(json, "s", f, changed);
        check("double wrong type", changed, true, f == 0.0);
    }
    {
        QString f = "x";
        bool changed = false;
        Utils::updateStringFromJson(json, "s", f, changed);
        check("string equal", changed, false, f == "x");
        // The number 7 does not become the text "7"; the field is emptied.
        Utils::updateStringFromJson(json, "i", f, changed);
        check("string wrong type", changed, true, f.isEmpty());
    }
    {
        QJsonObject f { { "k", 1 } };
        bool changed = false;
        Utils::updateObjectFromJson(json, "o", f, changed);
        check("object equal", changed, false, f.value("k").toInt() == 1);
        Utils::updateObjectFromJson(json, "i", f, changed);
        check("object wrong type", changed, true, f.isEmpty());
    }
    {
        quint64 f = 0;
        bool changed = false;
        // The text is 2^64 - 1, the largest value of the field, and must arrive without loss.
        Utils::updateInt64FromJson(json, "u64", f, changed);
        check("uint64 text", changed, true, f == std::numeric_limits<quint64>::max());
        changed = false;
        // "7a" is refused as a whole instead of being read as 7 up to the first letter.
        Utils::updateInt64FromJson(json, "bad", f, changed);
        check("uint64 not a number", changed, true, f == 0);
        changed = false;
        Utils::updateInt64FromJson(json, "i", f, changed); // a JSON number is no text
        check("uint64 number", changed, false, f == 0);
    }
    {
        quint32 f = 0;
        bool changed = false;
        Utils::updateUIntFromJson(json, "u", f, changed);
        check("uint text", changed, true, f == 42);
        // The value does not fit into 32 bits and must give 0, not its low 32 bits, which would be
        // 4294967295.
        Utils::updateUIntFromJson(json, "u64", f, changed);
        check("uint too large", changed, true, f == 0);
    }
}

// Text counts only if it consists of ASCII digits: "007" gives 7, while a sign, a space, a hex
// prefix or the Arabic digit five (U+0665) gives 0.
TEST(UtilsUpdate, countsAndTimeStampsAreDigitsOnly)
{
    const struct
    {
        const char *text;
        quint64 value;
    } cases[] = { { "5", 5 },  { "007", 7 }, { "+5", 0 }, { " 5", 0 },  { "5 ", 0 },
                  { "-5", 0 }, { "5x", 0 },  { "", 0 },   { "0x5", 0 }, { "\u0665", 0 } };
    for (const auto &c : cases) {
        const QJsonObject json { { "n", QString::fromUtf8(c.text) } };
        // Both fields start at 99, a value in no row, so that even a refused text has to change
        // the field and set the flag.
        quint64 count = 99;
        quint32 stamp = 99;
        bool changed = false;
        Utils::updateInt64FromJson(json, "n", count, changed);
        Utils::updateUIntFromJson(json, "n", stamp, changed);
        EXPECT_EQ(count, c.value) << c.text;
        EXPECT_EQ(stamp, quint32(c.value)) << c.text;
        EXPECT_TRUE(changed) << c.text;
    }
}

TEST(UtilsJsonPath, removesKeysAlongObjectsAndArrays)
{
    const QJsonObject a { { "b", 1 }, { "c", 2 } };
    QJsonObject o { { "a", a }, { "keep", 3 } };
    // Only the last key of the path is removed; its neighbour c and the rest of the object stay.
    Utils::removeJsonPath(o, { "a", "b" });
    EXPECT_EQ(o.value("a").toObject(), (QJsonObject { { "c", 2 } }));

    QJsonObject deeper { { "a", a } };
    // The path goes on below b, but b holds the number 1 and has nothing to step into. The
    // expected result is that b itself is removed, so a path that is too long can still delete a
    // value.
    Utils::removeJsonPath(deeper, { "a", "b", "x" });
    EXPECT_EQ(deeper.value("a").toObject(), (QJsonObject { { "c", 2 } }));

    // Arrays are nested between the objects here, and one holds a bare 5 next to an object, to
    // show that such an element survives the walk.
    QJsonObject request {
        { "TestContent",
          QJsonObject {
              { "TemplateList",
                QJsonArray { QJsonObject {
                    { "ToolDataList",
                      QJsonArray { QJsonObject { { "TraincvMat", QJsonObject { { "cvMat", "AAAA" }, { "rows", 2 } } } },
                                   5 } } } } } } }
    };
    // The path names keys only. An array on the way takes no index: the remaining keys are applied
    // to the elements in it.
    Utils::removeJsonPath(request, { "TestContent", "TemplateList", "ToolDataList", "TraincvMat", "cvMat" });
    const QJsonArray tools
        = request["TestContent"].toObject()["TemplateList"].toArray()[0].toObject()["ToolDataList"].toArray();
    EXPECT_EQ(tools[0].toObject()["TraincvMat"].toObject(), (QJsonObject { { "rows", 2 } }));
    EXPECT_EQ(tools[1].toInt(), 5);

    QJsonObject list { { "l", QJsonArray { 1 } }, { "n", 1 } };
    // An array at the end of the path is removed whole. The two calls after it, with an unknown
    // key and with an empty path, must change nothing.
    Utils::removeJsonPath(list, { "l" });
    Utils::removeJsonPath(list, { "missing", "x" });
    Utils::removeJsonPath(list, {});
    EXPECT_EQ(list, (QJsonObject { { "n", 1 } }));
}

TEST(UtilsText, conflictNumberAndUuidHelpers)
{
    // Equal texts also contain each other, so equality has to win over the two containment
    // messages.
    EXPECT_EQ(Utils::stringConflictText("B", "B", "触发", "切换"), QStringLiteral("触发与切换冲突"));
    EXPECT_EQ(Utils::stringConflictText("AB", "B", "触发", "切换"), QStringLiteral("触发不能包含切换"));
    EXPECT_EQ(Utils::stringConflictText("B", "AB", "触发", "切换"), QStringLiteral("触发不能被切换包含"));
    // Every text contains the empty one, so an empty first text is reported as contained in the
    // second.
    EXPECT_EQ(Utils::stringConflictText("", "A", "x", "y"), QStringLiteral("x不能被y包含"));
    EXPECT_EQ(Utils::stringConflictText("a", "B", "x", "y"), QString());

    // The first run of digits counts, so T12x34 gives 12. 0 is also the answer for no digits and
    // for a number beyond the int range, which means callers cannot tell these cases apart.
    const struct
    {
        const char *text;
        int number;
    } numbers[] = { { "T12x34", 12 }, { "none", 0 },          { "", 0 },
                    { "v007", 7 },    { "x99999999999y", 0 }, { "2147483647", 2147483647 } };
    for (const auto &n : numbers)
        EXPECT_EQ(Utils::extractNumber(n.text), n.number) << n.text;

    EXPECT_EQ(Utils::plainUuid("{12ab-34cd}"), "12ab34cd");
    // Braces and hyphens do not rescue a name: "{.}" and "-..-" come down to "." and "..", and
    // "{}" to nothing. Separators and line breaks are refused too, while a dot after other
    // characters, as in "ab12.", is accepted.
    const struct
    {
        QString uuid;
        bool safe;
    } uuids[] = { { "{1b4e28ba-2fa1-11d2-883f-0016d3cca427}", true },
                  { "../x", false },
                  { "a/b", false },
                  { "..", false },
                  { "{.}", false },
                  { "-..-", false },
                  { "a\\b", false },
                  { "a\nb", false },
                  { "{}", false },
                  { "ab12.", true } };
    for (const auto &u : uuids)
        EXPECT_EQ(Utils::isPathSafeUuid(u.uuid), u.safe) << u.uuid.toStdString();

    QMap<QString, QStringList> lists { { "a", { "1", "2" } }, { "b", {} }, { "c", { "3" } } };
    // Counts the entries, not the keys: 2 + 0 + 1 = 3.
    EXPECT_EQ(Utils::totalListSize(lists), 3);
}

// Every test gets its own temporary folder, which is removed with the fixture.
class UtilsFilesTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp() keeps the test body from running, so no test works with an
    // invalid folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(UtilsFilesTest, removeOldestFilesKeepsTheNewest)
{
    const QString folder = dir.filePath("dumps");
    // Creates dumps along with sub. The subfolder is there to show that it is neither counted nor
    // removed.
    Utils::createDir(folder + "/sub");
    // The files are dated one minute apart, from f0 as the oldest to f7 as the newest, so their
    // order does not depend on how fast they are created.
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < 8; ++i)
        touch(folder + QStringLiteral("/f%1.dmp").arg(i), "x", base.addSecs(i * 60));

    // With 8 files and 10 to keep, nothing may go. Keeping 5 then removes the three oldest, f0 to
    // f2.
    Utils::removeOldestFiles(folder, 10);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 8);
    Utils::removeOldestFiles(folder, 5);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList { "f3.dmp", "f4.dmp", "f5.dmp", "f6.dmp", "f7.dmp" }));
    EXPECT_TRUE(QDir(folder + "/sub").exists());
}

TEST_F(UtilsFilesTest, findsProjectFilesCaseSensitively)
{
    for (const char *name : { "b.projs", "A.projs", "c.PROJS", "d.projs.bak", "e.txt" })
        touch(dir.filePath(name), "", QDateTime::currentDateTime());
    // The name alone decides, so a folder with the right ending is listed as well.
    QDir(dir.path()).mkdir("f.projs");
    EXPECT_EQ(Utils::findProjectFiles(dir.path()),
              (QStringList { dir.path() + "/A.projs", dir.path() + "/b.projs", dir.path() + "/f.projs" }));
    // A missing folder gives the same empty list as one without matches.
    EXPECT_TRUE(Utils::findProjectFiles(dir.filePath("missing")).isEmpty());
}

TEST_F(UtilsFilesTest, jsonFilesRoundTripAndReportFailures)
{
    const QString path = dir.filePath("settings.json");
    const QJsonObject object { { "Name", "中文" }, { "Ratio", 0.5 }, { "List", QJsonArray { 1, 2 } } };
    ASSERT_TRUE(Utils::writeJsonFile(object, path));
    // Read back as raw bytes, because the parsed object could not show which line ends were
    // written.
    const QByteArray written = Utils::readFile(path);
    EXPECT_TRUE(written.contains('\n'));
    EXPECT_FALSE(written.contains('\r')) << "LF line ends only";
    EXPECT_EQ(Utils::readJsonFile(path), object);
    const QString crlf = dir.filePath("crlf.json");
    touch(crlf, QByteArray(written).replace("\n", "\r\n"), QDateTime::currentDateTime());
    EXPECT_EQ(Utils::readJsonFile(crlf), object) << "files written with CRLF ends still read";

    // Writing does not create missing folders; it fails and says so through its result.
    EXPECT_FALSE(Utils::writeJsonFile(object, dir.filePath("no/such/folder/x.json")));
    // A missing file, an array and broken text all come back as an empty object, just like a file
    // holding {}. A caller that needs the reason has to use the reader tested next.
    EXPECT_TRUE(Utils::readJsonFile(dir.filePath("missing.json")).isEmpty());
    touch(dir.filePath("array.json"), "[1]", QDateTime::currentDateTime());
    EXPECT_TRUE(Utils::readJsonFile(dir.filePath("array.json")).isEmpty());
    touch(dir.filePath("broken.json"), "{\"a\":", QDateTime::currentDateTime());
    EXPECT_TRUE(Utils::readJsonFile(dir.filePath("broken.json")).isEmpty());
}

TEST_F(UtilsFilesTest, jsonObjectReaderNamesWhyThereIsNoObject)
{
    using Read = Utils::JsonObjectRead;
    const struct
    {
        const char *name;
        QByteArray text;
        Read::Failure failure;
    } cases[] = { { "object", "{\"a\": 1}", Read::None },
                  { "array", "[1]", Read::NotAnObject },
                  { "broken", "{\"a\":", Read::ParseFailed },
                  { "empty", "", Read::ParseFailed } };
    // Each text is read once from a file and once directly, and both ways must agree on object and
    // failure.
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        touch(path, c.text, QDateTime::currentDateTime());
        const Read fromFile = Utils::readJsonObjectFile(path);
        const Read fromText = Utils::parseJsonObject(c.text);
        EXPECT_EQ(fromFile.failure, c.failure) << c.name;
        EXPECT_EQ(fromText.failure, c.failure) << c.name;
        EXPECT_EQ(fromFile.object, fromText.object) << c.name;
        // Of these four cases, only a parse failure carries a text. An array is valid JSON, so its
        // failure kind alone explains it.
        EXPECT_EQ(fromFile.errorText.isEmpty(), c.failure != Read::ParseFailed) << c.name;
    }
    EXPECT_EQ(Utils::parseJsonObject("{\"a\": 1}").object, (QJsonObject { { "a", 1 } }));
    const Read missing = Utils::readJsonObjectFile(dir.filePath("missing.json"));
    // A file that cannot be opened has its own failure kind and, unlike the array, an error text
    // too.
    EXPECT_EQ(missing.failure, Read::OpenFailed);
    EXPECT_FALSE(missing.errorText.isEmpty());
    EXPECT_TRUE(missing.object.isEmpty());
}

TEST_F(UtilsFilesTest, fileContentHelpers)
{
    const QString path = dir.filePath("data.bin");
    // Decodes before writing, so the file holds the five bytes of hello. The result is 0 on
    // success and -1 when the file cannot be written, as below for a missing folder.
    EXPECT_EQ(Utils::saveBase64File(path, QStringLiteral("aGVsbG8=")), 0);
    EXPECT_EQ(Utils::readFile(path), QByteArray("hello"));
    EXPECT_EQ(Utils::fileMd5(path), QStringLiteral("5d41402abc4b2a76b9719d911017c592"));
    // A missing file gives no hash at all, which keeps it apart from an empty file, whose MD5 is a
    // regular value.
    EXPECT_EQ(Utils::fileMd5(dir.filePath("missing")), QString());
    EXPECT_TRUE(Utils::readFile(dir.filePath("missing")).isEmpty());
    EXPECT_EQ(Utils::saveBase64File(dir.filePath("no/folder/x"), "aGVsbG8="), -1);

    // 12305 bytes are no multiple of 4096, so a hash computed in blocks of that size has to handle
    // a short last block.
    QByteArray big(3 * 4096 + 17, 'z');
    touch(path, big, QDateTime::currentDateTime());
    EXPECT_EQ(Utils::fileMd5(path),
              QString::fromLatin1(QCryptographicHash::hash(big, QCryptographicHash::Md5).toHex()));

    EXPECT_EQ(Utils::getFileName("/a/b/c.txt"), "c.txt");
    EXPECT_EQ(Utils::getFileName("c.txt"), "c.txt");
    // Removing a folder that is not there counts as success, since the wanted state already holds.
    EXPECT_TRUE(Utils::removeDir(dir.filePath("missing")));
    Utils::createDir(dir.filePath("x/y"));
    EXPECT_TRUE(QDir(dir.filePath("x/y")).exists());
    EXPECT_TRUE(Utils::removeDir(dir.filePath("x")));
    EXPECT_FALSE(QDir(dir.filePath("x")).exists());
}

TEST(UtilsDiskSpace, storesWholeGibibytesAndZeroOnFailure)
{
    // Replaces the real disk query for the whole process, so the figures do not depend on the
    // machine running the test.
    platform::setDiskSpaceProviderForTesting([](const QString &path) {
        platform::DiskSpace s;
        // Returned without ok being set, which is how the provider reports a failed query.
        if (path == "fail")
            return s;
        s.ok = true;
        // The odd bytes show that results are cut down, not rounded: 5 GiB plus 123 bytes gives 5,
        // and 100 GiB less one byte gives 99.
        s.freeForCaller = (5ull << 30) + 123;
        s.total = (100ull << 30) - 1;
        s.totalFree = 6ull << 30;
        return s;
    });
    // Starts at 1, so the zeros expected later must have been written by the function.
    quint64 free = 1, total = 1, totalFree = 1;
    getDiskSpaceGiB("ok", free, total, totalFree);
    EXPECT_EQ(free, 5u);
    EXPECT_EQ(total, 99u);
    EXPECT_EQ(totalFree, 6u);
    getDiskSpaceGiB("fail", free, total, totalFree);
    EXPECT_EQ(free + total + totalFree, 0u);
    // Takes the provider out again, since it would otherwise stay in place for later tests in this
    // process.
    platform::setDiskSpaceProviderForTesting({});
}

} // namespace

namespace {

// A zero timer fires only once an event loop runs, so a plain sleep would leave the flag false. It
// follows that timers and slots may run inside delay(), and callers must be ready for their state
// to change meanwhile.
TEST(UtilsDelay, deliversEventsWhileWaiting)
{
    bool delivered = false;
    QTimer::singleShot(0, [&delivered] { delivered = true; });
    Utils::delay(20);
    EXPECT_TRUE(delivered);
}

} // namespace
