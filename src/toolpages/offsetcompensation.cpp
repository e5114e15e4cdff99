// The offset compensation tool's parameter page: sources, translation, the cross ROI and the source marks.
#include "toolpages/offsetcompensation.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/toolpagestyle.h"
#include "ui_offsetcompensation.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/foldpushbutton.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QPushButton>

#include <cmath>

namespace {

// Keeps two views of one translation in step: the offsets in the editors and the cross in the
// image view, which stands at the sources' benchmark plus those offsets. An edit goes through
// resetCrossRoi to the view, and a moved cross comes back through setRoiInfo as offsets; both
// compare within m_tolerance, so that the two directions do not chase each other. updateWindows
// fills m_sources and the combo boxes from the project and must run before initUiState, which
// draws the loaded cross. fillToolData reads the widgets back into a record.
const int CrossLength = 200;

} // namespace

OffsetCompensation::OffsetCompensation(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                       IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::OffsetCompensation)
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::OffsetCompensation);
    setTraits(ToolTraits().atLevel(3).offlineWithoutRoi().withoutAlgorithmTime().withoutTestButton());
    tool_name = XEnum::toQString(XEnum::ToolType::OffsetCompensation);
    // Plain text keeps a tool name that contains markup characters from being rendered as rich
    // text.
    ui->label_title_text->setTextFormat(Qt::PlainText);
    ui->foldpushButton_arg_setting->setTitle(tr("参数设置"));
    ui->foldpushButton_tool_setting->setTitle(tr("工具设置"));
    ui->scrollArea->setVisible(true);
    styleToolPageScrollArea(ui->scrollArea);
    setToolIcon(ui->label_title_icon_offset_compensation, tool_type);
    // A page that has not seen an X source yet.
    ui->widget_offset_x_edit->setMinimum(0);
    ui->widget_offset_x_edit->setMaximum(100);
    createLiveTestTimer(); // nothing on this page starts it: its edits show nothing of a result

    // The entries are indexed by Axis, and the loops here and in updateWindows rely on that. The
    // suffixes must differ, since they are all that separates the mark names of one page.
    m_source[AxisX]
        = { ui->comboBox_tool_x, ui->pushButton_tool_x_show, "toolX", QPen(QColor(51, 204, 255), 4, Qt::SolidLine) };
    m_source[AxisY]
        = { ui->comboBox_tool_y, ui->pushButton_tool_y_show, "toolY", QPen(QColor(245, 61, 0), 4, Qt::SolidLine) };
    m_source[AxisAngle] = { ui->comboBox_tool_angle, ui->pushButton_tool_angle_show, "toolAngle",
                            QPen(QColor(245, 184, 0), 4, Qt::SolidLine) };
    // QIcon picks the file by the button's checked state: On is the checked state, in which
    // paintSourceMark hides the mark.
    QIcon showIcon;
    showIcon.addFile(QStringLiteral(":/image/resources/image/icon_show_password.png"), QSize(), QIcon::Normal,
                     QIcon::Off);
    showIcon.addFile(QStringLiteral(":/image/resources/image/icon_hide_password.png"), QSize(), QIcon::Normal,
                     QIcon::On);

    connect(ui->foldpushButton_arg_setting, &QPushButton::clicked, this, &OffsetCompensation::onFoldButtonClicked);
    connect(ui->foldpushButton_tool_setting, &QPushButton::clicked, this, &OffsetCompensation::onFoldButtonClicked);
    connect(ui->widget_offset_x_edit, &EditableDoubleWidget::signalValueFinished, this,
            &OffsetCompensation::resetCrossRoi);
    connect(ui->widget_offset_y_edit, &EditableDoubleWidget::signalValueFinished, this,
            &OffsetCompensation::resetCrossRoi);
    connect(ui->pushButton_restore, &QPushButton::clicked, this, [this] {
        // A benchmark outside the picture gives a range without 0: the editors stop at their nearest bound.
        ui->widget_offset_x_edit->setValue(0);
        ui->widget_offset_y_edit->setValue(0);
        resetCrossRoi();
    });
    for (int axis : { AxisX, AxisY, AxisAngle }) {
        m_source[axis].show->setIcon(showIcon);
        // QOverload selects the int version of currentIndexChanged, which is overloaded in Qt 5.
        // The signal also fires for changes made by code, so filling the combo boxes in
        // updateWindows already runs sourceChanged.
        connect(m_source[axis].combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, axis] { sourceChanged(axis); });
        connect(m_source[axis].show, &QPushButton::clicked, this, [this, axis] { paintSourceMark(axis); });
    }
}

OffsetCompensation::~OffsetCompensation()
{
    delete ui;
}

QString OffsetCompensation::sourceUuid(int axis) const
{
    return m_source[axis].combo->currentData().toString();
}

// A uuid counts as known once updateWindows has stored its benchmark. The callers test this first
// because QHash::value returns a Benchmark of zeros for a missing key, which would pass for a real
// position.
bool OffsetCompensation::isKnownSource(int axis) const
{
    return m_sources.contains(sourceUuid(axis));
}

void OffsetCompensation::setOffsetRange(int axis, double benchmark)
{
    const QSize size = imagePage() ? imagePage()->imageSize() : QSize();
    EditableDoubleWidget *edit = axis == AxisX ? ui->widget_offset_x_edit : ui->widget_offset_y_edit;
    // For a picture 1000 wide and a benchmark x of 300 the offset runs from -300 to 700, so that
    // benchmark plus offset stays within 0 to 1000. With a benchmark of 1200 it runs from -1200 to
    // -200.
    edit->setMaximum((axis == AxisX ? size.width() : size.height()) - benchmark);
    edit->setMinimum(-benchmark);
}

void OffsetCompensation::updateWindows(const XStruct::ToolData &given, const QString &templateUuid,
                                       const QString &toolUuid, bool isNewTool)
{
    // The host's own record may be passed, which a test answered while the combo boxes fill would overwrite with
    // the offsets of 0 set on the way: the stored offsets are read from a copy.
    const XStruct::ToolData record = given;
    is_new_tool = isNewTool;
    // Stays false until the stored offsets are in the editors; meanwhile sourceChanged leaves the
    // cross alone.
    widgets_ready = false;
    current_tool_data = record;
    template_uuid = templateUuid;
    tool_uuid = toolUuid;
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    for (const Source &source : m_source)
        source.combo->clear();
    if (const XStruct::ToolDataList *tools = qAsConst(config()->currentProjectConfig()).toolsOf(template_uuid)) {
        for (const XStruct::ToolData &tool : *tools) {
            // The tool itself and tools of its own or a higher level are left out, so a source has
            // a lower level than the tool that uses it.
            if (tool.Uuid == tool_uuid || tool.Level >= tool_level)
                continue;
            // The benchmark has to be stored before the items are added: the first item added to
            // an empty combo box becomes current at once, and sourceChanged then looks its uuid up
            // in m_sources.
            m_sources.insert(tool.Uuid, { tool.BenchmarkX, tool.BenchmarkY, tool.BenchmarkAngle });
            for (const Source &source : m_source)
                source.combo->addItem(QIcon(), tool.Name, tool.Uuid);
        }
    }
    // A stored source that is no longer offered falls back to the first candidate.
    const QString stored[] = { record.XToolUuid, record.YToolUuid, record.AngleToolUuid };
    // findData gives -1 for a uuid that is not in the list, and qMax turns that into index 0. The
    // order of stored must follow Axis.
    for (int axis : { AxisX, AxisY, AxisAngle })
        m_source[axis].combo->setCurrentIndex(qMax(0, m_source[axis].combo->findData(stored[axis])));
    // The offsets are restored only after the sources are selected, because selecting one sets its
    // offset to 0. The range comes before the value, which would otherwise be held to the bounds
    // of another benchmark. A stored uuid missing from m_sources has its offset dropped, since
    // that offset was measured from a different benchmark.
    if (m_sources.contains(record.XToolUuid)) {
        setOffsetRange(AxisX, m_sources.value(record.XToolUuid).x);
        ui->widget_offset_x_edit->setValue(record.OffsetX);
    }
    if (m_sources.contains(record.YToolUuid)) {
        setOffsetRange(AxisY, m_sources.value(record.YToolUuid).y);
        ui->widget_offset_y_edit->setValue(record.OffsetY);
    }
    widgets_ready = true;
}

void OffsetCompensation::sourceChanged(int axis)
{
    if (axis == AxisAngle) {
        paintSourceMark(axis);
        return;
    }
    const QString uuid = sourceUuid(axis);
    if (!m_sources.contains(uuid))
        return;
    paintSourceMark(axis);
    // An offset is relative to its source's benchmark, so a new source brings a new range and
    // starts again from 0. With the benchmark going from 300 to 500, an old offset of 20 would
    // move the point from 320 to 520.
    const Benchmark benchmark = m_sources.value(uuid);
    setOffsetRange(axis, axis == AxisX ? benchmark.x : benchmark.y);
    (axis == AxisX ? ui->widget_offset_x_edit : ui->widget_offset_y_edit)->setValue(0);
    // While a record loads, the cross of the offsets of 0 set on the way would be tested and written into the
    // project's record; initUiState draws the loaded one.
    if (widgets_ready)
        resetCrossRoi();
}

// Runs on a change of source and on a click of the show button. Qt flips the checked state before
// it emits clicked, so isChecked is already the new state here. The tool's uuid and the suffix
// form the name, so one tool chosen for both X and Y still gets two marks.
void OffsetCompensation::paintSourceMark(int axis)
{
    const Source &source = m_source[axis];
    paintSourceToolRoi(sourceUuid(axis), QStringLiteral("%1-%2").arg(tool_uuid, QLatin1String(source.suffix)),
                       source.pen, !source.show->isChecked());
}

void OffsetCompensation::paintSourceToolRoi(const QString &sourceUuid, const QString &itemName, const QPen &pen,
                                            bool visible)
{
    IToolRoiView *view = imageView();
    if (!view)
        return;
    const XStruct::ToolData *source = qAsConst(config()->currentProjectConfig()).findTool(template_uuid, sourceUuid);
    if (!source)
        return;
    // Search areas and excluded regions are no marks. The remaining ROIs are all painted under the
    // same itemName.
    for (const XStruct::RoiData &roi : source->RoiDataList) {
        if (!roi.isSearchArea && !roi.isExclude)
            view->setPaintItem(itemName, roiToJson(roi, pen, visible), true);
    }
}

// Parameters 0 to 3 of a cross are x, y, angle and length; setRoiInfo and resetCrossRoi read x and
// y from the same places.
XStruct::RoiData OffsetCompensation::crossRoi(double x, double y, double angle) const
{
    XStruct::RoiData roi;
    roi.algType = XEnum::toQString(XEnum::ToolType::OffsetCompensation);
    roi.isSearchArea = false;
    roi.isExclude = false;
    roi.shape = int(XEnum::RoiShape::Cross);
    roi.shapeParams[0] = x;
    roi.shapeParams[1] = y;
    roi.shapeParams[2] = angle;
    roi.shapeParams[3] = CrossLength;
    return roi;
}

void OffsetCompensation::resetCrossRoi()
{
    IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr;
    if (!view)
        return;
    // All three sources are needed, as the cross takes one coordinate or the angle from each. The
    // empty list removes a cross that no longer has a basis.
    if (!isKnownSource(AxisX) || !isKnownSource(AxisY) || !isKnownSource(AxisAngle)) {
        view->setRoiDataList({});
        return;
    }
    const double x = m_sources.value(sourceUuid(AxisX)).x + ui->widget_offset_x_edit->value();
    const double y = m_sources.value(sourceUuid(AxisY)).y + ui->widget_offset_y_edit->value();
    // With a benchmark x of 300 and an offset of 25 the cross belongs at 325, and one found at
    // 325.0005 is within the tolerance of 0.001 and stays untouched.
    for (const XStruct::RoiData &roi : readRoiList()) {
        if (!roi.isSearchArea && !roi.isExclude && std::abs(roi.shapeParams[0] - x) <= m_tolerance
            && std::abs(roi.shapeParams[1] - y) <= m_tolerance)
            return; // the cross is there already (the user has just dragged it there)
    }
    view->setRoiDataList({ crossRoi(x, y, m_sources.value(sourceUuid(AxisAngle)).angle) });
}

// Unlike resetCrossRoi this leaves the offsets out: the default is the cross at the bare
// benchmark. On false, out holds a default RoiData and nothing of what the caller passed in.
bool OffsetCompensation::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    Q_UNUSED(roiType)
    out = XStruct::RoiData();
    if (!isKnownSource(AxisX) || !isKnownSource(AxisY) || !isKnownSource(AxisAngle))
        return false;
    out = crossRoi(m_sources.value(sourceUuid(AxisX)).x, m_sources.value(sourceUuid(AxisY)).y,
                   m_sources.value(sourceUuid(AxisAngle)).angle);
    return true;
}

void OffsetCompensation::setRoiInfo(XStruct::RoiData roi)
{
    if (roi.shape != int(XEnum::RoiShape::Cross) || !isKnownSource(AxisX) || !isKnownSource(AxisY))
        return;
    // The inverse of resetCrossRoi: a cross dragged to x 340 over a benchmark of 300 gives the
    // offset 40. The angle is not read, since a record keeps only the uuid of the angle source.
    const double x = roi.shapeParams[0] - m_sources.value(sourceUuid(AxisX)).x;
    const double y = roi.shapeParams[1] - m_sources.value(sourceUuid(AxisY)).y;
    // An editor that already agrees within the tolerance is not written, so a cross placed from
    // the editors does not alter them through rounding.
    if (std::abs(ui->widget_offset_x_edit->value() - x) > m_tolerance)
        ui->widget_offset_x_edit->setValue(x);
    if (std::abs(ui->widget_offset_y_edit->value() - y) > m_tolerance)
        ui->widget_offset_y_edit->setValue(y);
}

void OffsetCompensation::initUiState()
{
    // Checked means hidden. setChecked emits no clicked, so this sets the buttons without running
    // paintSourceMark.
    for (const Source &source : m_source)
        source.show->setChecked(true);
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->clearResult(true);
    resetCrossRoi();
}

// Changes just these five fields; writeBack adds the pattern and the ROIs. A combo box without a
// selection gives an empty uuid.
void OffsetCompensation::fillToolData(XStruct::ToolData &record) const
{
    record.OffsetX = ui->widget_offset_x_edit->value();
    record.OffsetY = ui->widget_offset_y_edit->value();
    record.XToolUuid = sourceUuid(AxisX);
    record.YToolUuid = sourceUuid(AxisY);
    record.AngleToolUuid = sourceUuid(AxisAngle);
}

void OffsetCompensation::onFoldButtonClicked()
{
    // sender() is null outside a signal, so this may only run through its connections. A header
    // other than the argument one is taken to be the tool setting header.
    auto *header = qobject_cast<FoldPushButton *>(sender());
    QWidget *group = header == ui->foldpushButton_arg_setting ? ui->widget_arg_setting : ui->widget_tool_setting;
    const bool wasFolded = header->isFolded();
    header->setFolded(!wasFolded);
    group->setVisible(wasFolded);
}

void OffsetCompensation::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi restores the texts of the form only, so the titles and the tool name set
        // from code must be set again after it.
        ui->retranslateUi(this);
        ui->foldpushButton_arg_setting->setTitle(tr("参数设置"));
        ui->foldpushButton_tool_setting->setTitle(tr("工具设置"));
        setTitleLabel(ui->label_title_text, tool_name);
    }
}
