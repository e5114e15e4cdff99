// The areas of the output format page that each install fills from the format view.
#include "outputformat/formatwidget.h"

#include "ui_formatwidget.h"

#include "outputmodel/formatview.h"

#include <QTableWidget>

namespace dravel::om {

// The measurement tool pair and its range table.
void FormatWidget::installMeasureToolTable(FormatView &)
{ }

// Adding and deleting measurements and status tools, offered by the extension tool list.
void FormatWidget::addMeasure(FormatView &)
{ }

void FormatWidget::addStatusTool(FormatView &)
{ }

void FormatWidget::deleteMeasure(FormatView &, const QWidget *)
{ }

void FormatWidget::deleteStatusTool(FormatView &, const QWidget *)
{ }

// The compensation sources, photo position and teaching pose read-outs.
void FormatWidget::installCompensationView(FormatView &)
{ }

// The robot teaching pose editors.
void FormatWidget::installTeachingView(FormatView &)
{ }

} // namespace dravel::om
