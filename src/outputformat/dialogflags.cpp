// The window flags the output pages take when they are shown as a dialog of their own.
#include "outputformat/dialogflags.h"

#include <QWidget>

namespace dravel::om {

void applyDialogFlags(QWidget *widget, bool asDialog)
{
    if (asDialog)
        widget->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

} // namespace dravel::om
