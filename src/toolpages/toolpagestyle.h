// Looks every tool page shares.
#pragma once

#include "model/commondata.h"
#include "model/sharedconstants.h"

#include <QScrollArea>

// A page's scroll area shows the host's background (no frame, no filled viewport or content), with thick scroll
// bars on small screens.
inline void styleToolPageScrollArea(QScrollArea *area)
{
    if (!area)
        return;
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    if (QWidget *content = area->widget())
        content->setStyleSheet(QStringLiteral("#%1{background:transparent;}").arg(content->objectName()));
    if (CommonData::instance().isSmallScreen())
        area->setStyleSheet(ScrollBarStyleSheet);
}
