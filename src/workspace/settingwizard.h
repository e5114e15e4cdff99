// What the workspace needs of the setting wizard (camera, template, tools and output steps).
#pragma once

#include "model/roidata.h"
#include "model/tooldata.h"

#include <QString>

class DeviceWorkspace;
class QWidget;

namespace XStruct {
struct AlgorithmTestResult;
}

class ISettingWizard
{
public:
    virtual ~ISettingWizard() = default;
    // The wizard's widget, a child of the workspace's page stack.
    virtual QWidget *widget() = 0;
    // Stores the workspace and connects to it: DeviceWorkspace::signalEnterOfflineTestMode,
    // signalExitOfflineTestMode and signalOfflineImageChanged to the wizard's own signals of those names, and
    // the wizard's signalCurrentRunImageID to DeviceWorkspace::slotCurrentRunImageID. A wizard given a workspace in
    // offline test mode enters it, and takes the workspace's offline pictures.
    virtual void setEquipment(DeviceWorkspace *workspace) = 0;
    // Refreshes the wizard from the model.
    virtual void refreshPage() = 0;
    // Shows a step from scratch: 0 camera, 1 template, 2 tools, 3 output.
    virtual void resetPage(int step) = 0;
    // True when the camera, tool and output steps accept their settings.
    virtual bool checkNext() = 0;
    virtual void editTool(const XStruct::ToolData &tool) = 0;
    virtual void addTool(int toolType) = 0;
    virtual void finishToolEdit() = 0;
    virtual void stopOfflineTestRun() = 0;
    virtual void saveOutputSettings() = 0;
    virtual void collectPageSettings() = 0;
    virtual void resetOutputPage() = 0;
    // Sends the edited project, waits for the reply and ends editing.
    virtual void saveProjectConfig() = 0;
    // false connects the step indicators and the next button to DeviceWorkspace::slotBtnUnableWarning, true
    // disconnects.
    virtual void setTemplateReady(bool ready) = 0;
    // Sends SetLightValue {"LightValue": 1 or 0}; returns the request's result.
    virtual int setLightValue(int on) = 0;
    virtual void onAutoParamState(int state) = 0;
    virtual void forwardRoiToToolPage(const XStruct::RoiData &roi) = 0;
    virtual void showToolTestResult(const XStruct::AlgorithmTestResult &result) = 0;
    virtual void slotOutputString(QString text) = 0;
    // Around a loss of the link during an edit: the tool open in the tool step keeps its edit. Nothing by default.
    virtual void holdEditThroughLinkLoss() { }
    virtual void resumeEditAfterLinkLoss() { }
};
