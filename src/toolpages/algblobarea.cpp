// The grey blob area tool's parameter page: loading, write-back and confirm, its editor switch and its test runs.
#include "toolpages/algblobarea.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "toolpages/blobareacontrols.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/pageruns.h"
#include "ui_algblobarea.h"

namespace {

// Sets how the shared blob editor behaves on this page; the constructor hands the result to
// setForm() together with the form's widgets.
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
    : BlobAreaPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::AlgBlobArea)
{
    QLOG_DEBUG() << "AlgBlobArea::AlgBlobArea:START()~~~~~~~";
    // The form's widgets exist only after this call, and setForm() below needs them.
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::BlobGrayArea);
    setTraits(ToolTraits().atLevel(2).offlineWithoutRoi().testOnOpen().withoutAlgorithmTime());
    tool_name = XEnum::toQString(XEnum::ToolType::BlobGrayArea);
    setForm(formOf(ui, ui->label_title_icon_blob_has_or_not), blobAreaVariant());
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
    // Any nonzero FilterResult loads as true, so a stored 2 is passed on just like a stored 1.
    m_controls->load(record, record.FilterResult != 0);
    m_controls->selectShape(readRoiList(), true);
    m_editor->loadRecord();
    // Set last, because restartLiveTest() does nothing while the flag is false and filling the
    // controls should not start a test.
    widgets_ready = true;
}

void AlgBlobArea::setTemplateImageShown(bool shown)
{
    m_editor->setTemplateImageShown(shown);
}

void AlgBlobArea::writeJudgement(XStruct::ToolData &record) const
{
    // NG is stored as 0 and OK as 1; 2 means that neither button is checked. NG is asked first and
    // would win if both were checked.
    record.FilterResult = m_controls->ngChecked() ? 0 : m_controls->okChecked() ? 1 : 2;
}

// The one measured area is judged twice, against the pixel range and against the relative range,
// so the two labels can differ in colour.
void AlgBlobArea::showJudgeResult(int area)
{
    ui->label_abs_area->setStyleSheet(areaJudgementStyle(m_controls->absoluteInRange(area)));
    ui->label_abs_area->setText(tr("面积%1").arg(area));
    ui->label_relativeArea->setStyleSheet(areaJudgementStyle(m_controls->relativeInRange(area)));
    ui->label_relativeArea->setText(QString::number(area));
    // Called after both labels are set, since it reports the run as finished to the offline cycle.
    onOfflineOnceTestFinished();
}

void AlgBlobArea::retranslateForm()
{
    ui->retranslateUi(this);
}
