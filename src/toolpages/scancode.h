// The code reading tool's parameter page: code types, count limits, decoder options, judgement, filters and grading.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/pageruns.h"

#include <memory>

// Declares the page that edits one code reading record. The base class calls the overrides to
// load, test and confirm, while the private slots receive the user's changes. Control values live
// in the widgets and in a separate form object, not in members here. A record therefore comes in
// through updateWindows and goes out through writeBack.
class ScanCodeForm;

namespace Ui {
// Not the page class below but its namesake in Ui, the generated holder of the widget pointers.
// Code inside the page must write Ui::ScanCode to mean this one.
class ScanCode;
}

class ScanCode : public ToolWidget
{
    Q_OBJECT

public:
    ScanCode(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
             QWidget *parent = nullptr);
    // Defined in the source file because destroying m_form needs the complete ScanCodeForm, which
    // is only declared here. A defaulted destructor in this header would not compile where that
    // type is incomplete.
    ~ScanCode() override;

    // Can be called again for another record; the widgets and the form object are made once, in
    // the constructor, and reused.
    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    // Does nothing, as the page keeps no ROI list of its own to bring up to date; writeBack
    // receives the ROIs as an argument.
    void syncWithRoiList() override { }
    // A single test sent marks the tool trained.
    void testSent(TestKind kind, int sent) override;
    // "AlgorScanCodeOnce" and "AlgorScanCodeCycle" on the sensor; offline on the project's records, stamped.
    TestOrder testOrder(TestKind kind) const override;
    void confirm() override;
    void setEditEnabled(bool enabled) override;
    // Empty because the constructor and updateWindows already do the set-up.
    void initUiState() override { }
    void showJudgeResult(int score) override;
    // Fills out and returns true for any roiType.
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    // Reading codes needs no training step, so the page never asks for one.
    bool isTrainRequired() override { return false; }
    bool flagRoisOnLoad() override { return true; }
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;

Q_SIGNALS:
    // Whether the decoded code table should show: 1-D or 2-D grading switched on.
    void signalIsShowCodeData(bool show);

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    // Found by name through the meta-object system, so each slot must stay under Q_SLOTS and match
    // its widget's object name and signal exactly. A new control of this kind needs the widget,
    // the declaration and the definition to agree.
    void on_pushButton_standard_clicked();
    void on_pushButton_extension_clicked();
    void on_pushButton_codeExistOK_clicked();
    void on_pushButton_codeExistNG_clicked();
    // The slots with a checked argument take the state from the signal, for fold buttons and
    // switches alike.
    void on_pushButton_scanCodeType_clicked(bool checked);
    void on_pushButton_algorithmConfiguration_clicked(bool checked);
    void on_pushButton_filterCondition_clicked(bool checked);
    void on_pushButton_repeatTimeFilter_clicked(bool checked);
    void on_pushButton_repeatQuantityFilter_clicked(bool checked);
    void on_pushButton_codeCountFilter_clicked(bool checked);
    void on_pushButton_codeLengthLimit_clicked(bool checked);
    void on_pushButton_designationStart_clicked(bool checked);
    void on_pushButton_designationEnd_clicked(bool checked);
    void on_pushButton_mustContain_clicked(bool checked);
    void on_pushButton_cannotContain_clicked(bool checked);
    void on_pushButton_charFormat_clicked(bool checked);
    void on_comboBox_judgmentCondition_currentIndexChanged(int index);
    void on_radioButton_repeatTimeFilter_clicked(bool checked);
    void on_radioButton_repeatQuantityFilter_clicked(bool checked);
    void on_radioButton_repeatCodeFilter_clicked(bool checked);
    void on_radioButton_ngEnableFilter_clicked(bool checked);
    void on_radioButton_codeCountFilter_clicked(bool checked);
    void on_radioButton_codeLengthLimit_clicked(bool checked);
    void on_radioButton_designationStart_clicked(bool checked);
    void on_radioButton_designationEnd_clicked(bool checked);
    void on_radioButton_mustContain_clicked(bool checked);
    void on_radioButton_cannotContain_clicked(bool checked);
    void on_radioButton_charFormat_clicked(bool checked);
    void on_radioButton_oneCodeLevel_clicked(bool checked);
    void on_radioButton_twoCodeLevel_clicked(bool checked);
    // These leave out the checked argument, which Qt allows: a slot may take fewer arguments than
    // its signal sends.
    void on_checkBox_CODE128_clicked();
    void on_checkBox_CODE39_clicked();
    void on_checkBox_CODE93_clicked();
    void on_checkBox_Interleaved2Of5_clicked();
    void on_checkBox_EAN13_clicked();
    void on_checkBox_EAN8_clicked();
    void on_checkBox_PharmaCode_clicked();
    void on_checkBox_QR_clicked();
    void on_checkBox_DM_clicked();
    // The two count limits are the only line edits whose finished text goes to the form; the
    // others just restart the live re-test.
    void on_lineEdit_oneCodeMaxCount_editingFinished();
    void on_lineEdit_twoCodeMaxCount_editingFinished();
    void on_comboBox_oneCodePolarity_currentIndexChanged(int index);
    void on_comboBox_code39Check_currentIndexChanged(int index);
    void on_comboBox_twoCodePolarity_currentIndexChanged(int index);
    void on_comboBox_mirrorMode_currentIndexChanged(int index);
    void on_comboBox_qrDistortion_currentIndexChanged(int index);
    void on_comboBox_qrVersion_currentIndexChanged(int index);
    void on_comboBox_dmCodeType_currentIndexChanged(int index);
    void on_comboBox_dmVersion_currentIndexChanged(int index);
    void on_comboBox_qrMode_currentIndexChanged(int index);
    void on_comboBox_sortOrder_currentIndexChanged(int index);
    void on_lineEdit_filterTime_editingFinished();
    void on_lineEdit_filterQuantity_editingFinished();
    void on_lineEdit_codeLengthLimit_editingFinished();
    void on_lineEdit_designationStart_editingFinished();
    void on_lineEdit_designationEnd_editingFinished();
    void on_lineEdit_mustContain_editingFinished();
    void on_lineEdit_cannotContain_editingFinished();
    void on_radioButton_allNumber_clicked();
    void on_radioButton_allChar_clicked();
    void on_radioButton_numberAndChar_clicked();

private:
    // Writes the form and the view's ROIs into a record of a run.
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;

    // Owned by the page and deleted by hand in the destructor.
    Ui::ScanCode *ui;
    // Built from references to this page and to *ui, so it is of no use without either. It stays
    // null until the end of the constructor.
    std::unique_ptr<ScanCodeForm> m_form;
};
