// The limits on imported files: a file's size decides, at the limit and one byte over, and how a limit reads.
#include "core/importlimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Checks how an import limit is applied and how it is worded. Sparse files, a folder and a device
// go through tooLarge(), and the same limits then go through sizeText() and refusal().
TEST(ImportLimitsTest, aFileIsTooLargeOnlyPastItsLimitOrWhenItIsNoPlainFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const qint64 limit = ImportLimits::HandEyeFileBytes;
    // resize() sets the length without writing data, so even large sizes cost little. EXPECT is
    // used because ASSERT cannot return from a lambda that yields a QString.
    const auto sparse = [&folder](const QString &name, qint64 size) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return path;
    };
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    // With the limit of 1048576 bytes, 1048577 is the first size refused. A missing path is not
    // too large, while /dev/zero is refused although reading it never ends.
    const struct
    {
        QString path;
        bool tooLarge;
    } rows[] = {
        { sparse("empty", 0), false },       { sparse("at", limit), false },
        { sparse("over", limit + 1), true }, { folder.filePath("missing"), false },
        { folder.filePath("folder"), true }, { QStringLiteral("/dev/zero"), true },
    };
    for (const auto &row : rows)
        EXPECT_EQ(ImportLimits::tooLarge(row.path, limit), row.tooLarge) << row.path.toStdString();
}

TEST(ImportLimitsTest, theRefusalNamesTheLimitInItsUnit)
{
    EXPECT_EQ(ImportLimits::sizeText(ImportLimits::HandEyeFileBytes), "1 MiB");
    EXPECT_EQ(ImportLimits::sizeText(ImportLimits::OfflinePictureBytes), "64 MiB");
    EXPECT_EQ(ImportLimits::sizeText(ImportLimits::FirmwareBatchPackageBytes), "1 GiB");
    // 1536 bytes are 1.5 KiB and read as 2 KiB, so the fraction is not cut off.
    EXPECT_EQ(ImportLimits::sizeText(1536), "2 KiB");
    EXPECT_EQ(ImportLimits::refusal(ImportLimits::HandEyeFileBytes), QStringLiteral("文件大于1 MiB，无法导入"));
    EXPECT_EQ(ImportLimits::refusal(ImportLimits::OfflinePictureBytes, "/a/b.png"),
              QStringLiteral("文件大于64 MiB，无法导入: /a/b.png"));
}
