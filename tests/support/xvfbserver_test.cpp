// The benchmarks' own X server: it is read to the end of the display number it announces, which the real server
// writes as the number and its newline apart and which it dies of when the second write finds the reader gone.
#include "support/xvfbserver.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

using kavrin::bench::XvfbServer;

// Stands in for Xvfb on the PATH: starts the real server announcing to a file, then announces its display to the
// caller as the real server does, number and newline in two writes, the second a while later; like the real server,
// it ends when that write finds no reader, and a server whose caller ends goes with it.
const char *const StandIn = R"script(#!/usr/bin/env bash
trap '' PIPE
args=()
fd=""
while [ "$#" -gt 0 ]; do
  if [ "$1" = "-displayfd" ]; then fd=$2; args+=("-displayfd" 9); shift 2; else args+=("$1"); shift; fi
done
shown=$(mktemp)
"$KAVRIN_REAL_XVFB" "${args[@]}" 9>"$shown" &
server=$!
trap 'kill $server; wait $server; rm -f "$shown"; exit 0' TERM
for _ in $(seq 200); do
  [ "$(wc -l <"$shown")" -ge 1 ] && break
  sleep 0.05
done
number=$(head -n1 "$shown")
printf '%s' "$number" >&"$fd" || { kill $server; exit 1; }
sleep 0.5
printf '\n' >&"$fd" || { kill $server; wait $server; exit 1; }
wait $server
)script";

class XvfbServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString real = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (real.isEmpty())
            GTEST_SKIP() << "Xvfb is missing (scripts/setup installs it)";
        ASSERT_TRUE(m_folder.isValid());
        QFile script(m_folder.filePath(QStringLiteral("Xvfb")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(StandIn);
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_path = qgetenv("PATH");
        qputenv("KAVRIN_REAL_XVFB", real.toLocal8Bit());
        qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + m_path);
    }
    void TearDown() override
    {
        if (!m_path.isNull())
            qputenv("PATH", m_path);
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
};

TEST_F(XvfbServerTest, aServerThatAnnouncesItsDisplayInTwoWritesIsTakenAndKeepsRunning)
{
    const XvfbServer server(QSize(640, 480));
    ASSERT_FALSE(server.display().empty());
    EXPECT_EQ(server.display().rfind(':', 0), 0u);
    // Still there once the announcement has ended: it was not left to die of a reader that went away.
    QTest::qWait(700);
    EXPECT_TRUE(XvfbServer::reachable(server.display()));
}

} // namespace
