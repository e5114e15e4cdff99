// The single-sensor firmware upgrade dialog: the upgrade link, the sensor's reports, the heartbeat
// watch and the progress.
#include "firmware/firmupgragebox.h"

#include "comm/communimanager.h"
#include "core/logger.h"
#include "firmware/upgradeprechecks.h"
#include "firmware/upgradestatustext.h"
#include "model/sharedconstants.h"
#include "widgets/drvmessagebox.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QThread>
#include <QTimer>

#include "ui_firmupgragebox.h"

namespace {

enum Icon { SuccessIcon = 6, ErrorIcon = 7 };

} // namespace

void FirmUpgrageBox::connectUpgradeLink()
{
    if (!m_hub) {
        m_watchTimer = new QTimer(this);
        m_watchTimer->setInterval(m_timing.watchIntervalMs);
        connect(m_watchTimer, &QTimer::timeout, this, &FirmUpgrageBox::onWatchTick);
        m_hub = new CommuniManager(upgradecheck::linkHubParam());
        m_hubThread = new QThread;
        m_hubThread->setObjectName(QStringLiteral("firmUpgradeLink"));
        m_hub->moveToThread(m_hubThread);
        connect(m_hubThread, &QThread::finished, m_hub, &QObject::deleteLater);
        connect(m_hub, &CommuniManager::signalCommuniManagerToControl, this, &FirmUpgrageBox::onLinkMessage,
                Qt::QueuedConnection);
        m_hubThread->start(QThread::InheritPriority);
    }
    m_localAddresses.clear();
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address != QHostAddress(QHostAddress::LocalHost))
            m_localAddresses.append(address.toString());
    }
    QLOG_DEBUG() << "iplist: " << m_localAddresses;
    connectNextAddress();
}

void FirmUpgrageBox::connectNextAddress()
{
    while (!m_localAddresses.isEmpty()) {
        const QString address = m_localAddresses.takeFirst();
        if (!address.isEmpty()) {
            m_hub->connectToDevice(address, m_ip, 1);
            return;
        }
    }
    // No local address is left to try: the link cannot be opened.
    Q_EMIT signalStatusChanged(UpgradeStatusText::LinkFailedCode, QString(), 0);
}

void FirmUpgrageBox::onLinkMessage(const QJsonObject &message)
{
    const UpgradeLinkWatch::Step step = m_linkWatch.read(message);
    if (step.connectRefused)
        connectNextAddress();
    if (step.linkUp) {
        m_watchTimer->start();
        if (!m_progressTimer) {
            m_progressTimer = new QTimer;
            connect(m_progressTimer, &QTimer::timeout, this, &FirmUpgrageBox::doProcesstTimeOut);
        }
        m_progressTimer->start(m_timing.progressIntervalMs);
        Q_EMIT signalStatusChanged(0, QString(), 0);
    }
    if (step.report)
        Q_EMIT signalStatusChanged(step.endCode, step.text, step.subCode);
    if (step.firstHeartbeat)
        onFirstHeartbeat();
}

void FirmUpgrageBox::onFirstHeartbeat()
{
    if (m_packageType != UpgradePackageTypeNames.value(4))
        return;
    const QFileInfo file(m_deviceFile);
    if (!m_deviceFile.isEmpty() && file.isFile() && file.size() > 0) {
        m_hub->sendUpgradePackage(m_deviceFile, UpgradePackageTypeNames.value(3));
        return;
    }
    const QString text = tr("此升级包不属于此设备");
    ui->progress_text->setText(text);
    ui->progressBar->hide();
    if (m_progressTimer)
        m_progressTimer->stop();
    Q_EMIT signalUpgradingState(m_ip);
    ui->pb_close->setEnabled(true);
    showBox(text, ErrorIcon);
    closeDialog();
}

void FirmUpgrageBox::onWatchTick()
{
    if (!m_linkWatch.tick())
        return;
    const QString text = tr("更新失败！当前设备网络断开，请重新操作！");
    ui->progress_text->setText(text);
    stopTimers();
    m_disconnected = true;
    ui->progressBar->setValue(100);
    ui->pb_close->setEnabled(true);
    showBox(text, ErrorIcon);
    closeDialog();
}

void FirmUpgrageBox::stopTimers()
{
    if (m_progressTimer)
        m_progressTimer->stop();
    if (m_watchTimer)
        m_watchTimer->stop();
}

void FirmUpgrageBox::doProcesstTimeOut()
{
    if (m_finished) {
        ui->progressBar->setValue(100);
        stopTimers();
        m_progressCounter = 0;
        return;
    }
    if (m_progressCounter >= 99) {
        ui->progress_text->setText(tr("更新即将完成，请耐心等待!"));
        ui->progressBar->setValue(99);
    } else {
        m_progressCounter = qMax(m_progressCounter, 5);
        ui->progressBar->setValue(m_progressCounter);
    }
    if (m_progressCounter <= m_timing.timeoutCount) {
        ++m_progressCounter;
        return;
    }
    ui->progress_text->setText(tr("固件升级失败，升级超时!"));
    stopTimers();
    m_progressCounter = 0;
    Q_EMIT signalUpgradingState(m_ip);
    // The dialog stays open with its message, and can be closed.
    ui->pb_close->setEnabled(true);
}

void FirmUpgrageBox::slotStatusChanged(int code, QString msg, int sub_code)
{
    if (m_disconnected) {
        ui->pb_close->setEnabled(true);
        showBox(tr("更新失败！当前设备网络断开，请重新操作！"), ErrorIcon);
        closeDialog();
        return;
    }
    if (code < 0) {
        m_finished = true;
        QString text = UpgradeStatusText::text(code, sub_code);
        if (text.isEmpty())
            text = tr("更新失败,失败码:") + QString::number(code) + QLatin1Char(' ') + msg;
        ui->progress_text->setText(text);
        stopTimers();
        Q_EMIT signalUpgradingState(QString());
        ui->pb_close->setEnabled(true);
        if (text.contains(QLatin1String("UC48")) || text.contains(QLatin1String("UC49")))
            text = tr("检测到设备磁盘余量不足，如果此时对相机进行升级可能导致设备异常！") + QStringLiteral("\n\n")
                + tr("请连接设备后，进入方案管理，对已有方案进行导出备份，并在清理方案后，再尝试升级设备。");
        showBox(text, ErrorIcon);
        closeDialog();
    } else if (code == 1) {
        m_finished = true;
        const QString text = tr("更新成功,设备已经重启,请重启完成后重新连接!");
        ui->progress_text->setText(text);
        Q_EMIT signalUpgradingState(QString());
        stopTimers();
        ui->pushButton_upgrade->setEnabled(false);
        ui->pushButton_browers->setEnabled(false);
        ui->pb_close->setEnabled(true);
        ui->progressBar->setValue(100);
        showBox(text, SuccessIcon);
        closeDialog();
    } else if (code > 100) {
        ui->progress_text->setText(UpgradeStatusText::text(code, sub_code) + QLatin1Char(' ') + msg);
    } else if (code == 0) {
        const QString stageText = UpgradeStatusText::text(0, sub_code);
        ui->progressBar->show();
        ui->pb_close->setEnabled(false);
        ui->pushButton_upgrade->setEnabled(false);
        ui->pushButton_browers->setEnabled(false);
        ui->progress_text->setText(stageText.isEmpty() ? msg : stageText);
    }
}
