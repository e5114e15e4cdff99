// The circle presence tool's parameter page: its parameters, its test runs, its exclude circle and the reference
// circle the user steps to among the last result's circles.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/pageruns.h"

#include <QJsonArray>

class QButtonGroup;
class ThresholdRange;

namespace Ui {
class CircleHasOrNot;
}

class CircleHasOrNot : public ToolWidget
{
    Q_OBJECT

public:
    CircleHasOrNot(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                   QWidget *parent = nullptr);
    ~CircleHasOrNot() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override;
    // "AlgorTemplateCircleFormat" on the sensor; offline on the project's records, stamped.
    TestOrder testOrder(TestKind kind) const override;
    QJsonObject sendExtra(TestKind kind) const override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override { }
    void showJudgeResult(int value) override;
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;
    void updateExcludeButtons() override;
    void setRunControlsEnabled(bool enabled) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool isTrainRequired() override { return false; }
    bool flagRoisOnLoad() override { return true; }

    // The circles of the last result taken (the sensor's target last) and the index of the reference circle.
    QJsonArray circleList() const { return m_circleList; }
    int circleIndex() const { return m_curCircleIndex; }
    // What the next write-back stores as TargetRadius: the reference circle's radius in single precision, or the
    // loaded record's own value when there is no valid reference circle.
    double referenceRadius() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;
    void applyCircleButtonRule();
    void showView(QWidget *area);
    void openExcludeView();
    void addExclude();
    void deleteExclude();
    void closeExcludeView();
    void openReferenceView();
    void closeReferenceView();
    void applyLevelPreset(int level);
    void stepSmaller();
    void stepLarger();
    void markCircle();
    void setCandidateSelecting(bool on);

    Ui::CircleHasOrNot *ui;
    SingleSlider *m_sensitivitySlider = nullptr;
    ThresholdRange *m_diameter = nullptr;
    QButtonGroup *m_sensitivityLevelGroup;
    QJsonArray m_circleList;
    int m_curCircleIndex = 0;
};
