// The discovered-device list's row buttons.
#include "discovery/formequipmentlist.h"

#include "core/logger.h"
#include "discovery/equipmentbutton.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"

#include <QDialog>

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
{ }

void FormEquipmentlist::onFirmwareUpgradeClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    if (record.statusText() == m_textUnreachable) {
        DrvMessageBox::showMessage(this, tr("不在同一网段，请修改ip设置后重新尝试!"), 1, 0, QString(), true);
        return;
    }
    if (!m_upgradeDialogFactory)
        return;
    const std::unique_ptr<QDialog> dialog = m_upgradeDialogFactory(record, this, [this, record](const QString &ip) {
        m_upgradingIp = ip;
        if (ip.isEmpty())
            return;
        const int index = indexOfDevice(record);
        if (index < 0)
            return;
        m_devices[index].setStatusText(m_textUpgrading);
        refreshDevices(index);
    });
    ModalExec::exec(dialog.get());
    m_upgradingIp.clear();
}

void FormEquipmentlist::onProjectResetClicked(EquipmentButton *)
{ }

void FormEquipmentlist::onGroupSetClicked(EquipmentButton *)
{ }

void FormEquipmentlist::onConnectTextChanged(EquipmentButton *button)
{
    EquipmentInfo copy = button->getEquipmentInfo();
    copy.setConnectText(button->text());
    const int index = indexOfDevice(copy);
    if (index >= 0)
        m_devices[index] = copy;
}
