// Hands a run or stop of the home page to the runner of the current test mode (online or offline).
#pragma once

#include "home/schemeruntask.h"

#include <QMap>
#include <QObject>

#include <memory>

class SchemeRunner;

// GUI thread. Owned by the home page.
class SchemeRunManager : public QObject
{
    Q_OBJECT
public:
    enum Mode { Online = 0, Offline = 1 };

    explicit SchemeRunManager(QObject *parent = nullptr);
    ~SchemeRunManager() override;

    int mode() const { return m_mode; }
    // The runner of the mode, made on first use and kept.
    SchemeRunner *runner(int mode);

    void runOnce(const SchemeRunTask &task);
    void runCycle(const SchemeRunTask &task);
    void stopRun(const SchemeRunTask &task);

public Q_SLOTS:
    void slotEnterOfflineTestMode();
    void slotExitOfflineTestMode();

Q_SIGNALS:
    void signalCycleRunRequestOK();
    void signalStopCycleRunRequestOK();
    void signalCurrentRunImageID(QString imageID);

private:
    int m_mode = Online;
    QMap<int, std::shared_ptr<SchemeRunner>> m_runners;
};
