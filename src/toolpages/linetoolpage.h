// What the line find and line correction pages share: the caliper parameters, the high-level sub-page, the five
// test runs, the default ROI and the line result read-outs.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/pagefolds.h"

class EditableNumberWidget;
class FoldPushButton;
class QComboBox;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;

// The values read from one line result; all zero or false when not read.
struct LineResultInfo
{
    bool status = false;
    int score = 0;
    double angle = 0.0;
    double edgeThresholdMin = 0.0;
    double edgeThresholdMax = 0.0;
    double limitedErrorMin = 0.0;
    double limitedErrorMax = 0.0;
    bool pair = false;
    int pairScoreFirst = 0;
    int pairScoreSecond = 0;
    double pairAngleFirst = 0.0;
    double pairAngleSecond = 0.0;
    double pairDistanceMin = 0.0;
    double pairDistanceMax = 0.0;
};

class LineToolPage : public ToolWidget
{
    Q_OBJECT

public:
    LineToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                 QWidget *parent = nullptr);

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    TestOrder testOrder(TestKind kind) const override { return displayingTestOrder(kind); }
    void confirm() override;
    void updateToolResult(QJsonObject result) override;
    // No widget of these pages is locked by a run.
    void setEditEnabled(bool enabled) override { edit_enabled = enabled; }
    void initUiState() override;
    void showJudgeResult(int score) override;
    void resetParamWidgets() override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool flagRoisOnLoad() override { return true; }

    // Reads the first entry of the result's ResultList; in pair mode the edge pair keys instead of Score.
    static bool getResultInfoFromResult(LineResultInfo &info, const QJsonObject &result, bool pairMode);
    void updateEdgeResult(const QJsonObject &result);
    bool highLevelPageOpen() const { return m_highLevelOpen; }
    SingleSlider *scoreSlider() const { return m_scoreSlider; }
    SingleSlider *angleSlider() const { return m_angleSlider; }

protected:
    // The form's widgets, set by the page constructor after setupUi; the line find page's own ones stay null on
    // the line correction page.
    struct Form
    {
        QLabel *title = nullptr;
        QLabel *titleIcon = nullptr;
        QStackedWidget *stack = nullptr;
        QWidget *mainPage = nullptr;
        QWidget *highLevelPage = nullptr;
        FoldGroups folds;
        QRadioButton *pairEnable = nullptr;
        QComboBox *polarity = nullptr;
        QComboBox *selection = nullptr;
        QWidget *scoreHost = nullptr;
        QWidget *angleHost = nullptr;
        QLabel *score = nullptr;
        QLabel *angle = nullptr;
        EditableNumberWidget *timeout = nullptr;
        EditableNumberWidget *smoothness = nullptr;
        EditableNumberWidget *edgeThreshold = nullptr;
        EditableNumberWidget *limitedError = nullptr;
        QWidget *edgeThresholdScore = nullptr;
        QWidget *limitedErrorScore = nullptr;
        QWidget *lineResult = nullptr;
        QLabel *lineScore = nullptr;
        QLabel *lineAngle = nullptr;
        QLabel *edgeThresholdMin = nullptr;
        QLabel *edgeThresholdMax = nullptr;
        QLabel *limitedErrorMin = nullptr;
        QLabel *limitedErrorMax = nullptr;
        QPushButton *enter = nullptr;
        QPushButton *cancel = nullptr;
        QPushButton *confirm = nullptr;
        QList<QScrollArea *> scrollAreas;
        // Line find only.
        EditableNumberWidget *caliperWidth = nullptr;
        EditableNumberWidget *caliperNum = nullptr;
        QComboBox *fitMode = nullptr;
        QRadioButton *adaptive = nullptr;
        QRadioButton *adaptiveLine = nullptr;
        QLabel *pairScore = nullptr;
        QLabel *pairAngle = nullptr;
        QLabel *suggestMin = nullptr;
        QLabel *suggestMax = nullptr;
    };
    // The widgets both forms name alike.
    template<typename UiForm> static Form sharedForm(UiForm *ui)
    {
        Form form;
        form.title = ui->label_title_text;
        form.titleIcon = ui->label_title_icon_shape_find_line;
        form.stack = ui->stackedWidget;
        form.mainPage = ui->page_main;
        form.highLevelPage = ui->page_high_level_param_edit;
        form.folds = { { ui->foldpushButton_tool_setting, ui->widget_tool_setting },
                       { ui->foldpushButton_param_setting, ui->widget_param_setting },
                       { ui->foldpushButton_threshold_filter, ui->widget_threshold_filter },
                       { ui->foldpushButton_result_setting, ui->widget_result_setting },
                       { ui->foldpushButton_high_level_param_edit, ui->widget_high_level_param_edit } };
        form.pairEnable = ui->radioButton_pair_enable;
        form.polarity = ui->comboBox_edge_transition;
        form.selection = ui->comboBox_edge_selection_mode;
        form.scoreHost = ui->widget_score_threshold_edit;
        form.angleHost = ui->widget_angle_threshold_edit;
        form.score = ui->label_score_threshold;
        form.angle = ui->label_angle_threshold;
        form.timeout = ui->widget_algorithm_timeout_edit;
        form.smoothness = ui->widget_smoothness_edit;
        form.edgeThreshold = ui->widget_edge_threshold_edit;
        form.limitedError = ui->widget_limited_error_edit;
        form.edgeThresholdScore = ui->widget_edge_threshold_score;
        form.limitedErrorScore = ui->widget_limited_error_score;
        form.lineResult = ui->widget_line_result;
        form.lineScore = ui->label_line_score;
        form.lineAngle = ui->label_line_angle;
        form.edgeThresholdMin = ui->label_edge_threshold_score_min;
        form.edgeThresholdMax = ui->label_edge_threshold_score_max;
        form.limitedErrorMin = ui->label_limited_error_score_min;
        form.limitedErrorMax = ui->label_limited_error_score_max;
        form.enter = ui->pushButton_high_level_param_edit_enter;
        form.cancel = ui->pushButton_high_level_param_edit_cancel;
        form.confirm = ui->pushButton_high_level_param_edit_confirm;
        form.scrollAreas = { ui->scrollArea_main, ui->scrollArea_high_level_param_edit };
        return form;
    }
    // Wires the form: limits, sliders, folds, sub-page buttons and the live re-test of every parameter widget.
    void setForm(const Form &form);

    // The selection strategy a new tool gets.
    virtual int newSelectionMode() const = 0;
    // Whether a result is read as an edge pair (the pair switch's state when it arrives).
    virtual bool pairMode() const = 0;
    // Whether results are shown at all.
    virtual bool showsResults() const { return true; }
    // Whether entering and leaving the high-level sub-page, and opening a tool, ask the host for a training.
    virtual bool trainsOnSubPageChange() const = 0;
    // The pair switch and layout from FindMode.
    virtual void loadFindMode(int findMode) = 0;
    // The page's own fields, after the shared ones.
    virtual void loadPageFields(const XStruct::ToolData &record) { Q_UNUSED(record) }
    virtual void resetPageFields() { }
    // subPageRun: the single, update and display runs and confirm, which carry the sub-page state.
    virtual void writePageFields(XStruct::ToolData &record, bool subPageRun)
    {
        Q_UNUSED(record)
        Q_UNUSED(subPageRun)
    }
    virtual void retranslateForm() = 0;
    void changeEvent(QEvent *event) override;
    // The caliper width's bound: the smaller side of the device picture.
    void boundCaliperWidth();
    static void setColour(QWidget *widget, const QString &colour);

    Form m_form;

private:
    void applyFormFoldTitles();
    // The widgets, PatternPath, PatternMd5 and the ROIs into a record; subPageRun: every run but the cycle and offline.
    void writeRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, bool subPageRun);
    void writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind) override;
    void enterHighLevelPage();
    void cancelHighLevelPage();
    // Back to the main page (only with an image view), asking the host for a training when the page trains.
    void leaveHighLevelPage();

    SingleSlider *m_scoreSlider = nullptr;
    SingleSlider *m_angleSlider = nullptr;
    XStruct::ToolData m_highLevelBackup;
    bool m_highLevelOpen = false;
};
