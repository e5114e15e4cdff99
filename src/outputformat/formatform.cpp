// The output format page's table set-ups and number editor limits, made once by the page's constructor.
#include "outputformat/formatform.h"

#include "outputformat/columnroom.h"
#include "outputformat/editorcells.h"
#include "outputformat/formattabcontroller.h"
#include "outputformat/wrappingheader.h"

#include "widgets/wholewordsdelegate.h"

#include "ui_formatwidget.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace dravel::om {

namespace {

constexpr int headerHeight = 32;
// The output string's columns of tool and item names.
constexpr int outputToolColumn = 0;
constexpr int outputItemColumn = 1;

struct Column
{
    int width;
    QHeaderView::ResizeMode mode;
};

void setupTable(QTableWidget *table, const QStringList &headers, const std::vector<Column> &columns)
{
    table->setColumnCount(static_cast<int>(columns.size()));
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

void setupStateTable(Ui::FormatWidget &form)
{
    QTableWidget *table = form.tableWidget_format_list;
    // The state's name column is as wide as its caption ("Status" is wider than its names) and its names.
    setupTable(table, {},
               { { 36, QHeaderView::ResizeToContents },
                 { 190, QHeaderView::Stretch },
                 { 62, QHeaderView::Fixed },
                 { 56, QHeaderView::Fixed } });
    setupListTable(table);
    table->setFixedHeight(formatRowHeight);
}

void setupToolTable(Ui::FormatWidget &form)
{
    setupTable(form.tableToolsWd, {},
               { { 110, QHeaderView::Stretch }, { 110, QHeaderView::Fixed }, { 110, QHeaderView::Fixed } });
    // The tool pair's tab is never shown: its table must not make every tab wider than a column with a scroll bar.
    form.toolPage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void setupOutputFormatTable(Ui::FormatWidget &form, QWidget *page)
{
    QTableWidget *table = form.tableWidget_output_format_list;
    table->setHorizontalHeader(new WrappingHeader(headerHeight, table));
    const std::vector<Column> columns { { 65, QHeaderView::Stretch }, { 65, QHeaderView::Stretch },
                                        { 65, QHeaderView::Stretch }, { 50, QHeaderView::Stretch },
                                        { 65, QHeaderView::Stretch }, { 30, QHeaderView::Stretch } };
    setupTable(table, {}, columns);
    setupListTable(table);
    // The header grows for captions on two lines; the tool and item names wrap, the choices keep one line.
    table->horizontalHeader()->setMinimumHeight(headerHeight);
    table->horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
    fitColumnsWrapping(table, { outputToolColumn, outputItemColumn }, formatRowHeight);
    // The names wrap between words only; the column's room (ColumnRoom) is at least their widest word.
    table->setItemDelegate(new WholeWordsDelegate(table));
    new ColumnRoom(table, { outputToolColumn, outputItemColumn }, page);
}

void setupExtensionToolTable(Ui::FormatWidget &form)
{
    setupTable(form.tableWidget_ExtensionTool, {},
               { { 120, QHeaderView::Stretch }, { 100, QHeaderView::Stretch }, { 100, QHeaderView::Stretch } });
    setupListTable(form.tableWidget_ExtensionTool);
}

void setTableHeaders(Ui::FormatWidget &form)
{
    form.tableWidget_format_list->setHorizontalHeaderLabels(
        { QCoreApplication::translate("dravel::om::FormatWidget", "状态"),
          QCoreApplication::translate("dravel::om::FormatWidget", "定义"),
          QCoreApplication::translate("dravel::om::FormatWidget", "编辑"),
          QCoreApplication::translate("dravel::om::FormatWidget", "删除") });
    form.tableWidget_output_format_list->setHorizontalHeaderLabels(
        { QCoreApplication::translate("dravel::om::FormatWidget", "工具"),
          QCoreApplication::translate("dravel::om::FormatWidget", "数据项"),
          QCoreApplication::translate("dravel::om::FormatWidget", "数据位"),
          QCoreApplication::translate("dravel::om::FormatWidget", "分隔符"),
          QCoreApplication::translate("dravel::om::FormatWidget", "坐标系"),
          QCoreApplication::translate("dravel::om::FormatWidget", "删除") });
    form.tableWidget_ExtensionTool->setHorizontalHeaderLabels(
        { QCoreApplication::translate("dravel::om::FormatWidget", "工具"),
          QCoreApplication::translate("dravel::om::FormatWidget", "编辑"),
          QCoreApplication::translate("dravel::om::FormatWidget", "删除") });
}

void setupNumberEditors(Ui::FormatWidget &form)
{
    form.widget_delay_time->setMinimum(0);
    form.widget_delay_time->setMaximum(10000);
    form.widget_lasts_interval->setMinimum(0);
    form.widget_lasts_interval->setMaximum(100000);
    for (EditableDoubleWidget *editor : { form.spRange0, form.spRange1 }) {
        editor->setMinimum(0);
        editor->setMaximum(1000000);
    }
    for (EditableDoubleWidget *editor : { form.widget_measure_range_low, form.widget_measure_range_high }) {
        editor->setMinimum(0);
        editor->setMaximum(10000);
    }
}

QRegExp triggerStringRule()
{
    return QRegExp(QStringLiteral("^[A-Za-z0-9`~!@#$%^&*()_-+=<>,.\\/]+$"), Qt::CaseSensitive, QRegExp::RegExp);
}

} // namespace dravel::om
