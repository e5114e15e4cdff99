// The camera page's controls: the form's adjustments to the sensor, the send timers, and the wiring of the
// parameter, light and trigger controls.
#pragma once

#include <QString>

class CameraSettingPage;
class QWidget;

// Works on the page's form and state; the page's constructor calls the set-up once. Every connection has the page
// as its context, so that none outlives it. GUI thread only.
class CameraPageControls
{
public:
    static void adjustForm(CameraSettingPage *page);
    // The nine send timers (children of the page, named after their members), each with its request.
    static void createTimers(CameraSettingPage *page);
    static void connectParameterControls(CameraSettingPage *page);
    static void connectLightControls(CameraSettingPage *page);
    static void connectTriggerControls(CameraSettingPage *page);

private:
    static void showGroup(CameraSettingPage *page, QWidget *group);
    static bool isColourCamera(const CameraSettingPage *page);
    // Toasts the error of a check that returned not 0.
    static void toastCheck(CameraSettingPage *page, int result, const QString &error);
    static void onOuterTriggerClicked(CameraSettingPage *page);
    static void fillAvailableIoLines(CameraSettingPage *page);
};
