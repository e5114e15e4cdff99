// The custom logic and number sorting editor: its pages, the tool list it feeds, and the custom logic half.
#include "outputformat/customwidget.h"

#include "ui_customwidget.h"

#include "outputformat/columnroom.h"
#include "outputformat/dialogflags.h"
#include "outputformat/editorcells.h"
#include "outputformat/installutils.h"
#include "outputformat/pagebackground.h"
#include "outputformat/shownnames.h"

#include "outputmodel/defaultnames.h"
#include "outputmodel/toolitems.h"

#include "widgets/drvmessagebox.h"
#include "widgets/panelfit.h"
#include "widgets/wholewordsdelegate.h"

#include "core/logger.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QTableWidget>

#include <algorithm>

namespace dravel::om {

namespace {

// Runs an editor with a main page of two switchable tables and a detail page for one custom logic
// or one number sorting. Custom logic edits go to the working copy m_logics, and only OK writes
// them back to the caller's data; Cancel reloads the copy from there. Switching a logic on or off
// skips that copy: it changes the data at once, adds or erases its entry in the device's tool
// list, and signals the state view, output format and image rename. The data and device pointers
// are borrowed, and initConnections and setViewData both set them.
constexpr int mainColumns = 3;
constexpr int associateColumns = 5;
constexpr int firstRadioColumn = 2;
// The position in this array is the use number: 0, 1 or 2 picks the name, the column (2, 3 or 4)
// and the button group id. Names, columns and use types have to keep the same order.
const char *const radioNames[] = { "radioNotUse", "radioNormalUse", "radioReverseUse" };

// Cells cannot be edited in place; changes go through the buttons and radios set into them as cell
// widgets.
void setUpTable(QTableWidget *table)
{
    table->setStyleSheet(QStringLiteral("padding-left:0px;padding-right:0px;padding-top:0px;padding-bottom:0px;"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
}

void setUpMainTable(QTableWidget *table)
{
    setUpTable(table);
    table->setColumnCount(mainColumns);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(cellRowHeight);
}

// The cell holds a container, not the radio itself, so the radio is found inside it by object
// name. Returns null if the cell has no widget or the name does not match, and callers must test
// for that.
QRadioButton *rowRadio(const QTableWidget *table, int row, int use)
{
    const QWidget *cell = table->cellWidget(row, firstRadioColumn + use);
    return cell ? cell->findChild<QRadioButton *>(QLatin1String(radioNames[use])) : nullptr;
}

} // namespace

CustomWidget::CustomWidget(bool asDialog, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CustomWidget)
{
    ui->setupUi(this);
    // Its buttons were drawn for Chinese texts: they size to their texts in every language.
    PanelFit::install(this);
    showPageBackgroundThrough(this);
    applyDialogFlags(this, asDialog);

    setUpMainTable(ui->tableWidget_custom_logic);
    setUpMainTable(ui->tableWidget_number_sort);

    QTableWidget *associate = ui->tableWidget_associate_tools;
    setUpTable(associate);
    associate->setColumnCount(associateColumns);
    associate->horizontalHeader()->setFixedHeight(cellRowHeight);
    associate->verticalHeader()->hide();
    const int associateWidths[associateColumns] = { 36, 98, 70, 70, 70 };
    for (int column = 0; column < associateColumns; ++column) {
        associate->setColumnWidth(column, associateWidths[column]);
        associate->horizontalHeader()->setSectionResizeMode(column,
                                                            column == 1 ? QHeaderView::Stretch : QHeaderView::Fixed);
    }
    // Three choices beside each name: the names wrap, between words only, so that the last choice stays in sight in
    // a narrow page; the detail page asks its column for the room of the names on one line.
    fitColumnsWrappingOne(associate, 1, cellRowHeight);
    associate->setItemDelegate(new WholeWordsDelegate(associate));
    new ColumnRoom(associate, { 1 }, ui->widget_customLogical_detail);

    QTableWidget *sources = ui->tableWidget_number_sorting_source;
    setUpTable(sources);
    sources->setColumnCount(mainColumns);
    // Both tables need their column counts before this call, because Qt skips header labels for
    // columns that do not exist.
    setTableHeaders();
    sources->horizontalHeader()->setFixedHeight(cellRowHeight);
    sources->verticalHeader()->hide();
    // A source names its tool, target and item, as long as the user's names make it: the names wrap between words,
    // and the detail page asks its column for the room of the names on one line.
    fitColumnsWrappingOne(sources, 1, cellRowHeight);
    sources->setItemDelegate(new WholeWordsDelegate(sources));
    new ColumnRoom(sources, { 1 }, ui->widget_number_sorting_detail);

    // Texts here can hold angle brackets, as in "<排名1>"; plain text mode shows them as written and
    // does not read them as markup.
    ui->label_number_sort_result->setTextFormat(Qt::PlainText);
    setSortingResultText(QString());
    showMainPage();
}

void CustomWidget::setTableHeaders()
{
    ui->tableWidget_associate_tools->setHorizontalHeaderLabels(
        { QString(), QString(), QCoreApplication::translate("dravel::om::CustomWidget", "未使用"),
          QCoreApplication::translate("dravel::om::CustomWidget", "使用"),
          QCoreApplication::translate("dravel::om::CustomWidget", "使用(反转)") });
    ui->tableWidget_number_sorting_source->setHorizontalHeaderLabels(
        { QCoreApplication::translate("dravel::om::CustomWidget", "序号"),
          QCoreApplication::translate("dravel::om::CustomWidget", "数据"),
          QCoreApplication::translate("dravel::om::CustomWidget", "编辑") });
}

void CustomWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // retranslateUi puts the form's own text back into the label, so the current result is read
    // first and restored afterwards.
    const QString sortResult = ui->label_number_sort_result->text();
    ui->retranslateUi(this);
    setSortingResultText(sortResult);
    // Headers, row names and captions are set in code, not in the form, so each has to be rebuilt
    // after retranslateUi.
    setTableHeaders();
    retranslateRowNames();
    retranslateSortingDetail();
}

// The first column names each row by its place: "逻辑" or "排名" and the row's number, in the current language.
void CustomWidget::retranslateRowNames()
{
    const auto rename = [](QTableWidget *table, const char *word) {
        const QString shown = QCoreApplication::translate("dravel::om::CustomWidget", word);
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QTableWidgetItem *item = table->item(row, 0))
                item->setText(shown + QString::number(row + 1));
        }
    };
    rename(ui->tableWidget_custom_logic, "逻辑");
    rename(ui->tableWidget_number_sort, "排名");
    // The open editors' captions name their row's number the same way.
    const auto recaption = [](QLabel *label, const char *indexProperty, const char *word) {
        const QVariant index = label->property(indexProperty);
        // The property is missing until a detail page has been opened for a row; an invalid value
        // leaves the form's caption alone.
        if (index.isValid())
            label->setText(QCoreApplication::translate("dravel::om::CustomWidget", word)
                           + QString::number(index.toInt()));
    };
    recaption(ui->label_logical_name, "logical_index", "逻辑");
    recaption(ui->label_number_sort_name, "number_sort_index", "排名");
}

CustomWidget::~CustomWidget()
{
    delete ui;
}

// Can be called again with other data: the earlier connections are dropped first, otherwise one
// click would run its handler twice. Only connections to the fixed widgets and to this object's
// own signals are kept in m_connections; those of the table cells end when their buttons are
// deleted.
void CustomWidget::initConnections(CustomLogicData *data, DeviceTools *currentDevice)
{
    disconnectAll();
    m_data = data;
    m_currentDevice = currentDevice;
    const auto keep = [this](const QMetaObject::Connection &connection) { m_connections.append(connection); };

    keep(connect(ui->pushButton_custom_logical_cancel, &QPushButton::clicked, this,
                 [this] { cancelCustomLogicalDetail(); }));
    keep(connect(ui->pushButton_custom_logical_ok, &QPushButton::clicked, this,
                 [this] { confirmCustomLogicalDetail(); }));
    keep(connect(ui->radButton_custom_logical, &QRadioButton::clicked, this,
                 [this](bool checked) { switchCustomLogical(checked); }));
    keep(connect(ui->pushButton_custom_logical_clear, &QPushButton::clicked, this,
                 [this] { clearCustomLogicalDetail(); }));

    keep(connect(ui->radButton_number_sorting, &QRadioButton::clicked, this,
                 [this](bool checked) { switchNumberSorting(checked); }));
    // Two handlers share this click, and Qt runs them in the order they were connected: the page
    // is left first, then the edit is cancelled.
    keep(connect(ui->pushButton_number_sorting_cancel, &QPushButton::clicked, this, [this] { leaveDetailPage(); }));
    keep(connect(ui->pushButton_number_sorting_cancel, &QPushButton::clicked, this,
                 [this] { cancelNumberSortingDetail(); }));
    keep(connect(ui->pushButton_number_sorting_ok, &QPushButton::clicked, this,
                 [this] { confirmNumberSortingDetail(); }));
    keep(connect(ui->lineEdit_standard_order, &QLineEdit::editingFinished, this, [this] { checkStandardOrder(); }));
    // The menu pointer is read at the click, not now, so a menu assigned later is the one that
    // pops up.
    keep(connect(ui->pushButton_add_number_sorting_item, &QPushButton::clicked, this,
                 [this] { popUpUnder(ui->pushButton_add_number_sorting_item, m_sourceMenu); }));
    keep(connect(ui->pushButton_test_number_sort, &QPushButton::clicked, this, [this] { testNumberSorting(); }));

    keep(connect(this, &CustomWidget::signalUpdateCustomLogic, this, [this] { purgeCustomLogicAssociations(); }));
    keep(connect(this, &CustomWidget::signalUpdateNumberSorting, this, [this] { purgeNumberSortingSources(); }));
}

// Shows the given data and starts on the main page. It makes no connections, so initConnections
// has to run as well for the fixed buttons to work. With null data the tables are emptied, but the
// working copies keep their earlier content.
void CustomWidget::setViewData(CustomLogicData *data, DeviceTools *currentDevice)
{
    m_data = data;
    m_currentDevice = currentDevice;
    if (!m_numberValidator) {
        // The validator matches the whole text: empty, "12", "-0.5" and ".5" are accepted, while
        // "12." is still incomplete because a digit has to follow the point. The validators are
        // made once and belong to this widget, so later calls reuse them.
        m_numberValidator
            = new QRegExpValidator(QRegExp(QStringLiteral("\\s{0}|[-+]?[0-9]*\\.?[0-9]+"), Qt::CaseSensitive), this);
        // Limits only the characters to digits, plus and comma: "1,2+3" passes, but so does ",,+".
        // The order of the characters is not checked at this level; checkStandardOrder runs when
        // editing finishes.
        m_rankValidator = new QRegExpValidator(QRegExp(QStringLiteral("\\s{0}|[0-9+,]*"), Qt::CaseSensitive), this);
        ui->lineEdit_standard_order->setValidator(m_rankValidator);
    }
    // The tables are filled before the working copies are taken, because filling writes missing
    // indexes, names and uuids into m_data. Copies taken earlier would lack them, and a later
    // lookup by index would miss its logic.
    updateCustomLogicalTable();
    updateNumberSortingTable();
    if (m_data) {
        m_logics = m_data->listCustomLogicalData;
        m_sortings = m_data->listNumberSortingData;
    }
    showMainPage();
    Q_EMIT signalShowPrevNextButton(true);
    Q_EMIT signalOutConfigEditing(false);
}

void CustomWidget::disconnectAll()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void CustomWidget::showMainPage()
{
    ui->widget_main->show();
    ui->widget_sub->hide();
    ui->widget_customLogical_detail->hide();
    ui->widget_number_sorting_detail->hide();
}

// Expects one of the two detail widgets and hides the other. The two signals are the reverse of
// those in leaveDetailPage, so each way out of a detail page has to go through that method, or the
// previous and next buttons stay hidden and the editing state stays on.
void CustomWidget::showDetailPage(QWidget *detail)
{
    ui->widget_main->hide();
    ui->widget_sub->show();
    ui->widget_customLogical_detail->setVisible(detail == ui->widget_customLogical_detail);
    ui->widget_number_sorting_detail->setVisible(detail == ui->widget_number_sorting_detail);
    Q_EMIT signalShowPrevNextButton(false);
    Q_EMIT signalOutConfigEditing(true);
}

void CustomWidget::leaveDetailPage()
{
    showMainPage();
    Q_EMIT signalShowPrevNextButton(true);
    Q_EMIT signalOutConfigEditing(false);
}

// Returns null while no device is set. The pointer leads into the device's own list, so changes
// through it take effect there directly.
std::vector<ToolItem> *CustomWidget::toolList() const
{
    return m_currentDevice ? &m_currentDevice->tools : nullptr;
}

// Removes each entry with this uuid, not just the first, and does nothing without a device. The
// uuid must not be a reference into the list itself, because removal moves the entries while the
// comparison still reads it.
void CustomWidget::eraseTools(const std::string &uuid)
{
    if (std::vector<ToolItem> *tools = toolList()) {
        tools->erase(
            std::remove_if(tools->begin(), tools->end(), [&uuid](const ToolItem &tool) { return tool.uuid == uuid; }),
            tools->end());
    }
}

// Replaces rather than duplicates: an entry with the same uuid is erased first, so the tool moves
// to the end of the list. Pass a tool that lives outside the list, since the erase would otherwise
// overwrite it before it is added. The signal goes out even when there is no device list to add
// to.
void CustomWidget::addTool(const ToolItem &tool)
{
    eraseTools(tool.uuid);
    if (std::vector<ToolItem> *tools = toolList())
        tools->push_back(tool);
    Q_EMIT signalAddToolIntoStateView(tool);
}

// Rebuilds the table from the data and also repairs the data on the way. Dropping the rows deletes
// their cell widgets together with the click connections, so repeated calls do not pile up
// handlers.
void CustomWidget::updateCustomLogicalTable()
{
    QTableWidget *table = ui->tableWidget_custom_logic;
    table->setRowCount(0);
    const bool selected = m_data && m_data->isLogicSelect;
    ui->radButton_custom_logical->setChecked(selected);
    ui->widget_custom_logical->setVisible(selected);
    if (!m_data)
        return;

    for (int row = 0; row < static_cast<int>(m_data->listCustomLogicalData.size()); ++row) {
        CustomLogicalData &logic = m_data->listCustomLogicalData[row];
        // Index 0 counts as not assigned and becomes the row's number: the first row gets 1. The
        // name is then built from the index and the uuid from the row, giving "customlogic1", so
        // the index has to be settled before the name.
        if (logic.index == 0)
            logic.index = row + 1;
        if (logic.customLogicName.empty())
            logic.customLogicName = storedLogicName(logic.index);
        if (logic.uuid.empty())
            logic.uuid = "customlogic" + std::to_string(row + 1);

        table->insertRow(row);
        table->setRowHeight(row, cellRowHeight);
        table->setItem(row, 0,
                       makeCenteredItem(QCoreApplication::translate("dravel::om::CustomWidget", "逻辑")
                                        + QString::number(row + 1)));
        // The handlers capture the index by value and look the logic up again at the click; a
        // reference to the element could dangle once the list changes.
        const int index = logic.index;
        QPushButton *edit = nullptr;
        table->setCellWidget(row, 1, makeCellButton(editIconPath(), &edit));
        edit->setProperty("row_index", index);
        connect(edit, &QPushButton::clicked, this, [this, index] { displayCustomLogicalDetailTable(index); });
        QRadioButton *enable = nullptr;
        table->setCellWidget(row, 2, makeCellSwitch(logic.enable, &enable));
        enable->setProperty("row_index", index);
        connect(enable, &QRadioButton::clicked, this,
                [this, index](bool checked) { updateCustomLogicalSwitch(index, checked); });
    }
    table->resizeRowsToContents();
}

// Turns the whole group on or off without touching the single enable flags, so switching off and
// on again brings back exactly the logics that were enabled.
void CustomWidget::switchCustomLogical(bool checked)
{
    if (!m_data)
        return;
    m_data->isLogicSelect = checked;
    ui->widget_custom_logical->setVisible(checked);
    // The loops run over a copy, because a slot reached by the signals could change the list in
    // m_data during the iteration.
    const LogicList logics = m_data->listCustomLogicalData;
    if (checked) {
        for (const CustomLogicalData &logic : logics) {
            if (logic.enable)
                addTool(toolItemFromCustomLogic(logic));
        }
    } else {
        // All entries are erased before the first removal signal, so a slot that reads the tool
        // list finds none of these logics left. The list is searched by uuid, but the signal names
        // the tool by its stored name.
        for (const CustomLogicalData &logic : logics)
            eraseTools(logic.uuid);
        for (const CustomLogicalData &logic : logics)
            Q_EMIT signalRemoveToolIntoStateView(logic.customLogicName);
    }
    Q_EMIT signalUpdateOutputFormat();
    Q_EMIT signalUpdateImageRename();
}

void CustomWidget::updateCustomLogicalSwitch(int index, bool enable)
{
    if (!m_data)
        return;
    for (CustomLogicalData &logic : m_data->listCustomLogicalData) {
        // The range test comes before the match, so an index outside 1 to 4 on an earlier entry
        // ends the call with nothing changed and nothing signalled.
        if (logic.index < 1 || logic.index > 4)
            return;
        if (logic.index != index)
            continue;
        logic.enable = enable;
        if (enable) {
            addTool(toolItemFromCustomLogic(logic));
        } else {
            eraseTools(logic.uuid);
            Q_EMIT signalRemoveToolIntoStateView(logic.customLogicName);
        }
        Q_EMIT signalUpdateOutputFormat();
        Q_EMIT signalUpdateImageRename();
        return;
    }
}

// Opens the detail page for one logic: reloads the working copy, lists what it may use as rows,
// then checks the radios from the stored associations. An unknown index returns silently, and a
// disabled logic gives a message and leaves the main page in place.
void CustomWidget::displayCustomLogicalDetailTable(int index)
{
    if (!m_data)
        return;
    // Starting from a fresh copy drops whatever an earlier edit left in m_logics without
    // confirming it.
    m_logics = m_data->listCustomLogicalData;
    const auto edited = std::find_if(m_logics.begin(), m_logics.end(),
                                     [index](const CustomLogicalData &logic) { return logic.index == index; });
    if (edited == m_logics.end())
        return;
    if (!edited->enable) {
        DrvMessageBox::showMessage(nullptr, QCoreApplication::translate("dravel::om::CustomWidget", "请先打开使能开关"),
                                   1, 0, QString(), true);
        return;
    }
    showDetailPage(ui->widget_customLogical_detail);
    clearAssociateTable();

    QVector<QPair<QString, QString>> candidates;
    bool indexesValid = true;
    if (const std::vector<ToolItem> *tools = toolList()) {
        for (const ToolItem &tool : *tools) {
            // Tools of types 3 and 4 are left out here; the loops below offer custom logics and
            // number sortings under their own conditions.
            if (tool.outputToolType != 3 && tool.outputToolType != 4)
                candidates.append({ QString::fromStdString(tool.uuid), shownToolName(tool.name) });
        }
    }
    for (const CustomLogicalData &logic : m_logics) {
        if (logic.index < 0 || logic.index > 4) {
            indexesValid = false;
            break;
        }
        // Only enabled logics with a lower index are offered: logic 3 may use 1 and 2, but neither
        // itself nor 4. This keeps logics from depending on each other in a circle.
        if (logic.index < index && logic.enable)
            candidates.append(
                { QString::fromStdString(logic.uuid),
                  QCoreApplication::translate("dravel::om::CustomWidget", "逻辑") + QString::number(logic.index) });
    }
    if (m_data->isNumberSortingSelect) {
        for (const NumberSortingData &sorting : m_data->listNumberSortingData) {
            if (sorting.index < 1 || sorting.index > 4 || !sorting.enable)
                continue;
            const QString uuid = QString::fromStdString(sorting.uuid);
            const QString rank = QCoreApplication::translate("dravel::om::CustomWidget", "<排名%1>").arg(sorting.index);
            candidates.append(
                { uuid, QCoreApplication::translate("dravel::om::CustomWidget", "%1运行结果").arg(rank) });
            // Each source adds one check result next to the sorting's own result. A sorting with
            // uuid "a" and two sources gives the keys "a", "a-1" and "a-2". The numbers start at
            // 1, and saving stores these keys as tool uuids, so changing their form would break
            // the match with stored associations.
            for (int check = 1; check <= sorting.sourceList.size(); ++check)
                candidates.append(
                    { QStringLiteral("%1-%2").arg(uuid).arg(check),
                      QCoreApplication::translate("dravel::om::CustomWidget", "%1校验结果%2").arg(rank).arg(check) });
        }
    }
    // One index outside 0 to 4 leaves the table without rows, including the rows for ordinary
    // tools.
    if (indexesValid) {
        for (const auto &[key, text] : qAsConst(candidates))
            addAssociateRow(key, text);
    }

    ui->label_logical_name->setText(QCoreApplication::translate("dravel::om::CustomWidget", "逻辑")
                                    + QString::number(index));
    // The property, not the caption, tells saveCustomLogicalDetail which logic is open; the
    // language change reads it too.
    ui->label_logical_name->setProperty("logical_index", index);
    const int logicalType = static_cast<int>(edited->logicalType);
    if (logicalType == 0)
        ui->pushButton_custom_logical_and->setChecked(true);
    else if (logicalType == 1)
        ui->pushButton_custom_logical_or->setChecked(true);
    // Runs after the rows exist, since it only checks radios in them. A stored association without
    // a matching row has no effect here, and the next save drops it because the list is rebuilt
    // from the rows.
    for (const AssociatedTool &associated : edited->assiociateToolList) {
        if (!associated.toolUuid.empty())
            checkAssociateRadio(QString::fromStdString(associated.toolUuid), static_cast<int>(associated.useType));
    }
}

void CustomWidget::clearAssociateTable()
{
    ui->tableWidget_associate_tools->setRowCount(0);
    // The groups are children of this widget, not of the table, so removing the rows does not
    // delete them. qDeleteAll leaves the dead pointers in the list, hence the clear.
    qDeleteAll(m_associateGroups);
    m_associateGroups.clear();
}

// Adds a row with three exclusive radios, the first one checked, so a row without a stored
// association counts as not used. The key is kept on each radio and becomes the tool uuid when the
// row is saved.
void CustomWidget::addAssociateRow(const QString &key, const QString &text)
{
    QTableWidget *table = ui->tableWidget_associate_tools;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, cellRowHeight);
    table->setItem(row, 0, makeCenteredItem(QString::number(row + 1)));
    table->setItem(row, 1, makeCenteredItem(text));
    auto *group = new QButtonGroup(this);
    // Each radio sits in its own cell container, so auto-exclusivity, which works among radios
    // with the same parent, does not reach across the row; the group provides it.
    group->setExclusive(true);
    m_associateGroups.append(group);
    for (int use = 0; use < 3; ++use) {
        QRadioButton *radio = nullptr;
        table->setCellWidget(row, firstRadioColumn + use, makeCellSwitch(use == 0, &radio));
        radio->setObjectName(QLatin1String(radioNames[use]));
        radio->setAutoExclusive(true);
        radio->setProperty("use_type", use);
        radio->setProperty("row_uuid", key);
        setStyleHook(radio, "original");
        group->addButton(radio, use);
    }
    // idClicked follows user clicks only. Radios checked from code, as in checkAssociateRadio, do
    // not start a save, which would otherwise rewrite the list while
    // displayCustomLogicalDetailTable is still reading it.
    connect(group, &QButtonGroup::idClicked, this, [this] { saveCustomLogicalDetail(); });
}

// Uses the stored type as a position among the radios, so the UseType values have to run 0 not
// used, 1 used, 2 inverted, as the save writes them. Other values leave the row as it is.
void CustomWidget::checkAssociateRadio(const QString &key, int useType)
{
    QTableWidget *table = ui->tableWidget_associate_tools;
    for (int row = 0; row < table->rowCount(); ++row) {
        QRadioButton *radios[3] = { rowRadio(table, row, 0), rowRadio(table, row, 1), rowRadio(table, row, 2) };
        if (!radios[0] || !radios[1] || !radios[2]) {
            QLOG_DEBUG() << "radio pointer is nullptr";
            return;
        }
        if (radios[0]->property("row_uuid").toString() == key && useType >= 0 && useType <= 2)
            radios[useType]->setChecked(true);
    }
}

// Rebuilds the open logic in m_logics from the widgets: one association per row, unused ones
// included. It runs on each radio click and again on OK; m_data is not touched.
void CustomWidget::saveCustomLogicalDetail()
{
    const int index = ui->label_logical_name->property("logical_index").toInt();
    const auto edited = std::find_if(m_logics.begin(), m_logics.end(),
                                     [index](const CustomLogicalData &logic) { return logic.index == index; });
    if (edited == m_logics.end())
        return;
    edited->assiociateToolList.clear();
    // Anything but "and" is saved as type 1. A click on the and/or buttons starts no save in
    // initConnections, so the choice is picked up with the next radio click or on OK.
    edited->logicalType = static_cast<LogicalType>(ui->pushButton_custom_logical_and->isChecked() ? 0 : 1);
    QTableWidget *table = ui->tableWidget_associate_tools;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QRadioButton *notUse = rowRadio(table, row, 0);
        const QRadioButton *normalUse = rowRadio(table, row, 1);
        if (!notUse || !normalUse) {
            QLOG_DEBUG() << "radio pointer is nullptr";
            return;
        }
        AssociatedTool associated;
        associated.toolUuid = notUse->property("row_uuid").toString().toStdString();
        associated.useType = notUse->isChecked() ? UseType::NotUsed
            : normalUse->isChecked()             ? UseType::Used
                                                 : UseType::UsedInverted;
        edited->assiociateToolList.append(associated);
    }
}

// Changes only the radios. Checking them from code sends no click, so m_logics keeps the old
// associations until OK or another radio click saves, and Cancel can still bring them back.
void CustomWidget::clearCustomLogicalDetail()
{
    QTableWidget *table = ui->tableWidget_associate_tools;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QRadioButton *notUse = rowRadio(table, row, 0))
            notUse->setChecked(true);
    }
}

void CustomWidget::confirmCustomLogicalDetail()
{
    // Needed even though radio clicks save as they happen: a clear or a changed and/or choice is
    // so far only in the widgets.
    saveCustomLogicalDetail();
    leaveDetailPage();
    if (m_data)
        m_data->listCustomLogicalData = m_logics;
}

// Restores the working copy, since radio clicks have already changed it; without data the copy
// stays as edited.
void CustomWidget::cancelCustomLogicalDetail()
{
    leaveDetailPage();
    if (m_data)
        m_logics = m_data->listCustomLogicalData;
}

// Keeps, in their old order, the associations whose uuid is still in the tool list, and changes
// only the working copy. Without a device the empty list applies, so no association remains.
void CustomWidget::purgeCustomLogicAssociations()
{
    const std::vector<ToolItem> noTools;
    // Both choices are existing lists, so the reference binds without a copy; noTools has to be a
    // named variable to live as long as the reference.
    const std::vector<ToolItem> &tools = toolList() ? *toolList() : noTools;
    for (CustomLogicalData &logic : m_logics) {
        QVector<AssociatedTool> kept;
        for (const AssociatedTool &associated : qAsConst(logic.assiociateToolList)) {
            if (std::any_of(tools.begin(), tools.end(),
                            [&associated](const ToolItem &tool) { return tool.uuid == associated.toolUuid; }))
                kept.append(associated);
        }
        logic.assiociateToolList = kept;
    }
}

} // namespace dravel::om
