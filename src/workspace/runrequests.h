// A workspace's requests to its sensor's run: queued ones, and the stop, capture and mode switches it waits for.
#pragma once

#include "model/xenum.h"
#include "workspace/deviceworkspace.h"

#include <QJsonObject>

#include <memory>

class CommuniManager;
class ConfigData;

// GUI thread. The waits run a nested event loop (NetworkAccess::syncRequest); the model and the hub are the
// workspace's own members, read at each call, so a hub the teardown released is not used.
class RunRequests
{
public:
    RunRequests(DeviceWorkspace &workspace, const std::shared_ptr<ConfigData> &config,
                const std::shared_ptr<CommuniManager> &hub, const DeviceWorkspace::Timing &timing);

    // Queues one request to the sensor; nothing without a hub.
    void queue(const QJsonObject &content, XEnum::OrderKey order) const;
    // StopRun for the current project: 0 answered, -1 timed out. quiet shows neither mask nor box.
    int stop(bool quiet);
    // Restarts the continuous image capture: 0 or -1.
    int imageCapture();
    // The stop that precedes save and exit edit: true when the sensor answered.
    bool stopBeforeEditEnd();
    // SwitchRunMode to "OfflineMode" or "OnlineMode"; a time-out is only logged.
    int switchRunMode(const QString &mode, const char *timeoutLog);

private:
    DeviceWorkspace &m_workspace;
    const std::shared_ptr<ConfigData> &m_config;
    const std::shared_ptr<CommuniManager> &m_hub;
    const DeviceWorkspace::Timing &m_timing;
};
