// The output format page's install cycle: filling the page from a format view and clearing it again.
#include "outputformat/formatwidget.h"

#include "ui_formatwidget.h"

#include "outputformat/compensationcontroller.h"
#include "outputformat/customwidget.h"
#include "outputformat/extensiontoolcontroller.h"
#include "outputformat/formatlistcontroller.h"
#include "outputformat/imagerenamewidget.h"
#include "outputformat/installutils.h"
#include "outputformat/iolinescontroller.h"
#include "outputformat/measurecontroller.h"
#include "outputformat/statelistcontroller.h"

#include "outputmodel/formatview.h"

#include "core/logger.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace dravel::om {

// Fills the page from a view's record, connects the page to that view and takes both down again.
// installStateViews comes first and builds the widgets and state rows while no handler of the
// install is connected, so filling them writes nothing back through those handlers.
// installFormatView then connects the handlers and fills the remaining pages. The handlers hold a
// plain pointer to the view, and their connections are collected in the shared context, where
// clearWidgets finds and drops them. clearWidgets therefore has to run before another view is
// installed or the current one is destroyed.
void FormatWidget::installStateViews(FormatView &view)
{
    DeviceData &devices = view.data().deviceData;
    // Points into the record's device vector, so adding or removing devices there can leave it
    // dangling; it is null when the view has no device.
    m_context.currentDevice = devices.devices.empty() ? nullptr : &devices.devices.front();
    DeviceTools *const device = m_context.currentDevice;
    QLOG_DEBUG() << "view->getDeviceView()->viewData().devices.front.tools.size() is:"
                 << (device ? static_cast<int>(device->tools.size()) : 0);
    m_customWidget->setViewData(&view.customLogicView()->record(), device);
    // A copy: the values read below stay the same even if filling a widget changes the record. The
    // custom widget above, in contrast, gets a pointer to the view's own record.
    const FormatViewData d = view.data();

    // Has to come before setChecked: Qt refuses to uncheck the checked button of an auto-exclusive
    // group, so a stored false could not be shown.
    ui->radioButton_output_format_enable->setAutoExclusive(false);
    ui->radioButton_output_format_enable->hide();
    ui->radioButton_output_format_enable->setChecked(d.enableOutput);
    ui->radioButton_use_project_status->setChecked(d.useProjectStatus);
    ui->widget_output->setVisible(d.enableOutput);
    for (QWidget *hidden :
         std::initializer_list<QWidget *> { ui->label, ui->speCbx, ui->radioButton_enableHandEyeTransform,
                                            ui->radioButton_enablePixelToWordTransform })
        hidden->hide();

    installCheckedCombo(ui->speCbx, d.delimiterCombo);
    // A stored mode this version does not offer shows the first entry; the record keeps its value.
    const int modes = ui->speCbx_toolsoutput_mode->count();
    // With 3 entries a stored 2 is shown as it is, while 3 or -1 shows entry 0. The handler that
    // stores the mode is connected only in installFormatView, so this fallback is not written
    // back.
    ui->speCbx_toolsoutput_mode->setCurrentIndex(d.choseStateType >= 0 && d.choseStateType < modes ? d.choseStateType
                                                                                                   : 0);

    QLOG_DEBUG() << "viewData.stateItems.size():" << static_cast<int>(d.stateItems.size())
                 << "view:" << static_cast<const void *>(&view);
    std::vector<StateView> copies;
    for (size_t i = 0; i < d.stateItems.size(); ++i) {
        const auto state = view.getStateView(static_cast<int>(i));
        QLOG_DEBUG() << "view->getStateView(i) addr:" << static_cast<const void *>(state.get());
        // A missing state gets a default StateView, so that copies[i] still belongs to
        // stateItems[i].
        copies.push_back(state ? *state : StateView());
    }
    m_states->installStateItemViews(d.stateItems, copies);

    m_ioLines->installIoView(d.ioItem);
    if (const auto formats = view.outputFormatView())
        m_states->installOutputStates(*formats);
    m_extensionTools->installExtensionToolRows(view);
    ui->label_result_preview->clear();
}

// The page listens to its own signals here, so emitting one while no view is installed runs none
// of these handlers.
void FormatWidget::connectPageSignals(FormatView &view)
{
    FormatView *const shown = &view;
    auto &connections = m_context.installConnections;
    connections.append(
        connect(this, &FormatWidget::signalStateChange, this, [this, shown] { slotStateChange(shown); }));
    connections.append(connect(this, &FormatWidget::signalOutputFormatReinstall, this, [this, shown] {
        ui->cboxOutputState->clear();
        m_formatList->uninstallOutputFormatPage();
        // The format view is fetched at each signal, so the combo box shows the state set as it is
        // then, not as it was at install time.
        if (const auto formats = shown->outputFormatView()) {
            for (const std::string &id : formats->viewData().stateSet)
                ui->cboxOutputState->addItem(QString::fromStdString(id));
        }
        m_formatList->installOutputFormatPage(*shown);
        QLOG_DEBUG() << "signalOutputFormatReinstall";
    }));
    connections.append(connect(this, &FormatWidget::signalUpdateToolData, this,
                               [this](const QString &uuid, int num) { m_formatList->setToolTargetCount(uuid, num); }));
    connections.append(connect(this, &FormatWidget::signalInstallExtensionTool, this, [this, shown](bool isMeasure) {
        m_extensionTools->reinstallExtensionTools(*shown, isMeasure);
    }));
    connections.append(connect(this, &FormatWidget::signalMeasureReplaceAndRun, this,
                               [this, shown] { m_measures->replaceAndRun(*shown); }));
    connections.append(connect(this, &FormatWidget::signalSetCalibMode, this,
                               [this](int mode) { m_compensation->setCalibMode(mode); }));
    connections.append(connect(this, &FormatWidget::signalSaveCompensationDataDisplay, this,
                               [this, shown] { m_compensation->saveCompensationDisplay(*shown); }));
    connections.append(connect(this, &FormatWidget::signalClearCompensationDataDisplay, this,
                               [this] { m_compensation->clearCompensationDisplay(); }));
    // The compensation data is likewise read when the signal comes, so changes made since the
    // install are included.
    connections.append(connect(this, &FormatWidget::signalInstallCompensation, this, [this, shown] {
        m_compensation->installCompensationView(shown->data().compensationViewData);
    }));
    connections.append(connect(this, &FormatWidget::signalDeleteVisualCompensation, this,
                               [this, shown] { m_compensation->deleteVisualCompensation(*shown); }));
    connections.append(connect(this, &FormatWidget::signalDeleteEndCompensation, this,
                               [this, shown] { m_compensation->deleteEndCompensation(*shown); }));
    connections.append(connect(this, &FormatWidget::signalSaveTeachingDataDisplay, this,
                               [this, shown] { m_compensation->saveTeachingDisplay(*shown); }));
    connections.append(connect(this, &FormatWidget::signalClearTeachingDataDisplay, this,
                               [this, shown] { m_compensation->clearTeachingDisplay(*shown); }));
}

// Expects installStateViews to have run for the same view, since it connects the rows built there
// and uses the current device chosen there. Connections come first, then the pages are filled.
void FormatWidget::installFormatView(FormatView &view)
{
    FormatView *const shown = &view;
    m_context.installedView = shown;
    m_ioLines->installIoConnections(view);
    auto &connections = m_context.installConnections;

    // An edit on the custom page is passed on as the page's own signal, whose handler in
    // connectPageSignals rebuilds the state combo box and the format list.
    connections.append(connect(m_customWidget, &CustomWidget::signalUpdateOutputFormat, this, [this] {
        Q_EMIT signalOutputFormatReinstall();
        QLOG_DEBUG() << "signalUpdateOutputFormat";
    }));
    connections.append(connect(m_customWidget, &CustomWidget::signalAddToolIntoStateView, this,
                               [this, shown](const ToolItem &tool) { m_states->addToolIntoStateViews(*shown, tool); }));
    connections.append(
        connect(m_customWidget, &CustomWidget::signalRemoveToolIntoStateView, this,
                [this, shown](const std::string &name) { m_states->removeToolFromStateViews(*shown, name); }));
    connections.append(
        connect(m_customWidget, &CustomWidget::signalNumberSortingTest, this, [this](const NumberSortingData &data) {
            Q_EMIT signalNumberSortingRunOnce(data);
            QLOG_DEBUG() << "signalNumberSortingRunOnce";
        }));
    connections.append(connect(m_customWidget, &CustomWidget::signalUpdateImageRename, this, [this] {
        m_imageRenameWidget->rebuildAddMenu();
        m_imageRenameWidget->refreshTable();
    }));
    connections.append(connect(m_imageRenameWidget, &ImageRenameWidget::signalImageRenameChanged, this,
                               [this](bool enable, int separator, const ImageRenameFormatDataList &dataList) {
                                   Q_EMIT signalSetImageRename(enable, separator, dataList);
                               }));
    connectPageSignals(view);

    // The three setting buttons are only enabled or disabled here; the signal tells the page's
    // callers about the wizard buttons.
    connections.append(connect(m_customWidget, &CustomWidget::signalShowPrevNextButton, this, [this](bool visible) {
        for (QPushButton *button :
             { ui->pushButton_basic_setting, ui->pushButton_extension_setting_1, ui->pushButton_extension_setting_2 })
            button->setEnabled(visible);
        Q_EMIT signalBtnSetVisible(visible);
    }));
    connections.append(connect(m_customWidget, &CustomWidget::signalOutConfigEditing, this,
                               [this](bool editing) { Q_EMIT signalOutConfigEditing(editing); }));

    // Also fires when the program changes the combo box, so it is connected after
    // installStateViews has filled it and dropped before clearWidgets empties it.
    connections.append(connect(ui->speCbx, &QComboBox::currentTextChanged, this,
                               [shown](const QString &text) { shown->setSeparator(text.toStdString()); }));
    // clicked comes from the user and not from setChecked, so showing a stored value does not
    // write it back.
    connections.append(
        connect(ui->radioButton_output_format_enable, &QRadioButton::clicked, this, [this, shown](bool on) {
            shown->data().enableOutput = on;
            ui->widget_output->setVisible(on);
        }));
    connections.append(connect(ui->radioButton_use_project_status, &QRadioButton::clicked, this,
                               [shown](bool on) { shown->data().useProjectStatus = on; }));
    connections.append(connect(ui->pushButton_test_format, &QPushButton::clicked, this, [this] {
        ui->label_result->show();
        ui->label_result_preview->show();
        ui->label_result_preview->clear();
        Q_EMIT signalBtnTestRunOnce(true);
    }));
    connections.append(connect(ui->speCbx_toolsoutput_mode, qOverload<int>(&QComboBox::currentIndexChanged), this,
                               [this, shown](int index) {
                                   // The list is installed before the mode is stored: during this
                                   // call the record still holds the previous mode, and the new
                                   // one is passed as the index.
                                   m_formatList->installByOutputMode(*shown, index);
                                   shown->data().choseStateType = index;
                               }));
    connections.append(connect(ui->pushButton_add_format, &QPushButton::clicked, this,
                               [this, shown] { m_states->addStateItemView(*shown); }));

    const int rows = ui->tableWidget_format_list->rowCount();
    // Rows and state items are paired by index, so rows are connected only if the counts agree: 3
    // rows and 3 items connect rows 0 to 2, while 2 rows and 3 items connect none.
    if (rows == static_cast<int>(view.data().stateItems.size())) {
        for (int row = 0; row < rows; ++row)
            m_states->connectStateItemView(row, view);
    }

    m_formatList->installOutputFormatPage(view);
    m_extensionTools->installExtensionToolPage(view);
    // The editors work on their area views' records; the controller takes those into the record when it stores.
    m_customWidget->initConnections(&view.customLogicView()->record(), m_context.currentDevice);
    // The widget gets this view's record before its signals are connected; clearWidgets
    // disconnects them again.
    m_imageRenameWidget->setViewData(&view.imageRenameView()->record(), m_context.currentDevice);
    m_imageRenameWidget->connectSignals();
    m_compensation->setupCompensationPage(view);
    m_compensation->installTeachingView();
}

// Brings the page back to its state without a view. Disconnecting has to come first: emptying
// speCbx emits a text change, and a handler still connected would store an empty separator in the
// old view.
void FormatWidget::clearWidgets()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_context.installConnections))
        disconnect(connection);
    m_context.installConnections.clear();
    m_context.installedView = nullptr;
    // These two widgets keep connections of their own outside the shared list, so each has to drop
    // them itself.
    m_customWidget->disconnectAll();
    m_imageRenameWidget->disconnectSignals();
    m_formatList->uninstallOutputFormatPage();

    for (QComboBox *combo : { ui->cbxDev1, ui->cbxDev2, ui->cbxTool1, ui->cbxTool2 })
        combo->clear();
    // Counting down keeps the remaining row numbers valid while rows are removed.
    for (int row = ui->tableToolsWd->rowCount() - 1; row >= 0; --row)
        ui->tableToolsWd->removeRow(row);
    ui->spRange0->setValue(0);
    ui->spRange1->setValue(0);

    {
        // Silences only the signals of the page itself until the end of this block. The combo
        // boxes and tables inside it still emit theirs.
        const QSignalBlocker blocker(this);
        for (QComboBox *combo : { ui->speCbx, ui->comboBox_io_index, ui->comboBox_io_actual_level,
                                  ui->comboBox_io_condition, ui->cboxOutputState })
            combo->clear();
        m_extensionTools->clearRows();
        for (int row = ui->tableWidget_format_list->rowCount() - 1; row >= 0; --row)
            ui->tableWidget_format_list->removeRow(row);
        // State tabs follow the fixed ones. With 8 fixed tabs and 3 states the loop removes tabs
        // 10, 9 and 8 and stops.
        for (int tab = ui->tabWidgetOutStatus->count() - 1; tab >= m_context.fixedTabCount; --tab) {
            // removeTab takes the page out without deleting it, so the pointer is fetched first
            // and the page deleted afterwards. deleteLater waits for the event loop, so events
            // still being handled for the page do not meet a destroyed widget.
            QWidget *page = ui->tabWidgetOutStatus->widget(tab);
            ui->tabWidgetOutStatus->removeTab(tab);
            page->deleteLater();
        }
        // The extra one stands for the header. The table has just been emptied, so this gives 0 +
        // 1 = 1 row height.
        const int rows = ui->tableWidget_format_list->rowCount() + 1;
        ui->tableWidget_format_list->setFixedHeight(std::min(formatMaxVisibleRows, rows) * formatRowHeight);
    }
    ui->label_result_preview->clear();
}

} // namespace dravel::om
