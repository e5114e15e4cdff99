// The project management page of a sensor: its project list, batch mode and the steps its operations share.
#include "projects/projectmanagepage.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/projecttitle.h"
#include "projects/customlistwidgetitem.h"
#include "projects/projectimportandexport.h"
#include "projects/projectpagestyle.h"
#include "projects/projectsresources.h"
#include "projects/schemeitems.h"
#include "widgets/busymask.h"
#include "widgets/drvmessagebox.h"
#include "widgets/qframelesshelper.h"
#include "workspace/deviceworkspace.h"
#include "workspace/replycheck.h"

#include "ui_projectmanagepage.h"

#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QThread>

namespace {

// The icon and button codes handed on to DrvMessageBox for a plain warning. The question in
// stopBeforeChange() passes 2 and 1 in their place and reads the answer, while a warning's return
// value is ignored.
constexpr int WarningIcon = 1;
constexpr int OkButton = 0;
// More than this many bytes free (200 MiB) leave room for one more project.
constexpr qint64 MinimumFreeBytes = 209715200;

} // namespace

// Builds the page in an order that matters: style and form first, then the contents of the sort
// box, then the connections, so filling the box does not yet run updateData(). The list stays
// empty until initData() runs, here through signalLoadDataDone.
ProjectManagePage::ProjectManagePage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> communi,
                                     QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::ProjectManagePage)
    , m_config(std::move(config))
    , m_communi(std::move(communi))
    , m_requestTimeoutMs(DeviceWorkspace::timing().requestTimeoutMs)
    , m_stopTimeoutMs(DeviceWorkspace::timing().stopTimeoutMs)
{
    initProjectsResources();
    ui->setupUi(this);
    setStyleSheet(QLatin1String(ProjectPageStyleSheet));
    // Comes after setStyleSheet(), because the minimum width it gives the batch button is measured
    // with the page's style.
    showBatchText(false);
    setMovable(false);
    framelessHelper()->setTitleBar(ui->framless_titleBar);

    m_maskBoard = new BusyMask(this, QStringLiteral("maskBoard"));

    // The two places take the button's name and its state: "export" and "default" give
    // ":/image/resources/image/icon_export_default.svg".
    const QString image = QStringLiteral(":/image/resources/image/icon_%1_%2.svg");
    m_exportIcon = QIcon(image.arg("export", "default"));
    m_exportHoverIcon = QIcon(image.arg("export", "selected"));
    m_copyIcon = QIcon(image.arg("copy", "default"));
    m_copyHoverIcon = QIcon(image.arg("copy", "selected"));
    m_deleteIcon = QIcon(image.arg("delete", "default"));
    m_deleteHoverIcon = QIcon(image.arg("delete", "selected"));
    m_editIcon = QIcon(image.arg("edit", "default"));
    m_editHoverIcon = QIcon(image.arg("edit", "selected"));
    for (QPushButton *button :
         { ui->pb_project_export, ui->pb_project_copy, ui->pb_project_delete, ui->pb_project_edit }) {
        // WA_Hover makes Qt send HoverEnter and HoverLeave to the button. eventFilter() relies on
        // these events to swap the icons.
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(this);
    }
    nameIconButtons();

    // Each entry carries its sort role as item data, which updateData() reads back. The position
    // counts too: retranslate() renames entries 0 and 1 by index.
    ui->cb_project_sort->addItem(tr("按序号显示"), int(CustomListWidgetItem::SerialRole));
    ui->cb_project_sort->addItem(tr("按创建时间显示"), int(CustomListWidgetItem::TimeRole));
    ui->checkBox_all->hide();
    // The rows are as wide as the list: they follow its width, less the scroll bar when it shows.
    ui->listWidget_items->viewport()->installEventFilter(this);

    connect(ui->pb_close, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->pushButton_new, &QPushButton::clicked, this, &ProjectManagePage::newProject);
    connect(ui->pushButton_import, &QPushButton::clicked, this, &ProjectManagePage::importProjects);
    connect(ui->pb_project_delete, &QPushButton::clicked, this, &ProjectManagePage::deleteSelected);
    // The selected row is looked up at the moment of the click, so no row pointer is kept that a
    // rebuild of the list could leave dangling.
    connect(ui->pb_project_copy, &QPushButton::clicked, this, [this] { slotCopyItem(selectedItemWidget()); });
    connect(ui->pb_project_edit, &QPushButton::clicked, this, [this] { slotEditItem(selectedItemWidget()); });
    // Either item can be null, for instance at the first selection or when the list is cleared.
    // rowWidget() turns that into a null row, which is skipped.
    connect(ui->listWidget_items, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *current, QListWidgetItem *previous) {
                if (SchemeItems *row = rowWidget(current))
                    row->setHighlighted(true);
                if (SchemeItems *row = rowWidget(previous))
                    row->setHighlighted(false);
            });
    connect(ui->listWidget_items, &QListWidget::itemSelectionChanged, this, &ProjectManagePage::updateItemActions);
    connect(ui->cb_project_sort, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { updateData(); });
    connect(ui->radioButton_ascend, &QRadioButton::toggled, this, [this] { updateData(); });
    connect(ui->radioButton_descend, &QRadioButton::toggled, this, [this] { updateData(); });
    connect(ui->cb_current_project, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ProjectManagePage::slotCurrentProjectChanged);
    connect(ui->pb_batch, &QPushButton::toggled, this, &ProjectManagePage::setBatchMode);
    // Checks or unchecks the rows together. A row with an empty Uuid is a free slot and stays
    // unchecked even when the box is checked.
    connect(ui->checkBox_all, &QCheckBox::toggled, this, [this](bool checked) {
        for (int i = 0; i < ui->listWidget_items->count(); ++i) {
            if (SchemeItems *row = rowWidget(ui->listWidget_items->item(i)))
                row->setChecked(checked && !row->projectIndex().Uuid.isEmpty());
        }
    });
    connect(m_config.get(), &ConfigData::signalProjectIndexChanged, this, &ProjectManagePage::updateProjectItem);
    connect(m_config.get(), &ConfigData::signalLoadDataDone, this, &ProjectManagePage::initData);
    connect(ui->pb_project_export, &QPushButton::clicked, this, &ProjectManagePage::exportSelected);
    // Sets the first state of the item buttons: the list has no rows yet, so nothing is selected
    // and they start disabled.
    updateItemActions();
    createWorker();
}

ProjectManagePage::~ProjectManagePage()
{
    // The worker is deleted only after its thread has ended.
    m_workerThread->quit();
    // quit() only ends the thread's event loop, which happens after a slot that is still running
    // has returned. wait() blocks the GUI thread until then, because destroying a QThread that
    // still runs aborts the program.
    m_workerThread->wait();
    delete m_workerThread;
    m_worker.reset();
    // The form object holds only pointers. The widgets themselves are children of the page and are
    // deleted by the QWidget destructor afterwards.
    delete ui;
}

void ProjectManagePage::setEquipment(DeviceWorkspace *equipment)
{
    // A null workspace is ignored and the earlier one stays. m_equipment is a QPointer, so it
    // turns null by itself when the workspace is destroyed, and the methods using it test for
    // that.
    if (equipment)
        m_equipment = equipment;
}

void ProjectManagePage::setContentEnabled(bool enabled)
{
    ui->widget_content->setEnabled(enabled);
}

void ProjectManagePage::changeEvent(QEvent *event)
{
    // Qt sends LanguageChange when a translator is installed or removed. The base class still gets
    // the event afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFramelessDialog::changeEvent(event);
}

void ProjectManagePage::retranslate()
{
    // Holds back the sort box's signals while its texts change, so the list is not refreshed
    // halfway through. The one refresh is the updateData() at the end.
    const QSignalBlocker blocker(ui->cb_project_sort);
    ui->retranslateUi(this);
    // retranslateUi() covers only the texts of the form. What the code has set itself, such as
    // these entries, the batch button and the accessible names, must be set again here.
    ui->cb_project_sort->setItemText(0, tr("按序号显示"));
    ui->cb_project_sort->setItemText(1, tr("按创建时间显示"));
    showBatchText(ui->pb_batch->isChecked());
    nameIconButtons();
    // Writes the count label and the project titles again in the new language.
    updateData();
}

void ProjectManagePage::nameIconButtons()
{
    // The buttons above the list show only their icons: a screen reader says these words.
    ui->pb_project_export->setAccessibleName(tr("导出方案"));
    ui->pb_project_copy->setAccessibleName(tr("复制方案"));
    ui->pb_project_delete->setAccessibleName(tr("删除方案"));
    ui->pb_project_edit->setAccessibleName(tr("编辑方案"));
}

bool ProjectManagePage::eventFilter(QObject *watched, QEvent *event)
{
    // A resize of the viewport also happens when the scroll bar appears or goes, so the rows are
    // fitted again then. The filter goes on to the base class and does not swallow the event.
    if (watched == ui->listWidget_items->viewport() && event->type() == QEvent::Resize)
        fitRowsToWidth();
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        const bool hover = event->type() == QEvent::HoverEnter;
        if (watched == ui->pb_project_export)
            ui->pb_project_export->setIcon(hover ? m_exportHoverIcon : m_exportIcon);
        else if (watched == ui->pb_project_copy)
            ui->pb_project_copy->setIcon(hover ? m_copyHoverIcon : m_copyIcon);
        else if (watched == ui->pb_project_delete)
            ui->pb_project_delete->setIcon(hover ? m_deleteHoverIcon : m_deleteIcon);
        else if (watched == ui->pb_project_edit)
            ui->pb_project_edit->setIcon(hover ? m_editHoverIcon : m_editIcon);
    }
    return QFramelessDialog::eventFilter(watched, event);
}

// --- The list ------------------------------------------------------------------------------------------

SchemeItems *ProjectManagePage::rowWidget(QListWidgetItem *item) const
{
    // Gives null for a null item and for an item whose widget is missing or is no SchemeItems, so
    // callers test the result before using it.
    return item ? qobject_cast<SchemeItems *>(ui->listWidget_items->itemWidget(item)) : nullptr;
}

// Rebuilds the list from the configuration: one row for each project, then one for each free
// serial number. With projects on 1 and 3 and the numbers 2 and 4 free, four rows result, and
// updateData() sorts them into one sequence.
void ProjectManagePage::initData()
{
    QLOG_DEBUG() << "initData";
    ui->listWidget_items->clear();
    ui->listWidget_items->setSortingEnabled(true);
    for (const ProjectIndex &project : m_config->getProjectIndexList())
        addRow(project);
    for (int number : m_config->getFreeSerialNumbers()) {
        // A ProjectIndex with a serial number but an empty Uuid stands for a free slot. The rest
        // of the page recognises slots by that empty Uuid.
        ProjectIndex slot;
        slot.SerialNumber = number;
        addRow(slot);
    }
    updateData();
}

void ProjectManagePage::addRow(const ProjectIndex &project)
{
    // The Uuid equal to the Default key marks no project of the user's list, so it gets no row.
    // updateProjectItem() applies the same test.
    if (project.Uuid == XEnum::toQString(XEnum::RequestParamKey::Default))
        return;
    auto *row = new SchemeItems(project, this);
    row->show();
    connect(row, &SchemeItems::signalActiveItem, this, &ProjectManagePage::slotActiveItem);
    connect(row, &SchemeItems::signalSwitchSettingItem, this, &ProjectManagePage::slotSwitchSettingItem);
    // The item keeps the Uuid as its text, by which removeProjectItem() finds it, and the serial
    // number and time as role data for sorting. The row widget holds the full ProjectIndex, so a
    // change must update all of them together.
    auto *item = new CustomListWidgetItem(project.Uuid);
    item->setSizeHint(row->size());
    item->setData(CustomListWidgetItem::SerialRole, project.SerialNumber);
    item->setData(CustomListWidgetItem::TimeRole, int(project.Time));
    // The item must be in the list before setItemWidget() can attach a row to it. Sorting is on,
    // so it may land anywhere, which is why the item pointer is used and not a row number.
    ui->listWidget_items->addItem(item);
    ui->listWidget_items->setItemWidget(item, row);
    fitRowsToWidth();
}

void ProjectManagePage::fitRowsToWidth()
{
    QListWidget *list = ui->listWidget_items;
    // The spacing lies on both sides of a row: a viewport of 420 pixels with a spacing of 5 gives
    // rows of 410.
    const int width = list->viewport()->width() - 2 * list->spacing();
    // Before the layout has given the list a size there is no usable width. The next resize of the
    // viewport calls this method again.
    if (width <= 0)
        return;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        // Only a differing width is written, as each new size hint makes the view lay out its
        // items again. The height stays the one the row had in addRow().
        if (item->sizeHint().width() != width)
            item->setSizeHint(QSize(width, item->sizeHint().height()));
    }
}

// Brings the view in line with the configuration: sort order, mark of the current project, count
// label and project box. It neither adds nor removes rows, so it can be called after any change.
void ProjectManagePage::updateData()
{
    const int role = ui->cb_project_sort->currentData().toInt();
    const int order = ui->radioButton_ascend->isChecked() ? Qt::AscendingOrder : Qt::DescendingOrder;
    const QString current = m_config->getCurrentProjectUuid();
    for (int i = 0; i < ui->listWidget_items->count(); ++i) {
        auto *item = static_cast<CustomListWidgetItem *>(ui->listWidget_items->item(i));
        SchemeItems *row = rowWidget(item);
        if (!row) {
            QLOG_WARN() << "toolItem is null";
            return;
        }
        // Each item carries its own sort rule, so all of them get the new one before sortItems()
        // compares them.
        item->setSortRule(role, order);
        // The test for an empty Uuid is needed: with no current project, the empty string would
        // equal the Uuid of every free slot and mark them all as current.
        row->setCurrent(!current.isEmpty() && current == row->projectIndex().Uuid);
    }
    ui->listWidget_items->sortItems(Qt::SortOrder(order));

    const QVector<ProjectIndex> &projects = m_config->getProjectIndexList();
    ui->lb_config_info->setText(tr("已配置 %1/%2").arg(projects.size()).arg(m_config->getMaxProjectNumber()));

    // Clearing and filling the box changes its index. Unblocked, slotCurrentProjectChanged() would
    // take that for a choice of the user, switch the project and call this method again.
    const QSignalBlocker blocker(ui->cb_current_project);
    ui->cb_current_project->clear();
    int currentIndex = -1;
    for (const ProjectIndex &project : projects) {
        // The count before addItem() is the index this project is about to get: a match after two
        // entries gives 2. With no match the index stays -1 and the box shows no choice.
        if (project.Uuid == current)
            currentIndex = ui->cb_current_project->count();
        ui->cb_current_project->addItem(projectTitle(project), project.Uuid);
    }
    ui->cb_current_project->setCurrentIndex(currentIndex);
    updateItemActions();
}

void ProjectManagePage::updateItemActions()
{
    // In batch mode delete and export act on the checked rows; otherwise every item button needs a
    // selected row that holds a project.
    const bool batch = ui->pb_batch->isChecked();
    const bool selected = batch || !selectedProjects().isEmpty();
    for (QPushButton *button :
         { ui->pb_project_export, ui->pb_project_copy, ui->pb_project_delete, ui->pb_project_edit })
        button->setEnabled(selected);
}

void ProjectManagePage::updateProjectItem(ProjectIndex project)
{
    if (project.Uuid == XEnum::toQString(XEnum::RequestParamKey::Default))
        return;
    QLOG_DEBUG() << "updateProjectItem,uuid:" << project.Uuid;
    QLOG_DEBUG() << "updateProjectItem,serialNumber:" << project.SerialNumber;
    for (int i = 0; i < ui->listWidget_items->count(); ++i) {
        QListWidgetItem *item = ui->listWidget_items->item(i);
        // The row is found by its serial number, not its Uuid, because a free slot has no Uuid
        // yet. A new project with number 4 thus fills the slot row 4. A number without a row
        // changes nothing.
        if (item->data(CustomListWidgetItem::SerialRole).toInt() != project.SerialNumber)
            continue;
        SchemeItems *row = rowWidget(item);
        if (!row) {
            QLOG_WARN() << "toolItem is null";
            return;
        }
        // Row, role data and text change together, since selection, sorting and removal each read
        // a different one of them.
        row->setProjectIndex(project);
        item->setData(CustomListWidgetItem::SerialRole, project.SerialNumber);
        item->setData(CustomListWidgetItem::TimeRole, int(project.Time));
        item->setText(project.Uuid);
        updateData();
        QLOG_DEBUG() << "updateProjectItem done";
        return;
    }
}

// Turns the project's row back into a free slot with the same serial number, so the number of rows
// stays the same. The count label and the project box are filled from the configuration, not from
// the rows.
void ProjectManagePage::removeProjectItem(const QString &uuid)
{
    QLOG_DEBUG() << "delete project item:" << uuid;
    for (int i = 0; i < ui->listWidget_items->count(); ++i) {
        QListWidgetItem *item = ui->listWidget_items->item(i);
        if (item->text() != uuid)
            continue;
        const int serial = item->data(CustomListWidgetItem::SerialRole).toInt();
        QLOG_DEBUG() << "delete project of serialNumber:" << serial;
        SchemeItems *row = rowWidget(item);
        if (!row) {
            QLOG_WARN() << "toolItem is null";
            return;
        }
        ProjectIndex slot;
        slot.SerialNumber = serial;
        row->setProjectIndex(slot);
        item->setData(CustomListWidgetItem::SerialRole, serial);
        item->setData(CustomListWidgetItem::TimeRole, 0);
        item->setText(QString());
        // Takes the current mark off the emptied row; the currentItemChanged handler then switches
        // its highlight off.
        ui->listWidget_items->setCurrentItem(nullptr);
    }
    updateData();
}

void ProjectManagePage::showBatchText(bool on)
{
    ui->pb_batch->setText(on ? tr("取消") : tr("批量操作"));
    // 100 px wide, or as wide as a language's longer text: the row may not squeeze it below that. Its width is
    // that of the font and padding the style sheets give it, not of the plain button it is before its first show.
    ui->pb_batch->ensurePolished();
    // A text that needs 84 pixels still gets 100, one that needs 132 gets 132.
    ui->pb_batch->setMinimumWidth(qMax(BatchButtonMinWidth, ui->pb_batch->sizeHint().width()));
}

void ProjectManagePage::setBatchMode(bool on)
{
    showBatchText(on);
    {
        // Without the blocker, unchecking the box would run its handler over all rows. The loop
        // below clears the check marks itself.
        const QSignalBlocker blocker(ui->checkBox_all);
        ui->checkBox_all->setChecked(false);
    }
    ui->checkBox_all->setVisible(on);
    for (int i = 0; i < ui->listWidget_items->count(); ++i) {
        QListWidgetItem *item = ui->listWidget_items->item(i);
        SchemeItems *row = rowWidget(item);
        if (!row) {
            QLOG_WARN() << "toolItem is null";
            continue;
        }
        // Free slots have nothing to export or delete, so batch mode hides them. Leaving it makes
        // every row visible again.
        item->setHidden(on && row->projectIndex().Uuid.isEmpty());
        row->setChecked(false);
        row->setBatchMode(on);
    }
    // Edit and copy work on the single selected row, so they have no meaning for a set of checked
    // ones.
    ui->pb_project_edit->setVisible(!on);
    ui->pb_project_copy->setVisible(!on);
    updateItemActions();
}

// The result can be the row of a free slot, so a caller that needs a project must look at its
// Uuid, as selectedProjects() does.
QWidget *ProjectManagePage::selectedItemWidget() const
{
    const QList<QListWidgetItem *> selected = ui->listWidget_items->selectedItems();
    if (selected.isEmpty()) {
        QLOG_DEBUG() << "no selected item widget";
        return nullptr;
    }
    return rowWidget(selected.first());
}

// Outside batch mode the list holds one project at most, and none for a free slot. In batch mode
// it holds the checked rows in their displayed order. The entries are copies, so they outlast a
// rebuild of the rows.
QList<ProjectIndex> ProjectManagePage::selectedProjects() const
{
    QList<ProjectIndex> projects;
    if (!ui->pb_batch->isChecked()) {
        if (auto *row = qobject_cast<SchemeItems *>(selectedItemWidget())) {
            if (!row->projectIndex().Uuid.isEmpty())
                projects.append(row->projectIndex());
        }
        return projects;
    }
    for (int i = 0; i < ui->listWidget_items->count(); ++i) {
        SchemeItems *row = rowWidget(ui->listWidget_items->item(i));
        if (row && row->isChecked())
            projects.append(row->projectIndex());
    }
    return projects;
}

// --- Shared steps -----------------------------------------------------------------------------------

int ProjectManagePage::showMessage(const QString &text, int icon, int buttons)
{
    // With no workspace no question can be shown, and 1 means not confirmed, so the operation that
    // asked does not go ahead.
    if (!m_equipment)
        return 1;
    // While the page is hidden, the message belongs to the workspace window instead.
    QWidget *parent = isVisible() ? static_cast<QWidget *>(this) : m_equipment.data();
    return DrvMessageBox::showMessage(parent, text, icon, buttons) ? 1 : 0;
}

void ProjectManagePage::showWaitingSpin(const QString &text, bool show)
{
    if (!m_equipment)
        return;
    if (!isVisible()) {
        m_equipment->showWaitingSpin(text, show);
        return;
    }
    if (show)
        m_maskBoard->showBusy(text);
    else
        m_maskBoard->hideBusy();
}

bool ProjectManagePage::isProjectRunning() const
{
    // Narrower than isCycleRunning(): the run must also be the main run. For a cyclic run in
    // another mode this is false, and stopBeforeChange() lets the change pass without asking.
    return m_config->getIsRunning() && m_config->getRunningState() == int(XEnum::RunState::Cycle)
        && m_config->getRunningModel() == int(XEnum::RunMode::MainRun);
}

bool ProjectManagePage::isCycleRunning() const
{
    return m_config->getIsRunning() && m_config->getRunningState() == int(XEnum::RunState::Cycle);
}

bool ProjectManagePage::isValidUuid(const QString &uuid) const
{
    // Rejects both the empty Uuid of a free slot and the Default key.
    return !uuid.isEmpty() && uuid != XEnum::toQString(XEnum::RequestParamKey::Default);
}

// Sends one order and waits for its reply, refusal or time-out. It shows the busy text but does
// not hide it: the caller does that, after testing pageGone. An empty busyText shows no spinner.
ProjectManagePage::Outcome ProjectManagePage::request(XEnum::OrderKey order, QJsonObject content, int timeoutMs,
                                                      const QString &busyText, const QString &timeoutText,
                                                      const QString &awaitedKey)
{
    // Lives on the stack, not in the page, so it can still be filled and returned when the page is
    // deleted during the wait.
    Outcome outcome;
    // The reply is awaited under ProjectUuid unless the caller names another key, as
    // checkStorageInfo() does with StorageInfo.
    const QString key = awaitedKey.isEmpty() ? XEnum::toQString(XEnum::RequestParamKey::ProjectUuid) : awaitedKey;
    const QJsonObject envelope = m_config->makeRequestEnvelope(std::move(content), XEnum::toQString(order));
    // The nested event loop can run code that deletes the page. This pointer then turns null,
    // which is the only way to notice it afterwards.
    const QPointer<ProjectManagePage> alive(this);
    NetworkAccess::instance()->syncRequest(
        m_communi, { key, { XEnum::toQString(order) } }, timeoutMs,
        [this, &busyText, &envelope] {
            if (!busyText.isEmpty())
                showWaitingSpin(busyText, true);
            if (m_communi)
                m_communi->slotControlToCommuniManager(envelope);
        },
        [&outcome](const QJsonObject &reply) {
            // The content is kept for a refusal too; ok alone tells whether the sensor accepted
            // the order.
            outcome.content = reply.value(XEnum::toQString(XEnum::MessageKey::Content)).toObject();
            if (NetworkAccess::isRefused(reply))
                outcome.failure = sensorRefusalText(reply);
            else
                outcome.ok = true;
        },
        [&outcome, &timeoutText] { outcome.failure = timeoutText; }, [] {});
    // From here on no member may be touched if the page is gone, so the method returns nothing but
    // the local outcome.
    outcome.pageGone = !alive;
    return outcome;
}

bool ProjectManagePage::stopBeforeChange(const QString &question, const QString &timeoutText)
{
    // Nothing to stop, so the change may go on without a question.
    if (!isProjectRunning())
        return true;
    if (showMessage(question, 2, 1) != 0)
        return false;
    const Outcome stopped = request(
        XEnum::OrderKey::StopRun,
        QJsonObject { { XEnum::toQString(XEnum::RequestParamKey::ProjectUuid), m_config->getCurrentProjectUuid() } },
        m_stopTimeoutMs, tr("请等待"), timeoutText);
    // Must come before the spinner is hidden, since that already uses members of the page.
    if (stopped.pageGone)
        return false;
    showWaitingSpin(QString(), false);
    if (!stopped.ok) {
        showMessage(stopped.failure, WarningIcon, OkButton);
        return false;
    }
    // Tested again because the workspace may have gone during the wait. It is told of the stop
    // only after the sensor has confirmed it.
    if (m_equipment)
        m_equipment->setRunStopped();
    return true;
}

int ProjectManagePage::checkStorageInfo()
{
    // Waits a tenth of the stop time-out: 180000 ms would give 18000 ms.
    const Outcome storage = request(
        XEnum::OrderKey::GetStorageInfo,
        QJsonObject { { XEnum::toQString(XEnum::RequestParamKey::ProjectUuid), m_config->getCurrentProjectUuid() } },
        m_stopTimeoutMs / 10, tr("请等待"), tr("获取磁盘空间超时"), XEnum::toQString(XEnum::MessageKey::StorageInfo));
    if (storage.pageGone)
        return -1;
    showWaitingSpin(QString(), false);
    if (!storage.ok) {
        QLOG_WARN() << "request failed";
        showMessage(storage.failure, WarningIcon, OkButton);
        return -1;
    }
    qint64 available = 0;
    const QJsonValue info = storage.content.value(XEnum::toQString(XEnum::MessageKey::StorageInfo));
    // A reply without the storage object leaves available at 0, so it ends in the same warning as
    // a full disk. JSON numbers are doubles, which hold whole byte counts exactly up to 2 to the
    // power of 53.
    if (info.isObject())
        available = qint64(info.toObject().value(XEnum::toQString(XEnum::StorageInfoKey::AvailableSize)).toDouble());
    else
        QLOG_WARN() << "no StorageInfo";
    // The limit itself is not enough: 209715200 free bytes lead to the warning, 209715201 return
    // 0.
    if (available > MinimumFreeBytes)
        return 0;
    showMessage(tr("磁盘空间不足，无法添加方案。\n请删除一些无用方案后，再尝试。\n必要时，请导出方案后，再删除和清理一"
                   "些方案。"),
                WarningIcon, OkButton);
    return -1;
}

void ProjectManagePage::slotCurrentProjectChanged(int index)
{
    // An index of -1 has no item data and gives an empty Uuid. The updateData() that follows sets
    // the box to the project the configuration holds as current, so a switch that did not take
    // place does not stay on display.
    slotActiveItem(ui->cb_current_project->itemData(index).toString());
    updateData();
}
