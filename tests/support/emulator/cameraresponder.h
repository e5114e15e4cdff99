// Emulated sensor side of the camera adjustments: "AutoParam" and "WhiteBalance" are answered at once and followed by
// the sensor's adjustment states.
//
//     CameraResponder camera(sensor);            // beside a WorkspaceResponder; takes only its two orders
//     camera.setFinalState(3);                   // the adjustment ends with the sensor's time-out
// Each request is answered with its Order and "MessageInfo" {"Msgcode": 0}; then an "AutoParam" report with
// "AutoParamState" 0 and the camera values reached so far ("ConcreteReply") is pushed after stepMs, and one with the
// final state (2 finished, 3 timed out) and the final values stepMs later.
#pragma once

#include "support/emulator/sensoremulator.h"

#include <QJsonObject>
#include <QObject>

namespace kavrin::emulator {

class CameraResponder : public QObject
{
    Q_OBJECT
public:
    // Installs its two orders on the sensor; the sensor must outlive it.
    explicit CameraResponder(SensorEmulator &sensor);
    ~CameraResponder() override;

    void setFinalState(int state) { m_finalState = state; }
    void setStepMs(int ms) { m_stepMs = ms; }
    // The camera values the adjustment ends with ("Exposure", "Gain", ...).
    void setResultCamera(const QJsonObject &camera) { m_resultCamera = camera; }

private:
    QList<Reply> adjust(const QJsonObject &request);
    void pushState(int state);

    SensorEmulator &m_sensor;
    int m_finalState = 2;
    int m_stepMs = 20;
    QJsonObject m_resultCamera { { "Exposure", 2400 }, { "Gain", 12 }, { "Gamma", 100 } };
};

} // namespace kavrin::emulator
