// The setting wizard's tool step: the tool list and the tool editor on one stack, and the relays between them.
#include "tooledit/toolsettingpage.h"

#include "ui_toolsettingpage.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum_project.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/tooltraits.h"
#include "workspace/deviceworkspace.h"
#include "workspace/imagepage.h"

ToolSettingPage::ToolSettingPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                 IToolImagePage *imagePage, QWidget *parent)
    : ISettingPage(parent)
    , ui(new Ui::ToolSettingPage)
    , m_config(std::move(config))
    , m_link(std::move(link))
    , m_imagePage(imagePage)
{
    ui->setupUi(this);
    m_toolList = new DefaultToolPage(m_config, m_link, m_imagePage, this);
    m_toolEditor = new ToolEditPage(m_config, m_link, m_imagePage, this);
    ui->stackedWidget->addWidget(m_toolList);
    ui->stackedWidget->addWidget(m_toolEditor);

    connect(m_toolList, &DefaultToolPage::signalToolItemSelected, this,
            [this](int nToolId, XStruct::ToolData toolData) {
                QLOG_DEBUG() << "signalToolItemSelected, tool_index:" << nToolId;
                openInEditor(nToolId, toolData);
            });
    connect(m_toolEditor, &ToolEditPage::signalEditFinished, this, &ToolSettingPage::slotEditFinish);
    connect(m_toolEditor, &ToolEditPage::signalEditFinished, m_toolList, &DefaultToolPage::slotEditFinish);
    connect(m_toolList, &DefaultToolPage::signalSelectTemplateChanged, m_toolEditor,
            &ToolEditPage::slotCurrentTemplateUuidChanged);
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this,
            &ToolSettingPage::signalStackedWidgetIndexChanged);
    connect(this, &ToolSettingPage::signalEnterOfflineTestMode, m_toolList, &DefaultToolPage::slotEnterOfflineTestMode);
    connect(this, &ToolSettingPage::signalEnterOfflineTestMode, m_toolEditor, &ToolEditPage::slotEnterOfflineTestMode);
    connect(this, &ToolSettingPage::signalExitOfflineTestMode, m_toolList, &DefaultToolPage::slotExitOfflineTestMode);
    connect(this, &ToolSettingPage::signalExitOfflineTestMode, m_toolEditor, &ToolEditPage::slotExitOfflineTestMode);
    connect(this, &ToolSettingPage::signalOfflineImageChanged, m_toolEditor, &ToolEditPage::slotOfflineImageChanged);
    connect(m_toolEditor, &ToolEditPage::signalCurrentRunImageID, this, &ToolSettingPage::signalCurrentRunImageID);
    connect(m_toolList, &DefaultToolPage::signalIsShowCodeData, this, &ToolSettingPage::signalIsShowCodeData);
}

ToolSettingPage::~ToolSettingPage()
{
    delete ui;
}

int ToolSettingPage::currentIndex() const
{
    return ui->stackedWidget->currentIndex();
}

void ToolSettingPage::resetToolData(const XStruct::ToolData &toolData)
{
    if (!ToolTypes::isValid(toolData.Type))
        return;
    QLOG_DEBUG() << "resetToolData(const ToolData &toolData), tool_index:" << toolData.Type;
    openInEditor(toolData.Type, toolData);
}

void ToolSettingPage::resetToolData(int type)
{
    if (!ToolTypes::isValid(type))
        return;
    QLOG_DEBUG() << "resetToolData(int type), tool_index:" << type;
    openInEditor(type, XStruct::ToolData());
}

void ToolSettingPage::openInEditor(int type, const XStruct::ToolData &tool)
{
    // A type without a page leaves the list on show; the editor still forgets the tool it held.
    if (m_toolEditor->toolPage(type))
        ui->stackedWidget->setCurrentIndex(1);
    // The tool opens on the picture without what the previous tool's tests left on it: its result overlays, the
    // communication result line and the result labels. The page draws its own results from its first test on.
    if (m_workspace) {
        m_workspace->setResultShowStatus(false);
        m_workspace->clearOutputString();
        if (IImagePage *images = m_workspace->imagePage())
            images->clearResultDisplay(true);
    }
    m_toolEditor->updateWindows(type, tool);
}

void ToolSettingPage::slotEditFinish()
{
    m_toolEditor->resetTestState();
    ui->stackedWidget->setCurrentIndex(0);
    if (!m_workspace)
        return;
    m_workspace->setResultShowStatus(false);
    m_workspace->clearOutputString();
    // The end of the edit put the image page back to its idle display, which hides the view outside offline test
    // mode; the tool step goes on showing the template picture in it.
    if (IImagePage *images = m_workspace->imagePage())
        images->clearResultDisplay(true);
}

void ToolSettingPage::setEquipment(DeviceWorkspace *workspace)
{
    if (!workspace)
        return;
    m_workspace = workspace;
    m_toolList->setEquipment(workspace);
    m_toolEditor->setEquipment(workspace);
}

void ToolSettingPage::setRoiInfo(XStruct::RoiData roi)
{
    m_toolEditor->setRoiInfo(roi);
}

void ToolSettingPage::showTemplateImage()
{
    m_toolList->showCurrentTemplateImage();
}

QMap<QString, int> &ToolSettingPage::toolMap()
{
    return m_toolList->toolMap();
}

void ToolSettingPage::refreshPage()
{
    const int type = m_config->currentProjectConfig().Type;
    if (type != int(XEnum::ProjectType::General) && type != int(XEnum::ProjectType::AutoLoc))
        return;
    ui->stackedWidget->setCurrentIndex(0);
    m_toolList->refreshPage();
    m_toolEditor->refreshPage();
}

void ToolSettingPage::changeEvent(QEvent *event)
{
    ISettingPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
}
