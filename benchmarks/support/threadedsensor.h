// The emulated sensor in a thread of its own, pushing framed bytes one at a time or at a steady rate,
// and the baselines' plain reader of what it pushes.
#pragma once

#include "comm/framecodec.h"
#include "support/emulator/sensoremulator.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace kavrin::bench {

// Counts events of other threads in the benchmark's thread, where a picture would be shown: each
// count arrives as a queued call, which also wakes the waiting loop.
class Tally : public QObject
{
public:
    int count = 0; // this object's thread only

    // Any thread.
    void post()
    {
        QMetaObject::invokeMethod(this, [this] { ++count; });
    }
};

// A real sensor is outside the client: its writes do not take time from the threads measured.
class ThreadedSensor
{
public:
    ThreadedSensor()
    {
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
        run([this] {
            m_sensor = std::make_unique<kavrin::emulator::SensorEmulator>();
            m_sensor->setHeartbeatInterval(0);
            m_started = m_sensor->start();
        });
    }
    ~ThreadedSensor()
    {
        stopPushing();
        run([this] { m_sensor.reset(); });
        m_thread.quit();
        m_thread.wait();
    }
    bool started() const { return m_started; }
    int clientCount()
    {
        int count = 0;
        run([&] { count = m_sensor->clientCount(); });
        return count;
    }
    // Queued: returns at once, the sensor writes in its thread.
    void sendRaw(const QByteArray &bytes)
    {
        QMetaObject::invokeMethod(&m_anchor, [this, bytes] { m_sensor->sendRaw(bytes); });
    }
    // Pushes the bytes perSecond times a second, on schedule, until stopPushing. As a sensor's
    // send waits for the link, a push whose time comes while the link still holds a whole
    // earlier push unsent is left out (skippedPushes): nothing piles up in the sensor, and its
    // thread returns to its loop, where the socket writes, between pushes.
    void startPushing(const QByteArray &bytes, double perSecond)
    {
        m_sent = 0;
        m_skipped = 0;
        run([this, bytes, perSecond] {
            m_pacer = std::make_unique<QTimer>();
            m_pacer->setTimerType(Qt::PreciseTimer);
            m_clock.start();
            QObject::connect(m_pacer.get(), &QTimer::timeout, [this, bytes, perSecond] {
                const auto due = qint64(double(m_clock.nsecsElapsed()) / 1e9 * perSecond) + 1;
                const qint64 handled = m_sent.load() + m_skipped.load();
                if (handled >= due)
                    return;
                // Only the newest due push is sent; the ones whose time passed meanwhile are lost.
                m_skipped += due - handled - 1;
                if (m_sensor->unsentBytes() >= bytes.size()) {
                    ++m_skipped;
                    return;
                }
                m_sensor->sendRaw(bytes);
                ++m_sent;
            });
            m_pacer->start(1);
        });
    }
    // Returns the number of pushes sent since startPushing.
    qint64 stopPushing()
    {
        run([this] { m_pacer.reset(); });
        return m_sent.load();
    }
    // The pushes left out since startPushing because the link had not taken the earlier ones.
    qint64 skippedPushes() const { return m_skipped.load(); }

private:
    void run(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&m_anchor, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_anchor;
    std::unique_ptr<kavrin::emulator::SensorEmulator> m_sensor; // sensor thread only
    std::unique_ptr<QTimer> m_pacer; // sensor thread only
    QElapsedTimer m_clock; // sensor thread only
    std::atomic<qint64> m_sent { 0 };
    std::atomic<qint64> m_skipped { 0 };
    bool m_started = false;
};

// A plain socket in a thread of its own that feeds the frame reader; the handler runs in that thread.
class PlainReceiver : public QObject
{
public:
    explicit PlainReceiver(FrameReader::MessageHandler handler)
        : m_handler(std::move(handler))
    { }

    void start(const QString &host = QStringLiteral("127.0.0.1"))
    {
        moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(this, [this, host] {
            m_socket = new QTcpSocket(this);
            m_reader.setMessageHandler(m_handler);
            // Read in bounded pieces: a flood larger than the reader's buffer would be dropped whole.
            QObject::connect(m_socket, &QIODevice::readyRead, this, [this] {
                while (m_socket->bytesAvailable() > 0) {
                    const QByteArray bytes = m_socket->read(ReadPiece);
                    m_reader.feed(bytes.constData(), bytes.size());
                }
            });
            m_socket->connectToHost(host, kavrin::emulator::SensorEmulator::MainPort);
        });
    }
    void stop()
    {
        QMetaObject::invokeMethod(
            this, [this] { m_socket->abort(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

private:
    static constexpr qint64 ReadPiece = 1 << 20;

    QThread m_thread;
    QTcpSocket *m_socket = nullptr;
    FrameReader m_reader;
    const FrameReader::MessageHandler m_handler;
};

} // namespace kavrin::bench
