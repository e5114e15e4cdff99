// What the grey blob area and blob classification pages share: their area controls and blob-area editor, the editor
// switch, write-back and confirm, the picks, the shape selector, the default ROI and the form's fold groups.
#pragma once

#include "tooledit/toolwidget.h"

class BlobAreaControls;
class BlobExtractionEditor;
class FoldPushButton;
class QLabel;
class QPushButton;
class QScrollArea;
struct BlobEditorVariant;

class BlobAreaPage : public ToolWidget
{
    Q_OBJECT

public:
    BlobAreaPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                 QWidget *parent = nullptr);

    void syncWithRoiList() override { }
    void setEditEnabled(bool enabled) override;
    // A new tool opens the blob-area editor, an existing one the main page.
    void initUiState() override;
    void resetParamWidgets() override;
    void updateRoiShapeSelector(const XStruct::RoiDataList &list) override;
    // With the editor open, a new preview; else a training.
    void slotRoiDataChanged() override;
    void slotColorPicked(QRgb color, bool add) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool flagRoisOnLoad() override { return true; }

    // The preview of the editor's extraction on the template picture; false when it extracted nothing.
    bool renderBlobPointsOnce();
    BlobExtractionEditor *editor() const { return m_editor; }
    BlobAreaControls *controls() const { return m_controls; }

protected:
    // The form's shared widgets, set by the page constructor after setupUi.
    struct Form
    {
        QLabel *title = nullptr;
        QLabel *icon = nullptr;
        // Area, parameters, output and blob-area edit: each header with the body it folds.
        FoldPushButton *foldHeaders[4] = {};
        QWidget *foldBodies[4] = {};
        QPushButton *editEnter = nullptr;
        QScrollArea *scrollAreas[2] = {};
    };
    // The shared widgets of a blob area form (both forms name them alike) and its title icon.
    template<typename UiForm> static Form formOf(UiForm *ui, QLabel *icon)
    {
        Form form;
        form.title = ui->label_title_text;
        form.icon = icon;
        form.foldHeaders[0] = ui->foldpushButton_area_setting;
        form.foldBodies[0] = ui->widget_area_setting;
        form.foldHeaders[1] = ui->foldpushButton_param_setting;
        form.foldBodies[1] = ui->widget_param_setting;
        form.foldHeaders[2] = ui->foldpushButton_output_setting;
        form.foldBodies[2] = ui->widget_output_setting;
        form.foldHeaders[3] = ui->foldpushButton_blob_area_edit;
        form.foldBodies[3] = ui->widget_blob_area_edit;
        form.editEnter = ui->pushButton_blob_area_edit_enter;
        form.scrollAreas[0] = ui->scrollArea_main;
        form.scrollAreas[1] = ui->scrollArea_blob_area_edit;
        return form;
    }
    // Takes the form and makes the controls and the editor of variant.
    void setForm(const Form &form, BlobEditorVariant variant);
    // 1 opens the blob-area editor, any other value returns to the main page.
    void setEditorOpen(int mode);
    // The judgement as the page's record keeps it.
    virtual void writeJudgement(XStruct::ToolData &record) const = 0;
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;
    void changeEvent(QEvent *event) override;
    virtual void retranslateForm() = 0;

    Form m_form;
    BlobAreaControls *m_controls = nullptr;
    BlobExtractionEditor *m_editor = nullptr;
};
