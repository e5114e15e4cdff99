// What the setting wizard needs of its camera and output steps, and the table that makes them.
#pragma once

#include "model/calibrationconfig.h"
#include "model/projectparts.h"

#include <QString>

#include <functional>
#include <memory>

class CommuniManager;
class ConfigData;
class DeviceWorkspace;
class IWizardImagePage;
class ISettingPage;
class QWidget;

// The camera step (step 0). Every operation runs in the GUI thread.
class ICameraStep
{
public:
    virtual ~ICameraStep() = default;
    // The step's page; the wizard stacks it. A child of the wizard.
    virtual ISettingPage *page() = 0;
    virtual void setEquipment(DeviceWorkspace *workspace) = 0;
    // Refills the page from the working project and the device.
    virtual void refreshPage() = 0;
    // The step check before the next step: false keeps the user on the step (the page tells why).
    virtual bool checkSettings() = 0;
    // The records the page edits, as they stand now.
    virtual CameraData getCameraConfig() = 0;
    virtual TriggerData getTriggerConfig() = 0;
    // The lens correction fields of the calibration record (the hand-eye fields belong to the output step).
    virtual XStruct::CalibrationConfig getCalibrationConfig() = 0;
    virtual CommuniInputData getCommuniInputConfig() = 0;
    // Switches the lights on (1) or off (0); the request's result, -1 when nothing was sent.
    virtual int setLightValue(int on) = 0;
    // The state the sensor reports for a one-key adjustment.
    virtual void onAutoParamState(int state) = 0;
};

// The output step (step 3). Every operation runs in the GUI thread.
class IOutputStep
{
public:
    virtual ~IOutputStep() = default;
    // The step's page: its refreshView(int), saveSettings(), contentWidget() (what the wizard stacks) and its
    // signalBtnReuseRequest and signalBtnSetVisible. A child of the wizard.
    virtual ISettingPage *page() = 0;
    virtual void setEquipment(DeviceWorkspace *workspace) = 0;
    // Checks the IO output lines; on the first failure shows why and returns false.
    virtual bool validateIoOutputs() = 0;
    // Copies the IO output line settings into the record.
    virtual void collectIoSettings(HardWareData &hardware) = 0;
    // The page's own calibration record (its hand-eye fields are what the output step edits).
    virtual const XStruct::CalibrationConfig &calibrationConfig() const = 0;
    // Stores the page's settings in the working project before the step is left; false without a workspace.
    virtual bool commitOutputSettings() = 0;
    // Closes the page's sub-dialogues and clears the output-editing flag.
    virtual void resetOutputPage() = 0;
    virtual void showOutputString(const QString &text) = 0;
    virtual void showRunResultString(const QString &text) = 0;
    virtual void showCoordinateOutputString(const QString &text) = 0;
    virtual void showNumberSortingOutputString(const QString &text) = 0;
};

// The makers of the two steps. Without an installed maker the wizard uses the camera page and the output page.
// GUI thread, before a wizard is made.
class WizardStepFactory
{
public:
    using CameraCreator = std::function<ICameraStep *(std::shared_ptr<ConfigData>, std::shared_ptr<CommuniManager>,
                                                      IWizardImagePage *, QWidget *parent)>;
    using OutputCreator = std::function<IOutputStep *(std::shared_ptr<ConfigData>, std::shared_ptr<CommuniManager>,
                                                      IWizardImagePage *, QWidget *parent)>;

    // An empty creator restores the plain step.
    static void setCameraCreator(CameraCreator creator);
    static void setOutputCreator(OutputCreator creator);
    static ICameraStep *createCamera(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                     IWizardImagePage *imagePage, QWidget *parent);
    static IOutputStep *createOutput(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                     IWizardImagePage *imagePage, QWidget *parent);
};
