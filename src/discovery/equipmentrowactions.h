// What the buttons of a discovered-device list row do when clicked.
#pragma once

#include "discovery/equipmentrowhost.h"
#include "discovery/formequipmentlist.h"

class EquipmentButton;

class EquipmentRowActions
{
public:
    explicit EquipmentRowActions(IEquipmentRowHost &list);

    void connectClicked(EquipmentButton *button);
    void enterClicked(EquipmentButton *button);
    void ipSetClicked(EquipmentButton *button);
    void firmwareUpgradeClicked(EquipmentButton *button);
    void projectResetClicked(EquipmentButton *button);
    void groupSetClicked(EquipmentButton *button);
    // The connect button's text changed: the list's record takes it over.
    void connectTextChanged(EquipmentButton *button);

    void setUpgradeDialogFactory(FormEquipmentlist::UpgradeDialogFactory factory)
    {
        m_upgradeDialogFactory = std::move(factory);
    }

private:
    IEquipmentRowHost &m_list;
    FormEquipmentlist::UpgradeDialogFactory m_upgradeDialogFactory;
};
