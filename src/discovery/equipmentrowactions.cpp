// What the buttons of a discovered-device list row do when clicked.
#include "discovery/equipmentrowactions.h"

#include "core/logger.h"
#include "discovery/equipmentbutton.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"

#include <QCoreApplication>
#include <QDialog>

namespace {

constexpr int WarningIcon = 1;
constexpr int QuestionIcon = 2;
constexpr int ErrorIcon = 4;
constexpr int AbnormalIcon = 5;
constexpr int OkButton = 0;
constexpr int OkCancelButtons = 1;

} // namespace

EquipmentRowActions::EquipmentRowActions(FormEquipmentlist &list)
    : m_list(list)
{ }

void EquipmentRowActions::connectClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    const bool connect = button->text() == m_list.m_words.connect;
    if (connect) {
        // States in which a connection cannot work, each with what the user can do about it.
        const struct
        {
            QString state;
            QString message;
            int icon;
        } refusals[] = {
            { m_list.m_words.inUse,
              QCoreApplication::translate("FormEquipmentlist", "当前设备正在被连接使用中,请断开该连接后再重试!"),
              WarningIcon },
            { m_list.m_words.occupied,
              QCoreApplication::translate("FormEquipmentlist", "当前设备已被其他连接占用,请先断开该连接再重试!"),
              ErrorIcon },
            { m_list.m_words.unreachable,
              QCoreApplication::translate("FormEquipmentlist",
                                          "设备与本机不在同一网段,请修改设备或者本机IP地址后使用!"),
              WarningIcon },
            { m_list.m_words.legacy,
              QCoreApplication::translate("FormEquipmentlist", "当前设备系统版本过低,请先升级设备!"), WarningIcon },
            { m_list.m_words.abnormal,
              QCoreApplication::translate("FormEquipmentlist", "当前设备异常,请重启设备之后再重试!"), AbnormalIcon },
        };
        for (const auto &refusal : refusals) {
            if (record.statusText() == refusal.state) {
                DrvMessageBox::showMessage(&m_list, refusal.message, refusal.icon, OkButton, QString(), true);
                return;
            }
        }
    }
    Q_EMIT m_list.signalConnectDevices(record, connect);
}

void EquipmentRowActions::enterClicked(EquipmentButton *button)
{
    const QString ip = button->getEquipmentInfo().ip();
    QLOG_DEBUG() << "pushButton_->getEquipmentInfo().ip()" << ip;
    Q_EMIT m_list.signalEnterEquipment(ip);
}

void EquipmentRowActions::ipSetClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    if (!m_list.checkParams(record))
        return;
    QStringList ips;
    for (const EquipmentInfo &device : qAsConst(m_list.m_devices))
        ips.append(device.ip());
    Q_EMIT m_list.signalModifyDevicesIpInfo(ips, record);
}

void EquipmentRowActions::firmwareUpgradeClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    if (record.statusText() == m_list.m_words.unreachable) {
        DrvMessageBox::showMessage(
            &m_list, QCoreApplication::translate("FormEquipmentlist", "不在同一网段，请修改ip设置后重新尝试!"), 1, 0,
            QString(), true);
        return;
    }
    if (!m_list.checkParams(record) || !m_upgradeDialogFactory)
        return;
    const std::unique_ptr<QDialog> dialog = m_upgradeDialogFactory(record, &m_list, [this, record](const QString &ip) {
        m_list.setUpgradingIp(ip);
        if (ip.isEmpty())
            return;
        const int index = m_list.indexOfDevice(record);
        if (index < 0)
            return;
        m_list.m_devices[index].setStatusText(m_list.m_words.upgrading);
        m_list.refreshDevices(index);
    });
    ModalExec::exec(dialog.get());
    m_list.setUpgradingIp(QString());
}

void EquipmentRowActions::projectResetClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    if (DrvMessageBox::showMessage(&m_list, QCoreApplication::translate("FormEquipmentlist", "请确认是否清除所有方案?"),
                                   QuestionIcon, OkCancelButtons, QString(), true))
        return;
    Q_EMIT m_list.signalDeleteAbnormalProject(record);
}

void EquipmentRowActions::groupSetClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    if (m_list.checkParams(record))
        Q_EMIT m_list.signalGroupMaking(record, m_list.m_devices);
}

void EquipmentRowActions::connectTextChanged(EquipmentButton *button)
{
    // The button's copy of the record dates from the row's last update: its state may be a word of the language
    // just left, or no longer true. Only the connect text is news.
    const int index = m_list.indexOfDevice(button->getEquipmentInfo());
    if (index >= 0)
        m_list.m_devices[index].setConnectText(button->text());
}
