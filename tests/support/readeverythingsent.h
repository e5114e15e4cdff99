#pragma once

#include "comm/communimanager.h"
#include "model/configdata.h"
#include "support/emulator/sensoremulator.h"

#include <QJsonObject>
#include <QtTest/QTest>

namespace kavrin::test {

// Waits until the sensor has read every request sent down the hub before this call: a heartbeat (which the sensor
// never answers) goes after them down the same queues. A check that no request went out needs no time budget.
inline bool readEverythingSent(CommuniManager &hub, const ConfigData &config, const emulator::SensorEmulator &sensor,
                               int timeoutMs = 10000)
{
    static int markers = 0;
    const int marker = ++markers;
    hub.slotControlToCommuniManager(
        config.makeRequestEnvelope(QJsonObject { { "Marker", marker } }, QStringLiteral("HeartBeat")));
    return QTest::qWaitFor(
        [&] {
            for (const QJsonObject &beat : sensor.receivedWithOrder(QStringLiteral("HeartBeat"))) {
                if (beat.value("Marker").toInt() == marker)
                    return true;
            }
            return false;
        },
        timeoutMs);
}

} // namespace kavrin::test
