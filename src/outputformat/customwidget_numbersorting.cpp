// The number sorting half of the custom editor: its table and switches, the detail page, its source menu and the
// expected rank check.
#include "outputformat/customwidget.h"

#include "ui_customwidget.h"

#include "outputformat/addlimit.h"
#include "outputformat/editorcells.h"
#include "outputformat/installutils.h"
#include "outputformat/shownnames.h"
#include "outputformat/targetgroups.h"

#include "outputmodel/cataloguenames.h"
#include "outputmodel/catalogues.h"
#include "outputmodel/defaultnames.h"
#include "outputmodel/outputitemcatalogue.h"
#include "outputmodel/toolitems.h"

#include "model/listlimits.h"
#include "model/showntext.h"
#include "model/xenum_output.h"

#include "widgets/drvmessagebox.h"

#include "core/logger.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QUuid>

#include <algorithm>
#include <optional>
#include <utility>

namespace dravel::om {

namespace {

using Item = XEnum::OutputItem;

// Stands in the tool_uuid slot of a fixed value's menu action, which belongs to no tool, and from
// there becomes the stored source's toolUuid.
const char *const fixedValueKey = "customnumber";
// A fixed value's source is stored under this name in every interface language; its menu entry shows it translated.
const char *const fixedValueName = QT_TRANSLATE_NOOP("dravel::om::CustomWidget", "固定数值");

// Turns an item's name into the integer that a menu action can carry as a property; a name the
// enum does not hold gives -1.
int itemValue(const QString &name)
{
    const auto value = XEnum::findValue<Item>(name);
    return value ? static_cast<int>(*value) : -1;
}

// Sorting indices count from 1, so index n lives in slot n - 1 of the array. A property that was
// never set reads as 0 and fails this check, which is why callers test before they subtract 1.
bool validSortingIndex(int index)
{
    return index >= 1 && index <= 4;
}

// A source's row: "<tool>item" in the language of the moment.
QString sourceText(const NumberSortingSource &source)
{
    // Both names go through one arg call, so a tool name that happens to contain %2 is not itself
    // filled in.
    return QStringLiteral("<%1>%2").arg(shownToolName(source.toolName),
                                        shownOutputItemName(QString::fromStdString(source.sourceToolName)));
}

} // namespace

// Rebuilds the rows straight from the record, not from the working copy m_sortings, and writes
// missing defaults back into the record on the way. Without a record the table stays empty and its
// section hidden.
void CustomWidget::updateNumberSortingTable()
{
    QTableWidget *table = ui->tableWidget_number_sort;
    table->setRowCount(0);
    const bool selected = m_data && m_data->isNumberSortingSelect;
    ui->radButton_number_sorting->setChecked(selected);
    ui->widget_number_table_sorting->setVisible(selected);
    if (!m_data)
        return;

    for (int row = 0; row < static_cast<int>(m_data->listNumberSortingData.size()); ++row) {
        NumberSortingData &sorting = m_data->listNumberSortingData[row];
        // Index 0 marks a slot that was never set up. It gets its number from its position, so the
        // third slot (row 2) becomes index 3, and this keeps index - 1 usable as the array
        // position elsewhere.
        if (sorting.index == 0) {
            sorting.index = row + 1;
            sorting.orderType = OrderType {};
            sorting.enable = false;
            sorting.standardOrder.clear();
            sorting.numberSortingName = storedSortingName(row + 1);
        }
        // Checked apart from the index, because a numbered entry may still lack an id; row 2 gets
        // "numberSorting3". Switching a ranking off hands this id to eraseTools.
        if (sorting.uuid.empty())
            sorting.uuid = "numberSorting" + std::to_string(row + 1);

        table->insertRow(row);
        table->setRowHeight(row, cellRowHeight);
        table->setItem(row, 0,
                       makeCenteredItem(QCoreApplication::translate("dravel::om::CustomWidget", "排名")
                                        + QString::number(row + 1)));
        // The handlers capture this number by value instead of a reference to the entry, so they
        // look the entry up afresh when they run.
        const int index = sorting.index;
        QPushButton *edit = nullptr;
        table->setCellWidget(row, 1, makeCellButton(editIconPath(), &edit));
        edit->setProperty("row_index", index);
        connect(edit, &QPushButton::clicked, this, [this, index] { displayNumberSortingDetailTable(index); });
        QRadioButton *enable = nullptr;
        table->setCellWidget(row, 2, makeCellSwitch(sorting.enable, &enable));
        enable->setProperty("row_index", index);
        // clicked comes from the user and not from setChecked, so building the row does not run
        // this handler.
        connect(enable, &QRadioButton::clicked, this, [this, index](bool checked) {
            if (!m_data)
                return;
            // A row's switch takes effect at once, without the detail page's confirmation: the
            // working copy is reloaded from the record, changed and written back whole. The reload
            // matters, since leftovers in the working copy would otherwise reach the record with
            // it.
            m_sortings = m_data->listNumberSortingData;
            updateNumberSortingSwitch(index, checked);
            m_data->listNumberSortingData = m_sortings;
        });
    }
    table->resizeRowsToContents();
}

// Master switch for the four rankings. Their own enable flags are left alone, so switching off and
// on again brings back the same ones.
void CustomWidget::switchNumberSorting(bool checked)
{
    if (!m_data)
        return;
    m_data->isNumberSortingSelect = checked;
    ui->widget_number_table_sorting->setVisible(checked);
    // The loops run over a copy, so a slot reached by the signals below may change the record
    // without disturbing them.
    const SortingList sortings = m_data->listNumberSortingData;
    if (checked) {
        for (const NumberSortingData &sorting : sortings) {
            if (sorting.enable)
                addTool(toolItemFromNumberSorting(sorting));
        }
    } else {
        // Switching off goes through all four entries, enabled or not. The erasing is finished
        // before the first removal signal, so a slot does not run while later rankings are still
        // waiting to be erased.
        for (const NumberSortingData &sorting : sortings)
            eraseTools(sorting.uuid);
        for (const NumberSortingData &sorting : sortings)
            Q_EMIT signalRemoveToolIntoStateView(sorting.numberSortingName);
    }
    Q_EMIT signalUpdateOutputFormat();
    Q_EMIT signalUpdateImageRename();
}

// Changes the working copy and never the record: both callers copy m_sortings back into the record
// afterwards. Confirming the detail page also comes through here with the flag unchanged, so that
// an enabled ranking's edited data is turned into a tool item again.
void CustomWidget::updateNumberSortingSwitch(int index, bool enable)
{
    for (NumberSortingData &sorting : m_sortings) {
        // An entry numbered outside 1 to 4 that comes before the wanted one ends the search, with
        // no change and no signal.
        if (!validSortingIndex(sorting.index)) {
            QLOG_DEBUG() << "(number.index" << sorting.index;
            return;
        }
        if (sorting.index != index)
            continue;
        // Set before the tool item is built, so the item is made from the entry in its new state.
        sorting.enable = enable;
        if (enable) {
            addTool(toolItemFromNumberSorting(sorting));
        } else {
            eraseTools(sorting.uuid);
            Q_EMIT signalRemoveToolIntoStateView(sorting.numberSortingName);
        }
        Q_EMIT signalUpdateOutputFormat();
        Q_EMIT signalUpdateImageRename();
        Q_EMIT signalUpdateCustomLogic();
        return;
    }
}

// Opens a ranking for editing on a fresh working copy. Edits collect in m_sortings until
// confirmNumberSortingDetail stores them or cancelNumberSortingDetail drops them.
void CustomWidget::displayNumberSortingDetailTable(int index)
{
    if (!m_data || !validSortingIndex(index))
        return;
    m_sortings = m_data->listNumberSortingData;
    // Sources are picked from the tools' outputs, so without a tool the page is refused and a
    // message shown instead.
    if (!toolList() || toolList()->empty()) {
        DrvMessageBox::showMessage(
            nullptr, QCoreApplication::translate("dravel::om::CustomWidget", "未检测到工具，请先添加工具"), 1, 0,
            QString(), true);
        return;
    }
    const auto edited = std::find_if(m_sortings.begin(), m_sortings.end(),
                                     [index](const NumberSortingData &sorting) { return sorting.index == index; });
    if (edited == m_sortings.end())
        return;
    // A ranking that is switched off cannot be edited; the user has to enable it in the table
    // first.
    if (!edited->enable) {
        DrvMessageBox::showMessage(nullptr, QCoreApplication::translate("dravel::om::CustomWidget", "请先打开使能开关"),
                                   1, 0, QString(), true);
        return;
    }
    showDetailPage(ui->widget_number_sorting_detail);
    setSortingResultText(QString());

    // Silences this widget's own signals until the function returns; child widgets still emit
    // theirs. It stands after showDetailPage, so whatever that call emits still gets out.
    const QSignalBlocker blocker(this);
    buildSourceMenu(index);
    ui->tableWidget_number_sorting_source->setRowCount(0);
    // The starting state is OK checked and NG unchecked. The stored filter is applied at the end,
    // and a value other than 0 or 1 leaves this default in place.
    ui->pushButton_filter_ok->setChecked(true);
    ui->pushButton_filter_ng->setChecked(false);

    ui->label_number_sort_name->setText(QCoreApplication::translate("dravel::om::CustomWidget", "排名")
                                        + QString::number(index));
    // The page remembers which ranking it shows through this property; editedSortingIndex reads it
    // back for saving, testing and checking.
    ui->label_number_sort_name->setProperty("number_sort_index", index);
    // qAsConst keeps the loop from detaching the shared vector, which would copy the sources just
    // to read them.
    for (const NumberSortingSource &source : qAsConst(edited->sourceList)) {
        addSourceRow(source.itemTpye == Item::CustomNumber, source.customNumber, sourceText(source),
                     QString::fromStdString(source.uuid), index);
    }
    ui->lineEdit_standard_order->setText(QString::fromStdString(edited->standardOrder));
    // The enum's number serves directly as the combo box position, and saving converts it back the
    // same way, so the entries must stay in the enum's order.
    ui->comboBox_sort_order->setCurrentIndex(static_cast<int>(edited->orderType));
    if (static_cast<int>(edited->filter) == 0)
        ui->pushButton_filter_ok->setChecked(true);
    else if (static_cast<int>(edited->filter) == 1)
        ui->pushButton_filter_ng->setChecked(true);
}

// Builds a tree of tool, then plain items, then numbered targets with an item and a coordinate
// type below each. What addSourceFromMenu needs to make a source travels as properties on the
// actions and their menus.
void CustomWidget::buildSourceMenu(int index)
{
    // Deleting the old menu takes its submenus, actions and their connections with it; on the
    // first call the pointer is null and nothing happens.
    delete m_sourceMenu;
    m_sourceMenu = new QMenu(this);
    m_sourceMenu->setStyleSheet(QStringLiteral("background-color:#1D2835;"));
    QList<QAction *> actions;
    // Collects the actions as they are made, so that they can be connected in one loop at the end.
    // The title is escaped because Qt reads a single & as a shortcut mark: "A&B" has to be passed
    // as "A&&B".
    const auto addSourceAction = [&actions, index](QMenu *into, const QString &text, int kind) {
        QAction *action = into->addAction(literalMenuTitle(text));
        action->setProperty("number_sorting_type", kind);
        action->setProperty("number_sorting_index", index);
        actions.append(action);
        return action;
    };

    const std::vector<ToolItem> noTools;
    const std::vector<ToolItem> &tools = toolList() ? *toolList() : noTools;
    const OriginalToolOutputField *original = OriginalToolOutputField::instance();
    const CoordinateOutputField *coordinates = CoordinateOutputField::instance();
    const QStringList skipped { XEnum::toQString(Item::SubStatus), XEnum::toQString(Item::Status),
                                XEnum::toQString(Item::ResultNum) };
    for (const ToolItem &tool : tools) {
        // Tools of output types 3 and 4 are not offered as sources.
        if (tool.outputToolType == 3 || tool.outputToolType == 4)
            continue;
        const QString name = QString::fromStdString(tool.name);
        const QString type = QString::fromStdString(tool.type);
        QMenu *toolMenu = m_sourceMenu->addMenu(literalMenuTitle(shownToolName(tool.name)));
        // Id and name sit on the menu, not on its actions: addSourceFromMenu reads them from the
        // action's parent, which is the menu that created it.
        toolMenu->setProperty("tool_uuid", QString::fromStdString(tool.uuid));
        toolMenu->setProperty("tool_name", name);
        for (const auto &[display, key] : original->itemsByToolType.value(type)) {
            // The menu shows the display text, while attrName holds the name that gets stored, so
            // a stored source does not depend on the interface language.
            if (!skipped.contains(key))
                addSourceAction(toolMenu, display, itemValue(key))->setProperty("attrName", original->ownName(display));
        }
        const std::optional<TargetGroup> targets = sortingTargetGroup(type);
        if (!targets)
            continue;
        // Targets are numbered from 1 in titles and stored names but from 0 in subitem_index:
        // target 3 is stored as 2. A tool with a count of 0 gets no target menus.
        for (int target = 1; target <= tool.targetNumHigh; ++target) {
            const QString title = QStringLiteral("%1%2").arg(targets->label).arg(target);
            QMenu *targetMenu = toolMenu->addMenu(title);
            for (const auto &[display, key] : targets->items) {
                if (key == XEnum::toQString(Item::SubStatus))
                    continue;
                QMenu *attrMenu = targetMenu->addMenu(literalMenuTitle(display));
                // This menu is the direct parent of the coordinate actions, so it needs its own
                // name and id. The name includes the target, unlike the one on the tool's menu.
                attrMenu->setProperty("tool_name", storedTargetName(name, targets->ownLabel, target));
                attrMenu->setProperty("tool_uuid", QString::fromStdString(tool.uuid));
                for (int coordinate = 0; coordinate < coordinates->coordinateTypes.size(); ++coordinate) {
                    // The stored name keeps the item and the coordinate type in the program's own words; the menu
                    // shows them in the interface's language.
                    const QString system = coordinates->coordinateTypes.at(coordinate);
                    QAction *action = addSourceAction(
                        attrMenu, coordinates->coordinateTypeNames.value(coordinate, system), itemValue(key));
                    action->setProperty("attrName", coordinates->ownName(display) + system);
                    action->setProperty("subitem_index", target - 1);
                    action->setProperty("coordinate_type", coordinate);
                }
            }
        }
    }

    // The fixed value hangs directly on the top menu, which has no tool properties, so its id is
    // put on the action itself.
    QAction *fixed
        = addSourceAction(m_sourceMenu, QCoreApplication::translate("dravel::om::CustomWidget", fixedValueName),
                          static_cast<int>(Item::CustomNumber));
    fixed->setShortcut(QKeySequence());
    fixed->setProperty("tool_uuid", QString::fromLatin1(fixedValueKey));

    for (QAction *action : qAsConst(actions))
        connect(action, &QAction::triggered, this, [this, action] { addSourceFromMenu(action); });
}

// Turns a chosen menu entry into a source in the working copy and a matching table row. The record
// stays unchanged until the page is confirmed.
void CustomWidget::addSourceFromMenu(QAction *action)
{
    const int index = action->property("number_sorting_index").toInt();
    const int kind = action->property("number_sorting_type").toInt();
    const bool fixed = kind == static_cast<int>(Item::CustomNumber);
    // Tool entries keep their id and name on the menu around them, a fixed value on its own
    // action.
    const QObject *holder = fixed ? static_cast<QObject *>(action) : action->parent();
    // The index is tested first, because the array is read in the same condition. A refusal at the
    // limit adds neither source nor row.
    if (validSortingIndex(index)
        && refusedAtLimit(std::size_t(m_sortings[index - 1].sourceList.size()), XStruct::MaxSortSources, nullptr))
        return;

    NumberSortingSource source;
    source.index = 1;
    source.toolUuid = holder->property("tool_uuid").toString().toStdString();
    source.toolName = fixed ? std::string(fixedValueName) : holder->property("tool_name").toString().toStdString();
    // A fresh id for each addition: the same item may be picked twice, and its rows can still be
    // edited or deleted separately.
    source.uuid = QUuid::createUuid().toString().toStdString();
    source.itemTpye = static_cast<Item>(kind);
    source.sourceToolName = fixed ? std::string() : action->property("attrName").toString().toStdString();
    // A property that was not set reads as 0, so plain tool items and fixed values get 0 for both
    // the target and the coordinate type.
    source.subItemIndex = action->property("subitem_index").toInt();
    source.coordinateIndex = action->property("coordinate_type").toInt();
    // The values the row needs are taken out here, because the source is moved into the list
    // before the row is added.
    const std::string number = source.customNumber;
    const QString label = sourceText(source);
    const QString uuid = QString::fromStdString(source.uuid);
    if (validSortingIndex(index))
        m_sortings[index - 1].sourceList.append(std::move(source));
    addSourceRow(fixed, number, label, uuid, index);
}

// Adds one row at the end of the table: an edit field for a fixed value, plain text for a tool's
// item. The key links the row to its source, since deleting and editing look the source up by
// uuid.
void CustomWidget::addSourceRow(bool fixedValue, const std::string &customNumber, const QString &text,
                                const QString &key, int index)
{
    if (key.isEmpty())
        return;
    QTableWidget *table = ui->tableWidget_number_sorting_source;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, cellRowHeight);
    // The label follows the position, so with two rows present the new one is D3. deleteSource
    // renumbers the labels when a row goes.
    auto *number = makeCenteredItem(QStringLiteral("D%1").arg(row + 1));
    table->setItem(row, 0, number);
    if (fixedValue) {
        auto *edit = new QLineEdit(QString::fromStdString(customNumber));
        edit->setObjectName(QStringLiteral("customNumberLineEdit"));
        edit->setProperty("row_uuid", key);
        edit->setProperty("sort_index", index);
        edit->setValidator(m_numberValidator);
        edit->setAlignment(Qt::AlignHCenter);
        setStyleHook(edit, "insert");
        // editingFinished comes on Enter or when the field loses focus, and with a validator only
        // if the text is acceptable, so half-typed input is not stored.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { storeFixedValue(edit); });
        // No table item is placed beneath the edit; retranslateSortingDetail recognises a fixed
        // value's row by that gap.
        table->setCellWidget(row, 1, edit);
    } else {
        table->setItem(row, 1, makeCenteredItem(text));
    }
    QPushButton *remove = nullptr;
    table->setCellWidget(row, 2, makeCellButton(deleteIconPath(), &remove));
    // Remembers the row by its first cell's item instead of a number, which would go stale once a
    // row above is deleted.
    remove->setProperty("row_pointer", QVariant::fromValue(static_cast<void *>(number)));
    remove->setProperty("row_uuid", key);
    remove->setProperty("sort_index", index);
    connect(remove, &QPushButton::clicked, this, [this, remove] { deleteSource(remove); });
}

// Removes a source from the table and from the working copy; cancelling the page brings it back.
void CustomWidget::deleteSource(QWidget *button)
{
    QTableWidget *table = ui->tableWidget_number_sorting_source;
    // The properties are read before the row is removed, because the button goes with its row. The
    // item pointer is only compared, never followed.
    const auto *rowItem = static_cast<QTableWidgetItem *>(button->property("row_pointer").value<void *>());
    const QString key = button->property("row_uuid").toString();
    const int index = button->property("sort_index").toInt();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0) == rowItem) {
            table->removeRow(row);
            break;
        }
    }
    // Closes the gap in the labels: after D2 of three rows is deleted, the former D3 becomes D2.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem *item = table->item(row, 0))
            item->setText(QStringLiteral("D%1").arg(row + 1));
    }
    if (!validSortingIndex(index))
        return;
    QVector<NumberSortingSource> &sources = m_sortings[index - 1].sourceList;
    const auto found = std::find_if(sources.begin(), sources.end(), [&key](const NumberSortingSource &source) {
        return QString::fromStdString(source.uuid) == key;
    });
    if (found != sources.end())
        sources.erase(found);
}

// Keeps the number as the text typed, in the working copy. If the source is no longer in the list,
// nothing is stored.
void CustomWidget::storeFixedValue(QObject *edit)
{
    const int index = edit->property("sort_index").toInt();
    if (!validSortingIndex(index))
        return;
    const QString key = edit->property("row_uuid").toString();
    for (NumberSortingSource &source : m_sortings[index - 1].sourceList) {
        if (QString::fromStdString(source.uuid) == key) {
            source.customNumber = qobject_cast<QLineEdit *>(edit)->text().toStdString();
            return;
        }
    }
}

// Gives 0 until a detail page has been opened, which validSortingIndex rejects.
int CustomWidget::editedSortingIndex() const
{
    return ui->label_number_sort_name->property("number_sort_index").toInt();
}

// An open detail page names its sources, and offers them in its menu, in the language of the moment.
void CustomWidget::retranslateSortingDetail()
{
    const int index = editedSortingIndex();
    // isHidden asks about the page itself, not its parents, so an open page is still retranslated
    // while its window is not on screen.
    if (ui->widget_number_sorting_detail->isHidden() || !validSortingIndex(index))
        return;
    buildSourceMenu(index);
    QTableWidget *table = ui->tableWidget_number_sorting_source;
    const QVector<NumberSortingSource> &sources = m_sortings[index - 1].sourceList;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *item = table->item(row, 1);
        const QPushButton *remove = cellButton(table, row, 2);
        if (!item || !remove)
            continue; // a fixed value, shown in its edit
        const QString key = remove->property("row_uuid").toString();
        // Matched by uuid, so the text comes from the row's own source whatever its position.
        const auto source = std::find_if(sources.begin(), sources.end(), [&key](const NumberSortingSource &candidate) {
            return QString::fromStdString(candidate.uuid) == key;
        });
        if (source != sources.end())
            item->setText(sourceText(*source));
    }
}

// Checks just the number of entries against the number of sources; what the entries say is not
// examined. An empty field passes, so the expected order is optional.
bool CustomWidget::checkStandardOrder()
{
    QString text = ui->lineEdit_standard_order->text();
    if (text.isEmpty())
        return true;
    // One trailing comma is forgiven: "1,2,3," counts as three. The trimming touches this local
    // copy, not the field.
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    const int index = editedSortingIndex();
    const int sources = validSortingIndex(index) ? m_sortings[index - 1].sourceList.size() : 0;
    // Empty parts count, so "1,,3" also has three entries. With no sources, a non-empty field is
    // refused, because splitting yields at least one part.
    if (text.split(QLatin1Char(','), Qt::KeepEmptyParts).size() == sources)
        return true;
    DrvMessageBox::showMessage(
        nullptr, QCoreApplication::translate("dravel::om::CustomWidget", "请输入以逗号为间隔的排名组合，数量需要对齐"),
        1, 0, QString(), true);
    return false;
}

// Collects the order type, the expected order and the filter from the page. Sources need no saving
// here, as adding, deleting and editing them already updates the working copy.
void CustomWidget::saveNumberSortingDetail()
{
    const int index = editedSortingIndex();
    if (!validSortingIndex(index))
        return;
    NumberSortingData &sorting = m_sortings[index - 1];
    sorting.orderType = static_cast<OrderType>(ui->comboBox_sort_order->currentIndex());
    sorting.standardOrder = ui->lineEdit_standard_order->text().toStdString();
    sorting.filter = static_cast<SortingFilter>(ui->pushButton_filter_ok->isChecked() ? 0 : 1);
}

// Tests the ranking as it stands on the page, unconfirmed edits included. They go into the working
// copy but not the record, so cancelling afterwards still drops them.
void CustomWidget::testNumberSorting()
{
    if (!checkStandardOrder())
        return;
    saveNumberSortingDetail();
    const int index = editedSortingIndex();
    if (validSortingIndex(index))
        Q_EMIT signalNumberSortingTest(m_sortings[index - 1]);
}

// A failed order check leaves the page open with its contents. Otherwise the fields are saved
// first, then the tool is refreshed from them, and the whole working copy goes into the record
// last.
void CustomWidget::confirmNumberSortingDetail()
{
    if (!checkStandardOrder())
        return;
    leaveDetailPage();
    saveNumberSortingDetail();
    const int index = editedSortingIndex();
    // Passes the flag the ranking already has: the point is to rebuild its tool item and tell the
    // other pages, not to switch it.
    if (validSortingIndex(index))
        updateNumberSortingSwitch(index, m_sortings[index - 1].enable);
    if (m_data)
        m_data->listNumberSortingData = m_sortings;
}

// Reloads the working copy from the record, which undoes added, deleted and edited sources in one
// step.
void CustomWidget::cancelNumberSortingDetail()
{
    leaveDetailPage();
    if (m_data)
        m_sortings = m_data->listNumberSortingData;
}

// Removes sources whose toolUuid matches no tool in the list, keeping the order of the rest. It
// works on the record, not on the working copy; with a missing or empty tool list, no source
// remains.
void CustomWidget::purgeNumberSortingSources()
{
    if (!m_data)
        return;
    const std::vector<ToolItem> noTools;
    const std::vector<ToolItem> &tools = toolList() ? *toolList() : noTools;
    for (NumberSortingData &sorting : m_data->listNumberSortingData) {
        // Removed in place: no source is copied.
        QVector<NumberSortingSource> &sources = sorting.sourceList;
        sources.erase(std::remove_if(sources.begin(), sources.end(),
                                     [&tools](const NumberSortingSource &source) {
                                         return std::none_of(
                                             tools.begin(), tools.end(),
                                             [&source](const ToolItem &tool) { return tool.uuid == source.toolUuid; });
                                     }),
                      sources.end());
    }
}

// Drops three leading characters, so "abc1,2" shows "1,2". One character beyond the limit is
// passed along, so an overlong answer still reaches shownText as longer than the limit. An empty
// answer leaves the previous result standing.
void CustomWidget::showNumberSortingResult(const QString &text)
{
    if (!text.isEmpty())
        setSortingResultText(
            XStruct::shownText(text.mid(3, XStruct::MaxReadoutTextLength + 1), XStruct::MaxReadoutTextLength));
}

// Opening the detail page passes an empty text, which hides the caption and the result line left
// from an earlier test.
void CustomWidget::setSortingResultText(const QString &text)
{
    ui->label_number_sort_result->setText(text);
    ui->label_60->setVisible(!text.isEmpty());
    ui->label_number_sort_result->setVisible(!text.isEmpty());
}

} // namespace dravel::om
