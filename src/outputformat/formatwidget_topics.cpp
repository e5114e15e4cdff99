// The areas of the output format page that each install fills from the format view.
#include "outputformat/formatwidget.h"

#include "ui_formatwidget.h"

#include "outputmodel/formatview.h"

#include <QTableWidget>

namespace dravel::om {

// The IO line controls and their handlers.
void FormatWidget::installIoConnections(FormatView &)
{ }

// The basic tab's switches and combo boxes, the state rows and the state tabs.
void FormatWidget::installOutputStates(FormatView &)
{ }

// The edit and delete buttons of one state row.
void FormatWidget::installStateItemView(int, FormatView &)
{ }

// The output format list of the chosen output mode.
void FormatWidget::installByOutputMode(int)
{ }

// The measurement tool pair and its range table.
void FormatWidget::installMeasureToolTable(FormatView &)
{ }

// The output format list editor and its insert menu.
void FormatWidget::installOutputFormatPage(FormatView &)
{ }

// The list of measurements or status tools.
void FormatWidget::installExtensionToolPage(FormatView &)
{ }

// The compensation sources, photo position and teaching pose read-outs.
void FormatWidget::installCompensationView(FormatView &)
{ }

// The robot teaching pose editors.
void FormatWidget::installTeachingView(FormatView &)
{ }

void FormatWidget::clearExtensionToolTable()
{
    QTableWidget *table = ui->tableWidget_ExtensionTool;
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
}

} // namespace dravel::om
