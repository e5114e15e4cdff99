// The project archive file: its byte format, round trip, refusals of damaged and hostile archives, and the
// migration of projects from older sensors.
#include "core/fileencryption.h"
#include "model/projectconfig.h"
#include "projects/projectarchive.h"
#include "projects/projectmigration.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <tuple>

namespace {

// The default key of writeArchive; a test that needs a mismatch passes another phrase either when
// writing or when reading.
const QByteArray Phrase = "quartzfable";

// Creates missing parent folders first. A failed ASSERT leaves just this helper: the failure is
// recorded, but the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so comparing with non-empty content also proves
// that the file exists. A missing file and an empty one look the same here.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A ZIP with the given entries (name, bytes, Unix file type bits), encrypted as archives are.
void writeArchive(const QString &zipPath, const QString &archivePath,
                  const QList<std::tuple<QString, QByteArray, quint32>> &entries, const QByteArray &phrase = Phrase)
{
    {
        QuaZip zip(zipPath);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        for (const auto &[name, bytes, type] : entries) {
            QuaZipNewInfo info(name);
            // The upper 16 bits of a ZIP entry's external attributes hold the Unix mode. A regular
            // file gives 0100000 | 0644 = 0100644, which is 0x81A4, stored as 0x81A40000. The type
            // is unsigned, so the shift into the top bit is well defined.
            info.externalAttr = (type | 0644) << 16;
            QuaZipFile file(&zip);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly, info));
            file.write(bytes);
            // The entries share one QuaZip, which writes one entry at a time, so this one has to
            // be closed before the next is opened.
            file.close();
        }
        // Closing writes the ZIP's central directory. It has to happen before the encryption below
        // reads the file, or the archive would hold an incomplete ZIP.
        zip.close();
    }
    // Encrypting directly, without ProjectArchive::write, lets a test pack names and entry types
    // that could not come from an ordinary folder. The settings must match those the reader uses,
    // or each test would see a damaged archive.
    FileEncryption cipher;
    cipher.setPaths(zipPath, archivePath).setKey(phrase).setAesParams(0, 0, 2);
    ASSERT_EQ(cipher.encryptFile(), 0);
}

// These are the file type bits of a Unix mode. Folder entries in the tests below use 0040000.
constexpr quint32 RegularFile = 0100000;
constexpr quint32 SymbolicLink = 0120000;

} // namespace

TEST(ProjectArchiveTest, archiveIsTheEncryptedZipFollowedByItsMd5AndReadsBackWhole)
{
    QTemporaryDir work;
    const QString staging = work.filePath("projs");
    writeFile(staging + "/abc/abc.cfg", "{\"Uuid\": \"{abc}\"}");
    writeFile(staging + "/abc/t1/pattern.bmp", QByteArray(3000, 'p'));
    const QString archive = work.filePath("out/P001-one.projs");
    ASSERT_EQ(ProjectArchive::write(staging, work.filePath("temporary.projs"), archive, Phrase).status,
              ProjectArchive::Status::Ok);
    // The second argument of write names its working file for the plain ZIP, which must not
    // outlive the call.
    EXPECT_FALSE(QFile::exists(work.filePath("temporary.projs")));

    // The byte format, checked independently: AES blocks, then 32 lower-case hex digits of the plain ZIP's MD5.
    const QByteArray bytes = readAll(archive);
    ASSERT_GT(bytes.size(), 32);
    // AES works on blocks of 16 bytes, so what remains without the 32 digits has to be a multiple
    // of 16.
    EXPECT_EQ((bytes.size() - 32) % 16, 0);
    FileEncryption cipher;
    cipher.setPaths(archive, work.filePath("plain.zip")).setKey(Phrase).setAesParams(0, 0, 2);
    ASSERT_EQ(cipher.decryptFile(), 0);
    const QByteArray zip = readAll(work.filePath("plain.zip"));
    EXPECT_TRUE(zip.startsWith("PK\x03\x04"));
    // The digest covers the plain ZIP and not the encrypted bytes. A reader can therefore check it
    // only by decrypting, and the same check catches a wrong phrase and changed content.
    EXPECT_EQ(bytes.right(32), QCryptographicHash::hash(zip, QCryptographicHash::Md5).toHex());

    const QString extraction = work.filePath("projs_in");
    const ProjectArchive::Result read = ProjectArchive::read(archive, extraction, Phrase);
    ASSERT_EQ(read.status, ProjectArchive::Status::Ok);
    EXPECT_EQ(readAll(extraction + "/abc/abc.cfg"), QByteArray("{\"Uuid\": \"{abc}\"}"));
    EXPECT_EQ(readAll(extraction + "/abc/t1/pattern.bmp"), QByteArray(3000, 'p'));
    // Two folders were packed as well, but the result lists just the files.
    EXPECT_EQ(read.files.size(), 2);
}

TEST(ProjectArchiveTest, wrongPassPhraseOrDamagedTailIsRefused)
{
    QTemporaryDir work;
    const QString archive = work.filePath("a.projs");
    writeArchive(work.filePath("a.zip"), archive, { { "abc/abc.cfg", "{}", RegularFile } });
    // A wrong phrase decrypts to bytes that do not match the stored digest, so it gives the same
    // status as real damage and a caller cannot tell the two apart.
    EXPECT_EQ(ProjectArchive::read(archive, work.filePath("in"), "another phrase").status,
              ProjectArchive::Status::Damaged);

    QByteArray bytes = readAll(archive);
    // The last digit becomes 1 if it was 0 and otherwise 0. It thus changes in any case and
    // remains a hex digit, so the refusal has to come from the comparison of digests and not from
    // the format.
    bytes[bytes.size() - 1] = bytes.at(bytes.size() - 1) == '0' ? '1' : '0';
    writeFile(work.filePath("tail.projs"), bytes);
    EXPECT_EQ(ProjectArchive::read(work.filePath("tail.projs"), work.filePath("in"), Phrase).status,
              ProjectArchive::Status::Damaged);
    // Twenty bytes cannot even hold the 32 digits, so the reader has to check the length before it
    // splits off the tail.
    writeFile(work.filePath("short.projs"), bytes.left(20));
    EXPECT_EQ(ProjectArchive::read(work.filePath("short.projs"), work.filePath("in"), Phrase).status,
              ProjectArchive::Status::Damaged);
    EXPECT_FALSE(QFileInfo::exists(work.filePath("in/temporary.projs")));
}

TEST(ProjectArchiveTest, hostileEntriesRefuseTheWholeArchiveAndWriteNothingOutside)
{
    // The names climb out at the start or after a normal folder, are absolute, carry a drive
    // letter or use backslashes. The link could redirect later entries, and the last name is that
    // of the reader's own working file in the extraction folder.
    const QList<QPair<QString, quint32>> hostile {
        { "../evil.txt", RegularFile },     { "abc/../../evil.txt", RegularFile }, { "/tmp/evil.txt", RegularFile },
        { "C:/evil.txt", RegularFile },     { "abc\\..\\evil.txt", RegularFile },  { "abc/link", SymbolicLink },
        { "temporary.projs", RegularFile },
    };
    for (const auto &[name, type] : hostile) {
        SCOPED_TRACE(name.toStdString());
        // A fresh folder for each name keeps a file left by one case from deciding the next.
        QTemporaryDir work;
        const QString archive = work.filePath("h.projs");
        // A harmless entry first: it must not be extracted either.
        writeArchive(work.filePath("h.zip"), archive,
                     { { "abc/abc.cfg", "{}", RegularFile }, { name, "../../etc/passwd", type } });
        // The target lies two levels down so that an escape lands where the test can see it: from
        // data/projs_in both "../evil.txt" and "abc/../../evil.txt" lead to data/evil.txt.
        const QString extraction = work.filePath("data/projs_in");
        EXPECT_EQ(ProjectArchive::read(archive, extraction, Phrase).status, ProjectArchive::Status::Damaged);
        // The folder itself must be absent, which holds only if the names are checked before the
        // first entry is extracted.
        EXPECT_FALSE(QFileInfo::exists(extraction));
        EXPECT_FALSE(QFileInfo::exists(work.filePath("evil.txt")));
        EXPECT_FALSE(QFileInfo::exists(work.filePath("data/evil.txt")));
    }
    EXPECT_FALSE(QFileInfo::exists("/tmp/evil.txt"));
}

TEST(ProjectArchiveTest, archiveWithoutFilesIsEmpty)
{
    QTemporaryDir work;
    // The trailing slash and the type 0040000 make this a folder entry. The ZIP and its digest are
    // in order, so the status is Empty and not Damaged.
    writeArchive(work.filePath("e.zip"), work.filePath("e.projs"), { { "abc/", QByteArray(), 0040000 } });
    EXPECT_EQ(ProjectArchive::read(work.filePath("e.projs"), work.filePath("in"), Phrase).status,
              ProjectArchive::Status::Empty);
}

namespace {

// Counts the writes that pass a file size limit: with the limit set low, a count of 0 shows that nothing large
// was written while it held.
volatile sig_atomic_t oversizedWrites = 0;

// Holds for the whole process while the object lives, so it must enclose just the call under test.
// The count is read after the object is gone, when gtest can write its output without the limit.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Each limit starts its own count; the destructor leaves the number for the test to read.
        oversizedWrites = 0;
        getrlimit(RLIMIT_FSIZE, &m_before);
        // The handler has to be in place before the limit drops, since SIGXFSZ ends the process by
        // default. With a handler the write merely fails and is counted.
        m_handler = signal(SIGXFSZ, [](int) { oversizedWrites = oversizedWrites + 1; });
        rlimit limit = m_before;
        // Only the soft limit is lowered. An ordinary process may raise it again up to the hard
        // limit, but could not undo a lower hard limit.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so there is no moment with the low limit and the
        // default, fatal signal action.
        setrlimit(RLIMIT_FSIZE, &m_before);
        signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before {};
    sighandler_t m_handler = nullptr;
};

// Gives the same bytes on each run, and bytes that hardly compress. The state wraps modulo 2^32
// and its top byte is used, as the low bits of such a generator repeat quickly. From 12345 the
// first state is 87628868, whose top byte is 5.
QByteArray noise(int size)
{
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (char &c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = char(state >> 24);
    }
    return bytes;
}

} // namespace

TEST(ProjectArchiveTest, sizeRatioAndEntryLimitsRefuseBeforeAnythingIsExtracted)
{
    QTemporaryDir work;
    const auto archiveOf
        = [&work](const QString &name, const QList<std::tuple<QString, QByteArray, quint32>> &entries) {
              const QString path = work.filePath(name + ".projs");
              writeArchive(work.filePath(name + ".zip"), path, entries);
              return path;
          };
    // Present in each archive here, so that a refusal is due to sizes or counts and not to a
    // missing project file.
    const auto cfg = std::make_tuple(QStringLiteral("abc/abc.cfg"), QByteArray("{}"), RegularFile);
    // 100 KiB that pack about twenty to one, as pictures with plain areas do.
    const QByteArray picture = noise(4096).repeated(25);
    QList<std::tuple<QString, QByteArray, quint32>> crowd { cfg };
    // Together with cfg this makes MaxEntries + 1 entries, one too many. The entries are empty, so
    // the size limits play no part.
    for (int i = 0; i < ProjectArchive::MaxEntries; ++i)
        crowd.append({ QStringLiteral("abc/e%1").arg(i), QByteArray(), RegularFile });
    ProjectArchive::Limits lowered;
    lowered.maxBytes = 250 * 1024;
    lowered.maxEntries = 3;

    const struct
    {
        const char *name;
        QString archive;
        ProjectArchive::Limits limits;
    } cases[] = {
        // 8 MiB of zeros packs into a few kilobytes: a ratio of about a thousand.
        { "zip bomb", archiveOf("bomb", { cfg, { "abc/zeros.bin", QByteArray(8 << 20, '\0'), RegularFile } }),
          ProjectArchive::Limits() },
        { "declared sizes above the lowered budget",
          archiveOf("big",
                    { cfg,
                      { "abc/a.bmp", picture, RegularFile },
                      { "abc/b.bmp", picture, RegularFile },
                      { "abc/c.bmp", picture, RegularFile } }),
          [&] {
              // Only the byte budget is lowered, because this archive has four entries and lowered
              // would refuse it for their number as well. Three pictures of 102400 bytes make
              // 307200, above the budget of 256000.
              ProjectArchive::Limits l;
              l.maxBytes = 250 * 1024;
              return l;
          }() },
        { "more entries than a project holds", archiveOf("crowd", crowd), ProjectArchive::Limits() },
        { "more entries than the lowered count",
          archiveOf(
              "four",
              { cfg, { "abc/1", "1", RegularFile }, { "abc/2", "2", RegularFile }, { "abc/3", "3", RegularFile } }),
          lowered },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString extraction = work.filePath("data/projs_in");
        ProjectArchive::Status status;
        {
            // Room for the decrypted ZIP, which is no larger than the archive, and for nothing the size of an entry.
            FileSizeLimit limit(QFileInfo(c.archive).size() + 4096);
            status = ProjectArchive::read(c.archive, extraction, Phrase, c.limits).status;
        }
        EXPECT_EQ(status, ProjectArchive::Status::Damaged);
        // A reader that noticed the size while extracting and then cleaned up would also report
        // Damaged and leave no folder; the count tells the difference.
        EXPECT_EQ(oversizedWrites, 0) << "an entry was being written";
        EXPECT_FALSE(QFileInfo::exists(extraction));
    }

    // The archive file itself is refused above the budget before it is decrypted, however little it holds.
    const QString small = archiveOf("small", { cfg });
    ProjectArchive::Limits tiny;
    // One byte below the size of the archive is refused and the exact size, set further down, is
    // accepted: the limit is inclusive.
    tiny.maxBytes = QFileInfo(small).size() - 1;
    EXPECT_EQ(ProjectArchive::read(small, work.filePath("in"), Phrase, tiny).status, ProjectArchive::Status::Damaged);
    EXPECT_FALSE(QFileInfo::exists(work.filePath("in")));
    tiny.maxBytes += 1;
    EXPECT_EQ(ProjectArchive::read(small, work.filePath("in"), Phrase, tiny).status, ProjectArchive::Status::Ok);
    // A project's worth of pictures and a full count of entries still read.
    EXPECT_EQ(ProjectArchive::read(cases[1].archive, work.filePath("in"), Phrase).status, ProjectArchive::Status::Ok);
    // Without the last entry exactly MaxEntries remain, the largest count that is accepted.
    crowd.removeLast();
    EXPECT_EQ(ProjectArchive::read(archiveOf("full", crowd), work.filePath("in"), Phrase).status,
              ProjectArchive::Status::Ok);
}

TEST(ProjectArchiveTest, archiveOfTheWrongDigestWritesNothingHoweverLarge)
{
    QTemporaryDir work;
    const QString extraction = work.filePath("data/projs_in");
    // A gigabyte of holes: cheap to make, read as zeros, and no archive of ours.
    const QString foreign = work.filePath("foreign.projs");
    {
        QFile file(foreign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(1) << 30));
    }
    // A real archive whose last byte of content is changed: it decrypts to a ZIP that the digest refuses.
    const QString altered = work.filePath("altered.projs");
    writeArchive(work.filePath("a.zip"), altered,
                 { { "abc/abc.cfg", "{}", RegularFile }, { "abc/t1/pattern.bmp", noise(300000), RegularFile } });
    QByteArray bytes = readAll(altered);
    // The last 32 bytes are the digest, so the byte 40 from the end lies in the last encrypted
    // block. XOR with a non-zero value is sure to change it.
    bytes[bytes.size() - 40] = char(bytes.at(bytes.size() - 40) ^ 0x5a);
    writeFile(altered, bytes);

    for (const QString &archive : { foreign, altered }) {
        SCOPED_TRACE(qPrintable(archive));
        ProjectArchive::Status status;
        {
            // Both archives are far larger than 64 KiB, as the noise does not compress. Decrypting
            // to the disk before checking the digest would pass the limit and be counted.
            FileSizeLimit limit(64 * 1024);
            status = ProjectArchive::read(archive, extraction, Phrase).status;
        }
        EXPECT_EQ(status, ProjectArchive::Status::Damaged);
        EXPECT_EQ(oversizedWrites, 0) << "the archive was being decrypted to the disk";
        EXPECT_FALSE(QFileInfo::exists(work.filePath("data"))) << "not even the folder is made";
    }
}

// --- Migration -----------------------------------------------------------------------------------------------

TEST(ProjectMigrationTest, versionsCompareByTheirNumbers)
{
    struct Case
    {
        const char *a;
        const char *b;
        int sign;
    };
    // Parts compare as numbers, so 10.0 is above 2.0 and 1.10 above 1.9, where a text comparison
    // would say the opposite. Missing parts count as 0, which makes 2, 2.0 and 2.0.0 equal.
    for (const Case &c :
         { Case { "1.9", "2.0", -1 }, Case { "2.0", "2.0.0", 0 }, Case { "2", "2.0", 0 }, Case { "2.1", "2.0", 1 },
           Case { "10.0", "2.0", 1 }, Case { "", "2.0", -1 }, Case { "1.10", "1.9", 1 }, Case { "v1", "2.0", 1 } }) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int result = ProjectMigration::compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        // Reduced to its sign, since the size of the result is not part of the contract.
        EXPECT_EQ(result < 0 ? -1 : result > 0 ? 1 : 0, c.sign);
    }
}

namespace {

// Builds one template with one element that holds a tool per type. Type 2, delay 40 and the
// benchmark 7, 8 are non-zero so that a reset or a copy made by the migration can be seen.
ProjectConfig oldProject(const QString &version, const QList<int> &toolTypes)
{
    ProjectConfig project;
    project.Uuid = "{ab-cd}";
    project.ProjectVersion = version;
    project.Type = 2;
    project.Camera.Delay = 40;
    XStruct::TemplateData templ;
    templ.Uuid = "{t-1}";
    XStruct::ElementData element;
    int n = 0;
    for (int type : toolTypes) {
        XStruct::ToolData tool;
        // The tools are numbered from 0. The first is {12-30}, which reappears as 1230 in the mask
        // file's name.
        tool.Uuid = QStringLiteral("{12-3%1}").arg(n++);
        tool.Type = type;
        tool.FixBenchmarkX = 7;
        tool.FixBenchmarkY = 8;
        tool.PatternPath = "/a/b/p.bmp";
        element.ToolDataList.append(tool);
    }
    templ.ElementList.append(element);
    project.TemplateList.append(templ);
    return project;
}

// Relies on a project with at least one template and one element, as oldProject makes it; first()
// on an empty list is not allowed.
QList<int> toolTypes(const ProjectConfig &project)
{
    QList<int> types;
    for (const XStruct::ToolData &tool : project.TemplateList.first().ElementList.first().ToolDataList)
        types.append(tool.Type);
    return types;
}

} // namespace

TEST(ProjectMigrationTest, onlyOlderProjectsOfTheFirstFamilyAreRenumbered)
{
    const QString note = QString::fromUtf8("方案配置导入设备输出模块不兼容，需重新配置");
    struct Case
    {
        const char *version;
        const char *device;
        QList<int> types;
        int delay;
        int projectType;
        QString notes;
    };
    // Below version 2.0 the delay is reset for both devices, but tools and project type change
    // just for the mx names. The note comes once per tool, so three tools give three lines, even
    // though type 10 keeps its number. An empty version counts as old.
    const Case cases[] = {
        { "1.9", "mx1.2.0", { 2, 22, 10 }, 0, 0, note + "\n" + note + "\n" + note },
        { "1.9", "mz1.2.0", { 2, 22, 10 }, 0, 2, QString() },
        { "", "mx1.0", { 8 }, 0, 0, note },
        { "2.0", "mx1.0", { 2, 22, 10 }, 40, 2, QString() },
        { "2.1", "mx1.0", { 2, 22, 10 }, 40, 2, QString() },
        { "10.0", "mx1.0", { 2, 22, 10 }, 40, 2, QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.device);
        ProjectConfig project = oldProject(QString::fromLatin1(c.version), c.types);
        const QString notes = ProjectMigration::importFromDeviceVersion(project, QString::fromLatin1(c.device),
                                                                        QDir::tempPath(), project.Uuid);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(project.Camera.Delay, c.delay);
        EXPECT_EQ(project.Type, c.projectType);
        // The expectation uses the same mapping as the migration, so the loop shows when the
        // mapping is applied; the fixed pairs after it show what it contains.
        QList<int> expected = c.types;
        if (!c.notes.isEmpty()) {
            for (int &type : expected)
                type = ProjectMigration::currentToolType(type);
        }
        EXPECT_EQ(toolTypes(project), expected);
    }
    // Old 2 is the figure presence tool (3), 22 joins 8 as blob counting (20), 10 has no pair and stays.
    EXPECT_EQ(ProjectMigration::currentToolType(2), 3);
    EXPECT_EQ(ProjectMigration::currentToolType(22), 20);
    EXPECT_EQ(ProjectMigration::currentToolType(8), 20);
    EXPECT_EQ(ProjectMigration::currentToolType(10), 10);
}

TEST(ProjectMigrationTest, oldMaskMatrixBecomesAMaskFileInTheArchivedTemplateFolder)
{
    QTemporaryDir extraction;
    // The folder uses the plain uuids, without braces and hyphens: {ab-cd} becomes abcd and {t-1}
    // becomes t1.
    QDir().mkpath(extraction.filePath("abcd/t1"));
    ProjectConfig project = oldProject("1.0", { 1 });
    // A reference into the project, so the checks after the import see the fields it changed.
    XStruct::ToolData &tool = project.TemplateList.first().ElementList.first().ToolDataList.first();
    const QByteArray matrix(30 * 40, '\x7f');
    tool.TraincvMat
        = QJsonObject { { "cvMat", QString::fromLatin1(matrix.toBase64()) }, { "cvMatRows", 30 }, { "cvMatCols", 40 } };
    ProjectMigration::importFromDeviceVersion(project, "mx1.0", extraction.path(), project.Uuid);
    // The path joins the folder of PatternPath, /a/b, with the plain tool uuid 1230. The bytes
    // themselves go to the extracted template folder.
    EXPECT_EQ(tool.CorrMaskPath, QStringLiteral("/a/b/1230.mask"));
    EXPECT_EQ(tool.MaskWidth, 30);
    EXPECT_EQ(tool.MaskHeight, 40);
    EXPECT_EQ(tool.BenchmarkX, 7);
    EXPECT_EQ(readAll(extraction.filePath("abcd/t1/1230.mask")), matrix);
    EXPECT_EQ(tool.CorrMaskMd5, QString::fromLatin1(QCryptographicHash::hash(matrix, QCryptographicHash::Md5).toHex()));

    // An archived uuid holding a path is never used to build one.
    ProjectConfig hostile = oldProject("1.0", { 1 });
    hostile.TemplateList.first().ElementList.first().ToolDataList.first().TraincvMat = tool.TraincvMat;
    // The project's own uuid is harmless here; the one passed as the folder name is not. An empty
    // digest shows that the matrix was not turned into a mask file.
    ProjectMigration::importFromDeviceVersion(hostile, "mx1.0", extraction.path(), "{../../x}");
    EXPECT_TRUE(hostile.TemplateList.first().ElementList.first().ToolDataList.first().CorrMaskMd5.isEmpty());
}

// Writes the fuzz target's seed corpus of valid and hostile archives (set KAVRIN_ARCHIVE_CORPUS_DIR).
TEST(ProjectArchiveTest, writesTheSeedCorpusWhenAsked)
{
    const QString folder = qEnvironmentVariable("KAVRIN_ARCHIVE_CORPUS_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KAVRIN_ARCHIVE_CORPUS_DIR not set";
    QDir().mkpath(folder);
    QTemporaryDir work;
    const QByteArray cfg = "{\"Uuid\": \"{ab-cd}\", \"Name\": \"seed\", \"ProjectVersion\": \"2.0\"}";
    const QList<QPair<QString, QList<std::tuple<QString, QByteArray, quint32>>>> seeds {
        { "valid", { { "abcd/abcd.cfg", cfg, RegularFile }, { "abcd/t1/pattern.bmp", "BM..", RegularFile } } },
        { "dotdot", { { "abcd/abcd.cfg", cfg, RegularFile }, { "../evil.txt", "x", RegularFile } } },
        { "absolute", { { "/tmp/evil.txt", "x", RegularFile } } },
        { "backslash", { { "abcd\\..\\..\\evil.txt", "x", RegularFile } } },
        { "symlink", { { "abcd/link", "/etc/passwd", SymbolicLink } } },
        { "uuiddotdot", { { "abcd/abcd.cfg", "{\"Uuid\": \"{../../x}\"}", RegularFile } } },
        { "emptyfolder", { { "abcd/", QByteArray(), 0040000 } } },
    };
    // The plain ZIPs stay in the temporary folder, so the corpus receives just the encrypted
    // archives.
    for (const auto &[name, entries] : seeds)
        writeArchive(work.filePath(name + ".zip"), QDir(folder).filePath(name + ".projs"), entries);
    writeArchive(work.filePath("w.zip"), QDir(folder).filePath("wrongphrase.projs"),
                 { { "abcd/abcd.cfg", cfg, RegularFile } }, "not the phrase");
    // Starts from the valid seed, so it has to follow the loop that writes it.
    QByteArray damaged = readAll(QDir(folder).filePath("valid.projs"));
    // The third byte from the end is part of the digest, and z is no hex digit, so the tail cannot
    // match.
    damaged[damaged.size() - 3] = 'z';
    writeFile(QDir(folder).filePath("damagedtail.projs"), damaged);
}
