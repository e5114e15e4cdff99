// The multi-class classification tool's parameter page: settings, the labelled sample library, the detection-area
// editor and the test runs that crop samples, train and classify on the sensor.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/charroi.h"
#include "toolpages/ocraddsample.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>

#include <vector>

namespace Ui {
class MultiClassification;
}

class MultiClassification : public ToolWidget
{
    Q_OBJECT

public:
    MultiClassification(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                        IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~MultiClassification() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    // The offline run on the project's records; the others as by default.
    TestOrder testOrder(TestKind kind) const override;
    void writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind) override;
    void setRequestFlags(XStruct::ToolData &record, TestKind kind) override;
    void beginTest(TestKind kind) override;
    // The update and continuous tests run without the multi-class regions, the offline one without the OCR boxes.
    XStruct::RoiDataList runRois(TestKind kind) const override;
    void testSent(TestKind kind, int sent) override;
    void confirm() override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override { }
    void showJudgeResult(int score) override;
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;
    void setRunControlsEnabled(bool enabled) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool flagRoisOnLoad() override { return true; }

    // The host's online test panel.
    void setOnceTestMode(int mode) override;
    void setLastResultContent(const QJsonObject &content) override;
    void setRunningPaused(bool paused) override;

    int onceTestMode() const { return m_onceTestMode; }
    bool runningPaused() const { return m_runningPaused; }
    const std::vector<CharROI> &samples() const { return m_samples; }
    QJsonObject regionResult() const { return m_regionResult; }
    QJsonObject lastResultContent() const { return m_lastRunResult; }
    // Null until the first "add samples".
    OcrAddSample *addSampleDialog() const { return m_addSampleDialog; }

    // The "Label" texts of this tool's entries in a result JSON, in order.
    QStringList resultLabels(const QJsonObject &result) const;

    // The characters the sample table groups by, in table order.
    static const QString LabelCharacters;

public Q_SLOTS:
    void slotUpdateSamples(std::vector<CharROI> ocrCharRois, QStringList inputList);
    // The number of multi-class regions in the view changed: their labels no longer apply.
    void slotOcrCountChanged();
    // The sensor's crop reply: the pictures go to the open add-sample dialog.
    void onCropImageReceived(const QJsonObject &crop);

Q_SIGNALS:
    // The point size that fits the sample labels.
    void signalFontSizeChanged(int fontSize);

protected:
    void changeEvent(QEvent *event) override;
    void liveRetest() override;

private Q_SLOTS:
    void on_pushButton_sampleEdit_clicked();
    void on_pushButton_closeSample_clicked();
    void on_pushButton_addSample_clicked();
    void on_pushButton_deleteAllSample_clicked();
    void on_pushButton_areaEdit_clicked();
    void on_pushButton_editConfirm_clicked();

private:
    void setUpConfidenceSlider();
    void setTableHeaders();
    // Shows a sub-page (0 settings, 1 samples, 2 detection area) with its view interaction and host buttons.
    void showSubPage(int page);
    void setInteraction(bool roiSelectable, bool multiClsSelectable, bool multiClsMovable);
    // The first opening of either editor asks the sensor once to crop the sample regions.
    void cropOnFirstEdit();

    // Samples.
    void refreshSamples(bool isAddSample, bool sendRequest);
    void fitLabelFont();
    void deleteSample(int index);
    void sendAddSampleRequest(bool isAddSample);

    // Regions.
    XStruct::RoiDataList multiClsRecords() const;
    void regionsFromView(const QStringList &labels);
    QJsonObject regionResultJson() const;
    QJsonObject sampleRoisJson() const;
    void showRegionResult(const QJsonObject &result, bool keep);

    // Records.
    int filterResult(int current) const;
    // ConfidenceThreshold, FilterResult, Timeout, ResigteredSamples and SampleRois.
    void writeParams(XStruct::ToolData &record) const;
    void writeOcrRecord(XStruct::ToolData &record, const QJsonObject &ocrResult, bool isAddSample) const;
    // What the offline and add-sample requests write: stamp, confidence, judgement, the OCR record and the ROIs.
    void writeOcrRequest(XStruct::ToolData &record, const QJsonObject &ocrResult, bool isAddSample,
                         const XStruct::RoiDataList &rois) const;

    Ui::MultiClassification *ui;
    SingleSlider *m_confidenceSlider = nullptr;
    QWidget *m_confidenceContainer = nullptr;
    QJsonObject m_regionResult;
    QJsonObject m_lastRunResult;
    int m_onceTestMode = 0;
    std::vector<CharROI> m_samples;
    std::vector<OCRROI> m_regions;
    QPointer<OcrAddSample> m_addSampleDialog;
    bool m_addSampleOpen = false;
    bool m_runningPaused = false;
    bool m_firstEdit = false;
    int m_sampleCellWidth = 50;
    int m_sampleRowHeight = 50;
};
