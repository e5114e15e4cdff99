// The main window on the loopback network of the test's own namespace: the PC at 127.0.0.2 and an
// emulated sensor at 127.0.0.11 (broadcasts from the PC's address reach the sensor there too), with
// recorded message boxes, toasts and tips.
#pragma once

#include "app/appresources.h"
#include "app/mainform.h"
#include "app/startup.h"
#include "comm/communimanager.h"
#include "discovery/equipmentbutton.h"
#include "discovery/formequipmentlist.h"
#include "model/configdata.h"
#include "support/emulator/discoveryresponder.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"
#include "support/fake_network.h"
#include "support/private_network.h"
#include "support/sanitizer_slowdown.h"
#include "support/settle.h"
#include "support/standinpages.h"
#include "widgets/controllook.h"
#include "widgets/modalexec.h"
#include "widgets/qtoast.h"
#include "widgets/qtoastdlg.h"
#include "widgets/scrollareaaccessible.h"
#include "workspace/equipment.h"
#include "workspace/projectexporter.h"
#include "workspace/requesthandler.h"
#include "workspace/workspacepages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace kavrin::test {

// The program's own request handler lives in another feature; this one only loads the configuration,
// which is what a workspace needs to finish connecting.
class LoadingRequestHandler : public IRequestHandler
{
public:
    explicit LoadingRequestHandler(std::shared_ptr<ConfigData> config)
        : m_config(std::move(config))
    { }
    void setRequestCallback(RequestCallback callback) override { m_callback = std::move(callback); }
    bool handleRequest(const QString &order, const QJsonObject &message) override
    {
        if (order != QLatin1String("Get"))
            return false;
        m_config->loadData(message.value("Content").toObject().value("ConcreteReply").toObject());
        m_callback(XEnum::OrderKey::Get, XStruct::makeResultBack());
        return true;
    }

private:
    std::shared_ptr<ConfigData> m_config;
    RequestCallback m_callback;
};

class LoadingPages : public StandInPages
{
public:
    std::shared_ptr<IRequestHandler> createRequestHandler(const WorkspacePageContext &context) override
    {
        return std::make_shared<LoadingRequestHandler>(context.config);
    }
};

class SensorNetworkTest : public ::testing::Test
{
protected:
    static void checkHeartbeatsClosely()
    {
        Equipment::Timing close = Equipment::timing();
        close.heartbeatCheckMs = 400 * kavrin::test::sanitizerSlowdown();
        Equipment::setTiming(close);
    }

    static inline const QString PcIp = QStringLiteral("127.0.0.2");
    static inline const QString SensorIp = QStringLiteral("127.0.0.11");

    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        // As the program's start does: radio buttons are marked as choices or switches before they are first shown.
        controllook::install(*qApp);
        // As the program's start does: scroll areas answer accessibility clients through the checked interface.
        ScrollAreaAccessible::install();
        adapters = std::make_unique<ScopedAdapters>(
            QVector<platform::AdapterFacts> { fakeAdapter(QStringLiteral("kn0"), { { "127.0.0.2", 8 } }) });
        ping->answer({ SensorIp });

        identity.name = QStringLiteral("Line-Sensor");
        identity.serialNumber = QStringLiteral("SN0001");
        identity.exSerialNumber = QStringLiteral("EX-SN0001");
        identity.mac = QStringLiteral("00:1a:2b:3c:4d:01");
        identity.model = sensorModel;
        sensor = std::make_unique<emulator::SensorEmulator>(identity, QHostAddress(SensorIp));
        sensor->setHeartbeatInterval(40);
        ASSERT_TRUE(sensor->start()) << qPrintable(sensor->errorString());
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, QSize(32, 24));
        discovery = std::make_unique<emulator::DiscoveryResponder>();
        discovery->addSensor(identity, QHostAddress(SensorIp));
        ASSERT_TRUE(discovery->start()) << qPrintable(discovery->errorString());

        CommuniManager::Timing hubTiming;
        hubTiming.udpInitDelayMs = 20;
        hubTiming.searchIntervalMs = 200;
        CommuniManager::setTiming(hubTiming);
        Equipment::Timing workspaceTiming;
        workspaceTiming.firstReconnectMs = 50;
        workspaceTiming.reconnectPeriodMs = 200;
        workspaceTiming.requestTimeoutMs = 1500;
        workspaceTiming.stopTimeoutMs = 1500;
        // The emulated sensor beats from the test's own thread, which building a workspace's pages holds for a second
        // or more on a loaded machine; a shorter check counts that as a loss before the first heartbeat, and the
        // workspace rightly stays masked for it. Tests of a lost sensor check closely (checkHeartbeatsClosely).
        workspaceTiming.heartbeatCheckMs = 2000 * kavrin::test::sanitizerSlowdown();
        workspaceTiming.teardownDelayMs = 20;
        Equipment::setTiming(workspaceTiming);
        MainForm::Timing windowTiming;
        windowTiming.pingAttempts = 2;
        windowTiming.pingPauseMs = 1;
        windowTiming.connectionCheckMs = 1500;
        windowTiming.workspaceConnectMs = 1500;
        windowTiming.netSettingsReplyMs = 1000;
        windowTiming.reconnectAttempts = 2;
        windowTiming.busyPollMs = 10;
        MainForm::setTiming(windowTiming);

        WorkspacePageFactory::install(std::make_shared<LoadingPages>());
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append(request.text.isEmpty() ? request.kind : request.text);
            return answer ? answer(request) : 1;
        });

        openWindow();
    }

    // A new main window, which takes the timings set now, once discovery has gone round once: the list shows the
    // sensor, and the hub can broadcast.
    void openWindow()
    {
        window.reset();
        window = std::make_unique<MainForm>();
        window->resize(1440, 900);
        window->show();
        tabs = window->findChild<QTabWidget *>(QStringLiteral("orbeam"));
        ASSERT_NE(tabs, nullptr);
        waitForTheListedSensor();
    }

    // The main window made again as the program's start makes it, with the program's resources, style sheet, size and
    // place on this screen, once discovery has gone round once.
    void openProgramWindow()
    {
        initAppResources();
        window.reset();
        startup::setSplashMillisecondsForTesting(0);
        startup::initUi(*qApp, [this] {
            window = std::make_unique<MainForm>();
            return window.get();
        });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        tabs = window->findChild<QTabWidget *>(QStringLiteral("orbeam"));
        ASSERT_NE(tabs, nullptr);
        waitForTheListedSensor();
    }

    // Until the device list shows the sensor, idle.
    void waitForTheListedSensor() const
    {
        FormEquipmentlist *list = window->deviceList();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !list->equipmentList().isEmpty() && list->equipmentList().first().statusText() == "空闲"; },
            10000));
    }

    void TearDown() override
    {
        waitPoll.reset();
        window.reset();
        ModalExec::setAnswerProviderForTesting({});
        WorkspacePageFactory::install(nullptr);
        MainForm::setTiming(MainForm::Timing());
        Equipment::setTiming(Equipment::Timing());
        CommuniManager::setTiming(CommuniManager::Timing());
        discovery.reset();
        responder.reset();
        sensor.reset();
        adapters.reset();
    }

    // The record the device list would hand over for the emulated sensor.
    EquipmentInfo sensorRecord() const
    {
        EquipmentInfo info;
        info.setId(identity.name);
        info.setIp(SensorIp);
        info.setIpReq(PcIp);
        info.setMac(identity.mac);
        info.setSerialNumber(identity.serialNumber);
        info.setExSerialNumber(identity.exSerialNumber);
        info.setStatusText(QStringLiteral("空闲"));
        return info;
    }

    // The texts of the toasts shown now on the window.
    QStringList toasts() const
    {
        QStringList texts;
        for (QWidget *toast : window->findChildren<QWidget *>(QStringLiteral("Toast"))) {
            if (!toast->isVisible())
                continue;
            for (QLabel *label : toast->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    texts.append(label->text());
            }
        }
        return texts;
    }

    // Holds the toasts shown now and chooses English, Japanese and Chinese in the menu: after each choice the window
    // shows the toast in that language. The translations must be loaded (BuiltTranslations).
    void expectTheShownToastFollowsEachLanguage(const char *english, const char *japanese, const char *chinese)
    {
        // A toast hides itself two seconds on; three switches of a loaded machine may take longer.
        for (QWidget *toast : window->findChildren<QWidget *>(QStringLiteral("Toast"))) {
            if (toast->isVisible())
                toast->findChild<QTimer *>()->stop();
        }
        const std::pair<const char *, const char *> languages[] = { { "language_setting_en", english },
                                                                    { "language_setting_jp", japanese },
                                                                    { "language_setting_cn", chinese } };
        for (const auto &[action, text] : languages) {
            QAction *language = window->findChild<QAction *>(QLatin1String(action));
            ASSERT_NE(language, nullptr) << action;
            language->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            EXPECT_EQ(toasts(), QStringList { QString::fromUtf8(text) }) << action;
        }
    }

    QString tip() const
    {
        QToastDlg *dialog = QToast::instance()->dialog();
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        return dialog->isVisible() && !labels.isEmpty() ? labels.first()->text() : QString();
    }

    bool maskShown() const
    {
        QWidget *mask = window->findChild<QWidget *>(QStringLiteral("maskBoard"));
        return mask && mask->isVisible();
    }

    // The mask's button that ends the waits on sensors; null before the window has one.
    QPushButton *endWaitButton() const
    {
        return window->findChild<QPushButton *>(QStringLiteral("pushButton_endWait"));
    }

    // A click that waits for the sensor returns only once its wait has ended: whatever the user does meanwhile runs
    // from inside the wait. From now on, action runs once, as soon as ready() holds; waitClock has run since this
    // call, and actedAtMs is when the action ran (-1 while it has not).
    void duringTheWait(std::function<bool()> ready, std::function<void()> action)
    {
        actedAtMs = -1;
        waitClock.start();
        waitPoll = std::make_unique<QTimer>();
        waitPoll->setInterval(10);
        QObject::connect(waitPoll.get(), &QTimer::timeout,
                         [this, ready = std::move(ready), action = std::move(action)] {
                             if (!ready())
                                 return;
                             waitPoll->stop();
                             actedAtMs = waitClock.elapsed();
                             action();
                         });
        waitPoll->start();
    }

    // Presses the mask's button that ends the waits once it shows, from inside the wait (duringTheWait).
    void pressEndWaitOnceShown()
    {
        duringTheWait([this] { return endWaitButton() && endWaitButton()->isVisible(); },
                      [this] {
                          endWaitGeometry = endWaitButton()->geometry();
                          endWaitButton()->click();
                      });
    }

    // 连接 on the device list's first row, as the user clicks it; false when the row or its button is missing.
    bool clickConnectOnFirstRow() const
    {
        auto *table = window->deviceList()->findChild<QTableWidget *>(QStringLiteral("twDev"));
        QWidget *cell = table ? table->cellWidget(0, FormEquipmentlist::ConnectColumn) : nullptr;
        auto *button = cell ? cell->findChild<EquipmentButton *>(QStringLiteral("connectBtn")) : nullptr;
        if (!button)
            return false;
        button->click();
        return true;
    }

    Equipment *workspace(int tab) const { return window->workspaceAt(tab); }

    // Gives the PC the address 127.0.0.3 before its own, and has every link from it fail at once (a routing rule of
    // the test's namespace, looked up before the local table): connects go through the second address.
    void refuseTheFirstLocalAddress()
    {
        QProcess ip;
        ip.start("sh",
                 { "-c",
                   "ip rule add from 127.0.0.3 priority 10 prohibit && ip rule del priority 0 && "
                   "ip rule add priority 100 lookup local" });
        ASSERT_TRUE(ip.waitForFinished(5000) && ip.exitCode() == 0) << ip.readAllStandardError().constData();
        adapters->set({ fakeAdapter("kx0", { { "127.0.0.3", 8 } }), fakeAdapter("kn0", { { "127.0.0.2", 8 } }) });
    }

    // Where a dialog of the window may lie, in global coordinates: the window below its own title bar, whose buttons
    // must stay in sight.
    QRect belowTitleBar() const
    {
        QRect area(window->mapToGlobal(QPoint()), window->size());
        if (auto *bar = window->findChild<QWidget *>(QStringLiteral("widget_titleBar")))
            area.setTop(bar->mapToGlobal(QPoint(0, bar->height())).y());
        return area;
    }

    // A widget of the first sensor's workspace by object name.
    template<typename T> T *inWorkspace(const char *name) const
    {
        return workspace(1) ? workspace(1)->findChild<T *>(QLatin1String(name)) : nullptr;
    }

public: // the cases of table-driven tests arrange the network through these
    QString sensorModel = QStringLiteral("MXC"); // the model the emulated sensor reports, set before SetUp
    emulator::SensorIdentity identity;
    std::unique_ptr<ScopedAdapters> adapters;
    ScopedFakePing ping;
    std::unique_ptr<emulator::SensorEmulator> sensor;
    std::unique_ptr<emulator::WorkspaceResponder> responder;
    std::unique_ptr<emulator::DiscoveryResponder> discovery;
    std::unique_ptr<MainForm> window;
    QTabWidget *tabs = nullptr;
    QStringList boxes;
    std::function<int(const ModalRequest &)> answer;
    // What duringTheWait watches and did.
    QElapsedTimer waitClock;
    qint64 actedAtMs = -1;
    std::unique_ptr<QTimer> waitPoll;
    QRect endWaitGeometry; // where the button was when it was pressed
};

} // namespace kavrin::test
