// A hub in a thread of its own, connected to the emulated sensor, handing pushes to the parser as the workspace does.
#pragma once

#include "comm/communimanager.h"
#include "comm/imagedataanalysis.h"
#include "support/threadedsensor.h"
#include "support/wait_until.h"

#include <QJsonObject>
#include <QThread>

#include <atomic>
#include <memory>

namespace kavrin::bench {

// The hub's signal is queued to the constructing (GUI) thread, which pushes each picture into the parser.
class HubRoute
{
public:
    explicit HubRoute(ImageDataAnalysis &parser)
        : m_hub(std::make_unique<CommuniManager>(
            QJsonObject { { "CommuniInfo", QJsonObject { { "CSmode", 1 }, { "HasUdp", 0 } } } }))
    {
        m_hub->setCameraImageBeside(true);
        QObject::connect(
            m_hub.get(), &CommuniManager::signalCommuniManagerToControl, &m_receiver,
            [this, &parser](const QJsonObject &message, const QByteArray &cameraImage) {
                if (message.value("Order") == "Response")
                    m_connected = message.value("MessageInfo").toObject().value("Msgcode").toInt();
                else if (!cameraImage.isEmpty())
                    parser.pushData(message, cameraImage);
            },
            Qt::QueuedConnection);
        m_hub->moveToThread(&m_thread);
        m_thread.start();
    }
    ~HubRoute()
    {
        m_thread.quit();
        m_thread.wait();
        m_hub.reset();
    }

    // Connects to the sensor; true once it answered and holds the link.
    bool connect(ThreadedSensor &sensor)
    {
        m_hub->connectToDevice(QString(), QStringLiteral("127.0.0.1"), 0);
        return waitUntil([&] { return m_connected.load() >= 0 && sensor.clientCount() == 1; }, 5000)
            && m_connected == 0;
    }

private:
    QThread m_thread;
    std::unique_ptr<CommuniManager> m_hub;
    std::atomic<int> m_connected { -1 };
    QObject m_receiver;
};

} // namespace kavrin::bench
