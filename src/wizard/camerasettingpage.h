// The wizard's camera step: camera, light and trigger controls that the sensor follows at once.
#pragma once

#include "core/utils_image.h"
#include "model/calibrationconfig.h"
#include "model/projectparts.h"
#include "model/xenum.h"
#include "wizard/cameracalibrationrun.h"
#include "wizard/camerapagecontrols.h"
#include "wizard/wizardsteps.h"
#include "workspace/isettingpage.h"

#include <QJsonObject>
#include <QPointer>
#include <QRegExp>

#include <array>
#include <memory>

class CameraRequests;
class IWizardImagePage;
class QEvent;
class QHideEvent;
class QLineEdit;
class QPaintEvent;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QTimer;

namespace Ui {
class CameraSettingPage;
}

// GUI thread only. Every change is sent to the sensor as it is made; the wizard reads the records through the
// collectors when the step is left. The controls and the lens correction, parts of the page of their own, see its
// state through their host interfaces.
class CameraSettingPage : public ISettingPage,
                          public ICameraStep,
                          private ICameraControlsHost,
                          private ICameraCalibrationHost
{
    Q_OBJECT

public:
    CameraSettingPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                      IWizardImagePage *imagePage, QWidget *parent = nullptr);
    ~CameraSettingPage() override;

    // --- ICameraStep -----------------------------------------------------------------------------------
    ISettingPage *page() override { return this; }
    // A null workspace leaves the stored one.
    void setEquipment(DeviceWorkspace *workspace) override;
    void refreshPage() override;
    bool checkSettings() override;
    CameraData getCameraConfig() override;
    TriggerData getTriggerConfig() override;
    XStruct::CalibrationConfig getCalibrationConfig() override;
    CommuniInputData getCommuniInputConfig() override;
    // Sends {"LightValue": 1} for any on other than 0, else 0; returns 0.
    int setLightValue(int on) override;
    void onAutoParamState(int state) override;

    // Shows the light panel of the sensor's model and fills it from the record.
    void updateLightLayout(CameraData camera);
    // Shows and fills the trigger widgets for one trigger record.
    void updateTriggerWidgets(const TriggerData &trigger);
    // The board check of the lens correction: toasts the first value out of range.
    bool checkCalibrationParams();
    // The live image a lens correction works on; a running sensor is stopped first. Null without one.
    QImage getRealtimeImage();
    // "畸变标定": corrects the lens distortion on the live image and waits for the worker's answer.
    void runCalibration();
    // "预览矫正" shows the corrected picture of the last run; "退出预览" returns to the live view.
    void previewCalibration();

    void runAutoParam();
    void runWhiteBalance();
    void drawSearchRoi();

    // Tests: the interval of the nine send timers and the wait of the capture restart.
    void setSendDelayForTesting(int ms);
    void setRequestTimeoutForTesting(int ms) { m_requestTimeoutMs = ms; }
    // Tests: the page's wait for the correction and the stop before it, and the worker's own bounds.
    void setCalibrationTimeoutsForTesting(int pageWaitMs, int workerMs);
    bool isReady() const { return m_isReady; }
    bool isAutoAdjusting() const { return m_isAutoAdjusting; }

public Q_SLOTS:
    void on_horizontalSliderExposure_valueChanged(int value);
    void on_horizontalSlider_fps_valueChanged(int value);
    void on_horizontalSlider_gamma_valueChanged(int value);
    void onOuterTriggerModeChanged(int index);

Q_SIGNALS:
    void signalRunCalibration(XStruct::CalibrationConfig info, cv::Mat in_mat);
    void signalPreviewCalibration(XStruct::CalibrationConfig info, cv::Mat in_mat);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // --- ICameraControlsHost ----------------------------------------------------------------------------
    CameraSettingPage &cameraPage() override { return *this; }
    Ui::CameraSettingPage &form() override { return *ui; }
    ConfigData &config() override { return *m_config; }
    CameraRequests &requests() override { return *m_requests; }
    CameraSendTimers &sendTimers() override { return m_sendTimers; }
    int sendDelay() const override { return m_sendDelay; }
    DeviceWorkspace *workspace() const override;
    void showToast(const ToastText &text, int timeoutMs) override;
    void onLightsChanged() override;
    int triggerType() const override { return m_triggerConfig.Type; }
    void setTriggerType(int type) override { m_triggerConfig.Type = type; }

    // --- ICameraCalibrationHost -------------------------------------------------------------------------
    int calibrationWaitMs() const override { return m_longRequestTimeoutMs; }
    void keepCalibration(const XStruct::CalibrationConfig &info) override;
    void forgetCalibration() override;

    // The board check alone, without resuming the live picture.
    bool calibrationBoardAccepted();
    void resetGamma();
    void sendContinuousImageCapture();
    void restartContinuousCapture();

    Ui::CameraSettingPage *ui = nullptr;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    IWizardImagePage *m_imagePage; // the wizard's, which outlives its steps
    QPointer<DeviceWorkspace> m_equipment;

    CameraSendTimers m_sendTimers;
    int m_sendDelay = 300;

    bool m_isReady = false;
    bool m_isAutoAdjusting = false;
    TriggerData m_triggerConfig;
    XStruct::CalibrationConfig m_calibrationConfig;
    const int m_boardRowsMin = 1;
    const int m_boardRowsMax = 50;
    const int m_boardColsMin = 1;
    const int m_boardColsMax = 50;
    const int m_cellSizeMin = 1;
    const int m_cellSizeMax = 100;
    const int m_cellSizeDefault = 1;
    const int m_calibTimeoutMin = 1000;
    const double m_gammaScale = 0.01;
    QRegExp m_triggerStringRegExp;

    std::array<QLineEdit *, 6> m_lightEdits {};
    std::array<QRadioButton *, 6> m_lightSwitches {};
    std::array<QPushButton *, 4> m_fourLightButtons {};
    std::array<QPushButton *, 6> m_sixLightButtons {};

    std::unique_ptr<CameraRequests> m_requests;
    std::unique_ptr<CameraCalibrationRun> m_calibrationRun;
};
