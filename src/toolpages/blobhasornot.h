// The blob presence tool's parameter page: area limits, blob merging, judgement, its extraction editor and its tests.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/blobruns.h"
#include "toolpages/pageruns.h"

class BlobExtractionEditor;

namespace Ui {
class BlobHasOrNot;
}

class BlobHasOrNot : public ToolWidget
{
    Q_OBJECT

public:
    BlobHasOrNot(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                 QWidget *parent = nullptr);
    ~BlobHasOrNot() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    // Offline, the template preview is off while the cycle starts.
    void offlineCycleStarting(bool starting) override;
    TestOrder testOrder(TestKind kind) const override { return blobTestOrder(kind); }
    QJsonObject sendExtra(TestKind kind) const override { return blobTestExtra(kind); }
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override;
    void resetParamWidgets() override;
    void showJudgeResult(int score) override;
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;
    void setRunControlsEnabled(bool enabled) override;
    void updateRoiShapeSelector(const XStruct::RoiDataList &list) override;
    void slotRoiDataChanged() override;
    void slotColorPicked(QRgb color, bool add) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool flagRoisOnLoad() override { return true; }
    void liveRetest() override;

    // The host tells which picture the image page shows while the tool is edited.
    void setTemplateImageShown(bool shown) override;

    // The editor switch: 1 opens the extraction editor, 0 returns to the main page.
    void enterExtractionEditor(int open);
    bool renderBlobPointsOnce();
    BlobExtractionEditor *editor() const { return m_editor; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // slot: 0 single low, 1 single high, 2 total low, 3 total high.
    void connectAreaGuard(int slot);

    Ui::BlobHasOrNot *ui;
    BlobExtractionEditor *m_editor = nullptr;
    SingleSlider *m_distanceSlider = nullptr;
    // Remembered area values: single low, single high, total low, total high.
    int m_areaValues[4] = { 0, 0, 0, 0 };
};
