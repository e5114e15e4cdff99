// Loading the stored settings into the pages: every section into its widgets, bad values read as empty, nothing sent.
#include "commsettingsfixture.h"

namespace kavrin::test {
namespace {

// One widget state: a Qt property of the named widget, or "hidden" for its own hidden flag.
struct State
{
    const char *widget;
    const char *property;
    // A string literal becomes a QString in the variant, while numbers and true or false keep
    // their int and bool types, matching what the widget properties return.
    QVariant value;
};

// Gives each test an already open dialog and an empty list of sent requests, so whatever sent()
// holds later was caused by the test itself.
class LoadingTest : public CommSettingsTest
{
protected:
    void SetUp() override
    {
        // This override replaces the base version, so the base has to be called explicitly, and
        // before open() uses the fixture.
        CommSettingsTest::SetUp();
        open();
        // Runs after open() so that requests made while opening can't fail the later checks for an
        // empty list.
        clearSent();
    }

    // Compares each listed state with the live widget. The checks are non-fatal, so one run
    // reports every state that differs. Widgets and properties that aren't listed are not looked
    // at.
    void expectStates(const QList<State> &states)
    {
        for (const State &s : states) {
            auto *widget = child<QWidget>(s.widget);
            // Skipping a null widget avoids dereferencing it and lets the remaining states still
            // be checked.
            if (!widget)
                continue;
            // QWidget has no property called hidden, so that name is answered by isHidden(). This
            // flag belongs to the widget itself and can be checked even while its page isn't the
            // current one.
            const QVariant actual
                = QLatin1String(s.property) == "hidden" ? QVariant(widget->isHidden()) : widget->property(s.property);
            // The test framework has no readable output for a QVariant, so the message adds the
            // actual value as text.
            EXPECT_EQ(actual, s.value) << s.widget << "." << s.property << " is " << actual.toString().toStdString();
        }
    }
};

// Feeds each JSON text to the same open dialog and checks three things: the widgets show it, no
// request goes out and the stored settings stay as they were.
TEST_F(LoadingTest, storedValuesBecomeWidgetStatesWithoutARequest)
{
    struct Case
    {
        const char *name;
        // A plain pointer, so the text it points to must live as long as the table. Literals do,
        // and a built text needs a named variable.
        const char *communication;
        QList<State> states;
    };
    // Twenty characters is the full length the start field accepts, so the whole text must arrive
    // there and the hint must appear.
    const QString twenty(20, QChar('a'));
    // Kept in a variable because the table stores only the pointer from constData(). A temporary
    // would be destroyed before the loop reads it.
    const QByteArray twentyStart = QStringLiteral(R"({"ModbusNet":{"ModbusTcpStartChar":"%1"}})").arg(twenty).toUtf8();
    // A special character selects its combo item and leaves the text field empty and read-only:
    // "\r\n" gives index 3. Other text goes into the field with the combo at index 0: "##"
    // disables the serial and Modbus TCP combos, but the TCP one stays enabled. Parity 1 and 3
    // both show odd, 2 even and 0 none. Names are matched by exact case, so "dm" shows CIO and
    // "tcp" shows Udp, the second items. For the Modbus TCP role, 2 is Server and 0 is Client.
    const Case cases[] = {
        { "STX start",
          "{\"Serial\":{\"SerialStartChar\":\"\\u0002\",\"Baudrate\":19200,\"Databits\":8,\"Stopbits\":2,"
          "\"SerialRtnACK\":true}}",
          { { "combobox_serial_start_char", "currentIndex", 1 },
            { "lineedit_serial_start_input", "text", "" },
            { "lineedit_serial_start_input", "readOnly", true },
            { "combobox_serial_start_char", "enabled", true },
            { "combobox_baudrate", "currentText", "19200" },
            { "combobox_data_byte", "currentText", "8" },
            { "combobox_stop_byte", "currentText", "2" },
            { "radioButton_serial_ack", "checked", true },
            { "combobox_serial_mode", "currentText", "RS232" } } },
        { "special end on a TCP server",
          R"({"Net":{"TcpType":1,"Port":502,"FilterChar":false,"EndChar":"\r\n","StartChar":"","RtnACKEnable":true}})",
          { { "combobox_tcp_type", "currentIndex", 1 },
            { "lineedit_tcp_port", "text", "502" },
            { "lineedit_link_ip", "text", "192.0.2.7" },
            { "combobox_end_char", "currentIndex", 3 },
            { "lineedit_end_output", "text", "" },
            { "lineedit_end_output", "readOnly", true },
            { "combobox_end_char", "enabled", true },
            { "combobox_start_char", "enabled", true },
            { "radioButton_rtn_ack", "checked", true },
            { "widget_tcp_contentformat", "styleSheet", "color: rgb(255,255,255)" } } },
        { "free end texts",
          R"({"Serial":{"SerialEndChar":"##"},"ModbusNet":{"ModbusTcpEndChar":"##"},)"
          R"("Net":{"TcpType":1,"EndChar":"##"}})",
          { { "combobox_serial_end_char", "currentIndex", 0 },
            { "lineedit_serial_end_output", "text", "##" },
            { "lineedit_serial_end_output", "readOnly", false },
            { "combobox_serial_end_char", "enabled", false },
            { "combobox_modbustcp_end_char", "enabled", false },
            { "lineedit_modbustcp_end_output", "text", "##" },
            { "lineedit_end_output", "text", "##" },
            { "combobox_end_char", "enabled", true } } },
        { "filter on locks the TCP framing",
          R"({"Net":{"TcpType":1,"FilterChar":true,"StartChar":"x"}})",
          { { "radioButton_tcp_filter_char", "checked", true },
            { "lineedit_start_input", "readOnly", true },
            { "lineedit_end_output", "readOnly", true },
            { "combobox_start_char", "enabled", false },
            { "combobox_end_char", "enabled", false },
            { "widget_tcp_contentformat", "styleSheet", "color: rgb(80,80,80)" } } },
        { "a 20-character start shows the hint",
          twentyStart.constData(),
          { { "label_modbustcp_start_tips", "hidden", false }, { "lineedit_modbustcp_start_input", "text", twenty } } },
        { "parity odd", R"({"Serial":{"Parity":3}})", { { "combobox_check", "currentText", "奇校验" } } },
        { "parity even", R"({"Serial":{"Parity":2}})", { { "combobox_check", "currentText", "偶校验" } } },
        { "parity code 1", R"({"Serial":{"Parity":1}})", { { "combobox_check", "currentText", "奇校验" } } },
        { "parity none", R"({"Serial":{"Parity":0}})", { { "combobox_check", "currentText", "无校验" } } },
        { "FINS names compare exactly",
          R"({"Fins":{"FinsCtrlType":"dm","FinsTcpUdp":"tcp","FinsPlcIp":"10.0.0.9","FinsDMLen":500}})",
          { { "comboBox_fins_ctrlType", "currentText", "CIO" },
            { "comboBox_fins_TcpUdp", "currentText", "Udp" },
            { "lineEdit_fins_plcip", "text", "10.0.0.9" },
            { "lineEdit_fins_DMLen", "text", "500" } } },
        { "status register names",
          R"({"ModbusNet":{"NetMasterSlave":2,"ps_status_addrtype":"Coils",)"
          R"("ps_ctrl_addrtype":"Coils","ps_plcout_addrtype":"HoldingRegisters"}})",
          { { "comboBox_modbusTcp_status_addrtype", "currentIndex", 2 },
            { "comboBox_modbusTcp_ctrl_addrtype", "currentIndex", 1 },
            { "comboBox_modbusTcp_plcout_addrtype", "currentIndex", 0 },
            { "combobox_modbus_tcp_type", "currentText", "Server" },
            { "lineEdit_tcp_server_ip", "hidden", true },
            { "radioButton_paramType2", "enabled", true } } },
        { "a client with the state machine on",
          R"({"ModbusNet":{"NetMasterSlave":0,"modbusParamType":1,"ByteSwap":1,"NetHostIp":"10.2.2.2"}})",
          { { "combobox_modbus_tcp_type", "currentText", "Client" },
            { "radioButton_paramType2", "checked", true },
            { "radioButton_paramType2", "enabled", false },
            { "widget_modbusTcpParam2", "hidden", false },
            { "widget_modbusTcpParam", "hidden", true },
            { "lineEdit_tcp_server_ip", "hidden", false },
            { "lineEdit_tcp_server_ip", "text", "10.2.2.2" },
            { "radioButton_modbusTcpByteswap", "checked", true },
            { "spinBox_modbusTcp_plcout_shift", "value", 0 },
            { "spinBox_modbusTcp_plcout_len", "value", 0 } } },
        { "RTU and EtherNet/IP as stored",
          R"({"ModbusSerial":{"SerialMasterSlave":2,"ByteSwap":2,"SerialServerId":3},)"
          R"("EtherNetIp":{"EipInputSize":50,"EipOutputSize":2000}})",
          { { "comboBox_modbusRtuCs", "currentText", "Server" },
            { "radioButton_modbusRtuByteswap", "checked", false },
            { "lineEdit_serial_device_id", "text", "3" },
            { "lineEdit_Eip_inputsize", "text", "50" },
            { "lineEdit_Eip_outputsize", "text", "2000" },
            { "label_eip_tips", "hidden", true } } },
        { "MC and Profinet",
          R"({"MelsecNet":{"NetHostIp":"10.3.3.3","NetMcStationNumber":255,"NetInputAddr":7},)"
          R"("Profinet":{"ProfinetName":"cam","ProfinetBuffer":64}})",
          { { "lineEdit_mc_serverIP", "text", "10.3.3.3" },
            { "lineEdit_mc_stationID", "text", "255" },
            { "lineEdit_mc_trigAddr", "text", "7" },
            { "lineEdit_mc_serverPort", "text", "0" },
            { "lineEdit_profinetName", "text", "cam" },
            { "lineEdit_profinetBuffer", "text", "64" } } },
    };
    // The rows share one dialog and run in order, so a widget a row doesn't set keeps what earlier
    // rows left. A state that isn't backed by the row's own JSON therefore depends on the form or
    // on the rows before it.
    for (const Case &c : cases) {
        // Adds the row's name to each failure below, including those raised inside expectStates.
        SCOPED_TRACE(c.name);
        const QJsonObject before = stored();
        const QJsonObject communication = QJsonDocument::fromJson(QByteArray(c.communication)).object();
        // Malformed JSON parses to an empty object, which would load nothing and leave the checks
        // looking at old values. This catches a typing error in the table.
        ASSERT_FALSE(communication.isEmpty());
        page->loadCommunication(communication);
        expectStates(c.states);
        // Setting a combo index in code emits the same change signal as a user's choice, so
        // loading has to keep its own updates from being sent as edits.
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(stored(), before);
    }
}

// The loads build on one another: each expected list mixes values from the latest JSON with values
// that had to survive from earlier ones, so their order can't be changed.
TEST_F(LoadingTest, missingSectionsKeepWidgetsAndBadValuesReadAsEmpty)
{
    // Sets values that differ from the initial ones, such as 38400 instead of 4800, so that a
    // reset to the form's defaults would be noticed.
    page->loadCommunication(parse(R"({"Serial":{"Baudrate":38400,"SerialRtnACK":true},)"
                                  R"("Net":{"TcpType":1,"Port":502},"TcpClient":{"TCPClientIP":"10.9.9.9"}})"));
    // Missing sections change nothing.
    page->loadCommunication(QJsonObject());
    expectStates({ { "combobox_baudrate", "currentText", "38400" },
                   { "radioButton_serial_ack", "checked", true },
                   { "lineedit_tcp_port", "text", "502" } });

    // Keys of other types read as 0, empty or false; a number no item has keeps the item.
    page->loadCommunication(parse(R"({"Serial":{"Baudrate":"9600","SerialRtnACK":1,"Parity":7,"SerialEndChar":5},)"
                                  R"("Fins":[1,2],"Net":{"TcpType":"1"}})"));
    // The text "9600" reads as 0, no baud item is 0, and 38400 stays. The number 1 is not a bool,
    // so the acknowledge switch goes off, and parity 7 falls back to none. The Fins array reads as
    // an object without keys, but the section is present and still applied: the type moves from
    // the initial DM to CIO. TcpType "1" reads as 0, a client, and without a TcpClient section
    // port 502 stays.
    expectStates({ { "combobox_baudrate", "currentText", "38400" },
                   { "radioButton_serial_ack", "checked", false },
                   { "combobox_check", "currentIndex", 0 },
                   { "lineedit_serial_end_output", "text", "" },
                   { "lineEdit_fins_port", "text", "0" },
                   { "comboBox_fins_ctrlType", "currentText", "CIO" },
                   { "combobox_tcp_type", "currentIndex", 0 },
                   { "lineedit_tcp_port", "text", "502" } });

    // A client fills only its port and address; the TCP framing keeps what it showed.
    page->loadCommunication(parse(R"({"Net":{"TcpType":1,"StartChar":"AB","RtnACKEnable":true}})"));
    // The server load just before put AB and a checked acknowledge in place. ZZ and false differ
    // from both, so the test can tell ignored values from applied ones.
    page->loadCommunication(parse(R"({"Net":{"TcpType":0,"StartChar":"ZZ","RtnACKEnable":false},)"
                                  R"("TcpClient":{"TCPClientIP":"10.9.9.9","TCPClientPort":9000}})"));
    expectStates({ { "combobox_tcp_type", "currentIndex", 0 },
                   { "lineedit_link_ip", "text", "10.9.9.9" },
                   { "lineedit_link_ip", "enabled", true },
                   { "lineedit_tcp_port", "text", "9000" },
                   { "lineedit_start_input", "text", "AB" },
                   { "radioButton_rtn_ack", "checked", true } });
    // The list hasn't been cleared since SetUp, so this covers each load in the test, including
    // those with wrongly typed values.
    EXPECT_TRUE(sent().isEmpty());
}

// Depends on SetUp opening the dialog without any settings being stored by this test, so the first
// list repeats the initial values of the form.
TEST_F(LoadingTest, theFormShowsItsInitialValuesUntilSettingsAreLoaded)
{
    expectStates({ { "spinBox_modbusTcp_plcout_shift", "value", 2000 },
                   { "lineedit_link_ip", "text", "127.0.0.1" },
                   { "lineedit_tcp_port", "text", "8080" },
                   { "lineEdit_Eip_inputsize", "text", "200" } });
    // A missing key is not the same as a missing section. ModbusNet is present here without a
    // shift, so the shift reads as 0 and replaces 2000, whereas a missing section would have left
    // 2000 alone.
    page->loadCommunication(parse(R"({"ModbusNet":{"ps_plcout_len":0}})"));
    expectStates({ { "spinBox_modbusTcp_plcout_shift", "value", 0 }, { "spinBox_modbusTcp_plcout_len", "value", 0 } });
}

// Takes the full round trip: store a record, load it, edit through the widgets, overwrite the
// widgets, then load again and expect the edited values.
TEST_F(LoadingTest, loadEditAndReloadAgree)
{
    storeStatuses(
        parse(R"({"Serial":{"Baudrate":57600,"SerialEndChar":"\r"},"ModbusNet":{"NetMasterSlave":0,)"
              R"("NetHostIp":"10.0.0.1","ps_status_addrtype":"DiscreteInputs"},"Fins":{"FinsTcpUdp":"Udp"}})"));
    // The dialog was opened in SetUp, before the record was stored, so it has to be loaded
    // explicitly. Unlike loadCommunication, this call takes no JSON and reads the stored settings.
    page->loadCommunicationSettings();
    // setText() alone doesn't emit editingFinished, which normally comes with Return or loss of
    // focus, so the helper emits it to finish the edit as a user would.
    auto edit = [&](const char *name, const QString &text) {
        child<QLineEdit>(name)->setText(text);
        Q_EMIT child<QLineEdit>(name)->editingFinished();
    };
    edit("lineEdit_tcp_server_ip", "10.0.0.2");
    // The record holds DiscreteInputs, the item at index 1, so choosing 2 is a real change.
    // Setting the index a combo already has emits no change signal, and nothing would be saved.
    child<QComboBox>("comboBox_modbusTcp_status_addrtype")->setCurrentIndex(2);
    child<QComboBox>("comboBox_fins_TcpUdp")->setCurrentIndex(0);
    child<QComboBox>("combobox_serial_end_char")->setCurrentIndex(4);
    // The record above has no MelsecNet section, so this edit also covers a value whose section
    // was absent from it.
    edit("lineEdit_mc_trigLength", "12");
    // Shows that edits do reach the request list. Without this, the empty list expected at the end
    // could also mean that nothing is ever recorded.
    ASSERT_FALSE(sent().isEmpty());

    // Mixes edited values with two that were only loaded, baud rate 57600 and the Client role from
    // NetMasterSlave 0, so an edit that damages its neighbours is caught too.
    const QList<State> edited { { "lineEdit_tcp_server_ip", "text", "10.0.0.2" },
                                { "comboBox_modbusTcp_status_addrtype", "currentIndex", 2 },
                                { "comboBox_fins_TcpUdp", "currentText", "Tcp" },
                                { "combobox_serial_end_char", "currentIndex", 4 },
                                { "combobox_baudrate", "currentText", "57600" },
                                { "lineEdit_mc_trigLength", "text", "12" },
                                { "combobox_modbus_tcp_type", "currentText", "Client" } };
    // Checked before the reload as well, which separates an edit that never reached its widget
    // from one that was lost in storing or loading.
    expectStates(edited);
    // Drops the requests the edits made, so the final check counts just the two loads that follow.
    clearSent();
    // Other values in every widget first, then the stored record again.
    page->loadCommunication(parse(R"({"Serial":{"Baudrate":4800},"ModbusNet":{"NetMasterSlave":1},)"
                                  R"("Fins":{"FinsTcpUdp":"Udp"},"MelsecNet":{}})"));
    // The widgets now show other values, such as 4800 and Udp, so the edited ones can come back
    // only from the stored settings.
    page->loadCommunicationSettings();
    expectStates(edited);
    EXPECT_TRUE(sent().isEmpty());
}

} // namespace
} // namespace kavrin::test
