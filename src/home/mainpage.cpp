// The home page: construction, the form's first look, the offline test wiring, lock and hover icons.
#include "home/mainpage.h"

#include "core/logger.h"
#include "home/homeresources.h"
#include "home/mainpagelook.h"
#include "home/mainpageoffline.h"
#include "home/mainpagerequests.h"
#include "home/mainpagestatistics.h"
#include "home/mainpagetoolcards.h"
#include "home/offlinetesttitlewidgets.h"
#include "home/panelgradient.h"
#include "home/schemerunmanager.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "toolcards/toolshowitems.h"
#include "ui_mainpage.h"
#include "widgets/drvtooltip.h"
#include "workspace/deviceworkspace.h"
#include "workspace/imagepage.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

int g_requestTimeoutMs = 0;
int g_longRequestTimeoutMs = 0;

// The page's own look, and the rules of the application's style sheet that select on this page's names.
const char *const PageStyle
    = "QFrame#frameControl, QFrame#frameTempl, QFrame#frameTool, QFrame#frameChart, QFrame#framExtensionTool,"
      " QScrollArea#scrollArea, QWidget#scrollAreaWidgetContents, QListWidget#listWidget_tool_items"
      " { background: transparent; border: none; }"
      "QLabel#label_toolState_2 { color: #979BA2; }"
      "QPushButton#pushButton_adjustThreshold, QPushButton#pushButton_adjustThreshold_cancel"
      " { color: white; background: #1E2936; border: 1px solid #3A4756; border-radius: 4px; padding: 4px 10px; }"
      "QPushButton#pushButton_adjustThreshold:hover, QPushButton#pushButton_adjustThreshold_cancel:hover"
      " { background: #2A3A4C; }"
      "QPushButton#pushButton_adjustThreshold:disabled { color: #dddbd5; background: #808080; }"
      "QLabel#label_scheme { font-size: 24px; color: #E3E3E3; }"
      "QLabel[myFont=\"schemeSummary\"] { font-size: 12px; color: #E3E3E3; }"
      "QLabel[myFont=\"schemeSummary_model\"] { font-size: 12px; color: #5A5C60; }"
      "QLabel#label_runningModel, QLabel#label_toolState, QLabel#label_tool, QLabel#label_toolName"
      " { font-size: 14px; color: #F7F7F7; }"
      "QPushButton#pushButton_run_or_stop[isRunning=\"true\"], QPushButton#pushButton_dataClear"
      " { color: white; background: #ff3333; }"
      "QPushButton#pushButton_run_or_stop[isRunning=\"true\"]:hover, QPushButton#pushButton_dataClear:hover"
      " { background: #cc2900; }"
      "QPushButton#pushButton_run_or_stop[isRunning=\"false\"] { color: white; background: #db7e37; }"
      "QPushButton#pushButton_run_or_stop[isRunning=\"false\"]:hover { background: #c26823; }"
      "QPushButton#pushButton_run_once { color: white; background: #12B387; }"
      "QPushButton#pushButton_run_once:hover { background: #0e8b69; }"
      "QPushButton#pushButton_run_once:disabled, QPushButton#pushButton_run_or_stop:disabled"
      " { color: #dddbd5; background: #808080; }"
      "QPushButton#pushButton_edit_project { color: white; background: #066fbd; }"
      "QPushButton#pushButton_edit_project:hover { background: #055794; }"
      "QPushButton#pushButton_edit_project:disabled, QPushButton#pushButton_dataClear:disabled"
      " { color: white; background: gray; }"
      "QListWidget#listWidget_tool_items::item:hover, QListWidget#listWidget_tool_items::item:selected"
      " { background: transparent; }"
      "QPushButton#offlineTestHistorypushButton { border-image: url(:/image/resources/image/history_normal.png); }"
      "QPushButton#offlineTestHistorypushButton:hover { border-image: url(:/image/resources/image/history_hover.png); }"
      "QPushButton#offlineTestHistorypushButton:pressed"
      " { border-image: url(:/image/resources/image/history_active.png); }"
      "QPushButton#ReturnBtnOfflineTest, QPushButton#ReturnBtnOfflineTestHistory"
      " { border-image: url(:/image/resources/image/return_normal.png); }"
      "QPushButton#ReturnBtnOfflineTest:hover, QPushButton#ReturnBtnOfflineTestHistory:hover"
      " { border-image: url(:/image/resources/image/return_hover.png); }"
      "QPushButton#ReturnBtnOfflineTest:pressed, QPushButton#ReturnBtnOfflineTestHistory:pressed"
      " { border-image: url(:/image/resources/image/return_active.png); }"
      "QLabel#OfflineTestLabel, QLabel#OfflineTestHistoryLabel { font-weight: bold; font-size: 16px; }";

const char *const WideScrollBarStyle = "QScrollBar:vertical { width: 16px; }";

} // namespace

void MainPage::setTimeoutsForTesting(int requestMs, int longRequestMs)
{
    g_requestTimeoutMs = requestMs;
    g_longRequestTimeoutMs = longRequestMs;
}

MainPage::MainPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub, IImagePage *imagePage,
                   QWidget *parent)
    : ISettingPage(parent)
    , ui(new Ui::MainPage)
    , m_config(std::move(config))
    , m_imagePage(imagePage)
{
    initHomeResources();
    if (g_requestTimeoutMs > 0)
        m_requestTimeoutMs = g_requestTimeoutMs;
    if (g_longRequestTimeoutMs > 0)
        m_longRequestTimeoutMs = g_longRequestTimeoutMs;
    qRegisterMetaType<QVector<OfflineImageInfo>>("QVector<OfflineImageInfo>");

    m_requests = std::make_unique<MainPageRequests>(*this, m_config, std::move(hub), m_equipment);

    ui->setupUi(this);
    m_look = std::make_unique<MainPageLook>(*ui);
    m_statistics = std::make_unique<MainPageStatistics>(*ui);
    m_cards
        = std::make_unique<MainPageToolCards>(*this, *ui->listWidget_tool_items, m_config, [this](ToolShowItems *card) {
              connect(card, &ToolShowItems::signalEditItem, this, &MainPage::editToolFromCard);
              connect(card, &ToolShowItems::signalItemClicked, this, &MainPage::selectToolCard);
              connect(card, &ToolShowItems::signalSliderMinValueChanged, this, &MainPage::onSliderMinValueChanged);
              connect(card, &ToolShowItems::signalSliderMaxValueChanged, this, &MainPage::onSliderMaxValueChanged);
          });
    initWidgets();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && CommonData::isSmallScreen(screen->size())) {
        ui->scrollArea->setStyleSheet(WideScrollBarStyle);
        ui->scrollArea_chart->setStyleSheet(WideScrollBarStyle);
        ui->listWidget_tool_items->setStyleSheet(WideScrollBarStyle);
    }
    // The run buttons have fixed widths and the view has no horizontal scroll bar: the view asks for the
    // width of its contents, so that a narrow workspace column does not cut the buttons off.
    ui->scrollArea->setMinimumWidth(ui->scrollAreaWidgetContents->minimumSizeHint().width()
                                    + 2 * ui->scrollArea->frameWidth()
                                    + ui->scrollArea->verticalScrollBar()->sizeHint().width());
    refreshPage();
}

MainPage::~MainPage()
{
    delete m_runManager;
    delete ui;
}

void MainPage::initWidgets()
{
    m_runManager = new SchemeRunManager;
    m_offline = new MainPageOffline(*this, *ui, *m_runManager, m_equipment);

    m_look->apply();
    ui->pushButton_dataClear->installEventFilter(this);
    for (QPushButton *button : { ui->pushButton_run_once, ui->pushButton_run_or_stop, ui->pushButton_edit_project })
        button->setFixedSize(106, 34);
    ui->pushButton_edit_project->installEventFilter(this);
    ui->pushButton_copy_template->installEventFilter(this);
    ui->pushButton_copy_template->hide();
    ui->pushButton_edit_current_template->installEventFilter(this);

    auto *chartLayout = new QVBoxLayout(ui->scrollAreaWidgetContents_chart);
    chartLayout->setAlignment(Qt::AlignCenter);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);

    ui->widget_runningModel->setStyleSheet(
        home::RunningModelPanel.style("widget_runningModel", " border: 1px solid transparent;"));
    setStyleSheet(QLatin1String(PageStyle) + home::SchemePanel.style("widget_scheme"));

    m_running = false;
    m_statistics->clear();
    m_look->showRunButton(false);

    ui->pushButton_adjustThreshold_cancel->hide();
    connect(ui->pushButton_adjustThreshold_cancel, &QPushButton::clicked, this, &MainPage::slotAdjustThresholdCancel);
    ui->frameTempl->hide();
    ui->offlineTestHistorypushButton->hide();

    connect(ui->pushButton_new_project, &QPushButton::clicked, this, [this] {
        if (m_equipment)
            m_equipment->newProject();
    });
    connect(ui->pushButton_import_project, &QPushButton::clicked, this, [this] {
        if (m_equipment)
            m_equipment->importProjects();
    });
    connect(ui->radioButton_extensionTool, &QRadioButton::clicked, this, [this] {
        m_imagePage.invoke("setMeasureResultVisible", Q_ARG(bool, ui->radioButton_extensionTool->isChecked()));
    });

    m_projectNameTip = new DrvToolTip(ui->label_scheme, this, 0, QString(), QString(), QCursor::pos(), 10000, false, 1);
    connectOfflineTestSignals();
    ui->frameChart->hide();
}

void MainPage::connectOfflineTestSignals()
{
    const ImagePageLink &image = m_imagePage;
    image.connectFrom(SIGNAL(signalEnterOfflineTestMode()), m_offline, SLOT(onImagePageEnteredOfflineMode()));
    image.connectTo(this, SIGNAL(signalExitOfflineTestMode()), SLOT(slotExitOfflineTestMode()));
    image.connectTo(this, SIGNAL(signalEnterOfflineTestMode()), SLOT(slotEnterOfflineTestMode()));
    connect(this, &MainPage::signalExitOfflineTestMode, m_runManager, &SchemeRunManager::slotExitOfflineTestMode);
    connect(this, &MainPage::signalEnterOfflineTestMode, m_runManager, &SchemeRunManager::slotEnterOfflineTestMode);
    image.connectFrom(SIGNAL(signalExitOfflineTestMode()), m_offline, SLOT(onImagePageLeftOfflineMode()));
    // The workspace's offline switches follow the page's own signals (see setEquipment for the image page's).
    connect(this, &MainPage::signalEnterOfflineTestMode, this, [this] {
        if (m_equipment)
            m_equipment->slotEnterOfflineTestMode();
    });
    connect(this, &MainPage::signalExitOfflineTestMode, this, [this] {
        if (m_equipment)
            m_equipment->slotExitOfflineTestMode();
    });
    connect(m_runManager, &SchemeRunManager::signalCycleRunRequestOK, this, &MainPage::onCycleRunReported,
            Qt::DirectConnection);
    connect(m_runManager, &SchemeRunManager::signalStopCycleRunRequestOK, this, &MainPage::onStopReported,
            Qt::DirectConnection);
    image.connectTo(m_runManager, SIGNAL(signalCurrentRunImageID(QString)), SIGNAL(signalCurrentRunImageID(QString)));
    connect(m_runManager, &SchemeRunManager::signalCurrentRunImageID, this, [this](const QString &imageId) {
        if (IImagePage *page = m_imagePage.page())
            page->slotCurrentRunImageID(imageId);
    });
    connect(this, &MainPage::signalEnterOfflineTestMode, ui->pushButton_edit_project, &QWidget::hide);
    connect(this, &MainPage::signalExitOfflineTestMode, ui->pushButton_edit_project, &QWidget::show);
    image.connectFrom(SIGNAL(signalOfflineImageChanged(QVector<OfflineImageInfo>)), m_offline,
                      SLOT(onOfflineImagesChanged(QVector<OfflineImageInfo>)));
    image.connectFrom(SIGNAL(signalOfflineImageSelectedInMainPage()), this, SLOT(on_pushButton_run_once_clicked()));
    image.connectTo(this, SIGNAL(signalHasScheme(bool)), SLOT(slotHasScheme(bool)));
    connect(this, &MainPage::signalSetOfflineModeExitBtnEnabled, m_offline->testTitle(),
            &OfflineTestTitleWidget::slotSetReturnBtnEnabled);
}

void MainPage::setEquipment(DeviceWorkspace *workspace)
{
    if (!workspace)
        return;
    m_equipment = workspace;
    m_imagePage.connectFrom(SIGNAL(signalOfflineImageChanged(QVector<OfflineImageInfo>)), workspace,
                            SIGNAL(signalOfflineImageChanged(QVector<OfflineImageInfo>)));
}

bool MainPage::isOfflineMode() const
{
    return m_offline->isOfflineMode();
}

bool MainPage::isOfflineCycleRunning() const
{
    return m_offline->isCycleRunning();
}

void MainPage::on_offlineTestHistorypushButton_clicked()
{
    m_offline->showHistory();
}

void MainPage::setLocked(bool lock)
{
    // Leaves change, containers pass it on: a widget with child widgets keeps its own state.
    std::function<void(QWidget *)> apply = [&apply, lock](QWidget *widget) {
        const QList<QWidget *> children = widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        if (widget->children().isEmpty())
            widget->setEnabled(!lock);
        for (QWidget *child : children)
            apply(child);
    };
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        apply(child);

    ui->listWidget_tool_items->setEnabled(true);
    for (QWidget *inner : ui->listWidget_tool_items->findChildren<QWidget *>())
        inner->setEnabled(true);
    setCardSlidersEnabled(!lock);
    ui->pushButton_run_or_stop->setEnabled(!lock);
    ui->pushButton_run_once->setEnabled(!lock && !ui->pushButton_run_or_stop->property("isRunning").toBool());
    m_locked = lock;
}

bool MainPage::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_locked && (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave))
        m_look->hover(watched, event->type() == QEvent::HoverEnter);
    return ISettingPage::eventFilter(watched, event);
}

void MainPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        refreshPage();
        m_look->showRunButton(m_running);
        m_statistics->show();
    }
    ISettingPage::changeEvent(event);
}

void MainPage::paintEvent(QPaintEvent *event)
{
    paintPageBackground(this);
    ISettingPage::paintEvent(event);
}
