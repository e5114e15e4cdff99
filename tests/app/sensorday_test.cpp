// A user's day with a sensor, through the program's own pages on the emulated sensor: the emulator's sensor
// runs with results, overlays and statistics; a sensor that goes away is reported, and a workspace with
// unsaved edits outlives the device list's ageing; grouping is reachable from the list.
#include "sensornetworkfixture.h"
#include "support/facecontrast.h"

#include "app/appresources.h"
#include "app/kavrinpages.h"
#include "discovery/equipmentbutton.h"
#include "imageview/roigraphicsview.h"
#include "support/emulator/sensorconfiguration.h"
#include "toolcards/toolshowitems.h"
#include "widgets/ipaddress.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

namespace kavrin::test {
namespace {

constexpr int ThirdButton = 0; // "不保存" of the unsaved-edits question

class SensorDayTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure())
            return;
        installKavrinPages();
        checkHeartbeatsClosely(); // the sensor leaves in most of these tests
        // What the standalone emulator serves.
        responder->configuration() = emulator::demoConfiguration(identity, responder->imageSize());
        responder->setResultIntervalMs(150);
        // Its cards' times and scores and its pictures are compared: results that stay the same.
        responder->setResultsConstant(true);
    }

    void connectSensor()
    {
        window->slotConnectDevice(sensorRecord(), true);
        ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1)->isConnected() && !maskShown(); }, 15000));
    }

    QString text(const char *label) const
    {
        QLabel *found = inWorkspace<QLabel>(label);
        return found ? found->text() : QStringLiteral("<none>");
    }

    void startCycle()
    {
        QPushButton *run = inWorkspace<QPushButton>("pushButton_run_or_stop");
        ASSERT_NE(run, nullptr);
        run->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return text("label_total_count_project").toInt() >= 2; }, 8000))
            << text("label_total_count_project").toStdString();
    }

    ToolShowItems *card(const QString &toolUuid) const
    {
        for (ToolShowItems *one : workspace(1)->findChildren<ToolShowItems *>()) {
            if (one->toolData().Uuid == toolUuid)
                return one;
        }
        return nullptr;
    }

    FormEquipmentlist *list() const { return window->deviceList(); }

    // The sensor goes away: no link, no heartbeat, no discovery answer.
    void killSensor()
    {
        sensor->stop();
        discovery->stop();
    }

    void speedUpAgeing() { list()->ageingTimer()->setInterval(40); }
};

bool coloured(QRgb pixel)
{
    // The picture is grey, red, green and blue alike; a pen of an overlay, even thin and blended, is not.
    return qAbs(qRed(pixel) - qGreen(pixel)) > 6 || qAbs(qGreen(pixel) - qBlue(pixel)) > 6;
}

TEST_F(SensorDayTest, theDefaultSensorRunsWithResultsOverlaysAndStatistics)
{
    ASSERT_NO_FATAL_FAILURE(connectSensor());
    // Its template picture is on the sensor: nothing is reported damaged.
    EXPECT_TRUE(boxes.filter(QStringLiteral("损坏")).isEmpty()) << boxes.join('|').toStdString();
    const QStringList tools { emulator::DefaultProject::FirstToolUuid, emulator::DefaultProject::SecondToolUuid,
                              emulator::DefaultProject::AreaToolUuid };
    for (const QString &tool : tools)
        ASSERT_NE(card(tool), nullptr) << tool.toStdString();

    ASSERT_NO_FATAL_FAILURE(startCycle());
    EXPECT_FALSE(text("label_total_ng_ratio_project").isEmpty());
    EXPECT_TRUE(inWorkspace<QLabel>("ImageView_OK_NG")->isVisible());
    EXPECT_FALSE(text("Label_FormImage").contains(QStringLiteral("总体耗时: --")))
        << text("Label_FormImage").toStdString();
    // The emulator times its tools 3, 4 and 5 ms.
    for (int i = 0; i < tools.size(); ++i)
        EXPECT_EQ(card(tools.at(i))->findChild<QLabel *>("lb_algorCost")->text(), QStringLiteral("%1 ms").arg(3 + i));
    // The area card shows the score of its statistics: the area relative to the template's, in percent.
    EXPECT_EQ(card(emulator::DefaultProject::AreaToolUuid)->findChild<QLabel *>("label_runtime")->text(), "100");

    // Every tool draws on the picture where its result lies.
    auto *view = workspace(1)->findChild<RoiGraphicsView *>();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < tools.size(); ++i) {
        const QRect box = responder->toolResultBox(i, tools.size()).adjusted(-2, -2, 2, 2);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QImage shown = view->renderedPixmap().toImage();
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    for (int x = box.left(); x <= box.right(); ++x) {
                        if (shown.valid(x, y) && coloured(shown.pixel(x, y)))
                            return true;
                    }
                }
                return false;
            },
            3000))
            << "no overlay of tool " << i;
    }

    // The running workspace in the program's style sheet, given once the read-outs have their sizes, readable.
    initAppResources();
    QFile style(QStringLiteral(":/style/resources/style/stylesheet.qss"));
    ASSERT_TRUE(style.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    for (const QSize &screen : { QSize(1366, 768), QSize(1920, 1080) }) {
        window->resize(screen);
        EXPECT_TRUE(settleAfterTimer(window.get(), "fitTimer")); // the picture is fitted a while after a resize
        expectReadableWindow(&*window, QStringLiteral("sensorday_%1x%2.png").arg(screen.width()).arg(screen.height()));
    }
    qApp->setStyleSheet(QString());
}

TEST_F(SensorDayTest, aSensorThatLeavesMidCycleIsReportedAndItsTabClosed)
{
    ASSERT_NO_FATAL_FAILURE(connectSensor());
    ASSERT_NO_FATAL_FAILURE(startCycle());
    killSensor();
    // The banner by the heartbeat time-out, long before the ageing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("label_runStatus") == QStringLiteral("网络断开,重连中..."); },
                                3000 * kavrin::test::sanitizerSlowdown()))
        << text("label_runStatus").toStdString();
    speedUpAgeing();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->deviceTabKeys().size() == 1; }, 8000));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(toasts().contains(QStringLiteral("设备 Line-Sensor/127.0.0.11 已离线，其工作区已关闭")))
        << toasts().join('|').toStdString();
}

TEST_F(SensorDayTest, unsavedEditsKeepTheWorkspaceUntilTheSensorReturnsOrTheUserClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(connectSensor());
    workspace(1)->config()->setProjectModel(XEnum::ProjectModel::EditProject);
    speedUpAgeing();
    killSensor();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return toasts().contains(
                QStringLiteral("设备 Line-Sensor/127.0.0.11 已离线，其未保存的编辑仍保留在工作区中"));
        },
        8000 * kavrin::test::sanitizerSlowdown()))
        << toasts().join('|').toStdString();
    // Many ageing ticks, and the tab stays through them.
    QSignalSpy ticks(list()->ageingTimer(), &QTimer::timeout);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 10; }, 8000 * kavrin::test::sanitizerSlowdown()));
    ASSERT_EQ(window->deviceTabKeys().size(), 2);
    EXPECT_EQ(workspace(1)->config()->getProjectModel(), XEnum::ProjectModel::EditProject);
    // The list keeps its row, offline, with a way back to the workspace and out of it.
    ASSERT_EQ(list()->equipmentList().size(), 1);
    auto *table = list()->findChild<QTableWidget *>(QStringLiteral("twDev"));
    auto *disconnect = table->cellWidget(0, FormEquipmentlist::ConnectColumn)
                           ->findChild<EquipmentButton *>(QStringLiteral("connectBtn"));
    ASSERT_NE(disconnect, nullptr);
    EXPECT_TRUE(disconnect->isEnabled());

    // Back within the recovery window, once the workspace has seen its link go: the link recovers and the
    // configuration is loaded again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && !workspace(1)->isConnected(); },
                                5000 * kavrin::test::sanitizerSlowdown()));
    sensor->clearReceived();
    ASSERT_TRUE(sensor->start());
    ASSERT_TRUE(discovery->start());
    EXPECT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected(); }, 8000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("Get").isEmpty(); }, 5000));
    EXPECT_EQ(window->deviceTabKeys().size(), 2);

    // Gone again, with edits again: the user closes the workspace and is asked about them.
    workspace(1)->config()->setProjectModel(XEnum::ProjectModel::EditProject);
    killSensor();
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && !workspace(1)->isConnected(); },
                                5000 * kavrin::test::sanitizerSlowdown()));
    boxes.clear();
    answer = [](const ModalRequest &) { return ThirdButton; };
    window->slotConnectDevice(sensorRecord(), false);
    EXPECT_EQ(boxes, QStringList { QStringLiteral("当前 127.0.0.11 处于编辑模式，是否保存配置？") });
    EXPECT_EQ(window->deviceTabKeys(), QStringList { "DeviceManager" });
}

TEST_F(SensorDayTest, groupingIsReachableFromTheDeviceList)
{
    window->resize(1366, 768);
    runQueuedWork();
    auto *table = list()->findChild<QTableWidget *>(QStringLiteral("twDev"));
    ASSERT_NE(table, nullptr);
    auto *group = table->cellWidget(0, FormEquipmentlist::OperationsColumn)
                      ->findChild<EquipmentButton *>(QStringLiteral("groupSetBtn"));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isVisible());
    EXPECT_TRUE(group->isEnabled());
    // Within the table's view, not cut off by the window.
    const QRect shown(group->mapTo(table->viewport(), QPoint(0, 0)), group->size());
    EXPECT_TRUE(table->viewport()->rect().contains(shown)) << shown.x() << "+" << shown.width();
    answer = [](const ModalRequest &) { return -1; };
    group->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.contains(QStringLiteral("是否进入传感器组网配置模式?")); }, 8000))
        << boxes.join('|').toStdString();
}

TEST_F(SensorDayTest, ipSettingsOpenOnTheSensorsOwnStaticAddressAndMask)
{
    QStringList shown;
    answer = [&shown](const ModalRequest &request) {
        if (request.kind != QLatin1String("FormNetworkAdapterConfigure"))
            return 1;
        QDialog *dialog = request.dialog;
        shown << (dialog->findChild<QRadioButton *>("rdStatic")->isChecked() ? "static" : "dhcp")
              << dialog->findChild<IPAddress *>("ipAddr")->getIP()
              << dialog->findChild<IPAddress *>("maskAddr")->getIP();
        return int(QDialog::Rejected);
    };
    auto *table = list()->findChild<QTableWidget *>(QStringLiteral("twDev"));
    auto *ipSet = table->cellWidget(0, FormEquipmentlist::OperationsColumn)
                      ->findChild<EquipmentButton *>(QStringLiteral("ipSetBtn"));
    ASSERT_NE(ipSet, nullptr);
    ipSet->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 8000)) << boxes.join('|').toStdString();
    EXPECT_EQ(shown, (QStringList { "static", SensorIp, identity.netMask }));
}

} // namespace
} // namespace kavrin::test
