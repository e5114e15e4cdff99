// The whole program on an emulated sensor whose communication settings hold their record defaults: one field typed in
// the communication settings dialog changes that field on the sensor and nothing else.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "commsettings/communicationsettingpage.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace kavrin::test {
namespace {

using FieldEditProgramTest = SensorNetworkTest;

// The sections of a sensor whose field-bus protocols have been listed but never set up, as it reports them: every key
// but the listed state at its record default. The register lengths of both Modbus register maps are 0, below the 1
// that a spin box starting at 1 would show.
QJsonObject untouchedSections()
{
    const QJsonObject registerMap {
        { "ps_ctrl_addrtype", "HoldingRegisters" },   { "ps_ctrl_shift", 0 },   { "ps_ctrl_len", 0 },
        { "ps_status_addrtype", "HoldingRegisters" }, { "ps_status_shift", 0 }, { "ps_status_len", 0 },
        { "ps_plcout_addrtype", "HoldingRegisters" }, { "ps_plcout_shift", 0 }, { "ps_plcout_len", 0 }
    };
    // The controller's address, port and register ranges, with the same defaults in the Modbus TCP and MC blocks.
    const QJsonObject controller { { "NetHostIp", "" },      { "NetHostPort", 502 },  { "NetInputAddr", 0 },
                                   { "NetInputLength", 10 }, { "NetOutputAddr", 10 }, { "NetOutputLength", 10 } };
    QJsonObject modbusNet { { "ModbusTcpStatus", 1 },
                            { "NetMasterSlave", 0 },
                            { "NetRegisterType", "HoldingRegisters" },
                            { "NetServerId", 1 },
                            { "NetAckOutputAddr", 20 },
                            { "NetAckOutputLength", 10 },
                            { "NetProtocal", 0 },
                            { "ByteSwap", 0 },
                            { "ProtocolEn", false },
                            { "modbusParamType", 0 },
                            { "ModbusTcpStartChar", "" },
                            { "ModbusTcpEndChar", "" },
                            { "ModbusTcpReturnACK", false } };
    QJsonObject melsecNet { { "mcStatus", 1 },           { "NetAsciiorbin", 1 },     { "NetMcNetworkNumber", 0 },
                            { "NetMcStationNumber", 0 }, { "NetMcFrametype", "3E" }, { "ProtocolEn", false } };
    for (auto it = controller.begin(); it != controller.end(); ++it) {
        modbusNet.insert(it.key(), it.value());
        melsecNet.insert(it.key(), it.value());
    }
    QJsonObject modbusSerial {
        { "ModbusRtuStatus", 1 },   { "SerialMasterSlave", 0 },   { "SerialRegisterType", "HoldingRegisters" },
        { "SerialServerId", 2 },    { "SerialInputAddr", 0 },     { "SerialInputLength", 10 },
        { "SerialOutputAddr", 10 }, { "SerialOutputLength", 10 }, { "ByteSwap", 0 },
        { "modbusParamType", 0 }
    };
    for (auto it = registerMap.begin(); it != registerMap.end(); ++it) {
        modbusNet.insert(it.key(), it.value());
        modbusSerial.insert(it.key(), it.value());
    }
    return QJsonObject {
        { "Serial",
          QJsonObject { { "SerialStatus", 0 },
                        { "Baudrate", 0 },
                        { "Parity", 0 },
                        { "Databits", 0 },
                        { "Stopbits", 0 },
                        { "Protocal", 0 },
                        { "SerialStartChar", "" },
                        { "SerialEndChar", "" },
                        { "SerialRtnACK", false } } },
        { "ModbusNet", modbusNet },
        { "MelsecNet", melsecNet },
        { "ModbusSerial", modbusSerial },
        { "TcpClient",
          QJsonObject { { "TCPClientIP", "" },
                        { "TCPClientPort", 0 },
                        { "ProtocolEn", false },
                        { "heartbeat_en", false },
                        { "heartbeat_interval", 1000 },
                        { "heartbeat_timeout", 5000 },
                        { "heartbeat_content", "online" } } },
        { "EtherNetIp",
          QJsonObject { { "EipStatus", 1 }, { "EipInputSize", 0 }, { "EipOutputSize", 0 }, { "ProtocolEn", false } } },
        { "Fins",
          QJsonObject { { "finsStatus", 1 },
                        { "FinsTcpUdp", "Tcp" },
                        { "FinsPlcIp", "" },
                        { "FinsPlcPort", 9600 },
                        { "FinsDMAddr", 1000 },
                        { "FinsDMLen", 500 },
                        { "FinsCtrlType", "DM" },
                        { "FinsCtrlAddr", 100 },
                        { "FinsStatusAddr", 110 },
                        { "FinsNodeAddr", 2 },
                        { "ProtocolEn", false } } },
        { "Profinet",
          QJsonObject { { "profinetStatus", 1 },
                        { "ProtocolEn", false },
                        { "ProfinetName", "" },
                        { "ProfinetBuffer", 0 },
                        { "ProfinetTimeout", 0 } } },
    };
}

// "Section.key" of every value that differs between two communication records.
QStringList differences(const QJsonObject &before, const QJsonObject &after)
{
    QStringList changed;
    QStringList sections = before.keys() + after.keys();
    sections.removeDuplicates();
    for (const QString &section : sections) {
        const QJsonObject was = before.value(section).toObject();
        const QJsonObject now = after.value(section).toObject();
        QStringList keys = was.keys() + now.keys();
        keys.removeDuplicates();
        for (const QString &key : keys) {
            if (was.value(key) != now.value(key))
                changed.append(section + '.' + key);
        }
    }
    return changed;
}

// Clicks the rows of the protocol list until the page holding the field shows, types a value into that line edit or
// spin box and ends the edit with Return, as a user does.
bool typeInto(QWidget *dialog, const char *name, const QString &text)
{
    QWidget *field = dialog->findChild<QWidget *>(QLatin1String(name));
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listwidget_protocol_type"));
    auto *pages = dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    if (!field || !list || !pages)
        return false;
    for (int row = 0; row < list->count() && !pages->currentWidget()->isAncestorOf(field); ++row) {
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          place.topLeft() + QPoint(5, place.height() / 2));
    }
    if (!pages->currentWidget()->isAncestorOf(field))
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        edit->setFocus();
        edit->selectAll();
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(field)) {
        spin->setFocus();
        spin->selectAll();
    } else {
        return false;
    }
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    return true;
}

TEST_F(FieldEditProgramTest, oneFieldTypedInTheDialogChangesOnlyThatFieldOnTheSensor)
{
    installKavrinPages();
    QJsonObject communication = responder->configuration().value("Communication").toObject();
    const QJsonObject sections = untouchedSections();
    for (auto it = sections.begin(); it != sections.end(); ++it)
        communication.insert(it.key(), it.value());
    responder->configuration().insert("Communication", communication);

    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown(); }, 15000));

    struct Case
    {
        const char *widget;
        const char *typed;
        const char *section;
        const char *key;
        QJsonValue stored;
    };
    // The Modbus TCP fields are sent with the register map whose lengths default to 0; the others each stand for a
    // section that is sent whole.
    const Case cases[] = {
        { "lineEdit_tcp_trans_addr", "12", "ModbusNet", "NetOutputAddr", 12 },
        { "spinBox_modbusTcp_plcout_shift", "40", "ModbusNet", "ps_plcout_shift", 40 },
        { "lineEdit_serial_trans_addr", "14", "ModbusSerial", "SerialOutputAddr", 14 },
        { "lineEdit_mc_serverPort", "5002", "MelsecNet", "NetHostPort", 5002 },
        { "lineEdit_Eip_inputsize", "800", "EtherNetIp", "EipInputSize", 800 },
        { "lineEdit_profinetName", "cam-1", "Profinet", "ProfinetName", "cam-1" },
        { "lineEdit_fins_plcip", "192.168.250.1", "Fins", "FinsPlcIp", "192.168.250.1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.widget);
        const QJsonObject before = responder->configuration().value("Communication").toObject();
        sensor->clearReceived();
        bool typed = false;
        answer = [&](const ModalRequest &request) {
            if (auto *dialog = qobject_cast<CommunicationSettingPage *>(request.dialog))
                typed = typeInto(dialog, c.widget, QLatin1String(c.typed));
            return 1;
        };
        window->findChild<QPushButton *>("pushButton_CommuniSetting")->click();
        ASSERT_TRUE(typed) << boxes.join('|').toStdString();
        const auto stored = [&] {
            return responder->configuration()
                .value("Communication")
                .toObject()
                .value(c.section)
                .toObject()
                .value(c.key);
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return stored() == c.stored; }, 3000)) << boxes.join('|').toStdString();
        const QJsonObject after = responder->configuration().value("Communication").toObject();
        EXPECT_EQ(differences(before, after), QStringList { QString("%1.%2").arg(c.section, c.key) })
            << QJsonDocument(sensor->receivedWithOrder("CommuniSet").last())
                   .toJson(QJsonDocument::Compact)
                   .toStdString();
    }
}

} // namespace
} // namespace kavrin::test
