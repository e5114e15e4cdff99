// The colour blob area tool's parameter page: relative or absolute area limits, judgement, its colour extraction
// editor and its tests.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/blobruns.h"
#include "toolpages/pageruns.h"

class BlobExtractionEditor;
class DoubleSlider;

namespace Ui {
class AlgColorBlobArea;
}

class AlgColorBlobArea : public ToolWidget
{
    Q_OBJECT

public:
    AlgColorBlobArea(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                     IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~AlgColorBlobArea() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    TestOrder testOrder(TestKind kind) const override { return blobTestOrder(kind); }
    QJsonObject sendExtra(TestKind kind) const override { return blobTestExtra(kind); }
    // The widget set and the extraction values the editor's confirm left in current_tool_data.
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override;
    void resetParamWidgets() override;
    void showJudgeResult(int score) override;
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;
    void updateRoiShapeSelector(const XStruct::RoiDataList &list) override;
    void slotRoiDataChanged() override;
    void slotColorPicked(QRgb color, bool add) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool flagRoisOnLoad() override { return true; }

    // The editor switch: 1 opens the colour extraction editor, 0 returns to the main page.
    void enterExtractionEditor(int open);
    bool renderBlobPointsOnce();
    BlobExtractionEditor *editor() const { return m_editor; }
    DoubleSlider *relativeAreaSlider() const { return m_relativeArea; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The image's pixel count: the absolute limits' upper bound.
    int pixelCount() const;
    void setUseMainImage(bool use);
    void writeWidgets(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const;
    void absLimitFinished(bool lowEdited);
    void retranslateForm();

    Ui::AlgColorBlobArea *ui;
    BlobExtractionEditor *m_editor = nullptr;
    DoubleSlider *m_relativeArea = nullptr;
};
