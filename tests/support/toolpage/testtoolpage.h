// A small tool page that follows the test request contract.
#pragma once

#include "comm/communimanager.h"
#include "model/configdata.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/tooltestrun.h"
#include "tooledit/toolwidget.h"

#include <QStringList>

#include <memory>

namespace kavrin::test {

// Sends its tests through its own ConfigData and hub, as every page does.
class TestToolPage : public ToolWidget
{
public:
    TestToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                 IToolImagePage *imagePage = nullptr);

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    void onceTestHandler() override { sendTest(QStringLiteral("AlgorTemplateSourceOnce")); }
    void updateOnceTestHandler() override { sendTest(QStringLiteral("AlgorTemplateSourceOnce")); }
    void cycleTestHandler() override;
    // As a page with a pause view: its display run is "AlgorTemplateDisplayOnce".
    void displayOnceTestHandler() override { sendTest(QStringLiteral("AlgorTemplateDisplayOnce")); }
    TestOrder testOrder(TestKind kind) const override { return displayingTestOrder(kind); }
    // Writes the record, with the view's ROIs, into the working project.
    void confirm() override;
    void updateToolData(const XStruct::ToolData &record) override
    {
        current_tool_data = record;
        calls << "updateToolData";
    }
    void setEditEnabled(bool enabled) override { edit_enabled = enabled; }
    void initUiState() override { }
    void setEdgeWidth(double width) override { calls << QStringLiteral("setEdgeWidth(%1)").arg(width); }
    void updateToolResult(QJsonObject result) override
    {
        calls << QStringLiteral("updateToolResult(%1)").arg(result.value("ToolUuid").toString());
    }
    void updateResultInfo(const XStruct::AlgorithmTestResult &) override { calls << "updateResultInfo"; }
    void setRunControlsEnabled(bool enabled) override { runControlsEnabled = enabled; }
    bool isTrainRequired() override { return trainRequired; }
    // A search area and a rectangular tool ROI of the image page's size.
    bool getDefaultSearchRoi(XStruct::RoiData &out) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    // As most pages do, a result first ends the offline single run.
    void showJudgeResult(int score) override;
    void offlineOnceTestRequest(const OfflineImageInfo &image) override;

    // When false the page has nothing to send (no ROI yet) and leaves offline_ready set.
    bool canSend = true;
    int offlineRequests = 0; // calls of offlineOnceTestRequest, sent or not
    QList<int> scores;
    QStringList calls; // result and record calls, in order
    bool trainRequired = true;
    bool runControlsEnabled = true;

private:
    void sendTest(const QString &order, const QJsonObject &extra = QJsonObject());

    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_link;
    IToolImagePage *m_imagePage;
};

} // namespace kavrin::test
