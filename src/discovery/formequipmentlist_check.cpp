// The discovered-device list's access check: a sensor whose settings are locked asks for its
// password before the list changes its network settings, firmware or group.
#include "discovery/formequipmentlist.h"

#include "core/logger.h"
#include "discovery/sensorconfigread.h"
#include "discovery/sensorreplies.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

struct LockRead
{
    FormEquipmentlist::ParamsCheckResult result = FormEquipmentlist::ParamsCheckOk;
    AuthorityInfo lock;
};

// Reads the sensor's lock settings over a short link of its own. Runs in a pool thread.
LockRead readLockSettings(const QString &ip, int waitMs)
{
    LockRead read;
    if (ip.isEmpty())
        return read;
    QLOG_DEBUG() << "checkConnection";
    const SensorConfigurationRead configuration = readSensorConfiguration(ip, waitMs);
    if (configuration.outcome == SensorConfigurationRead::NoLocalAddress) {
        read.result = FormEquipmentlist::ParamsCheckNotDone;
        return read;
    }
    if (configuration.outcome != SensorConfigurationRead::Answered) {
        read.result = FormEquipmentlist::ParamsCheckTimeout;
        return read;
    }
    read.lock = lockSettingsFromConfiguration(configuration.concreteReply);
    return read;
}

} // namespace

FormEquipmentlist::ParamsCheckResult FormEquipmentlist::checkConnection(const EquipmentInfo &info)
{
    QFutureWatcher<LockRead> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<LockRead>::finished, &loop, &QEventLoop::quit);
    const QString ip = info.ip();
    const int waitMs = m_accessCheckMs;
    watcher.setFuture(QtConcurrent::run([ip, waitMs] { return readLockSettings(ip, waitMs); }));
    if (!watcher.isFinished())
        loop.exec();
    const LockRead read = watcher.result();
    if (read.result != ParamsCheckOk)
        return read.result;
    const AuthorityInfo &lock = read.lock;
    if (!needsPassword(lock))
        return ParamsCheckOk;
    // The password dialog is a widget: it runs here, in the GUI thread, after the link is gone.
    return m_unlockPrompt && m_unlockPrompt(lock, this) ? ParamsCheckOk : ParamsCheckDenied;
}

bool FormEquipmentlist::checkParams(const EquipmentInfo &info)
{
    // The lock cannot be read over TCP in these states, and the IP setting is how a sensor in a
    // foreign subnet is reached.
    if (info.statusText() == m_textAbnormal || info.statusText() == m_textUnreachable)
        return true;
    bool idle = false;
    if (!m_checkBusy.compare_exchange_strong(idle, true))
        return false;
    Q_EMIT signalWaitingSpinner(tr("检查中"), true);
    const ParamsCheckResult result = checkConnection(info);
    m_checkBusy = false;
    Q_EMIT signalWaitingSpinner(QString(), false);
    if (result == ParamsCheckDenied) {
        Q_EMIT signalToast(tr("当前用户没有权限执行以下操作！"));
        return false;
    }
    if (result == ParamsCheckTimeout) {
        Q_EMIT signalToast(tr("获取参数超时！"));
        return false;
    }
    return true;
}
