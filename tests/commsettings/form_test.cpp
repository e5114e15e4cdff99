// The designer form: every field by object name with its kind, items, limits and initial value, the page order,
// and the blocks the dialog hides when it is built.
#include "commsettingsfixture.h"

#include <QMenu>
#include <QPushButton>
#include <QRegExpValidator>

namespace kavrin::test {
namespace {

using FormTest = CommSettingsTest;

// Returns the item texts in index order, so one comparison with an expected list catches a
// missing, extra, renamed or moved item.
QStringList items(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out.append(combo->itemText(i));
    return out;
}

// The position of an item matters, because the loading tests select and check items by index. In
// the end character lists, for example, 3 is carriage return plus line feed and 4 is ETX.
TEST_F(FormTest, combosHoldTheirItemsInStoredValueOrder)
{
    open();
    const QStringList start { "无", "STX(0x02)" };
    const QStringList end { "无", "回车", "换行", "回车+换行", "ETX(0x03)" };
    const QList<std::pair<const char *, QStringList>> combos {
        { "combobox_serial_mode", { "RS232" } },
        { "combobox_baudrate", { "4800", "9600", "19200", "38400", "57600", "115200" } },
        { "combobox_data_byte", { "7", "8" } },
        { "combobox_stop_byte", { "1", "2" } },
        { "combobox_check", { "无校验", "奇校验", "偶校验" } },
        { "combobox_tcp_type", { "Tcp Client", "Tcp Server" } },
        { "combobox_modbus_tcp_type", { "Server", "Client" } },
        { "comboBox_modbusRtuCs", { "Server", "Client" } },
        { "comboBox_modbusTcp_ctrl_addrtype", { "保持寄存器", "线圈" } },
        { "comboBox_modbusTcp_status_addrtype", { "保持寄存器", "不连续输入", "输入寄存器" } },
        { "comboBox_modbusTcp_plcout_addrtype", { "保持寄存器", "输入寄存器" } },
        { "comboBox_fins_TcpUdp", { "Tcp", "Udp" } },
        { "comboBox_fins_ctrlType", { "DM", "CIO" } },
    };
    for (const auto &[name, expected] : combos) {
        EXPECT_EQ(items(child<QComboBox>(name)), expected) << name;
        // Index 0 means the first listed item is the initial choice, so the baud rate starts at
        // 4800 and the parity at none.
        EXPECT_EQ(child<QComboBox>(name)->currentIndex(), 0) << name;
    }
    // The three start character boxes share one list, and so do the three end character boxes
    // below. A new special character has to be added to each box of its group.
    for (const char *name : { "combobox_serial_start_char", "combobox_start_char", "combobox_modbustcp_start_char" })
        EXPECT_EQ(items(child<QComboBox>(name)), start) << name;
    for (const char *name : { "combobox_serial_end_char", "combobox_end_char", "combobox_modbustcp_end_char" })
        EXPECT_EQ(items(child<QComboBox>(name)), end) << name;

    auto *menu = child<QPushButton>("pushbutton_add_protocol")->menu();
    // menu() returns null for a button without a menu, so the test must stop here before the loop
    // dereferences it.
    ASSERT_NE(menu, nullptr);
    QStringList menuTexts;
    // actions() also returns separators, whose text is normally empty, so a separator added to the
    // menu would show up as an extra entry in the comparison.
    for (QAction *action : menu->actions())
        menuTexts.append(action->text());
    EXPECT_EQ(menuTexts,
              (QStringList { "串口通信", "MC通信", "ModbusRTU通信", "ModbusTCP通信", "TCP/IP通信", "EthernetIp通信",
                             "Fins通信", "Profinet通信" }));
}

TEST_F(FormTest, fieldsHaveTheirLimitsAndInitialValues)
{
    open();
    struct Edit
    {
        const char *name;
        // Counts characters and says nothing about the numeric value: 5 admits any text of up to
        // five characters.
        int maxLength; // 32767: no limit
        const char *text;
    };
    // The two EtherNet/IP sizes start at 200, the lower bound named in the text of label_eip_tips.
    const Edit edits[] = {
        { "lineedit_link_ip", 32767, "127.0.0.1" },
        { "lineedit_tcp_port", 32767, "8080" },
        { "lineEdit_Eip_inputsize", 32767, "200" },
        { "lineEdit_Eip_outputsize", 32767, "200" },
        { "lineEdit_tcp_server_ip", 30, "" },
        { "lineEdit_tcp_server_port", 5, "" },
        { "lineEdit_tcp_device_id", 5, "" },
        { "lineEdit_tcp_trans_addr", 5, "" },
        { "lineEdit_tcp_trig_length", 5, "" },
        { "lineEdit_serial_device_id", 5, "" },
        { "lineEdit_serial_trans_addr", 10, "" },
        { "lineEdit_serial_trig_length", 10, "" },
        { "lineEdit_mc_serverIP", 30, "" },
        { "lineEdit_mc_stationID", 5, "" },
        { "lineEdit_mc_trigLength", 5, "" },
        { "lineEdit_fins_plcip", 32767, "" },
        { "lineEdit_modbus_tcp_ack_addr", 32767, "" },
        { "lineEdit_profinetName", 32767, "" },
    };
    for (const Edit &e : edits) {
        EXPECT_EQ(child<QLineEdit>(e.name)->maxLength(), e.maxLength) << e.name;
        EXPECT_EQ(child<QLineEdit>(e.name)->text(), e.text) << e.name;
    }
    for (const char *name :
         { "lineedit_start_input", "lineedit_end_output", "lineedit_serial_start_input", "lineedit_serial_end_output",
           "lineedit_modbustcp_start_input", "lineedit_modbustcp_end_output" }) {
        auto *edit = child<QLineEdit>(name);
        // A text of exactly 20 characters still fits. The loading tests use that length to make
        // the start hint appear.
        EXPECT_EQ(edit->maxLength(), 20) << name;
        auto *validator = qobject_cast<const QRegExpValidator *>(edit->validator());
        // The cast gives null both for a field without a validator and for one with another
        // validator type, and either case has to end the test before regExp() is called.
        ASSERT_NE(validator, nullptr) << name;
        // The class runs from space to tilde, which is printable ASCII. Control characters such as
        // STX or carriage return don't match and are chosen in the combo boxes instead. An empty
        // text is intermediate, not acceptable, because + needs one character.
        EXPECT_EQ(validator->regExp().pattern(), "[ -~]+") << name;
    }
    struct Spin
    {
        const char *name;
        int minimum, maximum, value;
    };
    // The explicit Spin on each element lets the compiler deduce the list type, which bare braces
    // would not allow.
    for (const Spin &s :
         { Spin { "spinBox_modbusTcp_ctrl_shift", 0, 9999, 0 }, Spin { "spinBox_modbusTcp_ctrl_len", 0, 9999, 1 },
           Spin { "spinBox_modbusTcp_status_shift", 0, 9999, 0 }, Spin { "spinBox_modbusTcp_status_len", 0, 9999, 1 },
           Spin { "spinBox_modbusTcp_plcout_shift", 0, 9999, 2000 },
           Spin { "spinBox_modbusTcp_plcout_len", 0, 9999, 1 } }) {
        auto *spin = child<QSpinBox>(s.name);
        EXPECT_EQ(spin->minimum(), s.minimum) << s.name;
        // A spin box has a maximum of 99 by default, so the limit must be raised before the value
        // is set, or the initial 2000 would be clamped to 99.
        EXPECT_EQ(spin->maximum(), s.maximum) << s.name;
        EXPECT_EQ(spin->value(), s.value) << s.name;
    }
    // Switches toggle on and off with each click.
    for (const char *name : { "radioButton_serial_ack", "radioButton_rtn_ack", "radioButton_tcp_filter_char",
                              "radioButton_modbusTcpByteswap", "radioButton_paramType2", "radioButton_modbus_tcp_ack",
                              "radioButton_modbusRtuByteswap" }) {
        auto *radio = child<QRadioButton>(name);
        EXPECT_FALSE(radio->isChecked()) << name;
        EXPECT_TRUE(radio->text().isEmpty()) << name;
        // Radio buttons are auto-exclusive by default: siblings switch each other off, and a click
        // can't uncheck the checked one.
        EXPECT_FALSE(radio->autoExclusive()) << name;
    }
}

TEST_F(FormTest, framePagesAndHiddenBlocks)
{
    open();
    EXPECT_EQ(page->windowTitle(), "通信设置");
    EXPECT_EQ(page->size(), QSize(841, 636));
    // An unset property reads as an invalid variant whose string is empty, so a missing myFont
    // fails here just as a wrong one does.
    EXPECT_EQ(child<QLabel>("label_title")->property("myFont").toString(), "title");
    EXPECT_EQ(child<QPushButton>("pb_close")->property("menu_type").toString(), "close");
    EXPECT_GE(child<QListWidget>("listwidget_protocol_type")->minimumWidth(), 340);
    auto *stack = child<QStackedWidget>("stackedWidget");
    QStringList order;
    for (int i = 0; i < stack->count(); ++i)
        order.append(stack->widget(i)->objectName());
    EXPECT_EQ(order,
              (QStringList { "page_serial", "page_mc", "page_modbus_tcp", "page_eip", "page_rtu", "page_tcp",
                             "page_fins", "page_profinet", "page_empty" }));
    // A stack shows the first page added to it unless told otherwise, which would be page_serial
    // here, so the empty page has to be selected explicitly.
    EXPECT_EQ(stack->currentWidget()->objectName(), "page_empty");
    // isHidden() reads the widget's own flag. isVisible() would prove nothing, since it is also
    // false for a widget whose page isn't the current one.
    for (const char *name : { "lineEdit_profinetBuffer", "lineEdit_profinetTimeout", "label_profinetBuffer",
                              "label_profinetTimeout", "label_start_tips", "label_end_tips", "label_serial_start_tips",
                              "label_serial_end_tips", "label_modbustcp_start_tips", "label_modbustcp_end_tips",
                              "label_eip_tips", "widget_modbustcp_content_format" })
        EXPECT_TRUE(child<QWidget>(name)->isHidden()) << name;
    EXPECT_EQ(child<QLabel>("label_serial_mode")->property("LabelStyle").toString(), "communication");
    EXPECT_EQ(child<QLabel>("label_eip_tips")->text(), "区域最小值200，最大值1400");
    EXPECT_EQ(child<QLabel>("label_serial_start_tips")->styleSheet(), "color: rgb(255,0,0);");
}

} // namespace
} // namespace kavrin::test
