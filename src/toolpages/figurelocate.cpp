// The pattern locate tool's parameter page: its form on the shared pattern page steps, the extended settings, the
// search area buttons and the fixed reference point.
#include "toolpages/figurelocate.h"

#include "core/logger.h"
#include "model/drawroiparam.h"
#include "model/xenum.h"
#include "platform/ztblob/find_blob.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/fixedbenchmarkeditor.h"
#include "ui_figurelocate.h"
#include "widgets/doubleslider.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <stdexcept>

namespace {

// Moves the pattern locate settings between the page's widgets and a tool record, and reacts to
// the user's edits. The constructor hands widgets to the base class, creates sliders, sets ranges
// and then connects signals. From then on loadPageFields fills the widgets from a record,
// resetPageFields fills them with the defaults below, and writePageFields reads them back.
// AreaCount has no widget here, so it lives in current_tool_data, where confirming the grey
// extraction sub-page updates it. Detect type 1 opens the way to that sub-page and shows its extra
// arguments.
const int DefaultOverlap = 20;
const int DefaultTargetLow = 1;
const int DefaultTargetHigh = 10;
const int DefaultDetectNum = 3;
const int DefaultAreaLow = 80;
const int DefaultAreaHigh = 120;
const int DefaultDistance = 50;
const int DefaultSensitivity = 50;
const int MorphSizeMin = 3;
const int MorphSizeMax = 15;

} // namespace

FigureLocate::FigureLocate(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage, QWidget *parent)
    : FigureToolPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::FigureLocate)
    , m_trainParams(std::make_unique<zt_tools::find_blob::TrainParams>())
    , m_previewPen(QColor(0, 255, 51), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{
    QLOG_DEBUG() << "FigureLocate::FigureLocate:START()~~~~~~~";
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::FigureLocate);
    setTraits(ToolTraits().atLevel(0).offlineWithoutRoi().withoutAlgorithmTime());
    tool_name = ui->label_title_text->text();

    // The form only carries pointers to widgets owned by the generated form, so it can be a local
    // that ends with the constructor.
    Form form;
    form.title = ui->label_title_text;
    form.titleIcon = ui->label_title_icon_figure_locate;
    form.stack = ui->stackedWidget;
    form.folds = { { ui->foldpushButton_search_setting, ui->widget_search_setting },
                   { ui->foldpushButton_run_setting, ui->widget_run_setting } };
    form.titleHeaders
        = { ui->foldpushButton_run_params, ui->foldpushButton_blob_area_edit, ui->foldpushButton_fixed_benchmark };
    form.modeButtons = { ui->pushButton_highSpeed, ui->pushButton_standard, ui->pushButton_highAccuracy };
    form.templateEditEnter = ui->pushButton_template_edit_enter;
    form.templateEditHost = ui->widget_template_edit;
    form.followAngleSliderHost = ui->widget_follow_angle_slider;
    form.followLow = ui->widget_follow_angle_low;
    form.followHigh = ui->widget_follow_angle_high;
    form.customEnable = ui->radioButton_custom_params_enable;
    form.customEdit = ui->pushButton_custom_params_edit;
    form.similarityHost = ui->widget_similarity_edit;
    form.timeout = ui->widget_algorithm_timeout_edit;
    form.ignorePolarityLabel = ui->label_ignore_polarity;
    form.ignorePolarity = ui->radioButton_ignore_polarity;
    form.vague = ui->comboBox_vague_math;
    form.sensitivityHost = ui->widget_sensitivity_edit;
    form.cancelRunParams = ui->pushButton_cancel_run_params;
    form.confirmRunParams = ui->pushButton_confirm_run_params;
    form.scrollAreas
        = { ui->scrollArea_template_setting, ui->scrollArea_advance_setting, ui->scrollArea_template_edit,
            ui->scrollArea_run_params,       ui->scrollArea_blob_area_edit,  ui->scrollArea_fixed_benchmark };
    form.editRows = { ui->widget_main_tab,       ui->widget_search_area,
                      ui->widget_mode_type,      ui->widget_template_edit_enter,
                      ui->widget_stacked_detect, ui->widget_fixed_benchmark_enter };
    setForm(form);

    // The sliders are created before connectPageWidgets and connectBlobAreaWidgets run, since both
    // connect to the slider pointers, which are null until then.
    createPageSliders();
    ui->widget_overlap_ratio->setMinimum(0);
    ui->widget_overlap_ratio->setMaximum(100);
    for (EditableNumberWidget *edit : { ui->widget_target_num_range_low, ui->widget_target_num_range_high }) {
        edit->setMinimum(1);
        edit->setMaximum(99);
    }
    ui->widget_detect_num_edit->setMinimum(0);
    ui->widget_detect_num_edit->setMaximum(999);
    m_fixedBenchmark = new FixedBenchmarkEditor(
        this,
        { ui->widget_offset_x_edit, ui->widget_offset_y_edit, ui->pushButton_fixed_benchmark_restore,
          ui->pushButton_cancel_fixed_benchmark, ui->pushButton_confirm_fixed_benchmark });
    // Before the first load the fixed point may lie anywhere in the picture.
    const QSize size = imagePage ? imagePage->imageSize() : QSize();
    // Offsets are signed, so the limits mirror the picture size: a picture 1280 wide allows -1280
    // to 1280. loadPageFields has the editor set its ranges again for the loaded record.
    ui->widget_offset_x_edit->setMinimum(-size.width());
    ui->widget_offset_x_edit->setMaximum(size.width());
    ui->widget_offset_y_edit->setMinimum(-size.height());
    ui->widget_offset_y_edit->setMaximum(size.height());

    // Connected after the ranges are set, so a signal raised while the limits are applied reaches
    // none of these handlers.
    connectPageWidgets();
    connectBlobAreaWidgets();
    // Starts with the type 1 arguments hidden; loadPageFields shows them when the loaded record
    // selects that type.
    showDetectArgs(false);
    QLOG_DEBUG() << "FigureLocate::FigureLocate:START()~~~~~~~ end";
}

FigureLocate::~FigureLocate()
{
    delete ui;
}

void FigureLocate::createPageSliders()
{
    createDoubleSlider(m_areaRangeSlider, ui->widget_area_range_edit);
    m_areaRangeSlider->setRange(0, 200, true);
    createSingleSlider(m_distanceSlider, ui->widget_distance_threshold_edit);
    m_distanceSlider->setRange(0, 100);
    createDoubleSlider(m_greySlider, ui->widget_grey_threshold_edit);
    m_greySlider->setRange(0, 255, true);
    createSingleSlider(m_morphSizeSlider, ui->widget_morph_size_edit);
    m_morphSizeSlider->setRange(MorphSizeMin, MorphSizeMax);
    // Starting at 3 with a step of 2, the slider walks 3, 5, 7 and so on up to 15, which keeps the
    // size odd. Changing the minimum to an even number would turn the whole series even.
    m_morphSizeSlider->setSingleStep(2);
}

void FigureLocate::connectPageWidgets()
{
    connect(ui->pushButton_template_setting, &QPushButton::clicked, this,
            [this] { ui->stackedWidget_main->setCurrentWidget(ui->page_template_setting); });
    connect(ui->pushButton_advance_setting, &QPushButton::clicked, this,
            [this] { ui->stackedWidget_main->setCurrentWidget(ui->page_advance_setting); });
    // The tab buttons follow the stack and not the click, so a switch made in code, as in
    // initUiState, checks the right button too. This relies on the template setting page being at
    // index 0; any other index checks the advanced button.
    connect(ui->stackedWidget_main, &QStackedWidget::currentChanged, this, [this](int index) {
        (index == 0 ? ui->pushButton_template_setting : ui->pushButton_advance_setting)->setChecked(true);
    });
    // Runs for a choice made by the user. loadPageFields and resetPageFields block this signal, so
    // they have to call showDetectArgs themselves. The arguments are updated before training is
    // requested, and the return to the main page comes last.
    connect(ui->comboBox_detect_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        showDetectArgs(index == 1);
        Q_EMIT signalRequestTrainOnce();
        showSubPage(PageMain);
    });
    connect(ui->pushButton_stacked_detect_edit_enter, &QPushButton::clicked, this, [this] {
        // Repeats the condition under which showDetectArgs shows the button, so the sub-page stays
        // closed for other types even if the button is triggered in another way.
        if (ui->comboBox_detect_type->currentIndex() == 1)
            showSubPage(PageBlobAreaEdit);
    });
    connect(ui->pushButton_fixed_benchmark_enter, &QPushButton::clicked, this,
            [this] { showSubPage(PageLocateFixedBenchmark); });
    connect(ui->pushButton_all_range, &QPushButton::clicked, this, [this] {
        if (IToolRoiView *view = imageView())
            view->deleteSearchRoi();
        // Runs even without a view: syncWithRoiList then finds no specific area, disables this
        // button and enables the one for a specified range.
        syncWithRoiList();
    });
    connect(ui->pushButton_specified_range, &QPushButton::clicked, this, [this] {
        if (IToolRoiView *view = imageView()) {
            // Asks the view for a rectangle flagged as a search area and not as an exclusion. The
            // isSearchArea flag is what syncWithRoiList later looks for in the ROI list.
            XStruct::DrawRoiParam request;
            request.drawMode = 0;
            request.algType = algType();
            request.shape = quint16(XEnum::RoiShape::Rect);
            request.isSearchArea = true;
            request.isExclude = false;
            view->prepareDrawRoi(request);
        }
        syncWithRoiList();
    });
    connect(ui->widget_target_num_range_low, &EditableNumberWidget::signalValueFinished, this,
            [this] { targetEditFinished(true); });
    connect(ui->widget_target_num_range_high, &EditableNumberWidget::signalValueFinished, this,
            [this] { targetEditFinished(false); });
    connect(ui->widget_overlap_ratio, &EditableNumberWidget::signalValueFinished, this,
            &FigureLocate::restartLiveTestTimer);
    connect(ui->widget_detect_num_edit, &EditableNumberWidget::signalValueFinished, this,
            &FigureLocate::restartLiveTestTimer);
    connect(m_areaRangeSlider, &DoubleSlider::signalValueFinished, this, &FigureLocate::restartLiveTestTimer);
    connect(m_distanceSlider, &SingleSlider::signalValueFinished, this, &FigureLocate::restartLiveTestTimer);
}

// Keeps low <= high by pulling the field just edited back to the other one. With a range of 1 to
// 10, entering 15 as low gives 10 to 10; with 5 to 10, entering 3 as high gives 5 to 5. Equal
// values are allowed, and the live test timer restarts whether or not a value was corrected.
void FigureLocate::targetEditFinished(bool lowEdited)
{
    EditableNumberWidget *low = ui->widget_target_num_range_low;
    EditableNumberWidget *high = ui->widget_target_num_range_high;
    if (high->value() < low->value()) {
        if (lowEdited)
            low->setValue(high->value());
        else
            high->setValue(low->value());
    }
    restartLiveTestTimer();
}

void FigureLocate::showDetectArgs(bool show)
{
    ui->pushButton_stacked_detect_edit_enter->setVisible(show);
    ui->widget_detect_area_args->setVisible(show);
}

// Checks buttons by code, which emits no clicked signal, so the preview handlers connected to
// clicked stay quiet during a load, a reset or a cancel. The caller refreshes the preview if it
// needs one.
void FigureLocate::setMorphType(int type)
{
    try {
        // The position in this list is the type number, so the order must match the values
        // returned by currentMorphType.
        const QList<QPushButton *> buttons
            = { ui->pushButton_morph_reset, ui->pushButton_morph_open_operator, ui->pushButton_morph_close_operator };
        // Qt refuses to uncheck the checked button of an auto-exclusive group. Without lifting the
        // exclusivity, a type such as -1 could not clear the selection.
        for (QPushButton *button : buttons)
            button->setAutoExclusive(false);
        for (int i = 0; i < buttons.size(); ++i)
            buttons.at(i)->setChecked(i == type);
        // Exclusivity is restored only after the states are set, so later clicks by the user again
        // leave one button checked.
        for (QPushButton *button : buttons)
            button->setAutoExclusive(true);
    } catch (const std::exception &error) {
        QLOG_INFO() << "Failed to setMorphType, value: " << type << ", error: " << error.what();
    }
}

// Inverse of setMorphType: the numbers follow the order of its button list. The -1 for no
// selection can go into a record and comes back as no selection on load.
int FigureLocate::currentMorphType() const
{
    if (ui->pushButton_morph_reset->isChecked())
        return 0;
    if (ui->pushButton_morph_open_operator->isChecked())
        return 1;
    if (ui->pushButton_morph_close_operator->isChecked())
        return 2;
    return -1;
}

// --- Loading and writing back -------------------------------------------------------------------------------------

void FigureLocate::loadPageFields(const XStruct::ToolData &record)
{
    ui->widget_overlap_ratio->setValue(record.OverlapRatio);
    ui->widget_target_num_range_low->setValue(record.TargetNumLow);
    ui->widget_target_num_range_high->setValue(record.TargetNumHigh);
    {
        // A load asks for no training: the combo's reaction is for the user's choice only.
        const QSignalBlocker blocker(ui->comboBox_detect_type);
        ui->comboBox_detect_type->setCurrentIndex(record.DetectType);
    }
    // The blocked signal did not update the arguments, so it is done here. The index is read back
    // from the combo and not from the record, so visibility matches what is really selected; an
    // index the combo does not have leaves nothing selected and hides them.
    showDetectArgs(ui->comboBox_detect_type->currentIndex() == 1);
    ui->widget_detect_num_edit->setValue(record.DetectNum);
    m_areaRangeSlider->setMaxValue(record.AreaHigh);
    m_areaRangeSlider->setMinValue(record.AreaLow);
    m_distanceSlider->setValue(record.DistanceThreshold);
    m_greySlider->setMaxValue(record.GrayHigh);
    m_greySlider->setMinValue(record.GrayLow);
    ui->radioButton_reverse_flag->setChecked(record.ReverseFlag);
    // The switch emits toggled only when its state changes, so the slider's direction is set here
    // as well, covering a record that repeats the current state.
    m_greySlider->setReversed(record.ReverseFlag);
    setMorphType(record.MorphType);
    m_morphSizeSlider->setValue(record.MorphSize);
    m_fixedBenchmark->setRanges();
    m_fixedBenchmark->loadOffsets();
}

// Puts the page's widgets back to the defaults. The values reach a record only when
// writePageFields is next called, except AreaCount, which is cleared directly.
void FigureLocate::resetPageFields()
{
    sensitivitySlider()->setValue(DefaultSensitivity);
    ui->widget_overlap_ratio->setValue(DefaultOverlap);
    ui->widget_target_num_range_low->setValue(DefaultTargetLow);
    ui->widget_target_num_range_high->setValue(DefaultTargetHigh);
    {
        // Going back to type 0 must not ask for training or switch the sub-page, so the combo's
        // signal is blocked and the arguments are hidden by hand below.
        const QSignalBlocker blocker(ui->comboBox_detect_type);
        ui->comboBox_detect_type->setCurrentIndex(0);
    }
    showDetectArgs(false);
    ui->widget_detect_num_edit->setValue(DefaultDetectNum);
    m_areaRangeSlider->setMinValue(DefaultAreaLow);
    m_areaRangeSlider->setMaxValue(DefaultAreaHigh);
    m_distanceSlider->setValue(DefaultDistance);
    m_greySlider->setMinValue(0);
    m_greySlider->setMaxValue(0);
    setMorphType(0);
    m_morphSizeSlider->setValue(MorphSizeMin);
    ui->radioButton_reverse_flag->setChecked(false);
    m_greySlider->setReversed(false);
    // With no widget to carry it, the count has to be cleared at its source, or writePageFields
    // would copy the old one into the next record.
    current_tool_data.AreaCount = 0;
    ui->widget_offset_x_edit->setValue(0);
    ui->widget_offset_y_edit->setValue(0);
}

void FigureLocate::writePageFields(XStruct::ToolData &record)
{
    // Comes from the stored data because no widget holds it; confirmBlobAreaEdit puts it there.
    record.AreaCount = current_tool_data.AreaCount;
    record.OverlapRatio = ui->widget_overlap_ratio->value();
    record.TargetNumLow = ui->widget_target_num_range_low->value();
    record.TargetNumHigh = ui->widget_target_num_range_high->value();
    record.DetectType = ui->comboBox_detect_type->currentIndex();
    record.DetectNum = ui->widget_detect_num_edit->value();
    record.AreaLow = m_areaRangeSlider->minValue();
    record.AreaHigh = m_areaRangeSlider->maxValue();
    record.DistanceThreshold = m_distanceSlider->value();
    record.GrayLow = m_greySlider->minValue();
    record.GrayHigh = m_greySlider->maxValue();
    record.ReverseFlag = ui->radioButton_reverse_flag->isChecked();
    record.MorphType = currentMorphType();
    record.MorphSize = m_morphSizeSlider->value();
    record.OffsetX = ui->widget_offset_x_edit->value();
    record.OffsetY = ui->widget_offset_y_edit->value();
}

// Gives 1 only for a project run while the advanced tab is the one showing inside the stack; a
// project run from the template tab gives 0, and so does a run that is not a project run.
// isVisibleTo looks no further up than the stack, so a hidden window around it does not change the
// answer.
void FigureLocate::writeRunMode(XStruct::ToolData &record, bool projectRun) const
{
    record.RunMode = projectRun && ui->page_advance_setting->isVisibleTo(ui->stackedWidget) ? 1 : 0;
}

bool FigureLocate::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    // The base fills in the shape first and the lines below adjust it, so calling it later would
    // risk overwriting the circle radius and the search area flag.
    FigureToolPage::getDefaultToolRoi(out, roiType);
    if (roiType == int(XEnum::RoiShape::Circle))
        out.shapeParams[2] = default_circle_radius;
    out.drawnAsSearchArea = true; // shown as a stored tool ROI
    return true;
}

// --- Sub-pages ------------------------------------------------------------------------------------------------------

void FigureLocate::initUiState()
{
    FigureToolPage::initUiState();
    // Each fresh start opens on the template tab; if that changes the page, the currentChanged
    // connection checks the matching button.
    ui->stackedWidget_main->setCurrentWidget(ui->page_template_setting);
}

void FigureLocate::enterRunParams()
{
    // Cancel goes back to what the sub-page showed on entry, an earlier OK included.
    XStruct::ToolData start = current_tool_data;
    writeParamsToToolData(start);
    keepSubEditStart(start);
}

// Returns true when the index is one of this page's own sub-pages and has been shown, and false to
// leave the index to the caller. The grey extraction branch does not switch the stack here because
// enterBlobAreaEdit does that itself.
bool FigureLocate::showOwnSubPage(int index)
{
    if (index == PageBlobAreaEdit) {
        enterBlobAreaEdit();
        return true;
    }
    if (index == PageLocateFixedBenchmark) {
        ui->stackedWidget->setCurrentIndex(PageLocateFixedBenchmark);
        m_fixedBenchmark->enter();
        return true;
    }
    return false;
}

void FigureLocate::syncWithRoiList()
{
    bool hasSearchArea = false;
    for (const XStruct::RoiData &roi : readRoiList())
        hasSearchArea = hasSearchArea || roi.isSearchArea;
    IToolRoiView *view = imageView();
    // A search ROI that covers the full image counts as no restriction, so both the flag in the
    // list and the view's answer are needed. Without a view the result is false.
    const bool specific = hasSearchArea && view && view->searchRoiNotFullImage();
    // Exactly one of the two buttons is enabled, the one that would change the current state: with
    // a specific area set, only a return to the full range is offered.
    ui->pushButton_all_range->setEnabled(specific);
    ui->pushButton_specified_range->setEnabled(!specific);
}

void FigureLocate::benchmarkUpdated()
{
    m_fixedBenchmark->setRanges();
}

void FigureLocate::retranslateForm()
{
    ui->retranslateUi(this);
}
