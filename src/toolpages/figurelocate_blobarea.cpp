// The pattern locate page's stacked-material check: the grey extraction sub-page and its preview on the template.
#include "toolpages/figurelocate.h"

#include "core/logger.h"
#include "platform/ztblob/find_blob.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/findblobpreview.h"
#include "ui_figurelocate.h"
#include "widgets/doubleslider.h"
#include "widgets/singleslider.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>

// Runs the grey extraction sub-page, where edits collect in m_trainParams and are previewed on the
// template. On entry the parameters are rebuilt from the widgets and the stored AreaCount; slider
// moves, picked colours and button clicks then change them and ask for a new preview. Cancel
// restores the widgets from current_tool_data, while confirm stores the count and requests
// training. Handlers must update m_trainParams before calling refreshBlobPreview, because it draws
// at once and ignores further requests until the event loop runs again.
void FigureLocate::connectBlobAreaWidgets()
{
    connect(ui->pushButton_pick_color_add, &QPushButton::clicked, this, [this] {
        IToolRoiView *view = imageView();
        if (!view)
            return;
        // In add mode a click toggles picking on and off; coming from delete mode it switches the
        // mode and always turns picking on. The delete button mirrors this.
        if (view->isColorPickAdd()) {
            view->setColorPickEnabled(!view->isColorPickEnabled());
        } else {
            view->setColorPickAdd(true);
            view->setColorPickEnabled(true);
        }
    });
    connect(ui->pushButton_pick_color_delete, &QPushButton::clicked, this, [this] {
        IToolRoiView *view = imageView();
        if (!view)
            return;
        if (view->isColorPickAdd()) {
            view->setColorPickAdd(false);
            view->setColorPickEnabled(true);
        } else {
            view->setColorPickEnabled(!view->isColorPickEnabled());
        }
    });
    connect(ui->pushButton_pick_color_reset, &QPushButton::clicked, this, [this] {
        m_trainParams->Reset();
        // A reset changes the parameters behind the slider's back, so the slider is brought in
        // line before the preview.
        showTrainedGreyRange();
        refreshBlobPreview();
    });
    connect(m_greySlider, &DoubleSlider::signalValueFinished, this, [this](int low, int high) {
        m_trainParams->SetBinaryThresholdRange(low, high);
        refreshBlobPreview();
    });
    connect(ui->radioButton_reverse_flag, &QRadioButton::toggled, this, [this](bool reverse) {
        IToolRoiView *view = imageView();
        // Picking is unavailable while the range is reversed, so an active pick is ended before
        // setPickButtonsEnabled disables its buttons.
        if (view)
            view->setColorPickEnabled(false);
        m_greySlider->setReversed(reverse);
        m_trainParams->SetReverse(reverse);
        refreshBlobPreview();
        setPickButtonsEnabled();
        if (view)
            view->setColorPickEnabled(false);
    });
    const auto morphChanged = [this] {
        m_trainParams->SetMorphFilter(currentMorphType(), m_morphSizeSlider->value());
        refreshBlobPreview();
    };
    for (QPushButton *button :
         { ui->pushButton_morph_reset, ui->pushButton_morph_open_operator, ui->pushButton_morph_close_operator })
        connect(button, &QPushButton::clicked, this, morphChanged);
    connect(m_morphSizeSlider, &SingleSlider::signalValueFinished, this, morphChanged);
    connect(ui->pushButton_area_restore, &QPushButton::clicked, this, [this] {
        m_trainParams->ResetCount();
        refreshBlobPreview();
    });
    connect(ui->pushButton_area_decrease, &QPushButton::clicked, this, [this] {
        m_trainParams->AddErode();
        refreshBlobPreview();
    });
    connect(ui->pushButton_area_increase, &QPushButton::clicked, this, [this] {
        m_trainParams->AddDilate();
        refreshBlobPreview();
    });
    connect(ui->pushButton_blob_area_edit_cancel, &QPushButton::clicked, this, &FigureLocate::cancelBlobAreaEdit);
    connect(ui->pushButton_blob_area_edit_confirm, &QPushButton::clicked, this, &FigureLocate::confirmBlobAreaEdit);
}

void FigureLocate::enterBlobAreaEdit()
{
    Q_EMIT signalOfflineShowTemplateImage();
    ui->stackedWidget->setCurrentIndex(PageBlobAreaEdit);
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr) {
        view->clearResult(true);
        view->showRoi(true, false, true);
        view->setRoiEditable(false, false, false);
    }
    if (IToolRoiView *view = imageView())
        view->setColorPickEnabled(false);
    // Kept for cancelBlobAreaEdit, which hands this list back to the view.
    m_savedRois = readRoiList();
    *m_trainParams = zt_tools::find_blob::TrainParams();
    // Starts from fresh parameters, so nothing from an earlier, possibly cancelled, visit carries
    // over.
    m_trainParams->SetBinaryThresholdRange(m_greySlider->minValue(), m_greySlider->maxValue());
    m_trainParams->SetReverse(ui->radioButton_reverse_flag->isChecked());
    m_trainParams->SetCount(current_tool_data.AreaCount);
    m_trainParams->SetMorphFilter(currentMorphType(), m_morphSizeSlider->value());
    setPickButtonsEnabled();
    refreshBlobPreview();
}

void FigureLocate::cancelBlobAreaEdit()
{
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setRoiDataList(m_savedRois);
    // Edits on this sub-page leave current_tool_data alone until confirm, so it still holds the
    // values to go back to. AreaCount needs no restoring for the same reason.
    m_greySlider->setMaxValue(current_tool_data.GrayHigh);
    m_greySlider->setMinValue(current_tool_data.GrayLow);
    {
        // Leaving the editor: no preview for the restored switch.
        const QSignalBlocker blocker(ui->radioButton_reverse_flag);
        ui->radioButton_reverse_flag->setChecked(current_tool_data.ReverseFlag);
    }
    // The blocked toggled signal would have done this, so the slider's direction is restored by
    // hand.
    m_greySlider->setReversed(current_tool_data.ReverseFlag);
    m_morphSizeSlider->setValue(current_tool_data.MorphSize);
    setMorphType(current_tool_data.MorphType);
    showSubPage(PageMain);
}

void FigureLocate::confirmBlobAreaEdit()
{
    int count = 0;
    m_trainParams->GetCount(count);
    // Stored before the training signal, so a directly connected receiver already finds the new
    // count. The other settings stay in their widgets, where writePageFields reads them.
    current_tool_data.AreaCount = count;
    Q_EMIT signalRequestTrainOnce();
    showSubPage(PageMain);
}

void FigureLocate::setPickButtonsEnabled()
{
    const bool enabled = !ui->radioButton_reverse_flag->isChecked();
    ui->pushButton_pick_color_add->setEnabled(enabled);
    ui->pushButton_pick_color_delete->setEnabled(enabled);
}

void FigureLocate::showTrainedGreyRange()
{
    int low = 0;
    int high = 0;
    m_trainParams->GetBinaryThresholdRange(low, high);
    m_greySlider->setMaxValue(high);
    m_greySlider->setMinValue(low);
}

void FigureLocate::slotColorPicked(QRgb color, bool add)
{
    // A pick that arrives while another sub-page is showing must not alter the parameters.
    if (ui->stackedWidget->currentIndex() != PageBlobAreaEdit)
        return;
    // The weights add up to 32, so the result stays within 0 to 255. For red 100, green 200, blue
    // 50 the sum is 1100 + 3200 + 250 = 4550, and dividing by 32 gives 142, rounded down.
    const int grey = (11 * qRed(color) + 16 * qGreen(color) + 5 * qBlue(color)) / 32;
    if (add)
        m_trainParams->AddPoint(grey);
    else
        m_trainParams->DeletePoint(grey);
    showTrainedGreyRange();
    refreshBlobPreview();
}

void FigureLocate::refreshBlobPreview()
{
    if (!m_previewIdle)
        return;
    // Cleared before drawing, so a request raised during the drawing returns at once and cannot
    // recurse.
    m_previewIdle = false;
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->clearResult(false);
    renderBlobPreview(*m_trainParams);
    // The zero timeout fires once control is back in the event loop. With this as context, the
    // call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { m_previewIdle = true; });
}

void FigureLocate::renderBlobPreview(zt_tools::find_blob::TrainParams &params)
{
    renderFindBlobPreview(*this, params, m_previewPen);
}
