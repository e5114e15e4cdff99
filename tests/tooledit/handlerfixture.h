// A request handler on a real hub linked to the emulated sensor, routed as the workspace routes sensor messages.
#pragma once

#include "comm/cameraimage.h"
#include "comm/hub/hubfixture.h"
#include "model/configdata.h"
#include "support/emulator/sensorconfiguration.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"
#include "support/private_network.h"
#include "tooledit/custrequesthandler.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kavrin::test {

// A test fills the responder's configuration, calls pushGet(), waits with waitForReports() and
// then looks at reports, element() or fetches().
class HandlerTest : public ::testing::Test
{
protected:
    static constexpr const char *Project = "{11111111-2222-4333-8444-555555555555}";
    static constexpr const char *Template = "{aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee}";

    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        // Set before the hub is created below; TearDown() puts the timings back.
        useShortHubTimings();
        sensor = std::make_unique<emulator::SensorEmulator>(emulator::SensorIdentity(), QHostAddress("127.0.0.1"));
        sensor->setHeartbeatInterval(0);
        ASSERT_TRUE(sensor->start()) << qPrintable(sensor->errorString());
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, QSize(8, 4));
        runner = std::make_unique<HubRunner>(HubRunner::workspaceParam());
        runner->hub->connectToDevice("", "127.0.0.1", 0);
        // A failed connection ends SetUp() here, and the test body is then not run.
        ASSERT_EQ(msgcode(runner->waitFor([](const QJsonObject &m) { return isConnectResponse(m); })), 0);
        // Shared with the handler, which is how element() sees what the handler has loaded.
        config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
        handler = std::make_unique<CustRequestHandler>(config, runner->hub, nullptr);
        // Well below the 5000 ms that waitForReports() waits by default.
        handler->setRequestTimeoutMs(400);
        // Adds one line per callback, starting with the name of the order. For GetExceptNote, an
        // entry whose fields 3 and 4 are a and b adds " a/b" to it.
        handler->setRequestCallback([this](XEnum::OrderKey order, XStruct::ResultBack result) {
            QString line = XEnum::toQString(order);
            if (order == XEnum::OrderKey::GetExceptNote) {
                // The pointer is followed for this order only, and each entry needs at least five
                // fields.
                for (const XStruct::DamagedConfigEntry &entry : *result.damagedEntries)
                    line += QLatin1Char(' ') + entry.at(3) + QLatin1Char('/') + entry.at(4);
            }
            reports.append(line);
        });
        // As the workspace: a sensor message with an Order in its Content goes to the handler with its picture.
        QObject::connect(
            runner->hub.get(), &CommuniManager::signalCommuniManagerToControl, &receiver,
            [this](const QJsonObject &message, const QByteArray &image) {
                // A message without Content gives an empty object here and is passed over. The
                // connection is queued, so this runs only once the event loop does, for example
                // inside waitForReports().
                const QJsonObject content = message.value("Content").toObject();
                if (message.value("Order").toString() == "Transmit" && content.contains("Order"))
                    handler->handleRequest(content.value("Order").toString(),
                                           comm::withCameraImageText(message, image));
            },
            Qt::QueuedConnection);
    }

    void TearDown() override
    {
        // Taken down in reverse order of creation: the handler uses the hub, and the responder
        // holds a reference to the sensor. GoogleTest calls TearDown() even after SetUp() has
        // failed, and reset() on an empty pointer does nothing.
        handler.reset();
        runner.reset();
        responder.reset();
        sensor.reset();
        restoreHubTimings();
    }

    // A minimal tool record without regions; tool("{1}", 3) is named "tool {1}" and has an empty
    // mask path.
    static QJsonObject tool(const QString &uuid, int type, const QString &maskPath = QString())
    {
        return { { "Uuid", uuid }, { "Name", "tool " + uuid }, { "Type", type }, { "CorrMaskPath", maskPath } };
    }

    // The sensor's configuration: project Project current, with one template of the given tools.
    void configure(const QList<QJsonObject> &tools, const QString &picturePath = QString())
    {
        // The nested values are copies, so the changed element is put back level by level up to
        // the project.
        QJsonObject project = emulator::projectObject(Project, "P", Template, tools);
        QJsonArray templates = project.value("TemplateList").toArray();
        QJsonObject templ = templates.at(0).toObject();
        QJsonArray elements = templ.value("ElementList").toArray();
        QJsonObject element = elements.at(0).toObject();
        element.insert("SrcSavePath", picturePath);
        element.insert("SrcRawMd5", "md5-of-picture");
        elements[0] = element;
        templ.insert("ElementList", elements);
        templates[0] = templ;
        project.insert("TemplateList", templates);
        // A reference, so that the inserts below change the responder's own configuration.
        QJsonObject &configuration = responder->configuration();
        configuration.insert("CurrentProjectId", Project);
        configuration.insert("CurrentProjectConfig", project);
        QJsonArray index = configuration.value("ProjectIndexList").toArray();
        // Appended, not replaced: a second call in the same test adds another entry with this
        // Uuid, while the current project is overwritten.
        index.append(QJsonObject { { "Uuid", Project }, { "Name", "P" }, { "SerialNumber", 1 }, { "Type", 0 } });
        configuration.insert("ProjectIndexList", index);
    }

    // Sends the configuration as it stands at the call, so changes to it have to come first.
    void pushGet() { responder->pushReport("Get", QJsonObject { { "ConcreteReply", responder->configuration() } }); }

    bool waitForReports(int count, int ms = 5000)
    {
        // qWaitFor() runs the event loop while it waits, which the queued connection needs. The
        // count covers all lines since reports was last cleared, not just new ones.
        return QTest::qWaitFor([&] { return reports.size() >= count; }, ms);
    }

    QList<QJsonObject> fetches() const { return sensor->receivedWithOrder("GetTemplateImage"); }

    // Valid only after a project with a template and an element has been loaded, as at(0) does not
    // allow an empty list.
    const XStruct::ElementData &element() const
    {
        return config->currentProjectConfig().TemplateList.at(0).ElementList.at(0);
    }

    std::unique_ptr<emulator::SensorEmulator> sensor;
    std::unique_ptr<emulator::WorkspaceResponder> responder;
    std::unique_ptr<HubRunner> runner;
    std::shared_ptr<ConfigData> config;
    std::unique_ptr<CustRequestHandler> handler;
    // Context object of the hub connection; the queued calls run in its thread.
    QObject receiver;
    QStringList reports;
};

} // namespace kavrin::test
