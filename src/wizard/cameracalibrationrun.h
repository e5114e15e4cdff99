// The camera page's lens correction around the worker: the worker's thread, the board edits' wiring, the local
// wait of a run or preview and the worker's answers.
#pragma once

#include "model/calibrationconfig.h"

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <mutex>

class CameraSettingPage;
class QEventLoop;

namespace Ui {
class CameraSettingPage;
}

// Owned by the page; GUI thread only. The page's run and preview start the work and hand the wait here.
class CameraCalibrationRun
{
public:
    // showPicture puts the corrected picture of a preview on the image page.
    CameraCalibrationRun(CameraSettingPage &page, Ui::CameraSettingPage &ui,
                         std::function<void(const QImage &)> showPicture);

    // Starts the worker's thread and wires the calibration section's controls.
    void setUp();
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
    const std::function<void(const QImage &)> m_showPicture;
    // guards m_waitLoop, which a time-out, an answer and the shutdown end
    std::mutex m_waitMutex;
    QPointer<QEventLoop> m_waitLoop;
};
