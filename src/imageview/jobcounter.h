// Counts the pool jobs one object has started, so that its owner can wait for exactly those.
#pragma once

#include <condition_variable>
#include <mutex>

// begin() before a job is handed to a pool, end() as the job's last act; waitForAll() blocks
// until every begun job has ended. Any thread; waitForAll must not run inside a counted job.
// Standard primitives rather than Qt's: ThreadSanitizer sees their ordering.
class JobCounter
{
public:
    void begin();
    void end();
    void waitForAll();
    int running() const;

private:
    mutable std::mutex m_mutex; // guards m_running
    std::condition_variable m_idle;
    int m_running = 0;
};
