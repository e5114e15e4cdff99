// The output pages paint one dark background; their scroll areas let it show through.
#include "outputformat/pagebackground.h"

#include <QScrollArea>

namespace dravel::om {

void showPageBackgroundThrough(QWidget *page)
{
    for (QScrollArea *area : page->findChildren<QScrollArea *>()) {
        area->setFrameShape(QFrame::NoFrame);
        area->viewport()->setAutoFillBackground(false);
        if (area->widget())
            area->widget()->setAutoFillBackground(false);
    }
}

} // namespace dravel::om
