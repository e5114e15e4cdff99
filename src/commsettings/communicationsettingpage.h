// The communication settings dialog: the sensor's protocols in use, the active one, and every protocol's parameters.
#pragma once

#include "commsettings/protocoltable.h"
#include "commsettings/textframing.h"
#include "widgets/qframelessdialog.h"
#include "workspace/settingsdialogs.h"

#include <QJsonObject>
#include <QStringList>

#include <array>
#include <memory>

class CommuniManager;
namespace commsettings {
class CommunicationSettingsLoader;
}
class ConfigData;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QRadioButton;

namespace Ui {
class CommunicationSettingPage;
}

// One per workspace, created on first use and kept; the list is built from the stored settings once, by the
// constructor. There is no apply button: every switch, add, delete and field edit first updates the device's
// stored settings and then queues a "CommuniSet" request with the same content; no answer is awaited.
// GUI thread.
class CommunicationSettingPage : public QFramelessDialog, public ICommunicationSettings
{
    Q_OBJECT
public:
    CommunicationSettingPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                             QWidget *parent = nullptr);
    ~CommunicationSettingPage() override;

    QDialog *dialog() override { return this; }

    // Fills every protocol page from the stored settings; sends nothing and changes no stored value.
    void loadCommunicationSettings();
    // The same from a "Communication" object: a section it lacks keeps its widgets, a key missing in a
    // present section, or holding another type, reads as 0, empty or false.
    void loadCommunication(const QJsonObject &communication);

public Q_SLOTS:
    // Shows the page of the protocol whose row is current.
    void itemClick(QListWidgetItem *item);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void slot_action_triggered(QAction *action);
    void radioBtnSlot();
    void GenAndSendProtocolStatus(QRadioButton *radio_name);
    void generateListItem(QRadioButton *radio_name);
    void on_pushbutton_delete_protocol_clicked();
    void on_lineEdit_Eip_inputsize_editingFinished();
    void on_lineEdit_Eip_outputsize_editingFinished();
    void on_combobox_modbus_tcp_type_currentIndexChanged(int index);
    void OnRadioButtonReturnACKChanged();
    void OnRadioButtonTcpFilterCharChanged();
    void OnStarCharComboxChanged(int index);
    void OnEndCharComboboxChanged(int index);
    void OnLineEditStartInputTextChanged(const QString &text);
    void OnLineEditStartInputChanged();
    void OnLineEditEndOutputTextChanged(const QString &text);
    void OnLineEditEndOutputChanged();
    void OnLineEditAckParamChanged();

private:
    using Framing = commsettings::Framing;
    using TextGroup = commsettings::TextGroup;

    void initForm();
    void scrollProtocolPages();
    void initConnections();
    void updateWindow();
    void retranslateProtocols();

    // Frame and status requests.
    commsettings::Protocol protocolOfSwitch(const QRadioButton *radio) const;
    QRadioButton *switchOf(commsettings::Protocol protocol) const;
    void showPage(commsettings::Protocol protocol);
    void sendStatus(commsettings::Protocol protocol, int status);
    void sendNoActiveProtocol();

    // Field edits.
    void sendProfinetParams();
    void sendModbusTcpParams();
    void sendModbusRtuParams();
    void sendMcParams();
    void sendFinsParams();
    void sendTcpLinkParams();
    void OnTcpTypeChanged();
    void OnSerialParamChanged();
    void onParamTypeClicked(bool on);
    void sendEipSize(QLineEdit *field, XEnum::EipKey key);
    void sendSection(XEnum::DeviceNetKey section, const QJsonObject &keys, bool debugLine);
    // Updates the stored record from {"Communication": sections} and queues it as "CommuniSet".
    void applyAndSend(const QJsonObject &sections);
    // The group whose acknowledgement switch the widget is; nullptr when none.
    const TextGroup *groupOf(const QObject *widget) const;
    // The group and framing half the widget belongs to; nullptr when none.
    const Framing *framingOf(const QObject *widget, const TextGroup **group) const;
    void specialCharChosen(int index);
    void framingTextChanged(const QString &text);
    void framingTextCommitted();

    Ui::CommunicationSettingPage *ui;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    std::array<QAction *, commsettings::ProtocolCount> m_actions {};
    std::array<QRadioButton *, commsettings::ProtocolCount> m_switches {};
    std::array<bool, commsettings::ProtocolCount> m_absent {};
    std::array<int, commsettings::ProtocolCount> m_positions {}; // 1-based row last made for each, 0 before any
    int m_rowCount = 0; // rows made so far, hidden ones included
    QMenu *m_addMenu = nullptr;
    int m_eipMinimum = 0;
    int m_eipMaximum = 0;
    QStringList m_startChars;
    QStringList m_endChars;
    std::array<TextGroup, 3> m_groups {};
    std::unique_ptr<commsettings::CommunicationSettingsLoader> m_loader;
    // Set while the pages are filled from the stored settings: no edit handler acts on it.
    bool m_loading = false;
};
