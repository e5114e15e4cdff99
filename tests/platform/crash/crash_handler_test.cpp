// The crash handler writes exactly one readable dump per crash and none on a normal exit.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The dump text stays empty when no dump was written or the file couldn't be opened, so checks on
// it fail rather than crash.
struct ProbeRun
{
    QProcess::ExitStatus status;
    int exitCode;
    QStringList dumps;
    QString firstDump;
};

ProbeRun runProbe(const QString &mode, const QString &folder)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed so that a setting in the environment of the test run can't change how the child
    // behaves.
    env.remove(QStringLiteral("KAVRIN_NO_CRASH_HANDLER"));
    probe.setProcessEnvironment(env);
    // The order matters: the probe takes the folder as its first argument and the mode as its
    // second.
    probe.start(QStringLiteral(CRASH_PROBE), { folder, mode });
    // The exit data and the folder are read after this wait, since a dump is written while the
    // child is dying.
    probe.waitForFinished(30000);
    ProbeRun run { probe.exitStatus(), probe.exitCode(), {}, {} };
    run.dumps = QDir(folder).entryList({ QStringLiteral("*.dmp") }, QDir::Files);
    if (!run.dumps.isEmpty()) {
        QFile f(QDir(folder).filePath(run.dumps.first()));
        if (f.open(QIODevice::ReadOnly))
            run.firstDump = QString::fromUtf8(f.readAll());
    }
    return run;
}

} // namespace

TEST(CrashHandler, writesOneNamedDumpAndEndsBySignal)
{
    struct Case
    {
        const char *mode;
        int signal;
        const char *line;
    };
    const Case cases[] = { { "segv", 11, "signal: 11 SIGSEGV" }, { "abort", 6, "signal: 6 SIGABRT" } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // A new folder for each case makes the count below cover this one run.
        QTemporaryDir dir;
        const ProbeRun run = runProbe(QString::fromLatin1(c.mode), dir.path());
        // Writing the dump must not swallow the signal. A handler that ended the process through
        // exit would be seen as a normal exit.
        EXPECT_EQ(run.status, QProcess::CrashExit);
        EXPECT_EQ(run.exitCode, c.signal);
        // Asserted because the name check takes the first entry.
        ASSERT_EQ(run.dumps.size(), 1);
        // Lowercase hex digits grouped 8-4-4-4-12, the usual form of a UUID.
        const QRegularExpression name(QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\.dmp$"));
        EXPECT_TRUE(name.match(run.dumps.first()).hasMatch()) << run.dumps.first().toStdString();
        EXPECT_TRUE(run.firstDump.startsWith(QStringLiteral("KAVRIN-CRASHDUMP 1\n")));
        EXPECT_TRUE(run.firstDump.contains(QLatin1String(c.line))) << run.firstDump.toStdString();
        EXPECT_TRUE(run.firstDump.contains(QStringLiteral("backtrace:\n")));
    }
}

TEST(CrashHandler, normalExitWritesNoDump)
{
    QTemporaryDir dir;
    // The probe doesn't know this mode, so it installs the handler and returns 0.
    const ProbeRun run = runProbe(QStringLiteral("exit"), dir.path());
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.dumps.isEmpty());
}

TEST(CrashHandler, makesAMissingDumpFolder)
{
    QTemporaryDir dir;
    // The result isn't needed. The child doesn't crash, so the folder must already be made when
    // the path is set.
    runProbe(QStringLiteral("exit"), dir.path() + QStringLiteral("/crashes"));
    EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/crashes")).exists());
}
