// The main window's change of a sensor's network settings: the dialog, the SetNetInfo datagram,
// the sensor's answer and the wait for the sensor at its new address.
#include "app/discoveryhubthread.h"
#include "app/mainform.h"

#include "comm/commnames.h"
#include "comm/communimanager.h"
#include "core/logger.h"
#include "discovery/devicestatewords.h"
#include "discovery/formnetworkadapterconfigure.h"
#include "discovery/sensorreplies.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"
#include "widgets/qtoast.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent>

#include <optional>

namespace {

constexpr int ErrorIcon = 4;
constexpr int OkButton = 0;
constexpr int NoAnswer = -100;

} // namespace

QString MainForm::ipSetErrorText(int code)
{
    if (code == -7)
        return tr("IP/网关不能为127段");
    if (code >= -6 && code <= -2)
        return tr("IP/子网掩码/网关设置错误");
    return QStringLiteral("socket err");
}

int MainForm::sendNetSettings(EquipmentInfo info, QJsonObject settings)
{
    CommuniManager *hub = m_discovery->hub();
    if (!hub)
        return NoAnswer;
    int answer = 0;
    bool answered = false;
    QEventLoop loop;
    {
        // Receives the discovery hub's messages in this thread while the wait runs.
        QObject replyContext;
        connect(hub, &CommuniManager::signalCommuniManagerToControl, &replyContext, [&](QJsonObject message) {
            const std::optional<int> reply = ipSetReplyValue(message);
            if (answered || !reply)
                return;
            answer = *reply;
            answered = true;
            loop.quit();
        });
        QTimer::singleShot(m_timing.netSettingsReplyMs, &replyContext, [&] { loop.quit(); });
        hub->sendSetNetInfo(info.mac(), info.serialNumber(), settings, QStringList());
        loop.exec();
    }
    return answered ? answer : NoAnswer;
}

void MainForm::waitForReconnect(QString ip)
{
    for (int attempt = 0; attempt < m_timing.reconnectAttempts; ++attempt) {
        QLOG_DEBUG() << "wait for connected";
        if (pingInPool(ip) != 0) {
            QLOG_DEBUG() << "ping continue";
            continue;
        }
        DeviceInfo device;
        bool hasProjectIndexList = true;
        if (checkConnection(ip, device, hasProjectIndexList) || !hasProjectIndexList)
            return;
        QLOG_DEBUG() << "checkConnection continue";
    }
}

void MainForm::slotModifyDeviceIpInfo(QStringList IpList, EquipmentInfo info)
{
    FormNetworkAdapterConfigure dialog(IpList, info.ipReq(), info.ip(), info.netMask(), true, nullptr);
    if (ModalExec::exec(&dialog) != QDialog::Accepted)
        return;
    const QJsonObject settings = dialog.result();
    const QJsonValue net = settings.value(QStringLiteral("Net"));
    if (!net.isObject())
        return;
    const QString newIp = net.toObject().value(QStringLiteral("Ipaddr")).toString();

    showWaitingSpin(tr("设置中"), true);
    QFutureWatcher<int> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<int>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([this, info, settings] { return sendNetSettings(info, settings); }));
    if (!watcher.isFinished())
        loop.exec();
    const int reply = watcher.result();

    if (reply == 0) {
        // The state is a word of the language the list was filled in, which may have changed since.
        if (discovery::deviceStateOfText(info.statusText()) != discovery::DeviceStateWord::Error)
            waitForReconnect(newIp);
        QToast::instance()->showTip(0, tr("修改设备IP成功!"));
        showWaitingSpin(QString(), false);
    } else if (reply == NoAnswer) {
        showWaitingSpin(QString(), false);
        DrvMessageBox::showMessage(this, tr("修改IP超时"), ErrorIcon, OkButton);
    } else {
        showWaitingSpin(QString(), false);
        QToast::instance()->showTip(0, tr("修改设备IP失败: %1").arg(ipSetErrorText(reply)));
    }
}
