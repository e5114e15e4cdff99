// The grey classification tool's parameter page: grey range, reverse, OK threshold, its ROI and the mask preview.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/pageruns.h"

#include <QColor>

class DoubleSlider;
class SingleSlider;

namespace Ui {
class GrayClassification;
}

class GrayClassification : public ToolWidget
{
    Q_OBJECT

public:
    GrayClassification(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                       IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~GrayClassification() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override;
    TestOrder testOrder(TestKind kind) const override { return displayingTestOrder(kind); }
    void updateToolResult(QJsonObject result) override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override { }
    void showJudgeResult(int score) override;
    void resetParamWidgets() override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool flagRoisOnLoad() override { return true; }

    // The pixels of the template picture the range selects inside the last tool ROI, shown as points.
    void previewFeatureMask(int low, int high, bool reverse);

    static const QString MaskItemName;

protected:
    void changeEvent(QEvent *event) override;

private:
    void initParamWidgets();
    void connectSignals();
    void addDefaultRoi(int shape);
    XStruct::RoiData defaultRoi(int shape) const;
    void writeParams(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const;
    // The widgets and the carried pattern and benchmark of current_tool_data, written into a record.
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;

    Ui::GrayClassification *ui;
    DoubleSlider *m_greySlider = nullptr;
    SingleSlider *m_thresholdSlider = nullptr;
    const int m_defaultTimeout = 2000;
    const int m_defaultGrayLow = 50;
    const int m_defaultGrayHigh = 180;
    const int m_defaultThreshold = 50;
    const QColor m_maskColour { 0, 255, 51, 255 };
};
