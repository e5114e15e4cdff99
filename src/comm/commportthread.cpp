// Port base with a send queue and a receive queue, each drained by a worker thread of its own.
#include "comm/commportthread.h"

#include "core/logger.h"
#include "core/threadsanitizer.h"

#include <QThread>

DealTaskThread::DealTaskThread(CommportThread *owner, int kind)
    : QObject(nullptr)
    , m_owner(owner)
    , m_kind(kind)
{
    connect(this, &DealTaskThread::signalAddTask, this, &DealTaskThread::slotAddTask, Qt::QueuedConnection);
    connect(this, &DealTaskThread::signalAddMessage, this, &DealTaskThread::slotAddMessage, Qt::QueuedConnection);
    connect(this, &DealTaskThread::signalDealTask, this, &DealTaskThread::slotDealTask, Qt::QueuedConnection);
}

void DealTaskThread::slotAddTask(QJsonObject task)
{
    if (m_kind == SendKind) {
        const int before = m_owner->sendListSize();
        m_owner->addSendTask(task);
        if (before == 0)
            Q_EMIT signalDealTask();
    } else {
        slotAddMessage(task, QByteArray());
    }
}

void DealTaskThread::slotAddMessage(QJsonObject message, QByteArray cameraImage)
{
    const int before = m_owner->receiveListSize();
    m_owner->addReceiveTask(message, cameraImage);
    if (before == 0)
        Q_EMIT signalDealTask();
}

void DealTaskThread::slotDealTask()
{
    if (m_kind == SendKind)
        m_owner->dealSendTask();
    else
        m_owner->dealReceiveTask();
    // The next task is a queued call of its own, so what arrived meanwhile is taken in between.
    const int left = m_kind == SendKind ? m_owner->sendListSize() : m_owner->receiveListSize();
    if (left > 0)
        Q_EMIT signalDealTask();
}

CommportThread::CommportThread(QObject *parent)
    : CommPort(parent)
{
    m_sendWorker = new DealTaskThread(this, DealTaskThread::SendKind);
    m_receiveWorker = new DealTaskThread(this, DealTaskThread::ReceiveKind);
    m_sendThread = new QThread;
    m_receiveThread = new QThread;
    m_sendThread->setObjectName(QStringLiteral("commSend"));
    m_receiveThread->setObjectName(QStringLiteral("commReceive"));
    deleteWhenFinished(m_sendThread, m_sendWorker);
    deleteWhenFinished(m_receiveThread, m_receiveWorker);
    m_sendWorker->moveToThread(m_sendThread);
    m_receiveWorker->moveToThread(m_receiveThread);
    connect(this, &CommPort::signalSendData, m_sendWorker, &DealTaskThread::signalAddTask, Qt::QueuedConnection);
    connect(this, &CommPort::signalSendReceiveData, m_receiveWorker, &DealTaskThread::signalAddMessage,
            Qt::QueuedConnection);
}

void CommportThread::deleteWhenFinished(QThread *thread, QObject *object)
{
    // Runs in the ending thread itself: nothing of that thread touches the object afterwards. The owner's
    // last uses come before joinThread's quit, which Qt hands over where the sanitizer cannot see.
    connect(
        thread, &QThread::finished, thread,
        [thread, object] {
            kavrin::tsan::acquire(thread);
            delete object;
            kavrin::tsan::release(thread);
        },
        Qt::DirectConnection);
}

void CommportThread::joinThread(QThread *thread)
{
    kavrin::tsan::release(thread);
    thread->quit();
    thread->wait();
    kavrin::tsan::acquire(thread);
}

void CommportThread::startWorkers()
{
    // Tasks queued before this wait in the workers' event queues.
    if (m_sendThread && !m_sendThread->isRunning())
        m_sendThread->start();
    if (m_receiveThread && !m_receiveThread->isRunning())
        m_receiveThread->start();
}

CommportThread::~CommportThread()
{
    stopWorkers();
}

void CommportThread::stopWorkers()
{
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        m_sendList.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        m_receiveList.clear();
    }
    const std::pair<QThread **, DealTaskThread **> pairs[]
        = { { &m_sendThread, &m_sendWorker }, { &m_receiveThread, &m_receiveWorker } };
    for (const auto &[thread, worker] : pairs) {
        if (!*thread)
            continue;
        if ((*thread)->isRunning()) {
            joinThread(*thread);
            // Finished: its worker went with it, and no event of it is pending.
        } else {
            delete *worker; // never started, so it never ran
        }
        delete *thread;
        *thread = nullptr;
        *worker = nullptr;
    }
}

void CommportThread::appendTask(QList<Entry> &list, std::mutex &mutex, Entry entry)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (list.size() > MaxQueuedTasks) {
        QLOG_DEBUG() << "clear task list! size=" << list.size();
        list.clear();
    }
    list.append(std::move(entry));
}

CommportThread::Entry CommportThread::takeTask(QList<Entry> &list, std::mutex &mutex)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (list.isEmpty())
        return Entry();
    return list.takeFirst();
}

QJsonObject CommportThread::takeSendTask()
{
    return takeTask(m_sendList, m_sendMutex).message;
}

QJsonObject CommportThread::takeReceiveTask()
{
    return takeTask(m_receiveList, m_receiveMutex).message;
}

QJsonObject CommportThread::takeReceiveTask(QByteArray &cameraImage)
{
    Entry entry = takeTask(m_receiveList, m_receiveMutex);
    cameraImage = entry.cameraImage;
    return entry.message;
}

int CommportThread::sendListSize() const
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    return m_sendList.size();
}

int CommportThread::receiveListSize() const
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    return m_receiveList.size();
}

void CommportThread::addSendTask(QJsonObject task)
{
    appendTask(m_sendList, m_sendMutex, Entry { task, QByteArray() });
}

void CommportThread::addReceiveTask(QJsonObject task, QByteArray cameraImage)
{
    appendTask(m_receiveList, m_receiveMutex, Entry { task, cameraImage });
}

void CommportThread::dealSendTask()
{
    const QJsonObject task = takeSendTask();
    if (!task.isEmpty())
        send(task);
}

void CommportThread::dealReceiveTask()
{
    QByteArray cameraImage;
    const QJsonObject task = takeReceiveTask(cameraImage);
    if (!task.isEmpty())
        Q_EMIT receive(task, cameraImage);
}
