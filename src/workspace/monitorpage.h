// What the workspace needs of a run-monitor page and of the run monitor itself.
#pragma once

#include "model/runstatistics.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

class DeviceWorkspace;
class QDialog;
class QWidget;

// One device page of the run monitor; the workspace does not own it.
class IMonitorPage
{
public:
    virtual ~IMonitorPage() = default;
    // The page's widget; the workspace skips the page once it is deleted.
    virtual QWidget *widget() = 0;
    // Connects, queued, the page's signalOnceRun, signalCycleRun, signalStopRun and signalStatisticsClear
    // to DeviceWorkspace::slotMonitorRunOnce, slotMonitorRunCycle, slotMonitorStopRun and slotMonitorStatisticsClear.
    virtual void bindWorkspace(DeviceWorkspace *workspace) = 0;
    virtual void updateStatistics(const QVector<ProjectRes> &statistics) = 0;
    virtual void slotGetParsedData(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                                   bool projectResult)
        = 0;
};

// The process-wide run monitor: its window and its settings dialog.
class IMonitorServices
{
public:
    virtual ~IMonitorServices() = default;
    // The run monitor window, null before the first run.
    virtual QWidget *monitorWindow() = 0;
    // Creates a run monitor window (no parent) and registers it as the monitor window; the caller owns it.
    virtual QWidget *createMonitorWindow() = 0;
    // The monitor settings dialog.
    virtual QDialog *monitorSettingsDialog() = 0;
    // Rebuilds the monitor grid for the stored number of views.
    virtual void restoreViewLayout() = 0;
};
