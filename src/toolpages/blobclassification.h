// The blob classification tool's parameter page: the blob area range (relative or in pixels), its blob-area editor
// with the extraction preview, its tests and the measured area.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/pageruns.h"

class BlobAreaControls;
class BlobExtractionEditor;

namespace Ui {
class BlobClassification;
}

class BlobClassification : public ToolWidget
{
    Q_OBJECT

public:
    BlobClassification(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                       IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~BlobClassification() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    void onceTestHandler() override;
    void updateOnceTestHandler() override;
    void cycleTestHandler() override;
    void offlineOnceTestRequest(const OfflineImageInfo &image) override;
    void confirm() override;
    void updateToolData(const XStruct::ToolData &record) override { current_tool_data = record; }
    void updateToolResult(QJsonObject result) override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override;
    void resetParamWidgets() override;
    void showJudgeResult(int score) override;
    void updateRoiShapeSelector(const XStruct::RoiDataList &list) override;
    void slotRoiDataChanged() override;
    void slotColorPicked(QRgb color, bool add) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool flagRoisOnLoad() override { return true; }

    // 1 opens the blob-area editor, any other value returns to the main page.
    void switchBlobAreaEditMode(int mode);
    bool renderBlobPointsOnce();
    BlobExtractionEditor *editor() const { return m_editor; }
    BlobAreaControls *controls() const { return m_controls; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The extraction of the tool ROI on the template picture as the "templ-blob-points" overlay; false without a
    // usable ROI.
    bool renderBlobPoints();
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const;
    RecordWriteBack writeBackStep() const;
    void send(const XStruct::ToolData &record, const QString &order);

    Ui::BlobClassification *ui;
    BlobAreaControls *m_controls = nullptr;
    BlobExtractionEditor *m_editor = nullptr;
};
