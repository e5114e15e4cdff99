// A log destination that keeps every line, for tests of what the program logs.
#pragma once

#include "core/logger.h"

#include <QStringList>

#include <mutex>

namespace kavrin::test {

// Written on the logger's writer thread; read lines after Logger::destroyInstance().
class CollectingDestination : public QsLogging::Destination
{
public:
    void write(const QString &message, QsLogging::Level) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        lines.append(message);
    }
    bool isValid() override { return true; }

    // True when a line written so far contains text; any thread.
    bool contains(const QString &text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const QString &line : qAsConst(lines)) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

    std::mutex mutex; // guards lines
    QStringList lines;
};

} // namespace kavrin::test
