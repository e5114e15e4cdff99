// The grey classification tool's parameter page: construction, loading, defaults, confirm and the mask preview.
#include "toolpages/grayclassification.h"

#include "binarize/thresh_mask.h"
#include "core/logger.h"
#include "imageview/roiregion.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/circleroi.h"
#include "toolpages/edgeroi.h"
#include "toolpages/foldgroups.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "ui_grayclassification.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"
#include "widgets/singleslider.h"

#include <QEvent>

// Edits a grey range, a reverse flag, a class threshold and a timeout for one tool ROI, and draws
// the pixels the range selects as points on the template. Loading copies a record into the
// widgets, which then hold the edits until writeBack() copies them into a record. Pattern and
// benchmark have no widget and travel through current_tool_data instead. Changes to the range, the
// reverse flag, the timeout or a new ROI restart the live test, and a test result leads to a fresh
// mask preview.
const QString GrayClassification::MaskItemName = QStringLiteral("templ-binary-points");

GrayClassification::GrayClassification(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                       IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::GrayClassification)
{
    // The order matters: the sliders are placed into hosts that setupUi creates, and
    // connectSignals uses the sliders that initParamWidgets creates.
    ui->setupUi(this);
    initParamWidgets();
    createLiveTestTimer();
    connectSignals();
    styleToolPageScrollArea(ui->scrollArea);
}

GrayClassification::~GrayClassification()
{
    // The form object is not a QObject, so the parent-child cleanup that frees its widgets does
    // not free it.
    delete ui;
}

void GrayClassification::initParamWidgets()
{
    tool_type = int(XEnum::ToolType::GrayClassification);
    setTraits(ToolTraits().offlineWithoutRoi().withoutAlgorithmTime());
    tool_name = XEnum::toQString(XEnum::ToolType::GrayClassification);
    setTitleLabel(ui->label_title_text, ui->label_title_text->text());
    // Both slider members are null until these helpers set them through the reference, so nothing
    // may use the sliders earlier.
    setUpPageRangeSlider(this, m_greySlider, ui->widget_grey_level, 0, 255, 20);
    setUpPageSlider(this, m_thresholdSlider, ui->widget_cls_threshold, 0, 100, current_tool_data.ClsThreshold);
    ui->widget_algorithm_timeout->setMinimum(timeout_min_ms);
    ui->widget_algorithm_timeout->setMaximum(timeout_max_ms);
    ui->scrollArea->setVisible(true);
    setToolIcon(ui->label_title_icon_grep_classification, tool_type);
}

void GrayClassification::connectSignals()
{
    connectFoldGroup(ui->foldpushButton_search_area, ui->widget_search_area);
    connectFoldGroup(ui->foldpushButton_threshold_setting, ui->widget_threshold_setting);
    connectFoldGroup(ui->foldpushButton_arg_setting, ui->widget_arg_setting);
    connectFoldGroup(ui->foldpushButton_output_setting, ui->widget_output_setting);
    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    // The slider takes its reversed state from this handler alone, so a change of the button made
    // by code has to arrive here too; toggled does that, while clicked would not.
    connect(ui->radioButton_reverse_flag, &QRadioButton::toggled, this, [this](bool checked) {
        m_greySlider->setReversed(checked);
        restartLiveTest();
    });
    connect(m_greySlider, &DoubleSlider::signalValueFinished, this, &ToolWidget::restartLiveTest);
    connect(ui->pushButton_roi_rect, &QPushButton::clicked, this,
            [this] { addDefaultRoi(int(XEnum::RoiShape::RotatedRect)); });
    connect(ui->pushButton_roi_circle, &QPushButton::clicked, this,
            [this] { addDefaultRoi(int(XEnum::RoiShape::Circle)); });
}

XStruct::RoiData GrayClassification::defaultRoi(int shape) const
{
    const QSize picture = imagePage() ? imagePage()->imageSize() : QSize();
    const QString algType = XEnum::toQString(XEnum::ToolType::GrayClassification);
    // Every shape other than Circle ends up as the rotated rectangle below.
    if (shape == int(XEnum::RoiShape::Circle))
        return centredCircleRoi(picture, algType, default_circle_radius);
    return centredQuarterRoi(picture, default_roi_angle, algType);
}

void GrayClassification::addDefaultRoi(int shape)
{
    XStruct::RoiData roi = defaultRoi(shape);
    // Drawn by the shape buttons, the ROI is a plain tool ROI until the tool is stored.
    roi.drawnAsSearchArea = false;
    if (IToolRoiView *view = imageView())
        view->setRoiInformation(roi);
    restartLiveTest();
}

bool GrayClassification::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    // The requested type is ignored: the default is the rotated rectangle, and its
    // drawnAsSearchArea stays as the helper set it, unlike in addDefaultRoi().
    Q_UNUSED(roiType)
    out = defaultRoi(int(XEnum::RoiShape::RotatedRect));
    return true;
}

void GrayClassification::updateWindows(const XStruct::ToolData &record, const QString &templateUuid,
                                       const QString &toolUuid, bool isNewTool)
{
    QLOG_DEBUG() << "GrayClassification::updateWindows";
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    ui->widget_algorithm_timeout->setValue(record.Timeout);
    // setChecked emits toggled when the state changes, so the slider's reversed state follows the
    // record without a call of its own.
    ui->radioButton_reverse_flag->setChecked(record.ReverseFlag);
    m_greySlider->setMinValue(record.GrayLow);
    m_greySlider->setMaxValue(record.GrayHigh);
    m_thresholdSlider->setValue(record.ClsThreshold);
    // Set last, since filling the widgets fires change handlers while some of them still hold the
    // previous tool's values.
    widgets_ready = true;
}

void GrayClassification::resetParamWidgets()
{
    QLOG_DEBUG() << "GrayClassification::resetParamWidgets";
    // The defaults are a range of 50 to 180, threshold 50, 2000 ms and no reversal. Range and flag
    // also go into current_tool_data at once; timeout and threshold reach a record through
    // writeParams().
    ui->widget_algorithm_timeout->setValue(m_defaultTimeout);
    m_greySlider->setMaxValue(m_defaultGrayHigh);
    m_greySlider->setMinValue(m_defaultGrayLow);
    current_tool_data.GrayLow = m_defaultGrayLow;
    current_tool_data.GrayHigh = m_defaultGrayHigh;
    m_thresholdSlider->setValue(m_defaultThreshold);
    ui->radioButton_reverse_flag->setChecked(false);
    current_tool_data.ReverseFlag = false;
}

void GrayClassification::writeParams(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const
{
    record.Timeout = ui->widget_algorithm_timeout->value();
    record.ReverseFlag = ui->radioButton_reverse_flag->isChecked();
    record.GrayLow = m_greySlider->minValue();
    record.GrayHigh = m_greySlider->maxValue();
    record.ClsThreshold = m_thresholdSlider->value();
    record.RoiDataList = rois;
}

void GrayClassification::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    // No widget of this page edits these fields, so they are copied over from the loaded record to
    // keep the pattern and benchmark with the tool.
    record.PatternPath = current_tool_data.PatternPath;
    record.PatternMd5 = current_tool_data.PatternMd5;
    record.BenchmarkX = current_tool_data.BenchmarkX;
    record.BenchmarkY = current_tool_data.BenchmarkY;
    record.BenchmarkAngle = current_tool_data.BenchmarkAngle;
    writeParams(record, rois);
}

void GrayClassification::setEditEnabled(bool enabled)
{
    QLOG_DEBUG() << "GrayClassification::setEditEnabled";
    edit_enabled = enabled;
    // Only the threshold and search area groups follow the flag; the argument and output groups
    // are left as they are.
    ui->widget_threshold_setting->setEnabled(enabled);
    ui->widget_search_area->setEnabled(enabled);
}

void GrayClassification::syncWithRoiList()
{
    QLOG_DEBUG() << "GrayClassification::syncWithRoiList";
    for (const XStruct::RoiData &roi : readRoiList()) {
        // Exclusion and search areas say nothing about the tool ROI's shape. If several tool ROIs
        // remain, the last one decides, and if none does the buttons keep their state.
        if (roi.isExclude || roi.isSearchArea)
            continue;
        const bool rect = roi.shape == int(XEnum::RoiShape::RotatedRect);
        if (!rect && roi.shape != int(XEnum::RoiShape::Circle))
            continue;
        // Checkable has to be set before checked, because Qt ignores setChecked on a button that
        // is not checkable. For a circle the rectangle button loses both states and the circle
        // button gains both.
        ui->pushButton_roi_rect->setCheckable(rect);
        ui->pushButton_roi_rect->setChecked(rect);
        ui->pushButton_roi_circle->setCheckable(!rect);
        ui->pushButton_roi_circle->setChecked(!rect);
    }
}

void GrayClassification::previewFeatureMask(int low, int high, bool reverse)
{
    IToolRoiView *view = imageView();
    if (!view)
        return;
    kbase::Roi roi;
    // Each tool ROI overwrites roi, so the last one is used; without any it stays empty and the
    // old overlay remains.
    for (const XStruct::RoiData &record : readRoiList()) {
        if (!record.isExclude && !record.isSearchArea)
            roiDataToRoi(record, roi);
    }
    if (roi.IsEmpty()) {
        QLOG_WARN() << "roi.IsEmpty() ";
        return;
    }
    cv::Mat image;
    view->getTemplateImageMat(image);
    binary::ThreshMask thresh;
    thresh.GetTrainParamsPtr().SetGrayLimitRange(low, high);
    thresh.GetTrainParamsPtr().SetReverseFlag(reverse);
    const cv::Mat mask = thresh.GetFeatureMask(kbase::XImage(image, cv::Mat::eye(3, 3, CV_64F), 0), roi);
    // An empty mask is logged but still handed to the view below, so points of an earlier range
    // are not kept as if they belonged to this one.
    if (mask.empty()) {
        QLOG_WARN() << "binary::ThreshMask::GetFeatureMask(): binaryImg.empty().";
    }
    const QPen pen(QBrush(m_maskColour), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    view->setMaskPoints(MaskItemName, pen, mask);
}

void GrayClassification::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // This puts the form's own texts back into the headers and the title label, so the fold
        // titles have to be moved again and the tool's name set again afterwards.
        ui->retranslateUi(this);
        for (FoldPushButton *header : { ui->foldpushButton_search_area, ui->foldpushButton_threshold_setting,
                                        ui->foldpushButton_arg_setting, ui->foldpushButton_output_setting })
            applyFoldTitle(header);
        setTitleLabel(ui->label_title_text, tool_name);
    }
}
