// An emulated sensor as the main window finds it: discovery answers, the main link and a workspace's answers and
// pushed results, all in a thread of its own, so that none of its work is counted in the program's threads.
#pragma once

#include "support/emulator/discoveryresponder.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QSize>
#include <QThread>

#include <ctime>
#include <functional>
#include <memory>

namespace kavrin::bench {

class WorkspaceSensor
{
public:
    static constexpr int MainRun = 3;
    static constexpr int Cycle = 2;

    WorkspaceSensor(const emulator::SensorIdentity &identity, const QHostAddress &address, QSize imageSize,
                    const QJsonObject &configuration, int resultIntervalMs)
    {
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
        run([&] {
            m_sensor = std::make_unique<emulator::SensorEmulator>(identity, address);
            m_started = m_sensor->start();
            m_responder = std::make_unique<emulator::WorkspaceResponder>(*m_sensor, imageSize);
            m_responder->configuration() = configuration;
            m_responder->setResultIntervalMs(resultIntervalMs);
            m_discovery = std::make_unique<emulator::DiscoveryResponder>();
            m_discovery->addSensor(identity, address);
            m_started = m_started && m_discovery->start();
        });
    }
    ~WorkspaceSensor()
    {
        run([this] {
            m_discovery.reset();
            m_responder.reset();
            m_sensor.reset();
        });
        m_thread.quit();
        m_thread.wait();
    }
    WorkspaceSensor(const WorkspaceSensor &) = delete;
    WorkspaceSensor &operator=(const WorkspaceSensor &) = delete;

    bool started() const { return m_started; }

    // Pictures pushed since the start.
    int pushed()
    {
        int count = 0;
        run([&] { count = m_responder->pushedPictureCount(); });
        return count;
    }
    int clientCount()
    {
        int count = 0;
        run([&] { count = m_sensor->clientCount(); });
        return count;
    }
    // A run the sensor starts or stops itself (its trigger or a PLC), pushing its state.
    void setRunning(int model, int state)
    {
        run([&] { m_responder->setRunning(model, state); });
    }
    // CPU seconds the sensor's thread has spent since it started: what the sensor took to answer.
    double cpuSeconds()
    {
        timespec now {};
        run([&] { clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now); });
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    }

private:
    void run(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&m_anchor, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_anchor;
    // Sensor thread only.
    std::unique_ptr<emulator::SensorEmulator> m_sensor;
    std::unique_ptr<emulator::WorkspaceResponder> m_responder;
    std::unique_ptr<emulator::DiscoveryResponder> m_discovery;
    bool m_started = false;
};

} // namespace kavrin::bench
