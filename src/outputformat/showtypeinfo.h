// How an output format item's value may be shown: its digit formats and whether it takes a coordinate system.
#pragma once

#include <QString>
#include <QStringList>

namespace dravel::om {

struct ShowTypeInfo
{
    QStringList entries; // the digit formats the row's box offers
    QString currentText; // the format at the item's index; a box without it keeps its first entry
    int groupCode = 0; // 0: run results ("1和0"); 2: numbers with decimals
    bool hasCoordinate = false;
    bool shortCoordinates = false; // image and physical coordinates only
};

// The first digit-format index of a group.
int firstShowIndexOfGroup(int groupCode);

// An index outside the format list becomes 0 in showIndex. New items (keepStored false) take the group's
// first index. An item type this version does not know is shown as a number without a coordinate system.
ShowTypeInfo showTypeInfo(int formatItemType, int &showIndex, const QString &toolType, bool keepStored);

} // namespace dravel::om
