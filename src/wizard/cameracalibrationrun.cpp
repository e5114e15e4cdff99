// The camera page's lens correction around the worker: the worker's thread, the board edits' wiring, the local
// wait of a run or preview and the worker's answers.
#include "wizard/cameracalibrationrun.h"

#include "ui_camerasettingpage.h"

#include "calibration/calibrationhandler.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/utils_image.h"
#include "model/configdata.h"
#include "wizard/camerasettingpage.h"
#include "workspace/deviceworkspace.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QRegExpValidator>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {

// Runs the lens correction on a worker in its own thread while the page waits in a local event
// loop. setUp() creates the thread and wires the controls; the page's queued signals start a run
// or preview, and finishWait() then blocks its caller without freezing the GUI. The answer
// handlers, the time-out and shutDown() all end that loop through endWait(), with m_waitLoop
// shared under m_waitMutex. As the page may be destroyed while a local loop runs, members are
// touched again only after a QPointer to the page was checked. This pattern takes an empty text or
// 1 to 50.
const QString BoardCountPattern = QStringLiteral("\\s{0}|^[1-9]$|(^[1-4]\\d$)|(^50$)");
// Empty or 1 to 100: "100" matches the last alternative, while "0", "05" and "101" match none.
const QString CellSizePattern = QStringLiteral("\\s{0}|^[1-9]$|(^[1-9]\\d$)|(^100$)");
constexpr int ToastMs = 3000;

} // namespace

CameraCalibrationRun::CameraCalibrationRun(CameraSettingPage &page, Ui::CameraSettingPage &ui,
                                           ICameraCalibrationHost &host, std::shared_ptr<ConfigData> config,
                                           std::function<void(const QImage &)> showPicture)
    : m_page(page)
    , ui(ui)
    , m_host(host)
    , m_config(std::move(config))
    , m_showPicture(std::move(showPicture))
{ }

void CameraCalibrationRun::setUp(std::shared_ptr<CommuniManager> hub, IWizardImagePage *imagePage)
{
    // Created without a parent, since moveToThread() refuses an object that has one.
    m_handler = new CalibrationHandler(m_config, std::move(hub), imagePage);
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("lensCorrection"));
    m_handler->moveToThread(m_thread);
    // finished is emitted from the ending thread, which still carries out this deferred delete, so
    // the worker is destroyed in the thread it lives in.
    QObject::connect(m_thread, &QThread::finished, m_handler, &QObject::deleteLater);
    // Queued, so the slot runs in the worker's thread and the emitting page goes on at once to its
    // wait.
    QObject::connect(&m_page, &CameraSettingPage::signalRunCalibration, m_handler, &CalibrationHandler::slotRun,
                     Qt::QueuedConnection);
    QObject::connect(&m_page, &CameraSettingPage::signalPreviewCalibration, m_handler, &CalibrationHandler::slotPreview,
                     Qt::QueuedConnection);
    // The thread object itself belongs to the GUI thread, so it is deleted once control is back in
    // that event loop, after the wait() in shutDown() has returned.
    QObject::connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start(QThread::InheritPriority);

    ui.lineEdit_calibration_length->setText(QString::number(BoardCountDefault));
    ui.lineEdit_calibration_width->setText(QString::number(BoardCountDefault));
    ui.widget_calibration_timeOut->setMaximum(TimeoutMaxMs);
    ui.widget_calibration_timeOut->setValue(TimeoutDefaultMs);
    const QRegExp boardCount(BoardCountPattern, Qt::CaseSensitive);
    // Parented to the page, which deletes the validators. With a validator set, QLineEdit emits
    // editingFinished only for acceptable text, so the parameter check below is not reached with a
    // half-typed value.
    ui.lineEdit_calibration_length->setValidator(new QRegExpValidator(boardCount, &m_page));
    ui.lineEdit_calibration_width->setValidator(new QRegExpValidator(boardCount, &m_page));
    ui.lineEdit_actual_size->setValidator(new QRegExpValidator(QRegExp(CellSizePattern, Qt::CaseSensitive), &m_page));
    for (QLineEdit *edit : { ui.lineEdit_calibration_length, ui.lineEdit_calibration_width, ui.lineEdit_actual_size })
        QObject::connect(edit, &QLineEdit::editingFinished, &m_page, &CameraSettingPage::checkCalibrationParams);

    QObject::connect(ui.radioButton_calibCustom, &QRadioButton::clicked, &m_page,
                     [this] { ui.widget_calibCustom->setVisible(ui.radioButton_calibCustom->isChecked()); });
    // A run needs at least one of the two corrections. Bound to toggled rather than clicked, so
    // that switches set by code update the button as well.
    const auto followSwitches = [this] {
        ui.pushButton_run_calibration->setEnabled(ui.radioButton_optical->isChecked()
                                                  || ui.radioButton_perspective->isChecked());
    };
    QObject::connect(ui.radioButton_optical, &QRadioButton::toggled, &m_page, followSwitches);
    QObject::connect(ui.radioButton_perspective, &QRadioButton::toggled, &m_page, followSwitches);
    QObject::connect(ui.pushButton_run_calibration, &QPushButton::clicked, &m_page, &CameraSettingPage::runCalibration);
    QObject::connect(ui.pushButton_preview_calibration, &QPushButton::clicked, &m_page,
                     &CameraSettingPage::previewCalibration);
}

// The local wait ends first, then the thread. The call blocks until the worker has left its
// current slot, so a new long loop in the worker has to watch for the interruption request.
void CameraCalibrationRun::shutDown()
{
    // A run or preview waiting in its local loop returns; it touches nothing of the page afterwards.
    endWait();
    // Null when setUp() was never called.
    if (m_thread) {
        // The worker's own waits end on the interruption; an interrupted run answers nothing.
        m_thread->requestInterruption();
        // quit() ends the thread's event loop but does not break into a running slot; that is why
        // the interruption is requested before it.
        m_thread->quit();
        m_thread->wait();
    }
}

void CameraCalibrationRun::endWait()
{
    NetworkAccess::exitWaitLoop(m_waitMutex, m_waitLoop);
}

// Blocks the caller in a nested event loop while the GUI goes on handling events, among them the
// worker's answer and possibly the destruction of the page. The result therefore tells a page that
// is gone apart from an answer and a time-out.
CameraCalibrationRun::Wait CameraCalibrationRun::waitForAnswer()
{
    // Lives on the stack because this object belongs to the page: after the loop, a member could
    // not be read to find out whether it still exists.
    const QPointer<CameraSettingPage> self(&m_page);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(m_host.calibrationWaitMs());
    QObject::connect(&timer, &QTimer::timeout, &loop, [self, this] {
        if (self)
            endWait();
    });
    {
        // The lock is confined to this block: held across exec(), it would still be taken when
        // endWait() needs the same mutex to end the loop.
        const std::lock_guard<std::mutex> lock(m_waitMutex);
        m_waitLoop = &loop;
    }
    timer.start();
    loop.exec();
    if (!self)
        return Wait::PageGone;
    {
        const std::lock_guard<std::mutex> lock(m_waitMutex);
        // The loop is a local of this call, so the shared pointer is cleared before it goes out of
        // scope.
        m_waitLoop = nullptr;
    }
    // A single-shot timer is inactive once it has fired. With a limit of 1000 ms, an answer after
    // 400 ms finds it still running. A shutDown() with the page still alive counts as answered
    // too, so it raises no time-out toast.
    return timer.isActive() ? Wait::Answered : Wait::TimedOut;
}

void CameraCalibrationRun::fail(const QString &text)
{
    m_host.showToast(text, ToastMs);
    if (DeviceWorkspace *workspace = m_host.workspace())
        workspace->requestImageCapture();
}

void CameraCalibrationRun::finishWait(const QMetaObject::Connection &answer, const QString &spinText,
                                      const QString &timeoutText)
{
    // Nothing may follow PageGone but the return: this object went with the page.
    const Wait end = waitForAnswer();
    if (end == Wait::PageGone)
        return;
    // Cut before the time-out is reported, so that a late answer no longer arrives through this
    // connection.
    QObject::disconnect(answer);
    if (DeviceWorkspace *workspace = m_host.workspace())
        workspace->showWaitingSpin(spinText, false);
    if (end == Wait::TimedOut)
        fail(timeoutText);
}

// Runs inside the nested loop of waitForAnswer(). Ending the wait early in the body is fine:
// finishWait() goes on only after this handler has returned.
void CameraCalibrationRun::onRunAnswer(const XStruct::CalibrationConfig &info, int state, const QString &text)
{
    ui.label_result_preview->setText(text);
    endWait();
    if (state != 0) {
        // A failed run drops the page's correction; a failed preview leaves it as it was.
        m_host.forgetCalibration();
        fail(QCoreApplication::translate("CameraSettingPage", "矫正失败,错误代码:%1").arg(state));
        return;
    }
    ui.pushButton_preview_calibration->setText(QCoreApplication::translate("CameraSettingPage", "退出预览"));
    ui.pushButton_run_calibration->setEnabled(false);
    m_host.keepCalibration(info);
}

void CameraCalibrationRun::onPreviewAnswer(const XStruct::CalibrationConfig &info, int state, const QString &text)
{
    endWait();
    if (state != 0) {
        fail(QCoreApplication::translate("CameraSettingPage", "矫正失败,错误代码:%1").arg(state));
        return;
    }
    ui.label_result_preview->setText(text);
    // An answer without features gives an empty path, which further down stands for an empty
    // picture instead of a file read.
    const QString path = info.Features.isEmpty() ? QString() : info.Features.first().SavePathUpper;
    QLOG_DEBUG() << "savePathUpper is:" << path;
    // The page may be destroyed during stopRequest(), so it is checked before m_config and the
    // form are used again.
    const QPointer<CameraSettingPage> self(&m_page);
    DeviceWorkspace *workspace = m_host.workspace();
    // Without a workspace the result is -1 and the picture is skipped, though the buttons still
    // change.
    const int stopped = workspace ? workspace->stopRequest(false) : -1;
    if (!self)
        return;
    if (stopped == 0) {
        const DeviceInfo device = m_config->deviceInfo();
        // One byte per pixel. Widened before multiplying: 50000 * 50000 is 2,500,000,000, more
        // than a 32-bit int holds.
        const qint64 expected = qint64(device.img_width) * device.img_height;
        // The path comes from the project: only a picture of ours, of the device image's size, is read.
        const QByteArray picture
            = path.isEmpty() ? QByteArray() : CalibrationHandler::readCorrectedPicture(path, expected);
        if (picture.size() != expected) {
            QLOG_DEBUG() << "image_data.size is wrong" << picture.size();
        }
        m_showPicture(Utils::rawImageToQImage(picture, device.img_height, device.img_width, 1.0));
    }
    ui.pushButton_preview_calibration->setText(QCoreApplication::translate("CameraSettingPage", "退出预览"));
    ui.pushButton_run_calibration->setEnabled(true);
}
