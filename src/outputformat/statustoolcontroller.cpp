// Status tools of the extension tool list: adding and naming them, their rows, the status tool editor with its base
// tool, counted results, target range and sort orders, confirming, cancelling and deleting.
#include "outputformat/statustoolcontroller.h"

#include "outputformat/extensiontoolrows.h"
#include "outputformat/formatwidget.h"
#include "outputformat/shownnames.h"

#include "ui_formatwidget.h"

#include "outputmodel/defaultnames.h"
#include "outputmodel/extensionnaming.h"

#include "outputmodel/formatview.h"
#include "outputmodel/measureindex.h"
#include "outputmodel/toolitems.h"

#include "model/tooltyperecord.h"

#include "widgets/editablenumberwidget.h"

#include "core/logger.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPair>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravel::om {

namespace {

using ToolKey = QPair<QString, QString>; // uuid, type name
// A base tool's name as the configuration stores it; the list shows it in the interface language.
constexpr int storedNameRole = Qt::UserRole + 1;

// Target range offered for a base tool that does not bring a range of its own.
constexpr int defaultTargetLow = 1;
constexpr int defaultTargetHigh = 100;

int toInt32(double value)
{
    // Converting NaN or a value beyond the int range is undefined in C++, so both are handled
    // first: NaN gives 0 and 1e12 gives 2147483647. Other values lose their fraction, so 7.9
    // becomes 7.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// The kind of a base tool; -1 for a name this version does not know.
int toolKind(const QString &typeName)
{
    // An unknown name is logged and gives -1, which the caller passes on as a kind like any other.
    const auto kind = XEnum::findValue<XEnum::ToolType>(typeName);
    if (!kind) {
        QLOG_DEBUG() << "unknown tool type:" << typeName;
    }
    return kind ? static_cast<int>(*kind) : -1;
}

} // namespace

// The position of a name in these lists is the value a tool stores: filter 0 is OK only, 1 is NG
// only and 2 is all; basis 0 sorts by coordinates and 1 by angle. Reordering a list would change
// the meaning of saved tools.
StatusToolController::StatusToolController(FormatPageContext &context, ExtensionToolRows &rows)
    : FormatTabController(context)
    , m_rows(rows)
    , m_statusStatisticsName(statusToolNamePrefix().toStdString())
    , m_resultFilterNames { QCoreApplication::translate("dravel::om::FormatWidget", "仅OK"),
                            QCoreApplication::translate("dravel::om::FormatWidget", "仅NG"),
                            QCoreApplication::translate("dravel::om::FormatWidget", "全部") }
    , m_priorityNames { QCoreApplication::translate("dravel::om::FormatWidget", "坐标优先"),
                        QCoreApplication::translate("dravel::om::FormatWidget", "角度优先") }
    , m_positionOrderNames { QCoreApplication::translate("dravel::om::FormatWidget", "左上到右下"),
                             QCoreApplication::translate("dravel::om::FormatWidget", "左下到右上"),
                             QCoreApplication::translate("dravel::om::FormatWidget", "右上到左下"),
                             QCoreApplication::translate("dravel::om::FormatWidget", "右下到左上") }
    , m_sizeOrderNames { QCoreApplication::translate("dravel::om::FormatWidget", "从小到大"),
                         QCoreApplication::translate("dravel::om::FormatWidget", "从大到小") }
{
    // -1 stands for a sort basis and order not chosen yet. m_statusTool_display is the working
    // copy the editor changes until it is confirmed.
    m_statusTool_display.outputType = -1;
    m_statusTool_display.outputSort = -1;
}

// Adds a status tool with a default name to the data, to the output tool list and as a row. It is
// not set up yet: isConfDone is turned on by confirmStatusTool only.
void StatusToolController::addStatusTool(FormatView &view)
{
    ExtensionToolData &data = view.data().extensionToolData;
    QStringList names;
    for (const StatusToolData &tool : data.statusTools)
        names << QString::fromStdString(tool.statusToolName);
    const QString prefix = QString::fromStdString(m_statusStatisticsName);
    // The number is chosen from the names in use, so one freed by a deleted tool can be given
    // again. Without a free number up to the maximum, a message is shown and nothing is changed.
    const auto number = firstFreeStatusToolNumber(names, m_maxStatusTools);
    if (!number) {
        m_rows.showLimitMessage(
            QCoreApplication::translate("dravel::om::FormatWidget", "超出最大可添加状态统计的范围"));
        return;
    }

    StatusToolData tool;
    // The uuid, not the name, is what the editor, the confirming and the deleting find the tool
    // by. Without a current device the address stays empty.
    tool.statusToolUuid = QUuid::createUuid().toString().toStdString();
    tool.statusToolIp = currentDevice() ? currentDevice()->devIP : std::string();
    tool.statusToolType
        = XEnum::toQString(ToolTypes::typeOfOutputTool(XEnum::OutputToolType::StatusTool)).toStdString();
    tool.statusToolName = (prefix + QString::number(*number)).toStdString();
    // A status tool stands on its own here, so its uuid fills both parts of the measure index.
    tool.meaIndex = makeMeasureIndex(tool.statusToolUuid, tool.statusToolUuid);
    tool.outputType = -1;
    tool.outputSort = -1;
    data.statusTools.push_back(tool);

    m_rows.spreadTool(view, toolItemFromStatusTool(tool, true), "add statusTool into output tool list");

    QLOG_DEBUG() << "add statusTool";
    const auto buttons = m_rows.addRow(shownToolName(tool.statusToolName), QString::fromStdString(tool.statusToolUuid));
    // The stored name goes onto the delete button, because the row shows a translated one.
    // deleteStatusTool needs the stored name to withdraw the tool from the output.
    buttons[1]->setProperty("statsTool_name", QString::fromStdString(tool.statusToolName));
    buttons[1]->setProperty("statusTool_ip", QString::fromStdString(tool.statusToolIp));
    // The handlers keep a pointer to the view, so it has to outlive the row's buttons.
    FormatView *const shown = &view;
    QPushButton *edit = buttons[0];
    QPushButton *remove = buttons[1];
    connect(edit, &QPushButton::clicked, page(), [this, shown, edit] { editStatusTool(*shown, edit); });
    connect(remove, &QPushButton::clicked, page(), [this, shown, remove] { deleteStatusTool(*shown, remove, false); });
}

// Builds the row of a tool that is already in the data, for example after the list was cleared for
// an editor. Unlike addStatusTool, it neither creates the tool nor spreads it again. An index
// outside the list is ignored.
void StatusToolController::installStatusToolViewAndAction(FormatView &view, int index)
{
    const std::vector<StatusToolData> &tools = view.data().extensionToolData.statusTools;
    QLOG_DEBUG() << "index is:" << index;
    if (index < 0 || index >= static_cast<int>(tools.size()))
        return;
    const StatusToolData tool = tools[static_cast<size_t>(index)];
    QLOG_DEBUG() << "rowIndex is:" << ui->tableWidget_ExtensionTool->rowCount() << "add tool_data"
                 << "toolName is :" << QString::fromStdString(tool.statusToolName)
                 << "toolUuid is:" << QString::fromStdString(tool.statusToolUuid);
    const auto buttons = m_rows.addRow(shownToolName(tool.statusToolName), QString::fromStdString(tool.statusToolUuid));
    // Rows built here carry the name under "tool_name", those of addStatusTool under
    // "statsTool_name"; deleteStatusTool looks for both.
    buttons[1]->setProperty("tool_name", QString::fromStdString(tool.statusToolName));
    buttons[1]->setProperty("tool_ip", QString::fromStdString(tool.statusToolIp));
    FormatView *const shown = &view;
    QPushButton *edit = buttons[0];
    connect(edit, &QPushButton::clicked, page(), [this, shown, edit] { editStatusTool(*shown, edit); });
}

void StatusToolController::editStatusTool(FormatView &view, const QWidget *button)
{
    // Copied from the button before the editor opens, because showStatusToolEditor clears the
    // rows, and the button with them.
    const QString uuid = button->property("row_uuid").toString();
    // The page's own buttons are hidden while the editor is open, since it has its own for
    // confirming and cancelling. Each way out of the editor shows them again.
    Q_EMIT btnSetVisible(false);
    if (!showStatusToolEditor(view, uuid)) {
        // A tool that is gone leaves the list usable rather than an editor without a way back.
        ui->tabWidgetOutStatus->setCurrentIndex(FormatWidget::ExtensionToolTab);
        Q_EMIT btnSetVisible(true);
        Q_EMIT installExtensionTool(false);
        return;
    }
    ui->tabWidgetOutStatus->setCurrentIndex(FormatWidget::StatusToolTab);
}

// Fills the editor for one tool and connects it. The boxes are filled first and connected last, so
// that the filling does not overwrite the working copy. Returns false if no tool has this uuid;
// the rows are already cleared then, and editStatusTool has them installed again.
bool StatusToolController::showStatusToolEditor(FormatView &view, const QString &uuid)
{
    m_rows.clear();
    // The add button's handlers on the page are cut together with the rows they would add to.
    disconnect(ui->pushButton_add_extensionTool, nullptr, page(), nullptr);
    // The limits are set before any value, so that the values set below are judged against 0 to
    // 100.
    for (EditableNumberWidget *target : { ui->widget_target_number_low, ui->widget_target_number_high }) {
        target->setMinimum(0);
        target->setMaximum(100);
    }

    std::vector<StatusToolData> &tools = view.data().extensionToolData.statusTools;
    const auto found = std::find_if(tools.begin(), tools.end(), [&](const StatusToolData &tool) {
        return QString::fromStdString(tool.statusToolUuid) == uuid;
    });
    if (found == tools.end()) {
        QLOG_DEBUG() << "something is wrong, there is no correct statusTool in extensionData.statusTool";
        return false;
    }
    // Edits go into this copy. Cancelling therefore leaves the stored tool as it was, and only
    // confirmStatusTool writes the copy back.
    m_statusTool_display = *found;

    {
        // Emptying and refilling the box would emit changes of the current tool; the choice is
        // made on purpose further down.
        const QSignalBlocker blocker(ui->cboxStatusTools);
        ui->cboxStatusTools->clear();
        const std::vector<ToolItem> noTools;
        const std::vector<ToolItem> &deviceTools = currentDevice() ? currentDevice()->tools : noTools;
        QLOG_DEBUG() << "tools.size() is:" << static_cast<int>(deviceTools.size());
        for (const ToolItem &tool : deviceTools) {
            // Only entries with outputToolType 0 can be a base tool, which leaves out the status
            // tools, since they are spread into the same list.
            if (tool.outputToolType != 0)
                continue;
            QLOG_DEBUG() << "add status tool name is:" << QString::fromStdString(tool.name)
                         << "uuid is:" << QString::fromStdString(tool.uuid)
                         << "toolType is:" << QString::fromStdString(tool.type);
            // Each entry carries the uuid and type name for finding and judging the tool, and
            // under a second role its stored name, since the visible text depends on the language.
            ui->cboxStatusTools->addItem(
                shownToolName(tool.name),
                QVariant::fromValue(ToolKey(QString::fromStdString(tool.uuid), QString::fromStdString(tool.type))));
            ui->cboxStatusTools->setItemData(ui->cboxStatusTools->count() - 1, QString::fromStdString(tool.name),
                                             storedNameRole);
        }
    }
    // Without a base tool there is nothing to confirm; cancelling is still possible.
    ui->pushButton_confirm_statusTool->setEnabled(ui->cboxStatusTools->count() > 0);

    ui->cboxStatusToolState->clear();
    ui->cboxOutputSortBasis->clear();
    ui->cboxOutputSortOrder->clear();
    ui->cboxOutputSortBasis->addItems(m_priorityNames);

    // The base tool is looked for by uuid, so it is found again after being renamed. The index
    // stays -1 for a tool that was never confirmed and for one whose base tool is gone; both start
    // with the defaults.
    int confirmedIndex = -1;
    if (m_statusTool_display.isConfDone) {
        for (int i = 0; i < ui->cboxStatusTools->count(); ++i) {
            const QVariant data = ui->cboxStatusTools->itemData(i);
            if (!data.canConvert<ToolKey>())
                continue;
            QLOG_DEBUG() << "uuid is:" << data.value<ToolKey>().first;
            if (data.value<ToolKey>().first.toStdString() == m_statusTool_display.toolBasedUuid)
                confirmedIndex = i;
        }
        QLOG_DEBUG() << "index is:" << confirmedIndex;
        if (confirmedIndex < 0) {
            QLOG_DEBUG() << "index == -1, something is wrong";
        }
    }
    if (confirmedIndex >= 0) {
        ui->cboxStatusTools->setCurrentIndex(confirmedIndex);
        // The order matters: selectStatusTool sets the range on its own, so the saved range is
        // written after it. With a saved range of 2 to 8, the fields would otherwise show the
        // selection's values.
        selectStatusTool(confirmedIndex, m_statusTool_display.statusState);
        fillSortOrders(m_statusTool_display.outputType, m_statusTool_display.outputSort);
        ui->widget_target_number_low->setValue(toInt32(m_statusTool_display.range[0]));
        ui->widget_target_number_high->setValue(toInt32(m_statusTool_display.range[1]));
    } else {
        // On an empty list the box has no entry 0, so selectStatusTool finds no tool key and
        // returns without touching the state box or the range.
        ui->cboxStatusTools->setCurrentIndex(0);
        selectStatusTool(0, 0);
        ui->cboxOutputSortBasis->setCurrentIndex(0);
        {
            const QSignalBlocker blocker(ui->cboxOutputSortOrder);
            ui->cboxOutputSortOrder->addItems(m_positionOrderNames);
        }
        ui->cboxOutputSortOrder->setCurrentIndex(0);
    }

    // From here on the user's choices reach the working copy. A newly chosen base tool starts with
    // filter 0, as the old filter need not exist for it.
    track(connect(ui->cboxStatusTools, qOverload<int>(&QComboBox::currentIndexChanged), page(),
                  [this] { selectStatusTool(ui->cboxStatusTools->currentIndex(), 0); }));
    track(connect(ui->cboxStatusToolState, qOverload<int>(&QComboBox::currentIndexChanged), page(),
                  [this] { m_statusTool_display.statusState = ui->cboxStatusToolState->currentIndex(); }));
    // Each basis has its own list of orders, so a change of basis refills the order box and starts
    // with its first entry. An index kept from the four position orders could lie beyond the two
    // size orders.
    track(connect(ui->cboxOutputSortBasis, qOverload<int>(&QComboBox::currentIndexChanged), page(), [this] {
        m_statusTool_display.outputType = ui->cboxOutputSortBasis->currentIndex();
        fillSortOrders(ui->cboxOutputSortBasis->currentIndex(), 0);
    }));
    track(connect(ui->cboxOutputSortOrder, qOverload<int>(&QComboBox::currentIndexChanged), page(),
                  [this] { m_statusTool_display.outputSort = ui->cboxOutputSortOrder->currentIndex(); }));
    track(connect(ui->widget_target_number_low, &EditableNumberWidget::signalValueFinished, page(),
                  [this] { m_statusTool_display.range[0] = ui->widget_target_number_low->value(); }));
    track(connect(ui->widget_target_number_high, &EditableNumberWidget::signalValueFinished, page(),
                  [this] { m_statusTool_display.range[1] = ui->widget_target_number_high->value(); }));
    // The list and the uuid are handed on instead of the found element, whose place may have
    // changed by the time of confirming.
    std::vector<StatusToolData> *list = &tools;
    track(connect(ui->pushButton_confirm_statusTool, &QPushButton::clicked, page(),
                  [this, list, uuid] { confirmStatusTool(*list, uuid); }));
    track(connect(ui->pushButton_cancel_statusTool, &QPushButton::clicked, page(), [this] { cancelStatusTool(); }));
    return true;
}

// Adapts the filter and range fields to the base tool at the given index. state is the filter to
// select and is used only for tools whose verdicts can be filtered.
void StatusToolController::selectStatusTool(int index, int state)
{
    const QVariant data = ui->cboxStatusTools->itemData(index);
    // An index without a tool key, such as -1 after the box was cleared, changes nothing.
    if (!data.canConvert<ToolKey>()) {
        QLOG_DEBUG() << "Invalid item data type at index " << ui->cboxStatusTools->currentIndex();
        return;
    }
    const ToolKey key = data.value<ToolKey>();
    ui->cboxStatusToolState->clear();
    const int kind = toolKind(key.second);
    QLOG_DEBUG() << "currentToolType is:" << kind;
    EditableNumberWidget *low = ui->widget_target_number_low;
    EditableNumberWidget *high = ui->widget_target_number_high;
    const ToolTypes::ToolTypeRecord &base = ToolTypes::record(kind);
    // Locating tools have no verdict to filter by, so a single "无" entry is offered. Their target
    // range is shown for information and cannot be edited here.
    if (base.outputTargets == ToolTypes::OutputTargets::Locating) {
        {
            const QSignalBlocker blocker(ui->cboxStatusToolState);
            ui->cboxStatusToolState->addItem(QCoreApplication::translate("dravel::om::FormatWidget", "无"));
        }
        // The range shown is the chosen tool's own.
        if (currentDevice()) {
            for (const ToolItem &tool : currentDevice()->tools) {
                if (QString::fromStdString(tool.uuid) != key.first)
                    continue;
                // The tool's range is stored as doubles, while the fields take whole numbers.
                m_rangeFigLocLow = toInt32(tool.range[0]);
                m_rangeFigLocHigh = toInt32(tool.range[1]);
                QLOG_DEBUG() << "m_rangeFigLocLow is:" << m_rangeFigLocLow
                             << "m_rangeFigLocHigh is:" << m_rangeFigLocHigh;
                break;
            }
        }
        low->setValue(m_rangeFigLocLow);
        high->setValue(m_rangeFigLocHigh);
        low->setEnabled(false);
        high->setEnabled(false);
        return;
    }
    // For tools that do not filter by verdict the state box stays empty, and confirmStatusTool
    // stores -1 as their filter.
    if (base.statusFiltersVerdicts) {
        {
            const QSignalBlocker blocker(ui->cboxStatusToolState);
            ui->cboxStatusToolState->addItems(m_resultFilterNames);
        }
        ui->cboxStatusToolState->setCurrentIndex(state);
    }
    low->setValue(defaultTargetLow);
    high->setValue(defaultTargetHigh);
    // Enabled again explicitly, because a locating tool chosen before has locked both fields.
    low->setEnabled(true);
    high->setEnabled(true);
}

// Fills the order box for a basis: 0 offers the four position orders, 1 the two size orders. With
// any other value, such as the -1 of a tool not set up, the box is left empty.
void StatusToolController::fillSortOrders(int basis, int order)
{
    ui->cboxOutputSortOrder->clear();
    if (basis != 0 && basis != 1) {
        QLOG_DEBUG() << "m_statusTool_display.outputType is error" << m_statusTool_display.outputType;
        ui->cboxOutputSortOrder->setCurrentIndex(order);
        return;
    }
    // When the call comes from the basis box itself, this index is already current. No change is
    // emitted then, and the handler does not call itself again.
    ui->cboxOutputSortBasis->setCurrentIndex(basis);
    {
        // Adding to the emptied box selects entry 0 by itself; the blocker hides that step, and
        // the wanted order is set afterwards.
        const QSignalBlocker blocker(ui->cboxOutputSortOrder);
        ui->cboxOutputSortOrder->addItems(basis == 0 ? m_positionOrderNames : m_sizeOrderNames);
    }
    ui->cboxOutputSortOrder->setCurrentIndex(order);
}

// Reads the editor into the working copy and puts that in place of the stored tool with this uuid.
// Then the list comes back and the change is announced.
void StatusToolController::confirmStatusTool(std::vector<StatusToolData> &statusTools, const QString &uuid)
{
    // The button is enabled only while a base tool is offered.
    if (ui->cboxStatusTools->count() == 0)
        return;
    const QVariant data = ui->cboxStatusTools->currentData();
    ToolKey key;
    if (data.canConvert<ToolKey>()) {
        key = data.value<ToolKey>();
    } else {
        QLOG_DEBUG() << "Invalid item data type at index " << ui->cboxStatusTools->currentIndex();
    }

    // The name is taken from the stored role, not from the visible text, so the configuration does
    // not depend on the interface language.
    m_statusTool_display.toolBaseName = ui->cboxStatusTools->currentData(storedNameRole).toString().toStdString();
    m_statusTool_display.toolBasedType = toolKind(key.second);
    m_statusTool_display.toolBasedUuid = key.first.toStdString();
    // The boxes are read once more instead of relying on their change handlers, since a default
    // the user never touched emits no change. An empty state box gives -1.
    m_statusTool_display.statusState
        = ui->cboxStatusToolState->count() > 0 ? ui->cboxStatusToolState->currentIndex() : -1;
    m_statusTool_display.outputType = ui->cboxOutputSortBasis->currentIndex();
    m_statusTool_display.outputSort = ui->cboxOutputSortOrder->currentIndex();
    const int high = ui->widget_target_number_high->value();
    m_statusTool_display.range
        = { static_cast<double>(ui->widget_target_number_low->value()), static_cast<double>(high) };
    // Marks the tool as set up; the next opening of the editor then looks for its base tool and
    // restores these choices.
    m_statusTool_display.isConfDone = true;

    for (StatusToolData &tool : statusTools) {
        if (QString::fromStdString(tool.statusToolUuid) != uuid)
            continue;
        QLOG_DEBUG() << "replace the statustool"
                     << "statusToolUuid is" << uuid;
        // Replaces the whole entry. The working copy began as a copy of it, so uuid, name and
        // measure index stay the same.
        tool = m_statusTool_display;
        break;
    }
    ui->tabWidgetOutStatus->setCurrentIndex(FormatWidget::ExtensionToolTab);
    // Sent after the tool has been replaced, so receivers find the new data. The upper target goes
    // along with the uuid, and the last signal asks for the tool list that the editor had cleared.
    Q_EMIT updateToolData(uuid, high);
    Q_EMIT btnSetVisible(true);
    Q_EMIT installExtensionTool(false);
}

// Leaves the same way as confirming but writes nothing back, so the working copy is simply dropped
// at the next opening.
void StatusToolController::cancelStatusTool()
{
    ui->tabWidgetOutStatus->setCurrentIndex(FormatWidget::ExtensionToolTab);
    Q_EMIT btnSetVisible(true);
    Q_EMIT installExtensionTool(false);
}

// Takes a tool out of the table, the data and the output tool list. With full set, the output
// format is asked to be installed anew as well.
void StatusToolController::deleteStatusTool(FormatView &view, const QWidget *button, bool full)
{
    QLOG_DEBUG() << "delBtn connection";
    // The uuid and the name are read before the button's row is removed. The name lies under one
    // of two properties, depending on which method built the row.
    const QString uuid = button->property("row_uuid").toString();
    const QVariant stored = button->property("tool_name");
    const std::string name = (stored.isValid() ? stored : button->property("statsTool_name")).toString().toStdString();
    m_rows.removeRow(button);
    removeStatusToolData(uuid, view.data().extensionToolData);
    m_rows.withdrawTool(view, name, uuid.toStdString());
    if (full)
        Q_EMIT outputFormatReinstall();
}

void StatusToolController::removeStatusToolData(const QString &uuid, ExtensionToolData &data)
{
    QLOG_DEBUG() << "item_uuid is:" << uuid;
    const auto it = std::find_if(data.statusTools.begin(), data.statusTools.end(), [&](const StatusToolData &tool) {
        return QString::fromStdString(tool.statusToolUuid) == uuid;
    });
    // A uuid that is not in the list leaves the data unchanged, as erasing the end iterator would
    // be undefined.
    if (it != data.statusTools.end())
        data.statusTools.erase(it);
}

void StatusToolController::removeStatusToolViewAndAction()
{
    QLOG_DEBUG() << "start removeStatusToolViewAndAction";
    // Cut first, so that emptying the boxes does not reach the closed editor's handlers.
    for (QObject *widget : std::initializer_list<QObject *> {
             ui->cboxStatusTools, ui->cboxStatusToolState, ui->cboxOutputSortBasis, ui->cboxOutputSortOrder,
             ui->widget_target_number_low, ui->widget_target_number_high, ui->pushButton_confirm_statusTool,
             ui->pushButton_cancel_statusTool })
        disconnect(widget, nullptr, page(), nullptr);
    for (QComboBox *combo :
         { ui->cboxStatusTools, ui->cboxStatusToolState, ui->cboxOutputSortBasis, ui->cboxOutputSortOrder })
        combo->clear();
    // The fields go back to the full span of 0 to 100, so no range of the closed tool stays
    // behind. Nothing is stored by this, as the handlers are already cut.
    ui->widget_target_number_low->setValue(0);
    ui->widget_target_number_high->setValue(100);
    QLOG_DEBUG() << "removeStatusToolViewAndAction";
}

} // namespace dravel::om
