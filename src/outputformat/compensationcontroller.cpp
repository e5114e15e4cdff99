// The compensation page and the robot teaching page: coordinate sources, photo position runs, the transform check,
// teaching poses, and saving, clearing and deleting a compensation.
#include "outputformat/compensationcontroller.h"

#include "outputformat/editorcells.h"
#include "outputformat/formatwidget.h"

#include "ui_formatwidget.h"

#include "outputmodel/cataloguenames.h"
#include "outputmodel/catalogues.h"
#include "outputmodel/formatview.h"
#include "outputmodel/photoposition.h"

#include "model/showntext.h"
#include "model/xenum_output.h"

#include "widgets/drvmessagebox.h"

#include "core/logger.h"

#include <QAction>
#include <QCoreApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QUuid>

#include <algorithm>
#include <array>

namespace dravel::om {

namespace {

// Index 0 is X, 1 is Y and 2 the angle in the menus, the source list and the label and button
// arrays alike. axisOfItem returns the same numbers, so a change of order has to be made in all of
// them.
constexpr int axisCount = 3;
// Bounds a typed teaching value on both sides: normalizeTeachingEdit turns 12345 into 10000.00 and
// -12345 into -10000.00.
constexpr double teachingLimit = 10000.0;

// The format is read as Latin-1, so it suits plain captions such as "X: %1"; the angle's caption
// goes through translate instead. The 3 is a minimum width, which "0.000" already exceeds, so
// nothing is padded.
QString photoText(const char *format, double value, int decimals)
{
    return QString::fromLatin1(format).arg(value, 3, 'f', decimals);
}

// A chosen source as its axis label shows it: the tool's name and the item's in the interface language.
QString sourceText(const CompensationSourceDataItem &source)
{
    // This text also serves as a comparison key: chooseCompensationSource takes a source as
    // unchanged when the label already holds the same text.
    return QString::fromStdString(source.toolName) + QLatin1Char('-')
        + shownOutputItemName(QString::fromStdString(source.attrName));
}

// The axis an output item feeds: 0 X, 1 Y, 2 angle, -1 none.
int axisOfItem(const QString &itemName)
{
    // Both an unknown name and an item that feeds no axis give -1. buildCompensationMenu compares
    // the result with 0 to 2, so such items drop out of its menus.
    const auto item = XEnum::findValue<XEnum::OutputItem>(itemName);
    if (!item)
        return -1;
    switch (*item) {
    case XEnum::OutputItem::CenterX:
        return 0;
    case XEnum::OutputItem::CenterY:
        return 1;
    case XEnum::OutputItem::AngleDegree:
        return 2;
    default:
        return -1;
    }
}

// The number after a read-out label's caption ("X: ", "角度: ", Japanese 「角度：」); text that is no number reads as
// 0.
double labelNumber(const QLabel *label)
{
    const QString text = label->text();
    // The last colon of either width counts. "X: 12.500" has it at position 1, so the text from
    // position 2 is trimmed and read as 12.5. Without a colon both searches give -1 and the whole
    // text is read.
    const int colon = std::max(text.lastIndexOf(QLatin1Char(':')), text.lastIndexOf(QChar(0xff1a)));
    return text.mid(colon + 1).trimmed().toDouble();
}

// The working pose the teaching page edits in a mode; none in other modes.
TeachingPose *workingPose(int mode, VisualTeachingData &visual, EndTeachingData &end)
{
    // The result points into the caller's own object, so what storeTeachingEdit writes through it
    // lands in the controller's working pose. Callers have to check for null, which stands for a
    // mode other than 0 and 1.
    if (mode == 0)
        return &visual;
    if (mode == 1)
        return &end;
    return nullptr;
}

// Only lengthens the list: entries already there keep their place and value, and a longer list is
// not cut. Code that indexes a source list by axis calls this first, because
// clearCompensationDisplay leaves the working list empty.
void padSources(std::vector<CompensationSourceDataItem> &sources)
{
    while (sources.size() < axisCount)
        sources.emplace_back();
}

} // namespace

CompensationController::CompensationController(FormatPageContext &context)
    : FormatTabController(context)
{
    // The loop takes each array element by reference, so the new menu is stored in the member
    // itself. The page is the parent and deletes the menus; buildCompensationMenu later refills
    // these same objects.
    for (QMenu *&menu : m_compensationMenus)
        menu = new QMenu(page());
}

bool CompensationController::isCoordinateSourceMissing() const
{
    // The labels themselves are the state tested here. installCompensationView writes this same
    // translated word for an axis without a source, so both places must use the same text. One
    // axis without a source is enough to count as missing.
    const QString none = QCoreApplication::translate("dravel::om::FormatWidget", "无");
    return ui->label_tool_x->text() == none || ui->label_tool_y->text() == none || ui->label_tool_angle->text() == none;
}

bool CompensationController::isTeachingPositionMissing(const FormatView &view) const
{
    // A pose counts as present when either the working copy or the stored record is enabled, the
    // same two places installCompensationView looks in. A mode other than 0 and 1 has no pose and
    // counts as missing.
    const CompensationViewData &stored = view.data().compensationViewData;
    if (m_compensationMode == 0)
        return !m_visualTeachingDisplay.visualTeachingEnable && !stored.visualTeachingData.visualTeachingEnable;
    if (m_compensationMode == 1)
        return !m_endTeachingDisplay.endTeachingEnable && !stored.endTeachingData.endTeachingEnable;
    return true;
}

void CompensationController::showCompensationTitles(int mode)
{
    if (mode == 0) {
        ui->label_comp_title->setText(QCoreApplication::translate("dravel::om::FormatWidget", "视觉基准补偿设置"));
        ui->label_9->setText(QCoreApplication::translate("dravel::om::FormatWidget", "配置视觉基准坐标源"));
        ui->label_tip_teach->setToolTip(
            QCoreApplication::translate("dravel::om::FormatWidget", "视觉拍照位对应的机械手坐标"));
    } else if (mode == 1) {
        ui->label_comp_title->setText(QCoreApplication::translate("dravel::om::FormatWidget", "末端执行示教"));
        ui->label_9->setText(QCoreApplication::translate("dravel::om::FormatWidget", "配置视觉定位坐标源"));
        ui->label_tip_teach->setToolTip(
            QCoreApplication::translate("dravel::om::FormatWidget", "机械手执行末端示教对位点坐标"));
    }
}

void CompensationController::openCompensation(int mode, bool editable)
{
    Q_EMIT btnReuseRequest(BtnReuseBody { QCoreApplication::translate("dravel::om::FormatWidget", "取消"),
                                          QCoreApplication::translate("dravel::om::FormatWidget", "确定"), true,
                                          FormatWidget::CompensationTab });
    ui->tabWidgetOutStatus->setCurrentIndex(FormatWidget::CompensationTab);
    ui->pushButton_extension_setting_1->hide();
    ui->pushButton_extension_setting_2->hide();
    // Set before installCompensation is emitted at the end, since installCompensationView chooses
    // between the visual and the end pose by this mode.
    m_compensationMode = mode;
    showCompensationTitles(mode);
    for (QPushButton *button : { ui->btn_tool_x, ui->btn_tool_y, ui->btn_tool_angle, ui->btn_run_once })
        button->setEnabled(editable);
    // The zeros are more than a blank display: runTransformOnce reads these three labels back and
    // refuses to run while all of them are 0. Opening the page thus asks for a new photo run
    // before a transform.
    ui->label_tranform_x->setText(QStringLiteral("X: 0.000"));
    ui->label_tranform_y->setText(QStringLiteral("Y: 0.000"));
    ui->label_tranform_angle->setText(
        QCoreApplication::translate("dravel::om::FormatWidget", "角度: %1").arg(0.0, 3, 'f', 1));
    ui->label_tranform_teach_x->setText(QStringLiteral("X: 0.00"));
    ui->label_tranform_teach_y->setText(QStringLiteral("Y: 0.00"));
    ui->label_tranform_teach_z->setText(QStringLiteral("Z: 0.00"));
    ui->label_tranform_teach_rx->setText(QStringLiteral("RX: 0.00"));
    ui->label_tranform_teach_ry->setText(QStringLiteral("RY: 0.00"));
    ui->label_tranform_teach_rz->setText(QStringLiteral("RZ: 0.00"));
    Q_EMIT installCompensation();
}

void CompensationController::setupCompensationPage(FormatView &view)
{
    // The click handlers below keep this pointer after the method has returned, so the view has to
    // live as long as those connections.
    FormatView *const shown = &view;
    padSources(m_compensationItems);
    // The page edits copies of the two poses. The record in the view changes only when
    // saveCompensationDisplay or one of the delete methods writes to it, which lets an edit be
    // dropped.
    m_visualTeachingDisplay = view.data().compensationViewData.visualTeachingData;
    m_endTeachingDisplay = view.data().compensationViewData.endTeachingData;
    const std::array<QPushButton *, axisCount> buttons { ui->btn_tool_x, ui->btn_tool_y, ui->btn_tool_angle };
    for (int axis = 0; axis < axisCount; ++axis) {
        // The menu is filled here, not on the click: the button pops up what the device's tools
        // were at this call.
        buildCompensationMenu(axis);
        QPushButton *button = buttons[static_cast<size_t>(axis)];
        QMenu *menu = m_compensationMenus[static_cast<size_t>(axis)];
        track(connect(button, &QPushButton::clicked, page(), [menu, button] { popUpUnder(button, menu); }));
    }
    // The labels show tool names. In the default automatic format a name that looks like markup
    // would be drawn as rich text instead of as it is written.
    for (QLabel *label : { ui->label_tool_x, ui->label_tool_y, ui->label_tool_angle })
        label->setTextFormat(Qt::PlainText);

    track(connect(ui->btn_run_once, &QPushButton::clicked, page(), [this, shown] { runCompensationOnce(*shown); }));
    track(connect(ui->btn_tranform_run_once, &QPushButton::clicked, page(),
                  [this, shown] { runTransformPhotoOnce(*shown); }));
    track(connect(ui->btn_tranform, &QPushButton::clicked, page(), [this, shown] { runTransformOnce(*shown); }));
    track(connect(ui->btn_edit_teach, &QPushButton::clicked, page(), [this] { editTeaching(); }));
    track(
        connect(ui->pushButton_edit_transform_file, &QPushButton::clicked, page(), [this] { Q_EMIT btnTrans(true); }));
}

void CompensationController::installTeachingView()
{
    // Only X, Y and RZ of a pose can be edited; storeTeachingEdit has no branch for these three
    // fields.
    for (QLineEdit *edit : { ui->lineEdit_teaching_z, ui->lineEdit_teaching_rx, ui->lineEdit_teaching_ry })
        edit->setEnabled(false);
    // The check keeps a repeated call from making a second validator. The pattern accepts "-12.34"
    // but also an empty field, "-" and ".", and sets no range; normalizeTeachingEdit deals with
    // those when editing ends.
    if (!ui->lineEdit_teaching_x->validator()) {
        ui->lineEdit_teaching_x->setValidator(new QRegExpValidator(
            QRegExp(QStringLiteral("^-?\\d*\\.?\\d{0,2}$"), Qt::CaseSensitive), ui->lineEdit_teaching_x));
    }
    for (QLineEdit *edit : { ui->lineEdit_teaching_x, ui->lineEdit_teaching_y, ui->lineEdit_teaching_rz })
        track(connect(edit, &QLineEdit::editingFinished, page(), [this, edit] { normalizeTeachingEdit(edit); }));
}

void CompensationController::buildCompensationMenu(int axis)
{
    QMenu *menu = m_compensationMenus[static_cast<size_t>(axis)];
    // Emptied before the device check, so that without a current device the menu is left empty
    // rather than offering the tools of an earlier one.
    clearMenu(menu);
    menu->setStyleSheet(QStringLiteral("background-color:#1D2835;"));
    if (!currentDevice())
        return;
    const auto &catalogue = TeachingOutputField::instance()->itemsByToolType;
    for (const ToolItem &tool : currentDevice()->tools) {
        // Holds the tool type's catalogue entries that feed this axis, each a pair of shown name
        // and item name. A type the catalogue does not know gives an empty list, and a tool with
        // nothing to offer gets no submenu.
        OutputItemList kept;
        for (const auto &entry : catalogue.value(QString::fromStdString(tool.type))) {
            if (axisOfItem(entry.second) == axis)
                kept << entry;
        }
        if (kept.isEmpty())
            continue;
        QMenu *toolMenu = menu->addMenu(QString::fromStdString(tool.name));
        // The submenu carries the tool's data for its actions. An action's parent is this submenu,
        // so chooseCompensationSource reads everything from there and does not search the device
        // again; the property names must match on both sides.
        toolMenu->setProperty("tool_uuid", QString::fromStdString(tool.uuid));
        toolMenu->setProperty("tool_name", QString::fromStdString(tool.name));
        toolMenu->setProperty("tool_type", QString::fromStdString(tool.type));
        toolMenu->setProperty("tool_ip", QString::fromStdString(currentDevice()->devIP));
        toolMenu->setProperty("tool_mode", tool.mode);
        for (const auto &entry : kept) {
            QAction *action = toolMenu->addAction(entry.first);
            const auto item = XEnum::findValue<XEnum::OutputItem>(entry.second);
            action->setProperty("format_type", item ? static_cast<int>(*item) : 0);
            connect(action, &QAction::triggered, page(),
                    [this, axis, action] { chooseCompensationSource(axis, action); });
        }
    }
}

void CompensationController::chooseCompensationSource(int axis, const QAction *action)
{
    // The submenu that buildCompensationMenu stored the tool's properties on. An action without a
    // parent has no tool data and is ignored.
    const QObject *toolMenu = action->parent();
    if (!toolMenu || axis < 0 || axis >= axisCount)
        return;
    CompensationSourceDataItem item;
    item.toolName = toolMenu->property("tool_name").toString().toStdString();
    item.toolUuid = toolMenu->property("tool_uuid").toString().toStdString();
    item.tool_type = toolMenu->property("tool_type").toString().toStdString();
    item.tool_ip = toolMenu->property("tool_ip").toString().toStdString();
    item.toolMode = toolMenu->property("tool_mode").toInt();
    item.sourceUuid = QUuid::createUuid().toString().toStdString();
    item.toolItemType = action->property("format_type").toInt();
    // The action's text is the shown name, so it goes through ownName before it is stored;
    // sourceText later applies shownOutputItemName to the stored name for the label.
    item.attrName = TeachingOutputField::instance()->ownName(action->text()).toStdString();

    const std::array<QLabel *, axisCount> labels { ui->label_tool_x, ui->label_tool_y, ui->label_tool_angle };
    QLabel *label = labels[static_cast<size_t>(axis)];
    const QString shownText = sourceText(item);
    // The source already shown keeps its entry, its measured value and whether a run is due.
    if (shownText == label->text())
        return;
    // After clearCompensationDisplay the list is empty, and the indexed write below would then be
    // out of range.
    padSources(m_compensationItems);
    m_compensationItems[static_cast<size_t>(axis)] = item;
    // A changed source makes the last run outdated. runTransformOnce refuses with a message until
    // runCompensationOnce clears this flag.
    m_runUpdatePending = true;
    label->setText(shownText);
    label->setStyleSheet(QStringLiteral("color:%1;").arg(QStringLiteral("#3FB950")));
}

void CompensationController::installCompensationView(const CompensationViewData &data)
{
    // A named empty list makes both branches of the choice below lvalues of one type, so the
    // reference binds to the device's own tools without copying them. Only the first device is
    // looked at.
    const std::vector<ToolItem> noTools;
    const std::vector<ToolItem> &tools = data.devices.empty() ? noTools : data.devices.front().tools;
    const std::array<QLabel *, axisCount> sources { ui->label_tool_x, ui->label_tool_y, ui->label_tool_angle };
    const std::array<QLabel *, axisCount> values { ui->label_template_x, ui->label_template_y,
                                                   ui->label_template_angle };
    padSources(m_compensationItems);
    for (size_t i = 0; i < axisCount; ++i) {
        QString shown = QCoreApplication::translate("dravel::om::FormatWidget", "无");
        QString colour = QStringLiteral("#FF5A5F");
        double value = 0.0;
        // The stored list may be shorter than three entries, so an axis beyond its end has no
        // stored source and the null is checked at each use.
        const CompensationSourceDataItem *stored
            = i < data.compensationSourceDataItemList.size() ? &data.compensationSourceDataItemList[i] : nullptr;
        CompensationSourceDataItem &entry = m_compensationItems[i];
        // A working source is gone when its tool's uuid is no longer among the tools; without a
        // device that holds for each entry that has a uuid. The axis then shows the word for none
        // and 0 in red, while the entry itself stays as it is. An entry without a uuid is never
        // gone.
        const bool gone = !entry.toolUuid.empty()
            && std::none_of(tools.begin(), tools.end(), [&](const ToolItem &t) { return t.uuid == entry.toolUuid; });
        if (!gone) {
            if (!entry.toolName.empty()) {
                shown = sourceText(entry);
                colour = QStringLiteral("#3FB950");
            } else if (stored && !stored->toolName.empty()) {
                shown = sourceText(*stored);
                colour = QStringLiteral("#3FB950");
                // The stored source is taken into the working list as well, because the runs hand
                // over that list and not the record.
                entry = *stored;
            }
            value = entry.value;
            // 0 is treated as not yet measured: a working value of 0 with a stored 12.5 shows "X:
            // 12.500".
            if (value == 0.0 && stored)
                value = stored->value;
        }
        const QString style = QStringLiteral("color:%1").arg(colour);
        sources[i]->setText(shown);
        sources[i]->setStyleSheet(style);
        values[i]->setStyleSheet(style);
        if (i == 0)
            values[i]->setText(photoText("X: %1", value, 3));
        else if (i == 1)
            values[i]->setText(photoText("Y: %1", value, 3));
        else
            values[i]->setText(
                QCoreApplication::translate("dravel::om::FormatWidget", "角度: %1").arg(value, 3, 'f', 1));
    }

    // The enabled working pose wins over the enabled stored one. With neither, the pointer stays
    // null and a default pose is shown in red, so that unset differs from a taught pose of the
    // same numbers.
    const TeachingPose *pose = nullptr;
    if (m_compensationMode == 0) {
        if (m_visualTeachingDisplay.visualTeachingEnable)
            pose = &m_visualTeachingDisplay;
        else if (data.visualTeachingData.visualTeachingEnable)
            pose = &data.visualTeachingData;
    } else if (m_compensationMode == 1) {
        if (m_endTeachingDisplay.endTeachingEnable)
            pose = &m_endTeachingDisplay;
        else if (data.endTeachingData.endTeachingEnable)
            pose = &data.endTeachingData;
    } else {
        return;
    }
    const TeachingPose zero;
    const TeachingPose &shownPose = pose ? *pose : zero;
    ui->label_teach_x->setText(QStringLiteral("X: %1").arg(shownPose.x, 3, 'f', 2));
    ui->label_teach_y->setText(QStringLiteral("Y: %1").arg(shownPose.y, 3, 'f', 2));
    ui->label_teach_rz->setText(QStringLiteral("RZ: %1").arg(shownPose.rz, 3, 'f', 2));
    setTeachLabelsStyle(pose ? QStringLiteral("color: #3FB950") : QStringLiteral("color: #FF5A5F"));
}

void CompensationController::setTeachLabelsStyle(const QString &style)
{
    for (QLabel *label : { ui->label_teach_x, ui->label_teach_y, ui->label_teach_z, ui->label_teach_rx,
                           ui->label_teach_ry, ui->label_teach_rz })
        label->setStyleSheet(style);
}

void CompensationController::showCompensationMessage(const char *message)
{
    // The message arrives untranslated and is looked up when it is shown. Callers mark it with
    // QT_TRANSLATE_NOOP in this same context, without which the translation tools would not
    // collect it.
    DrvMessageBox::showMessage(messageParent(), QCoreApplication::translate("dravel::om::FormatWidget", message), 1, 0,
                               QString(), true);
}

bool CompensationController::refuseMissingSource()
{
    // True means refused and already reported, so callers return at once without a message of
    // their own.
    if (!isCoordinateSourceMissing())
        return false;
    showCompensationMessage(QT_TRANSLATE_NOOP("dravel::om::FormatWidget", "请配置坐标源!"));
    return true;
}

void CompensationController::runCompensationOnce(FormatView &view)
{
    if (refuseMissingSource())
        return;
    // Cleared before the signal, not after it: if the result arrives while the signal is still
    // being handled, showCoordinateOutputString may set the flag again for an axis that read 0,
    // and a later clearing would lose that.
    m_runUpdatePending = false;
    view.data().compensationTransformData.compensationSourceDataItemList = m_compensationItems;
    Q_EMIT compensationRunOnce();
}

void CompensationController::runTransformPhotoOnce(FormatView &view)
{
    if (refuseMissingSource())
        return;
    // The pending flag stays as it is: this run measures the position for the transform check and
    // does not renew the values of the compensation's sources.
    view.data().compensationTransformData.compensationSourceDataItemList = m_compensationItems;
    Q_EMIT compensationTransformRunOnce();
}

void CompensationController::runTransformOnce(FormatView &view)
{
    if (refuseMissingSource())
        return;
    if (m_runUpdatePending) {
        showCompensationMessage(QT_TRANSLATE_NOOP("dravel::om::FormatWidget", "请运行更新！"));
        return;
    }
    if (isTeachingPositionMissing(view)) {
        showCompensationMessage(QT_TRANSLATE_NOOP("dravel::om::FormatWidget", "请配置机械手示教位!"));
        return;
    }
    // The inputs are the numbers as shown, hence rounded: a measured 12.3456 enters the transform
    // as 12.346, and an angle of 30.26 as 30.3.
    const double x = labelNumber(ui->label_tranform_x);
    const double y = labelNumber(ui->label_tranform_y);
    const double angle = labelNumber(ui->label_tranform_angle);
    // Three zeros are taken as no photo run since the page was opened. A single axis at 0 passes.
    if (x == 0.0 && y == 0.0 && angle == 0.0) {
        showCompensationMessage(QT_TRANSLATE_NOOP("dravel::om::FormatWidget", "请运行更新！"));
        return;
    }
    // Sources and position are both in the view before transformOnce is emitted, so its receiver
    // can take them from there.
    CompensationTransformData &inputs = view.data().compensationTransformData;
    inputs.compensationSourceDataItemList = m_compensationItems;
    inputs.templatePos = { x, y, angle };
    Q_EMIT transformOnce();
}

void CompensationController::showTransformResult(const QJsonObject &reply)
{
    const QJsonObject pose = reply.value(XEnum::toQString(XEnum::CompensationTransformKey::TransformResult)).toObject();
    // A missing key reads as 0, and so does each value when the reply has no result object, so the
    // labels then show 0.00 rather than an earlier result.
    const auto value = [&pose](XEnum::PoseKey key) { return pose.value(XEnum::toQString(key)).toDouble(0.0); };
    ui->label_tranform_teach_x->setText(QStringLiteral("X: %1").arg(value(XEnum::PoseKey::X), 3, 'f', 2));
    ui->label_tranform_teach_y->setText(QStringLiteral("Y: %1").arg(value(XEnum::PoseKey::Y), 3, 'f', 2));
    ui->label_tranform_teach_rz->setText(QStringLiteral("RZ: %1").arg(value(XEnum::PoseKey::RZ), 3, 'f', 2));
    // The pose is the page's last line, below the fold of a low window.
    ui->scrollArea->ensureWidgetVisible(ui->label_tranform_teach_rz, 0, 0);
}

void CompensationController::showCoordinateOutputString(const QString &text)
{
    // A position is read from the part of the string that the preview shows, so that a pushed string of megabytes is
    // not searched whole on every result.
    const QString shown = text.left(XStruct::MaxPreviewTextLength);
    QLOG_DEBUG() << shown;
    const auto position = parsePhotoPosition(shown);
    if (!position)
        return;
    // A copy, because the loop below changes values before they are shown and stored.
    std::array<double, 3> values = position->values;
    const QString angleFormat = QCoreApplication::translate("dravel::om::FormatWidget", "角度: %1");
    // A position for the transform check fills only the three read-outs that runTransformOnce
    // reads. The template labels, the working sources and the pending flag stay untouched.
    if (position->transformCheck) {
        ui->label_tranform_x->setText(QStringLiteral("X: %1").arg(values[0], 3, 'f', 3));
        ui->label_tranform_y->setText(QStringLiteral("Y: %1").arg(values[1], 3, 'f', 3));
        ui->label_tranform_angle->setText(angleFormat.arg(values[2], 3, 'f', 1));
        return;
    }
    const std::array<QLabel *, 3> labels { ui->label_template_x, ui->label_template_y, ui->label_template_angle };
    for (size_t i = 0; i < values.size(); ++i) {
        // Only in an s1 position does a 0 turn the axis red and call for another run; otherwise 0
        // is shown in green like other values. The comparison also holds for minus zero. A green
        // axis does not clear the flag.
        if (position->s1 && values[i] == 0.0) {
            labels[i]->setStyleSheet(QStringLiteral("color: #FF5A5F;"));
            values[i] = 0.0; // minus zero shows as zero
            m_runUpdatePending = true;
        } else {
            labels[i]->setStyleSheet(QStringLiteral("color: #3FB950"));
        }
    }
    ui->label_template_x->setText(QStringLiteral("X: %1").arg(values[0], 3, 'f', 3));
    ui->label_template_y->setText(QStringLiteral("Y: %1").arg(values[1], 3, 'f', 3));
    ui->label_template_angle->setText(angleFormat.arg(values[2], 3, 'f', 1));
    // Values are matched to sources by index, so they are stored only when the list has exactly
    // three entries. After clearCompensationDisplay it is empty, and the result is shown but not
    // kept.
    if (m_compensationItems.size() == values.size()) {
        for (size_t i = 0; i < values.size(); ++i)
            m_compensationItems[i].value = values[i];
    }
    if (!m_compensationItems.empty()) {
        QLOG_DEBUG() << m_compensationItems.front().value;
    }
}

void CompensationController::editTeaching()
{
    Q_EMIT btnReuseRequest(BtnReuseBody { QCoreApplication::translate("dravel::om::FormatWidget", "取消"),
                                          QCoreApplication::translate("dravel::om::FormatWidget", "确定"), true,
                                          FormatWidget::TeachingTab });
    ui->tabWidgetOutStatus->setCurrentIndex(FormatWidget::TeachingTab);
    const TeachingPose *pose = workingPose(m_compensationMode, m_visualTeachingDisplay, m_endTeachingDisplay);
    if (!pose)
        return;
    // Setting the text from code does not emit editingFinished, so filling the fields does not
    // write the rounded numbers back into the pose.
    ui->lineEdit_teaching_x->setText(QString::number(pose->x, 'f', 2));
    ui->lineEdit_teaching_y->setText(QString::number(pose->y, 'f', 2));
    ui->lineEdit_teaching_rz->setText(QString::number(pose->rz, 'f', 2));
}

void CompensationController::normalizeTeachingEdit(QLineEdit *edit)
{
    const QString current = edit->text();
    if (current.isEmpty() || current == QLatin1String("-")) {
        edit->setText(QStringLiteral("0.00"));
    } else {
        const double number = std::clamp(current.toDouble(), -teachingLimit, teachingLimit);
        edit->setText(QString::number(number, 'f', 2));
    }
    // Comes last because storeTeachingEdit reads the field again: the pose thereby gets the
    // clamped value with two decimals, the same one the user sees.
    storeTeachingEdit(edit);
}

void CompensationController::storeTeachingEdit(QLineEdit *edit)
{
    TeachingPose *pose = workingPose(m_compensationMode, m_visualTeachingDisplay, m_endTeachingDisplay);
    if (!pose)
        return;
    const double number = edit->text().toDouble();
    if (edit == ui->lineEdit_teaching_x)
        pose->x = number;
    else if (edit == ui->lineEdit_teaching_y)
        pose->y = number;
    else if (edit == ui->lineEdit_teaching_rz)
        pose->rz = number;
}

void CompensationController::saveTeachingDisplay(FormatView &view)
{
    // The pose saved here is what clearTeachingDisplay returns to when later edits are dropped.
    // The record in compensationViewData is not touched until saveCompensationDisplay.
    CompensationTransformData &backups = view.data().compensationTransformData;
    if (m_compensationMode == 0) {
        // Enabled before the copy, so that the backup also counts as taught once it is restored.
        m_visualTeachingDisplay.visualTeachingEnable = true;
        backups.visualTeachingData = m_visualTeachingDisplay;
        QLOG_DEBUG() << "set visualTeachingEnable true";
    } else if (m_compensationMode == 1) {
        m_endTeachingDisplay.endTeachingEnable = true;
        backups.endTeachingData = m_endTeachingDisplay;
    }
}

void CompensationController::clearTeachingDisplay(FormatView &view)
{
    const CompensationTransformData &backups = view.data().compensationTransformData;
    // Undoes edits made since the last saveTeachingDisplay, for the current mode's pose only.
    if (m_compensationMode == 0)
        m_visualTeachingDisplay = backups.visualTeachingData;
    else if (m_compensationMode == 1)
        m_endTeachingDisplay = backups.endTeachingData;
}

void CompensationController::saveCompensationDisplay(FormatView &view)
{
    QLOG_DEBUG() << "save";
    CompensationViewData &record = view.data().compensationViewData;
    padSources(record.compensationSourceDataItemList);
    for (size_t i = 0; i < m_compensationItems.size() && i < axisCount; ++i) {
        // An axis without a chosen source leaves the record's source in place, so saving never
        // erases one. Removing sources is left to the delete methods.
        if (!m_compensationItems[i].toolName.empty())
            record.compensationSourceDataItemList[i] = m_compensationItems[i];
    }
    if (m_compensationMode == 0)
        record.visualTeachingData = m_visualTeachingDisplay;
    else if (m_compensationMode == 1)
        record.endTeachingData = m_endTeachingDisplay;
}

void CompensationController::clearCompensationDisplay()
{
    QLOG_DEBUG() << "clear";
    // Drops only the working state. The record keeps its sources, and the next
    // installCompensationView pads this list and takes them over again.
    m_compensationItems.clear();
    if (m_compensationMode == 0)
        m_visualTeachingDisplay = VisualTeachingData();
    else if (m_compensationMode == 1)
        m_endTeachingDisplay = EndTeachingData();
}

namespace {

// Both lists have to be blanked: a source left in the record would be copied back into the working
// list by the next installCompensationView.
void emptySources(std::vector<CompensationSourceDataItem> &working, std::vector<CompensationSourceDataItem> &record)
{
    padSources(working);
    padSources(record);
    for (size_t i = 0; i < axisCount; ++i) {
        working[i] = CompensationSourceDataItem();
        record[i] = CompensationSourceDataItem();
    }
}

} // namespace

void CompensationController::deleteVisualCompensation(FormatView &view)
{
    CompensationViewData &record = view.data().compensationViewData;
    emptySources(m_compensationItems, record.compensationSourceDataItemList);
    m_visualTeachingDisplay = VisualTeachingData();
    record.visualTeachingData = VisualTeachingData();
    // Both compensations use the one source list, so neither is done any more.
    Q_EMIT showVisualIcon(false);
    Q_EMIT showEndIcon(false);
}

void CompensationController::deleteEndCompensation(FormatView &view)
{
    CompensationViewData &record = view.data().compensationViewData;
    // With m_calibMode 0 only the end pose is deleted, and the sources and the visual icon stay.
    // In other modes the sources go too, which leaves the visual compensation without its own, so
    // its icon is switched off as well.
    const bool sharesSources = m_calibMode != 0;
    if (sharesSources)
        emptySources(m_compensationItems, record.compensationSourceDataItemList);
    m_endTeachingDisplay = EndTeachingData();
    record.endTeachingData = EndTeachingData();
    if (sharesSources)
        Q_EMIT showVisualIcon(false);
    Q_EMIT showEndIcon(false);
}

} // namespace dravel::om
