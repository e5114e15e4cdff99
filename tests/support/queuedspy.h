// Records a signal's arguments in the test thread, whatever thread emits it.
//
// QSignalSpy stores the arguments in the emitting thread and the test reads them in its own,
// which is a data race when a worker thread emits. QueuedSpy receives through a queued
// connection to an object of the test thread instead, so only the test thread touches what
// it recorded:
//     kavrin::test::QueuedSpy spy(port, &CommPort::receive);
//     QTRY_COMPARE(spy.count(), 3);          // or ASSERT_TRUE(spy.wait());
//     spy.at(0).at(0).toJsonObject();
// Create it in the thread that reads it, and let that thread run its event loop to receive.
#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtTest/QTest>

namespace kavrin::test {

class QueuedSpy : public QObject
{
public:
    template<typename Object, typename Sender, typename... Args>
    QueuedSpy(const Object *sender, void (Sender::*signal)(Args...))
    {
        QObject::connect(
            sender, signal, this,
            [this](Args... args) {
                m_records.append(QVariantList { QVariant::fromValue(std::decay_t<Args>(args))... });
            },
            Qt::QueuedConnection);
    }

    int count() const { return m_records.size(); }
    int size() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    const QVariantList &at(int index) const { return m_records.at(index); }
    const QVariantList &first() const { return m_records.first(); }
    const QVariantList &last() const { return m_records.last(); }
    void clear() { m_records.clear(); }
    QList<QVariantList>::const_iterator begin() const { return m_records.cbegin(); }
    QList<QVariantList>::const_iterator end() const { return m_records.cend(); }

    // Runs the event loop until one more signal has been recorded or the time is up.
    bool wait(int timeoutMs = 5000)
    {
        const int before = m_records.size();
        return QTest::qWaitFor([&] { return m_records.size() > before; }, timeoutMs);
    }

private:
    QList<QVariantList> m_records;
};

} // namespace kavrin::test
