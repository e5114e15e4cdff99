// The communication settings dialog's field edits: text protocol options, field-bus sections, the TCP link and
// the serial line. Each edit updates the stored settings and sends them at once.
#include "commsettings/communicationsettingpage.h"

#include "commsettings/communicationsettingsloader.h"
#include "model/configdata.h"
#include "ui_communicationsettingpage.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace commsettings;

namespace {

constexpr int TcpClientItem = 0;
constexpr int TcpServerItem = 1;
constexpr int ServerItem = 0; // "Server" of the Modbus type combos

template<typename E> QString key(E value)
{
    return XEnum::toQString(value);
}

int number(const QLineEdit *edit)
{
    return fieldNumber(edit->text());
}

} // namespace

const CommunicationSettingPage::TextGroup *CommunicationSettingPage::groupOf(const QObject *widget) const
{
    for (const TextGroup &group : m_groups) {
        if (widget == group.ack)
            return &group;
    }
    return nullptr;
}

const CommunicationSettingPage::Framing *CommunicationSettingPage::framingOf(const QObject *widget,
                                                                             const TextGroup **group) const
{
    for (const TextGroup &g : m_groups) {
        for (const Framing *half : { &g.start, &g.end }) {
            if (widget == half->combo || widget == half->edit) {
                if (group)
                    *group = &g;
                return half;
            }
        }
    }
    return nullptr;
}

void CommunicationSettingPage::sendSection(XEnum::DeviceNetKey section, const QJsonObject &keys, bool debugLine)
{
    const QJsonObject sections { { key(section), keys } };
    if (debugLine)
        qDebug() << "[ProtocolParamChanged]88888 "
                 << QJsonObject { { key(XEnum::DeviceConfigKey::Communication), sections } };
    applyAndSend(sections);
}

void CommunicationSettingPage::specialCharChosen(int index)
{
    const TextGroup *group = nullptr;
    const Framing *framing = framingOf(sender(), &group);
    if (m_loading || !framing)
        return;
    // Clearing a text first sends the empty text (its handler commits it), then the special character goes.
    if (index != 0) {
        framing->edit->clear();
        framing->edit->setReadOnly(true);
    } else {
        framing->edit->setReadOnly(false);
    }
    sendSection(group->section, { { framing->key, framing->chars->value(index) } }, false);
}

void CommunicationSettingPage::framingTextChanged(const QString &text)
{
    const Framing *framing = framingOf(sender(), nullptr);
    if (m_loading || !framing)
        return;
    if (!text.isEmpty()) {
        framing->tips->setVisible(text.size() >= FramingTipsLength);
        framing->combo->setEnabled(false);
        return;
    }
    framing->tips->hide();
    framing->combo->setEnabled(true);
    // The validator refuses an empty text, so the edit never reports one itself.
    Q_EMIT framing->edit->editingFinished();
}

void CommunicationSettingPage::framingTextCommitted()
{
    const TextGroup *group = nullptr;
    const Framing *framing = framingOf(sender(), &group);
    if (m_loading || !framing)
        return;
    sendSection(group->section, { { framing->key, framing->edit->text() } }, false);
}

void CommunicationSettingPage::OnStarCharComboxChanged(int index)
{
    specialCharChosen(index);
}

void CommunicationSettingPage::OnEndCharComboboxChanged(int index)
{
    specialCharChosen(index);
}

void CommunicationSettingPage::OnLineEditStartInputTextChanged(const QString &text)
{
    framingTextChanged(text);
}

void CommunicationSettingPage::OnLineEditEndOutputTextChanged(const QString &text)
{
    framingTextChanged(text);
}

void CommunicationSettingPage::OnLineEditStartInputChanged()
{
    framingTextCommitted();
}

void CommunicationSettingPage::OnLineEditEndOutputChanged()
{
    framingTextCommitted();
}

void CommunicationSettingPage::OnRadioButtonReturnACKChanged()
{
    const TextGroup *group = groupOf(sender());
    if (m_loading || !group)
        return;
    sendSection(group->section, { { group->ackKey, group->ack->isChecked() } }, false);
}

void CommunicationSettingPage::OnRadioButtonTcpFilterCharChanged()
{
    if (m_loading)
        return;
    const bool filter = ui->radioButton_tcp_filter_char->isChecked();
    applyTcpFilterState(*ui, filter);
    sendSection(XEnum::DeviceNetKey::Net, { { key(XEnum::TcpKey::FilterChar), filter } }, false);
}

void CommunicationSettingPage::OnLineEditAckParamChanged()
{
    if (m_loading)
        return;
    QJsonObject keys;
    if (sender() == ui->lineEdit_modbus_tcp_ack_addr) {
        keys.insert(key(XEnum::ModbusKey::NetAckOutputAddr), number(ui->lineEdit_modbus_tcp_ack_addr));
        keys.insert(key(XEnum::ModbusKey::NetOutputAddr), number(ui->lineEdit_tcp_trans_addr));
    } else if (sender() == ui->lineEdit_modbus_tcp_ack_len) {
        keys.insert(key(XEnum::ModbusKey::NetAckOutputLength), number(ui->lineEdit_modbus_tcp_ack_len));
    } else {
        return;
    }
    sendSection(XEnum::DeviceNetKey::ModbusNet, keys, false);
}

void CommunicationSettingPage::sendModbusTcpParams()
{
    if (m_loading)
        return;
    using K = XEnum::ModbusKey;
    const QJsonObject keys {
        { key(K::NetMasterSlave), ui->combobox_modbus_tcp_type->currentIndex() == ServerItem ? 1 : 0 },
        { key(K::NetHostIp), ui->lineEdit_tcp_server_ip->text() },
        { key(K::NetHostPort), number(ui->lineEdit_tcp_server_port) },
        { key(K::NetServerId), number(ui->lineEdit_tcp_device_id) },
        { key(K::NetOutputAddr), number(ui->lineEdit_tcp_trans_addr) },
        { key(K::NetOutputLength), number(ui->lineEdit_tcp_trans_length) },
        { key(K::NetInputAddr), number(ui->lineEdit_tcp_trig_addr) },
        { key(K::NetInputLength), number(ui->lineEdit_tcp_trig_length) },
        { key(K::ByteSwap), ui->radioButton_modbusTcpByteswap->isChecked() ? 1 : 0 },
        { key(K::modbusParamType), ui->radioButton_paramType2->isChecked() ? 1 : 0 },
        { key(K::ps_ctrl_addrtype),
          registerTypeName(RegisterRow::Control, ui->comboBox_modbusTcp_ctrl_addrtype->currentIndex()) },
        { key(K::ps_ctrl_shift), ui->spinBox_modbusTcp_ctrl_shift->value() },
        { key(K::ps_ctrl_len), ui->spinBox_modbusTcp_ctrl_len->value() },
        { key(K::ps_status_addrtype),
          registerTypeName(RegisterRow::Status, ui->comboBox_modbusTcp_status_addrtype->currentIndex()) },
        { key(K::ps_status_shift), ui->spinBox_modbusTcp_status_shift->value() },
        { key(K::ps_status_len), ui->spinBox_modbusTcp_status_len->value() },
        { key(K::ps_plcout_addrtype),
          registerTypeName(RegisterRow::PlcOutput, ui->comboBox_modbusTcp_plcout_addrtype->currentIndex()) },
        { key(K::ps_plcout_shift), ui->spinBox_modbusTcp_plcout_shift->value() },
        { key(K::ps_plcout_len), ui->spinBox_modbusTcp_plcout_len->value() },
    };
    sendSection(XEnum::DeviceNetKey::ModbusNet, keys, true);
}

void CommunicationSettingPage::sendModbusRtuParams()
{
    if (m_loading)
        return;
    using K = XEnum::ModbusKey;
    const QJsonObject keys {
        { key(K::SerialMasterSlave), ui->comboBox_modbusRtuCs->currentIndex() == ServerItem ? 1 : 0 },
        { key(K::SerialServerId), number(ui->lineEdit_serial_device_id) },
        { key(K::SerialInputAddr), number(ui->lineEdit_serial_trig_addr) },
        { key(K::SerialInputLength), number(ui->lineEdit_serial_trig_length) },
        { key(K::SerialOutputAddr), number(ui->lineEdit_serial_trans_addr) },
        { key(K::SerialOutputLength), number(ui->lineEdit_serial_trans_length) },
        { key(K::ByteSwap), ui->radioButton_modbusRtuByteswap->isChecked() ? 1 : 0 },
    };
    sendSection(XEnum::DeviceNetKey::ModbusSerial, keys, true);
}

void CommunicationSettingPage::sendMcParams()
{
    if (m_loading)
        return;
    using K = XEnum::MelsecKey;
    const QJsonObject keys {
        { key(K::NetInputAddr), number(ui->lineEdit_mc_trigAddr) },
        { key(K::NetInputLength), number(ui->lineEdit_mc_trigLength) },
        { key(K::NetOutputAddr), number(ui->lineEdit_mc_transAddr) },
        { key(K::NetOutputLength), number(ui->lineEdit_mc_transLength) },
        { key(K::NetHostIp), ui->lineEdit_mc_serverIP->text() },
        { key(K::NetHostPort), number(ui->lineEdit_mc_serverPort) },
        { key(K::NetMcNetworkNumber), number(ui->lineEdit_mc_networkID) },
        { key(K::NetMcStationNumber), number(ui->lineEdit_mc_stationID) },
    };
    sendSection(XEnum::DeviceNetKey::MelsecNet, keys, true);
}

void CommunicationSettingPage::sendFinsParams()
{
    if (m_loading)
        return;
    using K = XEnum::FinsKey;
    const QJsonObject keys {
        { key(K::FinsPlcIp), ui->lineEdit_fins_plcip->text() },
        { key(K::FinsPlcPort), number(ui->lineEdit_fins_port) },
        { key(K::FinsNodeAddr), number(ui->lineEdit_fins_nodeAddr) },
        { key(K::FinsDMAddr), number(ui->lineEdit_fins_DMAddr) },
        { key(K::FinsDMLen), number(ui->lineEdit_fins_DMLen) },
        { key(K::FinsCtrlType), ui->comboBox_fins_ctrlType->currentText() },
        { key(K::FinsTcpUdp), ui->comboBox_fins_TcpUdp->currentText() },
        { key(K::FinsCtrlAddr), number(ui->lineEdit_fins_ctrlAddr) },
        { key(K::FinsStatusAddr), number(ui->lineEdit_fins_statusAddr) },
    };
    sendSection(XEnum::DeviceNetKey::Fins, keys, true);
}

void CommunicationSettingPage::sendProfinetParams()
{
    if (m_loading)
        return;
    using K = XEnum::ProfinetKey;
    const QJsonObject keys {
        { key(K::ProfinetName), ui->lineEdit_profinetName->text() },
        { key(K::ProfinetBuffer), number(ui->lineEdit_profinetBuffer) },
        { key(K::ProfinetTimeout), number(ui->lineEdit_profinetTimeout) },
    };
    sendSection(XEnum::DeviceNetKey::Profinet, keys, true);
}

void CommunicationSettingPage::on_combobox_modbus_tcp_type_currentIndexChanged(int index)
{
    if (m_loading)
        return;
    const bool client = index != ServerItem;
    showModbusTcpClient(*ui, client);
    if (client)
        showRegisterTable(*ui, false);
    sendModbusTcpParams();
}

void CommunicationSettingPage::onParamTypeClicked(bool on)
{
    if (m_loading)
        return;
    showRegisterTable(*ui, on);
    sendModbusTcpParams();
}

void CommunicationSettingPage::sendEipSize(QLineEdit *field, XEnum::EipKey sizeKey)
{
    if (m_loading)
        return;
    int value = number(field);
    ui->label_eip_tips->hide();
    {
        const QSignalBlocker blocker(field);
        if (value < m_eipMinimum) {
            ui->label_eip_tips->setText(tr("要求区域最小值为200"));
            ui->label_eip_tips->show();
            field->setText(QString::number(m_eipMinimum));
            value = m_eipMinimum;
        } else if (value > m_eipMaximum) {
            ui->label_eip_tips->setText(tr("要求区域最大值为1400"));
            ui->label_eip_tips->show();
            field->setText(QString::number(m_eipMaximum));
            value = m_eipMaximum;
        }
    }
    sendSection(XEnum::DeviceNetKey::EtherNetIp, { { key(sizeKey), value } }, false);
}

void CommunicationSettingPage::on_lineEdit_Eip_inputsize_editingFinished()
{
    sendEipSize(ui->lineEdit_Eip_inputsize, XEnum::EipKey::EipInputSize);
}

void CommunicationSettingPage::on_lineEdit_Eip_outputsize_editingFinished()
{
    sendEipSize(ui->lineEdit_Eip_outputsize, XEnum::EipKey::EipOutputSize);
}

void CommunicationSettingPage::OnTcpTypeChanged()
{
    if (m_loading || !ui->combobox_tcp_type->hasFocus())
        return;
    const int type = ui->combobox_tcp_type->currentIndex();
    const QJsonObject stored = m_config->communicationToJson(m_config->communication());
    QJsonObject link;
    if (type == TcpClientItem) {
        link.insert(key(XEnum::ModbusKey::NetProtocal), LinkTcpClient);
        const QJsonObject client = stored.value(key(XEnum::DeviceNetKey::TcpClient)).toObject();
        ui->lineedit_link_ip->setText(client.value(key(XEnum::TcpKey::TCPClientIP)).toString());
        ui->lineedit_link_ip->setEnabled(true);
        ui->lineedit_tcp_port->setText(QString::number(client.value(key(XEnum::TcpKey::TCPClientPort)).toInt(0)));
    } else if (type == TcpServerItem) {
        link.insert(key(XEnum::ModbusKey::NetProtocal), LinkTcpServer);
        const QJsonObject net = stored.value(key(XEnum::DeviceNetKey::Net)).toObject();
        ui->lineedit_link_ip->setText(m_config->deviceIp());
        ui->lineedit_link_ip->setEnabled(false);
        ui->lineedit_tcp_port->setText(QString::number(net.value(key(XEnum::TcpKey::Port)).toInt(0)));
    }
    applyAndSend({ { key(XEnum::DeviceNetKey::Net), QJsonObject { { key(XEnum::TcpKey::TcpType), type } } },
                   { key(XEnum::DeviceNetKey::ModbusNet), link } });
}

void CommunicationSettingPage::sendTcpLinkParams()
{
    if (m_loading)
        return;
    const int port = number(ui->lineedit_tcp_port);
    switch (ui->combobox_tcp_type->currentIndex()) {
    case TcpServerItem:
        sendSection(XEnum::DeviceNetKey::Net, { { key(XEnum::TcpKey::Port), port } }, false);
        break;
    case TcpClientItem:
        sendSection(XEnum::DeviceNetKey::TcpClient,
                    { { key(XEnum::TcpKey::TCPClientPort), port },
                      { key(XEnum::TcpKey::TCPClientIP), ui->lineedit_link_ip->text() } },
                    false);
        break;
    default:
        break;
    }
}

void CommunicationSettingPage::OnSerialParamChanged()
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (m_loading || !combo || !combo->hasFocus())
        return;
    using K = XEnum::SerialKey;
    QJsonObject keys;
    if (combo == ui->combobox_baudrate)
        keys.insert(key(K::Baudrate), fieldNumber(combo->currentText()));
    else if (combo == ui->combobox_data_byte)
        keys.insert(key(K::Databits), fieldNumber(combo->currentText()));
    else if (combo == ui->combobox_stop_byte)
        keys.insert(key(K::Stopbits), fieldNumber(combo->currentText()));
    else if (combo == ui->combobox_check)
        keys.insert(key(K::Parity), parityOfItem(combo->currentIndex()));
    else
        return;
    sendSection(XEnum::DeviceNetKey::Serial, keys, false);
}
