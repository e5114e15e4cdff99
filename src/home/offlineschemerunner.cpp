// The offline runner: the sensor runs the current project on images the PC sends, once or round robin.
#include "home/offlineschemerunner.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/utils_image.h"
#include "core/utils_wait.h"
#include "home/blockingrequest.h"
#include "model/configdata.h"
#include "widgets/drvmessagebox.h"
#include "workspace/deviceworkspace.h"
#include "workspace/replycheck.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Both run kinds send the order MainRunOnce; only the cyclic one adds SchemeRunMode "Offline". An
// image is encoded as colour for a device of exactly 3 channels, otherwise as not colour.
QJsonObject offlineContent(const SchemeRunTask &task, const OfflineImageInfo &image, bool cycle)
{
    const bool colour = task.configData->deviceInfo().channels == 3;
    QJsonObject content {
        { XEnum::toQString(XEnum::RequestParamKey::ProjectUuid), task.configData->getCurrentProjectUuid() },
        { XEnum::toQString(XEnum::OfflineImageKey::OfflineImageData), Utils::pixmapToRawBase64(image.pixmap, colour) }
    };
    if (cycle)
        content.insert(XEnum::toQString(XEnum::MessageKey::SchemeRunMode), QStringLiteral("Offline"));
    return content;
}

QString mainRunOnce()
{
    return XEnum::toQString(XEnum::OrderKey::MainRunOnce);
}

QString algorResType()
{
    return XEnum::toQString(XEnum::MessageKey::AlgorResType);
}

} // namespace

OfflineSchemeRunner::OfflineSchemeRunner(QObject *parent)
    : SchemeRunner(parent)
{ }

OfflineSchemeRunner::~OfflineSchemeRunner()
{
    if (!m_thread)
        return;
    // Set before the wait, because the loop leaves its rounds only when it sees this flag; without
    // it wait() would block for good.
    m_stop = true;
    // Quitting also ends a request the worker still waits for.
    m_thread->quit();
    m_thread->wait();
    // Deleted after the thread has ended, so that no slot of the worker can still run, and while
    // the two flags it refers to still exist.
    delete m_worker;
    delete m_thread;
}

bool OfflineSchemeRunner::isCycleRunning() const
{
    return m_thread && m_thread->isRunning();
}

// Tells listeners of the signal and the workspace of the current cycle; the workspace is skipped
// once it has been destroyed, since the QPointer is then null.
void OfflineSchemeRunner::showSpinner(const QString &text, bool show)
{
    Q_EMIT signalShowWaittingSpin(text, show);
    if (DeviceWorkspace *workspace = m_cycleTask.parent.data())
        workspace->slotShowWaittingSpin(text, show);
}

void OfflineSchemeRunner::runOnce(const SchemeRunTask &task)
{
    if (!task.isValid())
        return;
    const OfflineImageInfo *selected = nullptr;
    // The first selected image in strip order wins: with images 2 and 4 selected, only image 2 is
    // sent.
    for (const OfflineImageInfo &image : task.offlineImages) {
        if (image.isSelected) {
            selected = &image;
            break;
        }
    }
    if (!selected) {
        DrvMessageBox::showMessage(task.parent, tr("请先选中一张离线图像!"), home::WarningIcon, home::OkButton,
                                   tr("警告"));
        return;
    }
    const QJsonObject envelope
        = task.configData->makeRequestEnvelope(offlineContent(task, *selected, false), mainRunOnce());
    // The steps capture task and envelope by reference, so they must not be kept beyond this call.
    // Each one tests the workspace pointer again, as the workspace may go away during the wait.
    home::RequestSteps steps;
    steps.send = [&task, &envelope] {
        if (DeviceWorkspace *workspace = task.parent.data()) {
            workspace->setResultShowStatus(true);
            workspace->showWaitingSpin(tr("运行中"), true);
        }
        task.communiManager->slotControlToCommuniManager(envelope);
    };
    steps.onReply = [&task](const QJsonObject &) {
        if (DeviceWorkspace *workspace = task.parent.data()) {
            workspace->stopRequest(true);
            workspace->setLightValue(false);
        }
    };
    steps.onFailure = [&task](const QString &text) {
        // A time-out (no text) is only logged; a refusal shows the sensor's own text.
        if (text.isEmpty())
            QLOG_WARN() << "Offline scheme run once timeout";
        else
            home::showWarning(task.parent, text);
    };
    steps.onFinally = [&task] {
        if (DeviceWorkspace *workspace = task.parent.data())
            workspace->showWaitingSpin(QString(), false);
    };
    // The empty text stands for a time-out and is how onFailure tells it from a refusal; any other
    // text here would pop up as a warning.
    home::blockingRequest(task.communiManager, algorResType(), mainRunOnce(), task.timeoutMs, QString(), steps);
}

// Builds the requests, hands them to the worker and returns at once; progress comes back later
// through the queued signals connected below. The thread finishes in finishCycle() or the
// destructor, not when the loop returns, so the next call can start it again.
void OfflineSchemeRunner::runCycle(const SchemeRunTask &task)
{
    if (!task.isValid())
        return;
    if (m_thread && m_thread->isRunning())
        return; // starting a running cycle starts nothing
    // Kept as a copy because the queued slots need the workspace long after the caller's task may
    // be gone.
    m_cycleTask = task;

    // Everything the loop needs of widgets and the model is taken here, in the GUI thread.
    QVector<OfflineCycleWorker::ImageRequest> requests;
    // Each envelope is built once and sent again in every round, so a project change during the
    // cycle does not reach it. Three images give the order 1, 2, 3, 1, 2 and so on.
    for (const OfflineImageInfo &image : task.offlineImages)
        requests.append(
            { image.imageId, task.configData->makeRequestEnvelope(offlineContent(task, image, true), mainRunOnce()) });
    NetworkAccess::instance();

    // Thread, worker and connections are made on the first cycle and reused; connecting again on
    // each start would deliver every report several times.
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("OfflineCycle"));
        m_worker = new OfflineCycleWorker(m_stop, m_inFlight);
        m_worker->moveToThread(m_thread);
        connect(m_thread, &QThread::started, m_worker, &OfflineCycleWorker::runLoop);
        connect(m_worker, &OfflineCycleWorker::signalCycleRunRequestOK, this, &SchemeRunner::signalCycleRunRequestOK,
                Qt::QueuedConnection);
        connect(m_worker, &OfflineCycleWorker::signalCurrentRunImageID, this, &SchemeRunner::signalCurrentRunImageID,
                Qt::QueuedConnection);
        connect(m_worker, &OfflineCycleWorker::signalShowWaittingSpin, this, &OfflineSchemeRunner::showSpinner,
                Qt::QueuedConnection);
        connect(
            m_worker, &OfflineCycleWorker::signalResultDisplayOn, this,
            [this] {
                if (DeviceWorkspace *workspace = m_cycleTask.parent.data())
                    workspace->setResultShowStatus(true);
            },
            Qt::QueuedConnection);
        connect(
            m_worker, &OfflineCycleWorker::signalRefused, this,
            [this](const QString &text) { home::showWarning(m_cycleTask.parent, text); }, Qt::QueuedConnection);
        connect(m_worker, &OfflineCycleWorker::signalLoopEnded, this, &OfflineSchemeRunner::onCycleEnded,
                Qt::QueuedConnection);
    }
    // The thread is not running at this point, so the worker's plain members can be written
    // without a lock.
    m_worker->prepare(task.communiManager, task.timeoutMs, requests);
    // A former stop leaves the flag true, so it must be cleared before start(), or the new loop
    // would end before its first request.
    m_stop = false;
    m_cycleActive = true;
    m_thread->start();
}

void OfflineSchemeRunner::stopRun(const SchemeRunTask &)
{
    m_stop = true;
    QLOG_DEBUG() << "Stop cycle run";
    if (!m_thread)
        return;
    if (!m_thread->isRunning()) {
        QLOG_DEBUG() << "not cycle running";
        return;
    }
    showSpinner(tr("停止中"), true);
    // Looks again every 100 ms until the worker has left its current request. Events run
    // meanwhile, so onCycleEnded() may already finish the cycle in here; finishCycle() copes with
    // the second call.
    while (m_inFlight)
        Utils::delay(100);
    showSpinner(QString(), false);
    finishCycle();
    QLOG_DEBUG() << "Stop cycle run successfully";
}

void OfflineSchemeRunner::onCycleEnded()
{
    // A loop that ended by itself (time-out, refusal, no image) reports the stop like a user's stop.
    if (m_cycleActive && m_thread && m_thread->isRunning())
        finishCycle();
}

// Shared by a user's stop and a loop that ended itself. Whichever comes second finds m_cycleActive
// false, so one cycle reports its stop once.
void OfflineSchemeRunner::finishCycle()
{
    m_thread->quit();
    m_thread->wait();
    if (!m_cycleActive)
        return;
    // Cleared before the signal, as a directly connected slot may start a new cycle, whose own
    // true must not be overwritten here.
    m_cycleActive = false;
    Q_EMIT signalStopCycleRunRequestOK();
}

OfflineCycleWorker::OfflineCycleWorker(std::atomic<bool> &stop, std::atomic<bool> &inFlight)
    : m_stop(stop)
    , m_inFlight(inFlight)
{ }

void OfflineCycleWorker::prepare(const std::shared_ptr<CommuniManager> &hub, int timeoutMs,
                                 const QVector<ImageRequest> &requests)
{
    m_hub = hub;
    m_timeoutMs = timeoutMs;
    m_requests = requests;
}

// Runs in the worker thread.
void OfflineCycleWorker::runLoop()
{
    // Both flags last for one run of the loop. Two full rounds of three images thus emit six image
    // IDs but a single signalCycleRunRequestOK.
    bool reported = false;
    bool spinnerHidden = false;
    // With no image the inner loop would never test anything and the outer one would spin forever;
    // this way the loop goes straight to signalLoopEnded.
    if (m_requests.isEmpty())
        m_stop = true;
    while (!m_stop) {
        QCoreApplication::processEvents();
        for (const ImageRequest &request : qAsConst(m_requests)) {
            // In flight before the stop check, so that a stop either sees the request or the loop sees the stop.
            m_inFlight = true;
            if (m_stop) {
                m_inFlight = false;
                break;
            }
            // The request and the local flags are captured by reference, which holds because the
            // call blocks until the request is over. A refusal or time-out only sets m_stop; the
            // next check ends the loop, so a refusal of image 2 of 5 leaves images 3 to 5 unsent.
            NetworkAccess::instance()->syncRequest(
                m_hub, { algorResType(), { mainRunOnce() } }, m_timeoutMs,
                [this, &request, &spinnerHidden] {
                    // Applies until the first request has ended, whatever its outcome; later
                    // images run without the spinner.
                    if (!spinnerHidden) {
                        Q_EMIT signalResultDisplayOn();
                        Q_EMIT signalShowWaittingSpin(OfflineSchemeRunner::tr("启动中"), true);
                    }
                    m_hub->slotControlToCommuniManager(request.envelope);
                },
                [this, &request, &reported](const QJsonObject &reply) {
                    const QString refusal = sensorRefusalText(reply);
                    if (!refusal.isEmpty()) {
                        QLOG_WARN() << "Offline scheme run cycle refused:" << refusal;
                        m_stop = true;
                        Q_EMIT signalRefused(refusal);
                        return;
                    }
                    if (!reported) {
                        reported = true;
                        Q_EMIT signalCycleRunRequestOK();
                    }
                    Q_EMIT signalCurrentRunImageID(request.imageId);
                },
                [this] {
                    QLOG_WARN() << "Offline scheme run cycle timeout";
                    m_stop = true;
                },
                [this, &spinnerHidden] {
                    if (!spinnerHidden) {
                        spinnerHidden = true;
                        Q_EMIT signalShowWaittingSpin(QString(), false);
                    }
                });
            // Cleared only after the callbacks are done, as stopRun() takes it as leave to quit
            // the thread.
            m_inFlight = false;
        }
    }
    Q_EMIT signalLoopEnded();
}
