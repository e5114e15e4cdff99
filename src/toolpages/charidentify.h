// The character identification tool's parameter page: reading settings, a judgement rule per text line, the
// character boxes of the template with their labels, the sample library and the runs that test and train on the
// sensor.
#pragma once

#include "model/ocrdata.h"
#include "tooledit/toolwidget.h"
#include "toolpages/charroi.h"
#include "toolpages/ocraddsample.h"

#include <QJsonObject>
#include <QStringList>
#include <QVector>

#include <opencv2/core/mat.hpp>

#include <memory>
#include <vector>

class CharJudgmentPanels;
class CharRunRecord;
class CharSampleTable;
class CharStackPages;
class OcrJudgmentSetting;
class SingleSlider;

namespace Ui {
class CharIdentify;
}

class CharIdentify : public ToolWidget
{
    Q_OBJECT

public:
    CharIdentify(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                 QWidget *parent = nullptr);
    ~CharIdentify() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    void confirm() override;
    void updateToolData(const XStruct::ToolData &record) override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override { }
    void showJudgeResult(int score) override;
    void setRunControlsEnabled(bool enabled) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    void setAreaEditMode(bool on) override;
    bool flagRoisOnLoad() override { return true; }
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;
    // "AlgorCharIdentifyOnce" on the edited record (the repeat only with a ROI), "AlgorCharIdentifyCycle" and the
    // offline run on the project's records without the character boxes.
    TestOrder testOrder(TestKind kind) const override;
    QJsonObject sendExtra(TestKind kind) const override;
    void writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind) override;
    void beginTest(TestKind kind) override;
    XStruct::RoiDataList runRois(TestKind kind) const override;
    void testSent(TestKind kind, int sent) override;

    // The host's runs and online test view.
    void setOnceTestMode(int mode) override;
    void setLastResultContent(const QJsonObject &content) override;
    void setOnlineTestMode(bool on) override;
    void setCurrentImage(const cv::Mat &image) override;
    void restoreTemplateImage() override;
    void updateOcrItemInteraction() override;

    // Rebuilds the sample table; with sendTrain and a ROI in the view writes the record and asks the sensor to train.
    // keepParams refreshes only the stamp (the host's cancel).
    void updateSampleTable(bool isAddSample, bool sendTrain, bool keepParams);

    // The view's character boxes in reading order, box i labelled with labels[i] while there is one.
    std::vector<OCRROI> makeOutputs(const QStringList &labels) const;
    // The labels of this tool's characters in a stored or device result.
    QStringList getLabelsFromResult(const QJsonObject &result) const;
    QJsonObject makeOcrResult(const std::vector<OCRROI> &boxes) const;
    QVector<XStruct::OcrJudgmentParam> getJudgmentParamList() const;

    int onceTestMode() const { return m_onceTestModel; }
    int testMode() const { return m_testModel; }
    bool isWaiting() const { return m_waiting; }
    const std::vector<CharROI> &samples() const { return m_samples; }
    const std::vector<OCRROI> &outputs() const { return m_outputs; }
    QJsonObject masterEditResult() const { return m_masterEditResult; }
    QJsonObject onlineTestResult() const { return m_onlineTestResult; }
    // The result the page works on: the master result, or the paused run's result while the online view is open.
    const QJsonObject &currentResult() const;
    // Null until samples are first added.
    OcrAddSample *addSampleDialog() const;
    // The five judgement panels, line 1 first.
    QVector<OcrJudgmentSetting *> judgmentPanels() const;

public Q_SLOTS:
    // The boxes changed in number: the current result loses its labels.
    void slotOcrCountChanged();
    // The add-sample dialog's confirmation: the library with the new samples and every row's input.
    void slotUpdateSamples(std::vector<CharROI> ocrCharRois, QStringList inputList);
    void slotValueChanged();
    // A result or picture reached the image page: the waiting spinner ends.
    void slotGetRunResult();
    // The sensor's crop reply: one picture per character box, handed to the add-sample dialog.
    void onCropImage(const QJsonObject &crop);

Q_SIGNALS:
    // Declared for listeners of the page; training goes by request to the sensor.
    void signalTrain(cv::Mat img, std::vector<OCRROI> outputs, std::vector<CharROI> ocrCharRois);
    void signalIsSelectableOcr(bool roiIsSelectable, bool ocrIsSelectable);
    void signalIsMovableOcr(bool movable);
    void signalFontSizeChanged(int fontSize);
    void signalOnceTestModelChanged(int onceTestModel);
    void signalOcrLinesChanged(int ocrLines);

protected:
    void changeEvent(QEvent *event) override;
    void liveRetest() override;

private Q_SLOTS:
    void on_pushButton_areaEdit_clicked();
    void on_pushButton_editCancel_clicked() { }
    void on_pushButton_editConfirm_clicked();
    void on_pushButton_sampleEdit_clicked();
    void on_pushButton_deleteAllSample_clicked();
    void on_pushButton_addSample_clicked();
    void on_pushButton_closeSample_clicked();

private:
    QJsonObject &currentResult();

    void initSimilaritySlider();
    void showJudgmentPanels(int lines, const QVector<XStruct::OcrJudgmentParam> &rules);
    void onReadLinesChanged(const QString &text);
    // The boxes take the labels of the current result; that result is rebuilt and shown.
    void takeBoxesIntoCurrentResult(const QStringList &labels);
    // The host cancelled the tool edit: the library as loaded is restored and trained again.
    void onUpdateSample();

    Ui::CharIdentify *ui;
    SingleSlider *m_similaritySlider = nullptr;
    std::unique_ptr<CharJudgmentPanels> m_judgments;
    std::unique_ptr<CharSampleTable> m_sampleTable;
    std::unique_ptr<CharRunRecord> m_runRecord;
    std::unique_ptr<CharStackPages> m_stackPages;
    QJsonObject m_masterEditResult;
    QJsonObject m_onlineTestResult;
    int m_testModel = 0;
    int m_onceTestModel = 0;
    std::vector<OCRROI> m_outputs;
    std::vector<CharROI> m_samples;
    std::vector<CharROI> m_savedSamples;
    bool m_waiting = false;
};
