// The dialog in the program's style and languages: every protocol page grabbed to PNG for a look by eye (set
// KAVRIN_GALLERY_DIR), and a language change that re-labels the list, the menu and the fields but keeps values.
#include "appstyle.h"
#include "commsettingsfixture.h"
#include "results/resultsresources.h"
#include "support/textfit.h"

#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace kavrin::test {
namespace {

const char *const Pages[] = { "page_serial", "page_tcp", "page_modbus_tcp", "page_rtu",  "page_mc",
                              "page_fins",   "page_eip", "page_profinet",   "page_empty" };

TEST_F(CommSettingsTest, grabsEveryProtocolPage)
{
    QTemporaryDir fallback;
    const QString root = kittest::galleryRoot(fallback);
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    initResultsResources(); // the add and delete icons
    const auto storeWithTcpType = [this](int tcpType) {
        QJsonObject statuses = parse(R"({"Serial":{"SerialStatus":1,"Baudrate":115200,"Databits":8,"Stopbits":1,
            "Parity":3,"SerialEndChar":"\r\n"},"Net":{"TcpStatus":2,"Port":8500,"StartChar":"START"},
            "ModbusNet":{"ModbusTcpStatus":1,"NetMasterSlave":1,"modbusParamType":1},"ModbusSerial":{"ModbusRtuStatus":1},
            "MelsecNet":{"mcStatus":1,"NetHostIp":"192.168.3.39"},"Fins":{"finsStatus":1},
            "EtherNetIp":{"EipStatus":1,"EipInputSize":200,"EipOutputSize":1400},
            "Profinet":{"profinetStatus":1,"ProfinetName":"kv-cam-1"}})");
        QJsonObject net = statuses.value("Net").toObject();
        net.insert("TcpType", tcpType);
        statuses.insert("Net", net);
        storeStatuses(statuses);
    };
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QString::fromLatin1(language)));
        const QString folder = QDir(root).filePath(QString::fromLatin1(language));
        QDir().mkpath(folder);
        // Every page with the sensor as a TCP server, then the TCP page again with the sensor as a client, whose
        // type is the longest text of its combo box.
        for (const int tcpType : { 1, 0 }) {
            storeWithTcpType(tcpType);
            open();
            // As the program's window on a 1366 x 768 screen (1024 x 640) lets it open, and at its own size.
            for (const QSize room : { QSize(1004, 620), page->size() }) {
                page->resize(page->size().boundedTo(room).expandedTo(page->minimumSizeHint()));
                EXPECT_LE(page->height(), room.height()) << language << ": the dialog is taller than the window";
                for (const char *name : Pages) {
                    if (tcpType == 0 && qstrcmp(name, "page_tcp") != 0)
                        continue;
                    child<QStackedWidget>("stackedWidget")->setCurrentWidget(child<QWidget>(name));
                    QCoreApplication::processEvents();
                    EXPECT_TRUE(kittest::saveGrab(page.get(), folder,
                                                  QStringLiteral("commsettings_%1%2_%3x%4")
                                                      .arg(QLatin1String(name), tcpType == 0 ? "_client" : "")
                                                      .arg(room.width())
                                                      .arg(room.height())));
                    // Every text whole, no caption or cell of the protocol list elided, nothing beyond the dialog,
                    // every icon button named for a screen reader.
                    QStringList faults = cutTexts(page.get()) + cutComboTexts(page.get()) + beyondPanel(page.get())
                        + unnamedIconButtons(page.get()) + hiddenColumnsAndCaptions(page.get());
                    for (QTableWidget *table : page->findChildren<QTableWidget *>())
                        faults += cutTableTexts(table);
                    EXPECT_EQ(faults.join('\n').toStdString(), "") << language << " " << name << " " << tcpType;
                }
            }
            page.reset();
        }
    }
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
}

TEST_F(CommSettingsTest, aLanguageChangeRelabelsButKeepsEveryValue)
{
    storeStatuses(parse(R"({"Serial":{"SerialStatus":1,"Parity":3},"Net":{"TcpStatus":2,"TcpType":1,"Port":8500},)"
                        R"("EtherNetIp":{"EipStatus":1,"EipInputSize":640}})"));
    open();
    child<QComboBox>("combobox_serial_end_char")->setCurrentIndex(3);
    clearSent();
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("en")));
    QCoreApplication::processEvents();

    EXPECT_NE(visibleRows().first(), "串口模式");
    EXPECT_NE(child<QPushButton>("pushbutton_add_protocol")->menu()->actions().first()->text(), "串口通信");
    EXPECT_NE(child<QLabel>("label_baudrate")->text(), "波特率");
    EXPECT_NE(child<QComboBox>("combobox_serial_end_char")->itemText(3), "回车+换行");
    EXPECT_EQ(child<QComboBox>("combobox_serial_end_char")->currentIndex(), 3);
    EXPECT_EQ(child<QComboBox>("combobox_check")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>("combobox_tcp_type")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>("lineedit_tcp_port")->text(), "8500");
    EXPECT_EQ(child<QLineEdit>("lineEdit_Eip_inputsize")->text(), "640");
    EXPECT_EQ(child<QLineEdit>("lineedit_link_ip")->text(), "192.0.2.7");
    EXPECT_TRUE(sent().isEmpty());

    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleRows(), (QStringList { "串口模式", "TCP/IP通信", "EthernetIp通信" }));
    EXPECT_EQ(child<QComboBox>("combobox_serial_end_char")->itemText(3), "回车+换行");
}

} // namespace
} // namespace kavrin::test
