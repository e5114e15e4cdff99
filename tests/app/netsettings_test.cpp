// The device list's protected actions against an emulated sensor: the network settings change with
// the sensor's reply codes, the access check of a locked sensor, and the group set-up datagrams.
#include "sensornetworkfixture.h"

#include "builttranslations.h"

#include "discovery/equipmentbutton.h"
#include "discovery/formsetnetworking.h"
#include "model/commondata.h"
#include "widgets/ipaddress.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace kavrin::test {
namespace {

// Typed into the dialog, expected back in the request and looked for among the pings, so the three
// places share one constant.
const QString NewIp = QStringLiteral("127.0.0.12");

// Fills the network settings dialog with a static address and confirms it.
int fillNetworkSettings(const ModalRequest &request)
{
    // Any other modal request, such as the error box some rows expect, is simply answered with 1.
    if (request.kind != QLatin1String("FormNetworkAdapterConfigure"))
        return 1;
    QDialog *dialog = request.dialog;
    QTest::mouseClick(dialog->findChild<QRadioButton *>("rdStatic"), Qt::LeftButton);
    dialog->findChild<IPAddress *>("ipAddr")->setIP(NewIp);
    dialog->findChild<IPAddress *>("maskAddr")->setIP("255.0.0.0");
    dialog->findChild<IPAddress *>("gateAddr")->setIP("127.0.0.254");
    dialog->findChild<IPAddress *>("dnsAddr")->setIP("127.0.0.53");
    QTest::mouseClick(dialog->findChild<QPushButton *>("pbOK"), Qt::LeftButton);
    // Passes on what the dialog itself decided after the click on OK, so input it does not accept
    // is not reported as confirmed.
    return dialog->result();
}

// One row of the table: how the sensor is made to answer and what the user should then see. A row
// fills tip or box, not both; an empty box selects the tip check.
struct IpChange
{
    const char *name;
    // Changes the emulated sensor before the request goes out; an empty body leaves its default
    // answer.
    std::function<void(emulator::DiscoveryResponder::Sensor &)> reply;
    // Set on the record handed to the window, not on the emulated sensor. The two accepted rows
    // differ in this text, and with it in whether pings to the new address are expected.
    QString status;
    QString tip; // expected tip, or
    QString box; // expected error box
    bool waitsForTheSensor;
};

// GoogleTest finds this function through the namespace of IpChange and prints the row's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const IpChange &c, std::ostream *os)
{
    *os << c.name;
}

// The fixture already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would add a second Test base.
class IpChangeTest : public SensorNetworkTest, public ::testing::WithParamInterface<IpChange>
{
};

TEST_P(IpChangeTest, reportsTheSensorsAnswer)
{
    GetParam().reply(discovery->sensor(0));
    answer = fillNetworkSettings;
    EquipmentInfo record = sensorRecord();
    record.setStatusText(GetParam().status);
    // The checks below follow without a wait, so the dialog, the exchange with the sensor and the
    // final message must all be over when this call returns.
    window->slotModifyDeviceIpInfo({ SensorIp }, record);

    // The settings went out for this sensor (the sensor side may hear a broadcast on more than one path).
    QList<QJsonObject> requests;
    for (const QJsonObject &request : discovery->requests()) {
        if (request.value("Content").toObject().value("Method") == "SetNetInfo")
            requests.append(request);
    }
    ASSERT_FALSE(requests.isEmpty());
    // Copies are allowed, differing requests are not: three equal ones give 3 == 3, while one
    // deviating among three gives 2 == 3 and fails.
    EXPECT_EQ(requests.count(requests.first()), requests.size());
    const QJsonObject content = requests.first().value("Content").toObject();
    EXPECT_EQ(requests.first().value("Order"), "DeviceSearch");
    EXPECT_EQ(content.value("Mac"), identity.mac);
    EXPECT_EQ(content.value("SerialNumber"), identity.serialNumber);
    EXPECT_EQ(content.value("ModelCommuni").toObject().value("Net").toObject().value("Ipaddr"), NewIp);

    // The mask has to be gone after every outcome, the timeouts included.
    EXPECT_FALSE(maskShown());
    if (GetParam().box.isEmpty()) {
        EXPECT_EQ(tip(), GetParam().tip);
        EXPECT_EQ(boxes, QStringList { "FormNetworkAdapterConfigure" });
    } else {
        EXPECT_EQ(boxes, (QStringList { "FormNetworkAdapterConfigure", GetParam().box }));
    }
    // The dialog's own address check pings too; the wait for the sensor pings without an output wait.
    int reconnectPings = 0;
    for (const FakePingProbe::Call &call : ping->calls())
        reconnectPings += call.ip == NewIp && call.outputWaitMs == 0 ? 1 : 0;
    // Reduced to yes or no because the number of pings may vary: one or five both satisfy a
    // waiting row, and a single one fails a row that must not wait.
    EXPECT_EQ(reconnectPings > 0, GetParam().waitsForTheSensor);
}

// Codes -1 and -8 lead to the same tip, and a reply meant for another PC ends in the same timeout
// box as no reply. The last lambda makes the row's name part of the test name, so names must be
// unique and contain only letters and digits, as in
// Table/IpChangeTest.reportsTheSensorsAnswer/badMask.
INSTANTIATE_TEST_SUITE_P(
    Table, IpChangeTest,
    ::testing::Values(
        IpChange { "accepted", [](auto &) {}, "空闲", "修改设备IP成功!", QString(), true },
        IpChange { "acceptedByAnAbnormalSensor", [](auto &) {}, "异常", "修改设备IP成功!", QString(), false },
        IpChange { "loopbackRange", [](auto &s) { s.ipSetReplyVal = -7; }, "空闲", "修改设备IP失败: IP/网关不能为127段",
                   QString(), false },
        IpChange { "badMask", [](auto &s) { s.ipSetReplyVal = -4; }, "空闲", "修改设备IP失败: IP/子网掩码/网关设置错误",
                   QString(), false },
        IpChange { "socketError", [](auto &s) { s.ipSetReplyVal = -1; }, "空闲", "修改设备IP失败: socket err",
                   QString(), false },
        IpChange { "unknownCode", [](auto &s) { s.ipSetReplyVal = -8; }, "空闲", "修改设备IP失败: socket err",
                   QString(), false },
        IpChange { "noAnswer", [](auto &s) { s.silentOnNetSettings = true; }, "空闲", QString(), "修改IP超时", false },
        IpChange { "answerForAnotherPc", [](auto &s) { s.ipReqOverride = "198.51.100.7"; }, "空闲", QString(),
                   "修改IP超时", false }),
    [](const ::testing::TestParamInfo<IpChange> &info) { return std::string(info.param.name); });

// The listed sensor's row buttons.
class RowActionTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // lines below would use a window that may not exist.
        if (HasFatalFailure())
            return;
        list = window->deviceList();
        // Tests with a silent sensor have to sit out this wait before their timeout toast, so it
        // is kept under a second.
        list->setAccessCheckWaitMs(800);
        table = list->findChild<QTableWidget *>("twDev");
    }

    // Looks only in row 0, so the sensor under test must be the first one listed. Returns null
    // when neither column has a button of that name.
    EquipmentButton *button(const char *name) const
    {
        for (int column : { FormEquipmentlist::ConnectColumn, FormEquipmentlist::OperationsColumn }) {
            if (QWidget *cell = table->cellWidget(0, column)) {
                if (auto *found = cell->findChild<EquipmentButton *>(name))
                    return found;
            }
        }
        return nullptr;
    }

    // Puts the lock into the emulated sensor's configuration, so the list learns of it from the
    // sensor's answer. Call it before the click that starts the check; a second call replaces the
    // first lock.
    void lock(const QString &password)
    {
        responder->configuration().insert(
            "AuthorityInfo", QJsonObject { { "IsOpenLock", true }, { "Password", password }, { "IsLocked", true } });
    }

    FormEquipmentlist *list = nullptr;
    QTableWidget *table = nullptr;
};

struct AccessCase
{
    const char *name;
    bool locked;
    bool silent;
    QString typed; // what the user types into the password dialog; null: leaves it
    QString toast; // empty when the action goes on
};

void PrintTo(const AccessCase &c, std::ostream *os)
{
    *os << c.name;
}

class AccessCheckTest : public RowActionTest, public ::testing::WithParamInterface<AccessCase>
{
};

TEST_P(AccessCheckTest, decidesWhetherTheIpSettingOpens)
{
    const AccessCase &c = GetParam();
    if (c.locked)
        lock("s3cret");
    if (c.silent)
        responder->setSilent("Get");
    QStringList prompted;
    // Takes the place of the password dialog and records the password it was handed, which shows
    // that the lock read from the sensor reached the prompt. A null typed text refuses without
    // comparing.
    list->setUnlockPrompt([&](const AuthorityInfo &lock, QWidget *) {
        prompted.append(lock.Password);
        return !c.typed.isNull() && authorityPasswordMatches(lock.Password, c.typed);
    });
    // The spies record only what is emitted after they are made, so they must exist before the
    // click.
    QSignalSpy spinner(list, &FormEquipmentlist::signalWaitingSpinner);
    QSignalSpy toast(list, &FormEquipmentlist::signalToast);
    QSignalSpy asked(list, &FormEquipmentlist::signalModifyDevicesIpInfo);

    ASSERT_NE(button("ipSetBtn"), nullptr);
    button("ipSetBtn")->click();

    // Exactly one start and one stop, in that order, on every path including the timeout. They are
    // counted right after the click, so the whole check has to run inside it.
    ASSERT_EQ(spinner.count(), 2);
    EXPECT_EQ(spinner.at(0), (QVariantList { "检查中", true }));
    EXPECT_EQ(spinner.at(1), (QVariantList { QString(), false }));
    EXPECT_EQ(prompted, c.locked ? QStringList { "s3cret" } : QStringList());
    EXPECT_EQ(asked.count(), c.toast.isEmpty() ? 1 : 0);
    if (c.toast.isEmpty()) {
        EXPECT_EQ(toast.count(), 0);
        EXPECT_EQ(asked.first().at(0).toStringList(), QStringList { SensorIp });
    } else {
        ASSERT_EQ(toast.count(), 1);
        EXPECT_EQ(toast.first().at(0).value<ToastText>().text(), c.toast);
    }
}

// A wrong password and a dialog left without one end in the same toast.
const QString denied = QStringLiteral("当前用户没有权限执行以下操作！");

INSTANTIATE_TEST_SUITE_P(Table, AccessCheckTest,
                         ::testing::Values(AccessCase { "unlocked", false, false, QString(), QString() },
                                           AccessCase { "rightPassword", true, false, "s3cret", QString() },
                                           AccessCase { "wrongPassword", true, false, "s3cre", denied },
                                           AccessCase { "passwordDialogLeft", true, false, QString(), denied },
                                           AccessCase { "noAnswer", false, true, QString(), "获取参数超时！" }),
                         [](const ::testing::TestParamInfo<AccessCase> &info) { return std::string(info.param.name); });

// The refusal toast of a row's button, still showing when the user chooses another language, speaks the new one.
TEST_F(RowActionTest, anAccessCheckToastFollowsALanguageChosenWhileItShows)
{
    BuiltTranslations translations;
    responder->setSilent("Get");
    button("ipSetBtn")->click();
    ASSERT_EQ(toasts(), QStringList { "获取参数超时！" });
    expectTheShownToastFollowsEachLanguage("Reading the parameters timed out!",
                                           "パラメータの取得がタイムアウトしました！", "获取参数超时！");
    // The language belongs to a shared instance that outlives this test, so it is put back for the
    // tests that follow.
    CommonData::instance().setLanguageIndex(0);
}

TEST_F(RowActionTest, aSecondActionDuringACheckIsRefusedAndTheFirstGoesOn)
{
    lock("s3cret");
    // Starts as true so that the test fails if the prompt, and with it the second request, is not
    // reached.
    bool secondAllowed = true;
    int checksSeen = 0;
    list->setUnlockPrompt([&](const AuthorityInfo &lock, QWidget *) {
        // While the first check waits for its password, the user asks for another action.
        QSignalSpy spinner(list, &FormEquipmentlist::signalWaitingSpinner);
        // Runs inside the prompt, while the first check is still on the call stack. The local spy
        // was made after the first check began, so a count of 0 means the second request was
        // turned away before showing a spinner of its own.
        secondAllowed = list->checkParams(list->equipmentList().first());
        checksSeen = spinner.count();
        return authorityPasswordMatches(lock.Password, "s3cret");
    });
    QSignalSpy asked(list, &FormEquipmentlist::signalModifyDevicesIpInfo);
    button("ipSetBtn")->click();
    EXPECT_FALSE(secondAllowed);
    EXPECT_EQ(checksSeen, 0);
    EXPECT_EQ(asked.count(), 1);
    // The busy flag is cleared afterwards: the next check runs.
    responder->configuration().remove("AuthorityInfo");
    // With the lock removed this check needs no password, so its result depends only on the list
    // accepting a new check.
    EXPECT_TRUE(list->checkParams(list->equipmentList().first()));
}

TEST_F(RowActionTest, connectingAnOccupiedSensorIsRefusedWithTheErrorIcon)
{
    // Starts at a value no icon has, so a box that is not shown cannot pass the check below.
    int icon = -1;
    answer = [&](const ModalRequest &request) {
        icon = request.icon;
        return 1;
    };
    QSignalSpy connectAsked(list, &FormEquipmentlist::signalConnectDevices);
    discovery->sensor(0).identity.status = 1; // another PC holds the sensor
    // The list learns of the new status only through discovery; a click before the text changes
    // would act on the old status.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->equipmentList().first().statusText() == "已占用"; }, 5000));
    button("connectBtn")->click();
    EXPECT_EQ(boxes, QStringList { "当前设备已被其他连接占用,请先断开该连接再重试!" });
    EXPECT_EQ(icon, 4);
    EXPECT_EQ(connectAsked.count(), 0);
}

TEST_F(RowActionTest, theConnectButtonOpensTheSensorsWorkspace)
{
    button("connectBtn")->click();
    ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp }));
    EXPECT_EQ(tabs->tabText(1), "Line-Sensor/127.0.0.11");
    // The tab is there as soon as the click returns, but the connection may be reported later,
    // hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->connectedIps() == QStringList { SensorIp }; }, 2000));
}

// The grouping dialog run by the main window, answered by the test as the user would.
class GroupingTest : public SensorNetworkTest
{
protected:
    // The sensor's own record comes first as the host, followed by a hand-made candidate whose
    // serial number and address reappear in the expected group lists.
    QList<EquipmentInfo> devices() const
    {
        EquipmentInfo host = sensorRecord();
        EquipmentInfo other;
        other.setId("Line-Reader");
        other.setIp("127.0.0.12");
        other.setMac("00:1a:2b:3c:4d:02");
        other.setSerialNumber("SN0002");
        other.setExSerialNumber("EX-SN0002");
        return { host, other };
    }

    QList<QJsonObject> groupDatagrams() const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &request : discovery->requests()) {
            if (request.value("Order") == "DeviceGroup")
                found.append(request);
        }
        return found;
    }

    // Runs the dialog; tick(dialog) sets the boxes, then the dialog is confirmed.
    void runDialog(const std::function<void(FormSetNetworking *)> &tick)
    {
        // The handler stays in place after this method returns, so it holds its own copy of tick.
        // The questions before and after the dialog fail the cast and take the 1 as consent.
        answer = [tick](const ModalRequest &request) {
            if (auto *dialog = qobject_cast<FormSetNetworking *>(request.dialog)) {
                tick(dialog);
                QTest::mouseClick(dialog->findChild<QPushButton *>("pushButton_Enter"), Qt::LeftButton);
            }
            return 1;
        };
        window->slotGroupMaking(sensorRecord(), devices());
    }
};

TEST_F(GroupingTest, oneTickedCandidateSendsTheGroupWithTheHostFirst)
{
    runDialog([](FormSetNetworking *dialog) { dialog->rowBox(0)->click(); });
    EXPECT_EQ(boxes, (QStringList { "是否进入传感器组网配置模式?", "FormSetNetworking", "是否确认设置为该组网配置?" }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !groupDatagrams().isEmpty(); }, 3000));
    // The three lists run in parallel, separated by semicolons: the second entries, EX-SN0002, 1
    // and its address, describe one member. Comparing the whole object also catches an extra or
    // missing key.
    EXPECT_EQ(groupDatagrams().first().value("Content").toObject(),
              (QJsonObject { { "Method", "EstablishGroup" },
                             { "strGroupHostIp", SensorIp },
                             { "strGroupId", "EX-SN0001" },
                             { "iGroupType", 1 },
                             { "iGroupCodeNum", 0 },
                             { "strGroupDeviceList", "EX-SN0001;EX-SN0002" },
                             { "strGroupDeviceNoList", "0;1" },
                             { "strGroupDeviceIPList", "127.0.0.11;127.0.0.12" } }));
}

TEST_F(GroupingTest, noTickedMemberDissolvesTheGroup)
{
    runDialog([](FormSetNetworking *) {});
    EXPECT_EQ(boxes,
              (QStringList { "是否进入传感器组网配置模式?", "FormSetNetworking",
                             "该操作将解除组网，并将输出配置恢复为默认状态，是否继续?" }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !groupDatagrams().isEmpty(); }, 3000));
    // Dissolving uses the same method as forming a group. The group id still names the host's
    // serial number, while the host address and the member lists are empty.
    EXPECT_EQ(groupDatagrams().first().value("Content").toObject(),
              (QJsonObject { { "Method", "EstablishGroup" },
                             { "strGroupHostIp", "" },
                             { "strGroupId", "EX-SN0001" },
                             { "iGroupType", 1 },
                             { "iGroupCodeNum", 0 },
                             { "strGroupDeviceList", "" },
                             { "strGroupDeviceNoList", "" },
                             { "strGroupDeviceIPList", "" } }));
}

TEST_F(GroupingTest, declinedQuestionOpensNoDialog)
{
    // Declines every request; had the dialog opened all the same, it would appear as a second
    // entry in boxes.
    answer = [](const ModalRequest &) { return -1; };
    window->slotGroupMaking(sensorRecord(), devices());
    EXPECT_EQ(boxes, QStringList { "是否进入传感器组网配置模式?" });
    QTest::qWait(200); // nothing is sent within this time
    EXPECT_TRUE(groupDatagrams().isEmpty());
}

} // namespace
} // namespace kavrin::test

namespace kavrin::test {
namespace {

// Grabs the grouping dialog and the window with a sensor's tab to PNG files for a look by eye
// (set KAVRIN_GALLERY_DIR), with the program's style sheet.
TEST_F(GroupingTest, gallery)
{
    const QString folder = qEnvironmentVariable("KAVRIN_GALLERY_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KAVRIN_GALLERY_DIR not set";
    QFile style(QStringLiteral(":/style/resources/style/stylesheet.qss"));
    ASSERT_TRUE(style.open(QIODevice::ReadOnly));
    // Applies to the whole application, so it is cleared again at the end to keep later tests
    // unstyled.
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));

    EquipmentInfo chosen = sensorRecord();
    chosen.setGroupEn(true);
    chosen.setGroupId("EX-SN0001");
    chosen.setGroupConnect(1);
    chosen.setGroupHost(true);
    QList<EquipmentInfo> listed = devices();
    // The list must hold the same grouped state as the chosen record, so the plain copy of the
    // host is replaced.
    listed[0] = chosen;
    listed[1].setGroupEn(true);
    listed[1].setGroupId("EX-SN0001");
    listed[1].setGroupDeviceSn(1);
    listed[1].setGroupConnect(1);
    // Starts as a copy of the grouped second device, so the group flag and connection state have
    // to be reset to show a candidate outside the group.
    EquipmentInfo third = listed[1];
    third.setId("Line-Camera");
    third.setIp("127.0.0.13");
    third.setExSerialNumber("EX-SN0003");
    third.setGroupEn(false);
    third.setGroupConnect(0);
    listed.append(third);
    FormSetNetworking dialog(nullptr, chosen, listed, window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.grab().save(folder + "/grouping_dialog.png"));
    dialog.close();

    window->slotConnectDevice(sensorRecord(), true);
    for (const QSize &size : { QSize(1366, 768), QSize(1920, 1080) }) {
        window->resize(size);
        // Lets the layout work queued by the resize finish, so the picture shows the new size. The
        // first pass writes mainwindow_tab_1366x768.png; the folder must already exist, as saving
        // does not create it.
        runQueuedWork();
        EXPECT_TRUE(window->grab().save(
            QStringLiteral("%1/mainwindow_tab_%2x%3.png").arg(folder).arg(size.width()).arg(size.height())));
    }
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace kavrin::test
