// The device IP configuration dialog: form, copy from an adapter, auto match, and the results of confirm and cancel.
#include "discovery/formnetworkadapterconfigure.h"

#include "support/fake_network.h"
#include "widgets/ipaddress.h"
#include "widgets/modalexec.h"
#include "widgets/networkadaptercombobox.h"
#include "widgets/waitingspinnerwidget.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using kavrin::test::fakeAdapter;
using kavrin::test::ipv4;
using kavrin::test::ScopedAdapters;
using kavrin::test::ScopedFakePing;

namespace {

const char kPlaceholder[] = "从电脑复制网络配置";
const char kMatchFailed[] = "自动匹配失败，请手动设置";
const char kEmptyField[] = "不能存在为空的参数";
const char kGatewayQuestion[] = "IP地址前三位与网关前三位不一致，请确认是否继续？";
const char kConflictQuestion[] = "检测到网络上存在相同的IP,继续设置会产生冲突，是否设置？";

constexpr int kOk = 1;
constexpr int kCancel = -1;

platform::AdapterFacts withGateway(platform::AdapterFacts facts, const char *gateway)
{
    facts.gateways = { ipv4(QString::fromLatin1(gateway)) };
    return facts;
}

// The PC: a wired adapter on 192.168.1.0/24 and one holding 192.168.1.5 and 10.0.0.5.
QVector<platform::AdapterFacts> pcAdapters()
{
    return { withGateway(fakeAdapter("以太网", { { "192.168.1.10", 24 } }), "192.168.1.1"),
             fakeAdapter("eth1", { { "192.168.1.5", 24 }, { "10.0.0.5", 8 } }),
             fakeAdapter("eth2", { { "172.16.0.2", 16 } }) };
}

struct Box
{
    QString text;
    int icon;
    int buttons;
};

class IpConfigDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append({ request.text, request.icon, request.buttons });
            return answers.isEmpty() ? kOk : answers.takeFirst();
        });
    }
    void TearDown() override { ModalExec::setAnswerProviderForTesting({}); }

    void open(const QStringList &deviceIps = { "192.168.1.88" }, const QString &replyIp = "192.168.1.10",
              const QString &deviceIp = "192.168.1.88", bool autoMatchShown = true,
              const QString &deviceMask = "255.255.255.0")
    {
        dialog
            = std::make_unique<FormNetworkAdapterConfigure>(deviceIps, replyIp, deviceIp, deviceMask, autoMatchShown);
        accepted = std::make_unique<QSignalSpy>(dialog.get(), &QDialog::accepted);
        rejected = std::make_unique<QSignalSpy>(dialog.get(), &QDialog::rejected);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    template<typename T> T *child(const char *name) const
    {
        T *widget = dialog->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    IPAddress *editor(const char *name) const { return child<IPAddress>(name); }
    NetworkAdapterComboBox *combo() const { return child<NetworkAdapterComboBox>("comboCopy"); }
    QStringList comboTexts() const
    {
        QStringList texts;
        for (int i = 0; i < combo()->count(); ++i)
            texts << combo()->itemText(i);
        return texts;
    }
    void click(const char *button) { QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton); }
    void pick(int index)
    {
        Q_EMIT combo()->clicked();
        Q_EMIT combo()->activated(index);
    }
    void setEditors(const QString &ip, const QString &mask, const QString &gateway, const QString &dns)
    {
        editor("ipAddr")->setIP(ip);
        editor("maskAddr")->setIP(mask);
        editor("gateAddr")->setIP(gateway);
        editor("dnsAddr")->setIP(dns);
    }
    QStringList editorTexts() const
    {
        return { editor("ipAddr")->getIP(), editor("maskAddr")->getIP(), editor("gateAddr")->getIP(),
                 editor("dnsAddr")->getIP() };
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const Box &box : boxes)
            texts << box.text;
        return texts;
    }
    QJsonObject net() const { return dialog->result().value("Net").toObject(); }

    ScopedAdapters adapters { pcAdapters() };
    ScopedFakePing ping;
    std::unique_ptr<FormNetworkAdapterConfigure> dialog;
    std::unique_ptr<QSignalSpy> accepted, rejected;
    QList<Box> boxes;
    QList<int> answers;
};

} // namespace

TEST_F(IpConfigDialogTest, startsInStaticModeWithTheSensorsOwnAddressAndTheMoreRowsHidden)
{
    open({ "192.168.1.88" }, "192.168.1.10", "192.168.1.88", true, "255.255.0.0");
    EXPECT_EQ(dialog->objectName(), "FormNetworkAdapterConfigure");
    // The form's width; the height fits what the mode shows, never more than the form's.
    EXPECT_EQ(dialog->width(), 394);
    EXPECT_LE(dialog->height(), 530);
    EXPECT_EQ(dialog->property("dialog_type").toString(), "exec");
    EXPECT_EQ(dialog->windowTitle(), "IP配置");
    EXPECT_EQ(child<QLabel>("label_7")->text(), " 配置     ");
    EXPECT_EQ(child<QWidget>("framless_titleBar")->height(), 40);
    EXPECT_TRUE(child<QPushButton>("pb_close")->isHidden());
    EXPECT_TRUE(child<QRadioButton>("rdStatic")->isChecked());
    EXPECT_FALSE(child<QGroupBox>("groupBoxStaticIp")->isHidden());
    EXPECT_EQ(editor("ipAddr")->getIP(), "192.168.1.88");
    EXPECT_EQ(editor("maskAddr")->getIP(), "255.255.0.0");
    for (const char *name : { "label_5", "gateAddr", "label_6", "dnsAddr" })
        EXPECT_TRUE(child<QWidget>(name)->isHidden()) << name;
    for (const char *name : { "groupBox", "rdStatic", "pbAutoSet", "label", "label_2", "pushButton_moreSetting",
                              "pbCancel", "pbOK", "label_title" })
        child<QWidget>(name);
    EXPECT_EQ(comboTexts(), QStringList { kPlaceholder });
    EXPECT_FALSE(child<QPushButton>("pbAutoSet")->isHidden());
    EXPECT_TRUE(dialog->result().isEmpty());

    open({}, "", "", false);
    EXPECT_TRUE(child<QPushButton>("pbAutoSet")->isHidden());
}

// A look at the settings cannot change them: the sensor answering at its own address is no conflict.
TEST_F(IpConfigDialogTest, confirmingAtOnceSendsTheSensorsOwnStaticSettings)
{
    ping->answer({ "192.168.1.88" });
    open();
    click("pbOK");
    EXPECT_TRUE(boxes.isEmpty()) << boxTexts().join('|').toStdString();
    EXPECT_EQ(accepted->count(), 1);
    EXPECT_EQ(net().value("DHCP"), 0);
    EXPECT_EQ(net().value("Ipaddr"), "192.168.1.88");
    EXPECT_EQ(net().value("Mask"), "255.255.255.0");
    EXPECT_EQ(net().value("Gateway"), "192.168.1.88");
}

TEST_F(IpConfigDialogTest, modeAndMoreButtonsShowAndHideTheirRows)
{
    open();
    click("rdStatic");
    EXPECT_FALSE(child<QGroupBox>("groupBoxStaticIp")->isHidden());
    click("pushButton_moreSetting");
    for (const char *name : { "label_5", "gateAddr", "label_6", "dnsAddr" })
        EXPECT_FALSE(child<QWidget>(name)->isHidden()) << name;
    click("pushButton_moreSetting");
    EXPECT_TRUE(child<QWidget>("dnsAddr")->isHidden());
    click("rdDhcp");
    EXPECT_TRUE(child<QGroupBox>("groupBoxStaticIp")->isHidden());
}

TEST_F(IpConfigDialogTest, firstPressFillsTheListFromTheSnapshotTakenAtConstruction)
{
    open();
    adapters.set({ fakeAdapter("later", { { "10.9.9.9", 8 } }) });
    Q_EMIT combo()->clicked();
    EXPECT_EQ(comboTexts(), (QStringList { "以太网", "eth1", "eth2" }));
    combo()->setCurrentIndex(2);
    Q_EMIT combo()->clicked(); // the placeholder is gone: nothing changes
    EXPECT_EQ(comboTexts(), (QStringList { "以太网", "eth1", "eth2" }));
    EXPECT_EQ(combo()->currentIndex(), 2);
}

TEST_F(IpConfigDialogTest, emptySnapshotLeavesTheListEmptyUntilAnAutoMatchListsAdapters)
{
    adapters.set({});
    open();
    Q_EMIT combo()->clicked();
    EXPECT_EQ(combo()->count(), 0);
    const QStringList before = editorTexts();
    Q_EMIT combo()->activated(0);
    EXPECT_EQ(editorTexts(), before); // no entries: picking copies nothing

    adapters.set(pcAdapters());
    click("pbAutoSet");
    EXPECT_EQ(comboTexts(), (QStringList { "以太网", "eth1", "eth2" }));
}

TEST_F(IpConfigDialogTest, copyFromAnAdapterFillsItsSubnetAndDefaults)
{
    open();
    pick(0);
    EXPECT_EQ(editorTexts(), (QStringList { "192.168.1.", "255.255.255.0", "192.168.1.1", "114.114.114.114" }));

    // Several addresses: the one in the device's subnet, although the adapter's last is 10.0.0.5.
    pick(1);
    EXPECT_EQ(editorTexts(), (QStringList { "192.168.1.", "255.255.255.0", "0.0.0.0", "114.114.114.114" }));

    pick(2);
    EXPECT_EQ(editorTexts(), (QStringList { "172.16.0.", "255.255.0.0", "0.0.0.0", "114.114.114.114" }));
}

TEST_F(IpConfigDialogTest, autoMatchProposesTheFirstFreeHostAfterTheReplyAdapterAddress)
{
    ping->answer({ "192.168.1.11" });
    open({ "192.168.1.88", "192.168.1.12" });
    click("rdStatic");
    click("pbAutoSet");
    // .11 answers a ping, .12 is another device's address and is not pinged.
    EXPECT_EQ(ping->pinged(), (QStringList { "192.168.1.11", "192.168.1.13" }));
    EXPECT_EQ(editorTexts(), (QStringList { "192.168.1.13", "255.255.255.0", "192.168.1.1", "114.114.114.114" }));
    EXPECT_EQ(combo()->currentText(), "以太网");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(dialog->findChildren<WaitingSpinnerWidget *>().size(), 0);

    // Picking an adapter on the same prefix keeps the match; another prefix gets the prefix only.
    pick(2);
    EXPECT_EQ(editor("ipAddr")->getIP(), "172.16.0.");
    pick(1);
    EXPECT_EQ(editor("ipAddr")->getIP(), "192.168.1.13");
}

TEST_F(IpConfigDialogTest, autoMatchOnANeighbouringSubnetIsNotProposedForAnotherPrefix)
{
    adapters.set({ fakeAdapter("eth0", { { "192.168.10.6", 24 } }), fakeAdapter("eth1", { { "192.168.1.5", 24 } }) });
    open({ "192.168.10.88" }, "192.168.10.6", "192.168.10.88");
    click("pbAutoSet");
    EXPECT_EQ(editor("ipAddr")->getIP(), "192.168.10.7");
    pick(1);
    EXPECT_EQ(editor("ipAddr")->getIP(), "192.168.1.");
}

TEST_F(IpConfigDialogTest, autoMatchWithEveryCandidateTakenWrapsToTwoAndGivesUp)
{
    adapters.set({ fakeAdapter("eth0", { { "192.168.1.250", 24 } }) });
    ping->answerAll(true);
    open({ "192.168.1.88" }, "192.168.1.250", "192.168.1.88");
    setEditors("192.168.1.20", "255.255.255.0", "192.168.1.1", "8.8.8.8");
    click("pbAutoSet");
    EXPECT_EQ(ping->pinged(),
              (QStringList { "192.168.1.251", "192.168.1.252", "192.168.1.253", "192.168.1.254", "192.168.1.2",
                             "192.168.1.2", "192.168.1.2", "192.168.1.2", "192.168.1.2", "192.168.1.2" }));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, kMatchFailed);
    EXPECT_EQ(boxes.first().icon, 1);
    EXPECT_EQ(boxes.first().buttons, 0);
    EXPECT_EQ(editorTexts(), (QStringList { "192.168.1.20", "255.255.255.0", "192.168.1.1", "8.8.8.8" }));
    EXPECT_TRUE(dialog->isEnabled());
}

TEST_F(IpConfigDialogTest, autoMatchWithoutTheReplyAdapterStartsFromTheLastAdapter)
{
    ping->hang(true); // a hanging ping counts as nobody there
    const QVector<platform::AdapterFacts> pc = pcAdapters();
    adapters.set(
        { pc.at(0), fakeAdapter("", { { "10.1.1.1", 8 } }), pc.at(2) }); // an unnamed entry is not chosen either
    open({ "192.168.1.88" }, "192.168.7.7", "192.168.1.88");
    click("pbAutoSet");
    EXPECT_EQ(editorTexts(), (QStringList { "172.16.0.3", "255.255.255.0", "0.0.0.0", "114.114.114.114" }));
    EXPECT_EQ(combo()->currentIndex(), 0); // no entry chosen by name
}

TEST_F(IpConfigDialogTest, autoMatchWithoutAdaptersWarnsAndPingsNothing)
{
    adapters.set({});
    open();
    click("pbAutoSet");
    EXPECT_EQ(boxTexts(), QStringList { kMatchFailed });
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_TRUE(ping->pinged().isEmpty());
}

TEST_F(IpConfigDialogTest, staticModeRefusesEmptyFieldsIncludingTheHiddenGatewayAndDns)
{
    open();
    editor("ipAddr")->setIP("192.168.1.20");
    editor("gateAddr")->clear();
    editor("dnsAddr")->clear();
    click("pbOK");
    EXPECT_EQ(boxTexts(), QStringList { kEmptyField });
    EXPECT_EQ(accepted->count(), 0);

    boxes.clear();
    pick(0); // copying fills the gateway and DNS as well
    editor("ipAddr")->setIP("192.168.1.20");
    click("pbOK");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(accepted->count(), 1);
    EXPECT_EQ(net(),
              (QJsonObject { { "DHCP", 0 },
                             { "DNS", "114.114.114.114" },
                             { "Gateway", "192.168.1.1" },
                             { "Ipaddr", "192.168.1.20" },
                             { "Mask", "255.255.255.0" } }));
}

TEST_F(IpConfigDialogTest, noGatewaySendsTheAddressAsGatewayWithoutAsking)
{
    open();
    click("rdStatic");
    setEditors("10.1.2.3", "255.0.0.0", "0.0.0.0", "114.114.114.114");
    click("pbOK");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(accepted->count(), 1);
    EXPECT_EQ(net().value("Gateway"), "10.1.2.3");
    EXPECT_EQ(net().value("Ipaddr"), "10.1.2.3");
    EXPECT_EQ(ping->pinged(), QStringList { "10.1.2.3" });
}

TEST_F(IpConfigDialogTest, gatewayOnAnotherPrefixIsAskedAndCancelKeepsTheDialogOpen)
{
    open();
    click("rdStatic");
    setEditors("192.168.1.20", "255.255.255.0", "192.168.2.1", "114.114.114.114");
    answers = { kCancel };
    click("pbOK");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, kGatewayQuestion);
    EXPECT_EQ(boxes.first().icon, 2);
    EXPECT_EQ(boxes.first().buttons, 1);
    EXPECT_EQ(accepted->count(), 0);
    EXPECT_EQ(net().value("Gateway"), "192.168.2.1"); // the result is already rebuilt

    click("pbOK"); // confirmed
    EXPECT_EQ(accepted->count(), 1);
}

TEST_F(IpConfigDialogTest, dhcpModeChecksNothingAndSendsTheEditorsAsTheyAre)
{
    open();
    click("rdDhcp");
    editor("dnsAddr")->setIP("1.2.3");
    click("pbOK");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(accepted->count(), 1);
    const QJsonObject sent = net();
    EXPECT_EQ(sent.keys(), (QStringList { "DHCP", "DNS", "Gateway", "Ipaddr", "Mask" }));
    EXPECT_EQ(sent.value("DHCP"), 1);
    EXPECT_EQ(sent.value("Ipaddr"), "192.168.1.88");
    EXPECT_EQ(sent.value("Mask"), "255.255.255.0");
    EXPECT_EQ(sent.value("DNS"), editor("dnsAddr")->getIP()); // incomplete, and not refused
}

TEST_F(IpConfigDialogTest, addressConflictAsksAndADeclineClosesWithError)
{
    ping->answer({ "192.168.1.20" });
    open();
    editor("ipAddr")->setIP("192.168.1.20");
    answers = { kCancel };
    click("pbOK");
    EXPECT_EQ(boxTexts(), QStringList { kConflictQuestion });
    EXPECT_EQ(accepted->count(), 1);
    EXPECT_EQ(dialog->result(), (QJsonObject { { "Net", "Error" } }));

    open();
    editor("ipAddr")->setIP("192.168.1.20");
    click("pbOK"); // confirmed: the settings go out despite the conflict
    EXPECT_EQ(accepted->count(), 1);
    EXPECT_EQ(net().value("Ipaddr"), "192.168.1.20");
}

TEST_F(IpConfigDialogTest, cancelGivesErrorAndEscapeAnEmptyResult)
{
    open();
    click("pbCancel");
    EXPECT_EQ(rejected->count(), 1);
    EXPECT_EQ(dialog->result(), (QJsonObject { { "Net", "Error" } }));

    open();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(rejected->count(), 1);
    EXPECT_TRUE(dialog->result().isEmpty());
    EXPECT_TRUE(ping->pinged().isEmpty());
}

TEST_F(IpConfigDialogTest, languageChangeSetsTheTextsAgain)
{
    open();
    child<QLabel>("label_title")->setText("stale");
    combo()->setItemText(0, "stale");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dialog.get(), &change);
    EXPECT_EQ(child<QLabel>("label_title")->text(), "IP配置");
    EXPECT_EQ(dialog->windowTitle(), "IP配置");
    EXPECT_EQ(combo()->itemText(0), kPlaceholder);
}
