// The output format list: its rows and their handlers, moves, the output mode's custom-state widgets and tool
// target counts.
#include "outputformat/formatlistcontroller.h"

#include "ui_formatwidget.h"

#include "outputformat/editorcells.h"
#include "outputformat/installutils.h"
#include "outputformat/shownnames.h"
#include "outputformat/statelistcontroller.h"

#include "outputmodel/formatview.h"
#include "outputmodel/outputitemcatalogue.h"

#include "widgets/filteredcombobox.h"
#include "widgets/repolish.h"

#include "model/xenum_output.h"

#include "core/logger.h"

#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTableWidget>
#include <QTextBrowser>

#include <algorithm>
#include <optional>

namespace dravel::om {

namespace {

// Shows the view's list of output records as table rows and writes the user's choices back into
// those records. Widgets and records are joined by the record's uuid, which the widgets carry as a
// property, so a handler looks its record up afresh when it runs. Records whose type is among the
// context's output item names become fixed rows, the others tool rows with choice boxes. Moving a
// record swaps it in the list and then rebuilds the whole table from the list. Installing the page
// connects the buttons and fills the rows; uninstalling cuts those connections and empties the
// table.
constexpr int toolColumn = 0;
constexpr int attrColumn = 1;
constexpr int showColumn = 2;
constexpr int separatorColumn = 3;
constexpr int coordinateColumn = 4;
constexpr int deleteColumn = 5;
constexpr int customOutputMode = 4;
// The uuid stands for the record because a pointer or index would not last: erasing from the
// vector or swapping its elements leaves another record at the same place.
const char *const rowUuidProperty = "row_uuid";
const char *const rowPointerProperty = "row_pointer";
const char *const showTypeProperty = "show_type";

QString noValue()
{
    return QStringLiteral("--");
}

// A coordinate type as a row's choice shows it: the column's caption already names the coordinates, so the choice
// may leave the word out where a language repeats it (the insert menu keeps the whole name).
QString coordinateChoice(int type)
{
    // The type is the index into this array, so it must be 0, 1 or 2. The texts are only marked
    // for translation here and are translated at each call, so they follow the current language.
    static const char *const names[] = { QT_TRANSLATE_NOOP("dravel::om::FormatWidget", "图像坐标"),
                                         QT_TRANSLATE_NOOP("dravel::om::FormatWidget", "手眼坐标"),
                                         QT_TRANSLATE_NOOP("dravel::om::FormatWidget", "物理坐标") };
    return QCoreApplication::translate("dravel::om::FormatWidget", names[type]);
}

// The item is stored as a void pointer, and value() must ask for that same type to get it back. A
// button without the property yields null.
QTableWidgetItem *rowItemOf(const QObject *button)
{
    return static_cast<QTableWidgetItem *>(button->property(rowPointerProperty).value<void *>());
}

} // namespace

// The menu and the validator are children of the page, which deletes them. The validator accepts
// the characters from space to tilde: "A-1" passes, a tab or "é" does not, and an empty text is
// valid too.
FormatListController::FormatListController(FormatPageContext &context, StateListController &states)
    : FormatTabController(context)
    , m_states(states)
    , m_outputFormatMenu(new QMenu(context.page))
    , m_customStringValidator(new QRegExpValidator(QRegExp(QStringLiteral("[ -~]*")), context.page))
{ }

// Null while no view is installed, so callers check it before they touch the list.
std::vector<FormatDataItem> *FormatListController::formatList() const
{
    return m_context.installedView ? &m_context.installedView->data().outputFormatDataMzList_display : nullptr;
}

// The result points into the vector itself and is good only until a record is added, erased or
// moved. Records that share a uuid are all returned, so a change in one widget reaches all of
// them.
QList<FormatDataItem *> FormatListController::formatItemsWithUuid(const QObject *widget)
{
    QList<FormatDataItem *> found;
    std::vector<FormatDataItem> *list = formatList();
    if (!list || !widget)
        return found;
    const std::string uuid = widget->property(rowUuidProperty).toString().toStdString();
    for (FormatDataItem &item : *list) {
        if (item.formatUuid == uuid)
            found.append(&item);
    }
    return found;
}

// Each call adds connections, so uninstallOutputFormatPage belongs between two installs; with two
// connections one click would move a row by two places. The handlers hold the view's address, and
// the view must live until they are cut.
void FormatListController::installOutputFormatPage(FormatView &view)
{
    FormatView *const shown = &view;
    connect(ui->btn_moveUp, &QPushButton::clicked, page(), [this, shown] { moveOutputFormatUp(*shown); });
    connect(ui->btn_moveDown, &QPushButton::clicked, page(), [this, shown] { moveOutputFormatDown(*shown); });
    refreshOutputFormat(view);
    updateFormatOutputMenuData();
    connect(ui->pushButton_add_output_format, &QPushButton::clicked, page(),
            [this] { popUpUnder(ui->pushButton_add_output_format, m_outputFormatMenu); });
    connect(ui->btnAddState, &QPushButton::clicked, page(), [this, shown] { m_states.saveStateFormatList(*shown); });
    connect(ui->cboxOutputState, qOverload<int>(&QComboBox::currentIndexChanged), page(),
            [this, shown] { m_states.showStateFormatList(*shown); });
}

// The cut covers everything these senders have connected to the page, not just what
// installOutputFormatPage made. The row widgets need no cut of their own, since their connections
// end when they are deleted with their rows.
void FormatListController::uninstallOutputFormatPage()
{
    for (QObject *sender : std::initializer_list<QObject *> { ui->pushButton_add_output_format, ui->btn_moveUp,
                                                              ui->btn_moveDown, ui->btnAddState, ui->cboxOutputState })
        disconnect(sender, nullptr, page(), nullptr);
    clearFormatRows();
}

// Every row goes at once: removing them one by one would move the widgets of all later rows each time.
void FormatListController::clearFormatRows()
{
    QTableWidget *table = ui->tableWidget_output_format_list;
    for (int row = 0; row < table->rowCount(); ++row)
        QLOG_DEBUG() << "remove once:" << row;
    table->setRowCount(0);
}

// Rows are appended to what the table already holds, so a rebuild has to clear it first. An empty
// list returns early and leaves the table as it is.
void FormatListController::refreshOutputFormat(FormatView &view)
{
    std::vector<FormatDataItem> &list = view.data().outputFormatDataMzList_display;
    if (list.empty())
        return;
    const std::vector<ToolItem> noTools;
    // Without a current device the tool list counts as empty, and every record that belongs to a
    // tool is marked offline.
    const std::vector<ToolItem> &tools = currentDevice() ? currentDevice()->tools : noTools;
    QLOG_DEBUG() << "in refreshOutputFormat tools.size() is :" << static_cast<int>(tools.size())
                 << "toolTmp.size() is:" << static_cast<int>(tools.size());
    for (FormatDataItem &item : list) {
        // Fixed items such as a carriage return have no tool to look for, so their offline flag is
        // not touched.
        if (m_context.outputItemNames.contains(QString::fromStdString(item.tool_type)))
            continue;
        item.offline = std::none_of(tools.begin(), tools.end(),
                                    [&](const ToolItem &tool) { return tool.uuid == item.toolUuid; });
    }
    // The table lays itself out once, after the last row.
    QTableWidget *table = ui->tableWidget_output_format_list;
    table->setUpdatesEnabled(false);
    for (FormatDataItem &item : list) {
        // The row's widgets could not find a record without a uuid again, so it gets no row.
        if (item.formatUuid.empty())
            continue;
        if (m_context.outputItemNames.contains(QString::fromStdString(item.tool_type))) {
            addFixedRow(item);
        } else {
            const ShowTypeInfo info = showTypeInfo(item.formatItemType, item.formatItemShowTypeIndex,
                                                   QString::fromStdString(item.tool_type), true);
            addRow(item, info);
        }
    }
    table->setUpdatesEnabled(true);
}

// The row item only serves to find the row later, so it must be an item of the row the button is
// put in. The row is looked up at the click, because earlier deletions may have moved it up since
// the button was made.
QWidget *FormatListController::formatDeleteButton(const FormatDataItem &item, QTableWidgetItem *rowItem)
{
    QPushButton *button = nullptr;
    QWidget *cell
        = makeCellButton(QStringLiteral(":/image/resources/image/SettingPages/icon_delete_default.png"), &button);
    button->setProperty(rowUuidProperty, QString::fromStdString(item.formatUuid));
    button->setProperty(rowPointerProperty, QVariant::fromValue(static_cast<void *>(rowItem)));
    connect(button, &QPushButton::clicked, page(), [this, button] {
        QTableWidget *table = ui->tableWidget_output_format_list;
        const int row = table->row(rowItemOf(button));
        // The uuid is read before the row goes, since the button that carries it goes with the
        // row.
        const std::string uuid = button->property(rowUuidProperty).toString().toStdString();
        if (row >= 0)
            table->removeRow(row);
        removeFormatItem(uuid);
    });
    return cell;
}

// Call this after the box has its entries and its starting value; connected earlier, filling the
// box would already write into the record. The store function is copied into the handler and runs
// once for each record with the box's uuid.
void FormatListController::connectFormatBox(QComboBox *box,
                                            const std::function<void(FormatDataItem &, QComboBox *)> &store)
{
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), page(), [this, box, store] {
        for (FormatDataItem *item : formatItemsWithUuid(box))
            store(*item, box);
    });
}

void FormatListController::addRow(const FormatDataItem &item, const ShowTypeInfo &info)
{
    QLOG_DEBUG() << "addRow";
    QLOG_DEBUG() << "addRow tool_data"
                 << "toolName is:" << QString::fromStdString(item.toolName);
    QLOG_DEBUG() << "addRow item_data" << QString::fromStdString(item.attrName);
    QTableWidget *table = ui->tableWidget_output_format_list;
    const QString uuid = QString::fromStdString(item.formatUuid);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, formatRowHeight);

    const QString undefined = QCoreApplication::translate("dravel::om::FormatWidget", "未定义");
    // An offline record shows "undefined" for both tool and item, but its stored names stay, so
    // they show again once a refresh finds the tool in the device.
    QTableWidgetItem *toolItem = makeCenteredItem(item.offline ? undefined : shownToolName(item.toolName));
    table->setItem(row, toolColumn, toolItem);
    table->setItem(row, attrColumn, makeCenteredItem(item.offline ? undefined : shownFormatItemName(item)));

    auto *show = new FilteredComboBox;
    show->setObjectName(QStringLiteral("displayTypeBox"));
    show->addItems(info.entries);
    show->setProperty(showTypeProperty, info.groupCode);
    show->setProperty(rowUuidProperty, uuid);
    show->setCurrentText(info.currentText);
    table->setCellWidget(row, showColumn, show);
    connectFormatBox(show, [](FormatDataItem &record, QComboBox *box) {
        const int group = box->property(showTypeProperty).toInt();
        // The box lists the entries of one group, while the record's index counts through all
        // groups, so the group's first index is added. If a group starts at 4, choosing its third
        // entry stores 2 + 4 = 6.
        record.formatItemShowTypeIndex = box->currentIndex() + firstShowIndexOfGroup(group);
        QLOG_DEBUG() << "In here show_type is:" << group;
        QLOG_DEBUG() << "In here format.formatItemShowTypeIndex is:" << record.formatItemShowTypeIndex;
    });

    const QStringList &separators = OriginalToolOutputField::instance()->separators;
    auto *separator = new FilteredComboBox;
    separator->setObjectName(QStringLiteral("seperatorBox"));
    separator->addItems(separators);
    separator->setProperty(rowUuidProperty, uuid);
    // An index outside the list shows the first separator: with four separators, both -1 and 7
    // select 0. The record keeps its old value until the user picks another entry, because the
    // handler is not connected yet.
    separator->setCurrentIndex(item.seperatorIndex >= 0 && item.seperatorIndex < separators.size() ? item.seperatorIndex
                                                                                                   : 0);
    table->setCellWidget(row, separatorColumn, separator);
    connectFormatBox(separator,
                     [](FormatDataItem &record, QComboBox *box) { record.seperatorIndex = box->currentIndex(); });

    if (info.hasCoordinate) {
        auto *coordinate = new FilteredComboBox;
        coordinate->setObjectName(QStringLiteral("coordinateBox"));
        // With the short choice the position in the box is not the type: the entries 0 and 2 stand
        // at positions 0 and 1. The type therefore travels as the entry's data, and both reading
        // and selecting go through that data.
        const std::vector<int> offered
            = info.shortCoordinates ? std::vector<int> { 0, 2 } : std::vector<int> { 0, 1, 2 };
        for (int type : offered)
            coordinate->addItem(coordinateChoice(type), type);
        coordinate->setProperty(rowUuidProperty, uuid);
        // A stored type that is not offered gives -1 and shows the first entry. With the short
        // choice, type 2 is found at position 1, while type 1 is not found and ends at position 0;
        // the record itself is not changed by this.
        const int shownIndex = coordinate->findData(item.coordinateIndex);
        if (shownIndex < 0) {
            QLOG_WARN() << "Wrong coord type....";
        }
        coordinate->setCurrentIndex(std::max(shownIndex, 0));
        table->setCellWidget(row, coordinateColumn, coordinate);
        connectFormatBox(coordinate, [](FormatDataItem &record, QComboBox *box) {
            bool known = false;
            // A box without a current entry has no data, so the conversion fails and type 0 is
            // stored.
            const int type = box->currentData().toInt(&known);
            if (!known) {
                QLOG_WARN() << "Wrong coord String........";
            }
            record.coordinateIndex = known ? type : 0;
        });
    } else {
        table->setItem(row, coordinateColumn, makeCenteredItem(noValue()));
    }
    table->setCellWidget(row, deleteColumn, formatDeleteButton(item, toolItem));
}

// A custom string gets an edit field in the item column; the other kinds get a plain name there,
// and any kind not tested for is shown as a line feed. The remaining choice columns hold the "--"
// placeholder, as these records have no such choices.
void FormatListController::addFixedRow(const FormatDataItem &item)
{
    QTableWidget *table = ui->tableWidget_output_format_list;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, formatRowHeight);

    const QString kind = QString::fromStdString(item.tool_type);
    if (kind == XEnum::toQString(XEnum::OutputItem::CustomString)) {
        table->setItem(row, toolColumn,
                       makeCenteredItem(QCoreApplication::translate("dravel::om::FormatWidget", "字符串")));
        auto *text = new QLineEdit(QString::fromStdString(item.customString));
        text->setObjectName(QStringLiteral("customStringLineEdit"));
        text->setProperty(rowUuidProperty, QString::fromStdString(item.formatUuid));
        text->setProperty("type", QStringLiteral("insert"));
        // The style sheet chose its rules before the "type" property was set, so the widget is
        // polished again to pick up the rules for it.
        repolish(text);
        text->setValidator(m_customStringValidator);
        table->setCellWidget(row, attrColumn, text);
        // The text is stored when editing ends, by Enter or by leaving the field, and not at each
        // key.
        connect(text, &QLineEdit::editingFinished, page(), [this, text] {
            for (FormatDataItem *record : formatItemsWithUuid(text))
                record->customString = text->text().toStdString();
        });
    } else {
        QString name;
        if (kind == XEnum::toQString(XEnum::OutputItem::ProjectResultOutput))
            name = QCoreApplication::translate("dravel::om::FormatWidget", "状态定义");
        else if (kind == XEnum::toQString(XEnum::OutputItem::CarriageReturn))
            name = QCoreApplication::translate("dravel::om::FormatWidget", "回车");
        else
            name = QCoreApplication::translate("dravel::om::FormatWidget", "换行");
        table->setItem(row, toolColumn, makeCenteredItem(noValue()));
        table->setItem(row, attrColumn, makeCenteredItem(name));
    }
    // This placeholder doubles as the row's marker for the delete button, because the show column
    // holds an item for a custom string as well as for the other kinds.
    QTableWidgetItem *rowItem = makeCenteredItem(noValue());
    table->setItem(row, showColumn, rowItem);
    table->setItem(row, separatorColumn, makeCenteredItem(noValue()));
    table->setItem(row, coordinateColumn, makeCenteredItem(noValue()));
    table->setCellWidget(row, deleteColumn, formatDeleteButton(item, rowItem));
}

// Erases the first record with the uuid, and does nothing when no view is installed or none
// matches. Pointers from formatItemsWithUuid are no longer good afterwards.
void FormatListController::removeFormatItem(const std::string &formatUuid)
{
    std::vector<FormatDataItem> *list = formatList();
    if (!list)
        return;
    const auto it = std::find_if(list->begin(), list->end(),
                                 [&](const FormatDataItem &item) { return item.formatUuid == formatUuid; });
    if (it != list->end())
        list->erase(it);
}

// Clearing also drops the current row, so a caller that wants it kept must set it again.
void FormatListController::rebuildFormatRows(FormatView &view)
{
    clearFormatRows();
    refreshOutputFormat(view);
}

// The current row serves as the index into the list. It is -1 without a selection, and row 0 has
// nothing above it, so both return. From row 2, records 2 and 1 are swapped, the table is rebuilt
// and row 1 becomes current, so repeated clicks carry the same record further up.
void FormatListController::moveOutputFormatUp(FormatView &view)
{
    const int row = ui->tableWidget_output_format_list->currentRow();
    if (row <= 0)
        return;
    QLOG_DEBUG() << "selectedRow is:" << row;
    std::vector<FormatDataItem> &list = view.data().outputFormatDataMzList_display;
    const bool moved = row < static_cast<int>(list.size());
    if (moved)
        std::swap(list[static_cast<size_t>(row)], list[static_cast<size_t>(row - 1)]);
    rebuildFormatRows(view);
    if (moved)
        ui->tableWidget_output_format_list->setCurrentCell(row - 1, 0);
}

void FormatListController::moveOutputFormatDown(FormatView &view)
{
    QTableWidget *table = ui->tableWidget_output_format_list;
    const int row = table->currentRow();
    if (row < 0 || row == table->rowCount())
        return;
    QLOG_DEBUG() << "selectedRow is:" << row;
    std::vector<FormatDataItem> &list = view.data().outputFormatDataMzList_display;
    // The size is cast before 1 is taken off, because an unsigned 0 - 1 would wrap to a huge
    // number. In a list of three, row 1 is swapped with row 2, while row 2 fails 2 < 2 and stays
    // where it is.
    const bool moved = row < static_cast<int>(list.size()) - 1;
    if (moved)
        std::swap(list[static_cast<size_t>(row)], list[static_cast<size_t>(row + 1)]);
    rebuildFormatRows(view);
    if (moved)
        table->setCurrentCell(row + 1, 0);
}

void FormatListController::installByOutputMode(FormatView &view, int mode)
{
    const std::optional<QString> name = XEnum::findName(static_cast<XEnum::OutputMode>(mode));
    QLOG_DEBUG() << "mode is:" << name.value_or(QString::number(mode));
    // Without output the function leaves before the widgets below are touched, so they keep the
    // visibility the previous mode gave them.
    if (mode == 0) {
        QLOG_DEBUG() << "in noOutput install view logic";
        return;
    }
    const bool custom = mode == customOutputMode;
    if (custom) {
        QLOG_DEBUG() << "in custom install view logic";
    }
    for (QWidget *widget : std::initializer_list<QWidget *> { ui->label_format, ui->formatPreviewBrowser,
                                                              ui->cboxOutputState, ui->btnAddState })
        widget->setVisible(custom);
    if (custom) {
        // Emptying and filling the box changes its current index. If installOutputFormatPage has
        // already connected it, showStateFormatList runs during this loop, before all states are
        // in the box.
        ui->cboxOutputState->clear();
        for (const std::string &id : view.outputFormatView()->viewData().stateSet)
            ui->cboxOutputState->addItem(QString::fromStdString(id));
    }
}

// Only the current device's tools are changed; the copies held by the states are not. A uuid that
// matches no tool changes nothing.
void FormatListController::setToolTargetCount(const QString &toolUuid, int count)
{
    if (!currentDevice())
        return;
    for (ToolItem &tool : currentDevice()->tools) {
        if (QString::fromStdString(tool.uuid) != toolUuid)
            continue;
        tool.targetNumHigh = count;
        QLOG_DEBUG() << "item.targetNumHigh is:" << count;
    }
}

} // namespace dravel::om
