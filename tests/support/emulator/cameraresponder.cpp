// Emulated sensor side of the camera adjustments: answers, then the adjustment states.
#include "support/emulator/cameraresponder.h"

#include <QTimer>

namespace kavrin::emulator {

CameraResponder::CameraResponder(SensorEmulator &sensor)
    : m_sensor(sensor)
{
    for (const char *order : { "AutoParam", "WhiteBalance" })
        m_sensor.setOrderResponder(QLatin1String(order),
                                   [this](int, const QJsonObject &request) { return adjust(request); });
}

CameraResponder::~CameraResponder()
{
    // The hooks capture this, so they must not outlive the responder.
    for (const char *order : { "AutoParam", "WhiteBalance" })
        m_sensor.setOrderResponder(QLatin1String(order), {});
}

QList<Reply> CameraResponder::adjust(const QJsonObject &request)
{
    // Both timers fire from the event loop, after the answer below has been returned: with a step
    // of 20 ms, state 0 follows at about 20 ms and the final state at 40. Having this as context
    // cancels them if the responder is destroyed first.
    QTimer::singleShot(m_stepMs, this, [this] { pushState(0); });
    QTimer::singleShot(2 * m_stepMs, this, [this] { pushState(m_finalState); });
    const QJsonObject answer { { "Order", request.value("Order") },
                               { "MessageInfo", QJsonObject { { "Msgcode", 0 }, { "Msg", QString() } } } };
    return { Reply { answer, QByteArray() } };
}

void CameraResponder::pushState(int state)
{
    // State 0 reports half the final exposure, 1200 for 2400, and leaves the other values as they
    // end.
    QJsonObject reached = m_resultCamera;
    if (state == 0)
        reached.insert("Exposure", m_resultCamera.value("Exposure").toInt() / 2);
    // The report is named "AutoParam" after a "WhiteBalance" request too.
    m_sensor.push(QJsonObject { { "Order", "AutoParam" }, { "AutoParamState", state }, { "ConcreteReply", reached } });
}

} // namespace kavrin::emulator
