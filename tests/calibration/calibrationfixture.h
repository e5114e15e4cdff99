// A real hub linked to the emulated sensor with its workspace and calibration answers, for the calibration tests.
#pragma once

#include "comm/hub/hubfixture.h"
#include "model/configdata.h"
#include "support/emulator/calibrationresponder.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"
#include "support/private_network.h"

#include <QHostAddress>

#include <gtest/gtest.h>

#include <memory>

namespace kavrin::test {

class CalibrationLinkTest : public ::testing::Test
{
protected:
    static inline const QString Project = QStringLiteral("{11111111-2222-4333-8444-555555555555}");

    // Starts the sensor with pictures of imageSize, links the hub and makes the model with Project current.
    void link(QSize imageSize)
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        useShortHubTimings();
        sensor = std::make_unique<emulator::SensorEmulator>(emulator::SensorIdentity(), QHostAddress("127.0.0.1"));
        sensor->setHeartbeatInterval(0);
        ASSERT_TRUE(sensor->start()) << qPrintable(sensor->errorString());
        workspace = std::make_unique<emulator::WorkspaceResponder>(*sensor, imageSize);
        calibration = std::make_unique<emulator::CalibrationResponder>(*sensor, imageSize);
        runner = std::make_unique<HubRunner>(HubRunner::workspaceParam());
        runner->hub->connectToDevice("", "127.0.0.1", 0);
        ASSERT_EQ(msgcode(runner->waitFor([](const QJsonObject &m) { return isConnectResponse(m); })), 0);
        config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
        config->currentProjectConfig().Uuid = Project;
    }

    void unlink()
    {
        runner.reset();
        calibration.reset();
        workspace.reset();
        sensor.reset();
        restoreHubTimings();
    }

    std::unique_ptr<emulator::SensorEmulator> sensor;
    std::unique_ptr<emulator::WorkspaceResponder> workspace;
    std::unique_ptr<emulator::CalibrationResponder> calibration;
    std::unique_ptr<HubRunner> runner;
    std::shared_ptr<ConfigData> config;
};

} // namespace kavrin::test
