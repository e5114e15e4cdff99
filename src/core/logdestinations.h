// Log destinations: the rotating log files and the debugger output.
#pragma once

#include "core/logger.h"

#include <fstream>
#include <string>

namespace QsLogging {

// Writes each line to the debugger output (stderr here).
class DebugOutputDestination : public Destination
{
public:
    void write(const QString &message, Level level) override;
    bool isValid() override { return true; }
};

// Writes lines into log.txt and moves on to log1.txt ... log49.txt and back by line count.
// write() runs only on the logger's writer thread, so the members need no lock.
class FileDestination : public Destination
{
public:
    static constexpr int linesPerFile = 10000;
    static constexpr int fileCount = 50;

    // Opens (and empties) the file at path.
    explicit FileDestination(const QString &path);

    // Flushes every line; inside a batch of the logger only at its end, so the file holds
    // every line the writer has taken from its queue.
    void write(const QString &message, Level level) override;
    void writeUtf8(const char *line, int size, Level level) override;
    bool isValid() override { return true; }
    void beginBatch() override;
    void endBatch() override;

    // The next file name after path: log.txt -> log1.txt ... log49.txt -> log.txt.
    void rotate(std::string &path);

private:
    std::ofstream m_stream;
    std::string m_basePath;
    int m_lineCount = 0;
    int m_fileIndex = 0;
    bool m_inBatch = false;
};

} // namespace QsLogging
