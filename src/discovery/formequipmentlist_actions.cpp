// The discovered-device list's row buttons.
#include "discovery/formequipmentlist.h"

#include "core/logger.h"
#include "discovery/equipmentbutton.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"

#include <QDialog>

namespace {

constexpr int WarningIcon = 1;
constexpr int QuestionIcon = 2;
constexpr int ErrorIcon = 4;
constexpr int AbnormalIcon = 5;
constexpr int OkButton = 0;
constexpr int OkCancelButtons = 1;

} // namespace

void FormEquipmentlist::onConnectClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    const bool connect = button->text() == m_textConnect;
    if (connect) {
        // States in which a connection cannot work, each with what the user can do about it.
        const struct
        {
            QString state;
            QString message;
            int icon;
        } refusals[] = {
            { m_textInUse, tr("当前设备正在被连接使用中,请断开该连接后再重试!"), WarningIcon },
            { m_textOccupied, tr("当前设备已被其他连接占用,请先断开该连接再重试!"), ErrorIcon },
            { m_textUnreachable, tr("设备与本机不在同一网段,请修改设备或者本机IP地址后使用!"), WarningIcon },
            { m_textLegacy, tr("当前设备系统版本过低,请先升级设备!"), WarningIcon },
            { m_textAbnormal, tr("当前设备异常,请重启设备之后再重试!"), AbnormalIcon },
        };
        for (const auto &refusal : refusals) {
            if (record.statusText() == refusal.state) {
                DrvMessageBox::showMessage(this, refusal.message, refusal.icon, OkButton, QString(), true);
                return;
            }
        }
    }
    Q_EMIT signalConnectDevices(record, connect);
}

void FormEquipmentlist::onEnterClicked(EquipmentButton *button)
{
    const QString ip = button->getEquipmentInfo().ip();
    QLOG_DEBUG() << "pushButton_->getEquipmentInfo().ip()" << ip;
    Q_EMIT signalEnterEquipment(ip);
}

void FormEquipmentlist::onIpSetClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    if (!checkParams(record))
        return;
    QStringList ips;
    for (const EquipmentInfo &device : qAsConst(m_devices))
        ips.append(device.ip());
    Q_EMIT signalModifyDevicesIpInfo(ips, record);
}

void FormEquipmentlist::onFirmwareUpgradeClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    if (record.statusText() == m_textUnreachable) {
        DrvMessageBox::showMessage(this, tr("不在同一网段，请修改ip设置后重新尝试!"), 1, 0, QString(), true);
        return;
    }
    if (!checkParams(record) || !m_upgradeDialogFactory)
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

void FormEquipmentlist::onProjectResetClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    if (DrvMessageBox::showMessage(this, tr("请确认是否清除所有方案?"), QuestionIcon, OkCancelButtons, QString(), true))
        return;
    Q_EMIT signalDeleteAbnormalProject(record);
}

void FormEquipmentlist::onGroupSetClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    if (checkParams(record))
        Q_EMIT signalGroupMaking(record, m_devices);
}

void FormEquipmentlist::onConnectTextChanged(EquipmentButton *button)
{
    EquipmentInfo copy = button->getEquipmentInfo();
    copy.setConnectText(button->text());
    const int index = indexOfDevice(copy);
    if (index >= 0)
        m_devices[index] = copy;
}
