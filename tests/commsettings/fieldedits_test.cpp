// The field edits: start and end characters, acknowledgement and filter, the field-bus sections with their register
// types and Modbus modes, the EtherNet/IP limits, the TCP type with its link, and the serial line.
#include "commsettingsfixture.h"

#include <QKeyEvent>

namespace kavrin::test {
namespace {

class FieldEditTest : public CommSettingsTest
{
protected:
    void SetUp() override
    {
        CommSettingsTest::SetUp();
        open();
        clearSent();
    }

    void finish(const char *edit, const QString &text)
    {
        auto *field = child<QLineEdit>(edit);
        field->setText(text);
        Q_EMIT field->editingFinished();
    }

    void showPage(const char *name)
    {
        auto *stack = child<QStackedWidget>("stackedWidget");
        stack->setCurrentWidget(child<QWidget>(name));
    }

    // Gives the combo the keyboard focus, as a user's change would.
    void focus(QWidget *widget)
    {
        widget->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->hasFocus(); }, 2000)) << widget->objectName().toStdString();
    }
};

TEST_F(FieldEditTest, specialCharactersSendTheirValueAndLockTheEdit)
{
    struct Case
    {
        const char *combo, *edit, *section, *key;
        int index;
        QString value;
    };
    const QString stx(QChar(0x02));
    const Case cases[] = {
        { "combobox_serial_end_char", "lineedit_serial_end_output", "Serial", "SerialEndChar", 3, "\r\n" },
        { "combobox_serial_start_char", "lineedit_serial_start_input", "Serial", "SerialStartChar", 1, stx },
        { "combobox_end_char", "lineedit_end_output", "Net", "EndChar", 1, "\r" },
        { "combobox_end_char", "lineedit_end_output", "Net", "EndChar", 2, "\n" },
        { "combobox_start_char", "lineedit_start_input", "Net", "StartChar", 1, stx },
        { "combobox_modbustcp_end_char", "lineedit_modbustcp_end_output", "ModbusNet", "ModbusTcpEndChar", 4,
          QString(QChar(0x03)) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.combo + std::string(" ") + std::to_string(c.index));
        auto *combo = child<QComboBox>(c.combo);
        auto *edit = child<QLineEdit>(c.edit);
        combo->setCurrentIndex(0);
        edit->setText("ab");
        clearSent();
        combo->setCurrentIndex(c.index);
        // The text goes first (cleared), the special character last.
        EXPECT_EQ(sent().size(), 2);
        EXPECT_EQ(json(sent().first()), json({ { c.section, QJsonObject { { c.key, "" } } } }));
        EXPECT_EQ(json(lastSent()), json({ { c.section, QJsonObject { { c.key, c.value } } } }));
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(stored().value(c.section).toObject().value(c.key).toString(), c.value);

        clearSent();
        combo->setCurrentIndex(0);
        EXPECT_EQ(json(lastSent()), json({ { c.section, QJsonObject { { c.key, "" } } } }));
        EXPECT_FALSE(edit->isReadOnly());
    }
}

TEST_F(FieldEditTest, freeTextsShowTheLengthHintLockTheComboAndAreSentAsTyped)
{
    auto *edit = child<QLineEdit>("lineedit_start_input");
    auto *tips = child<QLabel>("label_start_tips");
    auto *combo = child<QComboBox>("combobox_start_char");
    QTest::keyClicks(edit, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_TRUE(tips->isHidden());
    EXPECT_FALSE(combo->isEnabled());
    QTest::keyClicks(edit, "T");
    QKeyEvent wide(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("界"));
    QApplication::sendEvent(edit, &wide);
    QTest::keyClicks(edit, "U");
    EXPECT_EQ(edit->text(), "ABCDEFGHIJKLMNOPQRST") << "printable ASCII only, at most 20";
    EXPECT_FALSE(tips->isHidden());
    EXPECT_EQ(tips->text(), "最多可支持长度为20的字符串");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_TRUE(tips->isHidden());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(sent().isEmpty()) << "typing alone sends nothing";
    Q_EMIT edit->editingFinished();
    EXPECT_EQ(json(lastSent()), R"({"Net":{"StartChar":"ABCDEFGHIJKLMNOPQRS"}})");

    // Clearing an end text sends the empty text at once and frees the combo.
    auto *end = child<QLineEdit>("lineedit_serial_end_output");
    end->setText("#");
    clearSent();
    end->clear();
    EXPECT_EQ(sentTexts(), QStringList { R"({"Serial":{"SerialEndChar":""}})" });
    EXPECT_TRUE(child<QComboBox>("combobox_serial_end_char")->isEnabled());
}

TEST_F(FieldEditTest, theReceiveFilterLocksTheTcpFramingAndAcknowledgementsAreBooleans)
{
    child<QComboBox>("combobox_end_char")->setCurrentIndex(3);
    child<QLineEdit>("lineedit_start_input")->setText("go");
    clearSent();
    auto *filter = child<QRadioButton>("radioButton_tcp_filter_char");
    filter->click();
    EXPECT_EQ(json(lastSent()), R"({"Net":{"FilterChar":true}})");
    for (const char *name : { "lineedit_start_input", "lineedit_end_output" })
        EXPECT_TRUE(child<QLineEdit>(name)->isReadOnly()) << name;
    for (const char *name : { "combobox_start_char", "combobox_end_char" })
        EXPECT_FALSE(child<QComboBox>(name)->isEnabled()) << name;
    EXPECT_EQ(child<QWidget>("widget_tcp_contentformat")->styleSheet(), "color: rgb(80,80,80)");

    filter->click();
    EXPECT_EQ(json(lastSent()), R"({"Net":{"FilterChar":false}})");
    EXPECT_TRUE(child<QComboBox>("combobox_start_char")->isEnabled()) << "enabled even with a text";
    EXPECT_TRUE(child<QComboBox>("combobox_end_char")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>("lineedit_start_input")->isReadOnly());
    EXPECT_TRUE(child<QLineEdit>("lineedit_end_output")->isReadOnly()) << "its combo is at a special character";
    EXPECT_EQ(child<QWidget>("widget_tcp_contentformat")->styleSheet(), "color: rgb(255,255,255)");

    for (const auto &[radio, text] :
         { std::pair { "radioButton_rtn_ack", R"({"Net":{"RtnACKEnable":true}})" },
           std::pair { "radioButton_serial_ack", R"({"Serial":{"SerialRtnACK":true}})" },
           std::pair { "radioButton_modbus_tcp_ack", R"({"ModbusNet":{"ModbusTcpReturnACK":true}})" } }) {
        child<QRadioButton>(radio)->click();
        EXPECT_EQ(json(lastSent()), text);
        child<QRadioButton>(radio)->click();
        EXPECT_FALSE(child<QRadioButton>(radio)->isChecked()) << radio << " toggles off again";
    }
}

TEST_F(FieldEditTest, modbusTcpSendsItsWholeSectionWithRegisterTypesAndModes)
{
    child<QLineEdit>("lineEdit_tcp_trans_addr")->setText("12");
    child<QLineEdit>("lineEdit_tcp_server_ip")->setText("10.0.0.5");
    child<QSpinBox>("spinBox_modbusTcp_status_len")->setValue(7); // sends once
    clearSent();
    finish("lineEdit_tcp_device_id", "x9");
    const QJsonObject expected = parse(R"({"ModbusNet":{"NetMasterSlave":1,"NetHostIp":"10.0.0.5","NetHostPort":0,
        "NetServerId":0,"NetOutputAddr":12,"NetOutputLength":0,"NetInputAddr":0,"NetInputLength":0,"ByteSwap":0,
        "modbusParamType":0,"ps_ctrl_addrtype":"HoldingRegisters","ps_ctrl_shift":0,"ps_ctrl_len":1,
        "ps_status_addrtype":"HoldingRegisters","ps_status_shift":0,"ps_status_len":7,
        "ps_plcout_addrtype":"HoldingRegisters","ps_plcout_shift":2000,"ps_plcout_len":1}})");
    EXPECT_EQ(json(lastSent()), json(expected));
    EXPECT_EQ(lastSent().value("ModbusNet").toObject().size(), 19);

    struct TypeCase
    {
        const char *combo;
        int index;
        const char *key, *name;
    };
    for (const TypeCase &c :
         { TypeCase { "comboBox_modbusTcp_status_addrtype", 1, "ps_status_addrtype", "DiscreteInputs" },
           TypeCase { "comboBox_modbusTcp_status_addrtype", 2, "ps_status_addrtype", "InputRegisters" },
           TypeCase { "comboBox_modbusTcp_ctrl_addrtype", 1, "ps_ctrl_addrtype", "Coils" },
           TypeCase { "comboBox_modbusTcp_plcout_addrtype", 1, "ps_plcout_addrtype", "InputRegisters" } }) {
        child<QComboBox>(c.combo)->setCurrentIndex(c.index);
        EXPECT_EQ(lastSent().value("ModbusNet").toObject().value(c.key).toString(), c.name) << c.combo;
    }

    child<QRadioButton>("radioButton_modbusTcpByteswap")->click();
    EXPECT_EQ(lastSent().value("ModbusNet").toObject().value("ByteSwap"), QJsonValue(1)) << "a number, not a boolean";

    // The register table replaces the address rows while the state machine is on.
    auto *stateMachine = child<QRadioButton>("radioButton_paramType2");
    stateMachine->click();
    EXPECT_FALSE(child<QWidget>("widget_modbusTcpParam2")->isHidden());
    EXPECT_TRUE(child<QWidget>("widget_modbusTcpParam")->isHidden());
    EXPECT_EQ(lastSent().value("ModbusNet").toObject().value("modbusParamType"), QJsonValue(1));

    // A client shows the server address and always uses the address rows; the type change sends twice.
    clearSent();
    child<QComboBox>("combobox_modbus_tcp_type")->setCurrentIndex(1);
    EXPECT_FALSE(child<QWidget>("lineEdit_tcp_server_ip")->isHidden());
    EXPECT_FALSE(child<QWidget>("label_modbus_tcp_server_ip")->isHidden());
    EXPECT_FALSE(stateMachine->isChecked());
    EXPECT_FALSE(stateMachine->isEnabled());
    EXPECT_TRUE(child<QWidget>("widget_modbusTcpParam2")->isHidden());
    EXPECT_FALSE(child<QWidget>("widget_modbusTcpParam")->isHidden());
    ASSERT_EQ(sent().size(), 2);
    EXPECT_EQ(json(sent().at(0)), json(sent().at(1)));
    EXPECT_EQ(lastSent().value("ModbusNet").toObject().value("NetMasterSlave"), QJsonValue(0));
    EXPECT_EQ(lastSent().value("ModbusNet").toObject().value("modbusParamType"), QJsonValue(0));

    child<QComboBox>("combobox_modbus_tcp_type")->setCurrentIndex(0);
    EXPECT_TRUE(child<QWidget>("lineEdit_tcp_server_ip")->isHidden());
    EXPECT_TRUE(stateMachine->isEnabled());

    // The acknowledgement address carries the transfer address along; a length that is no number goes as 0.
    clearSent();
    finish("lineEdit_modbus_tcp_ack_addr", "30");
    finish("lineEdit_modbus_tcp_ack_len", "ten");
    EXPECT_EQ(sentTexts(),
              (QStringList { R"({"ModbusNet":{"NetAckOutputAddr":30,"NetOutputAddr":12}})",
                             R"({"ModbusNet":{"NetAckOutputLength":0}})" }));
}

TEST_F(FieldEditTest, otherFieldBusSectionsSendEveryKeyOfTheirPage)
{
    child<QComboBox>("comboBox_fins_ctrlType")->setCurrentIndex(1);
    child<QComboBox>("comboBox_fins_TcpUdp")->setCurrentIndex(1);
    finish("lineEdit_fins_plcip", "192.168.250.1");
    EXPECT_EQ(json(lastSent()), json(parse(R"({"Fins":{"FinsPlcIp":"192.168.250.1","FinsPlcPort":0,"FinsNodeAddr":0,
        "FinsDMAddr":0,"FinsDMLen":0,"FinsCtrlType":"CIO","FinsTcpUdp":"Udp","FinsCtrlAddr":0,"FinsStatusAddr":0}})")));

    finish("lineEdit_mc_serverPort", "5002");
    EXPECT_EQ(json(lastSent()), json(parse(R"({"MelsecNet":{"NetInputAddr":0,"NetInputLength":0,"NetOutputAddr":0,
        "NetOutputLength":0,"NetHostIp":"","NetHostPort":5002,"NetMcNetworkNumber":0,"NetMcStationNumber":0}})")));

    child<QComboBox>("comboBox_modbusRtuCs")->setCurrentIndex(1);
    finish("lineEdit_serial_trig_length", "16");
    EXPECT_EQ(json(lastSent()), json(parse(R"({"ModbusSerial":{"SerialMasterSlave":0,"SerialServerId":0,
        "SerialInputAddr":0,"SerialInputLength":16,"SerialOutputAddr":0,"SerialOutputLength":0,"ByteSwap":0}})")));

    // The device name keeps the hidden module size and time-out as loaded.
    storeStatuses(parse(R"({"Profinet":{"ProfinetBuffer":64,"ProfinetTimeout":300}})"));
    page->loadCommunicationSettings();
    finish("lineEdit_profinetName", "cam-1");
    EXPECT_EQ(json(lastSent()), R"({"Profinet":{"ProfinetBuffer":64,"ProfinetName":"cam-1","ProfinetTimeout":300}})");
}

TEST_F(FieldEditTest, valuesLoadedAsTheNearestItemAreSavedAsThatItem)
{
    page->loadCommunication(parse(R"({"ModbusNet":{"NetMasterSlave":2,"ps_status_addrtype":"Coils"},)"
                                  R"("ModbusSerial":{"SerialMasterSlave":2},"Fins":{"FinsTcpUdp":"tcp"}})"));
    finish("lineEdit_tcp_device_id", "1");
    EXPECT_EQ(lastSent().value("ModbusNet").toObject().value("NetMasterSlave"), QJsonValue(1));
    EXPECT_EQ(lastSent().value("ModbusNet").toObject().value("ps_status_addrtype"), QJsonValue("InputRegisters"));
    finish("lineEdit_serial_device_id", "2");
    EXPECT_EQ(lastSent().value("ModbusSerial").toObject().value("SerialMasterSlave"), QJsonValue(1));
    finish("lineEdit_fins_port", "9600");
    EXPECT_EQ(lastSent().value("Fins").toObject().value("FinsTcpUdp"), QJsonValue("Udp"));
}

TEST_F(FieldEditTest, etherNetIpSizesAreCorrectedIntoTheirRange)
{
    struct Case
    {
        const char *typed;
        int sent;
        const char *shown;
        const char *tips; // nullptr: hidden
    };
    const Case cases[] = {
        { "150", 200, "200", "要求区域最小值为200" },
        { "1500", 1400, "1400", "要求区域最大值为1400" },
        { "800", 800, "800", nullptr },
        { "", 200, "200", "要求区域最小值为200" },
        { "200", 200, "200", nullptr },
        { "1400", 1400, "1400", nullptr },
        { "1401", 1400, "1400", "要求区域最大值为1400" },
        { "199", 200, "200", "要求区域最小值为200" },
    };
    auto *tips = child<QLabel>("label_eip_tips");
    for (const char *field : { "lineEdit_Eip_inputsize", "lineEdit_Eip_outputsize" }) {
        const QString key = QLatin1String(field) == "lineEdit_Eip_inputsize" ? "EipInputSize" : "EipOutputSize";
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(field) + " " + c.typed);
            clearSent();
            finish(field, c.typed);
            EXPECT_EQ(sentTexts(), QStringList { QStringLiteral(R"({"EtherNetIp":{"%1":%2}})").arg(key).arg(c.sent) });
            EXPECT_EQ(child<QLineEdit>(field)->text(), c.shown);
            EXPECT_EQ(tips->isHidden(), c.tips == nullptr);
            if (c.tips) {
                EXPECT_EQ(tips->text(), QString::fromUtf8(c.tips));
            }
        }
    }
}

TEST_F(FieldEditTest, tcpTypeAndLinkFollowTheChosenSide)
{
    CommunicationConfig record = config->communication();
    record.Net.Port = 6000;
    record.TcpClient.TCPClientIP = "10.1.1.9";
    record.TcpClient.TCPClientPort = 7000;
    config->setCommunication(record);
    ASSERT_NO_FATAL_FAILURE(showActive());
    showPage("page_tcp");
    auto *type = child<QComboBox>("combobox_tcp_type");
    auto *link = child<QLineEdit>("lineedit_link_ip");
    auto *port = child<QLineEdit>("lineedit_tcp_port");

    // A change the program makes sends nothing.
    type->setCurrentIndex(1);
    type->setCurrentIndex(0);
    EXPECT_TRUE(sent().isEmpty());

    ASSERT_NO_FATAL_FAILURE(focus(type));
    type->setCurrentIndex(1);
    EXPECT_EQ(sentTexts(), QStringList { R"({"ModbusNet":{"NetProtocal":0},"Net":{"TcpType":1}})" });
    EXPECT_EQ(link->text(), "192.0.2.7");
    EXPECT_FALSE(link->isEnabled());
    EXPECT_EQ(port->text(), "6000");
    finish("lineedit_tcp_port", "6001");
    EXPECT_EQ(json(lastSent()), R"({"Net":{"Port":6001}})");

    type->setCurrentIndex(0);
    EXPECT_EQ(json(lastSent()), R"({"ModbusNet":{"NetProtocal":4},"Net":{"TcpType":0}})");
    EXPECT_EQ(link->text(), "10.1.1.9");
    EXPECT_TRUE(link->isEnabled());
    EXPECT_EQ(port->text(), "7000");
    finish("lineedit_tcp_port", "70x");
    EXPECT_EQ(json(lastSent()), R"({"TcpClient":{"TCPClientIP":"10.1.1.9","TCPClientPort":0}})");
    EXPECT_EQ(stored().value("Net").toObject().value("Port").toInt(), 6001) << "the server port is kept";
}

TEST_F(FieldEditTest, serialLineChangesAreSentOnlyWhenTheUserMakesThem)
{
    ASSERT_NO_FATAL_FAILURE(showActive());
    showPage("page_serial");
    struct Case
    {
        const char *combo;
        int index;
        const char *request;
    };
    const Case cases[] = {
        { "combobox_baudrate", 5, R"({"Serial":{"Baudrate":115200}})" },
        { "combobox_data_byte", 1, R"({"Serial":{"Databits":8}})" },
        { "combobox_stop_byte", 1, R"({"Serial":{"Stopbits":2}})" },
        { "combobox_check", 1, R"({"Serial":{"Parity":3}})" },
        { "combobox_check", 2, R"({"Serial":{"Parity":2}})" },
        { "combobox_check", 0, R"({"Serial":{"Parity":0}})" },
    };
    for (const Case &c : cases) {
        auto *combo = child<QComboBox>(c.combo);
        clearSent();
        combo->clearFocus();
        combo->setCurrentIndex(c.index == 0 ? 1 : 0);
        EXPECT_TRUE(sent().isEmpty()) << c.combo << " without focus";
        ASSERT_NO_FATAL_FAILURE(focus(combo));
        combo->setCurrentIndex(c.index);
        EXPECT_EQ(sentTexts(), QStringList { c.request }) << c.combo;
    }
    // What was sent loads back as chosen.
    child<QComboBox>("combobox_check")->setCurrentIndex(0);
    storeStatuses(parse(R"({"Serial":{"Parity":3}})"));
    page->loadCommunicationSettings();
    EXPECT_EQ(child<QComboBox>("combobox_check")->currentText(), "奇校验");
}

// The sections that are sent whole carry every field as loaded: one field changed after the record's defaults were
// loaded sends that field's new value and every other field of its section as the record holds it, fields whose
// default a widget cannot show (the Modbus register counts, 0 against a count box that started at 1) included.
TEST_F(FieldEditTest, oneFieldChangedOverTheDefaultsSendsOnlyThatChange)
{
    page->loadCommunicationSettings();
    struct Case
    {
        const char *widget;
        QVariant value; // typed into a line edit, or set on a spin box
        const char *section;
        const char *key;
    };
    const Case cases[] = {
        { "lineEdit_tcp_trans_addr", "12", "ModbusNet", "NetOutputAddr" },
        { "spinBox_modbusTcp_status_len", 7, "ModbusNet", "ps_status_len" },
        { "spinBox_modbusTcp_plcout_shift", 40, "ModbusNet", "ps_plcout_shift" },
        { "lineEdit_serial_trans_addr", "12", "ModbusSerial", "SerialOutputAddr" },
        { "lineEdit_mc_serverPort", "5002", "MelsecNet", "NetHostPort" },
        { "lineEdit_fins_plcip", "192.168.250.1", "Fins", "FinsPlcIp" },
        { "lineEdit_profinetName", "cam-1", "Profinet", "ProfinetName" },
        { "lineEdit_Eip_inputsize", "800", "EtherNetIp", "EipInputSize" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.widget);
        const QJsonObject held = stored().value(QLatin1String(c.section)).toObject();
        clearSent();
        if (auto *spin = page->findChild<QSpinBox *>(QLatin1String(c.widget)))
            spin->setValue(c.value.toInt());
        else
            finish(c.widget, c.value.toString());
        ASSERT_EQ(sent().size(), 1);
        const QJsonObject section = lastSent().value(QLatin1String(c.section)).toObject();
        ASSERT_TRUE(section.contains(QLatin1String(c.key))) << json(lastSent());
        for (auto it = section.begin(); it != section.end(); ++it) {
            if (it.key() == QLatin1String(c.key)) {
                EXPECT_NE(it.value(), held.value(it.key())) << "the change itself";
                continue;
            }
            EXPECT_EQ(it.value(), held.value(it.key())) << c.section << "." << it.key().toStdString();
        }
    }
}

} // namespace
} // namespace kavrin::test
