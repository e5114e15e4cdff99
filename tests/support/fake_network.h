// Test doubles of the PC's network: injected adapter facts and a ping probe that answers from a table.
#pragma once

#include "platform/net/adapters.h"
#include "platform/net/pingprobe.h"

#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStringList>

#include <memory>
#include <utility>

namespace kavrin::test {

struct FakeAddress
{
    const char *ip;
    int prefixLength;
};

inline quint32 ipv4(const QString &text)
{
    return QHostAddress(text).toIPv4Address();
}

// An adapter that is up and not loopback, with the given IPv4 addresses in order.
inline platform::AdapterFacts fakeAdapter(const QString &name, std::initializer_list<FakeAddress> addresses)
{
    platform::AdapterFacts facts;
    facts.name = name;
    facts.description = name;
    facts.up = true;
    for (const FakeAddress &address : addresses)
        facts.ipv4.append({ ipv4(QString::fromLatin1(address.ip)), address.prefixLength });
    return facts;
}

// Replaces the system's adapters for the lifetime of the object.
class ScopedAdapters
{
public:
    explicit ScopedAdapters(QVector<platform::AdapterFacts> adapters) { set(std::move(adapters)); }
    ~ScopedAdapters() { platform::setAdapterSourceForTesting({}); }
    ScopedAdapters(const ScopedAdapters &) = delete;
    ScopedAdapters &operator=(const ScopedAdapters &) = delete;

    void set(QVector<platform::AdapterFacts> adapters)
    {
        platform::setAdapterSourceForTesting([adapters](QVector<platform::AdapterFacts> &out) {
            out = adapters;
            return true;
        });
    }
    void fail()
    {
        platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &) { return false; });
    }
};

// Answers pings from a set of addresses (or every address); records each ping. Any thread.
class FakePingProbe : public platform::PingProbe
{
public:
    struct Call
    {
        QString ip;
        int outputWaitMs;
        int finishWaitMs;
    };

    platform::PingResult ping(const QString &ip, int outputWaitMs, int finishWaitMs) override
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append({ ip, outputWaitMs, finishWaitMs });
        platform::PingResult result;
        result.started = true;
        result.finished = !m_hangs;
        result.exitCode = m_hangs ? -1 : 0;
        result.answered = !m_hangs && (m_answerAll || m_answering.contains(ip));
        return result;
    }

    void answer(const QStringList &ips)
    {
        QMutexLocker lock(&m_mutex);
        m_answering = QSet<QString>(ips.begin(), ips.end());
    }
    void answerAll(bool all)
    {
        QMutexLocker lock(&m_mutex);
        m_answerAll = all;
    }
    // Every ping runs into its time-out: started, never finished, no reply.
    void hang(bool hangs)
    {
        QMutexLocker lock(&m_mutex);
        m_hangs = hangs;
    }
    QList<Call> calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    QStringList pinged() const
    {
        QStringList ips;
        for (const Call &call : calls())
            ips << call.ip;
        return ips;
    }

private:
    mutable QMutex m_mutex; // guards every member below
    QSet<QString> m_answering;
    bool m_answerAll = false;
    bool m_hangs = false;
    QList<Call> m_calls;
};

// Installs a FakePingProbe for the lifetime of the object.
class ScopedFakePing
{
public:
    ScopedFakePing() { platform::setPingProbeForTesting(m_probe); }
    ~ScopedFakePing() { platform::setPingProbeForTesting(nullptr); }
    ScopedFakePing(const ScopedFakePing &) = delete;
    ScopedFakePing &operator=(const ScopedFakePing &) = delete;

    FakePingProbe *operator->() const { return m_probe.get(); }

private:
    std::shared_ptr<FakePingProbe> m_probe = std::make_shared<FakePingProbe>();
};

} // namespace kavrin::test
