// The output format page: construction, navigation between its pages and sub-pages, and its queries.
#include "outputformat/formatwidget.h"

#include "ui_formatwidget.h"

#include "outputformat/customwidget.h"
#include "outputformat/dialogflags.h"
#include "outputformat/imagerenamewidget.h"
#include "outputformat/outputformatresources.h"
#include "outputformat/pagebackground.h"

#include "outputmodel/formatview.h"

#include "model/xenum_core.h"

#include "widgets/panelfit.h"

#include "workspace/isettingpage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QRegExpValidator>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace dravel::om {

namespace {

BtnReuseBody takeOverButtons(int page)
{
    return BtnReuseBody { QCoreApplication::translate("dravel::om::FormatWidget", "取消"),
                          QCoreApplication::translate("dravel::om::FormatWidget", "确定"), true, page };
}

void holdOnly(QWidget *container, QWidget *editor)
{
    auto *layout = new QVBoxLayout(container);
    layout->setMargin(0);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor);
}

} // namespace

FormatWidget::FormatWidget(bool asDialog, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormatWidget)
    , m_addMeasureText(QCoreApplication::translate("dravel::om::FormatWidget", "添加测量"))
    , m_deleteMeasureText(QCoreApplication::translate("dravel::om::FormatWidget", "删除测量"))
    , m_statusStatisticsName(QCoreApplication::translate("dravel::om::FormatWidget", "状态统计").toStdString())
    , m_resultFilterNames { QCoreApplication::translate("dravel::om::FormatWidget", "仅OK"),
                            QCoreApplication::translate("dravel::om::FormatWidget", "仅NG"),
                            QCoreApplication::translate("dravel::om::FormatWidget", "全部") }
    , m_priorityNames { QCoreApplication::translate("dravel::om::FormatWidget", "坐标优先"),
                        QCoreApplication::translate("dravel::om::FormatWidget", "角度优先") }
    , m_positionOrderNames { QCoreApplication::translate("dravel::om::FormatWidget", "左上到右下"),
                             QCoreApplication::translate("dravel::om::FormatWidget", "左下到右上"),
                             QCoreApplication::translate("dravel::om::FormatWidget", "右上到左下"),
                             QCoreApplication::translate("dravel::om::FormatWidget", "右下到左上") }
    , m_sizeOrderNames { QCoreApplication::translate("dravel::om::FormatWidget", "从小到大"),
                         QCoreApplication::translate("dravel::om::FormatWidget", "从大到小") }
    , m_outputItemNames { XEnum::toQString(XEnum::OutputItem::CustomString),
                          XEnum::toQString(XEnum::OutputItem::ProjectResultOutput),
                          XEnum::toQString(XEnum::OutputItem::CarriageReturn),
                          XEnum::toQString(XEnum::OutputItem::LineFeed) }
    , m_triggerStringRule(QStringLiteral("^[A-Za-z0-9`~!@#$%^&*()_-+=<>,.\\/]+$"), Qt::CaseSensitive, QRegExp::RegExp)
{
    m_statusTool_display.outputType = -1;
    m_statusTool_display.outputSort = -1;

    initOutputFormatResources();
    ui->setupUi(this);
    // Its buttons were drawn for Chinese texts: they size to their texts in every language.
    PanelFit::install(this);
    applyDialogFlags(this, asDialog);
    m_fixedTabCount = ui->tabWidgetOutStatus->count();
    ui->tabWidgetOutStatus->tabBar()->hide();
    ui->tabWidgetOutStatus->setDocumentMode(true);
    showPageBackgroundThrough(this);

    setupStateTable();
    setupToolTable();

    ui->label_result_preview->hide();
    ui->label_result_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(ui->label_result_preview, &QTextBrowser::textChanged, this, &FormatWidget::growResultPreview);

    connect(ui->btn_toolsOutput_edit, &QPushButton::clicked, this, &FormatWidget::openOutputFormatEditor);
    connect(ui->btnToolsExtension, &QPushButton::clicked, this, &FormatWidget::openExtensionTools);

    m_customWidget = new CustomWidget(false, ui->widget_custom);
    holdOnly(ui->widget_custom, m_customWidget);
    m_imageRenameWidget = new ImageRenameWidget(false, ui->widget_rename);
    holdOnly(ui->widget_rename, m_imageRenameWidget);

    m_outputFormatMenu = new QMenu(this);
    for (QMenu *&menu : m_pointMenus)
        menu = new QMenu(this);
    for (QMenu *&menu : m_compensationMenus)
        menu = new QMenu(this);

    connect(ui->pushButton_basic_setting, &QPushButton::clicked, this, [this] { showTopPage(ui->page_basic_setting); });
    connect(ui->pushButton_extension_setting_1, &QPushButton::clicked, this,
            [this] { showTopPage(ui->page_extension_setting_1); });
    connect(ui->pushButton_extension_setting_2, &QPushButton::clicked, this,
            [this] { showTopPage(ui->page_extension_setting_2); });

    ui->tabWidgetOutStatus->setCurrentIndex(MainTab);
    ui->stackedWidget->setCurrentWidget(ui->page_basic_setting);

    setupOutputFormatTable();
    setupExtensionToolTable();
    setTableHeaders();
    m_customStringValidator = new QRegExpValidator(QRegExp(QStringLiteral("[ -~]*")), this);
    setupNumberEditors();
    ui->widget_coordinate_pixel_transform->hide();
    ui->lineEdit_trigger_string->setValidator(new QRegExpValidator(m_triggerStringRule, this));
    ui->lineEdit_trigger_string->installEventFilter(this);
    // Which sub-page borrows the wizard's buttons, so that their texts follow a language change.
    connect(this, &FormatWidget::signalBtnReuseRequest, this,
            [this](const BtnReuseBody &body) { m_borrowedButtons = body.isReuse ? body.reuseType : -1; });
}

void FormatWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateForm();
    // The insert menu and the rows' choice lists hold the catalogues' names of the previous language.
    if (m_installedView) {
        clearFormatRows();
        refreshOutputFormat(*m_installedView);
        updateFormatOutputMenuData();
        updateExtensionMenuData(*m_installedView);
    }
    if (m_borrowedButtons >= 0)
        Q_EMIT signalBtnReuseRequest(takeOverButtons(m_borrowedButtons));
}

FormatWidget::~FormatWidget()
{
    ui->lineEdit_trigger_string->removeEventFilter(this);
    delete ui;
}

void FormatWidget::showTopPage(QWidget *page)
{
    ui->stackedWidget->setCurrentWidget(page);
}

void FormatWidget::growResultPreview()
{
    QTextBrowser *preview = ui->label_result_preview;
    const int documentHeight = static_cast<int>(preview->document()->size().height() + 2);
    preview->setMaximumHeight(std::min(documentHeight, m_maxVisibleRows * m_rowHeight));
}

void FormatWidget::openSubPage(int tab)
{
    Q_EMIT signalSaveFormatView();
    Q_EMIT signalBtnReuseRequest(takeOverButtons(tab));
    ui->tabWidgetOutStatus->setCurrentIndex(tab);
    ui->pushButton_extension_setting_1->hide();
    ui->pushButton_extension_setting_2->hide();
}

void FormatWidget::openOutputFormatEditor()
{
    if (ui->speCbx_toolsoutput_mode->currentIndex() == 0)
        return;
    openSubPage(OutputFormatTab);
}

void FormatWidget::openExtensionTools()
{
    openSubPage(ExtensionToolTab);
}

void FormatWidget::resetNavigation()
{
    ui->tabWidgetOutStatus->setCurrentIndex(MainTab);
    ui->pushButton_extension_setting_1->show();
    ui->pushButton_extension_setting_2->show();
    Q_EMIT signalBtnReuseRequest(BtnReuseBody { QString(), QString(), false, 0 });
}

void FormatWidget::resetToFirstPage()
{
    ui->tabWidgetOutStatus->setCurrentIndex(MainTab);
    ui->pushButton_basic_setting->setChecked(true);
    ui->pushButton_basic_setting->setEnabled(true);
    for (QPushButton *button : { ui->pushButton_extension_setting_1, ui->pushButton_extension_setting_2 }) {
        button->show();
        button->setEnabled(true);
    }
    Q_EMIT signalBtnSetVisible(true);
    showTopPage(ui->page_basic_setting);
}

void FormatWidget::returnToCompensationPage(bool)
{
    ui->tabWidgetOutStatus->setCurrentIndex(CompensationTab);
    Q_EMIT signalBtnReuseRequest(takeOverButtons(CompensationTab));
}

int FormatWidget::currentEditPage() const
{
    const int tab = ui->tabWidgetOutStatus->currentIndex();
    if (tab >= m_fixedTabCount)
        return FirstStateTab;
    return tab == ToolPairTab ? MainTab : tab;
}

int FormatWidget::currentStateTabIndex() const
{
    return ui->tabWidgetOutStatus->currentIndex() - m_fixedTabCount;
}

bool FormatWidget::isCoordinateSourceMissing() const
{
    const QString none = QCoreApplication::translate("dravel::om::FormatWidget", "无");
    return ui->label_tool_x->text() == none || ui->label_tool_y->text() == none || ui->label_tool_angle->text() == none;
}

bool FormatWidget::isTeachingPositionMissing(const FormatView &view) const
{
    const CompensationViewData &stored = view.data().compensationViewData;
    if (m_compensationMode == 0)
        return !m_visualTeachingDisplay.visualTeachingEnable && !stored.visualTeachingData.visualTeachingEnable;
    if (m_compensationMode == 1)
        return !m_endTeachingDisplay.endTeachingEnable && !stored.endTeachingData.endTeachingEnable;
    return true;
}

void FormatWidget::setExtensionToolVisible(bool visible)
{
    ui->widget_extension_tool->setVisible(visible);
}

void FormatWidget::setCoordinateTransformVisible(bool visible)
{
    ui->widget_coordinate_transform->setVisible(visible);
}

void FormatWidget::emitSaveCompensationDataDisplay()
{
    Q_EMIT signalSaveCompensationDataDisplay();
}

void FormatWidget::emitClearCompensationDataDisplay()
{
    Q_EMIT signalClearCompensationDataDisplay();
}

void FormatWidget::emitSaveTeachingDataDisplay()
{
    Q_EMIT signalSaveTeachingDataDisplay();
}

void FormatWidget::emitClearTeachingDataDisplay()
{
    Q_EMIT signalClearTeachingDataDisplay();
}

void FormatWidget::emitInstallCompensation()
{
    Q_EMIT signalInstallCompensation();
}

void FormatWidget::slotStateChange(FormatView *view)
{
    ui->cboxOutputState->clear();
    for (const std::string &id : view->outputFormatView()->viewData().stateSet)
        ui->cboxOutputState->addItem(QString::fromStdString(id));
}

void FormatWidget::paintEvent(QPaintEvent *)
{
    ISettingPage::paintPageBackground(this);
}

void FormatWidget::resizeEvent(QResizeEvent *event)
{
    ui->tabScrollArea->resize(width(), height());
    ui->toolwidget->setFixedSize(width() - 10, ui->toolwidget->height());
    QWidget::resizeEvent(event);
}

} // namespace dravel::om
