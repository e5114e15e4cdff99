// The output format page's output states: their rows and tabs, adding, editing and removing them, the tools the
// custom editor announces, and the per-state format lists of the custom output mode.
#include "outputformat/statelistcontroller.h"

#include "outputformat/formatwidget.h"
#include "outputformat/iolinescontroller.h"

#include "ui_formatwidget.h"

#include "outputformat/installutils.h"
#include "outputformat/shownnames.h"
#include "outputformat/statewidget.h"

#include "outputmodel/formatview.h"
#include "outputmodel/optionlist.h"
#include "outputmodel/outputitemcatalogue.h"

#include "widgets/drvmessagebox.h"

#include "core/logger.h"

#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>

namespace dravel::om {

namespace {

// Column numbers of the state table. The rows are built, connected and searched through these four
// numbers, so a changed order applies to all of them at once.
constexpr int idColumn = 0;
constexpr int nameColumn = 1;
constexpr int editColumn = 2;
constexpr int deleteColumn = 3;
constexpr int fixedStates = 2; // "OK" and "NG" cannot be deleted
// Index of the custom mode in the output mode box and also the key of its per-state lists in
// outputFormatmMap. Both uses need the same number.
constexpr int customOutputMode = 4;

} // namespace

// The page's state is reached through the context. The IO lines controller is kept by reference,
// so it has to outlive this object; it is needed when a removed state must also vanish from the
// conditions of the IO lines.
StateListController::StateListController(FormatPageContext &context, IoLinesController &ioLines)
    : FormatTabController(context)
    , m_ioLines(ioLines)
{ }

// Fills an empty table with one row and one tab for each state. An item without a view, or a view
// without an item, gets neither: 3 items with 2 views give 2 rows. The rows do nothing until
// connectStateItemView is called for them.
void StateListController::installStateItemViews(const std::vector<StateItem> &items,
                                                const std::vector<StateView> &views)
{
    QLOG_DEBUG() << "stateItems.size():" << static_cast<int>(items.size());
    for (size_t i = 0; i < items.size() && i < views.size(); ++i)
        installStateItemView(static_cast<int>(i), items[i], views[i]);
    fixStateTableHeight();
}

void StateListController::fixStateTableHeight()
{
    // The frame is added so that the rows shown are not cut by the table's border.
    QTableWidget *table = ui->tableWidget_format_list;
    // One row height more than the table has rows, up to the maximum: two states give three row
    // heights plus the frame on both sides. Call this after each change in the number of rows,
    // because the height is fixed and does not follow by itself.
    const int rows = table->rowCount() + 1;
    table->setFixedHeight(std::min(formatMaxVisibleRows, rows) * formatRowHeight + 2 * table->frameWidth());
}

// Row and tab belong together by position: the tab of row r is at fixedTabCount + r. The tab is
// appended at the end, so rows have to be installed in ascending order and behind the last one, or
// the editors would no longer match their rows.
void StateListController::installStateItemView(int row, const StateItem &item, const StateView &view)
{
    QTableWidget *table = ui->tableWidget_format_list;
    table->insertRow(row);
    table->setRowHeight(row, formatRowHeight);
    table->setItem(row, idColumn, makeCenteredItem(QString::fromStdString(item.itemName)));

    auto *name = new QLineEdit(QString::fromStdString(item.defs));
    name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->setCellWidget(row, nameColumn, name);

    table->setCellWidget(
        row, editColumn,
        makeCellButton(QStringLiteral(":/image/resources/image/SettingPages/btn_icon_edit.png"), nullptr));
    // Rows 0 and 1 get a plain "--" instead of a button. connectStateItemView then finds no delete
    // button there and connects nothing.
    if (row < fixedStates) {
        table->setItem(row, deleteColumn, makeCenteredItem(QStringLiteral("--")));
    } else {
        table->setCellWidget(
            row, deleteColumn,
            makeCellButton(QStringLiteral(":/image/resources/image/SettingPages/icon_delete_default.png"), nullptr));
    }

    auto *editor = new StateWidget(false);
    QLOG_DEBUG() << "stateview:" << static_cast<const void *>(&view);
    // The editor only copies the view's data here. Its edits reach the model after connectView,
    // which needs the shared state view of the FormatView.
    editor->setStateView(view);
    ui->tabWidgetOutStatus->addTab(editor, QString::fromStdString(item.itemName));
}

// Ties an installed row to the model: its tab's editor, its name field and its buttons. The
// lambdas hold the FormatView by reference, so it has to live as long as these connections do.
void StateListController::connectStateItemView(int row, FormatView &view)
{
    QTableWidget *table = ui->tableWidget_format_list;
    if (auto *editor = qobject_cast<StateWidget *>(ui->tabWidgetOutStatus->widget(m_context.fixedTabCount + row)))
        editor->connectView(view.getStateView(row));

    if (auto *name = qobject_cast<QLineEdit *>(table->cellWidget(row, nameColumn))) {
        track(connect(name, &QLineEdit::textChanged, page(), [this, &view, name](const QString &text) {
            // The row is searched for at each change of the text instead of being captured.
            // Deleting a state moves the later rows up: after row 2 is removed, the field built
            // for row 3 must rename state 2.
            for (int r = 0; r < ui->tableWidget_format_list->rowCount(); ++r) {
                if (ui->tableWidget_format_list->cellWidget(r, nameColumn) == name) {
                    view.renameState(r, text.toStdString());
                    return;
                }
            }
        }));
    }
    // The button is passed on, not its row number, for the same reason: the handlers look up the
    // row the button is in at the time of the click.
    if (QPushButton *edit = cellButton(table, row, editColumn))
        track(connect(edit, &QPushButton::clicked, page(), [this, &view, edit] { editStateItemView(view, edit); }));
    if (QPushButton *remove = cellButton(table, row, deleteColumn))
        track(connect(remove, &QPushButton::clicked, page(),
                      [this, &view, remove] { removeStateItemView(view, remove); }));
}

void StateListController::addStateItemView(FormatView &view)
{
    // A new state starts as a copy of the last one, with its tools and settings. With no state
    // left, the one removed last serves as the pattern; if the last view cannot be had, the
    // pattern stays a default StateView.
    const int count = static_cast<int>(view.data().stateItems.size());
    StateView stateTemplate;
    if (count < 1) {
        stateTemplate = view.lastRemovedState().stateView;
    } else if (const auto last = view.getStateView(count - 1)) {
        stateTemplate = *last;
    }
    // Asked for before addState changes the list the number is chosen from. The same id is then
    // used for the row, the tab, the condition box and the IO lines.
    const std::string id = view.model()->nextFreeStateId(view.data().stateItems);
    if (!view.addState(stateTemplate, std::string())) {
        DrvMessageBox::showMessage(messageParent(),
                                   QCoreApplication::translate("dravel::om::FormatWidget", "状态数量已达上限!"), 1, 0,
                                   QString(), true);
        return;
    }
    // The model has accepted the state, so the row goes in at the end, where its index matches the
    // new state's. The name starts empty, and editStateItemView refuses to open the tab until one
    // is entered.
    const int row = ui->tableWidget_format_list->rowCount();
    installStateItemView(row, StateItem { id, std::string(), 0, 0 }, stateTemplate);
    connectStateItemView(row, view);
    Q_EMIT stateChange();
    fixStateTableHeight();

    // Adding the first entry to an empty combo box selects it and emits a change. The blocker
    // keeps that from being taken for a choice of the user.
    const QSignalBlocker blocker(ui->comboBox_io_condition);
    const QString idText = QString::fromStdString(id);
    if (ui->comboBox_io_condition->findText(idText) < 0)
        ui->comboBox_io_condition->addItem(idText);
    // The new id becomes a possible condition of every IO line, not only of the one now shown in
    // the box. A line that has it already keeps it once.
    for (IOLineData &line : view.data().ioItem.data)
        addNameIfAbsent(line.outputCond, id);
}

// Opens the state's tab from its row. A button that is no longer in the table gives row -1 and is
// ignored.
void StateListController::editStateItemView(FormatView &view, const QWidget *button)
{
    QTableWidget *table = ui->tableWidget_format_list;
    const int row = rowOfCellButton(table, button, editColumn);
    if (row < 0)
        return;
    const auto *name = qobject_cast<QLineEdit *>(table->cellWidget(row, nameColumn));
    if (!name || name->text().isEmpty()) {
        DrvMessageBox::showMessage(messageParent(),
                                   QCoreApplication::translate("dravel::om::FormatWidget", "请先定义您的状态名称!"), 1,
                                   0, QString(), true);
        return;
    }
    auto *editor = qobject_cast<StateWidget *>(ui->tabWidgetOutStatus->widget(m_context.fixedTabCount + row));
    if (!editor)
        return;
    // The state editor replaces the extension settings, so their two buttons are hidden.
    ui->tabWidgetOutStatus->setCurrentIndex(m_context.fixedTabCount + row);
    ui->pushButton_extension_setting_1->hide();
    ui->pushButton_extension_setting_2->hide();
    // The rows are rebuilt from the model each time, because tools may have been added to or
    // removed from the state since the tab was last filled.
    editor->reloadTools(view.getStateView(row));
    Q_EMIT btnReuseRequest(BtnReuseBody { QCoreApplication::translate("dravel::om::FormatWidget", "取消"),
                                          QCoreApplication::translate("dravel::om::FormatWidget", "确定"), true,
                                          FormatWidget::MainTab });
}

void StateListController::removeStateItemView(FormatView &view, const QWidget *button)
{
    QTableWidget *table = ui->tableWidget_format_list;
    // A button that is not found gives -1, which the test against fixedStates rejects together
    // with rows 0 and 1. Row 2 is the first that can be deleted.
    const int row = rowOfCellButton(table, button, deleteColumn);
    if (row < fixedStates || !table->item(row, idColumn))
        return;
    // The id is read from the table while the row still exists. The IO lines drop it as a
    // condition first and report whether any of them changed.
    const std::string id = table->item(row, idColumn)->text().toStdString();
    const bool lineChanged = m_ioLines.removeStateCondition(view, id);

    // Model, tab and table are cut at the same index, one after the other, so that they stay
    // parallel for the rows behind. Listeners are told only after all three agree again.
    view.removeState(row);
    QLOG_DEBUG() << "removeStateItemView tabIndex is:" << row + m_context.fixedTabCount;
    QWidget *tab = ui->tabWidgetOutStatus->widget(row + m_context.fixedTabCount);
    // removeTab only takes the page out of the tab widget and does not delete it. The pointer is
    // therefore fetched before and the editor is deleted later, from the event loop.
    ui->tabWidgetOutStatus->removeTab(row + m_context.fixedTabCount);
    if (tab)
        tab->deleteLater();
    table->removeRow(row);
    fixStateTableHeight();
    Q_EMIT stateChange();
    if (lineChanged)
        Q_EMIT ioValueChanged(view.data().ioItem);
}

// Puts a tool into all states, both into the live state views and into the stored stateViewDatas,
// which have to carry the same tools.
void StateListController::addToolIntoStateViews(FormatView &view, const ToolItem &tool)
{
    const auto states = view.stateViews();
    for (size_t i = 0; i < states.size(); ++i) {
        const int index = static_cast<int>(i);
        ToolItem copy = tool;
        // The expected result follows the state's name: in a state named "NG" the switch stands on
        // the right, NG; in any other it stands on the left, OK.
        copy.left = view.stateDefs(index) != "NG";
        // Removing by name comes first, so a tool that is announced again replaces its old entry
        // instead of appearing twice.
        states[i]->removeToolItem(copy.name);
        states[i]->removeTotalTool(copy.name);
        view.removeStateTool(index, copy.name);
        states[i]->appendToolItem(copy);
        if (i < view.data().stateViewDatas.size()) {
            StateViewData &data = view.data().stateViewDatas[i];
            data.toolItems.push_back(copy);
            // In the stored data the tool is listed a second time under the first device. A state
            // without devices keeps it in toolItems only.
            if (!data.devices.empty())
                data.devices.front().tools.push_back(copy);
        }
    }
    QLOG_DEBUG() << "signalAddToolIntoStateView";
}

// The counterpart of addToolIntoStateViews: the tool goes by its stored name from the live views
// and through removeStateTool from the view's own state data. A state without it is passed over.
void StateListController::removeToolFromStateViews(FormatView &view, const std::string &name)
{
    const auto states = view.stateViews();
    for (size_t i = 0; i < states.size(); ++i) {
        states[i]->removeToolItem(name);
        states[i]->removeTotalTool(name);
        view.removeStateTool(static_cast<int>(i), name);
    }
    QLOG_DEBUG() << "signalRemoveToolIntoStateView";
}

void StateListController::installOutputStates(const OutputFormatView &outputFormatView)
{
    for (const std::string &id : outputFormatView.viewData().stateSet)
        ui->cboxOutputState->addItem(QString::fromStdString(id));
    // State choice, preview and add button serve the per-state lists, which exist in the custom
    // mode only, so they are hidden in the others.
    if (ui->speCbx_toolsoutput_mode->currentIndex() != customOutputMode) {
        for (QWidget *widget : std::initializer_list<QWidget *> { ui->cboxOutputState, ui->label_format,
                                                                  ui->formatPreviewBrowser, ui->btnAddState })
            widget->hide();
    }
}

// Stores the format list now shown as the list of the chosen state. It works on a copy of the
// whole format data, so the lists of other states and modes are written back as they were.
void StateListController::saveStateFormatList(FormatView &view)
{
    const std::string state = ui->cboxOutputState->currentText().toStdString();
    QLOG_DEBUG() << "currentText state is:" << QString::fromStdString(state);
    const auto formats = view.outputFormatView();
    const std::vector<FormatDataItem> &shown = view.data().outputFormatDataMzList_display;
    OutputFormatData data = formats->viewData();
    // The index operator creates the custom mode's entry on the first save. The reference points
    // into the local copy, so nothing is stored before setViewData.
    std::vector<StateFormatData> &lists = data.outputFormatmMap[customOutputMode];
    const auto it = std::find_if(lists.begin(), lists.end(),
                                 [&](const StateFormatData &entry) { return entry.outputState == state; });
    if (it != lists.end()) {
        it->formatDataItemList = shown;
        QLOG_DEBUG() << "replace here";
    } else {
        lists.push_back(StateFormatData { state, shown });
        QLOG_DEBUG() << "add here";
    }
    formats->setViewData(data);
    showStateFormatPreview(shown);
}

// Shows the stored list of the chosen state. Without an entry for the mode or the state the list
// stays empty, and the preview is cleared.
void StateListController::showStateFormatList(FormatView &view)
{
    const std::string state = ui->cboxOutputState->currentText().toStdString();
    std::vector<FormatDataItem> list;
    const OutputFormatData data = view.outputFormatView()->viewData();
    const auto mode = data.outputFormatmMap.find(customOutputMode);
    if (mode != data.outputFormatmMap.end()) {
        for (const StateFormatData &entry : mode->second) {
            if (entry.outputState != state)
                continue;
            list = entry.formatDataItemList;
            QLOG_DEBUG() << "state is:" << QString::fromStdString(state)
                         << "size() is:" << static_cast<int>(list.size());
        }
    }
    showStateFormatPreview(list);
}

void StateListController::showStateFormatPreview(const std::vector<FormatDataItem> &list)
{
    const QStringList &separators = OriginalToolOutputField::instance()->separators;
    QString text;
    for (const FormatDataItem &item : list) {
        // An index outside the list falls back to separator 0: both -1 and the list's own size do.
        const int separator
            = item.seperatorIndex >= 0 && item.seperatorIndex < separators.size() ? item.seperatorIndex : 0;
        text += separators.value(separator).trimmed() + shownFormatToolName(item).trimmed()
            + shownFormatItemName(item).trimmed();
    }
    // The state's name leads only when there is something to show. Two entries under "OK" read as
    // "OK", separator, tool, item, separator, tool, item, without blanks at the joints.
    if (!text.isEmpty())
        text.prepend(ui->cboxOutputState->currentText());
    QLOG_DEBUG() << "output_result" << text;
    ui->formatPreviewBrowser->setPlainText(text);
    // A tooltip may read its text as rich text, so the plain text is converted first; characters
    // such as "<" in a tool name then stay visible.
    ui->formatPreviewBrowser->setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text));
}

} // namespace dravel::om
