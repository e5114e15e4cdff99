// The output format page's table set-ups and number editor limits, made once by the constructor.
#include "outputformat/formatwidget.h"

#include "outputformat/editorcells.h"

#include "ui_formatwidget.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace dravel::om {

namespace {

// Gives the page's four tables their columns, selection and scrolling, and its number editors
// their limits. Every table goes through setupTable first, and the three list tables then through
// setupListTable. The set-ups pass no captions: these come from setTableHeaders, which
// retranslateForm calls again, so a language change replaces the captions without touching the
// column layout.
constexpr int headerHeight = 32;

// One column's set-up. The width takes effect for Fixed columns, such as the 62 and 56 of the
// state table; Stretch and ResizeToContents let the header work out the size itself.
struct Column
{
    int width;
    QHeaderView::ResizeMode mode;
};

void setupTable(QTableWidget *table, const QStringList &headers, const std::vector<Column> &columns)
{
    // The count comes first because captions and resize modes can only be given to columns that
    // exist.
    table->setColumnCount(static_cast<int>(columns.size()));
    // An empty list leaves the captions as they are.
    if (!headers.isEmpty())
        table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setFixedHeight(headerHeight);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setStyleSheet(QStringLiteral("padding-left:0px;padding-right:0px;padding-top:0px;padding-bottom:0px;"));
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        table->setColumnWidth(i, columns[static_cast<size_t>(i)].width);
        table->horizontalHeader()->setSectionResizeMode(i, columns[static_cast<size_t>(i)].mode);
    }
}

// The list tables also scroll sideways as needed and size themselves to their rows.
void setupListTable(QTableWidget *table)
{
    table->setLineWidth(0);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setGridStyle(Qt::SolidLine);
}

} // namespace

void FormatWidget::setupStateTable()
{
    QTableWidget *table = ui->tableWidget_format_list;
    // The state's name column is as wide as its caption ("Status" is wider than its names) and its names.
    setupTable(table, {},
               { { 36, QHeaderView::ResizeToContents },
                 { 190, QHeaderView::Stretch },
                 { 62, QHeaderView::Fixed },
                 { 56, QHeaderView::Fixed } });
    // Must follow setupTable, which sets the count to the four columns of its list; this later
    // value is the one that stays.
    table->setColumnCount(m_stateColumnCount);
    setupListTable(table);
    table->setFixedHeight(m_rowHeight);
}

void FormatWidget::setupToolTable()
{
    setupTable(ui->tableToolsWd, {},
               { { 110, QHeaderView::Stretch }, { 110, QHeaderView::Fixed }, { 110, QHeaderView::Fixed } });
    // The tool pair's tab is never shown: its table must not make every tab wider than a column with a scroll bar.
    ui->toolPage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void FormatWidget::setupOutputFormatTable()
{
    const std::vector<Column> columns { { 65, QHeaderView::Stretch }, { 65, QHeaderView::Stretch },
                                        { 65, QHeaderView::Stretch }, { 50, QHeaderView::Stretch },
                                        { 65, QHeaderView::Stretch }, { 30, QHeaderView::Stretch } };
    setupTable(ui->tableWidget_output_format_list, {}, columns);
    setupListTable(ui->tableWidget_output_format_list);
    // Runs after setupTable, which sets the resize mode of every column and would overwrite modes
    // chosen earlier.
    fitColumnsToContents(ui->tableWidget_output_format_list);
}

void FormatWidget::setupExtensionToolTable()
{
    setupTable(ui->tableWidget_ExtensionTool, {},
               { { 120, QHeaderView::Stretch }, { 100, QHeaderView::Stretch }, { 100, QHeaderView::Stretch } });
    setupListTable(ui->tableWidget_ExtensionTool);
}

// Captions are matched to columns by position, so their order must follow the column lists of the
// set-ups: 4 for the states, 6 for the output formats, 3 for the extension tools. The context
// string is spelled out in each call and has to match the one in the translation files, or the
// lookup falls back to the source text.
void FormatWidget::setTableHeaders()
{
    ui->tableWidget_format_list->setHorizontalHeaderLabels(
        { QCoreApplication::translate("dravel::om::FormatWidget", "状态"),
          QCoreApplication::translate("dravel::om::FormatWidget", "定义"),
          QCoreApplication::translate("dravel::om::FormatWidget", "编辑"),
          QCoreApplication::translate("dravel::om::FormatWidget", "删除") });
    ui->tableWidget_output_format_list->setHorizontalHeaderLabels(
        { QCoreApplication::translate("dravel::om::FormatWidget", "工具"),
          QCoreApplication::translate("dravel::om::FormatWidget", "数据项"),
          QCoreApplication::translate("dravel::om::FormatWidget", "数据位"),
          QCoreApplication::translate("dravel::om::FormatWidget", "分隔符"),
          QCoreApplication::translate("dravel::om::FormatWidget", "坐标系"),
          QCoreApplication::translate("dravel::om::FormatWidget", "删除") });
    ui->tableWidget_ExtensionTool->setHorizontalHeaderLabels(
        { QCoreApplication::translate("dravel::om::FormatWidget", "工具"),
          QCoreApplication::translate("dravel::om::FormatWidget", "编辑"),
          QCoreApplication::translate("dravel::om::FormatWidget", "删除") });
}

// retranslateUi resets every text of the form, including values written at run time: a
// label_template_x showing "X: 12.500" would fall back to its placeholder. The texts are therefore
// saved before the call and put back after it. A new label or edit that shows live data belongs in
// this list.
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
    // Labels and line edits share no text() in a common base class, but both have a "text"
    // property, so one loop serves both.
    for (QWidget *widget : readouts)
        shown << widget->property("text").toString();
    ui->retranslateUi(this);
    // Saved texts are paired with their widgets by index, so both loops must run over the same
    // list in the same order.
    for (int i = 0; i < readouts.size(); ++i)
        readouts.at(i)->setProperty("text", shown.at(i));
    // These titles depend on the current mode, so they are set again after retranslateUi has
    // written the form's own.
    showCompensationTitles(m_compensationMode);
    setTableHeaders();
}

void FormatWidget::setupNumberEditors()
{
    ui->widget_delay_time->setMinimum(0);
    ui->widget_delay_time->setMaximum(10000);
    ui->widget_lasts_interval->setMinimum(0);
    ui->widget_lasts_interval->setMaximum(100000);
    // The range has to include 0, because clearWidgets resets both editors to 0.
    for (EditableDoubleWidget *editor : { ui->spRange0, ui->spRange1 }) {
        editor->setMinimum(0);
        editor->setMaximum(1000000);
    }
    for (EditableDoubleWidget *editor : { ui->widget_measure_range_low, ui->widget_measure_range_high }) {
        editor->setMinimum(0);
        editor->setMaximum(10000);
    }
}

} // namespace dravel::om
