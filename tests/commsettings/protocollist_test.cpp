// The protocol list: rows and switches made from the stored statuses, the status requests of switching, adding
// and deleting, the record updated before each request, and the dialog's keys.
#include "commsettingsfixture.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace kavrin::test {
namespace {

using CommunicationTableTest = CommSettingsTest;

// Shows how stored statuses become rows: 0 and unknown values such as 3 or -1 give no row, 1 gives
// a row with its switch off, and 2 gives a row with its switch on. Rows follow the dialog's own
// order, not that of the JSON: Fins, MelsecNet, Profinet are listed as MC, Profinet, Fins.
TEST_F(CommunicationTableTest, opensWithRowsInRefreshOrderAndSendsTheActiveProtocolsStatus)
{
    struct Case
    {
        const char *name;
        const char *stored; // "Communication" sections
        QStringList rows;
        int currentRow;
        const char *page;
        // The style name by which switchOf finds the switch expected to be on.
        const char *activeSwitch; // nullptr: every switch off
        QStringList requests;
    };
    // In the last case both statuses are 2. Serial is switched on first and sent as 2, then
    // EtherNet/IP takes over, so Serial is sent again as 1, and the closing request holds
    // EipStatus 2 beside SerialStatus 1. The current row and the page follow the later protocol.
    const Case cases[] = {
        { "one active among listed",
          R"({"ModbusSerial":{"ModbusRtuStatus":1},"Serial":{"SerialStatus":1},"Net":{"TcpStatus":2,"TcpType":0}})",
          { "ModbusRtu通信", "串口模式", "TCP/IP通信" },
          2,
          "page_tcp",
          "tcp_radio",
          { R"({"ModbusNet":{"NetProtocal":4},"ModbusSerial":{"ModbusRtuStatus":1},"Net":{"TcpStatus":2},)"
            R"("Serial":{"SerialStatus":1}})" } },
        { "listed only",
          R"({"Fins":{"finsStatus":1},"MelsecNet":{"mcStatus":1},"Profinet":{"profinetStatus":1}})",
          { "MC通信", "Profinet通信", "Fins通信" },
          0,
          "page_mc",
          nullptr,
          {} },
        { "nothing in use", R"({"Net":{"TcpStatus":0}})", {}, -1, "page_empty", nullptr, {} },
        { "unknown statuses give no row",
          R"({"EtherNetIp":{"EipStatus":3},"Fins":{"finsStatus":-1},"ModbusNet":{"ModbusTcpStatus":1}})",
          { "ModbusTcp通信" },
          0,
          "page_modbus_tcp",
          nullptr,
          {} },
        { "the later of two active wins",
          R"({"Serial":{"SerialStatus":2},"EtherNetIp":{"EipStatus":2}})",
          { "串口模式", "EthernetIp通信" },
          1,
          "page_eip",
          "eip_radio",
          { R"({"ModbusNet":{},"Serial":{"SerialStatus":2}})", R"({"ModbusNet":{},"Serial":{"SerialStatus":1}})",
            R"({"EtherNetIp":{"EipStatus":2},"ModbusNet":{},"Serial":{"SerialStatus":1}})" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so that statuses stored by the case before cannot add rows.
        config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.7"));
        storeStatuses(parse(c.stored));
        // Cleared before open(), because the requests sent while the dialog opens are what this
        // test compares.
        clearSent();
        open();
        EXPECT_EQ(visibleRows(), c.rows);
        EXPECT_EQ(child<QListWidget>("listwidget_protocol_type")->currentRow(), c.currentRow);
        EXPECT_EQ(currentPage(), c.page);
        for (const char *style : { "serial_radio", "mc_radio", "modbusrtu_radio", "modbustcp_radio", "tcp_radio",
                                   "eip_radio", "fins_radio", "profinet_radio" }) {
            // A protocol without a row may have no switch, so a null result is skipped.
            if (QRadioButton *radio = switchOf(style)) {
                // The null test has to come first: with activeSwitch null the expected value is
                // false and no string is built from the null pointer.
                EXPECT_EQ(radio->isChecked(), c.activeSwitch && QLatin1String(style) == c.activeSwitch) << style;
            }
        }
        EXPECT_EQ(sentTexts(), c.requests);
    }
}

// Clicks one switch per case and compares the whole request list. A protocol that was active is
// switched off first, with a request of its own, before the request of the clicked one.
TEST_F(CommunicationTableTest, switchingSendsOneStatusRequestThatTheRecordAlreadyHolds)
{
    struct Case
    {
        const char *name;
        const char *stored;
        const char *clicked; // the switch the user clicks
        QStringList requests;
        const char *page;
    };
    // Switching TCP/IP also sends the link selector NetProtocal: TcpType 0 gives 4, types 1 and 2
    // give 0. A request that switches a protocol on repeats the other listed statuses, so
    // SerialStatus 1 goes along with TcpStatus 2. The ModbusNet section is present even when it
    // has no key to carry.
    const Case cases[] = {
        { "TCP/IP on as server",
          R"({"Serial":{"SerialStatus":1},"ModbusNet":{"ModbusTcpStatus":1},)"
          R"("Net":{"TcpStatus":1,"TcpType":1}})",
          "tcp_radio",
          { R"({"ModbusNet":{"ModbusTcpStatus":1,"NetProtocal":0},"Net":{"TcpStatus":2},"Serial":{"SerialStatus":1}})" },
          "page_tcp" },
        { "TCP/IP on while Modbus TCP was active",
          R"({"Serial":{"SerialStatus":1},"ModbusNet":{"ModbusTcpStatus":2},"Net":{"TcpStatus":1,"TcpType":1}})",
          "tcp_radio",
          { R"({"ModbusNet":{"ModbusTcpStatus":1}})",
            R"({"ModbusNet":{"ModbusTcpStatus":1,"NetProtocal":0},"Net":{"TcpStatus":2},"Serial":{"SerialStatus":1}})" },
          "page_tcp" },
        { "active MC off",
          R"({"MelsecNet":{"mcStatus":2}})",
          "mc_radio",
          { R"({"MelsecNet":{"mcStatus":1},"ModbusNet":{}})" },
          "page_mc" },
        { "the only FINS on",
          R"({"Fins":{"finsStatus":1}})",
          "fins_radio",
          { R"({"Fins":{"finsStatus":2},"ModbusNet":{}})" },
          "page_fins" },
        { "TCP/IP off as client",
          R"({"Net":{"TcpStatus":2,"TcpType":0}})",
          "tcp_radio",
          { R"({"ModbusNet":{"NetProtocal":4},"Net":{"TcpStatus":1}})" },
          "page_tcp" },
        { "TCP/IP on with an unknown type",
          R"({"Net":{"TcpStatus":1,"TcpType":2}})",
          "tcp_radio",
          { R"({"ModbusNet":{"NetProtocal":0},"Net":{"TcpStatus":2}})" },
          "page_tcp" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.7"));
        storeStatuses(parse(c.stored));
        open();
        // Cleared after open(), since opening with an active protocol already sends its status and
        // only the click counts here.
        clearSent();
        page->show();
        QRadioButton *radio = switchOf(c.clicked);
        // Ends the test when the row has no switch, as the click below would go through a null
        // pointer.
        ASSERT_NE(radio, nullptr);
        radio->click();
        EXPECT_EQ(sentTexts(), c.requests);
        EXPECT_EQ(currentPage(), c.page);
        // Every value sent is already in the stored record, before any answer.
        const QJsonObject record = stored();
        // One record read at the end can serve all requests of a case because no key is sent with
        // two different values: in the Modbus TCP case both requests carry ModbusTcpStatus 1.
        for (const QJsonObject &request : sent()) {
            for (auto section = request.begin(); section != request.end(); ++section) {
                // Kept in a variable so that begin() and end() belong to the same object; an empty
                // ModbusNet section simply gives no round.
                const QJsonObject keys = section.value().toObject();
                for (auto k = keys.begin(); k != keys.end(); ++k)
                    EXPECT_EQ(record.value(section.key()).toObject().value(k.key()), k.value())
                        << section.key().toStdString() << "." << k.key().toStdString();
            }
        }
    }
}

// Only the integer 0 may give the client's 4. A type of 0.5 cut down to 0, or the text "0"
// converted to a number, would turn a bad setting into a client link, so both have to give 0.
TEST(CommunicationStatusRules, linkSelectorAndStatusesReadBadValuesSafely)
{
    // The record always writes "Net"; settings without it, or with a type that is no integer, give the server's 0.
    const std::pair<const char *, int> links[] = {
        { R"({"Net":{"TcpType":0}})", 4 },   { R"({"Net":{"TcpType":1}})", 0 },
        { R"({"Net":{"TcpType":2}})", 0 },   { R"({"Net":{}})", 0 },
        { R"({"Serial":{}})", 0 },           { R"({"Net":{"TcpType":"0"}})", 0 },
        { R"({"Net":{"TcpType":0.5}})", 0 }, { R"({"Net":7})", 0 },
    };
    for (const auto &[communication, link] : links)
        EXPECT_EQ(commsettings::linkSelector(parse(communication)), link) << communication;

    // A status counts only as a number in its protocol's own section. Text, a missing key, the key
    // under ModbusSerial and an array in place of the section all read as 0, the value that gives
    // no row.
    const std::pair<const char *, int> statuses[] = {
        { R"({"ModbusNet":{"ModbusTcpStatus":2}})", 2 },
        { R"({"ModbusNet":{"ModbusTcpStatus":"2"}})", 0 },
        { R"({"ModbusNet":{}})", 0 },
        { R"({"ModbusSerial":{"ModbusTcpStatus":2}})", 0 },
        { R"({"ModbusNet":[2]})", 0 },
    };
    for (const auto &[communication, status] : statuses)
        EXPECT_EQ(commsettings::storedStatus(parse(communication), commsettings::Protocol::ModbusTcp), status)
            << communication;
}

// The page follows both switches and row clicks, but the current row follows only the selection,
// so the row and the page can belong to different protocols.
TEST_F(CommunicationTableTest, switchingOnAnotherRowShowsItsPageAndKeepsTheCurrentRow)
{
    storeStatuses(parse(R"({"Serial":{"SerialStatus":1},"Fins":{"finsStatus":1}})"));
    open();
    auto *list = child<QListWidget>("listwidget_protocol_type");
    // The inner parentheses keep the comma of the braced list from splitting the macro's
    // arguments.
    ASSERT_EQ(visibleRows(), (QStringList { "Fins通信", "串口模式" }));
    ASSERT_EQ(list->currentRow(), 0);
    ASSERT_EQ(currentPage(), "page_fins");
    switchOf("serial_radio")->click();
    EXPECT_EQ(currentPage(), "page_serial");
    EXPECT_EQ(list->currentRow(), 0);
    switchOf("fins_radio")->click();
    EXPECT_FALSE(switchOf("serial_radio")->isChecked()) << "only one switch is on";
    EXPECT_EQ(currentPage(), "page_fins");
    list->setCurrentRow(1);
    // Called directly because setCurrentRow() changes the selection without the click signal of a
    // mouse press.
    page->itemClick(list->currentItem());
    EXPECT_EQ(currentPage(), "page_serial");
    EXPECT_TRUE(switchOf("fins_radio")->isChecked()) << "selecting a row switches nothing";
}

TEST_F(CommunicationTableTest, addingListsAProtocolOnceAndSendsItsStatus)
{
    CommunicationConfig line = config->communication();
    // Values other than 9600 and 8, so that the later checks can tell what the page shows from
    // what the record holds.
    line.Serial.Baudrate = 115200;
    line.Serial.Databits = 7;
    config->setCommunication(line);
    open();
    // A fatal failure inside add() would only leave that helper; the macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(add("TCP/IP通信"));
    EXPECT_EQ(visibleRows(), QStringList { "TCP/IP通信" });
    EXPECT_EQ(child<QListWidget>("listwidget_protocol_type")->currentRow(), 0);
    EXPECT_EQ(currentPage(), "page_tcp");
    // Adding stores status 1, listed but not active, and sends that section alone, without
    // ModbusNet or a link selector.
    EXPECT_EQ(sentTexts(), QStringList { R"({"Net":{"TcpStatus":1}})" });
    EXPECT_FALSE(switchOf("tcp_radio")->isChecked());

    ASSERT_NO_FATAL_FAILURE(add("TCP/IP通信"));
    EXPECT_EQ(visibleRows().size(), 1);
    // Nothing was cleared since the first add, so one request in total means that the second add
    // sent none.
    EXPECT_EQ(sent().size(), 1) << "a listed protocol is not added twice";

    // The serial line shows 9600 and 8 whatever is stored, and only the status is sent.
    ASSERT_NO_FATAL_FAILURE(add("串口通信"));
    EXPECT_EQ(child<QComboBox>("combobox_baudrate")->currentText(), "9600");
    EXPECT_EQ(child<QComboBox>("combobox_data_byte")->currentText(), "8");
    EXPECT_EQ(sentTexts().last(), R"({"Serial":{"SerialStatus":1}})");
    // Showing the defaults must not write them back: the stored rate outlives the add.
    EXPECT_EQ(stored().value("Serial").toObject().value("Baudrate").toInt(), 115200);
    // The serial protocol is added under one name and listed under another, 串口通信 against 串口模式.
    EXPECT_EQ(visibleRows(), (QStringList { "TCP/IP通信", "串口模式" }));
    EXPECT_EQ(currentPage(), "page_serial");
}

// Deletes with no selection, the active protocol, a row already hidden and a protocol that is not
// active. Each step builds on the list left by the one before, so their order matters.
TEST_F(CommunicationTableTest, deletingSendsTheRightRequestsAndHidesTheRow)
{
    // Nothing selected: a warning and nothing else.
    open();
    child<QPushButton>("pushbutton_delete_protocol")->click();
    EXPECT_EQ(boxes, QStringList { "未选择要删除的协议" });
    EXPECT_TRUE(sent().isEmpty());

    // The active protocol: off, unused, then no protocol active.
    config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.7"));
    storeStatuses(parse(R"({"Fins":{"finsStatus":2},"ModbusNet":{"ModbusTcpStatus":1}})"));
    open();
    clearSent();
    ASSERT_EQ(currentPage(), "page_fins");
    child<QPushButton>("pushbutton_delete_protocol")->click();
    // Deleting an active protocol passes through the ordinary switching off, 2 to 1, before the
    // status goes to 0. The selector 100 follows because no other protocol is on.
    EXPECT_EQ(sentTexts(),
              (QStringList { R"({"Fins":{"finsStatus":1},"ModbusNet":{}})", R"({"Fins":{"finsStatus":0}})",
                             R"({"ModbusNet":{"NetProtocal":100}})" }));
    EXPECT_EQ(visibleRows(), QStringList { "ModbusTcp通信" });
    // Modbus TCP is still listed, yet its page is not opened in place of the deleted one.
    EXPECT_EQ(currentPage(), "page_empty");

    // A second press with the hidden row still current repeats the same content.
    clearSent();
    child<QPushButton>("pushbutton_delete_protocol")->click();
    // The status is already 0, so the switching-off request is missing this time.
    EXPECT_EQ(sentTexts(), (QStringList { R"({"Fins":{"finsStatus":0}})", R"({"ModbusNet":{"NetProtocal":100}})" }));

    // Modbus TCP while another protocol is on: its own link selector, and no "none active".
    switchOf("modbustcp_radio")->click();
    ASSERT_NO_FATAL_FAILURE(add("MC通信"));
    // Switching MC on takes Modbus TCP back from 2 to 1, so the deletion below meets a listed but
    // inactive protocol.
    switchOf("mc_radio")->click();
    auto *list = child<QListWidget>("listwidget_protocol_type");
    // Hidden rows keep their index: FINS is still row 0, which makes Modbus TCP row 1 and MC row
    // 2.
    list->setCurrentRow(1);
    clearSent();
    child<QPushButton>("pushbutton_delete_protocol")->click();
    EXPECT_EQ(sentTexts(), QStringList { R"({"ModbusNet":{"ModbusTcpStatus":0,"NetProtocal":1}})" });
    EXPECT_EQ(stored().value("ModbusNet").toObject().value("ModbusTcpStatus").toInt(), 0);

    // Added again, Modbus TCP gets a new last row; the old one stays hidden.
    ASSERT_NO_FATAL_FAILURE(add("ModbusTCP通信"));
    EXPECT_EQ(visibleRows(), (QStringList { "MC通信", "ModbusTcp通信" }));
    // Two hidden rows, FINS and the old Modbus TCP, plus the two visible ones; the new row is
    // therefore number 3.
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 3);
}

// Deleting only hides a row, so adding again leaves an old and a new row for the same protocol. A
// toggle handled for both would appear here as two equal requests.
TEST_F(CommunicationTableTest, aReAddedProtocolsSwitchSendsOneRequestPerToggle)
{
    open();
    ASSERT_NO_FATAL_FAILURE(add("TCP/IP通信"));
    child<QPushButton>("pushbutton_delete_protocol")->click();
    ASSERT_NO_FATAL_FAILURE(add("TCP/IP通信"));
    // Drops the requests of adding and deleting, leaving only those of the toggle.
    clearSent();
    switchOf("tcp_radio")->click();
    EXPECT_EQ(sentTexts(), QStringList { R"({"ModbusNet":{"NetProtocal":4},"Net":{"TcpStatus":2}})" });
}

TEST_F(CommunicationTableTest, returnAndEnterKeepTheDialogOpenAndEscapeClosesIt)
{
    open();
    page->show();
    // Qt reports the main key as Key_Return and the one on the keypad as Key_Enter, so both need a
    // check.
    for (int key : { Qt::Key_Return, Qt::Key_Enter }) {
        QTest::keyClick(page.get(), Qt::Key(key));
        EXPECT_TRUE(page->isVisible()) << key;
    }
    QTest::keyClick(page.get(), Qt::Key_Escape);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->result(), QDialog::Rejected);
    // Escape only hid the dialog; the same object is shown again to try the close button.
    page->show();
    child<QPushButton>("pb_close")->click();
    EXPECT_FALSE(page->isVisible());
    // Nothing was cleared in this test, so this covers opening, the keys and both ways of closing.
    EXPECT_TRUE(sent().isEmpty()) << "closing sends nothing";
}

} // namespace
} // namespace kavrin::test
