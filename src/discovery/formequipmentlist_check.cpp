// The discovered-device list's access check before a protected action.
#include "discovery/equipmentaccesscheck.h"
#include "discovery/formequipmentlist.h"

FormEquipmentlist::ParamsCheckResult FormEquipmentlist::checkConnection(const EquipmentInfo &info)
{
    return m_accessCheck->run(info, this);
}

bool FormEquipmentlist::checkParams(const EquipmentInfo &info)
{
    // The lock cannot be read over TCP in these states, and the IP setting is how a sensor in a
    // foreign subnet is reached.
    if (info.statusText() == m_words.abnormal || info.statusText() == m_words.unreachable)
        return true;
    bool idle = false;
    if (!m_checkBusy.compare_exchange_strong(idle, true))
        return false;
    Q_EMIT signalWaitingSpinner(tr("检查中"), true);
    const ParamsCheckResult result = checkConnection(info);
    m_checkBusy = false;
    Q_EMIT signalWaitingSpinner(QString(), false);
    if (result == ParamsCheckDenied) {
        Q_EMIT signalToast([] { return tr("当前用户没有权限执行以下操作！"); });
        return false;
    }
    if (result == ParamsCheckTimeout) {
        Q_EMIT signalToast([] { return tr("获取参数超时！"); });
        return false;
    }
    return true;
}
