// The grey blob area tool's parameter page: the area range (relative or in pixels), its blob-area editor and tests.
#pragma once

#include "tooledit/toolpagehooks.h"
#include "tooledit/toolwidget.h"
#include "toolpages/pageruns.h"

class BlobAreaControls;
class BlobExtractionEditor;

namespace Ui {
class AlgBlobArea;
}

class AlgBlobArea : public ToolWidget, public IToolPageHooks
{
    Q_OBJECT

public:
    AlgBlobArea(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                QWidget *parent = nullptr);
    ~AlgBlobArea() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    void onceTestHandler() override;
    void updateOnceTestHandler() override;
    void cycleTestHandler() override;
    void offlineOnceTestRequest(const OfflineImageInfo &image) override;
    void confirm() override;
    void updateToolData(const XStruct::ToolData &record) override { current_tool_data = record; }
    void setEditEnabled(bool enabled) override;
    void initUiState() override;
    void resetParamWidgets() override;
    // The area the sensor measured (its Score), judged against both ranges.
    void showJudgeResult(int area) override;
    void updateRoiShapeSelector(const XStruct::RoiDataList &list) override;
    void slotRoiDataChanged() override;
    void slotColorPicked(QRgb color, bool add) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool flagRoisOnLoad() override { return true; }

    // IToolPageHooks: the host tells which picture the image page shows while the tool is edited.
    void setOnceTestMode(int mode) override { Q_UNUSED(mode) }
    void setLastResultContent(const QJsonObject &content) override { Q_UNUSED(content) }
    void setTemplateImageShown(bool shown) override;

    // 1 opens the blob-area editor, any other value returns to the main page.
    void showBlobAreaEdit(int mode);
    bool renderBlobPointsOnce();
    BlobExtractionEditor *editor() const { return m_editor; }
    BlobAreaControls *controls() const { return m_controls; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const;
    RecordWriteBack writeBackStep() const;

    Ui::AlgBlobArea *ui;
    BlobAreaControls *m_controls = nullptr;
    BlobExtractionEditor *m_editor = nullptr;
};
