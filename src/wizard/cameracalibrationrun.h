// The camera page's lens correction around the worker: the worker's thread, the board edits' wiring, the local
// wait of a run or preview and the worker's answers.
#pragma once

#include "model/calibrationconfig.h"
#include "widgets/toasttext.h"

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class CalibrationHandler;
class CameraSettingPage;
class CommuniManager;
class ConfigData;
class DeviceWorkspace;
class IWizardImagePage;
class QEventLoop;
class QThread;

namespace Ui {
class CameraSettingPage;
}

// What the lens correction needs of its page besides its public operations. GUI thread only.
class ICameraCalibrationHost
{
public:
    virtual ~ICameraCalibrationHost() = default;
    // How long a run or preview waits for the worker's answer.
    virtual int calibrationWaitMs() const = 0;
    // Null while the page has no workspace.
    virtual DeviceWorkspace *workspace() const = 0;
    virtual void showToast(const ToastText &text, int timeoutMs) = 0;
    // A run's answer: the page keeps the correction of a run that succeeded, and forgets its correction after one
    // that failed.
    virtual void keepCalibration(const XStruct::CalibrationConfig &info) = 0;
    virtual void forgetCalibration() = 0;
};

// Owned by the page; GUI thread only. The page's run and preview start the work and hand the wait here.
class CameraCalibrationRun
{
public:
    // The calibration edits' defaults and bounds.
    static constexpr int BoardCountDefault = 10;
    static constexpr int TimeoutDefaultMs = 5000;
    static constexpr int TimeoutMaxMs = 100000;

    // showPicture puts the corrected picture of a preview on the image page.
    CameraCalibrationRun(CameraSettingPage &page, Ui::CameraSettingPage &ui, ICameraCalibrationHost &host,
                         std::shared_ptr<ConfigData> config, std::function<void(const QImage &)> showPicture);

    // Starts the worker over the hub and the image page's picture store in a thread of its own, and wires the
    // calibration section's controls.
    void setUp(std::shared_ptr<CommuniManager> hub, IWizardImagePage *imagePage);
    // The worker, from setUp() until the page is gone; it lives in its own thread.
    CalibrationHandler *handler() const { return m_handler; }
    // Ends a waiting run or preview and the worker's thread.
    void shutDown();
    // Waits for the answer that answer connects, then hides the spinner; a time-out fails with timeoutText.
    void finishWait(const QMetaObject::Connection &answer, const QString &spinText, const QString &timeoutText);
    // The error toast of a failed correction or preview, then live capture again.
    void fail(const QString &text);
    void onRunAnswer(const XStruct::CalibrationConfig &info, int state, const QString &text);
    void onPreviewAnswer(const XStruct::CalibrationConfig &info, int state, const QString &text);

private:
    enum class Wait { Answered, TimedOut, PageGone };
    // The local wait of run and preview: ends by the answer handlers or after the long request time-out.
    Wait waitForAnswer();
    void endWait();

    CameraSettingPage &m_page;
    Ui::CameraSettingPage &ui;
    ICameraCalibrationHost &m_host;
    const std::shared_ptr<ConfigData> m_config;
    const std::function<void(const QImage &)> m_showPicture;
    QThread *m_thread = nullptr;
    CalibrationHandler *m_handler = nullptr;
    // guards m_waitLoop, which a time-out, an answer and the shutdown end
    std::mutex m_waitMutex;
    QPointer<QEventLoop> m_waitLoop;
};
