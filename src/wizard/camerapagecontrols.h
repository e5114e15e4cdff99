// The camera page's controls: the form's adjustments to the sensor, the send timers, and the wiring of the
// parameter, light and trigger controls.
#pragma once

#include "widgets/toasttext.h"

#include <QString>

class CameraRequests;
class CameraSettingPage;
class ConfigData;
class DeviceWorkspace;
class QTimer;
class QWidget;

namespace Ui {
class CameraSettingPage;
}

// The page's send timers (children of the page, named after their settings), each sending its setting when its
// interval ends.
struct CameraSendTimers
{
    QTimer *exposure = nullptr;
    QTimer *gain = nullptr;
    QTimer *light = nullptr;
    QTimer *focus = nullptr;
    QTimer *frameRate = nullptr;
    QTimer *delay = nullptr;
    QTimer *lightTrigger = nullptr;
    QTimer *triggerSource = nullptr;
    QTimer *gamma = nullptr;
};

// What the controls need of their page besides its public operations. GUI thread only.
class ICameraControlsHost
{
public:
    virtual ~ICameraControlsHost() = default;
    // The page itself: the context of every connection and the parent of the timers.
    virtual CameraSettingPage &cameraPage() = 0;
    virtual Ui::CameraSettingPage &form() = 0;
    virtual ConfigData &config() = 0;
    virtual CameraRequests &requests() = 0;
    // Made by createTimers(); the page restarts them as its sliders move.
    virtual CameraSendTimers &sendTimers() = 0;
    virtual int sendDelay() const = 0;
    // Null while the page has no workspace.
    virtual DeviceWorkspace *workspace() const = 0;
    virtual void showToast(const ToastText &text, int timeoutMs) = 0;
    // A light edit or switch changed: the page sends the lights.
    virtual void onLightsChanged() = 0;
    // The type of the page's trigger record: 0 inner, else 1 + the outer mode.
    virtual int triggerType() const = 0;
    virtual void setTriggerType(int type) = 0;
};

// Works on the page's form and state through its host; the page's constructor calls the set-up once. Every
// connection has the page as its context, so that none outlives it. GUI thread only.
class CameraPageControls
{
public:
    static void adjustForm(ICameraControlsHost &host);
    // The nine send timers, each with its request.
    static void createTimers(ICameraControlsHost &host);
    static void connectParameterControls(ICameraControlsHost &host);
    static void connectLightControls(ICameraControlsHost &host);
    static void connectTriggerControls(ICameraControlsHost &host);

private:
    static void showGroup(Ui::CameraSettingPage &ui, QWidget *group);
    static bool isColourCamera(ICameraControlsHost &host);
    // Toasts the error of a check that returned not 0.
    static void toastCheck(ICameraControlsHost &host, int result, const QString &error);
    static void onOuterTriggerClicked(ICameraControlsHost &host);
    static void fillAvailableIoLines(ICameraControlsHost &host);
};
