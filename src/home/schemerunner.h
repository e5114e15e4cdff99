// The runners that run the current project once, cyclically, and stop it: online and offline.
#pragma once

#include "home/schemeruntask.h"

#include <QObject>
#include <QString>

class SchemeRunner : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SchemeRunner() override = default;

public Q_SLOTS:
    virtual void runOnce(const SchemeRunTask &task) = 0;
    virtual void runCycle(const SchemeRunTask &task) = 0;
    virtual void stopRun(const SchemeRunTask &task) = 0;

Q_SIGNALS:
    // The sensor has accepted a cyclic run.
    void signalCycleRunRequestOK();
    // A cyclic run has been stopped (or, offline, has ended on its own).
    void signalStopCycleRunRequestOK();
    // Offline: the image whose result has just come back.
    void signalCurrentRunImageID(QString imageID);
};

// The sensor runs the project on the images it captures itself. GUI thread; keeps no state.
class OnlineSchemeRunner : public SchemeRunner
{
    Q_OBJECT
public:
    using SchemeRunner::SchemeRunner;

    void runOnce(const SchemeRunTask &task) override;
    void runCycle(const SchemeRunTask &task) override;
    void stopRun(const SchemeRunTask &task) override;
};

namespace home {

// Shown while a single or cyclic run or a stop waits for the sensor.
QString runRequestTimeoutText();
QString stopRequestTimeoutText();

} // namespace home
