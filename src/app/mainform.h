// The program's one top-level window: title bar, help menu and the tab stack whose first page is
// the discovered-device list.
#pragma once

#include "discovery/equipmentinfo.h"
#include "widgets/qframelesswidget.h"
#include "widgets/toastlevel.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>

class CommuniManager;
class FormEquipmentlist;
class LogService;
class QImage;
class QMenu;
class QPushButton;
class QThread;
class QTranslator;
class Toast;
class WaitingSpinnerWidget;

namespace Ui {
class MainForm;
}

class MainForm : public QFramelessWidget
{
    Q_OBJECT
public:
    static constexpr int LanguageToastMs = 10000;
    static constexpr int KeptCrashDumps = 3;
    static constexpr int BrandingDelayMs = 100;

    explicit MainForm(QWidget *parent = nullptr);
    ~MainForm() override;

    // The waiting mask over the whole window; "VGR连接中" adds the VGR cancel button.
    void showWaitingSpin(const QString &text, bool show);
    // 0 Chinese, 1 English, 2 Japanese; false when the translation file is missing.
    bool switchLanguage(int index, bool save);

    FormEquipmentlist *deviceList() const { return m_deviceList; }
    QStringList deviceTabKeys() const { return m_deviceTabKeys; }
    QString versionText() const { return m_versionText; }
    QString versionDate() const { return m_versionDate; }
    QString abnormalStatusText() const { return m_abnormalStatusText; }

Q_SIGNALS:
    void signalConnectedItem(EquipmentInfo info);
    void signalDisconnectedItem(EquipmentInfo info);
    void signalDisconnectVGR();
    // The branding step and the version file have been read.
    void signalStartupStepsDone();

public Q_SLOTS:
    void slotRcvDataFromCommuniManager(QJsonObject vObj);
    void slotConnectDevice(EquipmentInfo info, bool isConnect);
    void slotModifyDeviceIpInfo(QStringList IpList, EquipmentInfo info);
    void slotGroupMaking(EquipmentInfo info, EquipmentInfoList infoList);
    void slotOpenScannerIdChanged(EquipmentInfo info);
    void slotCloseTabIfOutOfLine(EquipmentInfo info);
    void slotEnterEquipment(QString ip);
    void slotOutlineIp(QString ip);
    void slotIpChanged(QString last_ip, EquipmentInfo info);
    void slotDeleteAbnormalProject(EquipmentInfo info);
    void slotShowToast(ToastLevel level, QString text, int timeout);
    void slotShowToastWithClose(ToastLevel level, QString text);
    void slotLockUI(bool lock);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createMaskBoard();
    void buildHelpMenu(int languageIndex);
    void showHelpMenu();
    // Runs the batch upgrade dialog modally over the devices listed now.
    void openBatchUpgrade();
    void createDiscoveryHub();
    void stopDiscoveryHub();
    void createDeviceListPage();
    void connectNavigation();
    void applyBrandingAndCleanUp();
    // Shows the logo at the label's height with the image's proportions; returns the scale factor.
    double showLogo(const QImage &image);
    void readVersionFile();
    void retranslateTexts();

    Ui::MainForm *ui;
    QThread *m_hubThread = nullptr;
    CommuniManager *m_hub = nullptr; // the discovery hub, living in m_hubThread
    FormEquipmentlist *m_deviceList = nullptr;
    QStringList m_deviceTabKeys;
    Toast *m_toast = nullptr;
    Toast *m_closableToast = nullptr;
    LogService *m_logService = nullptr;
    QPushButton *m_vgrCancelButton = nullptr;
    QWidget *m_maskBoard = nullptr;
    WaitingSpinnerWidget *m_spinner = nullptr;
    QMenu *m_helpMenu = nullptr;
    QTranslator *m_translator = nullptr;
    QString m_abnormalStatusText;
    QString m_translationZh;
    QString m_translationEn;
    QString m_translationJp;
    QString m_versionText;
    QString m_versionDate;
};
