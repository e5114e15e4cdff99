// The editor of one output state, a tab of the output format page.
#include "outputformat/statewidget.h"

#include "ui_statewidget.h"

#include "outputformat/dialogflags.h"
#include "outputformat/installutils.h"
#include "outputformat/shownnames.h"

#include "outputmodel/stateview.h"

#include "widgets/lrbutton.h"

#include "core/logger.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <algorithm>

namespace dravel::om {

namespace {

// Columns of the tool table: the name, the expected result as an OK/NG switch, and whether the
// tool counts in this state.
constexpr int nameColumn = 0;
constexpr int resultColumn = 1;
constexpr int usedColumn = 2;
// Property on the cell widgets that holds the tool's index in the state view's list. connectRow
// reads it to know which tool an edit belongs to.
const char *const toolIndexProperty = "toolIndex";

// A combine condition in the interface language; the state stores the names of the list as they are.
QString shownCombineCondition(const QString &stored)
{
    // Only the two known conditions are translated. Any other text is shown as stored, so an
    // unfamiliar condition stays visible and is not lost.
    if (stored == QStringLiteral("任意满足"))
        return StateWidget::tr("任意满足");
    if (stored == QStringLiteral("同时满足"))
        return StateWidget::tr("同时满足");
    return stored;
}

} // namespace

// Prepares an empty editor. setStateView fills it, connectView makes its edits count, and
// reloadTools later replaces the rows when the state's tools have changed.
StateWidget::StateWidget(bool asDialog, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::StateWidget)
{
    ui->setupUi(this);
    applyDialogFlags(this, asDialog);
    // The tab shows the page's dark background through its scroll area.
    ui->statusScrollArea->setFrameShape(QFrame::NoFrame);
    ui->statusScrollArea->viewport()->setAutoFillBackground(false);
    ui->statusScrollAreaWidgetContents->setAutoFillBackground(false);

    QTableWidget *table = ui->toolsTable;
    // The table only lays out its cell widgets: nothing in it can be selected, edited as text or
    // focused. All input goes through the switches and the radio buttons.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(true);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setColumnCount(3);
    table->setColumnWidth(nameColumn, 36);
    table->setColumnWidth(resultColumn, 62);
    table->setColumnWidth(usedColumn, 36);
    // The first two columns share the width that the fixed 36 px column leaves.
    table->horizontalHeader()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(resultColumn, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(usedColumn, QHeaderView::Fixed);
    table->setStyleSheet(QStringLiteral("padding-left:0px;padding-right:0px;padding-top:0px;padding-bottom:0px;"));
    fixTableHeight();
}

StateWidget::~StateWidget()
{
    delete ui;
}

void StateWidget::setStateView(const StateView &view)
{
    // Works on a copy. The row number equals the tool's index in toolItems, which the edits later
    // use to address the tool.
    const StateViewData data = view.viewData();
    for (size_t i = 0; i < data.toolItems.size(); ++i)
        addRow(static_cast<int>(i), data.toolItems[i]);
    fixTableHeight();
    // The box shows translated conditions but keeps the stored names beside them, so the state's
    // data does not depend on the interface language.
    installCheckedCombo(ui->cboxCombin, data.combinCondition, shownCombineCondition);
    // A state with hasPost set takes no edits of its tools or its condition here, so these
    // controls are greyed out.
    const bool enabled = !data.hasPost;
    ui->toolsTable->setEnabled(enabled);
    ui->cboxCombin->setEnabled(enabled);
    ui->labelCombin->setEnabled(enabled);
}

void StateWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    {
        // Renaming the entries must not count as a choice: the connected handler would write the
        // condition again and clear the post blobs.
        const QSignalBlocker blocker(ui->cboxCombin);
        renameChoices(ui->cboxCombin, shownCombineCondition);
    }
    for (int row = 0; row < ui->toolsTable->rowCount(); ++row) {
        // The shown name is made anew from the stored one in the user role, because a text already
        // translated could not be translated again.
        if (QTableWidgetItem *name = ui->toolsTable->item(row, nameColumn))
            name->setText(shownToolName(name->data(Qt::UserRole).toString().toStdString()));
    }
}

void StateWidget::addRow(int index, const ToolItem &tool)
{
    QTableWidget *table = ui->toolsTable;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, m_rowHeight);
    auto *name = new QTableWidgetItem(shownToolName(tool.name));
    // The stored name stays with the item for changeEvent.
    name->setData(Qt::UserRole, QString::fromStdString(tool.name));
    table->setItem(row, nameColumn, name);

    auto *result = new LRButton(QCoreApplication::translate("dravel::om::StateWidget", "OK"),
                                QCoreApplication::translate("dravel::om::StateWidget", "NG"));
    result->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The switch's default margins would leave its two parts too low for their text in a 32 px row.
    if (result->layout())
        result->layout()->setContentsMargins(2, 3, 2, 3);
    result->setProperty(toolIndexProperty, index);
    result->setStatus(tool.left ? LRButton::Left : LRButton::Right);
    // A missing tool keeps its row and its saved settings, but neither its switch nor its use can
    // be changed.
    result->setSwitchDisabled(tool.missing);
    table->setCellWidget(row, resultColumn, result);

    auto *used = new QRadioButton;
    // Radio buttons with the same parent exclude each other by default, and all cell widgets share
    // the table's viewport. Without this, using one tool would turn off all the others.
    used->setAutoExclusive(false);
    used->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    used->setProperty(toolIndexProperty, index);
    used->setChecked(tool.used);
    used->setEnabled(!tool.missing);
    table->setCellWidget(row, usedColumn, used);

    QLOG_DEBUG() << "tool offline of " << QString::fromStdString(tool.meaIndex) << " is " << tool.missing;
    fixTableHeight();
}

void StateWidget::fixTableHeight()
{
    // The height fits the rows up to 15 of them: 3 rows give 96 px, 20 rows give 480 px, and an
    // empty table gets height 0.
    ui->toolsTable->setFixedHeight(std::min(m_maxVisibleRows, ui->toolsTable->rowCount()) * m_rowHeight);
}

// Sends a row's clicks to the state view. The handlers hold it weakly, so the editor does not keep
// a removed state alive, and a click after its end does nothing.
void StateWidget::connectRow(int row, const std::weak_ptr<StateView> &view)
{
    if (auto *result = qobject_cast<LRButton *>(ui->toolsTable->cellWidget(row, resultColumn))) {
        const int index = result->property(toolIndexProperty).toInt();
        connect(result, &LRButton::clicked, this, [view, index](LRButton::Status status) {
            if (const auto state = view.lock())
                state->setToolLeft(index, status == LRButton::Left);
        });
    }
    if (auto *used = qobject_cast<QRadioButton *>(ui->toolsTable->cellWidget(row, usedColumn))) {
        const int index = used->property(toolIndexProperty).toInt();
        // clicked comes from the user only, not from setChecked, so filling a row does not write
        // back into the view.
        connect(used, &QRadioButton::clicked, this, [view, index](bool checked) {
            const auto state = view.lock();
            if (!state)
                return;
            state->setToolUsed(index, checked);
            QLOG_DEBUG() << "index is " << index << QString::fromStdString(state->stateId());
        });
    }
}

void StateWidget::disconnectRows()
{
    for (int row = 0; row < ui->toolsTable->rowCount(); ++row) {
        for (int column : { resultColumn, usedColumn }) {
            // Cuts just the connections from the cells to this editor; those inside the cell
            // widgets stay.
            if (QWidget *cell = ui->toolsTable->cellWidget(row, column))
                disconnect(cell, nullptr, this, nullptr);
        }
    }
}

void StateWidget::connectView(const std::shared_ptr<StateView> &view)
{
    const std::weak_ptr<StateView> weak = view;
    // Old connections go first. Otherwise a second call would leave each edit being written twice,
    // or still into the former view.
    disconnectRows();
    disconnect(ui->cboxCombin, qOverload<int>(&QComboBox::currentIndexChanged), this, nullptr);
    for (int row = 0; row < ui->toolsTable->rowCount(); ++row)
        connectRow(row, weak);
    connect(ui->cboxCombin, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, weak](int index) {
        if (const auto state = weak.lock()) {
            // The stored name of the chosen entry is written, not the translated text. Post blobs
            // belong to the former condition, so they are cleared with it.
            state->selectCombineCondition(storedChoice(ui->cboxCombin, index).toStdString());
            state->clearPostBlobs();
        }
    });
}

void StateWidget::reloadTools(const std::shared_ptr<StateView> &view)
{
    QTableWidget *table = ui->toolsTable;
    // Unlike setStateView, this may be called again and again: the old rows are cut off and
    // removed before new ones are added. The condition box is left as it is.
    disconnectRows();
    // Removed from the end, so that the numbers of the rows still to go do not shift.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    if (!view)
        return;
    // The indices given to the rows are positions in this list, so the rows must be rebuilt when
    // the order or number of tools changes.
    const std::vector<ToolItem> tools = view->viewData().toolItems;
    for (size_t i = 0; i < tools.size(); ++i)
        addRow(static_cast<int>(i), tools[i]);
    fixTableHeight();
    const std::weak_ptr<StateView> weak = view;
    for (int row = 0; row < table->rowCount(); ++row)
        connectRow(row, weak);
}

} // namespace dravel::om
