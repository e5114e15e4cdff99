// The blob classification tool's parameter page: loading, write-back and confirm, the extraction preview, its test
// runs and the measured area.
#include "toolpages/blobclassification.h"

#include "core/logger.h"
#include "imageview/roiregion.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "platform/kbase/roi.h"
#include "platform/kbase/ximage.h"
#include "platform/ztblob/find_blob_area.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/blobareacontrols.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/pageruns.h"
#include "ui_blobclassification.h"

#include <QJsonArray>

#include <iostream>

namespace {

// These are the values of OutputType in the record. Loading treats anything but 2 as OK, so a
// record with 0 shows OK and is written back as 1.
constexpr int OutputOk = 1;
constexpr int OutputNg = 2;
// The name under which the preview mask is handed to the view.
const char *const PreviewItem = "templ-blob-points";

// Describes how the shared editor behaves on this page. The preview callback is moved into the
// variant, so the drawing stays in renderBlobPoints, which has the view and the ROIs at hand.
BlobEditorVariant classificationVariant(std::function<bool()> preview)
{
    BlobEditorVariant variant;
    variant.grey = BlobEditorVariant::GreyLibrary::FindBlobArea;
    variant.greyPlaceholder = "widget_grey_threshold_edit";
    variant.greySliderRendersAtOnce = true;
    variant.hidesDeviceResults = false;
    variant.hidesTestButtons = true;
    variant.templateShownGate = false;
    variant.shapeSelector = "comboBox_area_shape";
    variant.customPreview = std::move(preview);
    return variant;
}

QPen previewPen()
{
    QPen pen(QBrush(QColor(0, 255, 51, 255)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

} // namespace

BlobClassification::BlobClassification(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                       IToolImagePage *imagePage, QWidget *parent)
    : BlobAreaPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::BlobClassification)
{
    ui->setupUi(this);
    QLOG_DEBUG() << "BlobClassification::BlobClassification:START()~~~~~~~";
    // Set before setForm, which picks the title icon by this type.
    tool_type = int(XEnum::ToolType::BlobClassification);
    setTraits(ToolTraits().offlineWithoutRoi().testOnOpen().withoutAlgorithmTime());
    tool_name = XEnum::toQString(XEnum::ToolType::BlobClassification);
    // formOf copies widget pointers out of ui, so setupUi must have run. The callback captures the
    // page and reads m_editor, which is assigned only when the editor's constructor has returned;
    // the preview therefore must not be called from inside that constructor.
    setForm(formOf(ui, ui->label_title_icon_blob_classification),
            classificationVariant([this] { return renderBlobPoints(); }));
}

BlobClassification::~BlobClassification()
{
    delete ui;
}

void BlobClassification::updateWindows(const XStruct::ToolData &record, const QString &templateUuid,
                                       const QString &toolUuid, bool isNewTool)
{
    QLOG_DEBUG() << "BlobClassification::updateWindows";
    // Loading starts here, before any widget is filled, and widgets_ready is set as the last step,
    // once the controls, the shape and the editor have been loaded.
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    m_controls->load(record, record.OutputType != OutputNg);
    // The record's own ROIs: the view still shows the previous tool's.
    m_controls->selectShape(record.RoiDataList, false);
    m_editor->loadRecord();
    widgets_ready = true;
}

// Runs the blob area training on the template picture with the editor's current parameters and
// draws the resulting binary image as a mask. It returns false, leaving the view's mask as it is,
// when there is no view, no tool ROI or a region type outside 0 to 2.
bool BlobClassification::renderBlobPoints()
{
    IToolRoiView *view = imageView();
    if (!view)
        return false;
    kbase::Roi region;
    for (const XStruct::RoiData &record : readRoiList()) {
        // Only tool ROIs shape the region. Exclude areas are skipped and not passed on later
        // either, so they have no effect on this preview.
        if (!record.isSearchArea && !record.isExclude)
            roiDataToRoi(record, region);
    }
    if (region.IsEmpty()) {
        QLOG_WARN() << "roi.IsEmpty() ";
        return false;
    }
    const int type = region.getType();
    if (type < 0 || type > 2) {
        QLOG_WARN() << "Invalid Roi:";
        // The region is written through its standard stream operator, so its details go to
        // standard output and not to the log.
        std::cout << region << std::endl;
        return false;
    }
    cv::Mat picture;
    view->getTemplateImageMat(picture);
    // Both images carry a 3 x 3 identity matrix, so picture and output share the same coordinates.
    const kbase::XImage image(picture, cv::Mat::eye(3, 3, CV_64F), 0);
    kbase::XImage output(cv::Mat(), cv::Mat::eye(3, 3, CV_64F), 0);
    // A local copy, since FindBlobAreaTrain is given a plain variable and not the editor's own
    // state.
    zt_tools::find_blob_area::TrainParams params = m_editor->blobAreaParams();
    zt_tools::find_blob_area::FindBlobAreaTrain(image, params, output, region, kbase::Roi());
    if (output.getImage().empty()) {
        QLOG_WARN() << "dravel::zt_tools::find_blob_area::FindBlobAreaTrain: binaryImg.empty().";
    }
    view->setMaskPoints(QString::fromLatin1(PreviewItem), previewPen(), output.getImage());
    return true;
}

void BlobClassification::writeJudgement(XStruct::ToolData &record) const
{
    // Only the NG button is asked, so OK is stored whenever NG isn't checked.
    record.OutputType = m_controls->ngChecked() ? OutputNg : OutputOk;
}

// The score isn't shown: this page's read-out is the measured area, which updateToolResult judges.
// The call still has to end the offline run.
void BlobClassification::showJudgeResult(int score)
{
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}

void BlobClassification::updateToolResult(QJsonObject result)
{
    // A missing key or a value of another type gives an empty array, which ends the update. Each
    // early return here leaves the last read-out standing.
    const QJsonArray results = result.value(XEnum::toQString(XEnum::ToolResultKey::ResultList)).toArray();
    if (results.isEmpty())
        return;
    // Only the first entry of the list is shown.
    const QJsonObject first = results.first().toObject();
    const QString renderKey = XEnum::toQString(XEnum::ToolResultKey::RenderInfo);
    if (!first.contains(renderKey))
        return;
    const QJsonObject render = first.value(renderKey).toObject();
    const QString areaKey = XEnum::toQString(XEnum::BlobResultKey::Area);
    if (!render.contains(areaKey))
        return;
    const double area = render.value(areaKey).toDouble();
    // The checked reference button selects both the range and the label. With the main image and a
    // range of 80 to 120, an area of 100 is shown in green and 120 in red, because the bounds are
    // excluded. The colour follows the range alone, whether OK or NG is selected.
    if (ui->pushButton_use_none->isChecked()) {
        ui->label_abs_area->setStyleSheet(areaJudgementStyle(m_controls->absoluteInRange(area)));
        ui->label_abs_area->setText(tr("面积: %1").arg(area, 0, 'g', -1));
    } else if (ui->pushButton_use_main_image->isChecked()) {
        ui->label_relativeArea->setStyleSheet(areaJudgementStyle(m_controls->relativeInRange(area)));
        ui->label_relativeArea->setText(QString::number(area));
    }
}

void BlobClassification::retranslateForm()
{
    // Called from the base page's changeEvent, which afterwards restores the tool name and fold
    // titles this call overwrites.
    ui->retranslateUi(this);
}
