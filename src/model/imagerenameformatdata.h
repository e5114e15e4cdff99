// One part of a saved picture's file name as the output configuration edits it, and their list.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

namespace dravel::om {

struct ImageRenameFormatData
{
    QString toolUuid; // the source tool, or the XEnum::OutputItem name of a system value
    QString toolName;
    QString uuid; // of this name part
    int formatItemType = 0; // XEnum::OutputItem value
    int formatItemIndex = 0;
    int formatSubitemIndex = 0;
    QString formatItemName;
    QString customString;
    int coordinateIndex = 0;
};

using ImageRenameFormatDataList = QVector<ImageRenameFormatData>;

} // namespace dravel::om

Q_DECLARE_METATYPE(dravel::om::ImageRenameFormatDataList)
