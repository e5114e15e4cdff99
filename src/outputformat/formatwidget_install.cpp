// The output format page's install cycle: filling the page from a format view and clearing it again.
#include "outputformat/formatwidget.h"

#include "ui_formatwidget.h"

#include "outputformat/customwidget.h"
#include "outputformat/imagerenamewidget.h"

#include "outputmodel/formatview.h"

#include "core/logger.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace dravel::om {

void FormatWidget::track(const QMetaObject::Connection &connection)
{
    m_installConnections.append(connection);
}

void FormatWidget::installFormatView(FormatView &view)
{
    FormatView *const shown = &view;
    m_installedView = shown;
    installIoConnections(view);

    track(connect(m_customWidget, &CustomWidget::signalUpdateOutputFormat, this, [this] {
        Q_EMIT signalOutputFormatReinstall();
        QLOG_DEBUG() << "signalUpdateOutputFormat";
    }));
    track(connect(m_customWidget, &CustomWidget::signalAddToolIntoStateView, this,
                  [this, shown](const ToolItem &tool) { addToolIntoStateViews(*shown, tool); }));
    track(connect(m_customWidget, &CustomWidget::signalRemoveToolIntoStateView, this,
                  [this, shown](const std::string &name) { removeToolFromStateViews(*shown, name); }));
    track(connect(m_customWidget, &CustomWidget::signalNumberSortingTest, this, [this](const NumberSortingData &data) {
        Q_EMIT signalNumberSortingRunOnce(data);
        QLOG_DEBUG() << "signalNumberSortingRunOnce";
    }));
    track(connect(m_customWidget, &CustomWidget::signalUpdateImageRename, this, [this] {
        m_imageRenameWidget->rebuildAddMenu();
        m_imageRenameWidget->refreshTable();
    }));
    track(connect(m_imageRenameWidget, &ImageRenameWidget::signalImageRenameChanged, this,
                  [this](bool enable, int separator, const ImageRenameFormatDataList &dataList) {
                      Q_EMIT signalSetImageRename(enable, separator, dataList);
                  }));

    track(connect(this, &FormatWidget::signalStateChange, this, [this, shown] { slotStateChange(shown); }));
    track(connect(this, &FormatWidget::signalOutputFormatReinstall, this, [this, shown] {
        ui->cboxOutputState->clear();
        uninstallOutputFormatPage();
        if (const auto formats = shown->outputFormatView()) {
            for (const std::string &id : formats->viewData().stateSet)
                ui->cboxOutputState->addItem(QString::fromStdString(id));
        }
        installOutputFormatPage(*shown);
        QLOG_DEBUG() << "signalOutputFormatReinstall";
    }));
    track(connect(this, &FormatWidget::signalUpdateToolData, this,
                  [this](const QString &uuid, int num) { setToolTargetCount(uuid, num); }));
    track(connect(this, &FormatWidget::signalInstallExtensionTool, this,
                  [this, shown](bool isMeasure) { reinstallExtensionTools(*shown, isMeasure); }));
    track(connect(this, &FormatWidget::signalMeasureReplaceAndRun, this, [this, shown] {
        shown->data().tmpMeasureData = m_measureData_display;
        Q_EMIT signalMeasureRunOnce();
    }));
    track(connect(this, &FormatWidget::signalSetCalibMode, this, [this](int mode) { m_calibMode = mode; }));

    track(connect(m_customWidget, &CustomWidget::signalShowPrevNextButton, this, [this](bool visible) {
        for (QPushButton *button :
             { ui->pushButton_basic_setting, ui->pushButton_extension_setting_1, ui->pushButton_extension_setting_2 })
            button->setEnabled(visible);
        Q_EMIT signalBtnSetVisible(visible);
    }));
    track(connect(m_customWidget, &CustomWidget::signalOutConfigEditing, this,
                  [this](bool editing) { Q_EMIT signalOutConfigEditing(editing); }));

    track(connect(ui->speCbx, &QComboBox::currentTextChanged, this,
                  [shown](const QString &text) { shown->setSeparator(text.toStdString()); }));
    track(connect(ui->radioButton_output_format_enable, &QRadioButton::clicked, this, [this, shown](bool on) {
        shown->data().enableOutput = on;
        ui->widget_output->setVisible(on);
    }));
    track(connect(ui->radioButton_use_project_status, &QRadioButton::clicked, this,
                  [shown](bool on) { shown->data().useProjectStatus = on; }));
    track(connect(ui->pushButton_test_format, &QPushButton::clicked, this, [this] {
        ui->label_result->show();
        ui->label_result_preview->show();
        ui->label_result_preview->clear();
        Q_EMIT signalBtnTestRunOnce(true);
    }));
    track(connect(ui->speCbx_toolsoutput_mode, qOverload<int>(&QComboBox::currentIndexChanged), this,
                  [this, shown](int index) {
                      installByOutputMode(*shown, index);
                      shown->data().choseStateType = index;
                  }));
    track(connect(ui->pushButton_add_format, &QPushButton::clicked, this, [this, shown] { addStateItemView(*shown); }));

    // The format list handlers need the list even when the state rows cannot be installed.
    const int rows = ui->tableWidget_format_list->rowCount();
    if (rows == static_cast<int>(view.data().stateItems.size())) {
        for (int row = 0; row < rows; ++row)
            connectStateItemView(row, view);
    }
    m_formatListData = &view.data().outputFormatDataMzList_display;

    installMeasureToolTable(view);
    installOutputFormatPage(view);
    installExtensionToolPage(view);
    // The editors work on their area views' records; the controller takes those into the record when it stores.
    m_customWidget->initConnections(&view.customLogicView()->record(), m_currentDevice);
    m_imageRenameWidget->setViewData(&view.imageRenameView()->record(), m_currentDevice);
    m_imageRenameWidget->connectSignals();
    setupCompensationPage(view);
    installTeachingView(view);
}

void FormatWidget::clearWidgets()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_installConnections))
        disconnect(connection);
    m_installConnections.clear();
    m_installedView = nullptr;
    m_customWidget->disconnectAll();
    m_imageRenameWidget->disconnectSignals();
    uninstallOutputFormatPage();

    for (QComboBox *combo : { ui->cbxDev1, ui->cbxDev2, ui->cbxTool1, ui->cbxTool2 })
        combo->clear();
    for (int row = ui->tableToolsWd->rowCount() - 1; row >= 0; --row)
        ui->tableToolsWd->removeRow(row);
    ui->spRange0->setValue(0);
    ui->spRange1->setValue(0);

    {
        const QSignalBlocker blocker(this);
        for (QComboBox *combo : { ui->speCbx, ui->comboBox_io_index, ui->comboBox_io_actual_level,
                                  ui->comboBox_io_condition, ui->cboxOutputState })
            combo->clear();
        uninstallExtensionToolView();
        for (int row = ui->tableWidget_format_list->rowCount() - 1; row >= 0; --row)
            ui->tableWidget_format_list->removeRow(row);
        for (int tab = ui->tabWidgetOutStatus->count() - 1; tab >= m_fixedTabCount; --tab) {
            QWidget *page = ui->tabWidgetOutStatus->widget(tab);
            ui->tabWidgetOutStatus->removeTab(tab);
            page->deleteLater();
        }
        const int rows = ui->tableWidget_format_list->rowCount() + 1;
        ui->tableWidget_format_list->setFixedHeight(std::min(m_maxVisibleRows, rows) * m_rowHeight);
    }
    ui->label_result_preview->clear();
}

} // namespace dravel::om
