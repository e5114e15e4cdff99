// The template step on a real hub linked to the emulated sensor, with a recording workspace and image page.
#pragma once

#include "comm/hub/hubfixture.h"
#include "model/configdata.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"
#include "support/private_network.h"
#include "tooledit/formtemplateitem.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/templatestepworkspace.h"
#include "widgets/modalexec.h"

#include <QHostAddress>
#include <QObject>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kavrin::test {

// Records every call as "name(arguments)".
class RecordingStepWorkspace : public ITemplateStepWorkspace
{
public:
    QWidget *messageParent() override { return nullptr; }
    // This and hasTemplateImage are plain queries and leave no entry in calls.
    QSize imageSize() const override { return size; }
    bool hasTemplateImage() const override { return ready; }
    void setHasTemplateImage(bool on) override
    {
        // The flag is stored as well as recorded, so the page reads its own change back through
        // hasTemplateImage.
        ready = on;
        calls.append(QStringLiteral("setHasTemplateImage(%1)").arg(on));
    }
    void showWaitingSpin(const QString &text, bool show) override
    {
        calls.append(QStringLiteral("showWaitingSpin(%1,%2)").arg(text).arg(show));
    }
    int stopRun(bool quiet) override
    {
        // A bool is written as 1 or 0, so a quiet stop reads stopRun(1).
        calls.append(QStringLiteral("stopRun(%1)").arg(quiet));
        return 0;
    }
    int requestImageCapture() override
    {
        calls.append(QStringLiteral("requestImageCapture()"));
        return 0;
    }
    void editToolData(const XStruct::ToolData &tool) override
    {
        // Only the uuid is recorded, so tools in a test need different ones to be told apart.
        calls.append(QStringLiteral("editToolData(%1)").arg(tool.Uuid));
    }
    void addTool(int toolType) override { calls.append(QStringLiteral("addTool(%1)").arg(toolType)); }
    void showUnableWarning() override { calls.append(QStringLiteral("showUnableWarning()")); }

    // Has to agree with the size in the fixtures' DeviceInfo, 4 x 2.
    QSize size { 4, 2 };
    bool ready = true;
    QStringList calls;
};

// QObject has to stay the first base, because moc requires it under multiple inheritance.
class RecordingTemplateImagePage : public QObject, public ITemplateImagePage
{
    Q_OBJECT
public:
    QSize imageSize() const override { return size; }
    // Empty until a test fills current.
    QString currentImageData() const override { return current; }
    bool hasImageView() const override { return true; }
    void setResultShowStatus(bool show) override { calls.append(QStringLiteral("setResultShowStatus(%1)").arg(show)); }
    void showTemplateImage() override { calls.append(QStringLiteral("showTemplateImage()")); }
    void templateImageConfigured(const QPixmap &pixmap) override
    {
        // The pixmap is reduced to whether it is null, which lets tests compare plain strings.
        calls.append(QStringLiteral("templateImageConfigured(%1)").arg(pixmap.isNull() ? "null" : "pixmap"));
    }
    void templateImageDeleted() override { calls.append(QStringLiteral("templateImageDeleted()")); }
    // Points to a member, so it is valid only as long as this object; tests emit through relay to
    // act as the image page.
    ImagePageSignals *signalSource() override { return &relay; }

    ImagePageSignals relay;
    QSize size { 4, 2 };
    QString current;
    QStringList calls;
};

class TemplateStepTest : public ::testing::Test
{
protected:
    // Builds from the sensor upwards: emulator, responder, connected hub, config, then the page. A
    // failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        useShortHubTimings();
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append(request.text);
            // A test may set answer to choose the reply; otherwise each box gets 1.
            return answer ? answer(request) : 1;
        });
        sensor = std::make_unique<emulator::SensorEmulator>(emulator::SensorIdentity(), QHostAddress("127.0.0.1"));
        sensor->setHeartbeatInterval(0);
        ASSERT_TRUE(sensor->start()) << qPrintable(sensor->errorString());
        // The responder is built on a reference to the sensor and so must be destroyed before it.
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, QSize(4, 2));
        runner = std::make_unique<HubRunner>(HubRunner::workspaceParam());
        runner->hub->connectToDevice("", "127.0.0.1", 0);
        // Waits for a connect response with code 0, so the page never starts on a hub that is
        // still connecting.
        ASSERT_EQ(msgcode(runner->waitFor([](const QJsonObject &m) { return isConnectResponse(m); })), 0);
        config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
        // The camera is set before the page is built on this config.
        setCamera(1);
        ProjectConfig project;
        project.Uuid = QStringLiteral("{11111111-2222-4333-8444-555555555555}");
        project.Name = QStringLiteral("P");
        config->setCurrentProjectConfig(project);
        workspace = std::make_shared<RecordingStepWorkspace>();
        page = std::make_unique<TemplateSettingPage>(config, runner->hub, &imagePage);
        page->setRequestTimeoutsForTesting(500, 500);
        page->setEquipment(workspace);
    }

    void TearDown() override
    {
        // Everything goes in the reverse order of SetUp. Resetting the page here matters because
        // boxes and answer are declared after it and would otherwise be destroyed first, while the
        // provider still uses them. Resetting a pointer that SetUp never filled does nothing.
        page.reset();
        runner.reset();
        responder.reset();
        sensor.reset();
        ModalExec::setAnswerProviderForTesting({});
        restoreHubTimings();
    }

    // Picture data must match the channel count: 4 x 2 x 1 = 8 bytes for one channel, 4 x 2 x 3 =
    // 24 for three. More than one channel also sets sizeTimes to 2.0.
    void setCamera(int channels)
    {
        DeviceInfo info;
        info.img_width = 4;
        info.img_height = 2;
        info.channels = channels;
        info.sizeTimes = channels > 1 ? 2.0 : 1.0;
        config->setDeviceInfo(info);
    }

    // Gives the config's own project, not a copy, so a test can change it in place or read what
    // the page wrote.
    ProjectConfig &project() { return config->currentProjectConfig(); }

    std::unique_ptr<emulator::SensorEmulator> sensor;
    std::unique_ptr<emulator::WorkspaceResponder> responder;
    std::unique_ptr<HubRunner> runner;
    std::shared_ptr<ConfigData> config;
    std::shared_ptr<RecordingStepWorkspace> workspace;
    RecordingTemplateImagePage imagePage;
    std::unique_ptr<TemplateSettingPage> page;
    QStringList boxes;
    std::function<int(const ModalRequest &)> answer;
};

} // namespace kavrin::test
