// The multi-class classification page: construction, sub-pages, loading a tool, confirm and the default ROI.
#include "toolpages/multiclassification.h"

#include "core/logger.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/sharedconstants.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/charsamples.h"
#include "toolpages/ocraddsample.h"
#include "toolpages/ocrboxes.h"
#include "toolpages/pageruns.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "ui_multiclassification.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QEvent>
#include <QHeaderView>

#include <algorithm>

const QString MultiClassification::LabelCharacters
    = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");

namespace {

double roiArea(const XStruct::RoiData &roi)
{
    if (roi.shape != int(XEnum::RoiShape::RotatedRect) && roi.shape != int(XEnum::RoiShape::Rect))
        return 0.0;
    return roi.shapeParams[2] * roi.shapeParams[3];
}

} // namespace

MultiClassification::MultiClassification(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                         IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::MultiClassification)
{
    QLOG_DEBUG() << "MultiClassification::MultiClassification";
    ui->setupUi(this);
    ui->pushButton_editCancel->hide();
    tool_type = int(XEnum::ToolType::MultiClassification);
    setTraits(ToolTraits().withOnlinePanel(ToolTraits::OnlinePanel::Classes));
    tool_name = XEnum::toQString(XEnum::ToolType::MultiClassification);
    setTitleLabel(ui->label_title_text, ui->label_title_text->text());
    setUpConfidenceSlider();
    ui->widget_algorithm_timeout->setMinimum(timeout_min_ms);
    ui->widget_algorithm_timeout->setMaximum(timeout_max_ms);
    showSubPage(0);

    QTableWidget *table = ui->tableWidget_registeredSamples;
    table->setColumnCount(2);
    setTableHeaders();
    table->horizontalHeader()->setFixedHeight(m_sampleRowHeight);
    table->setColumnWidth(0, m_sampleCellWidth);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    setToolIcon(ui->label_title_icon_char_identify, tool_type);
    createLiveTestTimer();
    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    connect(ui->pushButton_filter_ok, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->pushButton_filter_ng, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    if (ImagePageSignals *relay = imageView() ? imageView()->signalSource() : nullptr)
        connect(relay, &ImagePageSignals::signalCropImage, this, &MultiClassification::onCropImageReceived);
    if (ImagePageSignals *source = imagePage ? imagePage->signalSource() : nullptr)
        connect(source, &ImagePageSignals::signalMultiClsCountChanged, this, &MultiClassification::slotOcrCountChanged);

    for (QScrollArea *area : { ui->scrollArea_toolSetting, ui->scrollArea_ocrSetting, ui->scrollArea_editSetting })
        styleToolPageScrollArea(area);
    if (CommonData::instance().isSmallScreen())
        table->setStyleSheet(ScrollBarStyleSheet);
}

MultiClassification::~MultiClassification()
{
    delete ui;
}

void MultiClassification::setUpConfidenceSlider()
{
    setUpPageSlider(this, m_confidenceSlider, ui->confidenceThresholdWidget, 0, 100,
                    current_tool_data.ConfidenceThreshold);
}

void MultiClassification::setTableHeaders()
{
    ui->tableWidget_registeredSamples->setHorizontalHeaderLabels({ tr("标签"), tr("样本") });
}

void MultiClassification::setInteraction(bool roiSelectable, bool multiClsSelectable, bool multiClsMovable)
{
    if (imagePage())
        imagePage()->setMultiClsInteraction(roiSelectable, multiClsSelectable, multiClsMovable);
}

void MultiClassification::showSubPage(int page)
{
    ui->stackedWidget_setting->setCurrentIndex(page);
    switch (page) {
    case 1:
        setInteraction(false, true, false);
        Q_EMIT signalButtonsVisible(false, true);
        break;
    case 2:
        setInteraction(true, true, true);
        Q_EMIT signalButtonsVisible(false, true);
        break;
    default:
        setInteraction(false, false, false);
        Q_EMIT signalButtonsVisible(true, true);
        break;
    }
}

void MultiClassification::updateWindows(const XStruct::ToolData &record, const QString &templateUuid,
                                        const QString &toolUuid, bool isNewTool)
{
    QLOG_DEBUG() << "MultiClassification::updateWindows";
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    setUpConfidenceSlider();
    if (record.FilterResult == 0)
        ui->pushButton_filter_ng->setChecked(true);
    else if (record.FilterResult == 1)
        ui->pushButton_filter_ok->setChecked(true);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    ui->widget_algorithm_timeout->setValue(record.Timeout);
    m_samples = samplesFromJson(record.ResigteredSamples);
    widgets_ready = true;
}

int MultiClassification::filterResult(int current) const
{
    if (ui->pushButton_filter_ng->isChecked())
        return 0;
    if (ui->pushButton_filter_ok->isChecked())
        return 1;
    return current;
}

void MultiClassification::writeParams(XStruct::ToolData &record) const
{
    record.ConfidenceThreshold = m_confidenceSlider->value();
    record.FilterResult = filterResult(record.FilterResult);
    record.Timeout = ui->widget_algorithm_timeout->value();
    record.ResigteredSamples = samplesToJson(m_samples);
    record.SampleRois = sampleRoisJson();
}

void MultiClassification::writeOcrRecord(XStruct::ToolData &record, const QJsonObject &ocrResult,
                                         bool isAddSample) const
{
    XStruct::OcrData &ocr = record.ocrData;
    ocr.spareText.clear();
    ocr.OCRResult = ocrResult;
    ocr.RegisteredSamples = samplesToJson(m_samples);
    ocr.OnOfflineTestImage = QJsonObject();
    ocr.OCRTestModel = 0;
    ocr.IsAddSample = isAddSample;
    ocr.Timeout = ui->widget_algorithm_timeout->value();
}

void MultiClassification::confirm()
{
    QLOG_DEBUG() << "MultiClassification::confirm";
    XStruct::RoiDataList rois = readRoiList();
    if (rois.isEmpty())
        return;
    std::stable_sort(rois.begin(), rois.end(),
                     [](const XStruct::RoiData &a, const XStruct::RoiData &b) { return roiArea(a) < roiArea(b); });
    writeRunRecords([this, &rois](XStruct::ToolData &record) {
        record.ConfidenceThreshold = m_confidenceSlider->value();
        record.FilterResult = filterResult(record.FilterResult);
        writeOcrRecord(record, m_regionResult, false);
        // The library and the regions go with confirm too, so that a deletion without a test run is kept.
        record.ResigteredSamples = samplesToJson(m_samples);
        record.SampleRois = sampleRoisJson();
        record.Timeout = ui->widget_algorithm_timeout->value();
        record.RoiDataList = rois;
    });
}

void MultiClassification::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    // This tool learns from samples and has no trained pattern the host could check.
    if (config())
        config()->setIsTrainOK(true);
}

void MultiClassification::setRunControlsEnabled(bool enabled)
{
    ui->widget_sampleEdit->setEnabled(enabled);
    ui->widget_judgment_setting->setEnabled(enabled);
}

bool MultiClassification::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    Q_UNUSED(roiType)
    out = centredQuarterToolRoi(imagePage() ? imagePage()->imageSize() : QSize(),
                                XEnum::toQString(XEnum::ToolType::MultiClassification));
    out.drawnAsSearchArea = true; // as the host shows a stored tool's ROIs
    return true;
}

void MultiClassification::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setTitleLabel(ui->label_title_text, tool_name);
        setTableHeaders();
        if (m_addSampleDialog)
            m_addSampleDialog->setTitleText(tr("输入新增标签进行训练"));
    }
}
