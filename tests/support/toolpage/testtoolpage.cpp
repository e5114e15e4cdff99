// A small tool page that follows the test request contract.
#include "support/toolpage/testtoolpage.h"

#include "model/xenum.h"

namespace kavrin::test {

TestToolPage::TestToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage)
    : m_config(std::move(config))
    , m_link(std::move(link))
    , m_imagePage(imagePage)
{
    tool_type = int(XEnum::ToolType::FigureCounter);
    tool_level = 0;
    tool_name = XEnum::toQString(XEnum::ToolType::FigureCounter);
}

void TestToolPage::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                                 bool isNewTool)
{
    widgets_ready = false;
    current_tool_data = record;
    template_uuid = templateUuid;
    tool_uuid = toolUuid;
    is_new_tool = isNewTool;
    tool_name = record.Name;
    widgets_ready = true;
    calls << QStringLiteral("updateWindows(%1)").arg(isNewTool);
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
    calls << QStringLiteral("showJudgeResult(%1)").arg(score);
}

void TestToolPage::confirm()
{
    current_tool_data.Type = tool_type;
    if (m_imagePage && m_imagePage->imageView())
        m_imagePage->imageView()->getRoiDataList(current_tool_data.RoiDataList);
    for (XStruct::TemplateData &templ : m_config->currentProjectConfig().TemplateList) {
        if (templ.Uuid != template_uuid || templ.ElementList.isEmpty())
            continue;
        XStruct::ToolDataList &tools = templ.ElementList.first().ToolDataList;
        for (XStruct::ToolData &tool : tools) {
            if (tool.Uuid == current_tool_data.Uuid) {
                tool = current_tool_data;
                return;
            }
        }
        tools.append(current_tool_data);
    }
}

bool TestToolPage::getDefaultSearchRoi(XStruct::RoiData &out)
{
    if (!m_imagePage)
        return false;
    out.isSearchArea = true;
    out.shape = int(XEnum::RoiShape::Rect);
    out.shapeParams = { double(search_margin_left),
                        double(search_margin_top),
                        double(m_imagePage->imageSize().width() - search_shrink_width),
                        double(m_imagePage->imageSize().height() - search_shrink_height),
                        0,
                        0,
                        0,
                        0,
                        0,
                        0 };
    return true;
}

bool TestToolPage::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    if (!m_imagePage)
        return false;
    out.algType = XEnum::toQString(XEnum::ToolType(tool_type));
    out.shape = roiType == 1 ? int(XEnum::RoiShape::Circle) : int(XEnum::RoiShape::RotatedRect);
    out.shapeParams = { 100, 80, 40, 30, default_roi_angle, 0, 0, 0, 0, 0 };
    return true;
}

void TestToolPage::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    ++offlineRequests;
    if (!canSend)
        return;
    QJsonObject extra;
    QString posCorrectUuid;
    extra.insert("PosCorrectConfig",
                 getPositionCorrectConfig(m_config, m_config->currentProjectConfig(), posCorrectUuid));
    extra.insert("PosCorrectToolUuid", posCorrectUuid);
    constructOfflineCommandJson(extra, image.pixmap, m_config->deviceInfo().channels > 1);
    offline_ready = false;
    sendTest(QStringLiteral("AlgorOfflineOnceTestRun"), extra);
}

void TestToolPage::sendTest(const QString &order, const QJsonObject &extra)
{
    ProjectConfig project = m_config->currentProjectConfig();
    project.CurrentTemplateId = template_uuid;
    QJsonObject content = extra;
    content.insert(XEnum::toQString(XEnum::RequestParamKey::ToolUuid), tool_uuid);
    content.insert(XEnum::toQString(XEnum::RequestParamKey::TestContent),
                   m_config->projectConfigToJson(getTemporaryProject(current_tool_data, project)));
    m_link->slotControlToCommuniManager(m_config->makeRequestEnvelope(content, order));
}

} // namespace kavrin::test
