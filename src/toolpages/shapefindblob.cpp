// The blob locate tool's parameter page: construction, loading, write-back and its test runs.
#include "toolpages/shapefindblob.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/pageruns.h"
#include "ui_shapefindblob.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QEvent>
#include <QJsonDocument>
#include <QSignalBlocker>

namespace {

// The sensor keeps the blobs on the ROI's border for every blob locate tool.
constexpr int BoundaryKeep = 2;
constexpr int LocateLevel = 1;
// Upper limit for the target count, put in place of the one formWidgets supplies.
constexpr int TargetMax = 999;
// The limits of the angle slider. A reset selects the narrower -10 to 10 within them.
constexpr int AngleMin = -90;
constexpr int AngleMax = 90;
constexpr int NewAngleStart = -10;
constexpr int NewAngleEnd = 10;

// The options by which the shared blob editor is fitted to locating. The widget names are plain
// strings, so the compiler does not notice when one no longer matches the form.
BlobEditorVariant locateVariant()
{
    BlobEditorVariant variant;
    variant.grey = BlobEditorVariant::GreyLibrary::FindBlob;
    variant.templateShownGate = false;
    variant.colourRepaintsFromEditor = false;
    variant.refuseEmptyConfirm = false;
    variant.stopsLiveTestOnOpen = false;
    variant.greySliderRendersAtOnce = true;
    variant.hidesTestButtons = true;
    variant.shapeSelector = "comboBox_area_shape";
    variant.morphWidgetsShowMorphFields = true;
    variant.previewOncePerEventPass = true;
    variant.greyPlaceholder = "widget_grey_threshold_edit";
    variant.sizePlaceholder = "widget_morph_size_edit";
    variant.resetButton = "pushButton_pick_color_reset";
    // The positions are the morphology types that setMorphType takes: 0 none, 1 filter, 2 fill.
    // Swapping two names would swap their meaning.
    variant.morphButtons[0] = "pushButton_morph_none";
    variant.morphButtons[1] = "pushButton_morph_filter";
    variant.morphButtons[2] = "pushButton_morph_fill";
    variant.countButtons[0] = "pushButton_area_increase";
    variant.countButtons[1] = "pushButton_area_decrease";
    variant.countButtons[2] = "pushButton_area_restore";
    return variant;
}

} // namespace

// The form must be set up before its widgets are handed on. The angle slider is made here in code,
// in place of a designer widget, and belongs to this page rather than to the shared blob set-up.
ShapeFindBlob::ShapeFindBlob(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                             IToolImagePage *imagePage, QWidget *parent)
    : BlobTargetPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::ShapeFindBlob)
{
    QLOG_DEBUG() << "ShapeFindBlob::ShapeFindBlob:START()~~~~~~~";
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::ShapeFindBlob);
    setTraits(ToolTraits().atLevel(LocateLevel).offlineWithoutRoi().testOnOpen().withoutAlgorithmTime());
    tool_name = XEnum::toQString(XEnum::ToolType::ShapeFindBlob);
    Widgets widgets = formWidgets(ui);
    widgets.targetMaximum = TargetMax;
    setUpBlobWidgets(widgets, locateVariant());
    m_angle = makeRangeSlider(ui->widget_angle_range_edit, AngleMin, AngleMax, 1);
    connect(m_angle, &DoubleSlider::signalValueFinished, this, &ToolWidget::restartLiveTest);
    // Each entry's position equals its value, which lets BoundaryKeep serve as an index and lets
    // writeBack store the current index directly.
    ui->comboBox_boundary_mode->addItem(tr("忽略"), 0);
    ui->comboBox_boundary_mode->addItem(tr("禁止"), 1);
    ui->comboBox_boundary_mode->addItem(tr("不忽略"), 2);
    ui->comboBox_boundary_mode->setCurrentIndex(BoundaryKeep);
    // The user can see the mode but not change it, so it stays on entry 2, blobs on the border
    // being kept.
    ui->comboBox_boundary_mode->setEnabled(false);
    // Connected after the box is filled, since adding the first entry and choosing index 2 both
    // change the index and would otherwise ask for a live test.
    connect(ui->comboBox_boundary_mode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolWidget::restartLiveTest);
    setToolIcon(ui->label_title_icon_shape_find_blob, tool_type);

    setUpFormFrame(ui);
}

// The form object has no parent to delete it, unlike the widgets it points to.
ShapeFindBlob::~ShapeFindBlob()
{
    delete ui;
}

void ShapeFindBlob::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                                  bool isNewTool)
{
    QLOG_DEBUG() << "ShapeFindBlob::updateWindows";
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    setRange(m_angle, record.AngleStart, record.AngleEnd);
    // The record's own BoundaryMode is not read: a tool stored with 0 shows 2 here, and writeBack
    // then stores 2.
    ui->comboBox_boundary_mode->setCurrentIndex(BoundaryKeep);
    loadCommon(record);
    // Comes last, so that the page counts as ready only when the shared and the own controls are
    // filled.
    widgets_ready = true;
}

void ShapeFindBlob::setMorphType(int type)
{
    m_editor->checkMorphButton(type);
}

void ShapeFindBlob::resetParamWidgets()
{
    QLOG_DEBUG() << "ShapeFindBlob::resetParamWidgets";
    resetCommon();
    // Follows resetCommon, which does not know the angle slider because this page created it.
    setRange(m_angle, NewAngleStart, NewAngleEnd);
    ui->comboBox_boundary_mode->setCurrentIndex(BoundaryKeep);
}

void ShapeFindBlob::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    writeCommon(record, rois);
    // The own fields are set after the shared ones, so the values given here are the ones that
    // stay in the record.
    record.AngleStart = m_angle->minValue();
    record.AngleEnd = m_angle->maxValue();
    record.BoundaryMode = ui->comboBox_boundary_mode->currentIndex();
    // Morphology type and size are read from the editor's controls, so the record gets what the
    // user sees there.
    record.MorphType = m_editor->checkedMorphType();
    record.MorphSize = m_editor->sizeSlider()->value();
}

void ShapeFindBlob::updateToolResult(QJsonObject result)
{
    Q_UNUSED(result)
    QLOG_DEBUG() << "updateToolResult";
    // This page ends its single offline test here, on the tool result, whose content it ignores.
    // Its showJudgeResult does nothing, so the test is not ended there.
    onOfflineOnceTestFinished();
}

void ShapeFindBlob::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateFrame(ui);
        // The entries were added in code, so they are translated here by hand. Changing their text
        // keeps the selected index, and no live test is restarted.
        ui->comboBox_boundary_mode->setItemText(0, tr("忽略"));
        ui->comboBox_boundary_mode->setItemText(1, tr("禁止"));
        ui->comboBox_boundary_mode->setItemText(2, tr("不忽略"));
    }
}
