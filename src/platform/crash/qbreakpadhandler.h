// Process-wide crash handler: on a fatal signal it writes a text dump into the dump folder.
#pragma once

#include <QString>

class QBreakpadHandler
{
public:
    static QBreakpadHandler *instance();

    // Makes the folder (relative paths are taken from the executable's folder),
    // fixes this run's dump file name and, on the first call, installs the
    // signal handlers. Runs in the GUI thread.
    void setDumpPath(const QString &path);
    QString dumpPath() const;
    QString nextDumpFile() const;

private:
    QBreakpadHandler() = default;
    QString m_dumpPath;
    QString m_dumpFile;
    bool m_installed = false;
};
