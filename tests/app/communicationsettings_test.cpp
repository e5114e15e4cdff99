// The whole program on an emulated sensor: a protocol switched on in the communication settings dialog, opened
// from the main window's button for the sensor's tab, reaches the sensor as a "CommuniSet" request; the dialog opens
// inside the window a 1366 x 768 screen gives the program, below its title bar, readable in every language.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "builttranslations.h"
#include "commsettings/communicationsettingpage.h"
#include "support/facecontrast.h"
#include "widgets/appstyle.h"

#include <QJsonDocument>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kavrin::test {
namespace {

using CommunicationSettingsTest = SensorNetworkTest;

// Looks up the radio button whose "radioStyle" property equals the given style and whose row is
// not hidden. Null comes back both when the dialog has no protocol list and when no shown row
// carries that style, so callers test the result before using it.
QRadioButton *protocolSwitch(QDialog *dialog, const char *style)
{
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listwidget_protocol_type"));
    if (!list)
        return nullptr;
    for (QRadioButton *radio : list->findChildren<QRadioButton *>()) {
        // isHidden() rather than !isVisible(): a child counts as invisible as long as its dialog
        // is not on screen, while isHidden() singles out rows that were hidden themselves.
        if (radio->property("radioStyle").toString() == QLatin1String(style) && !radio->parentWidget()->isHidden())
            return radio;
    }
    return nullptr;
}

TEST_F(CommunicationSettingsTest, aProtocolSwitchedOnInTheDialogReachesTheSensor)
{
    installKavrinPages();
    // toObject() returns copies, so each changed level has to be inserted back into the one above
    // it: Net into Communication, Communication into the configuration. This happens before the
    // connect, which loads the configuration.
    QJsonObject communication = responder->configuration().value("Communication").toObject();
    QJsonObject net = communication.value("Net").toObject();
    net.insert("TcpStatus", 1);
    net.insert("TcpType", 1);
    communication.insert("Net", net);
    communication.insert("Fins", QJsonObject { { "finsStatus", 1 } });
    responder->configuration().insert("Communication", communication);

    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown(); }, 15000));
    // Drops the requests of the connect itself, so that the counts below cover only what the
    // dialog causes.
    sensor->clearReceived();

    int dialogs = 0;
    // Runs while the button's click() below is still blocked in the modal dialog; this is the only
    // place where the open dialog can be reached.
    answer = [&](const ModalRequest &request) {
        auto *settings = qobject_cast<CommunicationSettingPage *>(request.dialog);
        if (!settings)
            return 1;
        ++dialogs;
        QRadioButton *tcp = protocolSwitch(settings, "tcp_radio");
        // Both protocols were configured with status 1, so both must have a shown row. The dialog
        // is already counted here: a missing switch leaves the count at 1 and surfaces as the
        // missing "CommuniSet" below.
        if (!tcp || !protocolSwitch(settings, "fins_radio"))
            return 1;
        tcp->click();
        return 0;
    };
    window->findChild<QPushButton *>("pushButton_CommuniSetting")->click();
    ASSERT_EQ(dialogs, 1) << boxes.join('|').toStdString();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("CommuniSet").isEmpty(); }, 3000));
    const QList<QJsonObject> sent = sensor->receivedWithOrder("CommuniSet");
    ASSERT_EQ(sent.size(), 1) << "opening a dialog with no active protocol sends nothing";
    // The whole object is compared, so an additional key fails too. TcpStatus has gone from 1 to
    // 2, Fins keeps its 1, and the TcpType configured above is not part of the request.
    const QJsonObject expected { { "Net", QJsonObject { { "TcpStatus", 2 } } },
                                 { "Fins", QJsonObject { { "finsStatus", 1 } } },
                                 { "ModbusNet", QJsonObject { { "NetProtocal", 0 } } } };
    EXPECT_EQ(sent.first().value("Communication").toObject(), expected)
        << QJsonDocument(sent.first()).toJson(QJsonDocument::Compact).toStdString();
    // The sensor keeps it: the next read of its configuration reports TCP/IP active.
    EXPECT_EQ(responder->configuration().value("Communication").toObject().value("Net").toObject().value("TcpStatus"),
              QJsonValue(2));

    // The same dialog comes back as it was closed.
    bool stillOn = false;
    answer = [&](const ModalRequest &request) {
        if (auto *settings = qobject_cast<CommunicationSettingPage *>(request.dialog)) {
            QRadioButton *tcp = protocolSwitch(settings, "tcp_radio");
            // Stays false if the dialog does not open or the TCP switch is not shown, so the check
            // below covers these cases as well.
            stillOn = tcp && tcp->isChecked();
        }
        return 0;
    };
    window->findChild<QPushButton *>("pushButton_CommuniSetting")->click();
    EXPECT_TRUE(stillOn);
    QTest::qWait(100); // reopened, the dialog sends nothing more within this time
    EXPECT_EQ(sensor->receivedWithOrder("CommuniSet").size(), 1);
}

TEST_F(CommunicationSettingsTest, theDialogOpensInsideASmallWindowWithItsCloseButtonInReach)
{
    installKavrinPages();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    const BuiltTranslations translations;
    // Protocols of short and long names in the list: their switches still stand in one column.
    QJsonObject communication = responder->configuration().value("Communication").toObject();
    // EtherNetIp has status 2, the active one; the other three have 1.
    communication.insert("Serial", QJsonObject { { "SerialStatus", 1 } });
    communication.insert("ModbusSerial", QJsonObject { { "ModbusRtuStatus", 1 } });
    communication.insert("MelsecNet", QJsonObject { { "mcStatus", 1 } });
    communication.insert("EtherNetIp", QJsonObject { { "EipStatus", 2 } });
    responder->configuration().insert("Communication", communication);
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown(); }, 15000));
    window->resize(1024, 640);
    QCoreApplication::processEvents();
    for (const int language : { 0, 1, 2 }) {
        ASSERT_TRUE(window->switchLanguage(language, false));
        // Delivers the posted language changes to all receivers at once; the events handled next
        // let the window settle before its frame is measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
        const QRect frame = belowTitleBar();
        // Fresh for each language: a rectangle that is still null after the click means that the
        // dialog never opened.
        QRect placed;
        QRect close;
        answer = [&](const ModalRequest &request) {
            if (auto *settings = qobject_cast<CommunicationSettingPage *>(request.dialog)) {
                // The dialog has to be shown and its events handled before its position and size
                // are final.
                settings->show();
                QCoreApplication::processEvents();
                placed = QRect(settings->mapToGlobal(QPoint()), settings->size());
                // Without the button the rectangle stays null, and QRect::contains() is false for
                // a null rectangle, so the check below fails.
                if (auto *button = settings->findChild<QPushButton *>(QStringLiteral("pb_close")))
                    close = QRect(button->mapToGlobal(QPoint()), button->size());
                expectReadableWindow(settings,
                                     QStringLiteral("communicationsettings/small_window_%1.png").arg(language));
            }
            return 0;
        };
        window->findChild<QPushButton *>("pushButton_CommuniSetting")->click();
        ASSERT_FALSE(placed.isNull()) << language;
        // Edges may touch. The message gives offset, height and room: "40+600 in 620" would be a
        // dialog reaching 20 pixels below the frame.
        EXPECT_TRUE(frame.contains(placed)) << language << ": dialog at " << placed.y() - frame.y() << "+"
                                            << placed.height() << " in " << frame.height();
        EXPECT_TRUE(frame.contains(close)) << language;
    }
    // Language and style sheet belong to the whole application, so both are put back for the tests
    // that follow in the same process.
    window->switchLanguage(0, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace kavrin::test
