// Blocking request helper: sends through a hub and waits in a nested event loop for the reply.
#include "comm/networkaccess.h"

#include "comm/cameraimage.h"
#include "comm/commnames.h"
#include "comm/communimanager.h"
#include "comm/portstatus.h"
#include "core/logger.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <mutex>

namespace {

// What one wait shares with its reply handler, which runs in another thread and may run late.
struct WaitState
{
    enum Outcome { Waiting, Replied, TimedOut };

    std::mutex mutex; // guards loop, outcome, started, orders, reply and replyImage
    QPointer<QEventLoop> loop;
    QStringList orders; // the orders whose answers end the wait
    Outcome outcome = Waiting;
    bool started = false; // the request is about to be sent; replies before it are not taken
    QJsonObject reply;
    QByteArray replyImage; // the reply's picture when its hub hands pictures beside the envelope
};

} // namespace

NetworkAccess *NetworkAccess::instance()
{
    static std::atomic<NetworkAccess *> object { nullptr };
    static QMutex mutex;
    NetworkAccess *existing = object.load(std::memory_order_acquire);
    if (!existing) {
        QMutexLocker lock(&mutex);
        existing = object.load(std::memory_order_relaxed);
        if (!existing) {
            existing = new NetworkAccess();
            // Replies are matched in the GUI thread, whichever thread asked first.
            if (QCoreApplication::instance() && existing->thread() != QCoreApplication::instance()->thread())
                existing->moveToThread(QCoreApplication::instance()->thread());
            object.store(existing, std::memory_order_release);
        }
    }
    return existing;
}

bool NetworkAccess::isBusy() const
{
    return m_busyCount.load() > 0;
}

int NetworkAccess::openWaitCount() const
{
    return m_openWaits.load();
}

void NetworkAccess::openWait(int change)
{
    m_openWaits += change;
    Q_EMIT signalOpenWaitsChanged();
}

void NetworkAccess::endOpenWaits()
{
    QLOG_INFO() << "the user ends" << m_openWaits.load() << "waits on sensors";
    Q_EMIT signalEndOpenWaits();
}

NetworkAccess::OpenWait::OpenWait(std::function<void()> onEnd)
    : m_context(new QObject)
{
    NetworkAccess *access = instance();
    if (m_context->thread() != access->thread())
        m_context->moveToThread(access->thread());
    m_connection = connect(access, &NetworkAccess::signalEndOpenWaits, m_context, std::move(onEnd));
    access->openWait(1);
}

NetworkAccess::OpenWait::~OpenWait()
{
    NetworkAccess *access = instance();
    disconnect(m_connection);
    m_context->deleteLater();
    access->openWait(-1);
}

namespace {

// A result code read as a number; a missing code reads as 0 and one that is no number as a refusal.
bool isNonZeroCode(const QJsonValue &code)
{
    switch (code.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return false;
    case QJsonValue::Double:
        return code.toDouble() != 0;
    case QJsonValue::Bool:
        return code.toBool();
    case QJsonValue::String: {
        bool ok = false;
        const double value = code.toString().trimmed().toDouble(&ok);
        return !ok || value != 0;
    }
    default:
        return true;
    }
}

bool hasNonZeroCode(const QJsonObject &message)
{
    return isNonZeroCode(message.value(comm::key::messageInfo()).toObject().value(comm::key::msgcode()));
}

} // namespace

bool NetworkAccess::isRefused(const QJsonObject &reply)
{
    // The sensor's own code sits in the envelope's Content; a top-level one is a port's failure report.
    return hasNonZeroCode(reply.value(comm::key::content()).toObject()) || hasNonZeroCode(reply);
}

void NetworkAccess::reportLinkLoss(const CommuniManager *hub)
{
    Q_EMIT signalLinkLost(hub);
}

bool NetworkAccess::isLinkLoss(const QJsonObject &message)
{
    if (message.value(comm::key::order()).toString() != comm::order::push())
        return false;
    switch (message.value(comm::key::messageInfo()).toObject().value(comm::key::msgcode()).toInt()) {
    case comm::status::sendWhileNotConnected:
    case comm::status::sendWithoutSocket:
    case comm::status::writeFailed:
    case comm::status::writeWhileNotConnected:
    case comm::status::socketError:
        return true;
    default:
        return false;
    }
}

bool NetworkAccess::endsWait(const QString &key, const QStringList &orders, const QJsonObject &message)
{
    const QJsonObject content = message.value(comm::key::content()).toObject();
    if (!content.contains(key))
        return false;
    // A pushed result names no order; an answer names the order it answers.
    const QJsonValue order = content.value(comm::key::order());
    if (order.isUndefined() || orders.contains(order.toString()))
        return true;
    QLOG_DEBUG() << "a wait for" << orders << "passes over an answer to" << order.toString() << "carrying" << key;
    return false;
}

void NetworkAccess::exitWaitLoop(std::mutex &mutex, QPointer<QEventLoop> &loop)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (loop) {
        // Queued into the loop's own thread: a reply taken in another thread before the waiting thread has entered
        // exec() would otherwise be lost, as exec() clears an earlier exit, and the wait would never end.
        QMetaObject::invokeMethod(loop.data(), &QEventLoop::quit, Qt::QueuedConnection);
        loop.clear();
    }
}

int NetworkAccess::syncRequest(std::shared_ptr<CommuniManager> hub, Awaited awaited, int timeoutMs,
                               std::function<void()> send, std::function<void(const QJsonObject &)> onReply,
                               std::function<void()> onTimeout, std::function<void()> onFinally)
{
    ++m_busyCount;
    QEventLoop loop;
    auto state = std::make_shared<WaitState>();
    state->loop = &loop;
    state->orders = awaited.orders;

    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(timeoutMs);
    // Runs in the waiting thread.
    connect(&timer, &QTimer::timeout, &loop, [state] {
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->outcome != WaitState::Waiting)
                return;
            state->outcome = WaitState::TimedOut;
        }
        exitWaitLoop(state->mutex, state->loop);
    });

    // Each wait listens through a context of its own, so ending it leaves other waits listening.
    QObject *context = new QObject;
    if (context->thread() != thread())
        context->moveToThread(thread());
    QMetaObject::Connection replyConnection;
    if (hub) {
        // Runs in this object's thread.
        replyConnection
            = connect(hub.get(), &CommuniManager::signalCommuniManagerToControl, context,
                      [state, key = awaited.key, linkLossEnds = awaited.linkLossEnds](const QJsonObject &message,
                                                                                      const QByteArray &cameraImage) {
                          {
                              std::lock_guard<std::mutex> lock(state->mutex);
                              if (!state->started || state->outcome != WaitState::Waiting)
                                  return;
                              if (!(linkLossEnds && isLinkLoss(message)) && !endsWait(key, state->orders, message))
                                  return;
                              state->outcome = WaitState::Replied;
                              state->reply = message;
                              state->replyImage = cameraImage;
                          }
                          exitWaitLoop(state->mutex, state->loop);
                      });
    }

    // The user may end a wait on a sensor as its time-out would.
    QMetaObject::Connection endConnection;
    if (hub) {
        endConnection = connect(this, &NetworkAccess::signalEndOpenWaits, context, [state] {
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                if (!state->started || state->outcome != WaitState::Waiting)
                    return;
                state->outcome = WaitState::TimedOut;
            }
            exitWaitLoop(state->mutex, state->loop);
        });
    }

    QMetaObject::Connection lossConnection;
    if (hub && awaited.linkLossEnds) {
        const CommuniManager *watched = hub.get();
        lossConnection
            = connect(this, &NetworkAccess::signalLinkLost, context, [state, watched](const CommuniManager *lost) {
                  if (lost != watched)
                      return;
                  {
                      std::lock_guard<std::mutex> lock(state->mutex);
                      if (!state->started || state->outcome != WaitState::Waiting)
                          return;
                      state->outcome = WaitState::Replied;
                      state->reply
                          = CommPort::makePushMessage(comm::status::socketError, QStringLiteral("heartbeats stopped"));
                  }
                  exitWaitLoop(state->mutex, state->loop);
              });
    }

    // Started before sending: a caller in another thread than this object's would otherwise lose
    // a reply that comes back before send() returns.
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->started = true;
    }
    if (hub)
        openWait(1);
    QMetaObject::Connection sentConnection;
    if (hub && awaited.ordersSent) {
        // Direct: runs in the thread that queues the request; only what this wait's send queues counts.
        QThread *waitingThread = QThread::currentThread();
        sentConnection = connect(
            hub.get(), &CommPort::signalSendData, context,
            [state, waitingThread](const QJsonObject &task) {
                if (QThread::currentThread() != waitingThread)
                    return;
                const QString order = task.value(comm::key::content()).toObject().value(comm::key::order()).toString();
                std::lock_guard<std::mutex> lock(state->mutex);
                if (!order.isEmpty() && !state->orders.contains(order))
                    state->orders.append(order);
            },
            Qt::DirectConnection);
    }
    if (send)
        send();
    if (sentConnection)
        disconnect(sentConnection);
    timer.start();
    loop.exec();

    if (replyConnection)
        disconnect(replyConnection);
    if (lossConnection)
        disconnect(lossConnection);
    if (endConnection)
        disconnect(endConnection);
    if (hub)
        openWait(-1);
    context->deleteLater();
    timer.stop();

    WaitState::Outcome outcome;
    QJsonObject reply;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->loop.clear();
        outcome = state->outcome;
        // Callers read the picture from the envelope, as every hub without pictures beside gives it.
        reply = comm::withCameraImageText(state->reply, state->replyImage);
    }

    int result = -1;
    if (hub) {
        if (outcome == WaitState::Replied) {
            if (onReply)
                onReply(reply);
            result = 0;
        } else if (onTimeout) {
            onTimeout();
        }
        if (onFinally)
            onFinally();
    }
    --m_busyCount;
    return result;
}
