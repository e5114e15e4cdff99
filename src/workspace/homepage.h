// What the workspace needs of the home page (run, stop, single run and statistics).
#pragma once

#include "model/codepasscondition.h"
#include "model/runstatistics.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

class DeviceWorkspace;
class QWidget;

class IHomePage
{
public:
    virtual ~IHomePage() = default;
    // The page's widget, a child of the workspace's page stack.
    virtual QWidget *widget() = 0;
    // Stores the workspace and connects the image page's signalOfflineImageChanged to
    // DeviceWorkspace::signalOfflineImageChanged.
    virtual void setEquipment(DeviceWorkspace *workspace) = 0;
    // Refreshes the page from the model.
    virtual void refreshPage() = 0;
    // Starts the cycle run of the current project, or stops it when it runs.
    virtual void on_pushButton_run_or_stop_clicked() = 0;
    virtual void setLocked(bool locked) = 0;
    virtual void updateStatistics(const QVector<ProjectRes> &statistics) = 0;
    // Shows the running state when the sensor reports a running main run and the page does not show it yet.
    virtual void syncRunningState() = 0;
    // Puts the run button back to the stopped state and enables the controls.
    virtual void showStoppedState() = 0;
    // What a code reading tool's card, made from now on, says it passes on.
    virtual void setCodePass(const QString &toolUuid, const CodePassCondition &codePass) = 0;
    // Send MainRunOnce, MainRunCycle, StopRun and StatisticsClear; parent is that of their messages.
    virtual void requestRunOnce(QWidget *parent) = 0;
    virtual void requestRunCycle(QWidget *parent) = 0;
    virtual void requestStopRun(QWidget *parent) = 0;
    virtual void requestStatisticsClear(QWidget *parent) = 0;
    // Stops the current cycle run, the offline one included.
    virtual void stopCycleRun() = 0;
    virtual void slotGetParsedData(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                                   bool projectResult)
        = 0;
};
