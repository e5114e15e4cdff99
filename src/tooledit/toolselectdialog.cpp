// The add-tool dialog: the model's tool types as tiles in group tabs, with a detail panel; exec gives the type or 0.
#include "tooledit/toolselectdialog.h"

#include "tooledit/toolpagefactory.h"

#include "ui_toolselectdialog.h"

#include "core/logger.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "model/xenum_project.h"
#include "tooledit/toolitem.h"
#include "widgets/qframelesshelper.h"

#include <QButtonGroup>

#include <exception>

namespace {

// A tab: its button, its stacked page index and the tool category it shows (-1: none).
struct Tab
{
    QPushButton *Ui::ToolSelectDialog::*button;
    int page;
    int category;
};

const Tab tabs[] = {
    { &Ui::ToolSelectDialog::pushButton_ExistTool, 0, 0 }, // presence
    { &Ui::ToolSelectDialog::pushButton_CountTool, 1, 2 }, // counting
    { &Ui::ToolSelectDialog::pushButton_IdentifyTool, 2, 3 }, // recognition
    { &Ui::ToolSelectDialog::pushButton_PicTool, 3, -1 },
    { &Ui::ToolSelectDialog::pushButton_GeoTool, 4, 4 }, // geometry
    { &Ui::ToolSelectDialog::pushButton_DetecTool, 5, 1 }, // detection
    { &Ui::ToolSelectDialog::pushButton_CorrectTool, 6, 5 }, // correction
    { &Ui::ToolSelectDialog::pushButton_LogicTool, 7, 6 },
};

constexpr int PresenceCategory = 0;
constexpr int CorrectionCategory = 5;
constexpr int TilesPerRow = 4;

// The type a tab's detail shows when it is opened (0: none).
int detailTypeOf(int category)
{
    const XEnum::ToolType lead = ToolTypes::categoryLead(category);
    return lead == XEnum::ToolType::None ? 0 : int(lead);
}

} // namespace

ToolSelectDialog::ToolSelectDialog(ModelDetailInfo modelDetail, int unused, QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::ToolSelectDialog)
{
    Q_UNUSED(unused)
    ui->setupUi(this);
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    ui->pushButton_close->setProperty("menu_type", QStringLiteral("close"));
    // The group tabs look like one segmented choice; the application style sheet has no rule for them.
    ui->widget_tool_option->setStyleSheet(
        QStringLiteral("QPushButton{background:#18202D;color:#979BA2;border:1px solid #2e3d52;}"
                       "QPushButton:hover{background:#2e3d52;}"
                       "QPushButton:checked{background:#1F6FD6;color:#FFFFFF;border-color:#1F6FD6;}"));

    connect(ui->pushButton_close, &QPushButton::clicked, this, [this] { done(0); });
    for (const Tab &tab : tabs) {
        connect(ui->*tab.button, &QPushButton::clicked, this, &ToolSelectDialog::onGroupButtonClicked);
        // A tab is as wide as its text needs: with the form's equal minimum widths, a longer name in the row's
        // room is cut ("カウントツール").
        (ui->*tab.button)->setMinimumWidth(0);
    }

    const QList<int> types = CommonData::getTools(modelDetail);
    m_resources = ToolResourceManager::instance()->getToolResourceMap();
    const QMap<int, ToolPageFactory::Creator> pages = ToolPageFactory::creators();
    for (int type : types) {
        // The position correction tool is added in the template step, never here.
        if (ToolTypes::record(type).correctsPosition)
            continue;
        // A type without a page could not be edited once added.
        if (!pages.contains(type))
            continue;
        const ToolResourceInfo resource = resourceOf(type);
        auto *item = new ToolItem(resource.icon, resource.name, type, this);
        placeToolItem(type, item);
        connect(item, &ToolItem::signalMouseClicked, this, [this](int chosen) { done(chosen); });
        connect(item, &ToolItem::signalMouseEnter, this, &ToolSelectDialog::onToolItemHovered);
        m_tiles.append(item);
    }

    for (QGridLayout *grid : { ui->gridLayout_exist, ui->gridLayout_count, ui->gridLayout_identify, ui->gridLayout_geo,
                               ui->gridLayout_detec, ui->gridLayout_correct, ui->gridLayout_logic }) {
        grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(12);
    }

    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    for (const Tab &tab : tabs)
        m_tabGroup->addButton(ui->*tab.button);
}

ToolSelectDialog::~ToolSelectDialog()
{
    delete ui;
}

void ToolSelectDialog::setWorkspaceConfig(std::shared_ptr<ConfigData> config)
{
    if (config)
        m_config = std::move(config);
}

ToolResourceInfo ToolSelectDialog::resourceOf(int toolType)
{
    auto found = m_resources.find(toolType);
    if (found == m_resources.end())
        found = m_resources.insert(toolType, ToolResourceInfo());
    return *found;
}

QGridLayout *ToolSelectDialog::gridOfGroup(int group) const
{
    switch (group) {
    case 0:
        return ui->gridLayout_exist;
    case 1:
        return ui->gridLayout_detec;
    case 2:
        return ui->gridLayout_count;
    case 3:
        return ui->gridLayout_identify;
    case 4:
        return ui->gridLayout_geo;
    case 5:
        return ui->gridLayout_correct;
    case 6:
        return ui->gridLayout_logic;
    default:
        return nullptr;
    }
}

void ToolSelectDialog::placeToolItem(int toolType, ToolItem *item)
{
    QGridLayout *grid = gridOfGroup(resourceOf(toolType).category);
    if (!grid) {
        item->hide();
        return;
    }
    // Left to right in the model's order, four to a row: a fifth tile of a group would leave the dialog's half.
    const int placed = grid->count();
    grid->addWidget(item, placed / TilesPerRow, placed % TilesPerRow, 1, 1);
}

void ToolSelectDialog::initGroupTabs()
{
    if (!m_config)
        return;
    const int projectType = m_config->currentProjectConfig().Type;
    if (projectType == int(XEnum::ProjectType::General)) {
        ui->pushButton_ExistTool->setVisible(ui->gridLayout_exist->count() > 0);
        ui->pushButton_CountTool->setVisible(ui->gridLayout_count->count() > 0);
        ui->pushButton_IdentifyTool->setVisible(ui->gridLayout_identify->count() > 0);
        ui->pushButton_DetecTool->setVisible(ui->gridLayout_detec->count() > 0);
        ui->pushButton_GeoTool->setVisible(ui->gridLayout_geo->count() > 0);
        ui->pushButton_PicTool->setVisible(false);
        ui->pushButton_CorrectTool->setVisible(false);
        ui->pushButton_LogicTool->setVisible(false);
        ui->pushButton_ExistTool->setChecked(true);
        ui->stackedWidget->setCurrentWidget(ui->page_exist);
        showToolDetail(detailTypeOn(ui->stackedWidget->currentIndex(), detailTypeOf(PresenceCategory)));
    } else if (projectType == int(XEnum::ProjectType::AutoLoc)) {
        for (const Tab &tab : tabs)
            (ui->*tab.button)->setVisible(false);
        ui->pushButton_CorrectTool->setVisible(true);
        ui->pushButton_CorrectTool->setChecked(true);
        ui->stackedWidget->setCurrentWidget(ui->page_correct);
        showToolDetail(detailTypeOn(ui->stackedWidget->currentIndex(), detailTypeOf(CorrectionCategory)));
    }
}

void ToolSelectDialog::showToolDetail(int toolType)
{
    const ToolResourceInfo resource = resourceOf(toolType);
    ui->label_tool_image->setScaledContents(true);
    ui->label_tool_title->setText(resource.name);
    ui->label_tool_image->setStyleSheet(QStringLiteral("border-image:url(%1)").arg(resource.picture));
    ui->label_tool_description->setText(resource.description);
}

int ToolSelectDialog::detailTypeOn(int page, int preferred) const
{
    // The pane describes a tool the page offers: a model without the preferred type (a grey sensor's 识别工具 has
    // no character identification) gets the page's first tile described instead.
    const QWidget *shown = ui->stackedWidget->widget(page);
    int first = 0;
    for (const ToolItem *tile : m_tiles) {
        if (tile->parentWidget() != shown)
            continue;
        if (tile->toolType() == preferred)
            return preferred;
        if (!first)
            first = tile->toolType();
    }
    return first ? first : preferred;
}

void ToolSelectDialog::onGroupButtonClicked()
{
    for (const Tab &tab : tabs) {
        if (sender() == ui->*tab.button) {
            ui->stackedWidget->setCurrentIndex(tab.page);
            showToolDetail(detailTypeOn(tab.page, detailTypeOf(tab.category)));
            return;
        }
    }
}

void ToolSelectDialog::onToolItemHovered()
{
    if (auto *item = qobject_cast<ToolItem *>(sender()))
        showToolDetail(item->toolType());
}

void ToolSelectDialog::changeEvent(QEvent *event)
{
    QFramelessDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    try {
        ui->retranslateUi(this);
    } catch (const std::exception &e) {
        QLOG_DEBUG() << "retranslateUi exception:" << e.what();
    }
}
