// The offline runner: the sensor runs the current project on images the PC sends, once or round robin.
#pragma once

#include "home/schemerunner.h"

#include <QJsonObject>
#include <QVector>

#include <atomic>
#include <memory>

class OfflineCycleWorker;
class QThread;

// Lives in the GUI thread. A cyclic run loops in a worker thread of its own (OfflineCycleWorker), which
// sends requests built here beforehand and touches neither widgets nor the model; everything it reports
// comes back here through queued signals.
class OfflineSchemeRunner : public SchemeRunner
{
    Q_OBJECT
public:
    explicit OfflineSchemeRunner(QObject *parent = nullptr);
    ~OfflineSchemeRunner() override;

    void runOnce(const SchemeRunTask &task) override;
    void runCycle(const SchemeRunTask &task) override;
    // Waits (events running) for a request in flight to end, then ends the worker thread.
    void stopRun(const SchemeRunTask &task) override;

    bool isCycleRunning() const;

Q_SIGNALS:
    void signalShowWaittingSpin(QString text, bool show);

private:
    void onCycleEnded();
    void finishCycle();
    void showSpinner(const QString &text, bool show);

    // Both threads touch only these two flags and the worker's immutable requests.
    std::atomic<bool> m_stop { false };
    std::atomic<bool> m_inFlight { false };
    bool m_cycleActive = false; // a started cycle has not been reported stopped yet; GUI thread
    SchemeRunTask m_cycleTask;
    QThread *m_thread = nullptr;
    OfflineCycleWorker *m_worker = nullptr; // lives in m_thread
};

// The cycle loop of an offline run; runs in the runner's worker thread, once per start of the thread.
class OfflineCycleWorker : public QObject
{
    Q_OBJECT
public:
    struct ImageRequest
    {
        QString imageId;
        QJsonObject envelope; // MainRunOnce with ProjectUuid, SchemeRunMode and OfflineImageData
    };

    OfflineCycleWorker(std::atomic<bool> &stop, std::atomic<bool> &inFlight);

    // Only while the thread does not run.
    void prepare(const std::shared_ptr<CommuniManager> &hub, int timeoutMs, const QVector<ImageRequest> &requests);

public Q_SLOTS:
    void runLoop();

Q_SIGNALS:
    void signalCycleRunRequestOK();
    void signalCurrentRunImageID(QString imageID);
    void signalShowWaittingSpin(QString text, bool show);
    void signalResultDisplayOn();
    void signalRefused(QString text);
    // The loop has returned, stopped or ended on its own.
    void signalLoopEnded();

private:
    std::atomic<bool> &m_stop;
    std::atomic<bool> &m_inFlight;
    std::shared_ptr<CommuniManager> m_hub;
    int m_timeoutMs = 0;
    QVector<ImageRequest> m_requests;
};
