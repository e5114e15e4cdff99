// A sensor whose settings are locked asks for its password before the list changes its network
// settings, firmware or group.
#include "discovery/equipmentaccesscheck.h"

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

FormEquipmentlist::ParamsCheckResult EquipmentAccessCheck::run(const EquipmentInfo &info, QWidget *parent) const
{
    QFutureWatcher<LockRead> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<LockRead>::finished, &loop, &QEventLoop::quit);
    const QString ip = info.ip();
    const int waitMs = m_waitMs;
    watcher.setFuture(QtConcurrent::run([ip, waitMs] { return readLockSettings(ip, waitMs); }));
    if (!watcher.isFinished())
        loop.exec();
    const LockRead read = watcher.result();
    if (read.result != FormEquipmentlist::ParamsCheckOk)
        return read.result;
    const AuthorityInfo &lock = read.lock;
    if (!needsPassword(lock))
        return FormEquipmentlist::ParamsCheckOk;
    // The password dialog is a widget: it runs here, in the GUI thread, after the link is gone.
    return m_unlockPrompt && m_unlockPrompt(lock, parent) ? FormEquipmentlist::ParamsCheckOk
                                                          : FormEquipmentlist::ParamsCheckDenied;
}
