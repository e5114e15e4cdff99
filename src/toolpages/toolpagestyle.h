// Looks every tool page shares.
#pragma once

#include "model/commondata.h"
#include "model/sharedconstants.h"

#include <QScrollArea>

// Thick scroll bars on small screens.
inline void applySmallScreenStyle(QScrollArea *area)
{
    if (area && CommonData::instance().isSmallScreen())
        area->setStyleSheet(ScrollBarStyleSheet);
}
