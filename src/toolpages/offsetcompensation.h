// The offset compensation tool's parameter page: three source tools (X, Y, angle), a translation, the cross ROI they
// give and the source regions as marks in the image view.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/pageruns.h"

#include <QHash>
#include <QPen>

class QComboBox;
class QPushButton;

namespace Ui {
class OffsetCompensation;
}

class OffsetCompensation : public ToolWidget
{
    Q_OBJECT

public:
    OffsetCompensation(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                       IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~OffsetCompensation() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    TestOrder testOrder(TestKind kind) const override { return displayingTestOrder(kind); }
    void updateToolResult(QJsonObject result) override;
    void setEditEnabled(bool enabled) override { edit_enabled = enabled; }
    void initUiState() override;
    void showJudgeResult(int score) override { Q_UNUSED(score) }
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    void setRoiInfo(XStruct::RoiData roi) override;

    // The cross at the sources' benchmark moved by the translation; no ROI when a source is unknown.
    void resetCrossRoi();
    // Draws the last tool ROI of the source tool as the named mark.
    void paintSourceToolRoi(const QString &sourceUuid, const QString &itemName, const QPen &pen, bool visible);
    // The translation and the three sources into a record.
    void fillToolData(XStruct::ToolData &record) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    // A source tool's benchmark as the page saw it when a tool was opened.
    struct Benchmark
    {
        double x = 0;
        double y = 0;
        double angle = 0;
    };
    // One source: its combo box, show button, mark name suffix and pen.
    struct Source
    {
        QComboBox *combo = nullptr;
        QPushButton *show = nullptr;
        const char *suffix = "";
        QPen pen;
    };
    enum Axis { AxisX = 0, AxisY = 1, AxisAngle = 2 };

    void sourceChanged(int axis);
    void paintSourceMark(int axis);
    void onFoldButtonClicked();
    QString sourceUuid(int axis) const;
    bool isKnownSource(int axis) const;
    // The editor of an axis gets the range that keeps the point inside the picture, for a benchmark coordinate.
    void setOffsetRange(int axis, double benchmark);
    XStruct::RoiData crossRoi(double x, double y, double angle) const;
    // Writes the pattern, the page and the ROIs into a record of a run.
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;

    Ui::OffsetCompensation *ui;
    QHash<QString, Benchmark> m_sources;
    Source m_source[3];
    double m_tolerance = 0.001;
};
