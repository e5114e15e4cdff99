// The image view's save queue: a worker loop in a thread of its own that hands save jobs to the pool.
#pragma once

#include "imageview/jobcounter.h"

#include <QObject>

#include <condition_variable>
#include <mutex>

// Created by the view, moved to its save thread; processTasks runs there from the thread's
// started signal until stop() is called. Save jobs run in the global thread pool and are counted
// in jobs(), so that the view waits for its own jobs only.
class TaskQueue : public QObject
{
    Q_OBJECT
public:
    explicit TaskQueue(QObject *parent = nullptr);

    // Sets the stop flag and wakes the worker. Any thread.
    void stop();
    bool isStopped() const;
    JobCounter &jobs() { return m_jobs; }

public Q_SLOTS:
    // The worker loop. Save thread.
    void processTasks();

Q_SIGNALS:
    // Emitted in the pool thread of each finished save job.
    void signalSaveFinished(int index, bool success);

private:
    // Standard primitives rather than Qt's: ThreadSanitizer sees their ordering.
    mutable std::mutex m_mutex; // guards m_stop
    std::condition_variable m_wake;
    bool m_stop = false;
    JobCounter m_jobs;
};
