// The editor of the rule that names saved images: the switch, the separator, the add menu and the parts' table.
#include "outputformat/imagerenamewidget.h"

#include "ui_imagerenamewidget.h"

#include "outputformat/addlimit.h"
#include "outputformat/columnroom.h"
#include "outputformat/dialogflags.h"
#include "outputformat/editorcells.h"
#include "outputformat/installutils.h"
#include "outputformat/pagebackground.h"
#include "outputformat/shownnames.h"
#include "outputformat/targetgroups.h"

#include "outputmodel/cataloguenames.h"
#include "outputmodel/catalogues.h"
#include "outputmodel/outputitemcatalogue.h"

#include "model/listlimits.h"
#include "model/tooltyperecord.h"
#include "model/xenum_output.h"

#include "widgets/wholewordsdelegate.h"

#include "core/logger.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QUuid>

#include <algorithm>
#include <optional>

namespace dravel::om {

namespace {

using Item = XEnum::OutputItem;

// The macro only marks the text for the translation tools; the pointer still holds the source
// words. The same constant therefore serves twice: translated as the menu text, and untranslated
// as the name stored in the rule.
const char *const customStringName = QT_TRANSLATE_NOOP("dravel::om::ImageRenameWidget", "自定义字符串");
// %1 takes the check's number, which starts at 0: for check 2 the stored name is "第2项目校验结果" in any
// interface language.
const char *const rankCheckName = QT_TRANSLATE_NOOP("dravel::om::ImageRenameWidget", "第%1项目校验结果");

// Room between the page's edges and its rows, as on the basic page.
constexpr int PageSideMargin = 10;

// Turns an item's name from the catalogues into its enum number. An unknown name gives -1, which
// is still a valid property value, so addToolPart does not mistake such an entry for a rank check.
int itemValue(const QString &name)
{
    const auto value = XEnum::findValue<Item>(name);
    return value ? static_cast<int>(*value) : -1;
}

// Looks for an item's name anywhere inside the key, not for equality, because a custom string's
// key is the item name followed by a generated uuid.
bool uuidNamesAny(const std::string &toolUuid, std::initializer_list<Item> items)
{
    const QString uuid = QString::fromStdString(toolUuid);
    return std::any_of(items.begin(), items.end(),
                       [&uuid](Item item) { return uuid.contains(XEnum::toQString(item)); });
}

// Parts that belong to no tool carry the item's name in toolUuid, and that is what is recognised.
// partText shows these parts without a tool name in front.
bool isSystemPart(const std::string &toolUuid)
{
    return uuidNamesAny(toolUuid,
                        { Item::SystemYearMonthDay, Item::SystemHourMinuteSecond, Item::SystemMillisecond,
                          Item::ImageNumber, Item::ProjectOKNG, Item::ImageType });
}

// Custom strings and symbols are kept like the system values but are not counted among them, so
// partText still treats them as ordinary parts. refreshTable relies on this test to keep parts
// whose key matches no tool of the device.
bool keepsWithoutTool(const std::string &toolUuid)
{
    return uuidNamesAny(toolUuid, { Item::CustomString, Item::Symbol }) || isSystemPart(toolUuid);
}

// Hangs the tool's identity on the menu itself, where addToolPart reads it from the parent of the
// triggered action. Properties are not inherited by submenus, so each submenu that directly holds
// actions needs its own call.
void setToolProperties(QMenu *menu, const QString &name, const ToolItem &tool)
{
    menu->setProperty("tool_uuid", QString::fromStdString(tool.uuid));
    menu->setProperty("tool_name", name);
    menu->setProperty("tool_type", QString::fromStdString(tool.type));
}

// Splits what the user reads from what gets stored: the action's text is prepared for a menu,
// while itemName keeps the name that goes into the rule. Code that builds a part must read
// itemName, not the text.
QAction *addItemAction(QMenu *menu, const QString &text, int formatType, const QString &itemName)
{
    QAction *action = menu->addAction(literalMenuTitle(text));
    action->setProperty("format_type", formatType);
    action->setProperty("itemName", itemName);
    return action;
}

} // namespace

// Sets up the form and the table only. The rule, the menu and the rows arrive with setViewData,
// and the form's controls stay without effect on the rule until connectSignals is called.
ImageRenameWidget::ImageRenameWidget(bool asDialog, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImageRenameWidget)
{
    ui->setupUi(this);
    showPageBackgroundThrough(this);
    applyDialogFlags(this, asDialog);
    // The form lays its rows against both edges of the page; they keep the room the basic page's rows keep.
    QMargins margins = ui->verticalLayout_5->contentsMargins();
    margins.setLeft(PageSideMargin);
    margins.setRight(PageSideMargin);
    ui->verticalLayout_5->setContentsMargins(margins);

    QTableWidget *table = ui->tableWidget_imageRename;
    // The columns must exist before the header labels are set, since QTableWidget drops labels
    // beyond its column count.
    table->setColumnCount(2);
    setTableHeaders();
    table->setStyleSheet(QStringLiteral("padding-left:0px;padding-right:0px;padding-top:0px;padding-bottom:0px;"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setFixedHeight(cellRowHeight);
    table->verticalHeader()->hide();
    table->setColumnWidth(0, 244);
    table->setColumnWidth(1, 100);
    // The edit column keeps its 100 pixels and the content column takes the width that is left.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    table->setShowGrid(false);
    // A part of a tool's target reads long in some languages: it wraps between words, and the page asks its column
    // for the room of every part on one line.
    table->setWordWrap(true);
    // A view does not take ownership of its delegate, so the table is passed as the parent that
    // deletes it.
    table->setItemDelegate(new WholeWordsDelegate(table));
    table->verticalHeader()->setMinimumSectionSize(cellRowHeight);
    // Rows grow when a part wraps onto several lines; the minimum section size set above keeps
    // short ones at the common row height.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    new ColumnRoom(table, { 0 }, this);
}

// Called by the constructor and again after each change of language, because the labels are set in
// code and retranslateUi knows nothing of them.
void ImageRenameWidget::setTableHeaders()
{
    ui->tableWidget_imageRename->setHorizontalHeaderLabels(
        { QCoreApplication::translate("dravel::om::ImageRenameWidget", "内容"),
          QCoreApplication::translate("dravel::om::ImageRenameWidget", "编辑") });
}

// Form texts and headers are renewed at once. Menu and rows are rebuilt only when a rule is shown;
// otherwise the next setViewData builds them in the new language. Rebuilding goes through
// refreshTable, so it can also drop parts of vanished tools.
void ImageRenameWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    setTableHeaders();
    // The insert menu and the rows hold the catalogues' names of the previous language.
    if (m_data) {
        rebuildAddMenu();
        refreshTable();
    }
}

ImageRenameWidget::~ImageRenameWidget()
{
    delete ui;
}

// Both pointers are stored before anything is rebuilt, as the menu reads the device and the table
// reads both. Either may be null: without a rule the table stays empty, without a device the menu
// offers no tools. The change signal can already fire during this call, when refreshTable drops
// parts.
void ImageRenameWidget::setViewData(ImageRenameData *data, DeviceTools *currentDevice)
{
    m_data = data;
    m_currentDevice = currentDevice;
    rebuildAddMenu();
    refreshTable();
}

// Drops the earlier connections first, so a repeated call does not make one click count twice. The
// handlers read m_data when they run, so a later setViewData needs no new connections. The menu's
// actions and the rows' buttons are connected where they are created and are not affected by
// disconnectSignals.
void ImageRenameWidget::connectSignals()
{
    disconnectSignals();
    // clicked comes only from the user, so the setChecked call in refreshTable does not write back
    // into the rule.
    m_connections.append(connect(ui->radioButton_imageRenameEnable, &QRadioButton::clicked, this, [this](bool on) {
        if (!m_data)
            return;
        m_data->isRenameSelect = on;
        ui->widget_imageRenameSetting->setVisible(on);
        emitChanged();
    }));
    // currentIndexChanged also fires when code moves the index, which is why refreshTable blocks
    // the box while it shows the stored separator.
    m_connections.append(connect(ui->comboBox_imageRenameSeparator, qOverload<int>(&QComboBox::currentIndexChanged),
                                 this, [this](int index) {
                                     if (!m_data)
                                         return;
                                     m_data->imageRenameSeparator = index;
                                     emitChanged();
                                 }));
    // The menu is looked up at the click, not captured, because rebuildAddMenu replaces it with a
    // new object.
    m_connections.append(connect(ui->pushButton_imageRenameAddFormat, &QPushButton::clicked, this,
                                 [this] { popUpUnder(ui->pushButton_imageRenameAddFormat, m_addMenu); }));
}

// Clearing the list after disconnecting leaves it ready for connectSignals and keeps used handles
// from piling up.
void ImageRenameWidget::disconnectSignals()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

// Sends the whole rule, not the difference, so it has to be called after the change has been
// written to m_data. Without a rule it stays silent.
void ImageRenameWidget::emitChanged()
{
    if (m_data)
        Q_EMIT signalImageRenameChanged(m_data->isRenameSelect, m_data->imageRenameSeparator,
                                        m_data->listImageRenameFormatData);
}

// Builds the menu from nothing in three groups: system values, one submenu per tool, and the
// custom string. The actions are gathered in two lists because the handler differs: a system entry
// carries its key itself, a tool entry finds it on its parent menu.
void ImageRenameWidget::rebuildAddMenu()
{
    // Deleting the menu also deletes its submenus and actions, and with them their connections.
    // Deleting null on the first call does nothing.
    delete m_addMenu;
    m_addMenu = new QMenu(this);
    m_addMenu->setStyleSheet(QStringLiteral("background-color:#1D2835;"));

    QList<QAction *> systemActions;
    const OriginalToolOutputField *original = OriginalToolOutputField::instance();
    for (const auto &[display, key] : original->systemItems) {
        QAction *action = addItemAction(m_addMenu, display, itemValue(key), original->ownName(display));
        // A system value has no tool, so its item name takes the place of the tool's uuid.
        // isSystemPart and keepsWithoutTool look for that name later.
        action->setProperty("tool_uuid", key);
        systemActions.append(action);
    }

    QList<QAction *> toolActions;
    if (m_currentDevice) {
        for (const ToolItem &tool : m_currentDevice->tools) {
            // The tool's stored name goes into the property and from there into the rule; only the
            // menu title uses the shown form.
            const QString name = QString::fromStdString(tool.name);
            QMenu *toolMenu = m_addMenu->addMenu(literalMenuTitle(shownToolName(tool.name)));
            setToolProperties(toolMenu, name, tool);
            toolMenu->setProperty("tool_mode", tool.mode);
            fillToolMenu(toolMenu, tool, toolActions);
        }
    }

    QAction *custom
        = addItemAction(m_addMenu, QCoreApplication::translate("dravel::om::ImageRenameWidget", customStringName),
                        static_cast<int>(Item::CustomString), QString::fromUtf8(customStringName));
    // The uuid is made once per menu, so two custom strings added from the same menu share this
    // key. They are told apart by the part's own uuid, which addSystemPart generates for each.
    custom->setProperty("tool_uuid", XEnum::toQString(Item::CustomString) + QUuid::createUuid().toString());
    systemActions.append(custom);

    // Capturing the action is sound because it is also the sender: the connection ends when the
    // action is deleted.
    for (QAction *action : qAsConst(systemActions))
        connect(action, &QAction::triggered, this, [this, action] { addSystemPart(action); });
    for (QAction *action : qAsConst(toolActions))
        connect(action, &QAction::triggered, this, [this, action] { addToolPart(action); });
}

// Fills one tool's submenu with its plain results, then its targets, then its rank checks. New
// actions are only appended to toolActions; the caller connects them. Each action must be a direct
// child of a menu that went through setToolProperties, or addToolPart finds no tool name and uuid.
void ImageRenameWidget::fillToolMenu(QMenu *toolMenu, const ToolItem &tool, QList<QAction *> &toolActions)
{
    const QString name = QString::fromStdString(tool.name);
    const QString type = QString::fromStdString(tool.type);
    const OriginalToolOutputField *original = OriginalToolOutputField::instance();
    const ToolTypes::ToolTypeRecord &record = ToolTypes::record(type);
    OutputItemList attributes = original->itemsByToolType.value(type);
    // For such types one list holds the items of both modes, the first mode's items in front. With
    // a split at 2 and five items, mode 0 offers items 0 and 1, and any other mode offers items 2
    // to 4. Types without a split offer the whole list.
    if (const std::optional<int> firstMode = record.namingItemsInFirstMode)
        attributes = tool.mode == 0 ? attributes.mid(0, *firstMode) : attributes.mid(*firstMode);
    for (const auto &[display, key] : qAsConst(attributes))
        toolActions.append(addItemAction(toolMenu, display, itemValue(key), original->ownName(display)));

    // Only types with a target group get these submenus, and a target count of 0 adds none. The
    // levels are target, item and coordinate type.
    if (const std::optional<TargetGroup> targets = renameTargetGroup(type)) {
        const CoordinateOutputField *coordinates = CoordinateOutputField::instance();
        for (int target = 1; target <= tool.targetNumHigh; ++target) {
            const QString title = targets->label + QString::number(target);
            // The title above uses the label of the interface language, the stored name uses the
            // group's own label. Mixing them would put translated words into the rule.
            const QString targetName = storedTargetName(name, targets->ownLabel, target);
            QMenu *targetMenu = toolMenu->addMenu(title);
            setToolProperties(targetMenu, targetName, tool);
            for (const auto &[display, key] : targets->items) {
                QLOG_DEBUG() << "pair.second is:" << key;
                // This item has no coordinate types, so it becomes an entry directly under the
                // target instead of a further submenu.
                if (key == XEnum::toQString(Item::SubStatus)) {
                    QAction *action = addItemAction(targetMenu, display, static_cast<int>(Item::SubStatus),
                                                    coordinates->ownName(display));
                    // Titles count targets from 1, the stored index from 0: the entry under target
                    // 3 stores 2.
                    action->setProperty("subitem_index", target - 1);
                    toolActions.append(action);
                    continue;
                }
                QMenu *attrMenu = targetMenu->addMenu(literalMenuTitle(display));
                // The actions below have this menu as their parent, so it repeats the target's
                // name and the tool's uuid; those on the target menu would not be found.
                setToolProperties(attrMenu, targetName, tool);
                for (int coordinate = 0; coordinate < coordinates->coordinateTypes.size(); ++coordinate) {
                    // The stored name keeps the item and the coordinate type in the program's own words; the menu
                    // shows them in the interface's language.
                    const QString system = coordinates->coordinateTypes.at(coordinate);
                    // The shown name falls back to the program's own word when the list of
                    // translated names is shorter than the list of types.
                    QAction *action
                        = addItemAction(attrMenu, coordinates->coordinateTypeNames.value(coordinate, system),
                                        itemValue(key), coordinates->ownName(display) + system);
                    action->setProperty("subitem_index", target - 1);
                    // The position in coordinateTypes is what the part stores as coordinateIndex,
                    // so reordering that list would change the meaning of saved rules.
                    action->setProperty("coordinate_type", coordinate);
                    toolActions.append(action);
                }
            }
        }
    }

    // Rank checks are numbered from 0: with three sorting sources the entries are 0, 1 and 2. With
    // none the submenu is there but empty.
    if (record.outputRankChecks) {
        const QString title = QCoreApplication::translate("dravel::om::ImageRenameWidget", "名次校验");
        QMenu *rankMenu = toolMenu->addMenu(title);
        setToolProperties(rankMenu, storedRankChecksName(name), tool);
        QLOG_DEBUG() << "sourceNUm is:" << tool.sortingSourceNum;
        for (int check = 0; check < tool.sortingSourceNum; ++check) {
            // This action is made without addItemAction on purpose of its missing format_type:
            // addToolPart recognises a rank check by the absence of that property.
            QAction *action = rankMenu->addAction(
                QCoreApplication::translate("dravel::om::ImageRenameWidget", rankCheckName).arg(check));
            action->setProperty("itemName", QString::fromUtf8(rankCheckName).arg(check));
            action->setProperty("subitem_index", check);
            toolActions.append(action);
        }
    }
}

// Builds a part from an action that carries its own key. The item's name also serves as the tool
// name, since there is no tool to name.
void ImageRenameWidget::addSystemPart(const QAction *action)
{
    ImageRenameFormatData part;
    part.toolUuid = action->property("tool_uuid").toString().toStdString();
    part.toolName = action->property("itemName").toString().toStdString(); // the text without the escaped "&"
    // The fresh uuid identifies this one part. The same item can be added several times, and
    // editing or deleting a row still finds the right one.
    part.uuid = QUuid::createUuid().toString().toStdString();
    part.formatItemType = action->property("format_type").toInt();
    part.formatItemName = action->property("itemName").toString().toStdString();
    appendPart(part);
}

// Takes the tool from the parent menu and the item from the action. Reading only the direct parent
// is what lets a part under a target carry the target's name instead of the plain tool name.
void ImageRenameWidget::addToolPart(const QAction *action)
{
    const QObject *menu = action->parent();
    ImageRenameFormatData part;
    part.toolName = menu->property("tool_name").toString().toStdString();
    part.toolUuid = menu->property("tool_uuid").toString().toStdString();
    QLOG_DEBUG() << "tool_name is:" << QString::fromStdString(part.toolName);
    QLOG_DEBUG() << "tool_uuid is:" << QString::fromStdString(part.toolUuid);
    part.uuid = QUuid::createUuid().toString().toStdString();
    // Actions that lack one of these properties yield 0, because an invalid variant converts to 0.
    // Plain results of a tool therefore store 0 for both indices.
    part.formatSubitemIndex = action->property("subitem_index").toInt();
    part.coordinateIndex = action->property("coordinate_type").toInt();
    if (action->property("format_type").isValid()) {
        part.formatItemType = action->property("format_type").toInt();
        part.formatItemName = action->property("itemName").toString().toStdString();
    } else {
        // A rank check: the check's number is what its row shows.
        part.formatItemType = static_cast<int>(Item::NumberSortingCheck);
        part.formatItemIndex = part.formatSubitemIndex;
        part.formatItemName = action->property("itemName").toString().toStdString();
    }
    appendPart(part);
}

// The single way a new part enters the rule, for system and tool entries alike. The limit is
// tested before the row is added, so a refused part leaves neither a row nor an entry, and no
// signal. The signal comes last so that the list it carries includes the new part.
void ImageRenameWidget::appendPart(const ImageRenameFormatData &part)
{
    if (!m_data
        || refusedAtLimit(std::size_t(m_data->listImageRenameFormatData.size()), XStruct::MaxImageRenameParts, this))
        return;
    addRow(part);
    m_data->listImageRenameFormatData.append(part);
    emitChanged();
}

// The form depends on the item index. For tool T and item X, index -1 gives "X", 0 gives "<T>X",
// and any other index gives "<T><X>XYZW". System values show as "X" whatever their index.
QString ImageRenameWidget::partText(const ImageRenameFormatData &part)
{
    const bool rankCheck = part.formatItemType == static_cast<int>(Item::NumberSortingCheck);
    const QString item = rankCheck
        ? QCoreApplication::translate("dravel::om::ImageRenameWidget", "第%1项校验结果").arg(part.formatItemIndex)
        : shownOutputItemName(QString::fromStdString(part.formatItemName));
    // A rank check's index is its number and already stands in the text. Setting n to 0 keeps
    // check 2 of tool T at "<T>第2项校验结果" instead of the coordinate form.
    const int n = rankCheck ? 0 : part.formatItemIndex;
    const QString toolName = shownToolName(part.toolName);
    if (isSystemPart(part.toolUuid) || n == -1)
        return item;
    // Both values go into one arg call, so a "%2" inside a tool's name is not taken for a
    // placeholder.
    if (n == 0)
        return QStringLiteral("<%1>%2").arg(toolName, item);
    return QStringLiteral("<%1><%2>XYZW").arg(toolName, item);
}

// Adds a row at the end of the table and leaves the rule untouched; appendPart and refreshTable
// keep the two in step. A part without a uuid gets no row, because the row's controls could not
// find their part again.
void ImageRenameWidget::addRow(const ImageRenameFormatData &part)
{
    if (part.uuid.empty())
        return;
    QTableWidget *table = ui->tableWidget_imageRename;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, cellRowHeight);
    const QString key = QString::fromStdString(part.uuid);
    // A custom string is edited in the row itself, so its cell holds a line edit instead of the
    // text from partText. The table owns the widget once it is set.
    if (part.formatItemType == static_cast<int>(Item::CustomString)) {
        auto *edit = new QLineEdit(QString::fromStdString(part.customString));
        edit->setObjectName(QStringLiteral("customStringLineEdit"));
        edit->setProperty("row_uuid", key);
        setStyleHook(edit, "insert");
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            if (!m_data)
                return;
            const std::string uuid = edit->property("row_uuid").toString().toStdString();
            // The part is searched by uuid at the moment of writing. A pointer or index captured
            // with the row could point elsewhere after parts were added or removed.
            for (ImageRenameFormatData &stored : m_data->listImageRenameFormatData) {
                if (stored.uuid == uuid)
                    stored.customString = edit->text().toStdString();
            }
        });
        table->setCellWidget(row, 0, edit);
    } else {
        const QString text = partText(part);
        QLOG_DEBUG() << "getDataText dataIndexString is:" << text;
        table->setItem(row, 0, makeCenteredItem(text));
    }
    // An empty item under the button's cell widget marks the row. Row numbers shift when earlier
    // rows are deleted, but the item's address stays the same, and deletePart compares against it.
    auto *anchor = new QTableWidgetItem;
    table->setItem(row, 1, anchor);
    QPushButton *remove = nullptr;
    table->setCellWidget(row, 1, makeCellButton(deleteIconPath(), &remove));
    remove->setProperty("row_uuid", key);
    remove->setProperty("row_pointer", QVariant::fromValue(static_cast<void *>(anchor)));
    connect(remove, &QPushButton::clicked, this, [this, remove] { deletePart(remove); });
}

// Removes the row by its anchor item and the part by its uuid. The two searches are independent,
// so the table and the list need not have matching positions. A part that is no longer in the rule
// takes its row with it but causes no signal.
void ImageRenameWidget::deletePart(QWidget *button)
{
    QTableWidget *table = ui->tableWidget_imageRename;
    const auto *anchor = static_cast<QTableWidgetItem *>(button->property("row_pointer").value<void *>());
    // Read before the row is removed, because the table gives up the row's cell widget, and this
    // button with it, along with the row.
    const std::string uuid = button->property("row_uuid").toString().toStdString();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 1) == anchor) {
            table->removeRow(row);
            break;
        }
    }
    if (!m_data)
        return;
    ImageRenameFormatDataList &parts = m_data->listImageRenameFormatData;
    const auto found = std::find_if(parts.begin(), parts.end(),
                                    [&uuid](const ImageRenameFormatData &part) { return part.uuid == uuid; });
    if (found == parts.end())
        return;
    parts.erase(found);
    emitChanged();
}

// Rebuilds rows and controls from the rule and cleans the rule on the way. For parts A, B and C
// where B's tool is gone, the rows are A and C, the rule keeps A and C, and one signal is sent.
// Without a rule the table is emptied and the other controls keep their state.
void ImageRenameWidget::refreshTable()
{
    ui->tableWidget_imageRename->setRowCount(0);
    if (!m_data)
        return;
    QLOG_DEBUG() << "m_imageRenameViewPtr->isRenameSelect is:" << m_data->isRenameSelect;
    ui->radioButton_imageRenameEnable->setChecked(m_data->isRenameSelect);
    ui->widget_imageRenameSetting->setVisible(m_data->isRenameSelect);
    {
        const QSignalBlocker blocker(ui->comboBox_imageRenameSeparator);
        ui->comboBox_imageRenameSeparator->setCurrentIndex(m_data->imageRenameSeparator);
    }

    // The loop walks a copy, because the body erases from the stored list and an iterator into
    // that list would no longer hold.
    const ImageRenameFormatDataList parts = m_data->listImageRenameFormatData;
    for (const ImageRenameFormatData &part : parts) {
        QLOG_DEBUG() << "imageRenameData.toolName is" << QString::fromStdString(part.toolName);
        // Without a device nothing tells a vanished tool from an unknown one: every part stays.
        const bool toolPresent = !m_currentDevice
            || std::any_of(m_currentDevice->tools.begin(), m_currentDevice->tools.end(),
                           [&part](const ToolItem &tool) { return tool.uuid == part.toolUuid; });
        // System values, custom strings and symbols match no tool of the device, so the second
        // test is what saves them from being dropped.
        if (toolPresent || keepsWithoutTool(part.toolUuid)) {
            addRow(part);
            continue;
        }
        QLOG_DEBUG() << "imageRenameFormatData.toolUuid" << QString::fromStdString(part.toolUuid) << part.formatItemType
                     << QString::fromStdString(part.uuid);
        ImageRenameFormatDataList &stored = m_data->listImageRenameFormatData;
        const auto found = std::find_if(stored.begin(), stored.end(), [&part](const ImageRenameFormatData &other) {
            return other.uuid == part.uuid;
        });
        if (found != stored.end())
            stored.erase(found);
        // Sent inside the loop after each removal, with the list as it stands at that moment; rows
        // for later parts are not there yet.
        emitChanged();
    }
}

} // namespace dravel::om
