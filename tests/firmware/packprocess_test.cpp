// Upgrade package reader: header checks, entry table, extraction, cut-short and damaged packages.
#include "firmware/packprocess.h"
#include "support/testpaths.h"
#include "support/upgradepackagewriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kavrin::test;

namespace {

// Builds upgrade packages in memory from a PackageSpec, has PackProcess read them and checks what
// comes back. The fixture writes the bytes to a temporary folder, and read() gathers the return
// value and the three outputs in one ReadResult. Extraction writes beside the package, so that
// folder is input and output at once, and loops that check for leftovers empty it between rounds.
// Tests mostly start from the two-file spec and change a few fields, so a refusal can be traced to
// that change. One test goes past the disk and hands the reader a device that claims a false size.
struct ReadResult
{
    bool ok = false;
    QString type;
    QStringList headers;
    QVector<PackFileEntry> entries;
};

class PackProcessTest : public ::testing::Test
{
protected:
    ReadResult read(const QByteArray &bytes, bool extract, const QString &name = QStringLiteral("pkg.gta"))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeBytes(path, bytes));
        ReadResult r;
        // A preset value tells an output that was never assigned from one assigned an empty
        // string.
        r.type = QStringLiteral("before");
        r.ok = PackProcess::instance().readBinaryFile(path, r.entries, r.type, r.headers, extract);
        return r;
    }

    QByteArray fileBytes(const QString &name) const
    {
        QFile file(dir.filePath(name));
        // The marker keeps a file that cannot be opened apart from an empty one; otherwise a check
        // against QByteArray() would also pass when nothing was extracted.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList folderEntries() const
    {
        // Folders are listed too, so a sub-folder created from an entry name such as
        // "deep/er/a.upg" would show up. QDir sorts by name by default, which lets tests compare
        // with a fixed list.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("pkg.gta"));
        return names;
    }

    static PackageSpec twoFiles()
    {
        PackageSpec spec;
        // The order matters to the tests that stop midway: a.upg comes first and is complete on
        // disk when reading fails in b.bin.
        spec.files = { PackageFile { QStringLiteral("a.upg"), QByteArray(5000, 'a'), 1024 },
                       PackageFile { QStringLiteral("b.bin"), QByteArray("bee") } };
        return spec;
    }

    // GoogleTest makes a new fixture object for each test, so every test starts with an empty
    // folder of its own.
    QTemporaryDir dir;
};

TEST_F(PackProcessTest, readsTypeHeadersAndEntriesOfEveryValidTypeWithoutWritingFiles)
{
    for (const QString type : { "T1", "T2", "T3", "T4" }) {
        PackageSpec spec = twoFiles();
        spec.type = type;
        // The empty third header must keep its place: all five strings are compared by position.
        spec.headers = QStringList { "MXB", "two", "", "four", "MZB" }; // "Z" is the key: a NUL byte on disk
        spec.files[0].target = "/opt/a";
        const ReadResult r = read(buildPackage(spec), false);
        EXPECT_TRUE(r.ok) << qPrintable(type);
        EXPECT_EQ(r.type, type);
        EXPECT_EQ(r.headers, QStringList({ "MXB", "two", "", "four", "MZB" }));
        ASSERT_EQ(r.entries.size(), 2);
        EXPECT_EQ(r.entries[0].name, "a.upg");
        EXPECT_EQ(r.entries[0].target, "/opt/a");
        EXPECT_EQ(r.entries[0].md5, md5Hex(QByteArray(5000, 'a')));
        EXPECT_EQ(r.entries[1].name, "b.bin");
        EXPECT_EQ(r.entries[1].reserved1, "reserved1"); // reserved strings are not kept
        EXPECT_TRUE(folderEntries().isEmpty());
    }
}

TEST_F(PackProcessTest, extractsEveryFileBesideThePackageUnderItsLastNameComponent)
{
    PackageSpec spec = twoFiles();
    // Both separators count: "deep/er/a.upg" becomes a.upg and "win\\dir\\b.bin" becomes b.bin.
    spec.files[0].name = "deep/er/a.upg";
    spec.files[1].name = "win\\dir\\b.bin";
    const ReadResult r = read(buildPackage(spec), true);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(folderEntries(), QStringList({ "a.upg", "b.bin" }));
    EXPECT_EQ(fileBytes("a.upg"), QByteArray(5000, 'a'));
    EXPECT_EQ(fileBytes("b.bin"), QByteArray("bee"));

    // A second extraction overwrites the files of the first.
    spec.files[1].data = "x";
    // The new content is shorter, one byte after three, so the old file has to be truncated;
    // writing over its start alone would leave "xee".
    ASSERT_TRUE(read(buildPackage(spec), true).ok);
    EXPECT_EQ(fileBytes("b.bin"), QByteArray("x"));
}

TEST_F(PackProcessTest, refusesWrongStartWordsAndTypes)
{
    struct Case
    {
        const char *what;
        QByteArray startWords;
        bool pad;
        QString type;
        // Shows how far the reader got. Wrong start words are refused before the type is assigned,
        // so "before" survives; a wrong type is handed out first and refused afterwards.
        QString typeAfter;
    } cases[] = {
        { "other start words", "dravelupgradf", true, "T4", "before" },
        { "start words in other case", "DravelUpgrade", true, "T4", "before" },
        { "start words without NUL", "dravelupgrade", false, "T4", "before" },
        { "type T0", "dravelupgrade", true, "T0", "T0" },
        { "type in lower case", "dravelupgrade", true, "t1", "t1" },
        { "type T5", "dravelupgrade", true, "T5", "T5" },
        { "empty type", "dravelupgrade", true, "", "" },
    };
    for (const Case &c : cases) {
        PackageSpec spec = twoFiles();
        spec.startWords = c.startWords;
        spec.padStartWords = c.pad;
        spec.type = c.type;
        const ReadResult r = read(buildPackage(spec), true);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.type, c.typeAfter) << c.what;
        EXPECT_TRUE(r.entries.isEmpty()) << c.what;
        EXPECT_TRUE(folderEntries().isEmpty()) << c.what;
    }
    // Calls the reader directly, because read() would create the file that has to be absent here.
    ReadResult missing;
    EXPECT_FALSE(PackProcess::instance().readBinaryFile(dir.filePath("none.gta"), missing.entries, missing.type,
                                                        missing.headers, false));
}

namespace {

// Qt's message handler is a plain function pointer and cannot carry state, so the messages go to a
// variable at namespace scope, which a test clears before use.
QStringList captured;

void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    captured.append(message);
}

} // namespace

TEST_F(PackProcessTest, aWrongStartLogsOnlyItsFirstSixteenBytesEscaped)
{
    // These are 14 bytes: two control bytes, "line", a newline, "break", a backslash and 0x7f. Two
    // of the z's that follow complete the sixteen, so "zz" must be logged and "zzz" must not.
    QByteArray bytes("\x01\x02line\nbreak\\\x7f");
    bytes += QByteArray(200, 'z');
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    const ReadResult r = read(bytes, false);
    // The old handler is put back before the first ASSERT, which could leave the test early and
    // keep capture() installed for later tests.
    qInstallMessageHandler(previous);
    EXPECT_FALSE(r.ok);
    const QStringList lines = captured.filter(QStringLiteral("strStartWords err!"));
    ASSERT_EQ(lines.size(), 1) << captured.join('|').toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("first bytes= \\x01\\x02line\\x0abreak\\x5c\\x7fzz ")))
        << lines.first().toStdString();
    EXPECT_FALSE(lines.first().contains(QStringLiteral("zzz"))) << lines.first().toStdString();
}

TEST_F(PackProcessTest, entryCountOfZeroOrBelowMeansNoEntries)
{
    for (int count : { 0, -1, -32768 }) {
        PackageSpec spec = twoFiles();
        spec.entryCount = count;
        spec.withData = false;
        const ReadResult r = read(buildPackage(spec), true);
        EXPECT_TRUE(r.ok) << count;
        EXPECT_TRUE(r.entries.isEmpty()) << count;
        EXPECT_TRUE(folderEntries().isEmpty()) << count;
    }
    PackageSpec spec = twoFiles();
    // Here the count itself is absent rather than zero, and the header strings read before the end
    // are still delivered.
    spec.withEntryCount = false; // ends right after the header strings
    const ReadResult r = read(buildPackage(spec), true);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.headers.size(), 5);
    EXPECT_TRUE(r.entries.isEmpty());
}

TEST_F(PackProcessTest, entryNamesThatAreNoPlainFileNameAreRefusedBeforeAnythingIsOpened)
{
    // What counts is the last component: "dir/" leaves an empty name, "a/.." and "c:\\.." leave
    // "..", and "sub/pkg.gta" leaves the name of the package being read.
    for (const QString &name : QStringList { "", ".", "..", "dir/", "a/..", "c:\\..", "pkg.gta", "sub/pkg.gta",
                                             "bad\nname", QString(QChar(0)) + "x" }) {
        // Removes the a.upg of the previous round, so the folder check below speaks for this name
        // alone.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        PackageSpec spec = twoFiles();
        spec.files[1].name = name;
        const ReadResult r = read(buildPackage(spec), true);
        EXPECT_FALSE(r.ok) << qPrintable(name);
        EXPECT_EQ(folderEntries(), QStringList({ "a.upg" })) << qPrintable(name); // earlier files stay
        EXPECT_EQ(r.entries.size(), 2);
    }
    EXPECT_EQ(PackProcess::entryFileName("a/b\\c.upg"), "c.upg");
}

TEST_F(PackProcessTest, packetCountThatIsNoNumberGivesAnEmptyFile)
{
    PackageSpec spec = twoFiles();
    spec.files[0].packetCountText = "many";
    spec.files[0].md5 = "";
    // With no data written for a.upg, the bytes of b.bin come next. Reading "bee" correctly shows
    // that the reader kept its place in the package.
    spec.files[0].data.clear(); // nothing follows the count
    const ReadResult r = read(buildPackage(spec), true);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(fileBytes("a.upg"), QByteArray());
    EXPECT_EQ(fileBytes("b.bin"), QByteArray("bee"));
}

TEST_F(PackProcessTest, packageCutShortIsRefusedWhereverItEnds)
{
    const QByteArray whole = buildPackage(twoFiles());
    PackageSpec headerOnly = twoFiles();
    headerOnly.withEntryCount = false;
    PackageSpec tableOnly = twoFiles();
    tableOnly.withData = false;
    // Building the same spec with its later parts left out gives the offsets of the section ends,
    // so the cuts follow the package layout without fixed numbers.
    const int headerEnd = buildPackage(headerOnly).size();
    const int tableEnd = buildPackage(tableOnly).size();
    // The start words fill bytes 0 to 99 and the type's byte count bytes 100 to 103. A cut at 103
    // therefore leaves three of the four count bytes.
    struct Case
    {
        const char *what;
        int size;
        bool extract;
    } cases[] = {
        { "inside the start words", 50, false },
        { "inside the type", 103, false },
        { "inside a header string", headerEnd - 2, false },
        { "inside the entry table", tableEnd - 3, false },
        { "inside the first file's packets", tableEnd + 200, true },
        { "one byte short of the end", whole.size() - 1, true },
    };
    for (const Case &c : cases) {
        // Emptied before each case but not after the last, so the check below the loop sees what
        // the package one byte short left behind.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        const ReadResult r = read(whole.left(c.size), c.extract);
        EXPECT_FALSE(r.ok) << c.what;
    }
    // Files written before the cut stay.
    EXPECT_EQ(fileBytes("a.upg"), QByteArray(5000, 'a'));
    // Cut data does not matter when only the header is read.
    EXPECT_TRUE(read(whole.left(tableEnd + 10), false).ok);
}

TEST_F(PackProcessTest, byteCountBeyondTheEndIsRefusedWithoutReading)
{
    // The count is stored with its highest byte first, so 0x7F at offset 100 makes it at least
    // 0x7F000000, or 2130706432, which is still positive as a signed 32-bit number.
    QByteArray bytes = buildPackage(twoFiles());
    // The type's byte count claims 2 GiB.
    bytes[100] = char(0x7F);
    EXPECT_FALSE(read(bytes, false).ok);
}

// A package that claims to be far larger than it is: its first bytes are real, the rest reads as zeros. The
// reader sees byte counts of 2^31 and more fit in what is left, as they would in a package of many gigabytes.
class FakedSizePackage : public QIODevice
{
public:
    FakedSizePackage(QByteArray head, qint64 size)
        : m_head(std::move(head))
        , m_size(size)
    { }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // At or past the claimed end n is zero or negative; the loop is then skipped and the
        // result is 0.
        const qint64 n = qMin(maxSize, m_size - pos());
        for (qint64 i = 0; i < n; ++i) {
            const qint64 at = pos() + i;
            // The position is narrowed to int only after it is known to lie inside m_head, so
            // offsets beyond 2 GiB are not cut off.
            data[i] = at < m_head.size() ? m_head.at(int(at)) : '\0';
        }
        return qMax<qint64>(n, 0);
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_head;
    qint64 m_size;
};

TEST_F(PackProcessTest, byteCountsOfTwoGibibytesAndMoreAreComparedWholeAndStringsCappedAt64KiB)
{
    const QByteArray whole = buildPackage(twoFiles());
    // Keeps the 100 bytes of start words and appends the given count, highest byte first, where
    // the type's byte count belongs.
    const auto withTypeCount = [&whole](quint32 count) {
        QByteArray bytes = whole.left(100);
        for (int shift : { 24, 16, 8, 0 })
            bytes.append(char((count >> shift) & 0xFF));
        return bytes;
    };
    const qint64 fiveGiB = qint64(5) << 30;
    // Both counts, 2147483648 and 4294967295, are below the claimed 5368709120 bytes, so comparing
    // with the remaining size cannot refuse them. Taken as signed 32-bit numbers they would be
    // negative.
    for (const quint32 count : { 0x80000000u, 0xFFFFFFFFu }) {
        FakedSizePackage package(withTypeCount(count), fiveGiB);
        ASSERT_TRUE(package.open(QIODevice::ReadOnly));
        ReadResult r;
        r.ok = PackProcess::instance().readPackage(package, dir.filePath("pkg.gta"), r.entries, r.type, r.headers,
                                                   false);
        EXPECT_FALSE(r.ok) << std::hex << count;
        // The count ends at byte 104, so a position below 1 MiB shows that the reader stopped
        // without consuming the claimed text.
        EXPECT_LT(package.pos(), 1 << 20) << "read on past a refused count " << std::hex << count;
    }
    // A text of exactly 64 KiB is still read.
    PackageSpec spec = twoFiles();
    // 65536 characters are accepted, and the one appended below makes 65537, which is refused.
    spec.headers = QStringList { QString(64 * 1024, 'h'), "", "", "", "" };
    EXPECT_TRUE(read(buildPackage(spec), false).ok);
    spec.headers[0].append('h');
    EXPECT_FALSE(read(buildPackage(spec), false).ok);
}

TEST_F(PackProcessTest, fileWhoseMd5DiffersFromItsEntryIsRefused)
{
    PackageSpec spec = twoFiles();
    // Only the sum in the entry changes while the data stays "bee". Without an override the
    // builder writes the true sum, as the first test shows.
    spec.files[1].md5 = md5Hex("other");
    EXPECT_FALSE(read(buildPackage(spec), true).ok);

    spec.files[1].md5 = md5Hex("bee").toUpper(); // the case of the digits does not matter
    EXPECT_TRUE(read(buildPackage(spec), true).ok);
    // "0123" consists of hex digits but is too short, so the length decides as well whether a text
    // is taken as an MD5.
    for (const QString md5 : { "", "not an md5", "0123" }) { // no MD5 text: nothing to check
        spec.files[1].md5 = md5;
        EXPECT_TRUE(read(buildPackage(spec), true).ok) << qPrintable(md5);
    }
}

TEST_F(PackProcessTest, seedCorpusOfTheFuzzTargetReadsWithoutHarm)
{
    const QDir corpus(kavrin::test::sourceDir() + QStringLiteral("/fuzz/packprocess/corpus"));
    const QStringList seeds = corpus.entryList(QDir::Files);
    // An empty or wrongly located corpus folder would otherwise let the loop pass without reading
    // a single seed.
    ASSERT_GE(seeds.size(), 5);
    int valid = 0;
    for (const QString &seed : seeds) {
        QFile file(corpus.filePath(seed));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Refused seeds are fine here; the count only makes sure that at least one seed is read
        // through to the end.
        valid += read(file.readAll(), true).ok ? 1 : 0;
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }
    EXPECT_GE(valid, 1);
}

} // namespace
