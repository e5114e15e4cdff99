// Measurements of the extension tool list: adding and naming them, their rows, the measurement editor with its
// point menus, the trial run, confirming, cancelling and deleting.
#include "outputformat/measurecontroller.h"

#include "outputformat/extensiontoolrows.h"
#include "outputformat/formatwidget.h"

#include "outputformat/editorcells.h"

#include "ui_formatwidget.h"

#include "outputmodel/extensionnaming.h"

#include "outputmodel/catalogues.h"
#include "outputmodel/formatview.h"
#include "outputmodel/measureindex.h"
#include "outputmodel/toolitems.h"

#include "model/showntext.h"
#include "model/xenum_tools.h"

#include "widgets/editabledoublewidget.h"

#include "core/logger.h"
#include "model/tooltyperecord.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QUuid>

#include <algorithm>

namespace dravel::om {

namespace {

// Position of a point kind in its tool type's list of measurable points.
int pointPosition(const MeasurePoint &point)
{
    // Turns a stored point kind into a list position by subtracting the type's first kind. If that
    // first kind were 20, an attrType of 22 would give 2. A type without measurable points
    // subtracts 0, so callers must check the range.
    return point.attrType - ToolTypes::record(point.toolBaseType).firstMeasurePoint().value_or(0);
}

// Only tools that pass here get a submenu in the point menus; a type without a first measurable
// point gives false.
bool isMeasurableTool(const ToolItem &tool)
{
    return ToolTypes::record(QString::fromStdString(tool.type)).firstMeasurePoint().has_value();
}

} // namespace

// Keeps a reference to the rows, which must outlive this controller. The four menus belong to the
// page, are created once, and are refilled at each opening of the editor.
MeasureController::MeasureController(FormatPageContext &context, ExtensionToolRows &rows)
    : FormatTabController(context)
    , m_rows(rows)
{
    for (QMenu *&menu : m_pointMenus)
        menu = new QMenu(page());
}

// Stores the new measurement in the view's data first, then enters it in the tool list, and adds
// its table row last.
void MeasureController::addMeasure(FormatView &view)
{
    ExtensionToolData &data = view.data().extensionToolData;
    QStringList names;
    for (const MeasureData &measure : data.measures)
        names << QString::fromStdString(measure.measureName);
    // Without a free number the call ends here, before data, tool list or table have changed.
    const auto number = firstFreeMeasureNumber(names, m_maxMeasures);
    if (!number) {
        m_rows.showLimitMessage(QCoreApplication::translate("dravel::om::FormatWidget", "超出最大可添加测量的范围"));
        return;
    }

    MeasureData measure;
    // The stored name is fixed text that does not pass through translation: number 3 gives "测量3".
    measure.measureName = (QStringLiteral("测量") + QString::number(*number)).toStdString();
    measure.measureUuid = QUuid::createUuid().toString().toStdString();
    measure.meaIndex = makeMeasureIndex(measure.measureUuid, measure.measureUuid);
    measure.measureType
        = XEnum::toQString(ToolTypes::typeOfOutputTool(XEnum::OutputToolType::MeasureTool)).toStdString();
    // Without a current device the measurement is still created, with an empty address.
    measure.meaIp = currentDevice() ? currentDevice()->devIP : std::string();
    // The list takes a copy, so the local measurement stays usable below and no reference into the
    // vector has to survive later growth.
    data.measures.push_back(measure);

    m_rows.spreadTool(view, toolItemFromMeasure(measure, true), "add measure into output tool list");

    const auto buttons
        = m_rows.addRow(QString::fromStdString(measure.measureName), QString::fromStdString(measure.measureUuid));
    // deleteMeasure reads mea_name back from this button, so it has to be set before the first
    // click.
    buttons[1]->setProperty("mea_name", QString::fromStdString(measure.measureName));
    buttons[1]->setProperty("mea_ip", QString::fromStdString(measure.meaIp));
    // The handlers keep a plain pointer to the view, which must therefore outlive the row's
    // buttons. The page is the connections' context, so they end with it.
    FormatView *const shown = &view;
    QPushButton *edit = buttons[0];
    QPushButton *remove = buttons[1];
    connect(edit, &QPushButton::clicked, page(), [this, shown, edit] { editMeasure(*shown, edit); });
    // With false, deleteMeasure returns after withdrawing the tool: it marks no item offline and
    // sends no outputFormatReinstall.
    connect(remove, &QPushButton::clicked, page(), [this, shown, remove] { deleteMeasure(*shown, remove, false); });
}

// Adds the table row for a measurement that is already stored, without touching the data. An index
// outside the list is ignored, and only the edit button is connected here.
void MeasureController::addMeasureRow(FormatView &view, int index)
{
    const std::vector<MeasureData> &measures = view.data().extensionToolData.measures;
    if (index < 0 || index >= static_cast<int>(measures.size()))
        return;
    const MeasureData &measure = measures[static_cast<size_t>(index)];
    QLOG_DEBUG() << "index is:" << index << "rowIndex is:" << ui->tableWidget_ExtensionTool->rowCount();
    const auto buttons
        = m_rows.addRow(QString::fromStdString(measure.measureName), QString::fromStdString(measure.measureUuid));
    buttons[1]->setProperty("mea_name", QString::fromStdString(measure.measureName));
    buttons[1]->setProperty("mea_ip", QString::fromStdString(measure.meaIp));
    QLOG_DEBUG() << "add mea_data"
                 << "measureName is :" << QString::fromStdString(measure.measureName)
                 << "meaUuid is:" << QString::fromStdString(measure.measureUuid);
    // The handler captures the view and the button, not the measurement or its index: editMeasure
    // searches by uuid at click time, so elements may move within the vector meanwhile.
    FormatView *const shown = &view;
    QPushButton *edit = buttons[0];
    connect(edit, &QPushButton::clicked, page(), [this, shown, edit] { editMeasure(*shown, edit); });
}

void MeasureController::editMeasure(FormatView &view, const QWidget *button)
{
    // The uuid is copied out of the button first, because opening the editor clears the rows.
    const QString uuid = button->property("row_uuid").toString();
    QLOG_DEBUG() << " in installMeasureItemView uuid is: " << uuid;
    // The call clears the rows even when it fails, so the failure path has to ask for the list
    // again.
    if (!installMeasureItemView(view.data().extensionToolData.measures, uuid)) {
        // Gone measurements leave the list usable rather than an editor without a way back.
        ui->tabWidgetOutStatus->setCurrentIndex(FormatWidget::ExtensionToolTab);
        Q_EMIT btnSetVisible(true);
        Q_EMIT installExtensionTool(true);
        return;
    }
    ui->tabWidgetOutStatus->setCurrentIndex(FormatWidget::MeasureTab);
    Q_EMIT btnSetVisible(false);
}

// Opens the editor on a copy of the measurement. Handlers change only m_measureData_display, and
// the list sees the edits when confirmMeasure writes the copy back. Returns false for an unknown
// uuid, before anything is connected to the editor's widgets.
bool MeasureController::installMeasureItemView(std::vector<MeasureData> &measures, const QString &uuid)
{
    m_rows.clear();
    disconnect(ui->pushButton_add_extensionTool, nullptr, page(), nullptr);
    ui->widget_measure_range_low->setMinimum(-180);
    ui->widget_measure_range_high->setMaximum(m_defaultRangeHigh);

    const auto found = std::find_if(measures.begin(), measures.end(), [&](const MeasureData &measure) {
        return QString::fromStdString(measure.measureUuid) == uuid;
    });
    if (found == measures.end()) {
        QLOG_DEBUG() << "something is wrong, there is no correct measure in extensionData.measures";
        return false;
    }
    m_measureData_display = *found;
    QLOG_DEBUG() << "m_measureData_display.isConfDone is:" << m_measureData_display.isConfDone;
    ui->label_measure_result->clear();
    // Labels, buttons and m_pointMenus share one order, source * 2 + point, counted from 0: the
    // second source's first point is at 1 * 2 + 0 = 2.
    const std::array<QLabel *, 4> labels { ui->label_source_1_point_1, ui->label_source_1_point_2,
                                           ui->label_source_2_point_1, ui->label_source_2_point_2 };
    const std::array<QPushButton *, 4> buttons { ui->pushButton_add_source_1_point_1,
                                                 ui->pushButton_add_source_1_point_2,
                                                 ui->pushButton_add_source_2_point_1,
                                                 ui->pushButton_add_source_2_point_2 };
    for (size_t i = 0; i < labels.size(); ++i) {
        // Labels show tool names, so plain text keeps markup characters in a name from being
        // interpreted.
        labels[i]->setTextFormat(Qt::PlainText);
        // An earlier measurement may have left the second point's widgets hidden, so everything is
        // shown before the branches below hide what is not needed.
        labels[i]->show();
        buttons[i]->show();
    }

    const std::array<const MeasureSource *, 2> sources { &m_measureData_display.source1,
                                                         &m_measureData_display.source2 };
    const std::array<QComboBox *, 2> types { ui->cboxSource_1, ui->cboxSource_2 };
    // Only a confirmed measurement has its stored choices restored; an unconfirmed one opens with
    // type 0, placeholders and the default range.
    if (m_measureData_display.isConfDone) {
        for (size_t s = 0; s < 2; ++s) {
            types[s]->setCurrentIndex(sources[s]->sourceType);
            labels[s * 2]->setText(pointLabelText(sources[s]->point1, 0));
            // Source type 0 uses one point, and higher types use two. For type 0 the second
            // label's text is left alone because the label is hidden.
            const bool secondPoint = sources[s]->sourceType >= 1;
            if (secondPoint)
                labels[s * 2 + 1]->setText(pointLabelText(sources[s]->point2, 1));
            labels[s * 2 + 1]->setVisible(secondPoint);
            buttons[s * 2 + 1]->setVisible(secondPoint);
        }
        ui->widget_measure_range_low->setValue(m_measureData_display.range[0]);
        ui->widget_measure_range_high->setValue(m_measureData_display.range[1]);
        QLOG_DEBUG() << "m_measureData_display.imageUnitType is :" << m_measureData_display.imageUnitType;
        ui->cbox_extension_unit->setCurrentIndex(m_measureData_display.imageUnitType);
        for (size_t s = 0; s < 2; ++s)
            types[s]->setCurrentIndex(sources[s]->sourceType);
    } else {
        for (size_t s = 0; s < 2; ++s) {
            types[s]->setCurrentIndex(0);
            labels[s * 2]->setText(QCoreApplication::translate("dravel::om::FormatWidget", "待设置点1"));
            labels[s * 2 + 1]->setText(QCoreApplication::translate("dravel::om::FormatWidget", "待设置点2"));
            labels[s * 2 + 1]->hide();
            buttons[s * 2 + 1]->hide();
        }
        ui->cbox_extension_unit->setCurrentIndex(0);
        ui->widget_measure_range_low->setValue(m_defaultRangeLow);
        ui->widget_measure_range_high->setValue(m_defaultRangeHigh);
    }

    // Connected only after the widgets are filled: a currentIndexChanged during filling would run
    // onSourceTypeChanged, which empties the source's points and clears isConfDone in the copy.
    track(connect(ui->cboxSource_1, qOverload<int>(&QComboBox::currentIndexChanged), page(),
                  [this] { onSourceTypeChanged(0); }));
    track(connect(ui->cboxSource_2, qOverload<int>(&QComboBox::currentIndexChanged), page(),
                  [this] { onSourceTypeChanged(1); }));
    track(connect(ui->cbox_extension_unit, qOverload<int>(&QComboBox::currentIndexChanged), page(),
                  [this] { onUnitChanged(); }));
    track(connect(ui->widget_measure_range_low, &EditableDoubleWidget::signalValueFinished, page(),
                  [this] { m_measureData_display.range[0] = ui->widget_measure_range_low->value(); }));
    track(connect(ui->widget_measure_range_high, &EditableDoubleWidget::signalValueFinished, page(),
                  [this] { m_measureData_display.range[1] = ui->widget_measure_range_high->value(); }));
    track(connect(ui->pushButton_measure_run_once, &QPushButton::clicked, page(), [this] { runMeasureOnce(); }));

    // Without a current device an empty one is used, which leaves the point menus without tools.
    // The local copy may go afterwards, since the menus keep what they need as properties.
    const DeviceTools device = currentDevice() ? *currentDevice() : DeviceTools();
    for (int i = 0; i < 4; ++i) {
        // The flat index splits into source and point: 3 gives source 3 / 2 = 1 and point 3 % 2 =
        // 1, the second point of the second source.
        buildPointMenu(m_pointMenus[static_cast<size_t>(i)], i / 2, i % 2, device, labels[static_cast<size_t>(i)]);
        QPushButton *button = buttons[static_cast<size_t>(i)];
        QMenu *menu = m_pointMenus[static_cast<size_t>(i)];
        track(connect(button, &QPushButton::clicked, page(), [menu, button] { popUpUnder(button, menu); }));
    }

    // Confirming writes through this pointer, so the vector itself must live as long as the
    // connection. Its elements may move, since the uuid is looked up again on confirm.
    std::vector<MeasureData> *list = &measures;
    track(connect(ui->pushButton_confirm_measure, &QPushButton::clicked, page(),
                  [this, list, uuid] { confirmMeasure(*list, uuid); }));
    track(connect(ui->pushButton_cancel_measure, &QPushButton::clicked, page(), [this] { cancelMeasure(); }));
    return true;
}

// Builds one submenu for each measurable tool and one action for each of its points. The submenu
// carries the tool's data and the action the point kind; addSourcePoint joins the two when an
// action is triggered.
void MeasureController::buildPointMenu(QMenu *menu, int sourceIdx, int pointIdx, const DeviceTools &device,
                                       QLabel *label)
{
    // The menus are reused between openings, so the previous tools must go before new ones are
    // added.
    clearMenu(menu);
    QLOG_DEBUG() << "in sourceIdx: " << sourceIdx << "and pointIdx: " << pointIdx;
    menu->setStyleSheet(QStringLiteral("background-color:#1D2835;"));
    const auto &points = MeasureOutputField::instance()->itemsByToolType;
    for (const ToolItem &tool : device.tools) {
        if (!isMeasurableTool(tool))
            continue;
        const QString name = QString::fromStdString(tool.name);
        QMenu *toolMenu = menu->addMenu(name);
        toolMenu->setProperty("tool_uuid", QString::fromStdString(tool.uuid));
        toolMenu->setProperty("tool_name", name);
        toolMenu->setProperty("tool_type", QString::fromStdString(tool.type));
        toolMenu->setProperty("tool_ip", QString::fromStdString(device.devIP));
        toolMenu->setProperty("tool_mode", tool.mode);
        // A type that is absent from the catalogue yields an empty list, so its submenu appears
        // without entries.
        for (const auto &entry : points.value(QString::fromStdString(tool.type))) {
            QAction *action = toolMenu->addAction(entry.first);
            const auto kind = XEnum::findValue<XEnum::MeasurePointType>(entry.second);
            // A point name without a matching enum value is stored as kind 0.
            action->setProperty("format_type", kind ? static_cast<int>(*kind) : 0);
            connect(action, &QAction::triggered, page(),
                    [this, sourceIdx, pointIdx, label, action] { addSourcePoint(sourceIdx, pointIdx, label, action); });
        }
    }
}

// Writes the chosen point into the copy under edit and shows it on the label. The stored
// measurement stays unchanged until it is confirmed.
void MeasureController::addSourcePoint(int sourceIdx, int pointIdx, QLabel *label, const QAction *action)
{
    // QMenu::addAction makes the menu the action's parent, which is how the tool's properties are
    // reached. Giving the actions another parent would break this lookup.
    const QObject *toolMenu = action->parent();
    if (!toolMenu)
        return;
    MeasurePoint point;
    point.attrType = action->property("format_type").toInt();
    point.toolBaseUuid = toolMenu->property("tool_uuid").toString().toStdString();
    point.toolIp = toolMenu->property("tool_ip").toString().toStdString();
    point.toolMode = toolMenu->property("tool_mode").toInt();
    point.toolBaseName = toolMenu->property("tool_name").toString().toStdString();
    const auto type = XEnum::findValue<XEnum::ToolType>(toolMenu->property("tool_type").toString());
    // An unknown tool type becomes -1, the value for which pointLabelText shows the placeholder.
    point.toolBaseType = type ? static_cast<int>(*type) : -1;
    label->setText(toolMenu->property("tool_name").toString() + action->text());
    if (sourceIdx < 0 || sourceIdx > 1 || pointIdx < 0 || pointIdx > 1) {
        QLOG_DEBUG() << "Error occurs! sourIdx or pointIdx is wrong";
        return;
    }
    // The point is replaced as a whole, so nothing of an earlier choice for the same place
    // remains.
    MeasureSource &source = sourceIdx == 0 ? m_measureData_display.source1 : m_measureData_display.source2;
    (pointIdx == 0 ? source.point1 : source.point2) = point;
    QLOG_DEBUG() << "End addSourcePoint";
}

// Rebuilds from stored data the text addSourcePoint shows on selection: tool name followed by
// point name. An unset point or one the catalogue cannot name gives the placeholder.
QString MeasureController::pointLabelText(const MeasurePoint &point, int pointIdx) const
{
    QLOG_DEBUG() << "toolType is:" << point.toolBaseType << "toolName is:" << QString::fromStdString(point.toolBaseName)
                 << "attrType is:" << point.attrType;
    const QString placeholder = pointIdx == 0 ? QCoreApplication::translate("dravel::om::FormatWidget", "待设置点1")
                                              : QCoreApplication::translate("dravel::om::FormatWidget", "待设置点2");
    if (point.toolBaseType == -1)
        return placeholder;
    const auto name = XEnum::findName(static_cast<XEnum::ToolType>(point.toolBaseType));
    const auto &points = MeasureOutputField::instance()->itemsByToolType;
    const int position = pointPosition(point);
    // The position comes from stored numbers, so it is checked at both ends before at(): a list of
    // 3 points accepts 0 to 2.
    if (name && points.contains(*name) && position >= 0 && position < points.value(*name).size())
        return QString::fromStdString(point.toolBaseName) + points.value(*name).at(position).first;
    QLOG_DEBUG() << "AttrOutput is default";
    return placeholder;
}

// Choosing another type discards both points of that source, so they must be picked again. The
// other source keeps its points.
void MeasureController::onSourceTypeChanged(int sourceIdx)
{
    QComboBox *combo = sourceIdx == 0 ? ui->cboxSource_1 : ui->cboxSource_2;
    QLabel *first = sourceIdx == 0 ? ui->label_source_1_point_1 : ui->label_source_2_point_1;
    QLabel *second = sourceIdx == 0 ? ui->label_source_1_point_2 : ui->label_source_2_point_2;
    QPushButton *secondButton
        = sourceIdx == 0 ? ui->pushButton_add_source_1_point_2 : ui->pushButton_add_source_2_point_2;
    const int type = combo->currentIndex();
    second->setVisible(type != 0);
    secondButton->setVisible(type != 0);
    MeasureSource &source = sourceIdx == 0 ? m_measureData_display.source1 : m_measureData_display.source2;
    // The points are reset together with the labels below; otherwise a placeholder could stand
    // over a point that is still set.
    source = MeasureSource { type, MeasurePoint(), MeasurePoint() };
    first->setText(QCoreApplication::translate("dravel::om::FormatWidget", "待设置点1"));
    second->setText(QCoreApplication::translate("dravel::om::FormatWidget", "待设置点2"));
    // Cleared in the copy only: cancelling leaves the stored flag as it was, and confirming sets
    // it again.
    m_measureData_display.isConfDone = false;
}

// A new unit puts the range back to its defaults, 0 to 10000, whatever was entered before.
void MeasureController::onUnitChanged()
{
    {
        // The blockers keep the range handlers silent, so the copy still holds the old range here.
        // readMeasureEditor brings it up to date before a trial run or a confirmation.
        const QSignalBlocker low(ui->widget_measure_range_low);
        const QSignalBlocker high(ui->widget_measure_range_high);
        ui->widget_measure_range_low->setValue(m_defaultRangeLow);
        ui->widget_measure_range_high->setValue(m_defaultRangeHigh);
    }
    m_measureData_display.imageUnitType = ui->cbox_extension_unit->currentIndex();
}

// Brings types, unit and range from the widgets into the copy. Points are not read here because
// addSourcePoint has already stored them.
void MeasureController::readMeasureEditor()
{
    m_measureData_display.source1.sourceType = ui->cboxSource_1->currentIndex();
    m_measureData_display.source2.sourceType = ui->cboxSource_2->currentIndex();
    m_measureData_display.imageUnitType = ui->cbox_extension_unit->currentIndex();
    m_measureData_display.range = { ui->widget_measure_range_low->value(), ui->widget_measure_range_high->value() };
}

// The editor has no view at hand, so the signal asks for one; replaceAndRun then takes over with
// the view it is given.
void MeasureController::runMeasureOnce()
{
    readMeasureEditor();
    Q_EMIT measureReplaceAndRun();
}

void MeasureController::replaceAndRun(FormatView &view)
{
    // The trial data goes into its own slot and leaves the measurement list alone, so unconfirmed
    // edits can be run. It is set before the signal so that a directly connected receiver finds
    // it.
    view.data().tmpMeasureData = m_measureData_display;
    Q_EMIT measureRunOnce();
}

// A text starting with "S0" counts as success and anything else as failure. The first three
// characters are dropped: "S0:12.5" shows "12.5" after the result heading, and "E1:abc" shows
// "NG:abc". Empty text leaves the previous result standing.
void MeasureController::showRunResultString(const QString &text)
{
    if (text.isEmpty())
        return;
    const bool status = text.startsWith(QLatin1String("S0"));
    // One character beyond the limit is passed on, so shownText can tell an overlong text from one
    // that just fits. A text of three characters or fewer leaves nothing to show.
    const QString rest
        = XStruct::shownText(text.mid(3, XStruct::MaxReadoutTextLength + 1), XStruct::MaxReadoutTextLength);
    ui->label_measure_result->setTextFormat(Qt::PlainText);
    if (status) {
        ui->label_measure_result->setText(QCoreApplication::translate("dravel::om::FormatWidget", "运行结果: ") + rest);
        ui->label_measure_result->setStyleSheet(QStringLiteral("color: #3FB950;"));
    } else {
        ui->label_measure_result->setText(QStringLiteral("NG:") + rest);
        ui->label_measure_result->setStyleSheet(QStringLiteral("color: #FF5A5F;"));
    }
}

// Writes the copy back to the entry with the same uuid. If that entry has gone, the edits are
// dropped and the editor closes all the same.
void MeasureController::confirmMeasure(std::vector<MeasureData> &measures, const QString &uuid)
{
    readMeasureEditor();
    // Set before the copy is stored, so the next opening restores these choices instead of the
    // defaults.
    m_measureData_display.isConfDone = true;
    QLOG_DEBUG() << "measures.size() is:" << static_cast<int>(measures.size());
    for (size_t i = 0; i < measures.size(); ++i) {
        QLOG_DEBUG() << "measure index is:" << static_cast<int>(i);
        if (QString::fromStdString(measures[i].measureUuid) != uuid)
            continue;
        QLOG_DEBUG() << "replace the measure "
                     << "meaUuid is:" << uuid << QString::fromStdString(measures[i].measureUuid);
        measures[i] = m_measureData_display;
        break;
    }
    // The list is already updated here, so rows rebuilt on the signal show the confirmed data.
    cancelMeasure();
}

// Nothing has to be undone: the edits live in the copy, which the next successful opening
// overwrites.
void MeasureController::cancelMeasure()
{
    ui->tabWidgetOutStatus->setCurrentIndex(FormatWidget::ExtensionToolTab);
    Q_EMIT btnSetVisible(true);
    Q_EMIT installExtensionTool(true);
}

void MeasureController::deleteMeasure(FormatView &view, const QWidget *button, bool full)
{
    QLOG_DEBUG() << "delBtn connection";
    // Both properties are read before removeRow, after which the button must not be relied on.
    const std::string uuid = button->property("row_uuid").toString().toStdString();
    const std::string name = button->property("mea_name").toString().toStdString();
    m_rows.removeRow(button);

    std::vector<MeasureData> &measures = view.data().extensionToolData.measures;
    const auto it = std::find_if(measures.begin(), measures.end(),
                                 [&](const MeasureData &measure) { return measure.measureUuid == uuid; });
    if (it != measures.end())
        measures.erase(it);

    // Withdrawn in both forms of deletion, even when the measurement was no longer in the list;
    // the result matters only to the full form.
    const bool onDevice = m_rows.withdrawTool(view, name, uuid);
    if (!full)
        return;
    if (onDevice) {
        for (FormatDataItem &item : view.data().outputFormatDataMzList_display) {
            // Items that refer to the deleted measurement stay in the format and are marked
            // offline, except kinds listed in outputItemNames.
            if (item.toolUuid == uuid && !m_context.outputItemNames.contains(QString::fromStdString(item.tool_type)))
                item.offline = true;
        }
    }
    // Sent after the marking, so a reinstall sees the offline flags, and sent even when no item
    // was marked.
    Q_EMIT outputFormatReinstall();
}

void MeasureController::removeMeasureViewAndAction()
{
    for (QLabel *label : { ui->label_source_1_point_1, ui->label_source_1_point_2, ui->label_source_2_point_1,
                           ui->label_source_2_point_2, ui->label_measure_result })
        label->clear();
    ui->widget_measure_range_low->setValue(m_defaultRangeLow);
    ui->widget_measure_range_high->setValue(m_defaultRangeHigh);
    // Cuts the widgets' connections to the page only. Handlers left over from one opening would
    // run again in the next, once for each leftover, and would also fire while the widgets are
    // being filled.
    for (QObject *widget : std::initializer_list<QObject *> {
             ui->pushButton_add_source_1_point_1, ui->pushButton_add_source_1_point_2,
             ui->pushButton_add_source_2_point_1, ui->pushButton_add_source_2_point_2, ui->pushButton_measure_run_once,
             ui->pushButton_confirm_measure, ui->pushButton_cancel_measure, ui->cboxSource_1, ui->cboxSource_2,
             ui->cbox_extension_unit, ui->widget_measure_range_low, ui->widget_measure_range_high })
        disconnect(widget, nullptr, page(), nullptr);
    QLOG_DEBUG() << "removeMeasureViewAndAction";
}

} // namespace dravel::om
