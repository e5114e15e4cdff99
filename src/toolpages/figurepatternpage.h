// What the figure counter and figure presence pages share: the pattern, its edit panel, overlays, runs and results.
#pragma once

#include "tooledit/toolwidget.h"

#include <QPen>

class EditableNumberWidget;
class FoldPushButton;
class QComboBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TemplateEditWidget;

// Both forms carry the same object names; a page builds its form, then calls setUpPage. The pattern is trained
// on the sensor: the page edits the pattern ROI and its edge-erase mask, uploads the mask and asks the host to
// train. Its own parameter timer repeats a test only while the sensor runs continuously.
class FigurePatternPage : public ToolWidget
{
    Q_OBJECT

public:
    enum StackPage { PageMain = 0, PageTemplateEdit = 1, PageRunParams = 2 };

    FigurePatternPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                      IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~FigurePatternPage() override;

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
    void initUiState() override;
    void slotRoiDataChanged() override;
    void resetParamWidgets() override;
    void requestTrainOnce() override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool getDefaultSearchRoi(XStruct::RoiData &out) override;
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;

    // 0 high speed, 1 standard, 2 high accuracy; any other value leaves no mode button on.
    void setModeType(int mode);
    // The widgets into a record, with the mask and benchmark carried over from current_tool_data.
    void writeParams(XStruct::ToolData &target);
    void switchPage(int page);
    int currentPage() const;
    void drawToolRoiAndBenchmark();
    void drawBenchmarkCross(const QString &name, const QPen &pen, double x, double y, double angle);
    // Uploads the edited mask; trains on success, and returns to the main page either way.
    void requestForUpdateTrainMask();
    void onSwitchRoiType(int roiType);
    // The re-test rule: (re)starts the parameter timer while the widgets are loaded and the sensor runs a cycle.
    void startParamTimer();

    QTimer *paramTimer() const { return m_paramTimer; }
    TemplateEditWidget *templateEditPanel() const { return m_templateEdit; }
    SingleSlider *similaritySlider() const { return m_similaritySlider; }
    SingleSlider *sensitivitySlider() const { return m_sensitivitySlider; }
    DoubleSlider *followAngleSlider() const { return m_followAngleSlider; }

    // The names of the page's overlays in the view.
    QString toolRoiItemName() const { return QStringLiteral("%1-tool-roi").arg(tool_uuid); }
    QString benchmarkItemName() const { return QStringLiteral("%1-benchmark").arg(tool_uuid); }

protected:
    // Binds the form's widgets by their object names, builds the sliders and the edit panel, connects everything.
    void setUpPage();
    // The page's own parameters beyond the shared ones.
    virtual void loadPageFields(const XStruct::ToolData &record) { Q_UNUSED(record) }
    virtual void writePageFields(XStruct::ToolData &record) { Q_UNUSED(record) }
    virtual void resetPageFields() { }
    // Figure presence keeps only the search area editable on its main page and marks the run parameters as editing.
    virtual bool searchAreaOnlyOnMain() const { return false; }
    virtual bool runParamsMarkEditing() const { return false; }
    virtual void retranslateForm() = 0;
    void changeEvent(QEvent *event) override;
    // The score in the judgement colour.
    void showScore(int score, bool ok);
    bool cycleRunning() const;

    template<typename T> T *formChild(const char *name) const { return findChild<T *>(QLatin1String(name)); }

    QLabel *m_title = nullptr;
    QLabel *m_score = nullptr;

private:
    void onModeClicked(int mode);
    void followAngleEdited(bool lowEdited);
    void restoreRunParams();
    void storeRunParams();
    // The main view state: the overlays, and for figure presence the search area alone editable.
    void showMainViewState();
    // The record fields every test and commit sets besides writeParams.
    void fillRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, bool stamp, bool pattern);
    void updateProjectRecords(const QString &order, bool stamp);
    // Fills current_tool_data for a single or offline test and stores it in the project; false when the page's
    // template is missing or has no element.
    bool storeOwnRecord();
    bool templateHasElement() const;
    void titleFoldHeaders();

    QPen m_toolRoiPen;
    QPen m_benchmarkPen;
    QTimer *m_paramTimer = nullptr;
    TemplateEditWidget *m_templateEdit = nullptr;
    SingleSlider *m_similaritySlider = nullptr;
    SingleSlider *m_sensitivitySlider = nullptr;
    DoubleSlider *m_followAngleSlider = nullptr;

    QStackedWidget *m_stack = nullptr;
    QList<QPushButton *> m_modeButtons;
    FoldPushButton *m_foldTemplate = nullptr;
    FoldPushButton *m_foldSearch = nullptr;
    FoldPushButton *m_foldRun = nullptr;
    EditableNumberWidget *m_angleLow = nullptr;
    EditableNumberWidget *m_angleHigh = nullptr;
    EditableNumberWidget *m_timeout = nullptr;
    QRadioButton *m_customParams = nullptr;
    QPushButton *m_customParamsEdit = nullptr;
    QRadioButton *m_ignorePolarity = nullptr;
    QComboBox *m_vagueMatch = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_ng = nullptr;
    QLabel *m_algorCost = nullptr;
};
