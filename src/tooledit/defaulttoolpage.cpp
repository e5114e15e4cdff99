// The tool step's list of the current template's tools: the form, rows, adding and opening tools, row thresholds.
#include "tooledit/defaulttoolpage.h"

#include "tooledit/imagepagesignals.h"

#include "ui_defaulttoolpage.h"

#include "core/logger.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/sharedconstants.h"
#include "model/xenum_project.h"
#include "tooledit/tooleditworkspace.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolitemdata.h"
#include "tooledit/toolselectdialog.h"
#include "tooledit/tooltraits.h"
#include "widgets/dialogplacement.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int OkButton = 0;

} // namespace

// Sets up the form and an empty row list. Rows appear only once slotSelectTempleteHandler or
// addToolRow runs, and m_templateUuid stays empty until refreshPage has read the project's current
// template. imagePage may be null, so each use of it checks first; config is used without a check
// and must be set.
DefaultToolPage::DefaultToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                 IToolImagePage *imagePage, QWidget *parent)
    : ISettingPage(parent)
    , ui(new Ui::DefaultToolPage)
    , m_config(std::move(config))
    , m_link(std::move(link))
    , m_imagePage(imagePage)
{
    ui->setupUi(this);
    ui->scrollArea_2->setFrameShape(QFrame::NoFrame);
    ui->scrollArea_tool_list->setFrameShape(QFrame::NoFrame);
    // The scroll areas stop filling their own background, so the dark colour drawn by paintEvent
    // shows through behind the rows.
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollArea_tool_list->viewport()->setAutoFillBackground(false);
    // The selectors name the three containers by id, so the transparent background is not
    // inherited by the rows and buttons inside them.
    ui->scrollAreaWidgetContents_tools->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_tools,#scrollAreaWidgetContents_tool_list,#page"
                       "{background:transparent;}"));
    // This layout is the list's only record of its rows: rows() reads it, and its count is
    // compared with the tool limit. Nothing but rows should be added to it, or the limit would be
    // reached too early.
    m_rowLayout = new QVBoxLayout(ui->scrollAreaWidgetContents_tool_list);
    m_rowLayout->setAlignment(Qt::AlignTop);
    m_rowLayout->setContentsMargins(2, 10, 2, 10);
    m_rowLayout->setSpacing(10);
    m_toolMap.clear();
    // The button is only 60 pixels wide: the round buttons' usual side padding would hide the text.
    ui->pushButton_tools->setStyleSheet(QStringLiteral("QPushButton{padding:0px 2px;}"));
    connect(ui->pushButton_tools, &QPushButton::clicked, this, &DefaultToolPage::onAddToolClicked);
    if (CommonData::instance().isSmallScreen()) {
        ui->scrollArea_2->setStyleSheet(ScrollBarStyleSheet);
        ui->scrollArea_tool_list->setStyleSheet(ScrollBarStyleSheet);
    }
}

DefaultToolPage::~DefaultToolPage()
{
    delete ui;
}

void DefaultToolPage::setWorkspace(IToolEditWorkspace *workspace)
{
    if (workspace)
        m_workspace = workspace;
}

void DefaultToolPage::setEquipment(DeviceWorkspace *workspace)
{
    if (!workspace)
        return;
    // A second call destroys the earlier adapter, which m_workspace may still point to, so the
    // pointer has to be set again straight after.
    m_ownedWorkspace = std::make_unique<EquipmentToolEditWorkspace>(workspace);
    m_workspace = m_ownedWorkspace.get();
}

// Collects the rows from the layout in display order and skips items that hold no ToolItemData.
// The result is a separate list, which lets clearRows and removeDeletedTool discard rows while
// they loop over it.
QList<ToolItemData *> DefaultToolPage::rows() const
{
    QList<ToolItemData *> list;
    for (int i = 0; i < m_rowLayout->count(); ++i) {
        if (auto *row = qobject_cast<ToolItemData *>(m_rowLayout->itemAt(i)->widget()))
            list.append(row);
    }
    return list;
}

// Compares addresses only and never reads through pWidget, so a handler can pass a pointer whose
// row may have been deleted during a wait. Null is returned when the widget is not, or no longer,
// in the list.
ToolItemData *DefaultToolPage::rowOf(QWidget *pWidget) const
{
    for (ToolItemData *row : rows()) {
        if (row == pWidget)
            return row;
    }
    return nullptr;
}

// Counts the listed rows rather than the stored tools, so a tool that addToolRows skips for its
// negative Level does not count.
int DefaultToolPage::countRowsOfType(int type) const
{
    int count = 0;
    for (const ToolItemData *row : rows())
        count += row->toolData().Type == type ? 1 : 0;
    return count;
}

// The count is taken before the new tool exists, hence the strict comparison: with a limit of 1,
// no row passes (0 < 1) and one row is refused. Types without a limit pass at once.
bool DefaultToolPage::withinCountLimit(int type)
{
    switch (StoredToolTraits::of(type).countLimit) {
    case StoredToolTraits::CountLimit::CodeReaders: {
        const int limit = CommonData::instance().getScanCodeToolMaxNumber();
        if (countRowsOfType(type) < limit)
            return true;
        showMessage(tr("一个方案只允许添加%1个读码工具！").arg(limit));
        return false;
    }
    case StoredToolTraits::CountLimit::CharReaders: {
        const int limit = CommonData::instance().getOcrToolMaxNumber();
        QLOG_DEBUG() << "ocr_tool_max_number" << limit;
        if (countRowsOfType(type) < limit)
            return true;
        showMessage(tr("一个方案最多添加%1个字符识别工具！").arg(limit));
        return false;
    }
    case StoredToolTraits::CountLimit::None:
        break;
    }
    return true;
}

// Returns a pointer into the project's own template list, so use it at once and don't keep it
// across a wait or a change to that list. Null means that no template has the page's uuid.
XStruct::TemplateData *DefaultToolPage::currentTemplate()
{
    for (XStruct::TemplateData &templ : m_config->currentProjectConfig().TemplateList) {
        if (templ.Uuid == m_templateUuid)
            return &templ;
    }
    return nullptr;
}

void DefaultToolPage::showMessage(const QString &text, int icon)
{
    DrvMessageBox::showMessage(m_workspace ? m_workspace->messageParent() : nullptr, text, icon, OkButton, QString(),
                               true);
}

void DefaultToolPage::setResultShowStatus(bool show)
{
    if (IToolRoiView *view = m_imagePage ? m_imagePage->imageView() : nullptr)
        view->setResultShowStatus(show);
}

void DefaultToolPage::showTemplatePicture(const XStruct::TemplateData &templ)
{
    IToolRoiView *view = m_imagePage ? m_imagePage->imageView() : nullptr;
    if (!view || templ.ElementList.isEmpty())
        return;
    // The picture is stored as Base64 text in the template's first element. A template without
    // elements leaves the view's present picture in place.
    view->setRawImageData(QByteArray::fromBase64(templ.ElementList.first().SrcRawData.toLatin1()));
}

void DefaultToolPage::showCurrentTemplateImage()
{
    if (const XStruct::TemplateData *templ = currentTemplate())
        showTemplatePicture(*templ);
}

// Takes over the project's current template id and announces it, but leaves the rows alone.
// slotSelectTempleteHandler rebuilds them, and it relies on the id stored here.
void DefaultToolPage::refreshPage()
{
    m_templateUuid = m_config->currentProjectConfig().CurrentTemplateId;
    Q_EMIT signalSelectTemplateChanged(m_templateUuid);
}

void DefaultToolPage::clearRows()
{
    for (ToolItemData *row : rows())
        discardRow(row);
}

void DefaultToolPage::discardRow(ToolItemData *row)
{
    // The row may be the one whose button click is still being handled further up the stack.
    m_rowLayout->removeWidget(row);
    // Leaving the layout does not hide a widget; without this the row would stay painted at its
    // old place until the event loop deletes it.
    row->hide();
    // Cuts every connection from the row to the page, so a late slider or button signal from a
    // discarded row can't reach the handlers.
    disconnect(row, nullptr, this, nullptr);
    row->deleteLater();
}

// Rebuilds the list for m_templateUuid, not for the uuid passed in. The old rows go first, so an
// unknown template leaves an empty list instead of the previous template's tools.
void DefaultToolPage::slotSelectTempleteHandler(QString templ_uuid)
{
    Q_UNUSED(templ_uuid)
    clearRows();
    const XStruct::TemplateData *templ = currentTemplate();
    if (!templ)
        return;
    setResultShowStatus(false);
    showTemplatePicture(*templ);
    // A template without an element has no tools to list.
    if (const XStruct::ToolDataList *tools = qAsConst(m_config->currentProjectConfig()).toolsOf(m_templateUuid))
        addToolRows(*tools);
}

void DefaultToolPage::addToolRows(const QVector<XStruct::ToolData> &tools)
{
    for (const XStruct::ToolData &tool : tools) {
        // Level 0, which onAddToolClicked looks for as the locating tool, is listed; a tool with
        // Level -1 stays in the project without a row.
        if (tool.Level >= 0)
            addToolRow(tool);
    }
}

// A tool uuid has at most one row: adding a tool that is already listed refreshes its row in place
// and makes no new connections.
void DefaultToolPage::addToolRow(const XStruct::ToolData &tool)
{
    for (ToolItemData *row : rows()) {
        if (row->toolData().Uuid == tool.Uuid) {
            row->updateToolData(tool);
            return;
        }
    }
    // The template step adds and copies its own tools.
    const bool hideCopy = StoredToolTraits::of(tool.Type).ownedByTemplateStep(m_config->currentProjectConfig().Type);

    auto *row = new ToolItemData(m_config, tool, this, false, hideCopy, false);
    // Rows keep their height; the list scrolls instead of squeezing them.
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // writeBack finds the stored record through this uuid, and copying and deleting compare it
    // with the page's template, so it must be set before the row's signals are handled.
    row->setTemplateUuid(m_templateUuid);
    m_rowLayout->addWidget(row);
    connect(row, &ToolItemData::signalDeleteItem, this, &DefaultToolPage::slotDeleteToolItem);
    connect(row, &ToolItemData::signalCopyItem, this, &DefaultToolPage::slotCopyToolItem);
    connect(row, &ToolItemData::signalEditItem, this, &DefaultToolPage::slotEditToolItem);
    connect(row, &ToolItemData::signalSliderValueChanged, this, &DefaultToolPage::writeBackSliderValue);
    connect(row, &ToolItemData::signalMinValueChanged, this, &DefaultToolPage::writeBackMinValue);
    connect(row, &ToolItemData::signalMaxValueChanged, this, &DefaultToolPage::writeBackMaxValue);
    connect(row, &ToolItemData::signalDoubleSliderMinValueChanged, this, &DefaultToolPage::writeBackRangeLow);
    connect(row, &ToolItemData::signalDoubleSliderMaxValueChanged, this, &DefaultToolPage::writeBackRangeHigh);
}

// Runs the checks from general to specific, then lets the user pick a type. No tool or row is
// created here: the signal carries the type with an empty record, while slotEditToolItem sends the
// existing one.
void DefaultToolPage::onAddToolClicked()
{
    ConfigData &config = *m_config;
    const QList<int> tools = CommonData::getTools(config.modelDetail());
    if (tools.isEmpty()) {
        showMessage(tr("该型号:%1暂未定义工具类型,无法添加工具").arg(config.modelDetail().series));
        return;
    }
    const ProjectConfig &project = config.currentProjectConfig();
    if (m_templateUuid.isEmpty() || project.TemplateList.isEmpty()) {
        showMessage(tr("没有设置模板，无法添加工具，请返回上一步添加模板"));
        return;
    }
    // In this project type the other tools wait for a locating tool, which is a Level 0 tool in
    // the first element of the project's first template.
    if (project.Type == int(XEnum::ProjectType::AutoLoc)) {
        const XStruct::TemplateData &first = project.TemplateList.first();
        const bool hasLocator = !first.ElementList.isEmpty()
            && std::any_of(first.ElementList.first().ToolDataList.cbegin(),
                           first.ElementList.first().ToolDataList.cend(),
                           [](const XStruct::ToolData &tool) { return tool.Level == 0; });
        if (!hasLocator) {
            showMessage(tr("请先添加目标定位工具"), 0);
            return;
        }
    }
    // This limit covers all types together and is checked before the dialog opens. With a limit of
    // 16, the 16th tool can still be added and the 17th is refused.
    const int toolMax = CommonData::instance().getToolMaxNumber();
    if (m_rowLayout->count() >= toolMax) {
        showMessage(tr("最多支持添加%1个工具").arg(toolMax));
        return;
    }

    // The reference is the widget two parents above the image view. If any link in that chain is
    // missing it stays null, and positionDialog falls back to the screen.
    QWidget *reference = nullptr;
    if (IToolRoiView *view = m_imagePage ? m_imagePage->imageView() : nullptr) {
        if (QWidget *viewWidget = view->signalSource() ? view->signalSource()->viewWidget() : nullptr)
            reference = viewWidget->parentWidget() ? viewWidget->parentWidget()->parentWidget() : nullptr;
    }
    QLOG_DEBUG() << "DefaultToolPage::init parent:" << reference;
    QPointer<DefaultToolPage> self(this);
    // Declared outside the block so that the choice outlives the dialog, which is destroyed before
    // the signal is emitted.
    int type = 0;
    {
        ToolSelectDialog dialog(config.modelDetail(), 0, reference);
        if (m_workspace)
            dialog.setWorkspaceConfig(m_config);
        dialog.initGroupTabs();
        positionDialog(&dialog, reference);
        if (m_dialogHook)
            m_dialogHook(&dialog);
        ModalRequest request;
        request.dialog = &dialog;
        request.parent = reference;
        request.kind = QStringLiteral("ToolSelectDialog");
        type = ModalExec::exec(&dialog, request);
    }
    // The dialog ran its own event loop, in which the page may have been destroyed; no member may
    // be touched before this check.
    if (!self)
        return;

    // The limit for a single type can only be checked now that the type is known. A result that is
    // no tool type ends here without a message.
    if (!ToolTypes::isValid(type) || !withinCountLimit(type))
        return;
    Q_EMIT signalToolItemSelected(type, XStruct::ToolData());
}

void DefaultToolPage::positionDialog(ToolSelectDialog *dialog, QWidget *reference) const
{
    if (!reference) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
        // Centres the dialog by its size: 800 x 600 in an available area of 1920 x 1080 gives
        // (560, 240).
        dialog->move((available.width() - dialog->width()) / 2, (available.height() - dialog->height()) / 2);
        return;
    }
    // Inside the program's window, however small: over its title bar or past its bottom it hides what it belongs to.
    fitDialogInWindow(dialog, reference);
}

// Opens the row's tool for editing. Nothing happens without a workspace, since a run may have to
// be stopped first.
void DefaultToolPage::slotEditToolItem(QWidget *pWidget)
{
    if (!m_workspace)
        return;
    QPointer<DefaultToolPage> self(this);
    // In running state 2 the run has to stop first; any result other than 0 cancels the edit and
    // leaves the page as it was.
    if (m_config->getRunningState() == 2 && m_workspace->stopRun(false) != 0)
        return;
    // The stop waited in a nested loop: the page or the row may be gone.
    if (!self)
        return;
    ToolItemData *row = rowOf(pWidget);
    if (!row)
        return;
    setResultShowStatus(false);
    // A copy, so the record sent with the signal stays valid even if a receiver rebuilds the list
    // and discards the row.
    const XStruct::ToolData tool = row->toolData();
    if (!ToolTypes::isValid(tool.Type))
        return;
    for (const XStruct::TemplateData &templ : m_config->currentProjectConfig().TemplateList) {
        QLOG_DEBUG() << "templ.uuid" << templ.Uuid << m_templateUuid;
        if (templ.Uuid != m_templateUuid)
            continue;
        QLOG_DEBUG() << "templ.uuid" << templ.Uuid << m_templateUuid;
        showTemplatePicture(templ);
        if (IToolRoiView *view = m_imagePage ? m_imagePage->imageView() : nullptr)
            view->setCurUuid(tool.Uuid);
    }
    Q_EMIT signalToolItemSelected(tool.Type, tool);
}

// After an accepted edit all rows are rebuilt from the stored project, so the edited tool's uuid
// isn't needed. A cancelled edit only puts the template picture back.
void DefaultToolPage::slotEditFinish(bool ok, QString toolUuid)
{
    Q_UNUSED(toolUuid)
    const XStruct::TemplateData *templ = currentTemplate();
    if (!templ)
        return;
    showTemplatePicture(*templ);
    if (ok) {
        clearRows();
        if (const XStruct::ToolDataList *tools = qAsConst(m_config->currentProjectConfig()).toolsOf(m_templateUuid))
            addToolRows(*tools);
    }
}

void DefaultToolPage::slotEnterOfflineTestMode()
{
    ui->pushButton_tools->setEnabled(false);
}

void DefaultToolPage::slotExitOfflineTestMode()
{
    ui->pushButton_tools->setEnabled(true);
}

// Looks the stored tool up by the row's own template and tool uuid. If the row or the record is
// gone, the value is dropped.
void DefaultToolPage::writeBack(QWidget *pWidget, const std::function<void(XStruct::ToolData &)> &write)
{
    ToolItemData *row = rowOf(pWidget);
    if (!row)
        return;
    XStruct::ToolData *stored = m_config->currentProjectConfig().findTool(row->templateUuid(), row->toolData().Uuid);
    if (!stored)
        return;
    if (ToolTypes::isValid(stored->Type))
        write(*stored);
    // Runs even when an invalid type prevented the write, so the row falls back to what is stored
    // instead of showing a value that was not saved.
    row->updateToolData(*stored);
}

// Each row writes exactly the field it shows.
void DefaultToolPage::writeBackSliderValue(QWidget *pWidget, int value)
{
    writeBack(pWidget, [value](XStruct::ToolData &tool) { ToolItemData::writeSliderValue(tool, value); });
}

void DefaultToolPage::writeBackMinValue(QWidget *pWidget, int value)
{
    writeBack(pWidget, [value](XStruct::ToolData &tool) { ToolItemData::writeMinValue(tool, value); });
}

void DefaultToolPage::writeBackMaxValue(QWidget *pWidget, int value)
{
    writeBack(pWidget, [value](XStruct::ToolData &tool) { ToolItemData::writeMaxValue(tool, value); });
}

void DefaultToolPage::writeBackRangeLow(QWidget *pWidget, int value)
{
    writeBack(pWidget, [value](XStruct::ToolData &tool) { ToolItemData::writeRangeLow(tool, value); });
}

void DefaultToolPage::writeBackRangeHigh(QWidget *pWidget, int value)
{
    writeBack(pWidget, [value](XStruct::ToolData &tool) { ToolItemData::writeRangeHigh(tool, value); });
}

// Each time the page is shown the rows are built anew, so project changes made while it was hidden
// appear.
void DefaultToolPage::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
    slotSelectTempleteHandler(m_templateUuid);
}

void DefaultToolPage::changeEvent(QEvent *event)
{
    ISettingPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        refreshPage();
    }
}

void DefaultToolPage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#060D15")));
    ISettingPage::paintEvent(event);
}
