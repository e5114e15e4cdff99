// Test main shared by every GoogleTest program: a Qt application object and
// private HOME, XDG and program folders, so no test touches a real user's files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#ifdef KAVRIN_TSAN_QUEUED_HANDOVER
#include "support/sanitizers/queuedhandover.h"
#endif

#ifdef KAVRIN_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    QTemporaryDir sandbox;
    if (!sandbox.isValid())
        return 2;
    const QByteArray root = sandbox.path().toLocal8Bit();
    qputenv("HOME", root + "/home");
    qputenv("XDG_CONFIG_HOME", root + "/home/.config");
    qputenv("XDG_DATA_HOME", root + "/home/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/home/.cache");
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    qputenv("KAVRIN_PROGRAM_DIR", root + "/program");
    for (const char *dir : { "/home/.config", "/home/.local/share", "/home/.cache", "/runtime", "/program" })
        QDir().mkpath(QString::fromLocal8Bit(root + dir));
    // Qt wants the runtime folder to be its owner's alone.
    QFile::setPermissions(QString::fromLocal8Bit(root + "/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

#ifdef KAVRIN_TSAN_QUEUED_HANDOVER
    kavrin::test::tsan::installQueuedHandover();
#endif
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
