// The circle find tool's parameter page: the circle between two drawn circles, its judgement by score, diameter,
// circularity and target count, its test runs and the found circles' read-outs.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/circleedgeparts.h"
#include "toolpages/pageruns.h"

#include <QPointF>

#include <memory>

class FoldPushButton;

namespace Ui {
class ShapeFindCircle;
}

class ShapeFindCircle : public ToolWidget
{
    Q_OBJECT

public:
    ShapeFindCircle(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                    QWidget *parent = nullptr);
    ~ShapeFindCircle() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override;
    void onceTestHandler() override;
    void updateOnceTestHandler() override;
    void displayOnceTestHandler() override;
    void cycleTestHandler() override;
    void offlineOnceTestRequest(const OfflineImageInfo &image) override;
    void confirm() override;
    void updateToolData(const XStruct::ToolData &record) override { current_tool_data = record; }
    void updateToolResult(QJsonObject result) override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override { }
    void showJudgeResult(int score) override;
    void syncPositionCorrection(const XStruct::ToolData &record) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool getDefaultExcludeRoi(XStruct::RoiData &out) override;
    void setRoiInfo(XStruct::RoiData roi) override;
    bool flagRoisOnLoad() override { return true; }
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;

    // Reads a pushed result; false (result empty) unless it is whole and both Status keys are true.
    bool getResultInfoFromResult(const QJsonObject &result);
    const FoundCircle &resultInfo() const { return m_result; }
    bool followsPositionCorrection() const { return m_followsPositionCorrection; }

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_pushButton_highLevel_para_circle_clicked();
    void on_pushButton_cancel_highLevel_param_clicked();
    void on_pushButton_confirm_highLevel_param_clicked();
    void on_pushButton_highLevel_para_ring_clicked() { }

private:
    void initWindow();
    void connectWidgets();
    void retitleFolds();
    void toggleFold(FoldPushButton *fold, QWidget *group);
    void setUpScoreSlider();
    void switchFindMode(bool ring);
    // Drops "校准" while the project has no calibration file, puts it back once it has one.
    void applyCalibrationRule();
    // The mode the record takes: the combo's, or the loaded one while the combo shows none.
    int diameterMode() const;
    void swapDiameters();
    // The tool centre and the radii from the view's ROIs, read once per run.
    XStruct::RoiDataList readCircles();
    void writeSearch(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const;
    void writeJudgement(XStruct::ToolData &record) const;
    // The groups a run writes, by run.
    RecordWriteBack writeBackStep(bool pattern, bool judgement);

    Ui::ShapeFindCircle *ui;
    std::unique_ptr<EdgeParamsPanel> m_panel;
    CircleRadiusEditors m_radii;
    SingleSlider *m_scoreSlider = nullptr;
    int m_findMode = 0;
    int m_loadedDiameterMode = 0;
    QPointF m_toolCentre;
    bool m_followsPositionCorrection = false;
    FoundCircle m_result;
};
