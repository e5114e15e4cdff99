// Crash dumps of the real program: written into the program folder's "crashes", where the start keeps the three
// newest, and none beside the executable when the program folder lies elsewhere.
#include "support/private_network.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

QSet<QString> dumpsIn(const QString &folder)
{
    const QStringList names = QDir(folder).entryList({ QStringLiteral("*.dmp") }, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

// A dump of an earlier run, as old as said.
void writeOldDump(const QString &folder, const QString &name, int hoursAgo)
{
    QFile file(QDir(folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("KAVRIN-CRASHDUMP 1\nsignal: 11 SIGSEGV\n");
    const QDateTime when = QDateTime::currentDateTime().addSecs(-3600 * hoursAgo);
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

TEST(CrashDumps, aCrashOfTheProgramIsWrittenAndTheOldestPrunedInTheProgramFolder)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    QTemporaryDir programDir;
    QTemporaryDir tempDir;
    ASSERT_TRUE(programDir.isValid() && tempDir.isValid());
    const QString dumps = programDir.filePath(QStringLiteral("crashes"));
    ASSERT_TRUE(QDir().mkpath(dumps));
    // Five dumps of earlier runs, the first the oldest.
    const QStringList old { "a.dmp", "b.dmp", "c.dmp", "d.dmp", "e.dmp" };
    for (int i = 0; i < old.size(); ++i)
        writeOldDump(dumps, old.at(i), 10 - i);
    const QString besideTheExecutable
        = QFileInfo(QStringLiteral(KAVRIN_PROGRAM_PATH)).dir().filePath(QStringLiteral("crashes"));
    const QSet<QString> besideBefore = dumpsIn(besideTheExecutable);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KAVRIN_NO_CRASH_HANDLER"));
    env.insert(QStringLiteral("KAVRIN_PROGRAM_DIR"), programDir.path());
    env.insert(QStringLiteral("TMPDIR"), tempDir.path()); // a single-instance name of its own
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KAVRIN_TEST_MODAL_ANSWERS"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KAVRIN_PROGRAM_PATH), QStringList());
    ASSERT_TRUE(program.waitForStarted(5000));

    // The main window's start keeps the three newest.
    const QSet<QString> newest { "c.dmp", "d.dmp", "e.dmp" };
    ASSERT_TRUE(QTest::qWaitFor([&] { return dumpsIn(dumps) == newest; }, 30000))
        << QStringList(dumpsIn(dumps).values()).join(' ').toStdString();
    ASSERT_EQ(program.state(), QProcess::Running);

    ::kill(pid_t(program.processId()), SIGSEGV);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);

    const QSet<QString> written = dumpsIn(dumps) - newest;
    ASSERT_EQ(written.size(), 1) << QStringList(dumpsIn(dumps).values()).join(' ').toStdString();
    QFile dump(QDir(dumps).filePath(*written.begin()));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(dump.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("KAVRIN-CRASHDUMP 1\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("signal: 11 SIGSEGV"))) << text.toStdString();
    EXPECT_EQ(dumpsIn(besideTheExecutable), besideBefore) << "a dump beside the executable";
}
