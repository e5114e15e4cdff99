// Loading the stored communication settings into the communication settings dialog's pages; nothing is sent.
#include "commsettings/communicationsettingsloader.h"

#include "commsettings/protocoltable.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "ui_communicationsettingpage.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace commsettings {

namespace {

constexpr int TcpClientType = 0;
constexpr int TcpServerType = 1;

template<typename E> QString key(E value)
{
    return XEnum::toQString(value);
}

// A missing key or a value of another type reads as 0, empty or false.
template<typename E> int intOf(const QJsonObject &section, E name)
{
    return section.value(key(name)).toInt(0);
}

template<typename E> QString textOf(const QJsonObject &section, E name)
{
    return section.value(key(name)).toString();
}

template<typename E> bool boolOf(const QJsonObject &section, E name)
{
    return section.value(key(name)).toBool(false);
}

template<typename E> void showNumber(QLineEdit *edit, const QJsonObject &section, E name)
{
    edit->setText(QString::number(intOf(section, name)));
}

// Selects the item whose text is the number; a number no item has keeps the previous item.
void selectByText(QComboBox *combo, int value)
{
    const int item = combo->findText(QString::number(value));
    if (item >= 0)
        combo->setCurrentIndex(item);
}

// Runs load with the section when the object has it; a section that is no object reads as empty.
template<typename F> void withSection(const QJsonObject &communication, XEnum::DeviceNetKey name, F load)
{
    if (communication.contains(key(name)))
        load(communication.value(key(name)).toObject());
}

void selectItem(QComboBox *combo, int item)
{
    if (item >= 0 && item < combo->count())
        combo->setCurrentIndex(item);
}

} // namespace

CommunicationSettingsLoader::CommunicationSettingsLoader(Ui::CommunicationSettingPage &ui, const ConfigData &config,
                                                         const std::array<TextGroup, 3> &groups)
    : ui(ui)
    , m_config(config)
    , m_groups(groups)
{ }

void CommunicationSettingsLoader::load(const QJsonObject &communication)
{
    withSection(communication, XEnum::DeviceNetKey::Serial, [this](const QJsonObject &s) { loadSerial(s); });
    if (communication.contains(key(XEnum::DeviceNetKey::Net)))
        loadNet(communication);
    withSection(communication, XEnum::DeviceNetKey::Profinet, [this](const QJsonObject &s) {
        using K = XEnum::ProfinetKey;
        ui.lineEdit_profinetName->setText(textOf(s, K::ProfinetName));
        showNumber(ui.lineEdit_profinetBuffer, s, K::ProfinetBuffer);
        showNumber(ui.lineEdit_profinetTimeout, s, K::ProfinetTimeout);
    });
    loadFieldBuses(communication);
}

void CommunicationSettingsLoader::loadFraming(const Framing &framing, const QString &value)
{
    const int special = framing.chars->indexOf(value);
    if (special > 0) {
        framing.combo->setCurrentIndex(special);
        framing.edit->clear();
        framing.edit->setReadOnly(true);
        framing.combo->setEnabled(true);
        framing.tips->hide();
        return;
    }
    // A free text, or none.
    framing.combo->setCurrentIndex(0);
    framing.edit->setText(value);
    framing.edit->setReadOnly(false);
    framing.combo->setEnabled(value.isEmpty());
    framing.tips->setVisible(value.size() >= FramingTipsLength);
}

void CommunicationSettingsLoader::loadSerial(const QJsonObject &s)
{
    using K = XEnum::SerialKey;
    ui.combobox_serial_mode->setCurrentIndex(0);
    selectByText(ui.combobox_baudrate, intOf(s, K::Baudrate));
    selectByText(ui.combobox_data_byte, intOf(s, K::Databits));
    selectByText(ui.combobox_stop_byte, intOf(s, K::Stopbits));
    selectItem(ui.combobox_check, itemOfParity(intOf(s, K::Parity)));
    ui.radioButton_serial_ack->setChecked(boolOf(s, K::SerialRtnACK));
    const TextGroup &serial = m_groups[1];
    loadFraming(serial.start, textOf(s, K::SerialStartChar));
    loadFraming(serial.end, textOf(s, K::SerialEndChar));
}

void CommunicationSettingsLoader::loadNet(const QJsonObject &communication)
{
    using K = XEnum::TcpKey;
    const QJsonObject net = communication.value(key(XEnum::DeviceNetKey::Net)).toObject();
    const int type = intOf(net, K::TcpType);
    if (type == TcpServerType) {
        ui.combobox_tcp_type->setCurrentIndex(TcpServerType);
        showNumber(ui.lineedit_tcp_port, net, K::Port);
        ui.lineedit_link_ip->setText(m_config.deviceIp());
        ui.lineedit_link_ip->setEnabled(false);
        const bool filter = boolOf(net, K::FilterChar);
        ui.radioButton_tcp_filter_char->setChecked(filter);
        const TextGroup &tcp = m_groups[0];
        QLOG_DEBUG() << "tcp strStartChar:" << textOf(net, K::StartChar);
        loadFraming(tcp.start, textOf(net, K::StartChar));
        QLOG_DEBUG() << "tcp strEndChar:" << textOf(net, K::EndChar);
        loadFraming(tcp.end, textOf(net, K::EndChar));
        applyTcpFilterState(ui, filter);
        ui.radioButton_rtn_ack->setChecked(boolOf(net, K::RtnACKEnable));
    } else if (type == TcpClientType) {
        ui.combobox_tcp_type->setCurrentIndex(TcpClientType);
        ui.lineedit_link_ip->setEnabled(true);
        const QString clientName = key(XEnum::DeviceNetKey::TcpClient);
        if (communication.contains(clientName)) {
            const QJsonObject client = communication.value(clientName).toObject();
            showNumber(ui.lineedit_tcp_port, client, K::TCPClientPort);
            ui.lineedit_link_ip->setText(textOf(client, K::TCPClientIP));
        }
    }
}

void CommunicationSettingsLoader::loadModbusTcp(const QJsonObject &s)
{
    using K = XEnum::ModbusKey;
    showNumber(ui.lineEdit_tcp_device_id, s, K::NetServerId);
    showNumber(ui.lineEdit_tcp_trans_addr, s, K::NetOutputAddr);
    showNumber(ui.lineEdit_tcp_trans_length, s, K::NetOutputLength);
    showNumber(ui.lineEdit_tcp_trig_addr, s, K::NetInputAddr);
    showNumber(ui.lineEdit_tcp_trig_length, s, K::NetInputLength);
    ui.lineEdit_tcp_server_ip->setText(textOf(s, K::NetHostIp));
    showNumber(ui.lineEdit_tcp_server_port, s, K::NetHostPort);
    showNumber(ui.lineEdit_modbus_tcp_ack_addr, s, K::NetAckOutputAddr);
    showNumber(ui.lineEdit_modbus_tcp_ack_len, s, K::NetAckOutputLength);

    const bool client = intOf(s, K::NetMasterSlave) == 0;
    ui.combobox_modbus_tcp_type->setCurrentIndex(client ? 1 : 0);
    showModbusTcpClient(ui, client);
    ui.radioButton_modbusTcpByteswap->setChecked(intOf(s, K::ByteSwap) == 1);
    const bool registerTable = intOf(s, K::modbusParamType) == 1;
    ui.radioButton_paramType2->setChecked(registerTable);
    showRegisterTable(ui, registerTable);

    ui.comboBox_modbusTcp_ctrl_addrtype->setCurrentIndex(
        registerTypeItem(RegisterRow::Control, textOf(s, K::ps_ctrl_addrtype)));
    ui.spinBox_modbusTcp_ctrl_shift->setValue(intOf(s, K::ps_ctrl_shift));
    ui.spinBox_modbusTcp_ctrl_len->setValue(intOf(s, K::ps_ctrl_len));
    ui.comboBox_modbusTcp_status_addrtype->setCurrentIndex(
        registerTypeItem(RegisterRow::Status, textOf(s, K::ps_status_addrtype)));
    ui.spinBox_modbusTcp_status_shift->setValue(intOf(s, K::ps_status_shift));
    ui.spinBox_modbusTcp_status_len->setValue(intOf(s, K::ps_status_len));
    ui.comboBox_modbusTcp_plcout_addrtype->setCurrentIndex(
        registerTypeItem(RegisterRow::PlcOutput, textOf(s, K::ps_plcout_addrtype)));
    ui.spinBox_modbusTcp_plcout_shift->setValue(intOf(s, K::ps_plcout_shift));
    ui.spinBox_modbusTcp_plcout_len->setValue(intOf(s, K::ps_plcout_len));

    ui.radioButton_modbus_tcp_ack->setChecked(boolOf(s, K::ModbusTcpReturnACK));
    const TextGroup &modbus = m_groups[2];
    loadFraming(modbus.start, textOf(s, K::ModbusTcpStartChar));
    loadFraming(modbus.end, textOf(s, K::ModbusTcpEndChar));
}

void CommunicationSettingsLoader::loadFieldBuses(const QJsonObject &communication)
{
    withSection(communication, XEnum::DeviceNetKey::MelsecNet, [this](const QJsonObject &s) {
        using K = XEnum::MelsecKey;
        ui.lineEdit_mc_serverIP->setText(textOf(s, K::NetHostIp));
        showNumber(ui.lineEdit_mc_serverPort, s, K::NetHostPort);
        showNumber(ui.lineEdit_mc_stationID, s, K::NetMcStationNumber);
        showNumber(ui.lineEdit_mc_networkID, s, K::NetMcNetworkNumber);
        showNumber(ui.lineEdit_mc_transAddr, s, K::NetOutputAddr);
        showNumber(ui.lineEdit_mc_transLength, s, K::NetOutputLength);
        showNumber(ui.lineEdit_mc_trigAddr, s, K::NetInputAddr);
        showNumber(ui.lineEdit_mc_trigLength, s, K::NetInputLength);
    });
    withSection(communication, XEnum::DeviceNetKey::EtherNetIp, [this](const QJsonObject &s) {
        showNumber(ui.lineEdit_Eip_inputsize, s, XEnum::EipKey::EipInputSize);
        showNumber(ui.lineEdit_Eip_outputsize, s, XEnum::EipKey::EipOutputSize);
    });
    withSection(communication, XEnum::DeviceNetKey::Fins, [this](const QJsonObject &s) {
        using K = XEnum::FinsKey;
        ui.lineEdit_fins_plcip->setText(textOf(s, K::FinsPlcIp));
        showNumber(ui.lineEdit_fins_port, s, K::FinsPlcPort);
        showNumber(ui.lineEdit_fins_nodeAddr, s, K::FinsNodeAddr);
        showNumber(ui.lineEdit_fins_DMAddr, s, K::FinsDMAddr);
        showNumber(ui.lineEdit_fins_DMLen, s, K::FinsDMLen);
        ui.comboBox_fins_ctrlType->setCurrentIndex(textOf(s, K::FinsCtrlType) == QLatin1String("DM") ? 0 : 1);
        ui.comboBox_fins_TcpUdp->setCurrentIndex(textOf(s, K::FinsTcpUdp) == QLatin1String("Tcp") ? 0 : 1);
        showNumber(ui.lineEdit_fins_ctrlAddr, s, K::FinsCtrlAddr);
        showNumber(ui.lineEdit_fins_statusAddr, s, K::FinsStatusAddr);
    });
    withSection(communication, XEnum::DeviceNetKey::ModbusSerial, [this](const QJsonObject &s) {
        using K = XEnum::ModbusKey;
        ui.comboBox_modbusRtuCs->setCurrentIndex(intOf(s, K::SerialMasterSlave) != 0 ? 0 : 1);
        showNumber(ui.lineEdit_serial_device_id, s, K::SerialServerId);
        showNumber(ui.lineEdit_serial_trans_addr, s, K::SerialOutputAddr);
        showNumber(ui.lineEdit_serial_trans_length, s, K::SerialOutputLength);
        showNumber(ui.lineEdit_serial_trig_addr, s, K::SerialInputAddr);
        showNumber(ui.lineEdit_serial_trig_length, s, K::SerialInputLength);
        ui.radioButton_modbusRtuByteswap->setChecked(intOf(s, K::ByteSwap) == 1);
    });
    withSection(communication, XEnum::DeviceNetKey::ModbusNet, [this](const QJsonObject &s) { loadModbusTcp(s); });
}

void applyTcpFilterState(Ui::CommunicationSettingPage &ui, bool filter)
{
    if (filter) {
        ui.widget_tcp_contentformat->setStyleSheet(QStringLiteral("color: rgb(80,80,80)"));
        ui.lineedit_start_input->setReadOnly(true);
        ui.lineedit_end_output->setReadOnly(true);
    } else {
        ui.widget_tcp_contentformat->setStyleSheet(QStringLiteral("color: rgb(255,255,255)"));
        ui.lineedit_start_input->setReadOnly(ui.combobox_start_char->currentIndex() != 0);
        ui.lineedit_end_output->setReadOnly(ui.combobox_end_char->currentIndex() != 0);
    }
    ui.combobox_start_char->setEnabled(!filter);
    ui.combobox_end_char->setEnabled(!filter);
}

void showModbusTcpClient(Ui::CommunicationSettingPage &ui, bool client)
{
    ui.label_modbus_tcp_server_ip->setVisible(client);
    ui.lineEdit_tcp_server_ip->setVisible(client);
    if (client) {
        ui.radioButton_paramType2->setChecked(false);
        ui.radioButton_paramType2->setEnabled(false);
    } else {
        ui.radioButton_paramType2->setEnabled(true);
    }
}

void showRegisterTable(Ui::CommunicationSettingPage &ui, bool on)
{
    ui.widget_modbusTcpParam2->setVisible(on);
    ui.widget_modbusTcpParam->setVisible(!on);
}

} // namespace commsettings
