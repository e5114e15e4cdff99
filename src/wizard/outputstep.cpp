// The output page as the wizard's output step.
#include "wizard/outputstep.h"

#include "wizard/settingmanagepage.h"
#include "workspace/deviceworkspace.h"

OutputStep::OutputStep(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                       IWizardImagePage *imagePage, QWidget *parent)
    : MZOutputMidWare(std::move(config), std::move(hub), imagePage, parent)
{
    // The cast yields null for a parent of another class; the page is then built without this
    // connection, and clicks on borrowed wizard buttons do not reach it.
    if (auto *wizard = qobject_cast<SettingManagePage *>(parent))
        connect(wizard, &SettingManagePage::btnClicked, this, &MZOutputMidWare::onWizardButtonClicked);
}

void OutputStep::setEquipment(DeviceWorkspace *workspace)
{
    MZOutputMidWare::setEquipment(workspace);
}
