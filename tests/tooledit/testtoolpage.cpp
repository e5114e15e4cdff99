// A small tool page that follows the test request contract.
#include "testtoolpage.h"

#include "model/xenum.h"

namespace kavrin::test {

// Plays the part of a tool page with no widgets of its own. updateWindows stores the record and
// its uuids, and the test handlers later read that state when sendTest packs it with the working
// project into one request for the hub. updateWindows therefore has to run before a test is sent,
// or the request carries empty uuids.
TestToolPage::TestToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link)
    : m_config(std::move(config))
    , m_link(std::move(link))
{
    tool_type = int(XEnum::ToolType::FigureCounter);
    tool_level = 0;
    tool_name = XEnum::toQString(XEnum::ToolType::FigureCounter);
}

void TestToolPage::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                                 bool isNewTool)
{
    // Held false while the fields are swapped, so code that checks the flag does not take a mix of
    // two tools for one.
    widgets_ready = false;
    current_tool_data = record;
    template_uuid = templateUuid;
    tool_uuid = toolUuid;
    is_new_tool = isNewTool;
    tool_name = record.Name;
    widgets_ready = true;
}

void TestToolPage::cycleTestHandler()
{
    if (offline_test_mode)
        offlineCycleTestRun();
    else
        sendTest(QStringLiteral("AlgorTemplateSourceCycle"));
}

void TestToolPage::showJudgeResult(int score)
{
    onOfflineOnceTestFinished();
    scores.append(score);
}

void TestToolPage::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    ++offlineRequests;
    if (!canSend)
        return;
    QJsonObject extra;
    QString posCorrectUuid;
    // Receives posCorrectUuid while it is still empty; the uuid is read just below, so this call
    // must come first.
    extra.insert("PosCorrectConfig",
                 getPositionCorrectConfig(m_config, m_config->currentProjectConfig(), posCorrectUuid));
    extra.insert("PosCorrectToolUuid", posCorrectUuid);
    constructOfflineCommandJson(extra, image.pixmap, m_config->deviceInfo().channels > 1);
    offline_ready = false;
    sendTest(QStringLiteral("AlgorOfflineOnceTestRun"), extra);
}

void TestToolPage::sendTest(const QString &order, const QJsonObject &extra)
{
    // A copy, so choosing the template here leaves the working project's own choice alone.
    ProjectConfig project = m_config->currentProjectConfig();
    project.CurrentTemplateId = template_uuid;
    QJsonObject content = extra;
    // Inserted after extra was copied, so an equal key in extra is overwritten.
    content.insert(XEnum::toQString(XEnum::RequestParamKey::ToolUuid), tool_uuid);
    content.insert(XEnum::toQString(XEnum::RequestParamKey::TestContent),
                   m_config->projectConfigToJson(getTemporaryProject(current_tool_data, project)));
    m_link->slotControlToCommuniManager(m_config->makeRequestEnvelope(content, order));
}

} // namespace kavrin::test
