// Checks the test harness itself: private folders and the per-test network namespace.
#include "support/private_network.h"

#include <QDir>
#include <QStandardPaths>

TEST(Harness, givesEveryTestProcessPrivateFolders)
{
    const QString program = qEnvironmentVariable("KAVRIN_PROGRAM_DIR");
    ASSERT_FALSE(program.isEmpty());
    EXPECT_TRUE(QDir(program).exists());
    EXPECT_TRUE(QDir::homePath().startsWith(QDir::tempPath()));
}

TEST(Harness, runsNetworkTestsInANamespaceWithOnlyLoopback)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
}
