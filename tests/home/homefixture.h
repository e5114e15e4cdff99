// A workspace with the real home page and a recording image page, on a real hub, talking to an emulated
// sensor at 127.0.0.1; message boxes are answered by the test.
#pragma once

#include "home/mainpage.h"
#include "model/configdata.h"
#include "platform/net/adapters.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"
#include "support/private_network.h"
#include "support/smallsensorinfo.h"
#include "support/standinpages.h"
#include "toolcards/toolshowitems.h"
#include "widgets/modalexec.h"
#include "workspace/equipment.h"
#include "workspace/imagepage.h"
#include "workspace/projectexporter.h"
#include "workspace/requesthandler.h"
#include "workspace/roiview.h"
#include "workspace/workspacehost.h"
#include "workspace/workspacepages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kavrin::test {

// The image page's side of the home page's offline test wiring, recorded. Entering and leaving offline
// mode answer with the page's own signals, as the image page does.
class FakeImagePage : public QWidget, public IImagePage
{
    Q_OBJECT
public:
    // Calls in the order they came, as a bare name or with the argument in brackets. Flags are
    // written as numbers, so true gives "setThumbnailWidgetEnable(1)" and false
    // "setThumbnailWidgetEnable(0)".
    QStringList calls;

    QWidget *widget() override { return this; }
    // There is no image view behind this page, so code under test that asks for one gets null.
    IRoiView *imageView() override { return nullptr; }
    void setEquipment(DeviceWorkspace *) override { }
    void slotChangeRunStatus(int) override { }
    void showLoadOfflineImageButton(bool) override { }
    void clearResultLabels() override { }
    void clearResultDisplay(bool keepView) override { calls.append(QString("clearResultDisplay(%1)").arg(keepView)); }
    void resetDisplay() override { }
    void exitToolEditMode() override { }
    void setTimeCost(const ToolCost &) override { calls.append("setTimeCost"); }
    void hideItemInfo() override { }
    void setShowItemInfo(bool) override { }
    void hideGrayHistogram() override { }
    // Together with isSaving() returning false, this never gives the home page a reason to hold
    // back an action.
    bool checkRoiInfo() override { return true; }
    bool isSaving() override { return false; }
    void setDeviceNameAndIp(const QString &) override { }
    void slotHideImagePreviewBtn(bool) override { }
    void slotGetParsedData(QImage, QByteArray, QJsonObject, QJsonArray, bool) override { }
    void slotSetCalibImage(QImage) override { }
    void slotCurrentRunImageID(QString imageId) override { calls.append("slotCurrentRunImageID(" + imageId + ")"); }

public Q_SLOTS:
    // Logs before emitting, so whatever the signal sets off is recorded after this entry. A test
    // may also emit the signal itself, which leaves no entry.
    void slotEnterOfflineTestMode()
    {
        calls.append("slotEnterOfflineTestMode");
        Q_EMIT signalEnterOfflineTestMode();
    }
    void slotExitOfflineTestMode()
    {
        calls.append("slotExitOfflineTestMode");
        Q_EMIT signalExitOfflineTestMode();
    }
    void updateNgKeep() { calls.append("updateNgKeep"); }
    void clearNgKeep() { calls.append("clearNgKeep"); }
    void startAutoContinuousSave() { calls.append("startAutoContinuousSave"); }
    void setThumbnailWidgetEnable(bool on) { calls.append(QString("setThumbnailWidgetEnable(%1)").arg(on)); }
    void setMeasureResultVisible(bool on) { calls.append(QString("setMeasureResultVisible(%1)").arg(on)); }
    void slotHasScheme(bool has) { calls.append(QString("slotHasScheme(%1)").arg(has)); }

Q_SIGNALS:
    void signalEnterOfflineTestMode();
    void signalExitOfflineTestMode();
    void signalOfflineImageChanged(QVector<OfflineImageInfo> images);
    void signalOfflineImageSelectedInMainPage();
    void signalCurrentRunImageID(QString imageId);
};

// The part of the sensor's message handling the home page depends on: the configuration, run state and statistics.
class LoadingRequestHandler : public IRequestHandler
{
public:
    // Shares the configuration with the workspace context, so what a "Get" reply loads is what the
    // home page, built on the same context, reads.
    explicit LoadingRequestHandler(std::shared_ptr<ConfigData> config)
        : m_config(std::move(config))
    { }
    // Must come before the first handled message: handleRequest calls the callback without testing
    // it.
    void setRequestCallback(RequestCallback callback) override { m_callback = std::move(callback); }
    // Returns true for the three orders it knows, after calling the callback once; any other order
    // returns false with no callback.
    bool handleRequest(const QString &order, const QJsonObject &message) override
    {
        // A message without "Content" gives an empty object, so the fields read below fall back to
        // empty values or 0.
        const QJsonObject content = message.value("Content").toObject();
        if (order == "Get") {
            // A configuration that fails to load is still a handled message; the callback gets
            // GetOneMore instead of Get.
            const bool loaded = m_config->loadData(content.value("ConcreteReply").toObject());
            m_callback(loaded ? XEnum::OrderKey::Get : XEnum::OrderKey::GetOneMore, XStruct::makeResultBack());
            return true;
        }
        if (order == "ModeState") {
            m_callback(
                XEnum::OrderKey::ModeState,
                XStruct::makeResultBack(content.value("RunningMode").toInt(), content.value("RunningState").toInt()));
            return true;
        }
        if (order == "StatisticsUpdate") {
            QVector<ProjectRes> statistics;
            parseRunStatistics(statistics, content.value("StatisticsUpdate").toArray());
            XStruct::ResultBack result;
            // Points at the local list above, so it is valid during the callback only; a receiver
            // that wants the figures later has to copy them.
            result.statistics = &statistics;
            m_callback(XEnum::OrderKey::StatisticsUpdate, result);
            return true;
        }
        return false;
    }

private:
    std::shared_ptr<ConfigData> m_config;
    RequestCallback m_callback;
};

// Places a real MainPage next to the fake image page and keeps a pointer to each, which is how the
// tests reach pages that the workspace creates for itself.
class HomeFactory : public StandInPages
{
public:
    // Null until a workspace asks for its pages, then the latest one created. The factory does not
    // delete either page.
    FakeImagePage *imagePage = nullptr;
    MainPage *homePage = nullptr;

    IImagePage *createImagePage(const WorkspacePageContext &) override { return imagePage = new FakeImagePage; }
    IHomePage *createHomePage(const WorkspacePageContext &context, IImagePage *image, QWidget *parent) override
    {
        return homePage = new MainPage(context.config, context.hub, image, parent);
    }
    std::shared_ptr<IRequestHandler> createRequestHandler(const WorkspacePageContext &context) override
    {
        return std::make_shared<LoadingRequestHandler>(context.config);
    }
};

// The main window's part: records the spinner.
class SpinnerHost : public QWidget, public IWorkspaceHost
{
public:
    // One entry per request, "show:" plus the text or plain "hide"; openConnected waits for a
    // "hide" as the sign that loading is over.
    QStringList spinner;
    void showWaitingSpin(const QString &text, bool show) override
    {
        spinner.append(show ? "show:" + text : QString("hide"));
    }
    void showToast(ToastLevel, const ToastText &, int) override { }
    void showToastWithClose(ToastLevel, const ToastText &) override { }
    void lockUI(bool) override { }
};

// Holds the emulated sensor, the host and the process-wide test hooks for one test. SetUp does not
// open a workspace; a test calls openConnected for that, and page(), imagePage() and clearLogs()
// are of use only afterwards.
class HomeTest : public ::testing::Test
{
protected:
    // One limit for the workspace's requests and stops and for both timeouts of the home page, so
    // a test of a missing answer waits for under a second.
    static constexpr int TimeoutMs = 800;

    // The timings, page factory and dialog answers have to be in place before the workspace is
    // constructed, which is why that step is left to openConnected.
    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
            platform::AdapterFacts wired;
            wired.name = wired.description = QStringLiteral("eth0");
            wired.up = true;
            wired.ipv4.append(platform::Ipv4Entry { QHostAddress(QHostAddress::LocalHost).toIPv4Address(), 8 });
            out = { wired };
            return true;
        });
        Equipment::Timing fast;
        fast.firstReconnectMs = 50;
        fast.reconnectPeriodMs = 200;
        fast.requestTimeoutMs = TimeoutMs;
        fast.stopTimeoutMs = TimeoutMs;
        fast.heartbeatCheckMs = 40;
        fast.teardownDelayMs = 50;
        fast.previewButtonDelayMs = 10;
        fast.projectListRefreshMs = 10;
        Equipment::setTiming(fast);
        MainPage::setTimeoutsForTesting(TimeoutMs, TimeoutMs);
        factory = std::make_shared<HomeFactory>();
        WorkspacePageFactory::install(factory);
        // Reads answer when a box appears, so a test can change it between two boxes. The lambda
        // holds this and would outlive the fixture if TearDown did not remove it.
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append(request.text);
            return answer;
        });
        sensor = std::make_unique<emulator::SensorEmulator>();
        // No heartbeats until openConnected has seen the connection reply.
        sensor->setHeartbeatInterval(0);
        ASSERT_TRUE(sensor->start()) << qPrintable(sensor->errorString());
        // Works on the sensor by reference, so it must be destroyed first, as TearDown does.
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, QSize(32, 24));
        responder->setResultIntervalMs(50);
        host = std::make_unique<SpinnerHost>();
    }

    // Takes things down in the reverse order of use: the workspace while its host and sensor still
    // exist, then the responder before the sensor, and last the process-wide hooks, so the next
    // test starts from the defaults. It also runs when SetUp stops early, which is fine since
    // deleting or resetting a null pointer does nothing.
    void TearDown() override
    {
        delete workspace;
        host.reset();
        responder.reset();
        sensor.reset();
        ModalExec::setAnswerProviderForTesting({});
        WorkspacePageFactory::install(nullptr);
        platform::setAdapterSourceForTesting({});
        Equipment::setTiming(Equipment::Timing());
        MainPage::setTimeoutsForTesting(0, 0);
    }

    // Opens a workspace, connects it and loads the sensor's configuration; logs are cleared afterwards.
    void openConnected()
    {
        workspace = new Equipment(QStringLiteral("127.0.0.1"), 0, smallSensorInfo(), false, host.get());
        workspace->resize(1200, 700);
        // Watches before connectDevice is called, since a reply emitted during that call would
        // otherwise be missed.
        QSignalSpy reply(workspace, &Equipment::signalReplyForConnection);
        workspace->connectDevice(QStringLiteral("127.0.0.1"), true);
        // Accepts a reply that is already there; wait() alone would look for a further one and
        // time out.
        ASSERT_TRUE(reply.count() > 0 || reply.wait(3000));
        ASSERT_EQ(reply.last().at(0).toInt(), 1);
        // Beats come every 20 ms against a check every 40 ms, so the link is not taken for dead
        // between two checks.
        sensor->setHeartbeatInterval(20);
        ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->isConnected(); }, 3000));
        workspace->requestEquipmentParameters();
        // The run mode order and the hidden spinner are awaited together, so that no traffic from
        // loading slips into the logs after they are cleared.
        ASSERT_TRUE(QTest::qWaitFor([this] { return sensor->receivedWithOrder("SwitchRunMode").size() > 0; }, 3000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return host->spinner.contains("hide"); }, 3000));
        ASSERT_NE(page(), nullptr);
        clearLogs();
    }

    // Needs an open workspace, as it goes through the factory's image page pointer.
    void clearLogs()
    {
        sensor->clearReceived();
        host->spinner.clear();
        boxes.clear();
        factory->imagePage->calls.clear();
    }

    MainPage *page() const { return factory->homePage; }
    FakeImagePage *imagePage() const { return factory->imagePage; }
    // Searches the home page's descendants by object name and gives null when none has that name
    // and type, so a renamed button makes button(name)->click() crash rather than fail an
    // expectation.
    template<typename T> T *child(const char *name) const { return page()->findChild<T *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }

    // Keeps the order of arrival. Heartbeats are dropped because their number depends on timing,
    // and messages without an "Order" have nothing to compare.
    QStringList receivedOrders() const
    {
        QStringList orders;
        for (const emulator::ReceivedMessage &message : sensor->received()) {
            const QString order = message.json.value("Order").toString();
            if (!order.isEmpty() && order != "HeartBeat")
                orders.append(order);
        }
        return orders;
    }

    // Three offline images of different grey levels, named img0 to img2; the second is selected.
    static QVector<OfflineImageInfo> threeImages()
    {
        QVector<OfflineImageInfo> images;
        for (int i = 0; i < 3; ++i) {
            QPixmap pixmap(4, 2);
            // Gives grey levels 0, 100 and 200, so a mix-up of images can be seen in their pixels.
            pixmap.fill(QColor(i * 100, i * 100, i * 100));
            images.append({ QString("img%1").arg(i), pixmap, i == 1 });
        }
        return images;
    }

    std::shared_ptr<HomeFactory> factory;
    std::unique_ptr<emulator::SensorEmulator> sensor;
    std::unique_ptr<emulator::WorkspaceResponder> responder;
    std::unique_ptr<SpinnerHost> host;
    // Owned by the fixture and deleted in TearDown; a test must not delete it without setting it
    // to null.
    Equipment *workspace = nullptr;
    QStringList boxes;
    int answer = 1; // the dialog result every box gets: 1 "确定", -1 cancel
};

} // namespace kavrin::test
