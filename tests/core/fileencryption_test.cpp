// File encryption: fixed layouts, round trips and every failure leaving no target.
#include "core/fileencryption.h"
#include "core/passphrase.h"

#include "platform/aes/qaesencryption.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The first row is one 16-byte cipher block. The second is the 32 digest digits, written as hex
// once more because the file stores them as text.
const char empty_file_hex[] = // "" encrypted with the default pass phrase, then md5("")
    "6257750d2f0eaf3390725998aac30d77"
    "6434316438636439386630306232303465393830303939386563663834323765";

class FileEncryptionTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString &name) const { return dir.filePath(name); }

    // A failed ASSERT leaves only this helper, so the calling test goes on and fails at its own
    // checks.
    void writeFile(const QString &name, const QByteArray &data) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    // A file that cannot be opened gives the same empty array as an empty file, so callers check
    // the result of run() first.
    QByteArray readFile(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Works with a new FileEncryption each time, so no path, key or parameter carries over between
    // runs. Returns 0 for success and -1 for failure.
    int run(bool encrypt, const QString &from, const QString &to, const QByteArray &phrase) const
    {
        FileEncryption crypt;
        crypt.setPaths(path(from), path(to)).setKey(phrase).setAesParams(0, 0, 2);
        return encrypt ? crypt.encryptFile() : crypt.decryptFile();
    }

    QTemporaryDir dir;
};

// Padding is added even when there is nothing to pad: 0 bytes of text become 16 of ciphertext,
// followed by 32 digest digits.
TEST_F(FileEncryptionTest, encryptsAnEmptyFileToOnePaddingBlockAndDigest)
{
    writeFile("plain", QByteArray());
    ASSERT_EQ(run(true, "plain", "sealed", core::defaultPassPhrase()), 0);
    EXPECT_EQ(readFile("sealed").toHex(), QByteArray(empty_file_hex));
}

// A text that already fills two blocks gets a third for padding: 32 + 16 + 32 = 80 bytes.
TEST_F(FileEncryptionTest, encryptsAThirtyTwoByteTextToEightyBytes)
{
    writeFile("plain", "{\"Name\":\"Kavrin\",\"Style\":\"dark\"}");
    ASSERT_EQ(run(true, "plain", "sealed", core::defaultPassPhrase()), 0);
    EXPECT_EQ(readFile("sealed").toHex(),
              "e49097f7068f6582041bbb4adf2492ed57d442e8f6d2c302a825c1726c8549ef6257750d2f0eaf3390725998aac30d77"
              "6364653633663161623133663231393462663965393537396235643636623636");
}

TEST_F(FileEncryptionTest, roundTripReturnsTheSourceBytesIntoANewFolder)
{
    // 100003 bytes leave a remainder of 3 after whole 16-byte blocks, so the last block is partly
    // padding.
    QByteArray data;
    for (int i = 0; i < 100003; ++i)
        data.append(char(i * 31 + i / 7));
    for (const QByteArray &content : { QByteArray(), QByteArray("x"), data }) {
        writeFile("plain", content);
        ASSERT_EQ(run(true, "plain", "sealed", "secret"), 0);
        // Neither "deep" nor "er" exists before the first round; decryption has to create both.
        ASSERT_EQ(run(false, "sealed", "deep/er/back", "secret"), 0);
        EXPECT_EQ(readFile("deep/er/back"), content);
    }
}

// Files are handled in pieces of 1 MiB: sizes around the piece boundary and zeros that run
// across pieces must give the layout of the one-piece cipher and come back exactly.
TEST_F(FileEncryptionTest, largeFilesMatchTheOnePieceLayoutAndComeBackExactly)
{
    const int piece = 1 << 20;
    // The shifted index in the fill changes the values every 512 bytes, so the content is not one
    // short run repeated throughout.
    QByteArray pattern(piece + 100, Qt::Uninitialized);
    for (int i = 0; i < pattern.size(); ++i)
        pattern[i] = char(i * 131 + (i >> 9));
    QByteArray trailingZeros = QByteArray("z") + QByteArray(piece + piece / 2, '\0');
    // The 0x80 is the last byte of the first piece and only zeros follow. That resembles the
    // padding of ISO 7816-4, but it is content and must not be stripped.
    QByteArray trailingMarker = QByteArray(piece - 1, 'm') + char(0x80) + QByteArray(piece, '\0');
    // The cipher key is the md5 of the pass phrase as hex text, not the phrase itself.
    const QByteArray key = FileEncryption::md5Hex("secret");
    const QAESEncryption cipher(0, 0, 2);
    for (const QByteArray &content :
         { pattern.left(piece - 1), pattern.left(piece), pattern.left(piece + 1), pattern.left(2 * piece - 16), pattern,
           trailingZeros, trailingMarker, QByteArray(2 * piece, '\0') }) {
        SCOPED_TRACE(content.size());
        writeFile("plain", content);
        ASSERT_EQ(run(true, "plain", "sealed", "secret"), 0);
        // The digest is taken from the plain content, not from the ciphertext, and is appended
        // unencrypted.
        EXPECT_EQ(readFile("sealed"), cipher.encode(content, key) + FileEncryption::md5Hex(content));
        ASSERT_EQ(run(false, "sealed", "back", "secret"), 0);
        EXPECT_EQ(readFile("back"), content);
    }
}

// Output must appear under the target name only after the whole file has passed its checks. A
// failure therefore leaves new folders uncreated or removed, and an existing target as it was.
TEST_F(FileEncryptionTest, aFailedDecryptionLeavesNoFolderAndNoPartFile)
{
    // 3 MiB make the failing run work on a file of several pieces.
    writeFile("plain", QByteArray(3 << 20, 'p'));
    ASSERT_EQ(run(true, "plain", "sealed", "secret"), 0);
    EXPECT_EQ(run(false, "sealed", "new/folder/back", "wrong"), -1);
    EXPECT_FALSE(QDir(path("new")).exists());
    // The exact list of files also reveals a temporary file left under any other name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList({ "plain", "sealed" }));

    writeFile("back", "kept");
    EXPECT_EQ(run(false, "sealed", "back", "wrong"), -1);
    EXPECT_EQ(readFile("back"), QByteArray("kept"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList({ "back", "plain", "sealed" }));
}

TEST_F(FileEncryptionTest, refusesDamagedOrForeignFilesWithoutWritingATarget)
{
    writeFile("plain", "{\"Name\":\"Kavrin\",\"Style\":\"dark\"}");
    ASSERT_EQ(run(true, "plain", "sealed", "secret"), 0);
    const QByteArray sealed = readFile("sealed");

    QByteArray flippedCipher = sealed;
    flippedCipher[5] = char(flippedCipher[5] ^ 0x01);
    QByteArray flippedDigest = sealed;
    // Always a different digit, and still a valid one: 'a' becomes 'b' and anything else becomes
    // 'a'.
    flippedDigest[sealed.size() - 3] = flippedDigest[sealed.size() - 3] == 'a' ? 'b' : 'a';
    QByteArray upperDigest = sealed.left(sealed.size() - 32) + sealed.right(32).toUpper();

    // The cut ciphertext loses 8 of its 48 bytes, and the remaining 40 are no whole number of
    // 16-byte blocks. With 31 bytes the file is one short of a digest.
    const struct
    {
        const char *what;
        QByteArray file;
        QByteArray phrase;
    } cases[] = {
        { "flipped ciphertext byte", flippedCipher, "secret" }, { "flipped digest digit", flippedDigest, "secret" },
        { "upper-case digest", upperDigest, "secret" },         { "wrong pass phrase", sealed, "secreT" },
        { "shorter than a digest", sealed.left(31), "secret" }, { "never encrypted", QByteArray(200, 'q'), "secret" },
        { "cut ciphertext", sealed.mid(8), "secret" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("damaged", c.file);
        EXPECT_EQ(run(false, "damaged", "out", c.phrase), -1);
        // All cases share the target "out", so a file left by one of them would be noticed.
        EXPECT_FALSE(QFile::exists(path("out")));
    }
}

TEST_F(FileEncryptionTest, failsOnMissingSourceUnwritableTargetOrUnsetParameters)
{
    EXPECT_EQ(run(true, "missing", "sealed", "secret"), -1);
    writeFile("plain", "abc");
    // "plain" is a file, so no folder of that name can be made to hold the target.
    EXPECT_EQ(run(true, "plain", "plain/inside", "secret"), -1);

    // Without setAesParams() encryption has to fail before a target appears, even though paths and
    // key are set.
    FileEncryption noParams;
    noParams.setPaths(path("plain"), path("sealed")).setKey("secret");
    EXPECT_EQ(noParams.encryptFile(), -1);
    EXPECT_FALSE(QFile::exists(path("sealed")));
}

TEST_F(FileEncryptionTest, refusedPathsKeepTheEarlierOnes)
{
    writeFile("plain", "abc");
    FileEncryption crypt;
    // A call with either path empty is refused as a whole. Had "other" been taken as the source,
    // encryption would fail, since no such file exists; had "x" been taken as the target, "sealed"
    // would be missing.
    crypt.setPaths(path("plain"), path("sealed")).setPaths(path("other"), QString()).setPaths(QString(), path("x"));
    crypt.setKey("secret").setAesParams(0, 0, 2);
    EXPECT_EQ(crypt.encryptFile(), 0);
    EXPECT_TRUE(QFile::exists(path("sealed")));

    // Here no valid pair was ever set, so there are no earlier paths to fall back on.
    FileEncryption fresh;
    fresh.setPaths(QString(), path("y")).setKey("secret").setAesParams(0, 0, 2);
    EXPECT_EQ(fresh.encryptFile(), -1);
}

} // namespace
