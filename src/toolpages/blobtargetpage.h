// The base of the blob pages judged by a number of blobs (blob count, blob locate): area range, target number range,
// blob merging, the shape selector, the extraction editor and the steps both pages take alike.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/foldgroups.h"
#include "toolpages/toolpagestyle.h"
#include "widgets/foldpushbutton.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

class DoubleSlider;
class EditableNumberWidget;

class BlobTargetPage : public ToolWidget
{
    Q_OBJECT

public:
    using ToolWidget::ToolWidget;

    void syncWithRoiList() override { }
    void updateToolData(const XStruct::ToolData &record) override;
    void setEditEnabled(bool enabled) override;
    void initUiState() override;
    void updateRoiShapeSelector(const XStruct::RoiDataList &list) override;
    void slotRoiDataChanged() override;
    void slotColorPicked(QRgb color, bool add) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool flagRoisOnLoad() override { return true; }

    // The editor switch: 1 opens the extraction editor, 0 returns to the main page.
    void enterExtractionEditor(int open);
    bool renderBlobPointsOnce();
    BlobExtractionEditor *editor() const { return m_editor; }
    DoubleSlider *areaSlider() const { return m_area; }

protected:
    // The widgets of the page's form the base works on.
    struct Widgets
    {
        QWidget *areaPlaceholder = nullptr;
        QWidget *distancePlaceholder = nullptr;
        EditableNumberWidget *targetLow = nullptr;
        EditableNumberWidget *targetHigh = nullptr;
        EditableNumberWidget *timeout = nullptr;
        QRadioButton *merge = nullptr;
        QComboBox *shapeSelector = nullptr;
        QWidget *editorEntry = nullptr;
        int targetMaximum = 100;
        // Loading: a circle tool ROI selects 1 and any other 0; false: a rotated rectangle selects 0, others nothing.
        bool circleRuleOnLoad = true;
        // Key step of the area slider.
        int areaStep = 1;
    };
    // The widgets both pages' forms name alike.
    template<typename Form> static Widgets formWidgets(Form *form)
    {
        Widgets widgets;
        widgets.areaPlaceholder = form->widget_area_range_edit;
        widgets.distancePlaceholder = form->widget_blob_distance_adjust;
        widgets.targetLow = form->widget_target_num_low;
        widgets.targetHigh = form->widget_target_num_high;
        widgets.timeout = form->widget_algorithm_timeout_edit;
        widgets.merge = form->radioButton_merge_blob;
        widgets.shapeSelector = form->comboBox_area_shape;
        widgets.editorEntry = form->widget_blob_area_edit_enter;
        return widgets;
    }
    // The fold groups, the editor's entry, the scroll areas and the title of the form; the main page shown.
    template<typename Form> void setUpFormFrame(Form *form)
    {
        connectFoldGroup(form->foldpushButton_area_setting, form->widget_area_setting);
        connectFoldGroup(form->foldpushButton_param_setting, form->widget_param_setting);
        connectFoldGroup(form->foldpushButton_output_setting, form->widget_output_setting);
        connectFoldGroup(form->foldpushButton_blob_area_edit, form->widget_blob_area_edit);
        connect(form->pushButton_blob_area_edit_enter, &QPushButton::clicked, this,
                [this] { enterExtractionEditor(1); });
        styleToolPageScrollArea(form->scrollArea_main);
        styleToolPageScrollArea(form->scrollArea_blob_area_edit);
        setTitleLabel(form->label_title_text, form->label_title_text->text());
        form->stackedWidget->setCurrentWidget(form->page_main);
    }
    // On a language change: the form retranslated, then what the page sets in code.
    template<typename Form> void retranslateFrame(Form *form)
    {
        form->retranslateUi(this);
        for (FoldPushButton *header : { form->foldpushButton_area_setting, form->foldpushButton_param_setting,
                                        form->foldpushButton_output_setting, form->foldpushButton_blob_area_edit })
            applyFoldTitle(header);
        form->comboBox_area_shape->setItemText(0, tr("矩形"));
        form->comboBox_area_shape->setItemText(1, tr("圆形"));
        m_editor->showModeRows();
        setTitleLabel(form->label_title_text, tool_name);
    }
    // Call once the form is set up: makes the sliders and the editor and wires what starts the live re-test.
    void setUpBlobWidgets(const Widgets &widgets, const BlobEditorVariant &variant);
    // A range slider of the page's look in its placeholder.
    DoubleSlider *makeRangeSlider(QWidget *placeholder, int minimum, int maximum, int step);
    static void setRange(DoubleSlider *slider, int low, int high);
    // Loads what both pages show alike: area, targets, timeout, the editor's values, merging and distance.
    void loadCommon(const XStruct::ToolData &record);
    // The values of a new tool both pages share.
    void resetCommon();
    // Writes what both pages commit alike (the extraction results from current_tool_data).
    void writeCommon(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const;
    // The page's whole write-back.
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override = 0;
    void setShapeSelectorIndex(int index);

    BlobExtractionEditor *m_editor = nullptr;
    DoubleSlider *m_area = nullptr;
    SingleSlider *m_distance = nullptr;
    Widgets m_widgets;

private:
    void targetFinished(bool lowEdited);
};
