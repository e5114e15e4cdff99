// OS layer: disk space, its test provider, screen sizes, thread ids and names, user ids.
#include "platform/os/os.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <thread>

#include <unistd.h>

namespace {

// Compares the OS layer with facts the test can establish on its own: a temporary folder, a
// replaced disk query, a second thread, the /proc entry of a thread and getuid. The disk space
// provider is process-wide, so its test clears it before ending. The thread tests join their
// thread before reading what it wrote, which keeps the shared locals free of races.
TEST(PlatformOs, readsDiskSpaceOfAnExistingFolderOrItsNearestParent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The second path does not exist; its nearest existing parent is the temporary folder, so the
    // query must still succeed.
    for (const QString &path : { dir.path(), dir.path() + QStringLiteral("/not/yet/there") }) {
        const platform::DiskSpace space = platform::diskSpace(path);
        EXPECT_TRUE(space.ok) << path.toStdString();
        EXPECT_GT(space.totalFree, 0u);
        EXPECT_GE(space.total, space.totalFree);
        // Free space for the caller can be smaller than the total free space, for instance where a
        // file system reserves blocks for root, so equality is not required.
        EXPECT_GE(space.totalFree, space.freeForCaller);
    }
    const platform::DiskSpace none = platform::diskSpace(QString());
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.total, 0u);
}

TEST(PlatformOs, testProviderReplacesTheQueryUntilCleared)
{
    // Ignores the path and reports 7 bytes in total, a size no real file system has, so the value
    // tells the provider and the system query apart.
    platform::setDiskSpaceProviderForTesting([](const QString &) {
        platform::DiskSpace s;
        s.ok = true;
        s.total = 7;
        return s;
    });
    EXPECT_EQ(platform::diskSpace(QStringLiteral("/")).total, 7u);
    platform::setDiskSpaceProviderForTesting({});
    EXPECT_NE(platform::diskSpace(QStringLiteral("/")).total, 7u);
}

// Holds under Qt's offscreen platform, whose default screen is 800 x 600; on a real display the
// sizes would differ.
TEST(PlatformOs, offscreenScreenHasItsFixedSize)
{
    EXPECT_EQ(platform::desktopResolution(), QSize(800, 600));
    EXPECT_EQ(platform::primaryScreenSize(), QSize(800, 600));
}

TEST(PlatformOs, threadIdsDifferBetweenThreads)
{
    const quint64 mine = platform::nativeThreadId();
    quint64 other = 0;
    // The calling thread stays alive meanwhile, so the system cannot hand its id to the new
    // thread.
    std::thread([&other] { other = platform::nativeThreadId(); }).join();
    EXPECT_NE(mine, 0u);
    EXPECT_NE(mine, other);
    EXPECT_EQ(mine, platform::nativeThreadId());
}

// The name the system lists for the calling thread, cut to its 15 bytes when longer.
TEST(PlatformOs, aThreadNamesItselfAsTheSystemListsIt)
{
    for (const auto &[name, listed] :
         { std::pair { "resultParser", "resultParser" }, std::pair { "aNameLongerThanFifteen", "aNameLongerThan" } }) {
        QByteArray seen;
        // The copy name = name is needed because C++17 lambdas cannot capture a structured binding
        // directly. The thread reads its own entry while it runs, since /proc drops the entry when
        // the thread ends. If the file cannot be opened, seen stays empty and the comparison
        // fails.
        std::thread([&, name = name] {
            platform::setCurrentThreadName(QString::fromLatin1(name));
            QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(platform::nativeThreadId()));
            if (comm.open(QIODevice::ReadOnly))
                seen = comm.readAll().trimmed();
        }).join();
        EXPECT_EQ(seen.toStdString(), listed);
    }
}

TEST(PlatformOs, userIdIsTheProcessOwner)
{
    // getuid gives the real user id, not the effective one, which differs in a setuid process.
    EXPECT_EQ(platform::userId(), quint64(::getuid()));
}

} // namespace
