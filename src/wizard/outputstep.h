// The output page as the wizard's output step.
#pragma once

#include "output/mzoutputmidware.h"
#include "wizard/wizardsteps.h"

// The wizard that creates it must be its parent: the page answers the wizard's reused buttons.
class OutputStep : public MZOutputMidWare, public IOutputStep
{
    Q_OBJECT

public:
    OutputStep(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub, IWizardImagePage *imagePage,
               QWidget *parent);

    // The wizard connects the button-borrowing signals and calls refreshView and saveSettings
    // through this pointer, so it has to be the same object that does the output work.
    ISettingPage *page() override { return this; }
    void setEquipment(DeviceWorkspace *workspace) override;
    // The base name is spelled out because a plain validateIoOutputs() would find this override
    // first and call itself without end. The forwarding methods below name the base for the same
    // reason, so keep the prefix when adding one.
    bool validateIoOutputs() override { return MZOutputMidWare::validateIoOutputs(); }
    void collectIoSettings(HardWareData &hardware) override { MZOutputMidWare::collectIoSettings(hardware); }
    const XStruct::CalibrationConfig &calibrationConfig() const override
    {
        return MZOutputMidWare::calibrationConfig();
    }
    bool commitOutputSettings() override { return MZOutputMidWare::commitOutputSettings(); }
    void resetOutputPage() override { MZOutputMidWare::resetOutputPage(); }
    void showOutputString(const QString &text) override { MZOutputMidWare::showOutputString(text); }
    void showRunResultString(const QString &text) override { MZOutputMidWare::showRunResultString(text); }
    void showCoordinateOutputString(const QString &text) override { MZOutputMidWare::showCoordinateOutputString(text); }
    void showNumberSortingOutputString(const QString &text) override
    {
        MZOutputMidWare::showNumberSortingOutputString(text);
    }
};
