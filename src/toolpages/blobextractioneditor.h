// The blob extraction editor the blob pages share: picks, ranges, reverse, morphology, grow/shrink and the preview.
#pragma once

#include "colorrender/color_render.h"
#include "model/roidata.h"
#include "model/tooldata.h"
#include "platform/ztblob/blob_core.h"
#include "platform/ztblob/find_blob_area.h"

#include <QObject>
#include <QRgb>
#include <QSize>
#include <QString>

#include <functional>

class DoubleSlider;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class SingleSlider;
class ToolWidget;

// Where the blob pages differ in their extraction editor. The defaults are the blob presence page's.
struct BlobEditorVariant
{
    // The grey library whose training previews the grey range; None: the page has the colour mode only;
    // FindBlobArea: the grey mode only, on any device.
    enum class GreyLibrary { None, BlobExist, BlobCount, FindBlob, FindBlobArea };
    GreyLibrary grey = GreyLibrary::BlobExist;
    // The preview waits while the image page shows an offline picture (setTemplateImageShown).
    bool templateShownGate = true;
    // The colour render repaints while the editor is open; false: the view decides alone.
    bool colourRepaintsFromEditor = true;
    // Confirm needs a preview that extracted at least one pixel.
    bool refuseEmptyConfirm = true;
    // Device results are not drawn while the editor is open.
    bool hidesDeviceResults = true;
    // Opening the editor stops the page's pending live re-test.
    bool stopsLiveTestOnOpen = true;
    // A finished grey slider edit sets the range and renders at once (instead of the histogram and live re-test).
    bool greySliderRendersAtOnce = false;
    // The host's test buttons are hidden too while the editor is open.
    bool hidesTestButtons = false;
    // Cancel: a circle ROI selects 1, any other 0; false: only a Rect selects 0, other shapes leave the selector.
    bool selectorCircleRule = true;
    // The page's ROI-type selector.
    const char *shapeSelector = "comboBox_roi_type";
    // The morphology buttons and the size slider show the record's MorphType and MorphSize (else OperationType and
    // OperationSize); a grey opening then takes the morphology from those widgets.
    bool morphWidgetsShowMorphFields = false;
    // Previews run at most once per pass of the event loop; a request made meanwhile renders when the pass is over.
    bool previewOncePerEventPass = false;
    // Object names of the editor's controls where a page's form names them its own way.
    const char *greyPlaceholder = "widget_grey_level";
    const char *sizePlaceholder = "widget_area_size_edit";
    const char *resetButton = "pushButton_reset";
    const char *morphButtons[3] = { "pushButton_none", "pushButton_filter", "pushButton_fill" };
    // Grow, shrink, restore.
    const char *countButtons[3] = { "pushButton_increase", "pushButton_decrease", "pushButton_restore" };
    // Replaces the view's render as the page's own preview; returns whether it extracted a pixel.
    std::function<bool()> customPreview;
};

// Works on the widgets of the page's page_blob_area_edit, found by their object names, and on the page's
// current_tool_data. Everything runs in the GUI thread.
class BlobExtractionEditor : public QObject
{
    Q_OBJECT

public:
    BlobExtractionEditor(ToolWidget *page, BlobEditorVariant variant);

    // Colour widgets and parameters on a three-channel device (always on a colour-only page), grey otherwise.
    bool colourMode() const;
    bool isOpen() const;
    // Shows the rows and the caption of the mode.
    void showModeRows();
    // Shows the rows of the mode and the record's values on the editor's widgets (signals blocked).
    void loadRecord();
    // A new tool: every range 0, no reverse, no morphology, no steps, no picks, in the record and the widgets.
    void resetForNewTool();
    // The editor switch: open shows the editor on a fresh parameter object from the record; closed the main page.
    void setOpen(bool open);
    void colorPicked(QRgb rgb, bool add);
    // Computes and shows the preview once; a request while one runs (or while the template is not shown) is dropped,
    // or, with previewOncePerEventPass, rendered once the event loop's pass is over.
    bool renderPreview();
    bool lastPreviewExtracted() const { return m_previewOk; }
    void setTemplateImageShown(bool shown);
    bool templateImageShown() const { return m_templateShown; }
    void setEditEnabled(bool enabled);

    // The editor's values as a commit writes them.
    int greyLow() const;
    int greyHigh() const;
    void writeHsv(int &hLow, int &hHigh, int &sLow, int &sHigh, int &vLow, int &vHigh) const;
    bool reverseChecked() const;
    bool useValueChecked() const;

    DoubleSlider *greySlider() const { return m_greySlider; }
    DoubleSlider *hueSlider() const { return m_hueSlider; }
    DoubleSlider *saturationSlider() const { return m_satSlider; }
    DoubleSlider *valueSlider() const { return m_valSlider; }
    SingleSlider *sizeSlider() const { return m_sizeSlider; }
    // The checked morphology button's type, -1 when none is.
    int checkedMorphType() const;
    // Checks the button of a type; a type the buttons do not offer checks none.
    void checkMorphButton(int type);
    const zt_tools::blob_core::GreyRangeParams &greyParams() const { return m_grey; }
    const zt_tools::color_render::TrainParams &colourParams() const { return m_colour; }
    // The grey parameters as the blob area library takes them, with the record's main-picture choice.
    zt_tools::find_blob_area::TrainParams blobAreaParams() const;

    void confirm();
    // Gives the ROIs back and the record's values to the widgets and the parameters, and leaves the editor.
    void cancel();
    void reset();

private:
    template<typename T> T *find(const char *name) const;
    void makeSliders();
    void connectControls();
    void loadParamsFromRecord();
    void setGreySliderValues(int low, int high);
    void setHsvSliders(const zt_tools::color_render::threshold_hsv &range);
    void showRecordMorph(const XStruct::ToolData &record);
    void applyReverseState(bool reverse);
    void applyUseValueState(bool useValue);
    void setColorPick(bool enabled, bool add);
    void toggleColorPick();
    void morphTypeClicked(QAbstractButton *button);
    void morphSizeChanged(int size);
    // A negative type or size keeps the one the parameters hold.
    void setMorph(int type, int size);
    void countStep(int step);
    void greyRangeMoved();
    void setSelectorFromRois(const XStruct::RoiDataList &rois);
    void resetView();
    bool renderOnView();
    // Forms of grey-only pages have no colour rows.
    bool hasColourRows() const { return m_hueSlider && m_satSlider && m_valSlider && m_useValue; }

    ToolWidget *m_page;
    BlobEditorVariant m_variant;
    zt_tools::blob_core::GreyRangeParams m_grey;
    zt_tools::color_render::TrainParams m_colour;
    XStruct::RoiDataList m_savedRois;
    bool m_savedHReverse = false;
    int m_savedPickCount = 0;
    bool m_previewOk = false;
    bool m_templateShown = true;
    bool m_renderIdle = true;
    bool m_previewPending = false;

    QStackedWidget *m_stack = nullptr;
    QWidget *m_mainPage = nullptr;
    QWidget *m_editPage = nullptr;
    QLabel *m_caption = nullptr;
    QPushButton *m_pickAdd = nullptr;
    QPushButton *m_pickDelete = nullptr;
    QRadioButton *m_reverse = nullptr;
    QRadioButton *m_useValue = nullptr;
    QButtonGroup *m_morphGroup = nullptr;
    DoubleSlider *m_greySlider = nullptr;
    DoubleSlider *m_hueSlider = nullptr;
    DoubleSlider *m_satSlider = nullptr;
    DoubleSlider *m_valSlider = nullptr;
    SingleSlider *m_sizeSlider = nullptr;
};

// The grey level the editor picks from a colour: (11 R + 16 G + 5 B) >> 5.
int pickedGrey(QRgb rgb);
// A morphology kernel size as the editor applies it: odd, 3 to 15.
int oddMorphSize(int size);
// The blob pages' default tool ROI: roiType 1 a circle of radius at the centre, any other the centred rectangle of a
// quarter of the picture at angle; tagged algType and shown as loaded.
XStruct::RoiData defaultBlobRoi(QSize picture, int roiType, const QString &algType, int radius, double angle);
