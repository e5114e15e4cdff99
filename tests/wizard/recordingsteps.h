// Recording stand-ins for the wizard's camera and output steps: every call lands in one log, in order.
#pragma once

#include "wizard/wizardsteps.h"
#include "workspace/isettingpage.h"

#include <QStringList>

namespace kavrin::test {

// The two classes stand in for real steps: each is the page widget and the step interface at once,
// so page() returns the object itself. A call that acts on the step adds its name and argument to
// a log the test owns, and both classes can write to the same one, which gives a single order
// across steps. The getters are not logged; they hand out the public fields, which a test fills
// beforehand to decide what the wizard reads.
class RecordingCameraStep : public ISettingPage, public ICameraStep
{
    Q_OBJECT
public:
    RecordingCameraStep(QStringList &log, QWidget *parent)
        : ISettingPage(parent)
        , m_log(log)
    { }
    ISettingPage *page() override { return this; }
    void setEquipment(DeviceWorkspace *) override { m_log << "camera.setEquipment"; }
    void refreshPage() override { m_log << "camera.refreshPage"; }
    bool checkSettings() override
    {
        m_log << "camera.checkSettings";
        return checkResult;
    }
    CameraData getCameraConfig() override { return camera; }
    TriggerData getTriggerConfig() override { return trigger; }
    XStruct::CalibrationConfig getCalibrationConfig() override { return calibration; }
    CommuniInputData getCommuniInputConfig() override { return communiInput; }
    int setLightValue(int on) override
    {
        // A bool passed as on is logged as a number, true giving "camera.setLightValue(1)".
        m_log << QStringLiteral("camera.setLightValue(%1)").arg(on);
        return 0;
    }
    void onAutoParamState(int state) override { m_log << QStringLiteral("camera.onAutoParamState(%1)").arg(state); }

    // Set to false to make checkSettings refuse; the call is logged either way.
    bool checkResult = true;
    CameraData camera;
    TriggerData trigger;
    XStruct::CalibrationConfig calibration;
    CommuniInputData communiInput;

private:
    // Held by reference, so the list must outlive the step.
    QStringList &m_log;
};

class RecordingOutputStep : public ISettingPage, public IOutputStep
{
    Q_OBJECT
public:
    RecordingOutputStep(QStringList &log, QWidget *parent)
        : ISettingPage(parent)
        , m_log(log)
    { }
    ISettingPage *page() override { return this; }
    void setEquipment(DeviceWorkspace *) override { m_log << "output.setEquipment"; }
    void refreshView(int index) override { m_log << QStringLiteral("output.refreshView(%1)").arg(index); }
    void saveSettings() override { m_log << "output.saveSettings"; }
    bool validateIoOutputs() override
    {
        m_log << "output.validateIoOutputs";
        return validResult;
    }
    // The whole record is replaced, so whatever the caller had in it before is lost.
    void collectIoSettings(HardWareData &into) override { into = hardware; }
    // Returns the field itself and not a copy, so later changes by the test show through the
    // reference.
    const XStruct::CalibrationConfig &calibrationConfig() const override { return calibration; }
    bool commitOutputSettings() override
    {
        m_log << "output.commitOutputSettings";
        return true;
    }
    void resetOutputPage() override { m_log << "output.resetOutputPage"; }
    void showOutputString(const QString &text) override { m_log << "output.showOutputString(" + text + ")"; }
    void showRunResultString(const QString &text) override { m_log << "output.showRunResultString(" + text + ")"; }
    void showCoordinateOutputString(const QString &text) override
    {
        m_log << "output.showCoordinateOutputString(" + text + ")";
    }
    void showNumberSortingOutputString(const QString &text) override
    {
        m_log << "output.showNumberSortingOutputString(" + text + ")";
    }

    bool validResult = true;
    HardWareData hardware;
    XStruct::CalibrationConfig calibration;

private:
    QStringList &m_log;
};

} // namespace kavrin::test
