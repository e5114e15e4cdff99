// Port base with a send queue and a receive queue, each drained by a worker thread of its own.
#pragma once

#include "comm/commport.h"

#include <QByteArray>
#include <QList>
#include <mutex>

class CommportThread;
class QThread;

// Drains one list of its owner, one task per event, in its own thread.
class DealTaskThread : public QObject
{
    Q_OBJECT
public:
    enum Kind { SendKind = 0, ReceiveKind = 1 };

    DealTaskThread(CommportThread *owner, int kind);

    int kind() const { return m_kind; }

Q_SIGNALS:
    void signalDealTask();
    void signalAddTask(QJsonObject task);
    // A received message with its binary tail beside it (receive workers).
    void signalAddMessage(QJsonObject message, QByteArray cameraImage);

private Q_SLOTS:
    // All run in the worker's thread.
    void slotAddTask(QJsonObject task);
    void slotAddMessage(QJsonObject message, QByteArray cameraImage);
    void slotDealTask();

private:
    CommportThread *m_owner;
    int m_kind;
};

class CommportThread : public CommPort
{
    Q_OBJECT
public:
    // A list holding more than this many tasks is emptied by the next add.
    static constexpr int MaxQueuedTasks = 9000;

    explicit CommportThread(QObject *parent = nullptr);
    ~CommportThread() override;

    // First task of a list, removed; an empty object when the list is empty. Any thread.
    QJsonObject takeSendTask();
    QJsonObject takeReceiveTask();
    // The same, with the message's binary tail (empty when it has none) in cameraImage.
    QJsonObject takeReceiveTask(QByteArray &cameraImage);
    int sendListSize() const;
    int receiveListSize() const;

public Q_SLOTS:
    // Append under the list's mutex after the overflow rule. Run in the list's worker.
    virtual void addSendTask(QJsonObject task);
    virtual void addReceiveTask(QJsonObject task, QByteArray cameraImage = QByteArray());
    // One task each; run in the list's worker.
    virtual void dealSendTask();
    virtual void dealReceiveTask();

protected:
    // Deletes object in thread's own context as that thread ends; joinThread() then sees
    // everything the thread did.
    static void deleteWhenFinished(QThread *thread, QObject *object);
    // Ends the thread's event loop and waits for it without a time limit.
    static void joinThread(QThread *thread);
    // Starts both workers. The most derived port calls it last in its constructor, so that no
    // worker calls one of its overrides before the port is complete.
    void startWorkers();
    // Empties both lists and ends both workers. Derived ports call it first in their
    // destructors, so that no worker is inside one of their overrides while they are
    // torn down; calling it again does nothing.
    void stopWorkers();

private:
    // A queued message and the binary tail that travels beside it.
    struct Entry
    {
        QJsonObject message;
        QByteArray cameraImage;
    };

    static void appendTask(QList<Entry> &list, std::mutex &mutex, Entry entry);
    static Entry takeTask(QList<Entry> &list, std::mutex &mutex);

    QList<Entry> m_sendList;
    mutable std::mutex m_sendMutex; // guards m_sendList (a mutex ThreadSanitizer sees)
    QList<Entry> m_receiveList;
    mutable std::mutex m_receiveMutex; // guards m_receiveList
    DealTaskThread *m_sendWorker = nullptr;
    DealTaskThread *m_receiveWorker = nullptr;
    QThread *m_sendThread = nullptr;
    QThread *m_receiveThread = nullptr;
};
