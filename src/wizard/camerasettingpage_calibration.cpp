// The camera page's lens distortion correction: run and preview, the live image they work on, and the test seam of
// their waits.
#include "wizard/camerasettingpage.h"

#include "ui_camerasettingpage.h"

#include "calibration/calibrationhandler.h"
#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/wizardimagepage.h"
#include "widgets/drvmessagebox.h"
#include "workspace/deviceworkspace.h"

#include <QJsonObject>

// The page's value covers two waits: the answer of a correction or preview, through
// calibrationWaitMs(), and the stop of a running sensor in getRealtimeImage().
void CameraSettingPage::setCalibrationTimeoutsForTesting(int pageWaitMs, int workerMs)
{
    m_longRequestTimeoutMs = pageWaitMs;
    // Read by the worker only after the next queued run, which orders this write before it.
    m_calibrationRun->handler()->setRequestTimeoutMs(workerMs);
    m_calibrationRun->handler()->setImageTimeoutMs(workerMs);
}

// Takes over only the results of a run and leaves the other fields of the stored record as they
// are. The enable flag is set here, not copied from the answer.
void CameraSettingPage::keepCalibration(const XStruct::CalibrationConfig &info)
{
    m_calibrationConfig.Features = info.Features;
    m_calibrationConfig.PixelToWorldEnable = true;
    m_calibrationConfig.FeatureNum = info.FeatureNum;
    m_calibrationConfig.RmsError = info.RmsError;
    m_calibrationConfig.MaximumRmsError = info.MaximumRmsError;
}

void CameraSettingPage::forgetCalibration()
{
    m_calibrationConfig.PixelToWorldEnable = false;
    // Empty features are what previewCalibration() takes as "not calibrated". The feature count
    // and error values stay, so they do not show whether a correction exists.
    m_calibrationConfig.Features.clear();
}

// Callers get a null image when there is no workspace, no image page or no answer in time, and
// must test for it. They must also test their own guard first, since the page may be gone on
// return.
QImage CameraSettingPage::getRealtimeImage()
{
    if (!m_equipment)
        return QImage();
    // A sensor in state 0 needs no stop request, so the current image is returned without waiting.
    if (m_config->getRunningState() == 0)
        return m_imagePage ? m_imagePage->currentImage() : QImage();

    // The page may be deleted during the wait; the callbacks then touch nothing of it.
    const QPointer<CameraSettingPage> self(this);
    // Shared with the answer callback, so the result does not depend on the page still existing.
    auto image = std::make_shared<QImage>();
    const QString uuidKey = XEnum::toQString(XEnum::RequestParamKey::ProjectUuid);
    const QJsonObject content { { uuidKey, m_config->getCurrentProjectUuid() } };
    NetworkAccess::instance()->syncRequest(
        m_hub, { uuidKey, { XEnum::toQString(XEnum::OrderKey::StopRun) } }, m_longRequestTimeoutMs,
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
            // On a timeout the image stays null; the spin is taken down before the message
            // appears.
            if (self->m_equipment)
                self->m_equipment->showWaitingSpin(tr("暂停中"), false);
            DrvMessageBox::showMessage(self->m_equipment.data(), tr("获取实时模板图像超时"), 1, 0, QString(), true);
        },
        [] {});
    return *image;
}

// Order matters: stop the capture, connect for the answer, fetch the image, then start the worker.
// The page or its workspace may vanish during the calls in between, hence the repeated checks
// before members are used.
void CameraSettingPage::runCalibration()
{
    if (!m_equipment)
        return;
    const QPointer<CameraSettingPage> self(this);
    ui->label_result_preview->clear();
    m_equipment->stopRequest(false);
    if (!self || !m_equipment)
        return;
    // Connected for this run alone and before the signal goes out, so the answer cannot be missed.
    // Being queued, it is handled in the page's thread. The connection must be dropped on failure,
    // or a later run's answer would be handled twice.
    const QMetaObject::Connection answer = connect(
        m_calibrationRun->handler(), &CalibrationHandler::signalGetPreviewInfo, this,
        [this](const XStruct::CalibrationConfig &info, int state, const QString &text) {
            m_calibrationRun->onRunAnswer(info, state, text);
        },
        Qt::QueuedConnection);
    const QImage image = getRealtimeImage();
    if (!self)
        return;
    if (image.isNull() || !m_equipment) {
        disconnect(answer);
        m_calibrationRun->fail(tr("矫正失败:获取实时图像失败,请重试"));
        return;
    }
    // A deep copy: the matrix crosses to the worker's thread while the image page may replace its image.
    const cv::Mat mat = Utils::qImageToMat(image).clone();
    m_equipment->showWaitingSpin(tr("矫正中"), true);
    Q_EMIT signalRunCalibration(getCalibrationConfig(), mat);
    // From here on finishWait() holds the connection; the spin's text is passed along with the
    // message for a failure.
    m_calibrationRun->finishWait(answer, tr("矫正中"), tr("矫正失败,请重试"));
}

// The button's own text is the state: "退出预览" means a preview is showing. That click only restores
// both buttons and requests live capture, without the worker.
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
        m_calibrationRun->fail(tr("相机未标定"));
        return;
    }
    const QPointer<CameraSettingPage> self(this);
    m_equipment->stopRequest(false);
    if (!self || !m_equipment)
        return;
    // The same handler signal as in runCalibration(), but routed to onPreviewAnswer(); a
    // connection left over from either would treat the other's answer as its own.
    const QMetaObject::Connection answer = connect(
        m_calibrationRun->handler(), &CalibrationHandler::signalGetPreviewInfo, this,
        [this](const XStruct::CalibrationConfig &info, int state, const QString &text) {
            m_calibrationRun->onPreviewAnswer(info, state, text);
        },
        Qt::QueuedConnection);
    const QImage image = getRealtimeImage();
    if (!self)
        return;
    if (image.isNull() || !m_equipment) {
        QLOG_DEBUG() << "get realtime_image";
        disconnect(answer);
        m_calibrationRun->fail(tr("预览失败:获取实时图像失败,请重试"));
        return;
    }
    // Cloned for the same reason as in runCalibration(): the worker needs pixels that no longer
    // depend on the page's image.
    const cv::Mat mat = Utils::qImageToMat(image).clone();
    m_equipment->showWaitingSpin(tr("等待中"), true);
    m_equipment->stopRequest(false);
    if (!self)
        return;
    // Sends the stored record with the features of the last run, whereas runCalibration() sends
    // what getCalibrationConfig() collects.
    Q_EMIT signalPreviewCalibration(m_calibrationConfig, mat);
    m_calibrationRun->finishWait(answer, tr("等待中"), tr("矫正预览失败"));
}
