// The colour recognition tool's parameter page: construction, loading, confirm, results and the sub-pages' frame.
#include "toolpages/colorrecognition.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/circleroi.h"
#include "toolpages/edgeroi.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "ui_colorrecognition.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QEvent>
#include <QSignalBlocker>

namespace {

// Runs the colour recognition page, where a loaded record feeds two places: the widgets, which
// writeParams later reads back, and m_trainParams, which holds the sensitivity, channel ranges and
// colour id for training. The sensitivity index also decides whether the range sliders can be
// edited. Signals of the combo boxes are blocked where code sets them for display, so the handlers
// answer the user and not the loading. The sliders must exist before anything enables or reads
// them.
constexpr int HueMax = 180;
constexpr int ChannelMax = 255;
// The sensitivity combo index at which the user may edit the H, S and V ranges.
constexpr int CustomSensitivity = 3;

} // namespace

ColorRecognition::ColorRecognition(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                   IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::ColorRecognition)
{
    ui->setupUi(this);
    initWindow();
    createLiveTestTimer();
    // Connected after initWindow, so the starting values set there do not run these handlers.
    connectWidgets();
    for (QScrollArea *area :
         { ui->scrollArea, ui->scrollArea_colorrange_setting, ui->scrollArea_refrencecolor_setting })
        styleToolPageScrollArea(area);
}

ColorRecognition::~ColorRecognition()
{
    delete ui;
}

void ColorRecognition::initWindow()
{
    tool_type = int(XEnum::ToolType::ColorRecognition);
    setTraits(ToolTraits().testOnOpen().withoutOfflineTest());
    tool_name = XEnum::toQString(XEnum::ToolType::ColorRecognition);
    setTitleLabel(ui->label_title_text, ui->label_title_text->text());
    ui->scrollArea_colorrange_setting->hide();
    ui->scrollArea_refrencecolor_setting->hide();
    ui->pushButton_areaSet_cancel->hide();
    ui->pushButton_referance_color_setting_cancel->hide();
    // Has to come before setRangeSlidersEnabled below, which uses the three range sliders without
    // a null check.
    setUpSliders();
    ui->comboBox_detect_method->setCurrentIndex(0);
    {
        const QSignalBlocker block(ui->comboBox_color_sensitivity);
        ui->comboBox_color_sensitivity->setCurrentIndex(m_defaultSensitivity);
    }
    m_sensitivityIndex = m_defaultSensitivity;
    setRangeSlidersEnabled(m_sensitivityIndex);
    // On or off as it looks: blue while on, whoever sets it.
    ui->pushButton_use_templateimg->setStyleSheet(QStringLiteral("QPushButton:checked{background-color: #006DB2;}"));
    ui->pushButton_use_templateimg->setChecked(true);
    ui->pushButton_filter_ok->setChecked(true);
    ui->widget_value_h->setMinimum(0);
    ui->widget_value_h->setMaximum(HueMax);
    for (EditableNumberWidget *editor : { ui->widget_value_s, ui->widget_value_v }) {
        editor->setMinimum(0);
        editor->setMaximum(ChannelMax);
    }
    for (EditableNumberWidget *editor : { ui->widget_value_h, ui->widget_value_s, ui->widget_value_v })
        editor->setValue(0);
    ui->widget_algorithm_timeout->setMinimum(timeout_min_ms);
    ui->widget_algorithm_timeout->setMaximum(timeout_max_ms);
    ui->widget_exclude_area->hide();
    setToolIcon(ui->label_title_icon_color_recognition, tool_type);
}

// Runs at construction and again for each loaded tool, so it must be repeatable. All values come
// from current_tool_data, which therefore has to be up to date before the call.
void ColorRecognition::setUpSliders()
{
    const XStruct::ToolData &t = current_tool_data;
    setUpPageSlider(this, m_similaritySlider, ui->widget_similarity, 0, 100, t.Similarity);
    m_similaritySlider->setReversed(true);
    // Remembers whether the sliders existed before the calls below. Only the first run connects
    // them; connecting on each load would make one edit call editColourRange several times.
    const bool made = m_hSlider;
    setUpPageRangeSlider(this, m_hSlider, ui->widget_doubleslider_h, 0, HueMax, 20);
    setUpPageRangeSlider(this, m_sSlider, ui->widget_doubleslider_s, 0, ChannelMax, 20);
    setUpPageRangeSlider(this, m_vSlider, ui->widget_doubleslider_v, 0, ChannelMax, 20);
    if (!made) {
        for (DoubleSlider *slider : { m_hSlider, m_sSlider, m_vSlider })
            connect(slider, &DoubleSlider::signalValueFinished, this, &ColorRecognition::editColourRange);
    }
    m_hSlider->setMinValue(t.HLow);
    m_hSlider->setMaxValue(t.HHigh);
    m_sSlider->setMinValue(t.SLow);
    m_sSlider->setMaxValue(t.SHigh);
    m_vSlider->setMinValue(t.VLow);
    m_vSlider->setMaxValue(t.VHigh);
}

void ColorRecognition::connectWidgets()
{
    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    connect(ui->pushButton_filter_ok, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->pushButton_filter_ng, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->pushButton_color_range, &QPushButton::clicked, this, &ColorRecognition::openColorRangePage);
    connect(ui->pushButton_reference_color, &QPushButton::clicked, this, &ColorRecognition::openReferenceColorPage);
    // Both confirm buttons leave through leaveSubPage, each naming its own scroll area as the one
    // being left.
    connect(ui->pushButton_areaSet_confirm, &QPushButton::clicked, this,
            [this] { leaveSubPage(ui->scrollArea_colorrange_setting); });
    connect(ui->pushButton_referance_color_setting_comfirm, &QPushButton::clicked, this,
            [this] { leaveSubPage(ui->scrollArea_refrencecolor_setting); });
    // This signal also fires when code changes the index, which is why updateWindows blocks it
    // while loading.
    connect(ui->comboBox_color_sensitivity, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ColorRecognition::changeSensitivity);
    connect(ui->pushButton_use_templateimg, &QPushButton::clicked, this, &ColorRecognition::applyUseMainImage);
    for (EditableNumberWidget *editor : { ui->widget_value_h, ui->widget_value_s, ui->widget_value_v })
        connect(editor, &EditableNumberWidget::signalValueFinished, this, &ColorRecognition::editReferenceColour);
}

void ColorRecognition::setRangeSlidersEnabled(int sensitivityIndex)
{
    // Indexes 0 to 2 lock the sliders. They still hold their ranges, and writeParams stores those
    // values in either case.
    for (DoubleSlider *slider : { m_hSlider, m_sSlider, m_vSlider })
        slider->setEnabled(sensitivityIndex == CustomSensitivity);
}

void ColorRecognition::updateWindows(const XStruct::ToolData &record, const QString &templateUuid,
                                     const QString &toolUuid, bool isNewTool)
{
    QLOG_DEBUG() << "ColorRecognition::updateWindows";
    // Comes before setUpSliders, which reads current_tool_data and not the record passed in.
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    setUpSliders();
    // Any non-zero value selects OK. The number itself is not kept: writeParams stores 1 for OK
    // and 0 for NG.
    if (record.FilterResult != 0)
        ui->pushButton_filter_ok->setChecked(true);
    else
        ui->pushButton_filter_ng->setChecked(true);
    ui->widget_algorithm_timeout->setValue(record.Timeout);
    ui->comboBox_detect_method->setCurrentIndex(record.Strategy);
    // Set without its handler: loading trains nothing; the loaded values go to the training below.
    m_sensitivityIndex = record.Sensitivity > 3 || record.Sensitivity < 0 ? 2 : record.Sensitivity;
    {
        // A sensitivity outside 0 to 3 has become 2 by now: a stored 7 shows as 2, trains as 2,
        // and is saved as 2 by the next writeParams.
        const QSignalBlocker block(ui->comboBox_color_sensitivity);
        ui->comboBox_color_sensitivity->setCurrentIndex(m_sensitivityIndex);
    }
    // The blocked signal did not run changeSensitivity, so the sliders are locked or freed here.
    setRangeSlidersEnabled(m_sensitivityIndex);
    ui->pushButton_use_templateimg->setChecked(record.UseMainImage);
    ui->widget_value_h->setMaximum(HueMax);
    ui->widget_value_s->setMaximum(ChannelMax);
    ui->widget_value_v->setMaximum(ChannelMax);
    ui->widget_value_h->setValue(record.H);
    ui->widget_value_s->setValue(record.S);
    ui->widget_value_v->setValue(record.V);
    // The training values take the corrected index, not the record's raw sensitivity, so they
    // agree with the combo. The ranges come straight from the record.
    m_trainParams.SetSensitivity(zt_tools::color_identification::Sensitivity(m_sensitivityIndex));
    m_trainParams.SetHValue(record.HLow, record.HHigh);
    m_trainParams.SetSValue(record.SLow, record.SHigh);
    m_trainParams.SetVValue(record.VLow, record.VHigh);
    m_trainParams.SetUseMainImage(record.UseMainImage);
    // Taken only after the three editors hold the record's H, S and V, then kept in m_colorId and
    // handed to the training values.
    m_colorId = typedColour();
    m_trainParams.SetColorID(m_colorId);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    // Set before the click below, so the handler that it runs finds the page marked as loaded.
    widgets_ready = true;
    ui->scrollArea_colorrange_setting->hide();
    // Runs the same handler as a user's click and so leaves the reference colour page through
    // leaveSubPage. Qt ignores click() on a disabled button, so the button has to be enabled at
    // this point.
    ui->pushButton_referance_color_setting_comfirm->click();
}

void ColorRecognition::writeParams(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const
{
    // Only the NG button is read, so whenever it is not checked the record gets 1.
    record.FilterResult = ui->pushButton_filter_ng->isChecked() ? 0 : 1;
    record.RoiDataList = rois;
    record.Timeout = ui->widget_algorithm_timeout->value();
    record.HLow = m_hSlider->minValue();
    record.HHigh = m_hSlider->maxValue();
    record.SLow = m_sSlider->minValue();
    record.SHigh = m_sSlider->maxValue();
    record.VLow = m_vSlider->minValue();
    record.VHigh = m_vSlider->maxValue();
    record.H = ui->widget_value_h->value();
    record.S = ui->widget_value_s->value();
    record.V = ui->widget_value_v->value();
    record.Similarity = m_similaritySlider->value();
    record.Strategy = ui->comboBox_detect_method->currentIndex();
    record.Sensitivity = ui->comboBox_color_sensitivity->currentIndex();
    record.UseMainImage = ui->pushButton_use_templateimg->isChecked();
}

void ColorRecognition::confirm()
{
    QLOG_DEBUG() << "ColorRecognition::confirm";
    const XStruct::RoiDataList rois = readRoiList();
    // An empty ROI list skips the writing only; the image page's colour label is still updated
    // below.
    if (!rois.isEmpty()) {
        writeRunRecords([this, &rois](XStruct::ToolData &record) {
            // Stamped first, so the widget values win for any field that both calls set.
            stampRecord(record);
            writeParams(record, rois);
        });
    }
    if (imagePage())
        imagePage()->showRefRgbLabel(-1, -1, -1);
}

void ColorRecognition::syncWithRoiList()
{
    QLOG_DEBUG() << "ColorRecognition::syncWithRoiList";
    readRoiList();
}

void ColorRecognition::setRunControlsEnabled(bool enabled)
{
    ui->comboBox_roi_type->setEnabled(enabled);
}

void ColorRecognition::updateRoiShapeSelector(const XStruct::RoiDataList &list)
{
    QLOG_DEBUG() << "ColorRecognition::updateRoiShapeSelector";
    // An empty argument means the page's own ROI list is read instead.
    const XStruct::RoiDataList rois = list.isEmpty() ? readRoiList() : list;
    for (const XStruct::RoiData &roi : rois) {
        // Only tool ROIs decide the shape. The loop does not stop at the first one, so with
        // several the last one that the combo can show wins.
        if (roi.isSearchArea || roi.isExclude)
            continue;
        const int index = roi.shape == int(XEnum::RoiShape::Circle) ? 1 : 0;
        // The combo offers only the rectangle.
        if (index < ui->comboBox_roi_type->count()) {
            // Blocked because this only shows the shape of an existing ROI and is not a choice by
            // the user.
            const QSignalBlocker block(ui->comboBox_roi_type);
            ui->comboBox_roi_type->setCurrentIndex(index);
        }
    }
}

bool ColorRecognition::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    const QSize picture = imagePage() ? imagePage()->imageSize() : QSize();
    const QString algType = XEnum::toQString(XEnum::ToolType::ColorRecognition);
    // Type 1 gives the circle, the same index updateRoiShapeSelector uses for it; any other type
    // gives the quarter ROI.
    out = roiType == 1 ? centredCircleRoi(picture, algType, default_circle_radius)
                       : centredQuarterRoi(picture, default_roi_angle, algType);
    return true;
}

void ColorRecognition::showJudgeResult(int score)
{
    QLOG_DEBUG() << "ColorRecognition::showJudgeResult";
    // The limit itself passes: with the slider at 80, a score of 80 is green and 79 is red. The
    // slider's present value is used, even if it has not been confirmed yet.
    const QString colour = score >= m_similaritySlider->value() ? QStringLiteral("#00ff00") : QStringLiteral("#ff0000");
    ui->label_score->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(colour));
    ui->label_score->setText(QString::number(score));
}

void ColorRecognition::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    ui->lb_algorCost->setText(algorithmTimeText(result.AlgorCost));
}

void ColorRecognition::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Resets the title to the form's text, so the loaded tool's name is put back afterwards.
        ui->retranslateUi(this);
        setTitleLabel(ui->label_title_text, tool_name);
    }
}
