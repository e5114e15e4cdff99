// The base of the blob pages judged by a number of blobs (blob count, blob locate): area range, target number range,
// blob merging, the shape selector, the extraction editor and the steps both pages take alike.
#pragma once

#include "tooledit/toolwidget.h"
#include "toolpages/pageruns.h"

class BlobExtractionEditor;
struct BlobEditorVariant;
class DoubleSlider;
class EditableNumberWidget;
class QComboBox;
class QRadioButton;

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
    void confirm() override;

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
    virtual void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const = 0;
    RecordWriteBack writeBackStep() const;
    void setShapeSelectorIndex(int index);

    BlobExtractionEditor *m_editor = nullptr;
    DoubleSlider *m_area = nullptr;
    SingleSlider *m_distance = nullptr;
    Widgets m_widgets;

private:
    void targetFinished(bool lowEdited);
};
