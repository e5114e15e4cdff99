// Calls that other threads hand to the GUI thread and wait for.
#include "model/configdata.h"

#include <condition_variable>
#include <deque>

struct ConfigData::OwnerCalls
{
    struct Call
    {
        const std::function<void()> *run = nullptr;
        bool finished = false;
    };
    std::mutex mutex;
    std::condition_variable finished;
    std::deque<Call *> waiting;
    bool closed = false; // the object is gone: nothing more runs
};

std::shared_ptr<ConfigData::OwnerCalls> ConfigData::newOwnerCalls()
{
    return std::make_shared<OwnerCalls>();
}

void ConfigData::runBlockingOnOwnerThread(const std::function<void()> &run)
{
    const std::shared_ptr<OwnerCalls> calls = m_ownerCalls;
    OwnerCalls::Call call;
    call.run = &run;
    {
        std::lock_guard<std::mutex> lock(calls->mutex);
        if (calls->closed)
            return;
        calls->waiting.push_back(&call);
    }
    QMetaObject::invokeMethod(this, &ConfigData::runOwnerCalls, Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(calls->mutex);
    calls->finished.wait(lock, [&call] { return call.finished; });
}

void ConfigData::runOwnerCalls()
{
    std::unique_lock<std::mutex> lock(m_ownerCalls->mutex);
    while (!m_ownerCalls->waiting.empty()) {
        OwnerCalls::Call *call = m_ownerCalls->waiting.front();
        m_ownerCalls->waiting.pop_front();
        lock.unlock();
        (*call->run)();
        lock.lock();
        call->finished = true;
        m_ownerCalls->finished.notify_all();
    }
}

void ConfigData::closeOwnerCalls()
{
    std::lock_guard<std::mutex> lock(m_ownerCalls->mutex);
    m_ownerCalls->closed = true;
    for (OwnerCalls::Call *call : m_ownerCalls->waiting)
        call->finished = true;
    m_ownerCalls->waiting.clear();
    m_ownerCalls->finished.notify_all();
}
