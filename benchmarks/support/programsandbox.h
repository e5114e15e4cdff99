// Temporary folders for a benchmark that runs the program's own code: its program folder, the user's home and
// configuration and the runtime folder, so that nothing it reads or writes is the user's.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kavrin::bench {

// Points the program and the user's folders into sandbox; false when the sandbox could not be made.
inline bool useProgramSandbox(const QTemporaryDir &sandbox)
{
    if (!sandbox.isValid())
        return false;
    for (const char *folder : { "home", "program", "runtime" })
        QDir().mkpath(sandbox.filePath(QLatin1String(folder)));
    qputenv("HOME", sandbox.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", sandbox.filePath(QStringLiteral("home/.config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", sandbox.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("KAVRIN_PROGRAM_DIR", sandbox.filePath(QStringLiteral("program")).toLocal8Bit());
    QFile::setPermissions(sandbox.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

} // namespace kavrin::bench
