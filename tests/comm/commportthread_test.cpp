// Port base: workers keep order, the overflow rule, status messages, and teardown with queued tasks.
#include "comm/commportthread.h"
#include "core/logger.h"
#include "support/collecting_destination.h"
#include "support/queuedspy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <mutex>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// A port whose send records every task and the thread that sent it.
class RecordingPort : public CommportThread
{
public:
    // The workers call the overridden methods, so they are started here and not in the base
    // constructor, when this part of the object doesn't exist yet.
    RecordingPort() { startWorkers(); }

    // Ends the workers while send() and the members it uses still exist; left to the base
    // destructor, they could run into an object already half gone.
    ~RecordingPort() override
    {
        stopWorkers();
        // Needs no lock, as both workers have ended by now.
        if (sentAtDestruction)
            *sentAtDestruction = sent.size();
    }

    bool send(QJsonObject task) override
    {
        {
            // The lock ends with this block, before the wait at the gate; held any longer, it
            // would block sentTasks() and sendThreadSeen() while a send is held.
            std::lock_guard<std::mutex> lock(mutex);
            sent.append(task);
            sendThread = QThread::currentThread();
        }
        // Read without the lock, so a test has to set the gate before it queues the first task.
        if (gate) {
            // Tells the test that the worker is inside send() and its task has left the list,
            // before the worker blocks.
            entered.release();
            gate->acquire();
        }
        return true;
    }

    // Notes the calling thread and then lets the base do the queueing. A test calling this
    // directly records its own thread.
    void addReceiveTask(QJsonObject task, QByteArray cameraImage = QByteArray()) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            receiveThread = QThread::currentThread();
        }
        CommportThread::addReceiveTask(task, cameraImage);
    }

    // Returns a copy made under the lock, so the caller can go through it while the worker
    // appends.
    QList<QJsonObject> sentTasks()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return sent;
    }

    // Null before the first send, and again once the thread object is deleted.
    QThread *sendThreadSeen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return sendThread.data();
    }

    QThread *receiveThreadSeen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return receiveThread.data();
    }

    std::mutex mutex; // guards sent, sendThread and receiveThread
    QList<QJsonObject> sent;
    QPointer<QThread> sendThread;
    QPointer<QThread> receiveThread;
    // Points to a semaphore the test owns, which must outlive the port.
    QSemaphore *gate = nullptr; // when set, every send waits for one permit
    QSemaphore entered;
    // Points outside the port, because the count is read after the port is gone.
    int *sentAtDestruction = nullptr;
};

// The number makes a task recognisable, so that order and identity can be checked.
QJsonObject task(int n)
{
    return QJsonObject { { "Order", "Set" }, { "n", n } };
}

} // namespace

TEST(CommportThread, sendsTasksInEmissionOrderOnTheSendWorker)
{
    // 500 emissions in a tight loop give the list time to grow while the worker takes from it,
    // which is where a wrong order would show.
    RecordingPort port;
    for (int i = 0; i < 500; ++i)
        Q_EMIT port.signalSendData(task(i));
    QTRY_COMPARE_WITH_TIMEOUT(port.sentTasks().size(), 500, 10000);
    const QList<QJsonObject> sent = port.sentTasks();
    for (int i = 0; i < sent.size(); ++i)
        ASSERT_EQ(sent[i].value("n").toInt(), i);
    // The signal is emitted here, yet the sending must not happen in the emitting thread.
    EXPECT_NE(port.sendThreadSeen(), QThread::currentThread());
}

TEST(CommportThread, deliversReceivedMessagesInOrderFromTheReceiveWorker)
{
    RecordingPort port;
    // Watches receive, the signal that comes at the end of the way through the receive list.
    kavrin::test::QueuedSpy spy(&port, &CommPort::receive);
    for (int i = 0; i < 3; ++i)
        Q_EMIT port.signalSendReceiveData(task(i));
    QTRY_COMPARE(spy.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(spy.at(i).at(0).toJsonObject().value("n").toInt(), i);
    EXPECT_NE(port.receiveThreadSeen(), QThread::currentThread());
    EXPECT_NE(port.receiveThreadSeen(), port.sendThreadSeen());
}

TEST(CommportThread, skipsEmptyTasks)
{
    RecordingPort port;
    Q_EMIT port.signalSendData(QJsonObject());
    Q_EMIT port.signalSendData(task(1));
    // Tasks are handled in order, so once task 1 is recorded the empty one before it has already
    // been passed over.
    QTRY_COMPARE(port.sentTasks().size(), 1);
    EXPECT_EQ(port.sentTasks().first().value("n").toInt(), 1);
    // Called directly in this thread, as a worker may be woken to find the list already emptied.
    port.dealSendTask(); // empty list: nothing happens
    EXPECT_EQ(port.sentTasks().size(), 1);
}

TEST(CommportThread, emptiesAFullListBeforeAddingAndLogsTheCount)
{
    auto log = std::make_shared<kavrin::test::CollectingDestination>();
    // Added before the port is made, so the overflow message can't be missed.
    QsLogging::Logger::instance().addDestination(log);
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);

    RecordingPort port;
    // addSendTask() fills the list without waking the worker, so the sizes below can be checked
    // exactly.
    for (int i = 0; i < CommportThread::MaxQueuedTasks + 1; ++i)
        port.addSendTask(task(i));
    // The list is emptied when it already holds more than the maximum at the time of adding. The
    // add at 9000 therefore still goes through and gives 9001.
    EXPECT_EQ(port.sendListSize(), 9001);
    port.addSendTask(task(-1));
    // The next add finds 9001, drops them all and then appends, so the newest task survives.
    EXPECT_EQ(port.sendListSize(), 1);
    EXPECT_EQ(port.takeSendTask().value("n").toInt(), -1);
    // An empty object is the answer when the list has run out.
    EXPECT_TRUE(port.takeSendTask().isEmpty());
    QTRY_VERIFY(log->contains("clear task list! size=") && log->contains("9001"));

    // The receive list follows the same rule: 9001 entries, then emptied, then one.
    for (int i = 0; i < CommportThread::MaxQueuedTasks + 1; ++i)
        port.addReceiveTask(task(i));
    port.addReceiveTask(task(-2));
    EXPECT_EQ(port.receiveListSize(), 1);
}

TEST(CommportThread, destructionDropsQueuedTasksAndEndsBothWorkers)
{
    // Declared before the port, so it still exists when the port's destructor waits for the held
    // send.
    QSemaphore gate;
    auto port = std::make_unique<RecordingPort>();
    // Set before the first signal, as the worker reads it without a lock.
    port->gate = &gate;
    // Whatever happens below, the held send is let go before the port goes.
    struct GateRelease
    {
        QSemaphore &gate;
        // Far more permits than the sends that could be waiting, so a failed assertion can't leave
        // the port's destructor hanging.
        ~GateRelease() { gate.release(1000); }
    } releaseOnExit { gate };

    // Gives the receive worker something to do, so that its thread becomes known for the check at
    // the end.
    Q_EMIT port->signalSendReceiveData(task(0));
    Q_EMIT port->signalSendData(task(0));
    // After this task 0 is out of the list and the worker is blocked, so the 99 tasks added next
    // stay where they are.
    ASSERT_TRUE(port->entered.tryAcquire(1, 10000));
    // The send worker is held inside the first send; queue the rest behind it.
    for (int i = 1; i < 100; ++i)
        port->addSendTask(task(i));
    ASSERT_EQ(port->sendListSize(), 99);
    QTRY_VERIFY_WITH_TIMEOUT(port->receiveThreadSeen(), 10000);
    ASSERT_TRUE(port->receiveThreadSeen());

    // The first send is held until the destructor has emptied the list.
    RecordingPort *raw = port.get();
    // A second thread has to open the gate, because this one is inside the destructor, waiting for
    // the worker. The raw pointer stays valid while the list is polled: the destructor can't
    // finish before the held send returns, and that needs the release below.
    std::thread opener([raw, &gate] {
        // Polls: the destructor gives no sign of its own once it has emptied the list.
        while (raw->sendListSize() != 0)
            QThread::usleep(100);
        gate.release(1000);
    });
    // Taken before the port goes. The pointers become null if the thread objects are deleted with
    // it, which the checks accept as ended.
    QPointer<QThread> sendThread = port->sendThreadSeen();
    QPointer<QThread> receiveThread = port->receiveThreadSeen();
    int sentCount = -1;
    port->sentAtDestruction = &sentCount;
    // Returns when both workers have stopped.
    port.reset();
    opener.join();

    // The held task alone was sent; the other 99 were dropped.
    EXPECT_EQ(sentCount, 1);
    EXPECT_TRUE(!sendThread || sendThread->isFinished());
    EXPECT_TRUE(!receiveThread || receiveThread->isFinished());
    // Carries out deletions requested through deleteLater(), which would otherwise wait for an
    // event loop this test doesn't run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(CommPort, makesResponseInPlaceAndPushMessages)
{
    QJsonObject request { { "Order", "Connect" },
                          { "CommuniInfo", QJsonObject { { "IpAddr", "127.0.0.1" }, { "ConnectInfo", 1 } } },
                          { "MessageInfo", QJsonObject { { "Msg", "old" }, { "Msgcode", 9 }, { "Extra", 1 } } } };
    // Kept aside because the call below rewrites the request itself.
    const QJsonObject communiInfo = request.value("CommuniInfo").toObject();
    CommPort::makeResponseMessage(0, "done", request);
    EXPECT_EQ(request.value("Order").toString(), "Response");
    EXPECT_EQ(request.value("CommuniInfo").toObject(), communiInfo);
    // The message part is replaced as a whole and not merged: the old text, the code 9 and the
    // Extra field are all gone.
    EXPECT_EQ(request.value("MessageInfo").toObject(), (QJsonObject { { "Msg", "done" }, { "Msgcode", 0 } }));

    // A push is built from nothing, so it has no CommuniInfo.
    EXPECT_EQ(
        CommPort::makePushMessage(6, "down"),
        (QJsonObject { { "Order", "Push" }, { "MessageInfo", QJsonObject { { "Msg", "down" }, { "Msgcode", 6 } } } }));
}
