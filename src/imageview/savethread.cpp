// The image view's save thread: its task queue running in a thread of its own, started and stopped with it.
#include "imageview/savethread.h"

#include "imageview/taskqueue.h"

#include <QThread>

SaveThread::SaveThread(QObject *parent)
    : QObject(parent)
    , m_queue(new TaskQueue())
    , m_thread(new QThread())
{
    m_thread->setObjectName(QStringLiteral("imageSave"));
    connect(m_thread, &QThread::started, m_queue, &TaskQueue::processTasks);
    // Passed on in the job's own thread, as the queue emits it.
    connect(m_queue, &TaskQueue::signalSaveFinished, this, &SaveThread::signalSaveFinished, Qt::DirectConnection);
    m_queue->moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
}

SaveThread::~SaveThread()
{
    // No event loop runs here: queued calls must not reach an owner that is half destroyed.
    m_queue->stop();
    m_thread->quit();
    m_thread->wait();
    m_queue->jobs().waitForAll();
    delete m_queue;
    delete m_thread;
}

bool SaveThread::addTasks(const QVector<SaveTask> &tasks)
{
    return m_queue->addTasks(tasks);
}

void SaveThread::setLimit(int limit)
{
    m_queue->setLimit(limit);
}

int SaveThread::pendingCount() const
{
    return m_queue->pendingCount();
}

bool SaveThread::isRunning() const
{
    return m_thread->isRunning();
}
