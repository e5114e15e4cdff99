// What the buttons of a discovered-device list row do when clicked.
#include "discovery/equipmentrowactions.h"

#include "core/logger.h"
#include "discovery/equipmentbutton.h"
#include "discovery/equipmentlistwords.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"

#include <QCoreApplication>
#include <QDialog>

namespace {

// Turns a click on a row's button into a request to the list behind IEquipmentRowHost. The
// handlers read the device from the record the button carries, make the checks their action needs,
// and pass it on; a refused check ends the click without a request. The firmware upgrade instead
// runs its dialog here and reports its progress to the list. States are compared as texts with the
// list's current words, so a record's state must be in the same language.
constexpr int WarningIcon = 1;
constexpr int QuestionIcon = 2;
constexpr int ErrorIcon = 4;
constexpr int AbnormalIcon = 5;
constexpr int OkButton = 0;
constexpr int OkCancelButtons = 1;

} // namespace

// Keeps a reference, so the list has to outlive this object.
EquipmentRowActions::EquipmentRowActions(IEquipmentRowHost &list)
    : m_list(list)
{ }

void EquipmentRowActions::connectClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    // The button's text decides the direction: the current word for connect asks for a connection,
    // any other text for a disconnection, which skips the refusals below.
    const bool connect = button->text() == m_list.words().connect;
    if (connect) {
        // States in which a connection cannot work, each with what the user can do about it.
        const struct
        {
            QString state;
            QString message;
            int icon;
        } refusals[] = {
            { m_list.words().inUse,
              QCoreApplication::translate("FormEquipmentlist", "当前设备正在被连接使用中,请断开该连接后再重试!"),
              WarningIcon },
            { m_list.words().occupied,
              QCoreApplication::translate("FormEquipmentlist", "当前设备已被其他连接占用,请先断开该连接再重试!"),
              ErrorIcon },
            { m_list.words().unreachable,
              QCoreApplication::translate("FormEquipmentlist",
                                          "设备与本机不在同一网段,请修改设备或者本机IP地址后使用!"),
              WarningIcon },
            { m_list.words().legacy,
              QCoreApplication::translate("FormEquipmentlist", "当前设备系统版本过低,请先升级设备!"), WarningIcon },
            { m_list.words().abnormal,
              QCoreApplication::translate("FormEquipmentlist", "当前设备异常,请重启设备之后再重试!"), AbnormalIcon },
        };
        // The first match shows its message and ends the click. States without an entry, such as
        // idle or offline, go on to the request.
        for (const auto &refusal : refusals) {
            if (record.statusText() == refusal.state) {
                DrvMessageBox::showMessage(m_list.dialogParent(), refusal.message, refusal.icon, OkButton, QString(),
                                           true);
                return;
            }
        }
    }
    m_list.requestConnect(record, connect);
}

void EquipmentRowActions::enterClicked(EquipmentButton *button)
{
    const QString ip = button->getEquipmentInfo().ip();
    QLOG_DEBUG() << "pushButton_->getEquipmentInfo().ip()" << ip;
    m_list.requestEnter(ip);
}

void EquipmentRowActions::ipSetClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    // Runs before the addresses are gathered, so that they are those listed when the check has
    // ended, not when the button was clicked. The clicked device's own address is not filtered
    // out.
    if (!m_list.checkParams(record))
        return;
    QStringList ips;
    const QList<EquipmentInfo> listed = m_list.equipmentList();
    for (const EquipmentInfo &device : listed)
        ips.append(device.ip());
    m_list.requestIpSetting(ips, record);
}

void EquipmentRowActions::firmwareUpgradeClicked(EquipmentButton *button)
{
    // A copy, which the dialog and its callback keep using even if the row is updated or leaves
    // the list meanwhile.
    const EquipmentInfo record = button->getEquipmentInfo();
    // Comes before the access check, which would be pointless for a device that cannot be reached.
    if (record.statusText() == m_list.words().unreachable) {
        DrvMessageBox::showMessage(
            m_list.dialogParent(),
            QCoreApplication::translate("FormEquipmentlist", "不在同一网段，请修改ip设置后重新尝试!"), 1, 0, QString(),
            true);
        return;
    }
    // The access check runs first; without a factory the click then ends here, since there is
    // nothing to call.
    if (!m_list.checkParams(record) || !m_upgradeDialogFactory)
        return;
    // The pointer deletes the dialog when the click is done, although the dialog is also given a
    // parent. The callback passes each address on to the list, and a non-empty one also marks the
    // row as upgrading.
    const std::unique_ptr<QDialog> dialog
        = m_upgradeDialogFactory(record, m_list.dialogParent(), [this, record](const QString &ip) {
              m_list.setUpgradingIp(ip);
              if (!ip.isEmpty())
                  m_list.markUpgrading(record);
          });
    ModalExec::exec(dialog.get());
    // Whatever the dialog reported last, the list must not go on taking an upgrade dialog for
    // open.
    m_list.setUpgradingIp(QString());
}

void EquipmentRowActions::projectResetClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    // A result of 0 lets the reset go on; any other ends the click.
    if (DrvMessageBox::showMessage(m_list.dialogParent(),
                                   QCoreApplication::translate("FormEquipmentlist", "请确认是否清除所有方案?"),
                                   QuestionIcon, OkCancelButtons, QString(), true))
        return;
    m_list.requestProjectReset(record);
}

void EquipmentRowActions::groupSetClicked(EquipmentButton *button)
{
    const EquipmentInfo record = button->getEquipmentInfo();
    // The list is copied after the check has passed, so the request carries the devices listed at
    // that moment.
    if (m_list.checkParams(record))
        m_list.requestGroupMaking(record, m_list.equipmentList());
}

void EquipmentRowActions::connectTextChanged(EquipmentButton *button)
{
    // The button's copy of the record dates from the row's last update: its state may be a word of the language
    // just left, or no longer true. Only the connect text is news.
    m_list.takeConnectText(button->getEquipmentInfo(), button->text());
}
