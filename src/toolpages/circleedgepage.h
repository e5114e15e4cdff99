// Base of the circle find and circle correction pages: the circle edge found between two drawn circles, with its
// shared form parts, loading, confirm, test runs and the found circle's read-outs.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/circleedgeparts.h"
#include "toolpages/pageruns.h"

#include <QList>
#include <QPair>
#include <QPointF>

#include <memory>

class FoldPushButton;
class QComboBox;
class QRadioButton;
class QScrollArea;
class QStackedWidget;

class CircleEdgePage : public ToolWidget
{
    Q_OBJECT

public:
    TestOrder testOrder(TestKind kind) const override { return displayingTestOrder(kind); }
    void confirm() override;
    void initUiState() override { }
    void updateToolResult(QJsonObject result) override;
    void showJudgeResult(int score) override;
    void syncPositionCorrection(const XStruct::ToolData &record) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool getDefaultExcludeRoi(XStruct::RoiData &out) override;
    void setRoiInfo(XStruct::RoiData roi) override;
    bool flagRoisOnLoad() override { return true; }

    // Reads a pushed result into resultInfo; false (result empty) unless the page can read it whole.
    bool getResultInfoFromResult(const QJsonObject &result);
    const FoundCircle &resultInfo() const { return m_result; }
    // The template runs a position correction (set when a tool is opened).
    bool followsPositionCorrection() const { return m_followsPositionCorrection; }

protected:
    // The widgets both forms have, under their own object names.
    struct Form
    {
        QLabel *title = nullptr;
        QLabel *titleIcon = nullptr;
        QLabel *score = nullptr;
        QWidget *scorePlaceholder = nullptr;
        QStackedWidget *paramStack = nullptr;
        QStackedWidget *outputStack = nullptr;
        QRadioButton *ringMode = nullptr;
        QComboBox *polarity = nullptr;
        QComboBox *edgeDetection = nullptr;
        QComboBox *diameterMode = nullptr;
        int calibrationItem = 0; // the diameter mode offered only with a calibration file
        EditableDoubleWidget *minDiameter = nullptr;
        EditableDoubleWidget *maxDiameter = nullptr;
        EditableNumberWidget *timeout = nullptr;
        CircleRadiusEditors radii;
        EdgeParamsPanel::Widgets panel;
        QList<QScrollArea *> scrollAreas;
        // Each header folds and unfolds its group.
        QList<QPair<FoldPushButton *, QWidget *>> folds;
    };

    CircleEdgePage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                   QWidget *parent);
    ~CircleEdgePage() override;

    // Takes the form after setupUi and sets up what both pages share: ranges, the score slider, the hidden radius
    // editors, the panel, the live re-test timer and the shared widgets' reactions.
    void setForm(const Form &form);
    // updateWindows' shared steps before and after the page's own fields.
    void beginLoad(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                   bool isNewTool);
    void endLoad(const XStruct::ToolData &record);
    // Drops the calibration item while the project has no calibration file, puts it back once it has one.
    bool applyCalibrationRule();
    // The mode the record takes: the combo's, or the loaded one while the combo shows none.
    int diameterMode() const;

    // The page's own judgement fields, written by every run but the display run.
    virtual void writeOwnJudgement(XStruct::ToolData &record) const { Q_UNUSED(record) }
    // What a display run sends as edited beyond the search fields.
    virtual void writeDisplayExtras(XStruct::ToolData &record) const { Q_UNUSED(record) }
    // The page's reading of a result and its read-outs.
    virtual bool readResult(const QJsonObject &result, FoundCircle &out) const = 0;
    virtual FoundCircleLabels resultLabels() const = 0;
    virtual void retranslateForm() = 0;

    void changeEvent(QEvent *event) override;

    Form m_form;
    std::unique_ptr<EdgeParamsPanel> m_panel;
    SingleSlider *m_scoreSlider = nullptr;
    int m_findMode = 0;
    int m_loadedDiameterMode = 0;
    QPointF m_toolCentre;
    bool m_followsPositionCorrection = false;
    FoundCircle m_result;

private Q_SLOTS:
    void on_pushButton_highLevel_para_circle_clicked();
    void on_pushButton_cancel_highLevel_param_clicked();
    void on_pushButton_confirm_highLevel_param_clicked();
    void on_pushButton_highLevel_para_ring_clicked() { }

private:
    void setUpScoreSlider();
    void switchFindMode(bool ring);
    // The tool centre and the radii from the view's ROIs, read once per run.
    XStruct::RoiDataList readCircles();
    void writeSearch(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const;
    void writeJudgement(XStruct::ToolData &record) const;
    // The groups a run writes.
    // Every run first takes the circles of the view.
    void beginTest(TestKind kind) override;
    void writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind) override;
};
