// The image view's save thread: its task queue running in a thread of its own, started and stopped with it.
#pragma once

#include "imageview/savetask.h"

#include <QObject>
#include <QVector>

class QThread;
class TaskQueue;

// Owned by the view; the thread starts with the object and stops with it. The destructor waits
// for the save jobs this queue started, never for others in the shared pool. Every function runs
// on the GUI thread; signalSaveFinished comes from the pool thread of each finished job.
class SaveThread : public QObject
{
    Q_OBJECT
public:
    explicit SaveThread(QObject *parent = nullptr);
    ~SaveThread() override;

    // Queues the tasks of one request, all or none; false when nothing was queued.
    bool addTasks(const QVector<SaveTask> &tasks);
    // Jobs after the limit-th one are discarded until the next call; -1: no limit.
    void setLimit(int limit);
    int pendingCount() const;
    bool isRunning() const;

Q_SIGNALS:
    void signalSaveFinished(int index, bool success);

private:
    TaskQueue *m_queue = nullptr; // owned; lives in m_thread
    QThread *m_thread = nullptr; // owned
};
