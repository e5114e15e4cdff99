// Single instance: a second start shows only the already-running message and ends with 0; a
// name left by a killed instance is taken over.
#include "support/private_network.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Runs the built program as child processes and judges single-instance behaviour from outside: by
// the local socket that answers, the text on standard output, the exit code and the files left in
// the program folder. Processes begun through start() share one temporary folder, so they meet
// over the same socket name, while each test picks the program folder. A test first waits until
// serverAnswers() holds and only then makes a second start, since two processes starting together
// would race for the name.
class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(tempDir.isValid());
        // The local server's socket lives in the temporary folder: a private one per test.
        qputenv("TMPDIR", tempDir.path().toLocal8Bit());
    }
    void TearDown() override
    {
        // Runs before the members are destroyed, so the processes are ended before their temporary
        // folders are removed. Killing one that has already finished does nothing.
        for (QProcess *p : started) {
            p->kill();
            p->waitForFinished(5000);
            delete p;
        }
    }

    // The fixture keeps ownership: the returned process is deleted in TearDown, so a test may kill
    // it but must not delete it.
    QProcess *start(const QString &folder)
    {
        auto *process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KAVRIN_PROGRAM_DIR", folder);
        env.insert("TMPDIR", tempDir.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KAVRIN_TEST_MODAL_ANSWERS", "1");
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(KAVRIN_PROGRAM_PATH), QStringList());
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A process that failed to start is still listed and returned.
        EXPECT_TRUE(process->waitForStarted(5000));
        started << process;
        return process;
    }

    // True only when a live process accepts the connection; a socket file left by a killed one
    // refuses it. Qt looks the bare name up in this process's own temporary folder, which is why
    // SetUp changes TMPDIR here as well as in the children. The probe disconnects on return.
    static bool serverAnswers()
    {
        QLocalSocket socket;
        socket.connectToServer(QStringLiteral("Kavrin-%1").arg(getuid()));
        return socket.waitForConnected(200);
    }

    // Runs a second start to its end; returns what it showed.
    QString secondStart(const QString &folder)
    {
        QProcess *second = start(folder);
        EXPECT_TRUE(second->waitForFinished(20000));
        // Checked apart from the code, since an exit code means something only after a normal
        // exit.
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second->exitCode(), 0);
        return QString::fromUtf8(second->readAllStandardOutput());
    }

    QTemporaryDir programDir;
    QTemporaryDir tempDir;
    QList<QProcess *> started;
};

} // namespace

TEST_F(SingleInstanceTest, secondStartShowsTheRunningMessageAndEndsWithZero)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    QProcess *first = start(programDir.path());
    ASSERT_TRUE(QTest::qWaitFor([] { return serverAnswers(); }, 15000));

    // A fresh, empty folder, so that a resource folder found in it later could only come from the
    // second start.
    QTemporaryDir secondFolder;
    const QString shown = secondStart(secondFolder.path());
    EXPECT_TRUE(shown.contains(QStringLiteral("modal message: Kavrin正在运行中，请勿重复打开！")))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("配置文件"))) << shown.toStdString();
    EXPECT_FALSE(QDir(secondFolder.path() + "/resource").exists()) << "the second start read no branding file";
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, nameLeftByAKilledInstanceIsTakenOver)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    QProcess *crashed = start(programDir.path());
    ASSERT_TRUE(QTest::qWaitFor([] { return serverAnswers(); }, 15000));
    // Killed once it has installed its branding file, so the next start finds one.
    const QString branding = programDir.path() + "/resource/config.json";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(branding); }, 15000));
    crashed->kill();
    ASSERT_TRUE(crashed->waitForFinished(5000));
    // The killed process no longer answers, so the next answer must come from the new start.
    ASSERT_FALSE(serverAnswers());

    QProcess *next = start(programDir.path());
    ASSERT_TRUE(QTest::qWaitFor([] { return serverAnswers(); }, 15000));
    EXPECT_EQ(next->state(), QProcess::Running);
    // A third start being turned away shows that the new process really holds the name, not merely
    // that it runs.
    const QString shown = secondStart(programDir.path());
    EXPECT_TRUE(shown.contains(QStringLiteral("Kavrin正在运行中"))) << shown.toStdString();
}

TEST_F(SingleInstanceTest, copiesUnderAnotherFileNameDoNotSeeEachOther)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    QProcess *first = start(programDir.path());
    ASSERT_TRUE(QTest::qWaitFor([] { return serverAnswers(); }, 15000));

    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath("KavrinCopy");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVRIN_PROGRAM_PATH), copy));
    // The program finds its shared libraries in its own folder, so the copy takes them along.
    const QDir programFolder = QFileInfo(QStringLiteral(KAVRIN_PROGRAM_PATH)).dir();
    for (const QString &library : programFolder.entryList({ QStringLiteral("lib*.so*") }, QDir::Files))
        ASSERT_TRUE(QFile::copy(programFolder.filePath(library), copyDir.filePath(library)));
    // Not made by start(), which runs the original program path; this one ends with the test body.
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QTemporaryDir otherFolder;
    env.insert("KAVRIN_PROGRAM_DIR", otherFolder.path());
    env.insert("TMPDIR", tempDir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KAVRIN_TEST_MODAL_ANSWERS", "1");
    other.setProcessEnvironment(env);
    other.start(copy, QStringList());
    ASSERT_TRUE(other.waitForStarted(5000));
    // The name follows the executable's file name and the user id: for user 1000, Kavrin-1000 and
    // KavrinCopy-1000, side by side in the same temporary folder.
    const QString otherName = QStringLiteral("KavrinCopy-%1").arg(getuid());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QLocalSocket socket;
            socket.connectToServer(otherName);
            return socket.waitForConnected(200);
        },
        15000))
        << "the copy runs as an instance of its own";
    EXPECT_EQ(other.state(), QProcess::Running);
    EXPECT_FALSE(QString::fromUtf8(other.readAllStandardOutput()).contains(QStringLiteral("正在运行中")));
    EXPECT_EQ(first->state(), QProcess::Running);
    // Ended here because otherFolder, declared later, is destroyed before the process object.
    other.kill();
    other.waitForFinished(5000);
}
