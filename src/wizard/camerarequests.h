// The camera page's requests to the sensor, and the two rate policies of its send timers.
#pragma once

#include "model/projectparts.h"
#include "model/xenum.h"

#include <QJsonObject>

#include <memory>

class CommuniManager;
class ConfigData;
class QTimer;

// Queues requests on the hub and waits for none. GUI thread only.
class CameraRequests
{
public:
    CameraRequests(const ConfigData &config, std::shared_ptr<CommuniManager> hub);

    void sendOrder(const QJsonObject &content, XEnum::OrderKey order) const;
    // A Set request of the Camera object with these values.
    void sendCamera(const QJsonObject &values) const;
    // The six flash lights, their enables and the two position lights of the record.
    void sendLights(const CameraData &camera) const;

    // Starts the timer only when it is idle (a slider drag sends at most once per interval); not while the form
    // is filled.
    static void throttle(QTimer *timer, bool ready);
    // Restarts the timer (one request after the last change); not while the form is filled.
    static void debounce(QTimer *timer, bool ready);

private:
    const ConfigData &m_config;
    std::shared_ptr<CommuniManager> m_hub;
};
