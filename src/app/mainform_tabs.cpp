// The main window's device tabs: the workspace buttons, the device list's tab requests, the
// unsaved-edit question and the closing of the program.
#include "app/discoveryhubthread.h"
#include "app/mainform.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "discovery/formequipmentlist.h"
#include "discovery/formsetnetworking.h"
#include "model/configdata.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"
#include "workspace/equipment.h"

#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include "ui_mainform.h"

namespace {

// A project is created or edited and not yet saved or restored, whether or not the link is up.
bool hasUnsavedEdits(const Equipment *workspace)
{
    const XEnum::ProjectModel model = workspace->config()->getProjectModel();
    return model == XEnum::ProjectModel::NewProject || model == XEnum::ProjectModel::EditProject;
}

constexpr int WarningIcon = 1;
constexpr int QuestionIcon = 2;
constexpr int OkButton = 0;
constexpr int OkCancelButtons = 1;
constexpr int SaveCancelDiscardButtons = 4;
constexpr int QuestionConfirmed = 2; // "pbOK"
constexpr int QuestionThirdButton = 3; // "pbThrid"

} // namespace

Equipment *MainForm::workspaceAt(int index) const
{
    if (index < 1)
        return nullptr;
    return qobject_cast<Equipment *>(ui->deviceTabWidget->widget(index));
}

void MainForm::connectWorkspaceButtons()
{
    QTabWidget *tabs = ui->deviceTabWidget;
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        const bool device = index != 0;
        for (QPushButton *button : { ui->pushButton_CommuniSetting, ui->pushButton_projectManager,
                                     ui->pushButton_image_save_setting, ui->pushButton_SensorSetting })
            button->setVisible(device);
    });
    auto current = [this] { return workspaceAt(ui->deviceTabWidget->currentIndex()); };
    connect(ui->pushButton_SensorSetting, &QPushButton::clicked, this, [current] {
        if (Equipment *workspace = current())
            workspace->showSensorSettings();
    });
    connect(ui->pushButton_projectManager, &QPushButton::clicked, this, [this, current] {
        Equipment *workspace = current();
        if (!workspace)
            return;
        if (workspace->isOfflineTestMode()) {
            DrvMessageBox::showMessage(this, tr("离线模式下当前操作不可执行"), WarningIcon, OkButton);
            return;
        }
        workspace->showProjectManager();
    });
    connect(ui->pushButton_image_save_setting, &QPushButton::clicked, this, [current] {
        if (Equipment *workspace = current())
            workspace->showImageSaveSettings();
    });
    connect(ui->pushButton_CommuniSetting, &QPushButton::clicked, this, [current] {
        if (Equipment *workspace = current())
            workspace->showCommunicationSettings();
    });
}

bool MainForm::deferWhileRequestBusy(std::function<void()> retry)
{
    if (!NetworkAccess::instance()->isBusy())
        return false;
    // The request in progress may be the very wait this call runs in: waiting here could never
    // see it end. Come back once it has.
    QTimer::singleShot(m_timing.busyPollMs, this, std::move(retry));
    return true;
}

void MainForm::installOfflineHold()
{
    m_deviceList->setOfflineHold([this](const QString &ip) {
        Equipment *workspace = workspaceAt(m_deviceTabKeys.indexOf(ip));
        return workspace && hasUnsavedEdits(workspace);
    });
}

void MainForm::removeDeviceTab(int index, bool deleteNow)
{
    const QString key = m_deviceTabKeys.value(index);
    m_offlineKept.remove(key);
    if (m_tabRecords.contains(key))
        setMonitorWorkspace(m_tabRecords.take(key), nullptr);
    QWidget *page = ui->deviceTabWidget->widget(index);
    ui->deviceTabWidget->removeTab(index);
    ui->deviceTabWidget->update();
    m_deviceTabKeys.removeAt(index);
    if (!page)
        return;
    if (deleteNow) {
        delete page;
        return;
    }
    // Off the tab stack, so that the window's own end cannot delete it a second time while its
    // deletion is pending.
    page->hide();
    page->setParent(nullptr);
    page->deleteLater();
}

// The run monitor is not part of this program yet; once it is, it learns here which workspace
// shows each sensor, and a removed workspace is cleared before it is deleted.
void MainForm::slotEnterEquipment(QString ip)
{
    const int index = m_deviceTabKeys.indexOf(ip);
    if (index >= 1)
        ui->deviceTabWidget->setCurrentIndex(index);
}

void MainForm::slotOpenScannerIdChanged(EquipmentInfo info)
{
    const int index = m_deviceTabKeys.indexOf(info.ip());
    if (index < 1)
        return;
    const QString id = info.id().isEmpty() ? QStringLiteral("Scanner") : info.id();
    ui->deviceTabWidget->setTabText(index, QStringLiteral("%1/%2").arg(id, info.ip()));
}

void MainForm::slotCloseTabIfOutOfLine(EquipmentInfo info)
{
    const int index = m_deviceTabKeys.indexOf(info.ip());
    if (index < 1)
        return;
    const QString title
        = QStringLiteral("%1/%2").arg(info.id().isEmpty() ? QStringLiteral("Sensor") : info.id(), info.ip());
    Equipment *workspace = workspaceAt(index);
    if (workspace && hasUnsavedEdits(workspace)) {
        // Unsaved edits are never dropped by the ageing: the workspace stays, disconnected, until the
        // user closes it or the sensor comes back.
        if (!m_offlineKept.contains(info.ip())) {
            m_offlineKept.insert(info.ip());
            QLOG_WARN() << "sensor" << info.ip() << "left the device list; its workspace has unsaved edits and stays";
            showToast(
                ToastLevels::Warning,
                [title] { return tr("设备 %1 已离线，其未保存的编辑仍保留在工作区中").arg(title); }, OfflineToastMs);
        }
        return;
    }
    // Replies of a request still running reach its workspace before the tab goes.
    if (deferWhileRequestBusy([this, info] { slotCloseTabIfOutOfLine(info); }))
        return;
    m_offlineKept.remove(info.ip());
    QLOG_WARN() << "sensor" << info.ip() << "left the device list: its workspace is closed";
    removeDeviceTab(m_deviceTabKeys.indexOf(info.ip()), false);
    ui->deviceTabWidget->setCurrentIndex(0);
    showToast(
        ToastLevels::Warning, [title] { return tr("设备 %1 已离线，其工作区已关闭").arg(title); }, OfflineToastMs);
}

void MainForm::slotOutlineIp(QString ip)
{
    Equipment *workspace = workspaceAt(m_deviceTabKeys.indexOf(ip));
    if (!workspace || workspace->isConnected())
        return;
    QLOG_DEBUG() << "out ip" << ip;
    // Edits stay with the workspace while the sensor is away; closing it asks about them.
    if (hasUnsavedEdits(workspace))
        return;
    workspace->exitEditMode();
}

void MainForm::slotIpChanged(QString last_ip, EquipmentInfo info)
{
    QPointer<Equipment> workspace = workspaceAt(m_deviceTabKeys.indexOf(last_ip));
    if (!workspace)
        return;
    workspace->exitEditMode();
    const int index = m_deviceTabKeys.indexOf(last_ip);
    if (index < 1 || !workspace)
        return;
    removeDeviceTab(index, false);
    ui->deviceTabWidget->setCurrentIndex(0);
    Q_EMIT signalDisconnectedItem(info);
}

void MainForm::slotGroupMaking(EquipmentInfo info, EquipmentInfoList infoList)
{
    if (DrvMessageBox::showQuestion(this, tr("是否进入传感器组网配置模式?"), QuestionIcon, OkCancelButtons)
        != QuestionConfirmed)
        return;
    FormSetNetworking dialog(m_discovery->hub(), info, infoList, this);
    ModalExec::exec(&dialog);
}

void MainForm::slotDeleteAbnormalProject(EquipmentInfo info)
{
    QLOG_DEBUG() << "deleteProject";
    if (CommuniManager *hub = m_discovery->hub())
        hub->sendDeleteProject(info.mac(), info.serialNumber());
}

int MainForm::handleEditingDevices(const QString &ip)
{
    QList<QPointer<Equipment>> editing;
    QStringList addresses;
    for (int index = 1; index < ui->deviceTabWidget->count(); ++index) {
        Equipment *workspace = workspaceAt(index);
        if (!workspace || (!ip.isEmpty() && workspace->deviceIp() != ip))
            continue;
        // A workspace whose sensor has gone keeps its edits too, and is asked about with the others.
        if (hasUnsavedEdits(workspace)) {
            editing.append(workspace);
            addresses.append(m_deviceTabKeys.value(index));
        }
    }
    if (editing.isEmpty())
        return 0;

    const int answer = DrvMessageBox::showQuestion(
        this, tr("当前 %1 处于编辑模式，是否保存配置？").arg(addresses.join(QLatin1Char(' '))), QuestionIcon,
        SaveCancelDiscardButtons);
    if (answer == QuestionConfirmed) {
        QStringList unreachable;
        for (const QPointer<Equipment> &workspace : qAsConst(editing)) {
            if (!workspace || !hasUnsavedEdits(workspace))
                continue;
            if (workspace->isConnected())
                workspace->slotSaveCurrentProjectConfig();
            else
                unreachable.append(workspace->deviceIp());
        }
        if (!unreachable.isEmpty())
            DrvMessageBox::showMessage(this, tr("%1 已断开连接，无法保存配置").arg(unreachable.join(QLatin1Char(' '))),
                                       WarningIcon, OkButton);
        // A save that stopped early has told the user why; its edits must not be dropped by a teardown.
        for (const QPointer<Equipment> &workspace : qAsConst(editing)) {
            if (workspace && hasUnsavedEdits(workspace))
                return -2;
        }
        return -1;
    }
    if (answer == QuestionThirdButton) {
        for (const QPointer<Equipment> &workspace : qAsConst(editing)) {
            if (!workspace || !hasUnsavedEdits(workspace))
                continue;
            // Nothing reaches a sensor that has gone; it keeps its own saved project.
            if (workspace->isConnected())
                workspace->slotRestoreCurrentProjectConfig(false);
            else
                workspace->exitEditMode();
        }
        return -1;
    }
    return -2;
}

void MainForm::onCloseClicked()
{
    const int edited = handleEditingDevices(QString());
    if (edited == -2)
        return;
    if (edited == 0
        && DrvMessageBox::showQuestion(this, tr("是否关闭程序"), QuestionIcon, OkCancelButtons) != QuestionConfirmed)
        return;
    closeAllDevices();
}

void MainForm::closeAllDevices()
{
    for (int index = 1; index < ui->deviceTabWidget->count(); ++index) {
        if (Equipment *workspace = workspaceAt(index))
            workspace->stopOfflineTest();
    }
    closeRemainingDevices();
}

void MainForm::closeRemainingDevices()
{
    while (m_deviceTabKeys.size() > 1) {
        if (deferWhileRequestBusy([this] { closeRemainingDevices(); }))
            return;
        removeDeviceTab(1, true);
    }
    ui->deviceTabWidget->setCurrentIndex(0);
    close();
}
