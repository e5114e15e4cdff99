// The output step that shows nothing and keeps the working project's records as they are.
#pragma once

#include "wizard/wizardsteps.h"
#include "workspace/isettingpage.h"

// Stands in for the output page until its library installs it: the IO lines and the hand-eye fields stay.
class PlainOutputStep : public ISettingPage, public IOutputStep
{
    Q_OBJECT
public:
    PlainOutputStep(std::shared_ptr<ConfigData> config, QWidget *parent);

    ISettingPage *page() override { return this; }
    void setEquipment(Equipment *) override { }
    bool validateIoOutputs() override { return true; }
    void collectIoSettings(HardWareData &hardware) override;
    const XStruct::CalibrationConfig &calibrationConfig() const override;
    bool commitOutputSettings() override { return true; }
    void resetOutputPage() override { }
    void showOutputString(const QString &) override { }
    void showRunResultString(const QString &) override { }
    void showCoordinateOutputString(const QString &) override { }
    void showNumberSortingOutputString(const QString &) override { }

private:
    std::shared_ptr<ConfigData> m_config;
};
