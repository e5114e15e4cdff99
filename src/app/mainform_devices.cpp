// The main window's device side: the device list page and its tab, and the
// slots that the device list's actions reach.
#include "app/discoveryhubthread.h"
#include "app/mainform.h"
#include "app/sensorunlock.h"

#include "comm/commnames.h"
#include "comm/communimanager.h"
#include "discovery/formequipmentlist.h"
#include "firmware/firmupgragebox.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTabBar>

#include "ui_mainform.h"

void MainForm::createDeviceListPage()
{
    m_deviceList = new FormEquipmentlist(ui->deviceTabWidget);
    connect(this, &MainForm::signalConnectedItem, m_deviceList, &FormEquipmentlist::slotRcvConnectedItem);
    connect(this, &MainForm::signalDisconnectedItem, m_deviceList, &FormEquipmentlist::slotRcvDisconnectedItem);
    connect(m_deviceList, &FormEquipmentlist::signalConnectDevices, this, &MainForm::slotConnectDevice);
    connect(m_deviceList, &FormEquipmentlist::signalModifyDevicesIpInfo, this, &MainForm::slotModifyDeviceIpInfo);
    connect(m_deviceList, &FormEquipmentlist::signalGroupMaking, this, &MainForm::slotGroupMaking);
    connect(m_deviceList, &FormEquipmentlist::signalIdChanged, this, &MainForm::slotOpenScannerIdChanged);
    connect(m_deviceList, &FormEquipmentlist::signalCloseTabIfOutOfLine, this, &MainForm::slotCloseTabIfOutOfLine,
            Qt::QueuedConnection);
    installOfflineHold();
    const std::function<void(const QJsonObject &)> monitorReads = connectRunMonitor();
    if (CommuniManager *hub = m_discovery->hub()) {
        // Every sensor answers each second: one queued call per answer for both of its readers.
        connect(hub, &CommuniManager::signalCommuniManagerToControl, m_deviceList,
                [list = m_deviceList, monitorReads](QJsonObject reply) {
                    list->slotRcvDataFromUdp(reply);
                    monitorReads(reply);
                });
    }
    m_deviceList->setUnlockPrompt(promptSensorUnlock);
    connect(m_deviceList, &FormEquipmentlist::signalIpChanged, this, &MainForm::slotIpChanged);
    connect(m_deviceList, &FormEquipmentlist::signalOutlineIp, this, &MainForm::slotOutlineIp);
    connect(m_deviceList, &FormEquipmentlist::signalEnterEquipment, this, &MainForm::slotEnterEquipment);
    connect(m_deviceList, &FormEquipmentlist::signalWaitingSpinner, this,
            [this](QString msg, bool show) { showWaitingSpin(msg, show); });
    connect(m_deviceList, &FormEquipmentlist::signalToast, this,
            [this](const ToastText &msg) { slotShowToast(ToastLevels::Error, msg, 3000); });
    connect(m_deviceList, &FormEquipmentlist::signalDeleteAbnormalProject, this, &MainForm::slotDeleteAbnormalProject);
    m_deviceList->setUpgradeDialogFactory([](const EquipmentInfo &info, QWidget *parent,
                                             std::function<void(QString)> upgradingState) {
        auto dialog = std::make_unique<FirmUpgrageBox>(info.ip(),
                                                       QStringList { info.firmware(), info.type(), info.id() }, parent);
        QObject::connect(dialog.get(), &FirmUpgrageBox::signalUpgradingState, parent, std::move(upgradingState));
        return std::unique_ptr<QDialog>(std::move(dialog));
    });

    QTabWidget *tabs = ui->deviceTabWidget;
    tabs->setObjectName(QStringLiteral("orbeam"));
    tabs->tabBar()->setObjectName(QStringLiteral("orbeamTabBar"));
    tabs->setAttribute(Qt::WA_StyledBackground);
    tabs->setTabsClosable(true);
    auto *layout = new QHBoxLayout(tabs);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs->setIconSize(QSize(24, 24));
    tabs->addTab(m_deviceList, QIcon(QStringLiteral(":/image/resources/image/icon_equipment_default.png")),
                 tr("设备管理"));
    tabs->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
    tabs->tabBar()->setTabButton(0, QTabBar::LeftSide, nullptr);
    tabs->tabBar()->setProperty("myFont", QStringLiteral("title"));
    tabs->tabBar()->setMouseTracking(true);
    tabs->tabBar()->hide();
    m_deviceTabKeys = QStringList { QStringLiteral("DeviceManager") };
}

void MainForm::connectNavigation()
{
    connect(ui->pushButton_devices_manager, &QPushButton::clicked, this,
            [this] { ui->deviceTabWidget->setCurrentIndex(0); });
}
