// What the pattern pages share (classification, position correction, figure counter and presence): the form's
// common groups, the sub-pages, the template editor and mask upload, the overlays, the default ROIs, the five test
// runs and the benchmark.
#pragma once

#include "tooledit/toolwidget.h"

#include <QList>
#include <QPair>
#include <QPen>

#include <climits>

class EditableNumberWidget;
class FoldPushButton;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class TemplateEditWidget;

class FigureToolPage : public ToolWidget
{
    Q_OBJECT

public:
    enum SubPage { PageMain = 0, PageTemplateEdit = 1, PageRunParams = 2, PageFixedBenchmark = 3 };

    FigureToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                   QWidget *parent = nullptr);

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    // A display run too; offline with the position correction when the page sends it.
    TestOrder testOrder(TestKind kind) const override;
    void confirm() override;
    void updateToolResult(QJsonObject result) override;
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override;
    void showJudgeResult(int score) override;
    void slotRoiDataChanged() override;
    void resetParamWidgets() override;
    void requestTrainOnce() override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool getDefaultSearchRoi(XStruct::RoiData &out) override;

    // Shows a sub-page (SubPage; anything else is the main page) with its view set-up.
    void showSubPage(int page);
    int currentSubPage() const;
    // Checks the mode's button; a mode without a button changes nothing on this page's terms (modeKeepsChoice).
    void setModeType(int mode);
    // The checked mode button's index, -1 when none is checked.
    int modeType() const;
    // The widget values, the mask members and the benchmark into a record.
    void writeParamsToToolData(XStruct::ToolData &tool);
    // Uploads the view's edge-erase mask and asks for a training when the sensor took it.
    void requestForUpdateTrainMask();
    // The tool ROI outlines and the benchmark cross as the page's overlays.
    void drawToolRoiAndBenchmark();
    void drawBenchmarkCross(const QString &name, const QPen &pen, double x, double y, double angle);
    // The names of the page's overlays in the view.
    QString toolRoiItemName() const { return toolItemName("tool-roi"); }
    QString benchmarkItemName() const { return toolItemName("benchmark"); }
    // The template editor's shape choice: asks the host for the default ROI of that shape unless the tool ROI has it.
    void onSwitchRoiType(int roiType);
    // Restarts the live re-test, but only while the device runs cyclically.
    void restartLiveTestTimer();
    // The live re-test's timer: the page's own parameter timer, or else the base's live-test timer.
    QTimer *paramTimer() const;
    // The name of one of the page's overlays: "<tool uuid>-<suffix>".
    QString toolItemName(const char *suffix) const;
    TemplateEditWidget *templateEditor() const { return m_templateEditor; }
    SingleSlider *similaritySlider() const { return m_similaritySlider; }
    SingleSlider *sensitivitySlider() const { return m_sensitivitySlider; }
    DoubleSlider *followAngleSlider() const { return m_followAngleSlider; }

protected:
    // The form's widgets the shared steps use, set by the page constructor after setupUi.
    struct Form
    {
        QLabel *title = nullptr;
        QLabel *titleIcon = nullptr;
        QStackedWidget *stack = nullptr;
        QList<QPair<FoldPushButton *, QWidget *>> folds; // headers of the main page and their groups
        QList<FoldPushButton *> titleHeaders; // headers that only carry a title
        FoldPushButton *startsFolded = nullptr; // a header in the folded look at first while its group shows
        QList<QPushButton *> modeButtons; // index = ModeType
        QPushButton *templateEditEnter = nullptr;
        QWidget *templateEditHost = nullptr;
        QWidget *followAngleSliderHost = nullptr;
        EditableNumberWidget *followLow = nullptr;
        EditableNumberWidget *followHigh = nullptr;
        QRadioButton *customEnable = nullptr;
        QPushButton *customEdit = nullptr;
        QWidget *similarityHost = nullptr;
        QLabel *score = nullptr;
        EditableNumberWidget *timeout = nullptr;
        QLabel *ignorePolarityLabel = nullptr;
        QRadioButton *ignorePolarity = nullptr;
        QComboBox *vague = nullptr;
        QWidget *sensitivityHost = nullptr;
        QPushButton *cancelRunParams = nullptr;
        QPushButton *confirmRunParams = nullptr;
        QList<QScrollArea *> scrollAreas;
        QList<QWidget *> editRows; // enabled by setEditEnabled
        QPushButton *filterOk = nullptr; // the result judgement buttons ("FilterResult"), on the forms that have them
        QPushButton *filterNg = nullptr;
        QLabel *algorithmTime = nullptr; // lb_algorCost, on the forms that have it
        bool sensitivityEndTexts = false; // the sensitivity slider shows "低" and "高" at its ends, no value box
        bool ownParamTimer = false; // the re-test runs on a parameter timer of the page's own
        bool searchAreaOnly = true; // the main and run-parameter sub-pages show and edit the search area alone
        bool runParamsEditing = true; // the run-parameter sub-page sets the tool-parameter editing flag
        // The run-parameter sub-page works on the three run fields of current_tool_data (cancel reloads them, OK
        // stores them) rather than on a backup copy of the record (cancel restores, OK writes every parameter).
        bool runParamsOnRecord = false;
    };
    // The widgets both pattern forms name alike; a page adds its own to the result.
    template<typename UiForm> static Form sharedForm(UiForm *ui)
    {
        Form form;
        form.title = ui->label_title_text;
        form.stack = ui->stackedWidget;
        form.folds = { { ui->foldpushButton_template_setting, ui->widget_template_setting },
                       { ui->foldpushButton_search_setting, ui->widget_search_setting },
                       { ui->foldpushButton_run_setting, ui->widget_run_setting } };
        form.titleHeaders = { ui->foldpushButton_run_params };
        form.startsFolded = ui->foldpushButton_template_setting;
        form.modeButtons = { ui->pushButton_highSpeed, ui->pushButton_standard };
        form.templateEditEnter = ui->pushButton_template_edit_enter;
        form.templateEditHost = ui->widget_template_edit;
        form.followAngleSliderHost = ui->widget_follow_angle_slider;
        form.followLow = ui->widget_follow_angle_low;
        form.followHigh = ui->widget_follow_angle_high;
        form.customEnable = ui->radioButton_custom_params_enable;
        form.customEdit = ui->pushButton_custom_params_edit;
        form.similarityHost = ui->widget_similarity_edit;
        form.score = ui->label_score;
        form.timeout = ui->widget_algorithm_timeout_edit;
        form.ignorePolarityLabel = ui->label_ignore_polarity;
        form.ignorePolarity = ui->radioButton_ignore_polarity;
        form.vague = ui->comboBox_vague_math;
        form.sensitivityHost = ui->widget_sensitivity_edit;
        form.cancelRunParams = ui->pushButton_cancel_run_params;
        form.confirmRunParams = ui->pushButton_confirm_run_params;
        form.scrollAreas = { ui->scrollArea_template_setting, ui->scrollArea_template_edit, ui->scrollArea_run_params };
        form.editRows = { ui->widget_mode_type, ui->widget_template_edit_enter };
        return form;
    }
    // The figure counter and presence forms: the shared widgets, three modes, the judgement buttons and the
    // algorithm time; their own parameter timer, and the run parameters kept in current_tool_data.
    template<typename UiForm> static Form judgingForm(UiForm *ui)
    {
        Form form = sharedForm(ui);
        form.titleIcon = ui->label_title_icon_figure_locate;
        form.modeButtons << ui->pushButton_highAccuracy;
        form.editRows << ui->widget_fixed_benchmark_enter;
        form.filterOk = ui->pushButton_filter_ok;
        form.filterNg = ui->pushButton_filter_ng;
        form.algorithmTime = ui->lb_algorCost;
        form.sensitivityEndTexts = true;
        form.ownParamTimer = true;
        form.runParamsOnRecord = true;
        return form;
    }
    void setForm(const Form &form);
    // The ROI kind name every ROI of this page carries.
    virtual QString algType() const = 0;
    // The Level confirm writes; KeepLevel leaves the stored one.
    static constexpr int KeepLevel = INT_MIN;
    virtual int confirmLevel() const = 0;
    // Whether the offline test carries the position-correction tool of the project.
    virtual bool offlineWithPosCorrect() const = 0;
    // True: a mode without a button leaves the checked one (the buttons stay exclusive); false: none stays checked.
    virtual bool modeKeepsChoice() const = 0;
    // The page's own fields, after the shared ones.
    virtual void loadPageFields(const XStruct::ToolData &record) { Q_UNUSED(record) }
    virtual void resetPageFields() { }
    virtual void writePageFields(XStruct::ToolData &record) { Q_UNUSED(record) }
    // The run-parameter sub-page: what entering takes, what cancel restores from and what OK stores.
    virtual void enterRunParams();
    virtual void cancelRunParams();
    virtual void confirmRunParams();
    // A sub-page of the page's own (beyond the three shared ones); true when it handled index.
    virtual bool showOwnSubPage(int index)
    {
        Q_UNUSED(index)
        return false;
    }
    // True for a sub-page that switches the offline image strip off because it works on the template image.
    virtual bool subPageUsesTemplate(int index) const
    {
        Q_UNUSED(index)
        return false;
    }
    // Writes RunMode into a record a run or confirm writes; projectRun: a repeat, display or cycle run.
    virtual void writeRunMode(XStruct::ToolData &record, bool projectRun) const
    {
        Q_UNUSED(record)
        Q_UNUSED(projectRun)
    }
    // Called when a result brought a benchmark.
    virtual void benchmarkUpdated() { }
    virtual void retranslateForm() = 0;
    void changeEvent(QEvent *event) override;
    // The run-parameter widgets set from a record's Sensitivity, PassLevelCount and IgnorePolarityEnable.
    void loadRunParams(const XStruct::ToolData &record);
    // The benchmark of a result into current_tool_data and the overlays; a result without one is logged and kept.
    void takeBenchmark(const QJsonObject &result);
    // The score in its judgement colour.
    void showScore(int score, bool ok);
    bool inCycle() const;

    Form m_form;
    QPen m_toolRoiPen;
    QPen m_benchmarkPen;

private:
    void applyFoldTitles();
    void onFoldButtonClicked();
    void followEditFinished(bool lowEdited);
    void applySensitivityEndTexts();
    // ROI view set-up of the main and run-parameter sub-pages (search area alone, editable) with the overlays.
    void showMainViewState();
    // A record of a run or confirm: the time-out shown (a re-test follows its edit), the pattern, the widget values,
    // RunMode and the ROIs; projectRun: a repeat, display or cycle run.
    void writeRunRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, bool projectRun);
    void writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind) override;

    SingleSlider *m_similaritySlider = nullptr;
    SingleSlider *m_sensitivitySlider = nullptr;
    DoubleSlider *m_followAngleSlider = nullptr;
    TemplateEditWidget *m_templateEditor = nullptr;
    QTimer *m_paramTimer = nullptr;
};
