// The run monitor as the workspaces see it: its window and its settings dialog.
#pragma once

#include "workspace/monitorpage.h"

class MonitorServices : public IMonitorServices
{
public:
    // The process-wide services; the first call also lets dragged device tiles carry the
    // template image of their sensor's workspace. GUI thread.
    static MonitorServices &instance();

    QWidget *monitorWindow() override;
    QWidget *createMonitorWindow() override;
    // Created on first use and kept in the monitor data.
    QDialog *monitorSettingsDialog() override;
    void restoreViewLayout() override;

private:
    MonitorServices();
};
