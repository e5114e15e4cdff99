// The discovered-device list page: form, table, rows, state icons, tool tip and column fitting.
#include "discovery/formequipmentlist.h"

#include "devicerecord/devicerecordresources.h"
#include "discovery/devicestatewords.h"
#include "discovery/equipmentaccesscheck.h"
#include "discovery/equipmentbutton.h"
#include "discovery/equipmentlistcolumns.h"
#include "discovery/equipmentlistwidget.h"
#include "discovery/equipmentrowactions.h"
#include "widgets/repolish.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include "ui_formequipmentlist.h"

namespace {

// Shows the discovered devices as table rows and keeps them in step with lists that share the row
// number as index: records, texts, connect texts and button flags. A new row starts with text
// items; its state and button cells are built once it comes near the visible part, and
// updateDeviceRow then sets what differs. Clicks go to EquipmentRowActions, which calls back
// through the page's IEquipmentRowHost side. The table sets the column widths, while
// EquipmentListColumns names the columns to hide. A language change fetches new words and carries
// the shown states over.
const char transparentCell[] = "border-image: url();";
const QString margin = QStringLiteral("  "); // frames the texts of a new row

} // namespace

// The row actions receive this page while it is still being built; they just store the reference
// and call nothing through it before a button is used.
FormEquipmentlist::FormEquipmentlist(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormEquipmentlist)
    , m_accessCheck(std::make_unique<EquipmentAccessCheck>())
    , m_rowActions(std::make_unique<EquipmentRowActions>(static_cast<IEquipmentRowHost &>(*this)))
{
    registerEquipmentInfoMetaTypes();
    // Has to come before the icons are loaded, since they are read from the registered resources.
    initDeviceRecordResources();
    ui->setupUi(this);
    // Needs the table that setupUi has created. The width is handed over by reference, so what
    // adjustColumns writes later is seen without another call.
    m_columns = std::make_unique<EquipmentListColumns>(*ui->twDev, m_availableWidth);
    // The words must be there before initTable, which sets the header labels from them.
    m_words.fetch();
    m_icons.load();
    initTable();

    m_ageingTimer = new QTimer(this);
    m_ageingTimer->setInterval(AgeingIntervalMs);
    connect(m_ageingTimer, &QTimer::timeout, this, &FormEquipmentlist::ageDevices);
    m_ageingTimer->start();
}

FormEquipmentlist::~FormEquipmentlist()
{
    // Frees the struct of pointers; the widgets are children of the page and go with it.
    delete ui;
}

void FormEquipmentlist::setUpgradeDialogFactory(UpgradeDialogFactory factory)
{
    m_rowActions->setUpgradeDialogFactory(std::move(factory));
}

void FormEquipmentlist::setUnlockPrompt(UnlockPrompt prompt)
{
    m_accessCheck->setUnlockPrompt(std::move(prompt));
}

void FormEquipmentlist::setAccessCheckWaitMs(int ms)
{
    m_accessCheck->setWaitMs(ms);
}

void FormEquipmentlist::initTable()
{
    QTableWidget *table = ui->twDev;
    connect(table, &QTableWidget::cellPressed, this, &FormEquipmentlist::slotHandleCellPressed);
    connect(ui->twDev, &EquipmentListWidget::signalVisibleRowsChanged, this,
            &FormEquipmentlist::buildWidgetsOfVisibleRows);
    // Must come before the labels, as the table takes no more labels than it has columns.
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels(m_words.headerLabels);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setHidden(true);
    table->setShowGrid(false);
    table->setColumnWidth(ConnectColumn, 160);
    QHeaderView *header = table->horizontalHeader();
    // Sized to its contents by the table's width cache, not by the header re-measuring every row.
    // The type and the MAC address are as wide as their texts: a MAC never wraps onto two lines.
    // The operations are as wide as their four buttons, whose texts differ by language.
    // The other text columns share what is left, none narrower than its header and cells.
    header->setSectionResizeMode(QHeaderView::Fixed);
    ui->twDev->setFittedColumns({ 1, MacColumn, OperationsColumn });
    ui->twDev->setSharedColumns({ 0, 2, StateColumn, 4, 5, 7 });
    table->setFocusPolicy(Qt::NoFocus);
    // rowNearView reckons row positions from this height, so a row given another one would put it
    // out.
    table->verticalHeader()->setDefaultSectionSize(50);
    table->selectRow(0);
    table->setAlternatingRowColors(true);
    ui->statusWidget->hide();
    m_connectedIps.clear();
}

QPixmap FormEquipmentlist::statusPixmap(const QString &state) const
{
    return m_icons.of(state, m_words);
}

// The layout makes the buttons children of the cell, though they were created with the page as
// parent. They are found through the cell later and are deleted with it.
QWidget *FormEquipmentlist::makeButtonCell(const QList<EquipmentButton *> &buttons)
{
    auto *cell = new QWidget(this);
    cell->setStyleSheet(QLatin1String(transparentCell));
    cell->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QGridLayout(cell);
    layout->setContentsMargins(5, 1, 5, 1);
    for (int i = 0; i < buttons.size(); ++i)
        layout->addWidget(buttons.at(i), 0, i);
    return cell;
}

void FormEquipmentlist::addDeviceRow(int index)
{
    // The record and its texts have to be in the lists before the row is added.
    if (index < 0 || index >= m_devices.size() || index >= m_rowTexts.size())
        return;
    QTableWidget *table = ui->twDev;
    // The row goes to the end of the table while the lists are read at `index`. Devices must
    // therefore be added in list order, since the other methods use one number for both.
    const int row = table->rowCount();
    table->insertRow(row);
    for (int c = 0; c < ColumnCount; ++c) {
        auto *item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        // The state column's item stays without text: the label in its cell widget shows the
        // state, and text under it would show through the transparent cell.
        if (c < ConnectColumn && c != StateColumn)
            item->setText(margin + m_rowTexts.at(index).at(c) + margin);
        table->setItem(row, c, item);
    }
    m_columns->hideLater(this);
    // A row farther away gets just its items; scrolling, resizing or showing the table builds the
    // rest.
    if (rowNearView(row))
        buildRowWidgets(row);
    // A new row shows its texts framed by blanks until its first update.
    for (int c = 0; c < ConnectColumn; ++c) {
        if (c != StateColumn)
            table->item(row, c)->setText(margin + m_rowTexts.at(index).at(c) + margin);
    }
}

bool FormEquipmentlist::rowNearView(int row) const
{
    const EquipmentListWidget *table = ui->twDev;
    // Two rows above and below the visible part count as near. Rows all have the default
    // height; asking the view for a row's position would lay out every row first.
    const int height = table->verticalHeader()->defaultSectionSize();
    // With rows 50 high, an offset of 500 and a viewport 400 high, rows 7 to 20 are near: row 7
    // ends at -100, the upper limit, and row 20 starts at 500, the lower one.
    const int top = row * height - table->verticalHeader()->offset();
    return top + height >= -2 * height && top <= table->viewport()->height() + 2 * height;
}

void FormEquipmentlist::buildWidgetsOfVisibleRows()
{
    for (int row = 0; row < ui->twDev->rowCount() && row < m_devices.size(); ++row) {
        // The widget in the connect column marks a row as built. Built rows keep their widgets
        // when they scroll away, so they cost one look here.
        if (!ui->twDev->cellWidget(row, ConnectColumn) && rowNearView(row))
            buildRowWidgets(row);
    }
}

// Creates the state cell and the buttons of one row, puts them into the table and lets
// updateDeviceRow set their states. A row already built is left alone, which makes repeated calls
// harmless.
void FormEquipmentlist::buildRowWidgets(int row)
{
    QTableWidget *table = ui->twDev;
    if (row < 0 || row >= m_devices.size() || row >= table->rowCount() || table->cellWidget(row, ConnectColumn))
        return;
    const int index = row;
    const EquipmentInfo &device = m_devices.at(index);
    EquipmentRowActions *actions = m_rowActions.get();
    const auto makeButton = [this, &device, actions](const QString &text, const char *name,
                                                     void (EquipmentRowActions::*handler)(EquipmentButton *)) {
        auto *button = new EquipmentButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setEquipmentInfo(device);
        // The page is the context of the connection, so no click reaches the actions, which the
        // page owns, once the page is gone.
        connect(button, &QPushButton::clicked, this, [actions, button, handler] { (actions->*handler)(button); });
        return button;
    };
    EquipmentButton *enter = makeButton(m_words.back, "enterBtn", &EquipmentRowActions::enterClicked);
    // value() gives an empty text when the list has no entry for the row yet.
    EquipmentButton *connectButton
        = makeButton(m_connectTexts.value(index), "connectBtn", &EquipmentRowActions::connectClicked);
    EquipmentButton *ipSet = makeButton(tr("IP设定"), "ipSetBtn", &EquipmentRowActions::ipSetClicked);
    EquipmentButton *upgrade
        = makeButton(tr("固件升级"), "firmwareUpgradeBtn", &EquipmentRowActions::firmwareUpgradeClicked);
    EquipmentButton *reset = makeButton(tr("恢复出厂"), "projectResetBtn", &EquipmentRowActions::projectResetClicked);
    EquipmentButton *group = makeButton(tr("组网配置"), "groupSetBtn", &EquipmentRowActions::groupSetClicked);
    connectButton->setProperty("myPushButton", QStringLiteral("in"));
    connect(connectButton, &EquipmentButton::signalTextChanged, this,
            [actions, connectButton] { actions->connectTextChanged(connectButton); });
    // Hidden until updateDeviceRow finds a connect text other than the word for connect.
    enter->hide();

    auto *stateCell = new QWidget(this);
    stateCell->setStyleSheet(QLatin1String(transparentCell));
    stateCell->setAttribute(Qt::WA_TranslucentBackground);
    auto *stateLayout = new QHBoxLayout(stateCell);
    stateLayout->setContentsMargins(40, 0, 20, 0);
    stateLayout->addStretch();
    auto *image = new QLabel(stateCell);
    // updateDeviceRow and changeEvent find the state labels and buttons by these object names; a
    // renamed one would silently no longer be updated.
    image->setObjectName(QStringLiteral("labStatusImg"));
    image->setFixedSize(16, 16);
    image->setScaledContents(true);
    image->setPixmap(statusPixmap(device.statusText()));
    auto *script = new QLabel(device.statusText(), stateCell);
    script->setObjectName(QStringLiteral("labStatusScript"));
    // A label guesses the format by default, so a state containing markup characters could be read
    // as rich text.
    script->setTextFormat(Qt::PlainText);
    script->setAttribute(Qt::WA_TranslucentBackground);
    script->setMinimumWidth(80); // states line up, and a longer word widens its column
    script->setProperty("myFont", QStringLiteral("supportText"));
    repolish(script);
    stateLayout->addWidget(image);
    stateLayout->addWidget(script);
    stateLayout->addStretch();

    table->setCellWidget(row, StateColumn, stateCell);
    table->setCellWidget(row, ConnectColumn, makeButtonCell({ enter, connectButton }));
    table->setCellWidget(row, OperationsColumn, makeButtonCell({ ipSet, upgrade, reset, group }));
    // Measured with the table's style sheet, which the cells meet only inside the table.
    for (const int column : { int(StateColumn), ConnectColumn, OperationsColumn })
        table->cellWidget(row, column)->ensurePolished();
    // Comes after the cells are in the table and polished, so that the hints taken are those with
    // the final style.
    ui->twDev->remeasureRow(row);
    // The texts stay as they are: a row built later keeps its blanks until its next update.
    QVector<QString> shown;
    for (int c = 0; c < ConnectColumn; ++c)
        shown.append(table->item(row, c) ? table->item(row, c)->text() : QString());
    // Sets button states and visibility, but also replaces the item texts by the plain ones; that
    // is why they were saved above and are put back below.
    updateDeviceRow(row);
    for (int c = 0; c < ConnectColumn; ++c) {
        if (c != StateColumn && table->item(row, c))
            table->item(row, c)->setText(shown.at(c));
    }
}

// Gives null for a row whose cells are not built yet, so callers have to check.
EquipmentButton *FormEquipmentlist::rowButton(int row, int column, const QString &name) const
{
    QWidget *cell = ui->twDev->cellWidget(row, column);
    return cell ? cell->findChild<EquipmentButton *>(name) : nullptr;
}

void FormEquipmentlist::updateDeviceRow(int index)
{
    QTableWidget *table = ui->twDev;
    if (index < 0 || index >= m_connectTexts.size() || index >= table->rowCount() || index >= m_rowTexts.size()
        || index >= m_devices.size())
        return;
    // Every sensor answers each second, mostly with what the row already shows: only what differs is set, so that
    // such a reply restyles and repaints nothing.
    bool changed = false;
    // Records a change only when the state really differs, which is what decides about the repaint
    // at the end.
    const auto setEnabled = [&changed](QWidget *widget, bool enabled) {
        if (widget->isEnabled() != enabled) {
            widget->setEnabled(enabled);
            changed = true;
        }
    };
    for (int c = 0; c < ConnectColumn; ++c) {
        QTableWidgetItem *item = table->item(index, c);
        // A new row's blanks make its text differ from the stored one, so the first update removes
        // them.
        if (c != StateColumn && item && item->text() != m_rowTexts.at(index).at(c))
            item->setText(m_rowTexts.at(index).at(c));
    }
    const EquipmentInfo &device = m_devices.at(index);
    const QString state = device.statusText();
    // Rows without cells skip this and the button parts; their item texts are up to date all the
    // same.
    if (QWidget *stateCell = table->cellWidget(index, StateColumn)) {
        if (auto *image = stateCell->findChild<QLabel *>(QStringLiteral("labStatusImg"))) {
            const QPixmap pixmap = statusPixmap(state);
            // Copies of one pixmap share a cache key, so this tells whether the label already
            // holds this icon without comparing pixels.
            if (image->pixmap(Qt::ReturnByValue).cacheKey() != pixmap.cacheKey()) {
                image->setPixmap(pixmap);
                changed = true;
            }
        }
        if (auto *script = stateCell->findChild<QLabel *>(QStringLiteral("labStatusScript"))) {
            if (script->text() != state) {
                script->setText(state);
                changed = true;
            }
        }
    }

    const QString connectText = m_connectTexts.at(index);
    if (EquipmentButton *connectButton = rowButton(index, ConnectColumn, QStringLiteral("connectBtn"))) {
        // Handed over on every update, even if nothing visible changed: the click handlers work
        // with the record the button carries.
        connectButton->setEquipmentInfo(device);
        const bool held = isHeldOffline(device.ip());
        // An offline device keeps its button while it is held offline, and loses it otherwise.
        // Upgrading disables the button in either case.
        setEnabled(connectButton, (state != m_words.offline || held) && state != m_words.upgrading);
        if (connectButton->text() != connectText) {
            connectButton->setText(connectText);
            changed = true;
        }
        changed |= setStyleState(connectButton, "myPushButton",
                                 connectText == m_words.connect ? QStringLiteral("in") : QStringLiteral("out"));
    }
    if (EquipmentButton *enter = rowButton(index, ConnectColumn, QStringLiteral("enterBtn"))) {
        enter->setEquipmentInfo(device);
        const bool wasEnabled = enter->isEnabled();
        // isHidden rather than isVisible: a button counts as not visible whenever the page is not
        // shown, which would look like a change.
        const bool wasHidden = enter->isHidden();
        setEnabled(enter, state != m_words.offline || isHeldOffline(device.ip()));
        enter->setVisible(connectText != m_words.connect);
        if (enter->isEnabled() != wasEnabled || enter->isHidden() != wasHidden) {
            repolish(enter);
            changed = true;
        }
    }
    // The flag lists are checked on their own, as they may be shorter than the lists checked at
    // the top.
    if (index < m_operableFlags.size()) {
        // A group host cannot have its address set or its firmware upgraded from here; the group
        // button below depends on the operable flag alone.
        const bool enabled = !device.isGroupHost() && m_operableFlags.at(index);
        for (const char *name : { "ipSetBtn", "firmwareUpgradeBtn" }) {
            if (EquipmentButton *button = rowButton(index, OperationsColumn, QLatin1String(name))) {
                button->setEquipmentInfo(device);
                setEnabled(button, enabled);
            }
        }
        if (EquipmentButton *group = rowButton(index, OperationsColumn, QStringLiteral("groupSetBtn"))) {
            group->setEquipmentInfo(device);
            setEnabled(group, m_operableFlags.at(index));
        }
    }
    if (index < m_abnormalFlags.size()) {
        // Follows its own flag list, regardless of the operable flag and of being a group host.
        if (EquipmentButton *reset = rowButton(index, OperationsColumn, QStringLiteral("projectResetBtn"))) {
            reset->setEquipmentInfo(device);
            setEnabled(reset, m_abnormalFlags.at(index));
        }
    }
    // Changed item texts do not count here, because the table repaints its items itself.
    if (changed)
        update();
}

void FormEquipmentlist::adjustColumns(int width)
{
    // Written first, because thatDoNotFit reads it through its reference. A width of 1000 leaves
    // 1000 - 44 = 956.
    m_availableWidth = width - EquipmentListColumns::SideMargin;
    const QSet<int> hidden = m_columns->thatDoNotFit();
    // Sets both ways, so a column that fits again comes back; hideLater can only hide. The columns
    // from ConnectColumn on are not touched.
    for (int c = 0; c < ConnectColumn; ++c)
        ui->twDev->setColumnHidden(c, hidden.contains(c));
}

void FormEquipmentlist::applyNarrowScreenColumns()
{
    QTableWidget *table = ui->twDev;
    table->setMouseTracking(true);
    table->setColumnWidth(ConnectColumn, 160);
    QHeaderView *header = table->horizontalHeader();
    // Stretches every column first; those set to Fixed below drop out again, which leaves the
    // stretching to the name column.
    header->setSectionResizeMode(QHeaderView::Stretch);
    // The name column takes what the others leave, so that no empty strip stays right of the last column.
    QVector<int> fitted;
    for (int c = 1; c < ConnectColumn; ++c) {
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        fitted.append(c);
    }
    fitted.append(OperationsColumn);
    // Only books a fit, so the operations column is already Fixed when its width is set.
    ui->twDev->setFittedColumns(fitted);
    // Without shared columns shareRoom sets no width, and the header alone decides that of the
    // stretched column.
    ui->twDev->setSharedColumns({});
    header->setSectionResizeMode(ConnectColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(OperationsColumn, QHeaderView::Fixed);
}

void FormEquipmentlist::slotHandleCellPressed(int row, int column)
{
    QTableWidgetItem *item = ui->twDev->item(row, column);
    // A press on a cell without an item, or on a row without stored texts, shows no tip.
    if (!item || row < 0 || row >= m_rowTexts.size())
        return;
    const QVector<QString> &texts = m_rowTexts.at(row);
    QString tip;
    for (int k = 0; k < m_words.headerLabels.size() && k < texts.size(); ++k) {
        // Escaped before the font tag goes round it: the tip is rich text, so a raw < in a value
        // would be read as markup, while escaping later would show the tag itself.
        QString value = texts.at(k).toHtmlEscaped();
        if (k == StateColumn) {
            QString colour;
            switch (discovery::deviceStateOfText(texts.at(k))) {
            case discovery::DeviceStateWord::InUse:
                colour = QStringLiteral("green");
                break;
            case discovery::DeviceStateWord::Error:
                colour = QStringLiteral("orange");
                break;
            case discovery::DeviceStateWord::Idle:
                colour = QStringLiteral("blue");
                break;
            case discovery::DeviceStateWord::Occupied:
                colour = QStringLiteral("red");
                break;
            case discovery::DeviceStateWord::Unreachable:
                colour = QStringLiteral("yellow");
                break;
            case discovery::DeviceStateWord::Unknown:
                break;
            }
            // A state not recognised keeps the default colour. Colour and value go into one arg
            // call, so a %1 inside the value is not replaced.
            if (!colour.isEmpty())
                value = QStringLiteral("<font color='%1'>%2</font>").arg(colour, value);
        }
        tip += m_words.headerLabels.at(k).toHtmlEscaped() + QLatin1Char(':') + value + QStringLiteral("<br>");
    }
    if (row < m_devices.size()) {
        const QString detail = m_devices.at(row).modelDetail();
        tip += tr("型号:%1").arg(detail.isEmpty() ? tr("未定义") : detail.toHtmlEscaped());
    }
    const QRect rect = ui->twDev->visualItemRect(item);
    // The item's rectangle is in viewport coordinates; it is mapped to the page here and to the
    // screen below. The tip starts 40 pixels right of the cell's lower right corner.
    const QPoint local = ui->twDev->viewport()->mapTo(this, QPoint(rect.right() + 40, rect.bottom()));
    QToolTip::showText(mapToGlobal(local), tip, this);
}

void FormEquipmentlist::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The states the rows hold are words of the previous language: carry each over to the new one.
    const EquipmentListWords previous = m_words;
    // Overwrites the words, so the copy above has to be taken first; carriedOver needs both sets.
    m_words.fetch();
    ui->twDev->setHorizontalHeaderLabels(m_words.headerLabels);
    for (int row = 0; row < m_devices.size(); ++row) {
        const QString now = m_words.carriedOver(m_devices.at(row).statusText(), previous);
        // Record, row text and label each hold the state, and all three take the new word. A
        // record left in the old language would no longer match words such as offline, and the
        // next update would choose the wrong icon and button states.
        m_devices[row].setStatusText(now);
        if (row < m_rowTexts.size() && m_rowTexts.at(row).size() > StateColumn)
            m_rowTexts[row][StateColumn] = now;
        // A row without a state cell has no label to change; it takes the new word from its record
        // when it is built.
        QWidget *stateCell = row < ui->twDev->rowCount() ? ui->twDev->cellWidget(row, StateColumn) : nullptr;
        if (auto *script = stateCell ? stateCell->findChild<QLabel *>(QStringLiteral("labStatusScript")) : nullptr)
            script->setText(now);
    }
    ui->retranslateUi(this);
}
