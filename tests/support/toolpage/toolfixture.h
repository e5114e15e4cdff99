// A tool page on a real hub linked to the emulated sensor, with the sensor's test results handed to the page.
#pragma once

#include "comm/hub/hubfixture.h"
#include "model/configdata.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"
#include "support/private_network.h"
#include "support/readeverythingsent.h"
#include "support/settle.h"
#include "support/toolpage/recordingimagepage.h"
#include "support/toolpage/testtoolpage.h"
#include "widgets/modalexec.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kavrin::test {

// A project of three templates "T1", "T2", "T3"; the page edits tool "tool-2" of "T2".
inline ProjectConfig threeTemplateProject()
{
    ProjectConfig project;
    project.Uuid = QStringLiteral("project-1");
    project.Name = QStringLiteral("P");
    project.Calibration.HandEyeTransFormFileRaw = QStringLiteral("hand-eye");
    XStruct::CalibrationFiles feature;
    feature.Path = QStringLiteral("f");
    feature.SavePathUpper = QStringLiteral("upper");
    project.Calibration.Features = { feature };
    for (int t = 1; t <= 3; ++t) {
        XStruct::TemplateData templ;
        templ.Uuid = QStringLiteral("T%1").arg(t);
        templ.Name = QStringLiteral("Template %1").arg(t);
        templ.Time = 1000u + t;
        XStruct::ElementData element;
        element.SrcRawData = QStringLiteral("cGl4ZWxz");
        for (int i = 1; i <= 2; ++i) {
            XStruct::ToolData tool;
            tool.Uuid = QStringLiteral("tool-%1%2").arg(t).arg(i);
            tool.Name = QStringLiteral("Tool %1").arg(i);
            tool.Type = int(XEnum::ToolType::FigureCounter);
            tool.PatternRawData = QStringLiteral("cGF0dGVybg==");
            element.ToolDataList.append(tool);
        }
        templ.ElementList.append(element);
        project.TemplateList.append(templ);
    }
    project.CurrentTemplateId = QStringLiteral("T1");
    return project;
}

// An offline picture of one grey level, named after it.
inline OfflineImageInfo greyImage(int grey)
{
    QPixmap pixmap(8, 4);
    pixmap.fill(QColor(grey, grey, grey));
    OfflineImageInfo image;
    image.imageId = QStringLiteral("grey-%1.png").arg(grey);
    image.pixmap = pixmap;
    return image;
}

// One emulated sensor with its own hub, model and page.
struct SensorSide
{
    explicit SensorSide(const QString &address)
        : sensor(emulator::SensorIdentity(), QHostAddress(address))
    { }

    bool start(const QString &address)
    {
        sensor.setHeartbeatInterval(0);
        if (!sensor.start())
            return false;
        responder = std::make_unique<emulator::WorkspaceResponder>(sensor, QSize(8, 4));
        runner = std::make_unique<HubRunner>(HubRunner::workspaceParam());
        runner->hub->connectToDevice("", address, 0);
        if (msgcode(runner->waitFor([](const QJsonObject &m) { return isConnectResponse(m); })) != 0)
            return false;
        config = std::make_shared<ConfigData>(address);
        DeviceInfo info;
        info.img_width = 8;
        info.img_height = 4;
        info.channels = 1;
        info.sizeTimes = 1.0;
        config->setDeviceInfo(info);
        config->setCurrentProjectConfig(threeTemplateProject());
        page = std::make_unique<TestToolPage>(config, runner->hub);
        page->updateWindows(config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList[1],
                            QStringLiteral("T2"), QStringLiteral("tool-22"), false);
        // What the tool edit host does with a pushed test result: the page gets its score.
        QObject::connect(
            runner->hub.get(), &CommuniManager::signalCommuniManagerToControl, &receiver,
            [this](const QJsonObject &message) {
                const QJsonObject content = message.value("Content").toObject();
                if (content.value("Order").toString() == QLatin1String("AlgorithmTestResultUpdate") && page)
                    page->showJudgeResult(content.value("AlgorithmTestResultUpdate").toObject().value("Score").toInt());
            },
            Qt::QueuedConnection);
        return true;
    }

    // The offline requests the sensor received, as the grey level of their picture.
    QList<int> offlineGreys() const
    {
        QList<int> greys;
        for (const QJsonObject &request : sensor.receivedWithOrder("AlgorOfflineOnceTestRun")) {
            const QByteArray raw = QByteArray::fromBase64(request.value("OfflineImageData").toString().toLatin1());
            greys.append(raw.isEmpty() ? -1 : quint8(raw.at(0)));
        }
        return greys;
    }

    // Waits until the sensor has read every request the pages sent before this call.
    bool readEverythingSent(int timeoutMs = 10000)
    {
        runQueuedWork();
        return kavrin::test::readEverythingSent(*runner->hub, *config, sensor, timeoutMs);
    }

    // Waits until the sensor has pushed the results of every test it read and the hub has handed them to this
    // thread's queued receivers: a heartbeat pushed after them comes through the same queues last.
    bool resultsDelivered(int timeoutMs = 10000)
    {
        if (!readEverythingSent(timeoutMs)
            || !QTest::qWaitFor([this] { return responder->testsOutstanding() == 0; }, timeoutMs))
            return false;
        const int marker = ++m_heartbeatMarkers;
        bool delivered = false;
        QObject guard;
        QObject::connect(
            runner->hub.get(), &CommuniManager::signalCommuniManagerToControl, &guard,
            [&delivered, marker](const QJsonObject &message) {
                const QJsonObject content = message.value("Content").toObject();
                delivered = delivered
                    || (content.value("Order").toString() == QLatin1String("HeartBeat")
                        && content.value("Marker").toInt() == marker);
            },
            Qt::QueuedConnection);
        sensor.push(QJsonObject { { "Order", "HeartBeat" }, { "Marker", marker } });
        const bool arrived = QTest::qWaitFor([&delivered] { return delivered; }, timeoutMs);
        runQueuedWork();
        return arrived;
    }

    emulator::SensorEmulator sensor;
    std::unique_ptr<emulator::WorkspaceResponder> responder;
    std::unique_ptr<HubRunner> runner;
    std::shared_ptr<ConfigData> config;
    QObject receiver;
    std::unique_ptr<TestToolPage> page;

private:
    int m_heartbeatMarkers = 0;
};

// Waits until a timer of the page has fired (or does not run, or is none) and runs what its end left queued.
inline bool timerEnded(const QTimer *timer, int timeoutMs = 5000)
{
    runQueuedWork();
    const bool ended = QTest::qWaitFor([timer] { return !timer || !timer->isActive(); }, timeoutMs);
    runQueuedWork();
    return ended;
}

class ToolPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        useShortHubTimings();
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append(request.text);
            return 1;
        });
        side = std::make_unique<SensorSide>(QStringLiteral("127.0.0.1"));
        ASSERT_TRUE(side->start(QStringLiteral("127.0.0.1"))) << qPrintable(side->sensor.errorString());
    }

    void TearDown() override
    {
        side.reset();
        ModalExec::setAnswerProviderForTesting({});
        restoreHubTimings();
    }

    TestToolPage &page() { return *side->page; }

    std::unique_ptr<SensorSide> side;
    QStringList boxes;
};

} // namespace kavrin::test
