// Log destinations: rotating log files and the debugger output.
#include "core/logdestinations.h"

#include "platform/os/os.h"

#include <QFile>

#include <iostream>

namespace QsLogging {

void DebugOutputDestination::write(const QString &message, Level)
{
    platform::debugOutput(message);
}

FileDestination::FileDestination(const QString &path)
    : m_basePath(QFile::encodeName(path).toStdString())
{
    m_stream.open(m_basePath, std::ios::out | std::ios::trunc);
}

void FileDestination::write(const QString &message, Level level)
{
    const QByteArray bytes = message.toUtf8();
    writeUtf8(bytes.constData(), bytes.size(), level);
}

void FileDestination::writeUtf8(const char *line, int size, Level)
{
    ++m_lineCount;
    if (m_lineCount > linesPerFile) {
        m_stream.close();
        std::string next = m_basePath;
        rotate(next);
        m_stream.clear();
        m_stream.open(next, std::ios::out | std::ios::trunc);
        if (!m_stream.is_open())
            m_stream.setstate(std::ios::failbit);
    }
    m_stream.write(line, size);
    m_stream.put('\n');
    if (!m_inBatch)
        m_stream.flush();
}

void FileDestination::beginBatch()
{
    m_inBatch = true;
}

void FileDestination::endBatch()
{
    m_inBatch = false;
    m_stream.flush();
}

void FileDestination::rotate(std::string &path)
{
    static const std::string suffix = ".txt";
    if (path.size() < suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
        std::cerr << "QsLog: rotate newFilePath error: " << path;
        return;
    }
    m_lineCount = 0;
    ++m_fileIndex;
    if (m_fileIndex >= fileCount) {
        m_fileIndex = 0;
        return;
    }
    path.insert(path.size() - suffix.size(), std::to_string(m_fileIndex));
}

} // namespace QsLogging
