// The template step page: its tool tables and combos, the tile area and the tool the template needs first.
#include "tooledit/templatesettingpage.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "tooledit/formtemplateitem.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/templatestepresources.h"
#include "tooledit/templatestepworkspace.h"
#include "tooledit/toolpagefactory.h"
#include "ui_templatesettingpage.h"
#include "widgets/clickablelabel.h"
#include "widgets/clickablewidget.h"
#include "widgets/drvmessagebox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Shows the current project's templates as tiles, offers the tools that fit the project's type in
// combo boxes and opens the chosen one through the workspace. The constructor builds the tool
// tables and fills the combos from them; setEquipment then supplies the workspace, without which
// no tile is shown and no tool opens. Each time the page is shown, refreshPage reads the project
// configuration again, rebuilds the tiles and selects the stored tools. The edit buttons depend on
// m_tiles as well as on the combo, so the tiles must be up to date before the buttons are.
const int TileStart = 19;
// From one tile's left edge to the next: 104 pixels of tile and a gap of 13. Downwards the step of
// 143 leaves 39 below each tile.
const int TileStepX = 117;
const int TileStepY = 143;
const int TileSize = 104;

int noneTool()
{
    return int(XEnum::ToolType::None);
}

// A tool type that no page can edit is never offered.
bool hasPage(int toolType)
{
    return ToolPageFactory::creators().contains(toolType);
}

// Erasing from a std::map invalidates the erased iterator, so the loop goes on from the one erase
// returns and advances by itself just for entries it keeps. The None entry stays although it has
// no page, because it is the combo's prompt.
void dropToolsWithoutPage(TemplateSettingPage::ToolTable &table)
{
    for (auto it = table.begin(); it != table.end();) {
        if (it->first != noneTool() && !hasPage(it->first))
            it = table.erase(it);
        else
            ++it;
    }
}

} // namespace

TemplateSettingPage::TemplateSettingPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                         ITemplateImagePage *imagePage, QWidget *parent)
    : ISettingPage(parent)
    , ui(new Ui::TemplateSettingPage)
    , m_config(std::move(config))
    , m_hub(std::move(hub))
    , m_imagePage(imagePage)
{
    initTemplateStepResources();
    // Must come before initTemplateArea, which fills the combos from these tables.
    buildTables();
    ui->setupUi(this);
    scrollStandardArea();
    nameMenus();
    initTemplateArea();

    // The tool type is read from the combo at the moment of the click, so the button opens
    // whatever is selected then.
    const auto editWith = [this](QComboBox *combo) { openTool(combo->currentData().toInt()); };
    connect(ui->pb_position_correction_edit, &QPushButton::clicked, this, [=] { editWith(ui->comboBox_correction); });
    connect(ui->pb_locate_edit, &QPushButton::clicked, this, [=] { editWith(ui->comboBox_locate); });
    connect(ui->pb_classtify_edit, &QPushButton::clicked, this, [=] { editWith(ui->comboBox_classtify); });
    // The table is passed by address because buildTables refills the same members on a language
    // change; a copy taken here would go on showing descriptions in the old language. The
    // activated signal comes from the user's choice and not from setCurrentIndex, so
    // updateToolCombox can select entries without running this handler.
    const auto onActivated = [this](QComboBox *combo, QPushButton *button, const ToolTable *table) {
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, [=] {
            const int type = combo->currentData().toInt();
            updateEditButton(combo, button, type);
            showToolInfo(type, *table);
        });
    };
    onActivated(ui->comboBox_correction, ui->pb_position_correction_edit, &m_correctionTools);
    onActivated(ui->comboBox_locate, ui->pb_locate_edit, &m_locateTools);
    onActivated(ui->comboBox_classtify, ui->pb_classtify_edit, &m_classifyTools);

    if (m_imagePage) {
        connect(this, &TemplateSettingPage::signalTemplateImageDeleted, this,
                [this] { m_imagePage->templateImageDeleted(); });
        if (ImagePageSignals *source = m_imagePage->signalSource()) {
            connect(source, &ImagePageSignals::signalSwitchTemplateImageRequest, this,
                    &TemplateSettingPage::slotSwitchTemplateImage);
        }
    }
    // The tiles lie on the page's own dark background; the scroll bar is the program's, also on a small screen,
    // where the wide white bar drew a white block beside a single row of tiles.
    ui->scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;border:none;}"
                                                 "QScrollArea > QWidget{background:transparent;}"
                                                 "QWidget#scrollAreaWidgetContents{background:transparent;}"));
    ui->scrollArea->viewport()->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents->setAutoFillBackground(false);
}

TemplateSettingPage::~TemplateSettingPage()
{
    // Deletes just the struct of pointers. The widgets it points to are children of the page and
    // go with it in QWidget's destructor.
    delete ui;
}

void TemplateSettingPage::slotSwitchTemplateImage(QPixmap picture)
{
    switchTemplateImage(picture);
}

// Sorts the tool records into the three tables in the language in force now. A record goes into
// the first table whose test it passes, and into none if it passes no test. Runs from the
// constructor and again on a language change, so it has to replace what an earlier run left.
void TemplateSettingPage::buildTables()
{
    // Needed on a second run: emplace leaves an existing key alone, so without it the names in the
    // old language would stay. The other two tables are replaced by assignment and start with
    // their None prompt; this one gets no such entry here.
    m_correctionTools.clear();
    m_locateTools = { { noneTool(), { tr("[请选择目标定位工具]"), QString(), QString() } } };
    m_classifyTools = { { noneTool(), { tr("[请选择检测分类工具]"), QString(), QString() } } };
    for (const ToolTypes::ToolTypeRecord &record : ToolTypes::allRecords()) {
        const ToolTypes::TemplateStepTool &offered = record.templateStep;
        // A record without a name is not offered in this step.
        if (!offered.name)
            continue;
        const ToolEntry entry { QCoreApplication::translate("TemplateSettingPage", offered.name),
                                QString::fromLatin1(offered.picture),
                                QCoreApplication::translate("TemplateSettingPage", offered.description) };
        if (record.correctsPosition)
            m_correctionTools.emplace(int(record.type), entry);
        else if (record.autoLocClassifier)
            m_classifyTools.emplace(int(record.type), entry);
        else if (record.stored.templateStepProject == int(XEnum::ProjectType::AutoLoc))
            m_locateTools.emplace(int(record.type), entry);
    }
    m_projectDescriptions = {
        { int(XEnum::ProjectType::General), QString() },
        { int(XEnum::ProjectType::AutoLoc), tr("方案描述: 视野存在多个目标时，选择同一个目标进行方案配置。") },
    };
    dropToolsWithoutPage(m_correctionTools);
    dropToolsWithoutPage(m_locateTools);
    dropToolsWithoutPage(m_classifyTools);
}

void TemplateSettingPage::scrollStandardArea()
{
    // The tool's picture and description below the tiles keep their whole height and scroll where the window
    // leaves the step less room than they need.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea_standard"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_standard{background:transparent;}"));
    scroll->viewport()->setAutoFillBackground(false);
    // The position is taken before the widget leaves the layout, so that the scroll area can go
    // into the same place.
    const int at = ui->verticalLayout_12->indexOf(ui->widget_standard);
    ui->verticalLayout_12->removeWidget(ui->widget_standard);
    // The scroll area becomes the widget's owner and parent here, while ui->widget_standard goes
    // on pointing to it.
    scroll->setWidget(ui->widget_standard);
    ui->widget_standard->setAutoFillBackground(false);
    ui->verticalLayout_12->insertWidget(at, scroll, 1);
    // The scroll area takes the room below the tiles; its contents keep their own heights at its top.
    ui->verticalLayout_12->removeItem(ui->verticalSpacer);
    // removeItem hands the item back to the caller without deleting it. The pointer is cleared
    // because the ui struct lives on.
    delete ui->verticalSpacer;
    ui->verticalSpacer = nullptr;
    ui->verticalLayout_4->addStretch(1);
    // Inside the scroll area a row is as wide as the step: its combo takes the row's free room, so that its text
    // shows whole, before the spaces around the edit button.
    for (QHBoxLayout *row : { ui->horizontalLayout_4, ui->horizontalLayout_5, ui->horizontalLayout_7 }) {
        row->setStretch(0, 1);
        row->setStretch(1, 0);
    }
}

// Runs at construction and after each language change, so that the spoken names follow the
// language.
void TemplateSettingPage::nameMenus()
{
    // The pencils beside the combos show only their icons, and the combos have no caption but their first entry: a
    // screen reader says these words.
    for (QPushButton *button : { ui->pb_position_correction_edit, ui->pb_locate_edit, ui->pb_classtify_edit })
        button->setAccessibleName(tr("编辑工具"));
    ui->comboBox_correction->setAccessibleName(tr("位置修正工具"));
    ui->comboBox_locate->setAccessibleName(tr("目标定位工具"));
    ui->comboBox_classtify->setAccessibleName(tr("检测分类工具"));
}

// Meant to run once: a second call would create another placeholder and append every combo entry
// again.
void TemplateSettingPage::initTemplateArea()
{
    m_tileCounter = 0;
    m_addPlaceholder = new ClickableWidget(ui->scrollArea);
    m_addPlaceholder->setFixedSize(TileSize, TileSize);
    m_addPlaceholder->setStyleSheet(QStringLiteral("QWidget{background-color:#262C33;border-radius:6px;}"));
    auto *layout = new QVBoxLayout(m_addPlaceholder);
    // Narrow margins leave the caption room for its two lines in every language.
    layout->setContentsMargins(4, 6, 4, 6);
    layout->setSpacing(2);
    m_addPicture = new ClickableLabel(m_addPlaceholder);
    m_addPicture->setPixmap(QPixmap(QStringLiteral(":/image/resources/image/add_templete@2x.png")));
    m_addPicture->setAlignment(Qt::AlignCenter);
    m_addPicture->setFixedHeight(40);
    m_addCaption = new QLabel(m_addPlaceholder);
    m_addCaption->setStyleSheet(QStringLiteral("QLabel{font-size:12px;font-family:PingFang SC;color:#979BA2;}"));
    m_addCaption->setText(tr("模板基准图像"));
    m_addCaption->setAlignment(Qt::AlignCenter);
    m_addCaption->setWordWrap(true);
    layout->addWidget(m_addPicture);
    layout->addWidget(m_addCaption);
    m_addPlaceholder->move(TileStart, TileStart);
    m_addPlaceholder->setParent(ui->scrollAreaWidgetContents);
    connect(m_addPlaceholder, &ClickableWidget::clicked, this, &TemplateSettingPage::onAddTemplateClicked);
    connect(m_addPicture, &ClickableLabel::clicked, this, &TemplateSettingPage::onAddTemplateClicked);

    fillCombo(ui->comboBox_correction, m_correctionTools);
    fillCombo(ui->comboBox_locate, m_locateTools);
    fillCombo(ui->comboBox_classtify, m_classifyTools);
    updateToolCombox();
}

// Goes through the table backwards, so the largest type number comes first: keys 2, 5 and 9 are
// listed as 9, 5, 2. This decides what index 0 means in updateToolCombox. The type number is
// stored as item data, by which the rest of the page identifies the entry.
void TemplateSettingPage::fillCombo(QComboBox *combo, const ToolTable &table)
{
    for (auto it = table.rbegin(); it != table.rend(); ++it)
        combo->addItem(QIcon(), it->second.name, it->first);
}

// Finds each text by the item's type number, not by its position, and changes it in place, so the
// order and the selection stay. An item whose type is not in the table keeps its text.
void TemplateSettingPage::retitleCombo(QComboBox *combo, const ToolTable &table)
{
    for (int i = 0; i < combo->count(); ++i) {
        const auto found = table.find(combo->itemData(i).toInt());
        if (found != table.end())
            combo->setItemText(i, found->second.name);
    }
}

QWidget *TemplateSettingPage::addPlaceholder() const
{
    return m_addPlaceholder;
}

void TemplateSettingPage::setRequestTimeoutsForTesting(int requestMs, int longRequestMs)
{
    m_requestTimeoutMs = requestMs;
    m_longRequestTimeoutMs = longRequestMs;
}

// The image size is copied once, here. Tiles created before the first call would get the default
// of 1280 x 800, and a later change of size in the workspace takes effect with the next call.
void TemplateSettingPage::setEquipment(std::shared_ptr<ITemplateStepWorkspace> workspace)
{
    if (!workspace)
        return;
    m_workspace = std::move(workspace);
    m_imageSize = m_workspace->imageSize();
}

void TemplateSettingPage::setUnableWarningEnabled(bool templateReady)
{
    if (!m_workspace)
        return;
    // The old connection is dropped first, so repeated calls with false still give one warning per
    // click. Disconnecting the empty handle on the first call does no harm.
    QObject::disconnect(m_unableWarning);
    if (templateReady)
        return;
    // Queued, so the warning shows after the click has been handled.
    m_unableWarning = connect(
        ui->pb_position_correction_edit, &QPushButton::clicked, this,
        [this] {
            if (m_workspace)
                m_workspace->showUnableWarning();
        },
        Qt::QueuedConnection);
}

// Also false while there is no workspace, so a caller that got true may use m_workspace without a
// check of its own.
bool TemplateSettingPage::hasTemplate() const
{
    return m_workspace && m_workspace->hasTemplateImage();
}

// Fits the page to the project's type: General shows the correction menu, AutoLoc the menu for
// locating and classifying. With another type, or with no configuration (-1), the menus and tiles
// stay as they were and the project description becomes empty, because QMap::value returns an
// empty string for an unknown key.
void TemplateSettingPage::refreshPage()
{
    const int type = m_config ? m_config->currentProjectConfig().Type : -1;
    const bool general = type == int(XEnum::ProjectType::General);
    const bool autoLoc = type == int(XEnum::ProjectType::AutoLoc);
    if (general || autoLoc) {
        ui->widget_standard->show();
        ui->widget_template->show();
        ui->widget_correction_menu->setVisible(general);
        ui->widget_auto_loc_menu->setVisible(autoLoc);
        loadTemplates(m_config->currentProjectConfig().TemplateList);
        updateToolCombox();
    }
    ui->label_project_description->setText(m_projectDescriptions.value(type));
}

// The tile belongs to the scroll area's contents and takes the image size and byte factor that
// hold now, the factor being 1.0 without a configuration. The caller has to give it its record,
// enter it in m_tiles and place it.
FormTemplateItem *TemplateSettingPage::createTile()
{
    const double byteFactor = m_config ? m_config->deviceInfo().sizeTimes : 1.0;
    auto *tile = new FormTemplateItem(m_imageSize, true, byteFactor, ui->scrollAreaWidgetContents);
    connect(tile, &FormTemplateItem::signalDeletePic, this, &TemplateSettingPage::slotDeletePic);
    if (m_imagePage) {
        connect(tile, &FormTemplateItem::signalTemplateImageConfigured, this,
                [this](const QPixmap &pixmap) { m_imagePage->templateImageConfigured(pixmap); });
    }
    return tile;
}

void TemplateSettingPage::loadTemplates(const QVector<XStruct::TemplateData> &templates)
{
    // Later: a tile's own delete click may be on the stack when a nested wait refreshes the page.
    for (FormTemplateItem *tile : qAsConst(m_tiles)) {
        tile->hide();
        tile->deleteLater();
    }
    // Emptied at once although the widgets are still waiting for deletion, so code that runs
    // before then finds no outdated tile in the map.
    m_tiles.clear();
    m_tileCounter = 0;
    // A project without a template picture shows no tile, not even one left from the project shown before.
    const QVector<XStruct::TemplateData> shown = hasTemplate() ? templates : QVector<XStruct::TemplateData>();
    for (const XStruct::TemplateData &templ : shown) {
        FormTemplateItem *tile = createTile();
        ++m_tileCounter;
        TemplateImageInfo info;
        // The counter is raised before use, so three templates get the numbers 1, 2 and 3, which
        // are also their keys in m_tiles.
        info.index = m_tileCounter;
        info.title = tr("模板%1图像").arg(m_tileCounter);
        // Just the first element supplies the picture and tools. A template without elements still
        // gets a tile, with title, time and uuid but no image data.
        if (!templ.ElementList.isEmpty()) {
            const XStruct::ElementData &element = templ.ElementList.first();
            info.imageData = element.SrcRawData;
            info.path = element.SrcSavePath;
            info.md5 = element.SrcRawMd5;
            info.tools = element.ToolDataList;
        }
        info.time = templ.Time;
        info.templateUuid = templ.Uuid;
        tile->setTemplateInfo(info);
        m_tiles.insert(m_tileCounter, tile);
    }
    layoutTiles();
}

// Places the tiles in rows, or shows the placeholder when there are none. m_tiles must be complete
// before the call, because the update of the combos at the start sets the edit buttons by it.
void TemplateSettingPage::layoutTiles()
{
    QLOG_DEBUG() << "template tiles:" << m_tiles.size();
    updateToolCombox();
    if (m_tiles.isEmpty()) {
        m_addPlaceholder->show();
        if (m_workspace) {
            ui->pb_position_correction_edit->setEnabled(!m_workspace->hasTemplateImage());
            ui->pb_position_correction_edit->setToolTip(tr("需要一个基准图片，才能编辑位置修正"));
        }
        repaint();
        return;
    }
    m_addPlaceholder->hide();
    int x = TileStart;
    int y = TileStart;
    // QMap iterates in ascending key order, so the tiles appear by tile number.
    for (FormTemplateItem *tile : qAsConst(m_tiles)) {
        tile->show();
        tile->move(x, y);
        tile->repaint();
        x += TileStepX;
        // Wraps when the next tile would not fit whole. In a width of 380 the tiles of a row start
        // at 19, 136 and 253; the next x, 370, would end at 474, so the fourth tile goes to x 19,
        // y 162. The test follows the placing, so a row gets at least one tile however narrow the
        // area is.
        if (x + TileSize > ui->scrollAreaWidgetContents->width()) {
            x = TileStart;
            y += TileStepY;
        }
    }
    // y is the row where the next tile would go. With one tile and room beside it this gives 19 +
    // 130 = 149, enough for the tile, which ends at 123.
    ui->scrollAreaWidgetContents->setMinimumHeight(y + 130);
    ui->scrollAreaWidgetContents->repaint();
}

// Enables the button when there is a tile and the type has a page; otherwise the tooltip names
// what is needed. The tile is tested first, so with neither a tile nor a tool the user is asked
// for the picture. The combo itself is not used.
void TemplateSettingPage::updateEditButton(QComboBox *, QPushButton *button, int toolType)
{
    if (m_tiles.isEmpty()) {
        button->setEnabled(false);
        button->setToolTip(tr("需要一个基准图片，才能编辑工具"));
    } else if (toolType == noneTool() || !hasPage(toolType)) {
        button->setEnabled(false);
        button->setToolTip(tr("请选择工具"));
    } else {
        button->setEnabled(true);
        button->setToolTip(QString());
    }
}

// A type that is not in the table leaves the old picture and text standing. The None entry is in
// its table with empty strings, so choosing it clears both.
void TemplateSettingPage::showToolInfo(int toolType, const ToolTable &table)
{
    const auto found = table.find(toolType);
    if (found == table.end())
        return;
    ui->label_tool_image->setPixmap(found->second.picture.isEmpty() ? QPixmap() : QPixmap(found->second.picture));
    ui->label_tool_description->setText(found->second.description);
}

// A type the combo does not offer leaves the selection unchanged, so callers set their starting
// entry first.
void TemplateSettingPage::selectData(QComboBox *combo, int toolType)
{
    const int index = combo->findData(toolType);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// Puts the combos back to their first entry and then selects what the first element of the first
// template holds. The other templates and elements have no influence here. A choice the user made
// in a combo but did not store as a tool is lost with the reset.
void TemplateSettingPage::updateToolCombox()
{
    QLOG_DEBUG() << "updateToolCombox";
    if (!m_config)
        return;
    const ProjectConfig &project = m_config->currentProjectConfig();
    QVector<XStruct::ToolData> tools;
    if (!project.TemplateList.isEmpty() && !project.TemplateList.first().ElementList.isEmpty())
        tools = project.TemplateList.first().ElementList.first().ToolDataList;
    const auto data = [](QComboBox *combo) { return combo->currentData().toInt(); };

    if (project.Type == int(XEnum::ProjectType::General)) {
        QComboBox *combo = ui->comboBox_correction;
        // Without this reset, a project with no correction tool would keep the selection of the
        // project shown before.
        combo->setCurrentIndex(0);
        showToolInfo(data(combo), m_correctionTools);
        updateEditButton(combo, ui->pb_position_correction_edit, data(combo));
        // The loop does not stop at the first match, so with several correction tools stored the
        // last one is selected.
        for (const XStruct::ToolData &tool : tools) {
            if (m_correctionTools.count(tool.Type))
                selectData(combo, tool.Type);
        }
        showToolInfo(data(combo), m_correctionTools);
        updateEditButton(combo, ui->pb_position_correction_edit, data(combo));
    } else if (project.Type == int(XEnum::ProjectType::AutoLoc)) {
        QComboBox *locate = ui->comboBox_locate;
        QComboBox *classify = ui->comboBox_classtify;
        locate->setCurrentIndex(0);
        showToolInfo(data(locate), m_locateTools);
        updateEditButton(classify, ui->pb_classtify_edit, data(classify));
        classify->setCurrentIndex(0);
        showToolInfo(data(classify), m_classifyTools);
        updateEditButton(locate, ui->pb_locate_edit, data(locate));
        for (const XStruct::ToolData &tool : tools) {
            if (m_locateTools.count(tool.Type))
                selectData(locate, tool.Type);
            else if (m_classifyTools.count(tool.Type))
                selectData(classify, tool.Type);
        }
        const auto locateEntry = m_locateTools.find(data(locate));
        const auto classifyEntry = m_classifyTools.find(data(classify));
        // Both combos share one picture and description area, and the locating tool takes
        // precedence. Its None entry has an empty description, so the area goes to the classifier
        // when no locating tool is selected.
        if (locateEntry != m_locateTools.end() && !locateEntry->second.description.isEmpty()) {
            showToolInfo(data(locate), m_locateTools);
            updateEditButton(locate, ui->pb_locate_edit, data(locate));
        } else if (classifyEntry != m_classifyTools.end() && !classifyEntry->second.description.isEmpty()) {
            showToolInfo(data(classify), m_classifyTools);
            updateEditButton(classify, ui->pb_classtify_edit, data(classify));
        }
    }
}

// Edits the tool of this type if the template already has it, otherwise adds one. The run is
// stopped before the project's tools are looked at, and the limits for an AutoLoc project apply to
// adding, not to opening a stored tool.
void TemplateSettingPage::openTool(int toolType)
{
    QLOG_DEBUG() << "tool_type:" << XEnum::toQString(XEnum::ToolType(toolType));
    if (toolType == noneTool() || !hasPage(toolType)) {
        QLOG_DEBUG() << "tool type is None or has no page";
        return;
    }
    // This also makes sure that there is a workspace for the calls below.
    if (!hasTemplate())
        return;
    // The tool's record decides the argument: it is false for a type marked keepsRunWhenOpened and
    // true for the others.
    m_workspace->stopRun(!ToolTypes::record(toolType).keepsRunWhenOpened);
    if (!m_imagePage || !m_imagePage->hasImageView())
        return;
    m_imagePage->setResultShowStatus(false);
    const ProjectConfig &project = m_config->currentProjectConfig();
    const bool autoLoc = project.Type == int(XEnum::ProjectType::AutoLoc);
    bool found = false;
    bool hasLocateTool = false;
    bool hasClassifyTool = false;
    if (!project.TemplateList.isEmpty()) {
        if (!project.TemplateList.first().ElementList.isEmpty()) {
            // A copy: the wizard's edit may change the project while we go on.
            const QVector<XStruct::ToolData> tools = project.TemplateList.first().ElementList.first().ToolDataList;
            for (const XStruct::ToolData &tool : tools) {
                if (tool.Type == toolType) {
                    m_workspace->editToolData(tool);
                    found = true;
                }
                // In an AutoLoc project a tool of level 0 counts as the locating tool and one of
                // level 1 as the classifier. The flags matter just for the adding below.
                if (autoLoc && tool.Level == 0)
                    hasLocateTool = true;
                if (autoLoc && tool.Level == 1)
                    hasClassifyTool = true;
            }
        }
        m_imagePage->showTemplateImage();
    }
    if (found) {
        m_imagePage->setResultShowStatus(true);
        return;
    }
    // Reached when the template has no tool of this type. With a level 0 tool stored and no level
    // 1 tool, a classifier passes both tests and is added; with a classifier of another type
    // already stored, it is refused.
    if (autoLoc && ToolTypes::record(toolType).autoLocClassifier) {
        QLOG_DEBUG() << "has_classify_tool:" << hasClassifyTool;
        if (!hasLocateTool) {
            DrvMessageBox::showMessage(m_workspace->messageParent(), tr("添加检测分类工具前必须添加目标定位工具"), 0,
                                       0);
            return;
        }
        if (hasClassifyTool) {
            DrvMessageBox::showMessage(m_workspace->messageParent(), tr("有且仅可存在一个检测分类工具"), 0, 0);
            return;
        }
    }
    m_workspace->addTool(toolType);
    m_imagePage->setResultShowStatus(true);
}

void TemplateSettingPage::paintEvent(QPaintEvent *event)
{
    // Drawn before the base class paints, so that anything the base draws lies on top.
    paintPageBackground(this);
    ISettingPage::paintEvent(event);
}

void TemplateSettingPage::showEvent(QShowEvent *event)
{
    ISettingPage::showEvent(event);
    // Reads the project again at each showing, so changes made while the page was hidden appear.
    refreshPage();
}

void TemplateSettingPage::hideEvent(QHideEvent *event)
{
    ISettingPage::hideEvent(event);
    // Leaving the step stops the run. The page can be hidden before setEquipment has been called,
    // hence the test.
    if (m_workspace)
        m_workspace->stopRun(true);
}

void TemplateSettingPage::changeEvent(QEvent *event)
{
    ISettingPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        nameMenus();
        // The tool names and descriptions were built in the previous language.
        buildTables();
        // The tables must already be rebuilt here, since the new texts come from them. Changing
        // the texts instead of refilling the combos keeps the entries from being added twice.
        retitleCombo(ui->comboBox_correction, m_correctionTools);
        retitleCombo(ui->comboBox_locate, m_locateTools);
        retitleCombo(ui->comboBox_classtify, m_classifyTools);
        // The tile titles and the project description are translated when they are made, so they
        // have to be made again.
        refreshPage();
        m_addCaption->setText(tr("模板基准图像"));
    }
}
