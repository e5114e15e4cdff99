// The discovered-device list's row buttons.
#include "discovery/formequipmentlist.h"

#include "core/logger.h"
#include "discovery/equipmentbutton.h"

void FormEquipmentlist::onConnectClicked(EquipmentButton *button)
{
    const QString text = button->text();
    Q_EMIT signalConnectDevices(button->getEquipmentInfo(), text == m_textConnect);
}

void FormEquipmentlist::onEnterClicked(EquipmentButton *button)
{
    const QString ip = button->getEquipmentInfo().ip();
    QLOG_DEBUG() << "pushButton_->getEquipmentInfo().ip()" << ip;
    Q_EMIT signalEnterEquipment(ip);
}

// The IP setting, firmware upgrade, factory reset and grouping actions need the sensor access
// check and their dialogs; until those exist these clicks do nothing.
void FormEquipmentlist::onIpSetClicked(EquipmentButton *)
{
}

void FormEquipmentlist::onFirmwareUpgradeClicked(EquipmentButton *)
{
}

void FormEquipmentlist::onProjectResetClicked(EquipmentButton *)
{
}

void FormEquipmentlist::onGroupSetClicked(EquipmentButton *)
{
}

void FormEquipmentlist::onConnectTextChanged(EquipmentButton *button)
{
    EquipmentInfo copy = button->getEquipmentInfo();
    copy.setConnectText(button->text());
    const int index = indexOfDevice(copy);
    if (index >= 0)
        m_devices[index] = copy;
}
