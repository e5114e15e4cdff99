// The width measurement tool's parameter page: its parameters, its test runs and the pick of the reference edge pair.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/pageruns.h"

#include <QJsonArray>
#include <QPointF>

class QButtonGroup;
class ThresholdRange;

namespace Ui {
class WidthDetection;
}

class WidthDetection : public ToolWidget
{
    Q_OBJECT

public:
    WidthDetection(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                   QWidget *parent = nullptr);
    ~WidthDetection() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    // "AlgorWidthDetectionFormat" on the sensor; the cycle and the offline run on the project's records, unstamped.
    TestOrder testOrder(TestKind kind) const override;
    QJsonObject sendExtra(TestKind kind) const override;
    void confirm() override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override { }
    void showJudgeResult(int score) override;
    void setEdgeWidth(double width) override;
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool isTrainRequired() override { return false; }
    bool flagRoisOnLoad() override { return true; }

    // The reference width (WidthEdgeValue) the next write-back stores.
    double edgeWidth() const { return m_edgeWidth; }
    // The selected pair of edges, as indexes into the last result's edge list.
    int targetIndex1() const { return m_targetIndex1; }
    int targetIndex2() const { return m_targetIndex2; }
    // The end points of an edge entry; the zero line when a key is missing.
    static QLineF edgeLine(const QJsonObject &edge);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyLevelPreset(int level);
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;
    bool pairValid() const;
    void moveEdge(bool wider);
    void enterEdgeSetting();
    void confirmEdgeSetting();
    void showMainView(bool main);
    void setTargetSelecting(bool on);

    Ui::WidthDetection *ui;
    SingleSlider *m_sensitivitySlider = nullptr;
    ThresholdRange *m_width = nullptr;
    QButtonGroup *m_filterGroup;
    double m_edgeWidth = 0.0;
    QButtonGroup *m_sensitivityLevelGroup;
    QJsonArray m_edgeList;
    int m_targetIndex1 = 0;
    int m_targetIndex2 = 0;
};
