// The ping probe: address check, reply test and waits, against a fake ping on PATH.
#include "platform/net/pingprobe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Puts an executable "ping" script first on PATH for the lifetime of the object.
class FakePing
{
public:
    // Takes the script body without its interpreter line. The file is closed before use so that
    // the text is flushed and the system does not refuse to execute a file still open for writing.
    explicit FakePing(const QByteArray &body)
    {
        const QString path = m_dir.filePath(QStringLiteral("ping"));
        QFile script(path);
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\n" + body);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_oldPath = qgetenv("PATH");
        // The folder goes in front so this ping wins the lookup; the old PATH stays behind it
        // because the scripts themselves need touch, dirname and sleep.
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_oldPath);
    }
    // PATH is restored before m_dir, a member, removes the folder, so PATH does not point at a
    // deleted directory.
    ~FakePing() { qputenv("PATH", m_oldPath); }
    // File a script creates beside itself, through dirname of $0, to show that it ran or to record
    // its arguments.
    QString marker() const { return m_dir.filePath(QStringLiteral("ran")); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

} // namespace

TEST(PingProbe, acceptsOnlyDottedIpv4Literals)
{
    const struct
    {
        const char *text;
        bool accepted;
    } cases[] = { { "192.168.1.10", true }, { "127.0.0.1", true },  { "", false },         { "1.2.3", false },
                  { "01.2.3.4", false },    { "256.1.1.1", false }, { "-f", false },       { "1.2.3.4; x", false },
                  { " 1.2.3.4", false },    { "::1", false },       { "localhost", false } };
    for (const auto &c : cases)
        EXPECT_EQ(platform::isIpv4Literal(QString::fromLatin1(c.text)), c.accepted) << c.text;
}

TEST(PingProbe, refusedAddressStartsNoProcess)
{
    for (const char *text : { "-f", "1.2.3.4; x", "", "::1", "1.2.3" }) {
        // This script would count as a successful reply if it ran, so the false results can only
        // come from the address check. A new object per address gives a new folder, so no marker
        // is left over from the previous round.
        FakePing fake("touch \"$(dirname \"$0\")/ran\"\necho 'ttl=64'\nexit 0\n");
        const platform::PingResult r = platform::pingProbe().ping(QString::fromLatin1(text), 0, 1000);
        EXPECT_FALSE(r.started) << text;
        EXPECT_FALSE(r.answered) << text;
        EXPECT_FALSE(QFile::exists(fake.marker())) << text;
    }
}

// A reply needs both exit code 0 and a ttl field, matched in either letter case. "ttl=64" with
// exit code 1 is no answer, and neither is exit code 0 with other text. Started and finished hold
// in all five cases, as they describe the process and not the reply.
TEST(PingProbe, judgesTheReplyByExitCodeAndTtl)
{
    const struct
    {
        const char *script;
        bool answered;
    } cases[] = {
        { "echo '64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=0.1 ms'\nexit 0\n", true },
        { "echo '64 bytes from 10.0.0.1: icmp_seq=1 TTL=64 time=0.1 ms'\nexit 0\n", true },
        { "exit 1\n", false },
        { "echo 'ttl=64'\nexit 1\n", false },
        { "echo 'no reply'\nexit 0\n", false },
    };
    for (const auto &c : cases) {
        FakePing fake(c.script);
        const platform::PingResult r = platform::pingProbe().ping(QStringLiteral("10.0.0.1"), 0, 5000);
        EXPECT_TRUE(r.started);
        EXPECT_TRUE(r.finished);
        EXPECT_EQ(r.answered, c.answered) << c.script;
    }
}

TEST(PingProbe, passesTheAddressAfterDoubleDash)
{
    // Writes each argument followed by a space; trimmed() below removes the last one. The exact
    // comparison also pins the order: "--" ends the options, so ping cannot read the address as
    // one.
    FakePing fake("printf '%s ' \"$@\" > \"$(dirname \"$0\")/ran\"\nexit 0\n");
    platform::pingProbe().ping(QStringLiteral("10.0.0.1"), 0, 5000);
    QFile args(fake.marker());
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll().trimmed(), QByteArray("-n -c 1 -W 1 -- 10.0.0.1"));
}

TEST(PingProbe, endsAHangingPingAfterItsWaits)
{
    // With exec, sleep takes over the shell's process, so ending the started process ends the
    // sleep as well instead of leaving a child that holds the output open.
    FakePing fake("exec sleep 30\n");
    QElapsedTimer clock;
    clock.start();
    const platform::PingResult r = platform::pingProbe().ping(QStringLiteral("10.0.0.1"), 300, 300);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.finished);
    EXPECT_FALSE(r.answered);
    // The bound is far above the two waits of 300 ms, to allow for a slow machine, yet below the
    // 30 s sleep, so a probe that waited for the script to end would fail.
    EXPECT_LT(clock.elapsed(), 20000);
}

// No FakePing here: the ping found on PATH is run. Loopback needs no other host, and the output is
// printed on failure to show what ping said.
TEST(PingProbe, realPingOfLoopbackIsAnswered)
{
    if (qEnvironmentVariable("KAVRIN_NETNS") != QLatin1String("1"))
        GTEST_SKIP() << "runs only in the private network namespace";
    const platform::PingResult r = platform::pingProbe().ping(QStringLiteral("127.0.0.1"), 0, 5000);
    EXPECT_TRUE(r.answered) << r.output.toStdString();
}
