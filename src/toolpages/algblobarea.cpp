// The grey blob area tool's parameter page: loading, write-back and confirm, its editor switch and its test runs.
#include "toolpages/algblobarea.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/blobareacontrols.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/blobruns.h"
#include "toolpages/foldgroups.h"
#include "toolpages/toolpagestyle.h"
#include "ui_algblobarea.h"
#include "widgets/foldpushbutton.h"

#include <QEvent>

namespace {

BlobEditorVariant blobAreaVariant()
{
    BlobEditorVariant variant;
    variant.grey = BlobEditorVariant::GreyLibrary::FindBlobArea;
    variant.greyPlaceholder = "widget_grey_threshold_edit";
    variant.greySliderRendersAtOnce = true;
    variant.hidesDeviceResults = false;
    variant.selectorCircleRule = false;
    variant.shapeSelector = "comboBox_area_shape";
    return variant;
}

} // namespace

AlgBlobArea::AlgBlobArea(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                         IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::AlgBlobArea)
{
    QLOG_DEBUG() << "AlgBlobArea::AlgBlobArea:START()~~~~~~~";
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::BlobGrayArea);
    tool_level = 2;
    tool_name = XEnum::toQString(XEnum::ToolType::BlobGrayArea);
    m_controls = new BlobAreaControls(this);
    m_editor = new BlobExtractionEditor(this, blobAreaVariant());
    setToolIcon(ui->label_title_icon_blob_has_or_not, tool_type);
    createLiveTestTimer();

    connectFoldGroup(ui->foldpushButton_area_setting, ui->widget_area_setting);
    connectFoldGroup(ui->foldpushButton_param_setting, ui->widget_param_setting);
    connectFoldGroup(ui->foldpushButton_output_setting, ui->widget_output_setting);
    connectFoldGroup(ui->foldpushButton_blob_area_edit, ui->widget_blob_area_edit);
    connect(ui->pushButton_blob_area_edit_enter, &QPushButton::clicked, this, [this] { showBlobAreaEdit(1); });
    styleToolPageScrollArea(ui->scrollArea_main);
    styleToolPageScrollArea(ui->scrollArea_blob_area_edit);
    setTitleLabel(ui->label_title_text, ui->label_title_text->text());
}

AlgBlobArea::~AlgBlobArea()
{
    delete ui;
}

void AlgBlobArea::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                                bool isNewTool)
{
    QLOG_DEBUG() << "AlgBlobArea::updateWindows";
    if (config())
        config()->setViewToolType(tool_type);
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    m_controls->load(record, record.FilterResult != 0);
    m_controls->selectShape(readRoiList(), true);
    m_editor->loadRecord();
    widgets_ready = true;
}

void AlgBlobArea::resetParamWidgets()
{
    QLOG_DEBUG() << "AlgBlobArea::resetParamWidgets";
    m_editor->resetForNewTool();
    m_controls->resetForNewTool();
}

void AlgBlobArea::initUiState()
{
    QLOG_DEBUG() << "AlgBlobArea::initUiState";
    showBlobAreaEdit(is_new_tool ? 1 : 0);
}

void AlgBlobArea::showBlobAreaEdit(int mode)
{
    QLOG_DEBUG() << "AlgBlobArea::showBlobAreaEdit" << mode;
    m_editor->setOpen(mode == 1);
}

bool AlgBlobArea::renderBlobPointsOnce()
{
    QLOG_DEBUG() << "AlgBlobArea::renderBlobPointsOnce()";
    return m_editor->renderPreview();
}

void AlgBlobArea::setTemplateImageShown(bool shown)
{
    m_editor->setTemplateImageShown(shown);
}

void AlgBlobArea::slotColorPicked(QRgb color, bool add)
{
    QLOG_DEBUG() << "AlgBlobArea::slotColorPicked:" << pickedGrey(color) << ", " << add;
    m_editor->colorPicked(color, add);
}

void AlgBlobArea::slotRoiDataChanged()
{
    if (m_editor->isOpen())
        m_editor->renderPreview();
    else
        Q_EMIT signalRequestTrainOnce();
}

void AlgBlobArea::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const
{
    m_controls->writeBack(record, *m_editor, rois);
    record.FilterResult = m_controls->ngChecked() ? 0 : m_controls->okChecked() ? 1 : 2;
}

RecordWriteBack AlgBlobArea::writeBackStep() const
{
    return [this](XStruct::ToolData &record, const XStruct::RoiDataList &rois) { writeBack(record, rois); };
}

void AlgBlobArea::confirm()
{
    QLOG_DEBUG() << "AlgBlobArea::confirm";
    const XStruct::RoiDataList rois = readRoiList();
    if (rois.isEmpty())
        return;
    for (XStruct::ToolData *record : runToolRecords())
        writeBack(*record, rois);
}

void AlgBlobArea::onceTestHandler()
{
    QLOG_DEBUG() << "AlgBlobArea::onceTestHandler";
    runBlobOnceTest(*this, writeBackStep());
}

void AlgBlobArea::updateOnceTestHandler()
{
    QLOG_DEBUG() << "AlgBlobArea::updateOnceTestHandler";
    runBlobRepeatTest(*this, writeBackStep());
}

void AlgBlobArea::cycleTestHandler()
{
    QLOG_DEBUG() << "AlgBlobArea::cycleTestHandler";
    if (offline_test_mode)
        offlineCycleTestRun();
    else
        runBlobCycleTest(*this, writeBackStep());
}

void AlgBlobArea::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    QLOG_DEBUG() << "AlgBlobArea::offlineOnceTestRequest";
    runBlobOfflineTest(*this, image, writeBackStep());
}

void AlgBlobArea::showJudgeResult(int area)
{
    ui->label_abs_area->setStyleSheet(areaJudgementStyle(m_controls->absoluteInRange(area)));
    ui->label_abs_area->setText(tr("面积%1").arg(area));
    ui->label_relativeArea->setStyleSheet(areaJudgementStyle(m_controls->relativeInRange(area)));
    ui->label_relativeArea->setText(QString::number(area));
    onOfflineOnceTestFinished();
}

void AlgBlobArea::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    m_controls->setEditEnabled(enabled);
    m_editor->setEditEnabled(enabled);
}

void AlgBlobArea::updateRoiShapeSelector(const XStruct::RoiDataList &list)
{
    m_controls->selectShape(list.isEmpty() ? readRoiList() : list, false);
}

bool AlgBlobArea::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    out = defaultBlobRoi(imagePage() ? imagePage()->imageSize() : QSize(), roiType,
                         XEnum::toQString(XEnum::ToolType::BlobGrayArea), default_circle_radius, default_roi_angle);
    return true;
}

void AlgBlobArea::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        for (FoldPushButton *header : { ui->foldpushButton_area_setting, ui->foldpushButton_param_setting,
                                        ui->foldpushButton_output_setting, ui->foldpushButton_blob_area_edit })
            applyFoldTitle(header);
        m_controls->fillShapeItems();
        setTitleLabel(ui->label_title_text, tool_name);
    }
}
