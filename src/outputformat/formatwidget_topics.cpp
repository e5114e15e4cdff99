// The areas of the output format page that each install fills from the format view.
#include "outputformat/formatwidget.h"

#include "ui_formatwidget.h"

#include "outputmodel/formatview.h"

#include <QTableWidget>

namespace dravel::om {

// The measurement tool pair and its range table.
void FormatWidget::installMeasureToolTable(FormatView &)
{ }

} // namespace dravel::om
