// The circle locate tool's parameter page: its parameters, its search area, its test runs and the benchmark it keeps.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/pageruns.h"

class FoldPushButton;

namespace Ui {
class CircleLocate;
}

class CircleLocate : public ToolWidget
{
    Q_OBJECT

public:
    CircleLocate(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                 QWidget *parent = nullptr);
    ~CircleLocate() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override;
    TestOrder testOrder(TestKind kind) const override { return displayingTestOrder(kind); }
    void confirm() override;
    void updateToolResult(QJsonObject result) override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override;
    void showJudgeResult(int score) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool flagRoisOnLoad() override { return true; }

    // The find mode carried from the record (0 circle, 1 ring) and the two switch requests.
    int findMode() const { return m_findMode; }
    bool largerCircle() const { return m_largerCircle; }
    bool smallerCircle() const { return m_smallerCircle; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void initWindow();
    void connectWidgets();
    void retitleFolds();
    void toggleFold(FoldPushButton *fold, QWidget *group);
    // Restarts the parameter timer while the device runs continuously (changes that go out with the next test).
    void restartLiveTestInCycle();
    void writeParams(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const;
    // The pattern of current_tool_data and the widgets, written into a record.
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;

    Ui::CircleLocate *ui;
    SingleSlider *m_scoreSlider = nullptr;
    SingleSlider *m_overlapSlider = nullptr;
    int m_findMode = 0;
    bool m_largerCircle = false;
    bool m_smallerCircle = false;
};
