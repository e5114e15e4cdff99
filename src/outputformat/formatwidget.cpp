// The output format page: construction, navigation between its pages and sub-pages, and its queries.
#include "outputformat/formatwidget.h"

#include "ui_formatwidget.h"

#include "outputformat/compensationcontroller.h"
#include "outputformat/customwidget.h"
#include "outputformat/dialogflags.h"
#include "outputformat/extensiontoolcontroller.h"
#include "outputformat/extensiontoolrows.h"
#include "outputformat/formatform.h"
#include "outputformat/formatlistcontroller.h"
#include "outputformat/imagerenamewidget.h"
#include "outputformat/iolinescontroller.h"
#include "outputformat/measurecontroller.h"
#include "outputformat/outputformatresources.h"
#include "outputformat/pagebackground.h"
#include "outputformat/statelistcontroller.h"
#include "outputformat/statustoolcontroller.h"

#include "outputmodel/formatview.h"

#include "model/showntext.h"
#include "model/xenum_core.h"
#include "model/xenum_output.h"

#include "core/logger.h"

#include "widgets/panelfit.h"

#include "workspace/isettingpage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace dravel::om {

namespace {

// The page number travels with the request and comes back as reuseType, which the constructor's
// handler remembers. The texts are translated at the moment of the call, so a request made before
// a language change holds the old words and must be sent again.
BtnReuseBody takeOverButtons(int page)
{
    return BtnReuseBody { QCoreApplication::translate("dravel::om::FormatWidget", "取消"),
                          QCoreApplication::translate("dravel::om::FormatWidget", "确定"), true, page };
}

// Makes the editor fill the container edge to edge and resize with it. The container must not have
// a layout yet, since a widget takes only one.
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
{
    initOutputFormatResources();
    ui->setupUi(this);
    // Its buttons were drawn for Chinese texts: they size to their texts in every language.
    PanelFit::install(this);
    applyDialogFlags(this, asDialog);
    // The context must be filled before any tab controller is created. Each controller keeps a
    // reference to it, but copies the form pointer and takes the page as its QObject parent in its
    // constructor, so values set later would not reach those two.
    m_context.page = this;
    m_context.ui = ui;
    // Counted while the tab widget holds only the form's own tabs. Any tab at this index or above
    // is taken for a state tab by currentEditPage and currentStateTabIndex.
    m_context.fixedTabCount = ui->tabWidgetOutStatus->count();
    // addFormatItemFromMenu recognises a fixed element by this list. A kind offered in the menu
    // but left out here would be handled as a tool's value.
    m_context.outputItemNames = QStringList { XEnum::toQString(XEnum::OutputItem::CustomString),
                                              XEnum::toQString(XEnum::OutputItem::ProjectResultOutput),
                                              XEnum::toQString(XEnum::OutputItem::CarriageReturn),
                                              XEnum::toQString(XEnum::OutputItem::LineFeed) };
    // With the tab bar hidden the user can't switch tabs directly, so the current tab changes only
    // through code such as openSubPage and resetNavigation.
    ui->tabWidgetOutStatus->tabBar()->hide();
    ui->tabWidgetOutStatus->setDocumentMode(true);
    showPageBackgroundThrough(this);

    setupStateTable(*ui);
    setupToolTable(*ui);

    ui->label_result_preview->hide();
    ui->label_result_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The preview grows with its text up to five rows of 32 pixels. A document 70 pixels high
    // gives a maximum of 72, while one of 300 is held at 160 and scrolls.
    connect(ui->label_result_preview, &QTextBrowser::textChanged, this, [this] {
        QTextBrowser *preview = ui->label_result_preview;
        const int documentHeight = static_cast<int>(preview->document()->size().height() + 2);
        preview->setMaximumHeight(std::min(documentHeight, formatMaxVisibleRows * formatRowHeight));
    });

    connect(ui->btn_toolsOutput_edit, &QPushButton::clicked, this, [this] {
        // Mode 0 has no list to edit from here, so the button does nothing while it is selected.
        if (ui->speCbx_toolsoutput_mode->currentIndex() != 0)
            openSubPage(OutputFormatTab);
    });
    connect(ui->btnToolsExtension, &QPushButton::clicked, this, [this] { openSubPage(ExtensionToolTab); });

    m_customWidget = new CustomWidget(false, ui->widget_custom);
    holdOnly(ui->widget_custom, m_customWidget);
    m_imageRenameWidget = new ImageRenameWidget(false, ui->widget_rename);
    holdOnly(ui->widget_rename, m_imageRenameWidget);

    // The tabs' controllers come after the form, so that the form's widgets go before them.
    auto *extensionRows = new ExtensionToolRows(m_context);
    // The order follows the references passed along: the shared rows come before the three
    // controllers that use them, the I/O lines before the state list, and the state list before
    // the format list.
    m_measures = new MeasureController(m_context, *extensionRows);
    auto *statusTools = new StatusToolController(m_context, *extensionRows);
    m_extensionTools = new ExtensionToolController(m_context, *extensionRows, *m_measures, *statusTools);
    m_compensation = new CompensationController(m_context);
    m_ioLines = new IoLinesController(m_context);
    m_states = new StateListController(m_context, *m_ioLines);
    m_formatList = new FormatListController(m_context, *m_states);
    // The status tools' controller is not kept in a member, so its signals have to be connected
    // while the local pointer is at hand.
    forwardTabSignals(*statusTools);

    for (auto [button, page] : { std::pair { ui->pushButton_basic_setting, ui->page_basic_setting },
                                 std::pair { ui->pushButton_extension_setting_1, ui->page_extension_setting_1 },
                                 std::pair { ui->pushButton_extension_setting_2, ui->page_extension_setting_2 } }) {
        // A lambda can't capture a structured binding in C++17, so the page is first copied into
        // an ordinary variable.
        QWidget *shown = page;
        connect(button, &QPushButton::clicked, this, [this, shown] { ui->stackedWidget->setCurrentWidget(shown); });
    }

    ui->tabWidgetOutStatus->setCurrentIndex(MainTab);
    ui->stackedWidget->setCurrentWidget(ui->page_basic_setting);

    setupOutputFormatTable(*ui, this);
    setupExtensionToolTable(*ui);
    setTableHeaders(*ui);
    setupNumberEditors(*ui);
    ui->widget_coordinate_pixel_transform->hide();
    ui->lineEdit_trigger_string->setValidator(new QRegExpValidator(triggerStringRule(), this));
    // Which sub-page borrows the wizard's buttons, so that their texts follow a language change.
    connect(this, &FormatWidget::signalBtnReuseRequest, this,
            [this](const BtnReuseBody &body) { m_borrowedButtons = body.isReuse ? body.reuseType : -1; });
}

// Joins the controllers' signals to the page's own, so that listeners need to know only the page.
// Several sources may share one signal: both the compensation and the state list raise
// signalBtnReuseRequest. The constructor's handler listens to the page's signal and so learns of
// borrowed buttons whichever tab asked for them.
void FormatWidget::forwardTabSignals(const StatusToolController &statusTools)
{
    connect(m_measures, &MeasureController::btnSetVisible, this, &FormatWidget::signalBtnSetVisible);
    connect(m_measures, &MeasureController::installExtensionTool, this, &FormatWidget::signalInstallExtensionTool);
    connect(m_measures, &MeasureController::measureReplaceAndRun, this, &FormatWidget::signalMeasureReplaceAndRun);
    connect(m_measures, &MeasureController::measureRunOnce, this, &FormatWidget::signalMeasureRunOnce);
    connect(m_measures, &MeasureController::outputFormatReinstall, this, &FormatWidget::signalOutputFormatReinstall);
    connect(&statusTools, &StatusToolController::btnSetVisible, this, &FormatWidget::signalBtnSetVisible);
    connect(&statusTools, &StatusToolController::installExtensionTool, this, &FormatWidget::signalInstallExtensionTool);
    connect(&statusTools, &StatusToolController::updateToolData, this, &FormatWidget::signalUpdateToolData);
    connect(&statusTools, &StatusToolController::outputFormatReinstall, this,
            &FormatWidget::signalOutputFormatReinstall);
    connect(m_compensation, &CompensationController::btnReuseRequest, this, &FormatWidget::signalBtnReuseRequest);
    connect(m_compensation, &CompensationController::btnTrans, this, &FormatWidget::signalBtnTrans);
    connect(m_compensation, &CompensationController::installCompensation, this,
            &FormatWidget::signalInstallCompensation);
    connect(m_compensation, &CompensationController::compensationRunOnce, this,
            &FormatWidget::signalCompensationRunOnce);
    connect(m_compensation, &CompensationController::compensationTransformRunOnce, this,
            &FormatWidget::signalCompensationTransformRunOnce);
    connect(m_compensation, &CompensationController::transformOnce, this, &FormatWidget::signalTransformOnce);
    connect(m_compensation, &CompensationController::showVisualIcon, this, &FormatWidget::signalShowVisualIcon);
    connect(m_compensation, &CompensationController::showEndIcon, this, &FormatWidget::signalShowEndIcon);
    connect(m_ioLines, &IoLinesController::ioValueChanged, this, &FormatWidget::signalIOValueChanged);
    connect(m_ioLines, &IoLinesController::ioIndexChanged, this, &FormatWidget::signalIOIndexChanged);
    connect(m_states, &StateListController::stateChange, this, &FormatWidget::signalStateChange);
    connect(m_states, &StateListController::btnReuseRequest, this, &FormatWidget::signalBtnReuseRequest);
    connect(m_states, &StateListController::ioValueChanged, this, &FormatWidget::signalIOValueChanged);
}

void FormatWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The form's fixed texts come first, since what follows refills widgets whose contents are
    // built in code and which retranslateUi knows nothing about.
    retranslateForm();
    m_ioLines->retranslateChoices();
    // The insert menu and the rows' choice lists hold the catalogues' names of the previous language.
    if (FormatView *view = m_context.installedView) {
        // The old rows are removed before the refresh so that they are built anew with names in
        // the new language. Without an installed view there are no rows or tool menus to renew.
        m_formatList->clearFormatRows();
        m_formatList->refreshOutputFormat(*view);
        m_formatList->updateFormatOutputMenuData();
        m_extensionTools->updateExtensionMenuData(*view);
    }
    // Sends the same page number with newly translated texts. The page's own handler receives it
    // too and stores the same number again, so the borrowed state does not change.
    if (m_borrowedButtons >= 0)
        Q_EMIT signalBtnReuseRequest(takeOverButtons(m_borrowedButtons));
}

FormatWidget::~FormatWidget()
{
    // Deleting ui frees only the struct of pointers. The widgets are children of the page and are
    // destroyed later, in the base destructor, when the controllers' copies of ui already dangle.
    // The filter is taken off first so that late events of this line edit no longer reach the
    // controller.
    ui->lineEdit_trigger_string->removeEventFilter(m_ioLines);
    delete ui;
}

// The save request goes out before the tab changes, so a directly connected slot still sees the
// page being left in currentEditPage. The extension buttons stay hidden until resetNavigation or
// resetToFirstPage shows them again.
void FormatWidget::openSubPage(int tab)
{
    Q_EMIT signalSaveFormatView();
    Q_EMIT signalBtnReuseRequest(takeOverButtons(tab));
    ui->tabWidgetOutStatus->setCurrentIndex(tab);
    ui->pushButton_extension_setting_1->hide();
    ui->pushButton_extension_setting_2->hide();
}

void FormatWidget::retranslateForm()
{
    // The form's own texts of these are only placeholders for what the sensor and the view give.
    const QList<QWidget *> readouts {
        ui->label_teach_x,           ui->label_teach_y,           ui->label_teach_rz,
        ui->label_template_x,        ui->label_template_y,        ui->label_template_angle,
        ui->label_tranform_x,        ui->label_tranform_y,        ui->label_tranform_angle,
        ui->label_tranform_teach_x,  ui->label_tranform_teach_y,  ui->label_tranform_teach_z,
        ui->label_tranform_teach_rx, ui->label_tranform_teach_ry, ui->label_tranform_teach_rz,
        ui->lineEdit_teaching_x,     ui->lineEdit_teaching_y,     ui->lineEdit_teaching_rz,
        ui->label_measure_result,
    };
    QStringList shown;
    // The list mixes labels and line edits, which share no base class with a text getter, so the
    // text is read and written through the property of that name.
    for (QWidget *widget : readouts)
        shown << widget->property("text").toString();
    // retranslateUi overwrites every text the form file sets, live readouts included. The values
    // saved above are put back by index, so both loops must run over the same list in the same
    // order.
    ui->retranslateUi(this);
    for (int i = 0; i < readouts.size(); ++i)
        readouts.at(i)->setProperty("text", shown.at(i));
    // These titles depend on the current compensation mode, and retranslateUi has just put the
    // form's own texts in their place.
    m_compensation->showCompensationTitles(m_compensation->compensationMode());
    setTableHeaders(*ui);
}

// Undoes openSubPage: back to the main tab, extension buttons shown, wizard buttons returned. The
// request with false also sets m_borrowedButtons to -1, so a later language change no longer asks
// for the buttons.
void FormatWidget::resetNavigation()
{
    ui->tabWidgetOutStatus->setCurrentIndex(MainTab);
    ui->pushButton_extension_setting_1->show();
    ui->pushButton_extension_setting_2->show();
    Q_EMIT signalBtnReuseRequest(BtnReuseBody { QString(), QString(), false, 0 });
}

// Goes further than resetNavigation by also choosing the basic setting page and enabling the
// navigation buttons. It sends no button request, so borrowed wizard buttons are returned only
// through resetNavigation.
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
    // setChecked doesn't emit clicked, so checking the basic button above does not run its handler
    // and the page has to be switched here.
    ui->stackedWidget->setCurrentWidget(ui->page_basic_setting);
}

// Unlike openSubPage, it asks for no save and leaves the extension buttons as they are. The bool
// is ignored and serves only to fit the caller's signature.
void FormatWidget::returnToCompensationPage(bool)
{
    ui->tabWidgetOutStatus->setCurrentIndex(CompensationTab);
    Q_EMIT signalBtnReuseRequest(takeOverButtons(CompensationTab));
}

// Folds the tab index into the page being edited. With, say, 6 fixed tabs, tabs 6 and 8 both give
// FirstStateTab, and currentStateTabIndex tells which state it is. The tool pair tab counts as
// part of the main one.
int FormatWidget::currentEditPage() const
{
    const int tab = ui->tabWidgetOutStatus->currentIndex();
    if (tab >= m_context.fixedTabCount)
        return FirstStateTab;
    return tab == ToolPairTab ? MainTab : tab;
}

// Zero-based among the state tabs. With 6 fixed tabs, tab 7 gives 1 and tab 2 gives -4, so a
// negative result means that no state tab is current.
int FormatWidget::currentStateTabIndex() const
{
    return ui->tabWidgetOutStatus->currentIndex() - m_context.fixedTabCount;
}

int FormatWidget::compensationMode() const
{
    return m_compensation->compensationMode();
}

int FormatWidget::calibMode() const
{
    return m_compensation->calibMode();
}

bool FormatWidget::isRunUpdatePending() const
{
    return m_compensation->isRunUpdatePending();
}

bool FormatWidget::isCoordinateSourceMissing() const
{
    return m_compensation->isCoordinateSourceMissing();
}

bool FormatWidget::isTeachingPositionMissing(const FormatView &view) const
{
    return m_compensation->isTeachingPositionMissing(view);
}

// Compares addresses, not contents: two views with equal lists are still told apart. With no
// installed view formatList is null, which matches no view.
bool FormatWidget::showsFormatListOf(const FormatView &view) const
{
    return m_formatList->formatList() == &view.data().outputFormatDataMzList_display;
}

void FormatWidget::setExtensionToolVisible(bool visible)
{
    ui->widget_extension_tool->setVisible(visible);
}

void FormatWidget::setCoordinateTransformVisible(bool visible)
{
    ui->widget_coordinate_transform->setVisible(visible);
}

// This and the emit methods below change nothing on the page. Whatever happens comes from the
// slots connected to the signal.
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

void FormatWidget::openCompensation(int mode, bool editable)
{
    m_compensation->openCompensation(mode, editable);
}

void FormatWidget::showTransformResult(const QJsonObject &reply)
{
    m_compensation->showTransformResult(reply);
}

void FormatWidget::showOutputString(QString text)
{
    // While no part of the page is visible the text is dropped, not kept for later, so the preview
    // shows its previous text until the next call.
    if (visibleRegion().isEmpty())
        return;
    ui->label_result->show();
    ui->label_result_preview->show();
    // Plain text keeps markup in the output from being rendered. Setting it also fires
    // textChanged, which adjusts the preview's height.
    ui->label_result_preview->setPlainText(XStruct::shownText(text, XStruct::MaxPreviewTextLength));
    ui->label_result_preview->setToolTip(XStruct::cutTextTip(text, XStruct::MaxPreviewTextLength));
}

void FormatWidget::showRunResultString(QString text)
{
    m_measures->showRunResultString(text);
}

void FormatWidget::showCoordinateOutputString(QString text)
{
    m_compensation->showCoordinateOutputString(text);
}

void FormatWidget::showNumberSortingOutputString(QString text)
{
    // Only the logged text is cut to the preview length. The custom widget gets the whole string.
    QLOG_DEBUG() << "FormatWidget::showNumberSortingOutputString"
                 << XStruct::shownText(text, XStruct::MaxPreviewTextLength);
    m_customWidget->showNumberSortingResult(text);
}

// The view must not be null, as it is used unchecked. Refilling loses the previous selection: the
// first state added to the emptied box becomes the current one, and an empty state set leaves
// none.
void FormatWidget::slotStateChange(FormatView *view)
{
    ui->cboxOutputState->clear();
    for (const std::string &id : view->outputFormatView()->viewData().stateSet)
        ui->cboxOutputState->addItem(QString::fromStdString(id));
}

void FormatWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    ISettingPage::paintPageBackground(this);
}

void FormatWidget::resizeEvent(QResizeEvent *event)
{
    // The first tab's scroll area keeps the size its tab's layout gives it: the page's own width would put its right
    // edge and scroll bar past the tab once the page widens while shown.
    ui->toolwidget->setFixedSize(width() - 10, ui->toolwidget->height());
    QWidget::resizeEvent(event);
}

} // namespace dravel::om
