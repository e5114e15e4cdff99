// The camera page's lens distortion correction: the worker's thread, the board check's wiring, run and preview
// with their local waits, the worker's answers and the live image they work on.
#include "wizard/camerasettingpage.h"

#include "ui_camerasettingpage.h"

#include "calibration/calibrationhandler.h"
#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "results/formimage.h"
#include "widgets/drvmessagebox.h"
#include "workspace/deviceworkspace.h"

#include <QEventLoop>
#include <QJsonObject>
#include <QRegExpValidator>
#include <QThread>
#include <QTimer>

namespace {

const QString BoardCountPattern = QStringLiteral("\\s{0}|^[1-9]$|(^[1-4]\\d$)|(^50$)");
const QString CellSizePattern = QStringLiteral("\\s{0}|^[1-9]$|(^[1-9]\\d$)|(^100$)");
constexpr int ToastMs = 3000;

} // namespace

void CameraSettingPage::setUpCalibration()
{
    m_calibrationHandler = new CalibrationHandler(m_config, m_hub, m_imagePage.data());
    m_calibrationThread = new QThread;
    m_calibrationThread->setObjectName(QStringLiteral("lensCorrection"));
    m_calibrationHandler->moveToThread(m_calibrationThread);
    connect(m_calibrationThread, &QThread::finished, m_calibrationHandler, &QObject::deleteLater);
    connect(this, &CameraSettingPage::signalRunCalibration, m_calibrationHandler, &CalibrationHandler::slotRun,
            Qt::QueuedConnection);
    connect(this, &CameraSettingPage::signalPreviewCalibration, m_calibrationHandler, &CalibrationHandler::slotPreview,
            Qt::QueuedConnection);
    connect(m_calibrationThread, &QThread::finished, m_calibrationThread, &QObject::deleteLater);
    m_calibrationThread->start(QThread::InheritPriority);

    ui->lineEdit_calibration_length->setText(QString::number(m_boardCountDefault));
    ui->lineEdit_calibration_width->setText(QString::number(m_boardCountDefault));
    ui->widget_calibration_timeOut->setMaximum(m_calibTimeoutMax);
    ui->widget_calibration_timeOut->setValue(m_calibTimeoutDefault);
    const QRegExp boardCount(BoardCountPattern, Qt::CaseSensitive);
    ui->lineEdit_calibration_length->setValidator(new QRegExpValidator(boardCount, this));
    ui->lineEdit_calibration_width->setValidator(new QRegExpValidator(boardCount, this));
    ui->lineEdit_actual_size->setValidator(new QRegExpValidator(QRegExp(CellSizePattern, Qt::CaseSensitive), this));
    for (QLineEdit *edit :
         { ui->lineEdit_calibration_length, ui->lineEdit_calibration_width, ui->lineEdit_actual_size })
        connect(edit, &QLineEdit::editingFinished, this, &CameraSettingPage::checkCalibrationParams);

    connect(ui->radioButton_calibCustom, &QRadioButton::clicked, this,
            [this] { ui->widget_calibCustom->setVisible(ui->radioButton_calibCustom->isChecked()); });
    const auto followSwitches = [this] {
        ui->pushButton_run_calibration->setEnabled(ui->radioButton_optical->isChecked()
                                                   || ui->radioButton_perspective->isChecked());
    };
    connect(ui->radioButton_optical, &QRadioButton::toggled, this, followSwitches);
    connect(ui->radioButton_perspective, &QRadioButton::toggled, this, followSwitches);
    connect(ui->pushButton_run_calibration, &QPushButton::clicked, this, &CameraSettingPage::runCalibration);
    connect(ui->pushButton_preview_calibration, &QPushButton::clicked, this, &CameraSettingPage::previewCalibration);
}

void CameraSettingPage::shutDownCalibration()
{
    // A run or preview waiting in its local loop returns; it touches nothing of the page afterwards.
    endCalibrationWait();
    if (m_calibrationThread) {
        // The worker's own waits end on the interruption; an interrupted run answers nothing.
        m_calibrationThread->requestInterruption();
        m_calibrationThread->quit();
        m_calibrationThread->wait();
    }
}

void CameraSettingPage::setCalibrationTimeoutsForTesting(int pageWaitMs, int workerMs)
{
    m_longRequestTimeoutMs = pageWaitMs;
    // Read by the worker only after the next queued run, which orders this write before it.
    m_calibrationHandler->setRequestTimeoutMs(workerMs);
    m_calibrationHandler->setImageTimeoutMs(workerMs);
}

QImage CameraSettingPage::getRealtimeImage()
{
    if (!m_equipment)
        return QImage();
    if (m_config->getRunningState() == 0)
        return m_imagePage ? m_imagePage->currentImage() : QImage();

    // The page may be deleted during the wait; the callbacks then touch nothing of it.
    const QPointer<CameraSettingPage> self(this);
    auto image = std::make_shared<QImage>();
    const QString uuidKey = XEnum::toQString(XEnum::RequestParamKey::ProjectUuid);
    const QJsonObject content { { uuidKey, m_config->getCurrentProjectUuid() } };
    NetworkAccess::instance()->syncRequest(
        m_hub, uuidKey, m_longRequestTimeoutMs,
        [this, content] {
            if (m_equipment)
                m_equipment->showWaitingSpin(tr("暂停中"), true);
            if (m_hub)
                m_hub->slotControlToCommuniManager(
                    m_config->makeRequestEnvelope(content, XEnum::toQString(XEnum::OrderKey::StopRun)));
        },
        [self, image](const QJsonObject &) {
            if (!self)
                return;
            if (self->m_equipment)
                self->m_equipment->showWaitingSpin(tr("暂停中"), false);
            if (self->m_imagePage)
                *image = self->m_imagePage->currentImage();
        },
        [self] {
            if (!self)
                return;
            if (self->m_equipment)
                self->m_equipment->showWaitingSpin(tr("暂停中"), false);
            DrvMessageBox::showMessage(self->messageParent(), tr("获取实时模板图像超时"), 1, 0, QString(), true);
        },
        [] {});
    return *image;
}

void CameraSettingPage::endCalibrationWait()
{
    NetworkAccess::exitWaitLoop(m_calibrationWaitMutex, m_calibrationWaitLoop);
}

CameraSettingPage::CalibrationWait CameraSettingPage::waitForCalibrationAnswer()
{
    const QPointer<CameraSettingPage> self(this);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(m_longRequestTimeoutMs);
    connect(&timer, &QTimer::timeout, &loop, [self] {
        if (self)
            self->endCalibrationWait();
    });
    {
        const std::lock_guard<std::mutex> lock(m_calibrationWaitMutex);
        m_calibrationWaitLoop = &loop;
    }
    timer.start();
    loop.exec();
    if (!self)
        return CalibrationWait::PageGone;
    {
        const std::lock_guard<std::mutex> lock(m_calibrationWaitMutex);
        m_calibrationWaitLoop = nullptr;
    }
    return timer.isActive() ? CalibrationWait::Answered : CalibrationWait::TimedOut;
}

void CameraSettingPage::failCalibration(const QString &text)
{
    showToast(text, ToastMs);
    if (m_equipment)
        m_equipment->requestImageCapture();
}

void CameraSettingPage::finishCalibrationWait(const QMetaObject::Connection &answer, const QString &spinText,
                                              const QString &timeoutText)
{
    const CalibrationWait end = waitForCalibrationAnswer();
    if (end == CalibrationWait::PageGone)
        return;
    disconnect(answer);
    if (m_equipment)
        m_equipment->showWaitingSpin(spinText, false);
    if (end == CalibrationWait::TimedOut)
        failCalibration(timeoutText);
}

void CameraSettingPage::runCalibration()
{
    if (!m_equipment)
        return;
    const QPointer<CameraSettingPage> self(this);
    ui->label_result_preview->clear();
    m_equipment->stopRequest(false);
    if (!self || !m_equipment)
        return;
    const QMetaObject::Connection answer
        = connect(m_calibrationHandler, &CalibrationHandler::signalGetPreviewInfo, this,
                  &CameraSettingPage::onRunCalibrationAnswer, Qt::QueuedConnection);
    const QImage image = getRealtimeImage();
    if (!self)
        return;
    if (image.isNull() || !m_equipment) {
        disconnect(answer);
        failCalibration(tr("矫正失败:获取实时图像失败,请重试"));
        return;
    }
    // A deep copy: the matrix crosses to the worker's thread while the image page may replace its image.
    const cv::Mat mat = Utils::qImageToMat(image).clone();
    m_equipment->showWaitingSpin(tr("矫正中"), true);
    Q_EMIT signalRunCalibration(getCalibrationConfig(), mat);
    finishCalibrationWait(answer, tr("矫正中"), tr("矫正失败,请重试"));
}

void CameraSettingPage::onRunCalibrationAnswer(const XStruct::CalibrationConfig &info, int state, const QString &text)
{
    ui->label_result_preview->setText(text);
    endCalibrationWait();
    if (state != 0) {
        m_calibrationConfig.PixelToWorldEnable = false;
        m_calibrationConfig.Features.clear();
        failCalibration(tr("矫正失败,错误代码:%1").arg(state));
        return;
    }
    ui->pushButton_preview_calibration->setText(tr("退出预览"));
    ui->pushButton_run_calibration->setEnabled(false);
    m_calibrationConfig.Features = info.Features;
    m_calibrationConfig.PixelToWorldEnable = true;
    m_calibrationConfig.FeatureNum = info.FeatureNum;
    m_calibrationConfig.RmsError = info.RmsError;
    m_calibrationConfig.MaximumRmsError = info.MaximumRmsError;
}

void CameraSettingPage::previewCalibration()
{
    if (!m_equipment)
        return;
    ui->label_result_preview->clear();
    if (ui->pushButton_preview_calibration->text() == tr("退出预览")) {
        ui->pushButton_preview_calibration->setText(tr("预览矫正"));
        ui->pushButton_run_calibration->setEnabled(true);
        m_equipment->requestImageCapture();
        return;
    }
    if (m_calibrationConfig.Features.isEmpty()) {
        failCalibration(tr("相机未标定"));
        return;
    }
    const QPointer<CameraSettingPage> self(this);
    m_equipment->stopRequest(false);
    if (!self || !m_equipment)
        return;
    const QMetaObject::Connection answer
        = connect(m_calibrationHandler, &CalibrationHandler::signalGetPreviewInfo, this,
                  &CameraSettingPage::onPreviewCalibrationAnswer, Qt::QueuedConnection);
    const QImage image = getRealtimeImage();
    if (!self)
        return;
    if (image.isNull() || !m_equipment) {
        QLOG_DEBUG() << "get realtime_image";
        disconnect(answer);
        failCalibration(tr("预览失败:获取实时图像失败,请重试"));
        return;
    }
    const cv::Mat mat = Utils::qImageToMat(image).clone();
    m_equipment->showWaitingSpin(tr("等待中"), true);
    m_equipment->stopRequest(false);
    if (!self)
        return;
    Q_EMIT signalPreviewCalibration(m_calibrationConfig, mat);
    finishCalibrationWait(answer, tr("等待中"), tr("矫正预览失败"));
}

void CameraSettingPage::onPreviewCalibrationAnswer(const XStruct::CalibrationConfig &info, int state,
                                                   const QString &text)
{
    endCalibrationWait();
    if (state != 0) {
        failCalibration(tr("矫正失败,错误代码:%1").arg(state));
        return;
    }
    ui->label_result_preview->setText(text);
    const QString path = info.Features.isEmpty() ? QString() : info.Features.first().SavePathUpper;
    QLOG_DEBUG() << "savePathUpper is:" << path;
    const QPointer<CameraSettingPage> self(this);
    const int stopped = m_equipment ? m_equipment->stopRequest(false) : -1;
    if (!self)
        return;
    if (stopped == 0) {
        const DeviceInfo device = m_config->deviceInfo();
        const qint64 expected = qint64(device.img_width) * device.img_height;
        // The path comes from the project: only a picture of ours, of the device image's size, is read.
        const QByteArray picture
            = path.isEmpty() ? QByteArray() : CalibrationHandler::readCorrectedPicture(path, expected);
        if (picture.size() != expected) {
            QLOG_DEBUG() << "image_data.size is wrong" << picture.size();
        }
        if (m_imagePage && m_imagePage->view())
            m_imagePage->view()->setImage(Utils::rawImageToQImage(picture, device.img_height, device.img_width, 1.0));
    }
    ui->pushButton_preview_calibration->setText(tr("退出预览"));
    ui->pushButton_run_calibration->setEnabled(true);
}
