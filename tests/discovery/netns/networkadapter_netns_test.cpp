// The IP configuration dialog on this PC: adapters made in a private namespace, the system's ping, and a grab
// of the dialog with the application style sheet for a look by eye (set KAVRIN_GALLERY_DIR, run under Xvfb).
#include "app/appresources.h"
#include "discovery/formnetworkadapterconfigure.h"
#include "model/networkadapterinfo.h"
#include "support/private_network.h"
#include "support/settle.h"
#include "widgets/ipaddress.h"
#include "widgets/modalexec.h"
#include "widgets/networkadaptercombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace {

bool run(const QString &command)
{
    return QProcess::execute(QStringLiteral("sh"), { QStringLiteral("-c"), command }) == 0;
}

QStringList texts(const QJsonValue &array)
{
    QStringList list;
    for (const QJsonValue &value : array.toArray())
        list << value.toString();
    return list;
}

// Saves what the screen shows of rect (popups included) when a gallery folder is set.
void grab(const QRect &rect, const QString &name)
{
    const QString folder = qEnvironmentVariable("KAVRIN_GALLERY_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen->size();
    const QString path
        = QDir(folder).filePath(QStringLiteral("ipconfig_%1x%2_%3.png").arg(size.width()).arg(size.height()).arg(name));
    EXPECT_TRUE(screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).save(path)) << qPrintable(path);
}

} // namespace

TEST(IpConfigOnThisPc, listsTheAdaptersAndAutoMatchesAnAddressNobodyAnswersAt)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    // v0 is the PC's sensor network; 192.168.1.11 on its peer answers pings, 192.168.1.12 does not.
    ASSERT_TRUE(run(QStringLiteral(
        "ip link add v0 type veth peer name v1 && ip link add w0 type veth peer name w1 "
        "&& ip addr add 192.168.1.10/24 dev v0 && ip addr add 192.168.1.11/24 dev v1 "
        "&& ip addr add 10.20.0.1/16 dev w0 && ip link set v1 up && ip link set w1 up && ip link set v0 up "
        "&& ip link set w0 up && ip route add default via 192.168.1.1 dev v0")));

    QJsonArray adapters;
    ASSERT_TRUE(NetworkAdapterInfo::instance().getAdapterList(adapters));
    QJsonObject v0;
    QStringList names;
    for (const QJsonValue &value : adapters) {
        names << value.toObject().value("name").toString();
        if (names.last() == QLatin1String("v0"))
            v0 = value.toObject();
    }
    EXPECT_FALSE(names.contains("lo"));
    EXPECT_EQ(v0.value("ip"), "192.168.1.10");
    EXPECT_EQ(v0.value("mask"), "255.255.255.0");
    EXPECT_EQ(texts(v0.value("iplist")), QStringList { "192.168.1.10" });
    EXPECT_EQ(v0.value("gateway"), "192.168.1.1");
    EXPECT_TRUE(QRegularExpression("^([0-9A-F]{2}-){5}[0-9A-F]{2}$").match(v0.value("mac").toString()).hasMatch());
    EXPECT_TRUE(NetworkAdapterInfo::instance().isIpInUse("192.168.1.11"));

    initAppResources();
    QFile sheet(QStringLiteral(":/style/resources/style/stylesheet.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &request) {
        ADD_FAILURE() << "unexpected box: " << request.text.toStdString();
        return 1;
    });

    FormNetworkAdapterConfigure dialog({ "192.168.1.88" }, "192.168.1.10", "192.168.1.88", "255.255.255.0", true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    grab(dialog.frameGeometry(), "start");

    auto *combo = dialog.findChild<NetworkAdapterComboBox *>("comboCopy");
    QTest::mouseClick(dialog.findChild<QRadioButton *>("rdStatic"), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_moreSetting"), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton *>("pbAutoSet"), Qt::LeftButton);
    EXPECT_EQ(dialog.findChild<IPAddress *>("ipAddr")->getIP(), "192.168.1.12");
    EXPECT_EQ(dialog.findChild<IPAddress *>("maskAddr")->getIP(), "255.255.255.0");
    EXPECT_EQ(dialog.findChild<IPAddress *>("gateAddr")->getIP(), "192.168.1.1");
    EXPECT_EQ(combo->currentText(), "v0");
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    EXPECT_EQ(entries, names);
    QApplication::processEvents();
    grab(dialog.frameGeometry(), "automatch");

    combo->showPopup();
    kavrin::test::runQueuedWork();
    const QRect popup = combo->view()->window()->frameGeometry();
    grab(dialog.frameGeometry().united(popup), "adapters");
    combo->hidePopup();
    ModalExec::setAnswerProviderForTesting({});
}
