// The wizard's camera step: camera, light and trigger controls that the sensor follows at once.
#pragma once

#include "core/utils_image.h"
#include "model/calibrationconfig.h"
#include "model/projectparts.h"
#include "model/xenum.h"
#include "wizard/wizardsteps.h"
#include "workspace/isettingpage.h"

#include <QJsonObject>
#include <QPointer>
#include <QRegExp>

#include <array>
#include <memory>
#include <mutex>

class CalibrationHandler;
class QEvent;
class QEventLoop;
class QHideEvent;
class QLineEdit;
class QPaintEvent;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QThread;
class QTimer;

namespace Ui {
class CameraSettingPage;
}

// GUI thread only. Every change is sent to the sensor as it is made; the wizard reads the records through the
// collectors when the step is left.
class CameraSettingPage : public ISettingPage, public ICameraStep
{
    Q_OBJECT
public:
    CameraSettingPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub, FormImage *imagePage,
                      QWidget *parent = nullptr);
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
    void adjustForm();
    void createTimers();
    void connectParameterControls();
    void connectLightControls();
    void connectTriggerControls();
    void setUpCalibration();
    void onRunCalibrationAnswer(const XStruct::CalibrationConfig &info, int state, const QString &text);
    void onPreviewCalibrationAnswer(const XStruct::CalibrationConfig &info, int state, const QString &text);
    enum class CalibrationWait { Answered, TimedOut, PageGone };
    // The local wait of run and preview: ends by the answer handlers or after the long request time-out.
    CalibrationWait waitForCalibrationAnswer();
    void endCalibrationWait();
    // Waits for the answer that answer connects, then hides the spinner; a time-out fails with timeoutText.
    void finishCalibrationWait(const QMetaObject::Connection &answer, const QString &spinText,
                               const QString &timeoutText);
    // The error toast of a failed correction or preview, then live capture again.
    void failCalibration(const QString &text);
    // Ends a waiting run or preview and the worker's thread.
    void shutDownCalibration();
    // Starts the timer only when it is idle (a slider drag sends at most once per interval).
    void throttle(QTimer *timer);
    // Restarts the timer (one request after the last change).
    void debounce(QTimer *timer);
    void sendCamera(const QJsonObject &values);
    void sendOrder(const QJsonObject &content, XEnum::OrderKey order);
    void sendLights();
    void resetGamma();
    void onLightsChanged();
    void showGroup(QWidget *group);
    void onOuterTriggerClicked();
    void fillAvailableIoLines();
    void showToast(const QString &text, int timeoutMs);
    // Toasts the error of a check that returned not 0.
    void toastCheck(int result, const QString &error);
    void fillLightRow(int index, const CameraData &camera, QPushButton *picture);
    static void setPictureOn(QPushButton *picture, bool on);
    void sendContinuousImageCapture();
    void restartContinuousCapture();
    QWidget *messageParent() const;
    bool isColourCamera() const;

    Ui::CameraSettingPage *ui = nullptr;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    QPointer<FormImage> m_imagePage;
    QPointer<DeviceWorkspace> m_equipment;

    QTimer *m_exposureTimer = nullptr;
    QTimer *m_gainTimer = nullptr;
    QTimer *m_lightTimer = nullptr;
    QTimer *m_focusTimer = nullptr;
    QTimer *m_frameRateTimer = nullptr;
    QTimer *m_delayTimer = nullptr;
    QTimer *m_lightTriggerTimer = nullptr;
    QTimer *m_triggerSourceTimer = nullptr;
    QTimer *m_gammaTimer = nullptr;
    int m_sendDelay = 300;

    bool m_isReady = false;
    bool m_isAutoAdjusting = false;
    TriggerData m_triggerConfig;
    XStruct::CalibrationConfig m_calibrationConfig;
    QThread *m_calibrationThread = nullptr;
    CalibrationHandler *m_calibrationHandler = nullptr;
    std::mutex m_calibrationWaitMutex;
    QPointer<QEventLoop> m_calibrationWaitLoop;
    const int m_boardRowsMin = 1;
    const int m_boardRowsMax = 50;
    const int m_boardColsMin = 1;
    const int m_boardColsMax = 50;
    const int m_cellSizeMin = 1;
    const int m_cellSizeMax = 100;
    const int m_boardCountDefault = 10;
    const int m_cellSizeDefault = 1;
    const int m_calibTimeoutDefault = 5000;
    const int m_calibTimeoutMin = 1000;
    const int m_calibTimeoutMax = 100000;
    const double m_gammaScale = 0.01;
    QRegExp m_triggerStringRegExp;

    std::array<QLineEdit *, 6> m_lightEdits {};
    std::array<QRadioButton *, 6> m_lightSwitches {};
    std::array<QPushButton *, 4> m_fourLightButtons {};
    std::array<QPushButton *, 6> m_sixLightButtons {};
};
