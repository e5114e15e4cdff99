// The circle correction tool's parameter page: the circle edge between two drawn circles, its diameter range per
// diameter mode, its test runs and the found circle's read-outs.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/circleedgeparts.h"
#include "toolpages/pageruns.h"

#include <QPointF>

#include <memory>

class FoldPushButton;

namespace Ui {
class CircleCorrect;
}

class CircleCorrect : public ToolWidget
{
    Q_OBJECT

public:
    CircleCorrect(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                  QWidget *parent = nullptr);
    ~CircleCorrect() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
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

    // Reads a pushed result; false (result empty) unless every key is there.
    bool getResultInfoFromResult(const QJsonObject &result);
    const FoundCircle &resultInfo() const { return m_result; }
    bool hasPositionCorrection() const { return m_positionCorrection; }
    bool usesHandEyeCalibration() const { return m_useHandEyeTrans; }

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_pushButton_highLevel_para_circle_clicked();
    void on_pushButton_cancel_highLevel_param_clicked();
    void on_pushButton_confirm_highLevel_param_clicked();
    void on_pushButton_highLevel_para_ring_clicked() { }

private:
    struct DiameterRange
    {
        double low = 0;
        double high = 0;
    };

    void initWindow();
    void connectWidgets();
    void retitleFolds();
    void toggleFold(FoldPushButton *fold, QWidget *group);
    void setUpScoreSlider();
    void switchFindMode(bool ring);
    // Offers "校准" only while the project's calibration lists a hand-eye file.
    void applyHandEyeRule();
    // The remembered range of a diameter mode (0 pixels, any other calibrated units).
    DiameterRange &rangeOf(int mode);
    void showDiameterRange(int mode);
    void diameterEdited();
    int diameterMode() const;
    XStruct::RoiDataList readCircles();
    void writeSearch(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const;
    void writeJudgement(XStruct::ToolData &record) const;
    RecordWriteBack writeBackStep(bool pattern, bool judgement);

    Ui::CircleCorrect *ui;
    std::unique_ptr<EdgeParamsPanel> m_panel;
    CircleRadiusEditors m_radii;
    SingleSlider *m_scoreSlider = nullptr;
    int m_findMode = 0;
    QPointF m_toolCentre;
    DiameterRange m_pixelRange { 0, 1024 };
    DiameterRange m_calibratedRange;
    int m_loadedDiameterMode = 0;
    bool m_useHandEyeTrans = false;
    bool m_positionCorrection = false;
    FoundCircle m_result;
};
