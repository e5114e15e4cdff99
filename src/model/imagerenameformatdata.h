// One part of a saved picture's file name as the output configuration stores and edits it, and their list.
#pragma once

#include <QMetaType>
#include <QVector>

#include <string>
#include <tuple>

namespace dravel::om {

struct ImageRenameFormatData
{
    std::string toolUuid; // the source tool, or the XEnum::OutputItem name of a system value
    std::string toolName;
    std::string uuid; // of this name part
    int formatItemType = 0; // XEnum::OutputItem value
    int formatItemIndex = 0;
    int formatSubitemIndex = 0;
    std::string formatItemName;
    std::string customString;
    int coordinateIndex = 0;

    // The stored keys in reading order, for the output model's JSON binding (its field() is found when the
    // output model instantiates this).
    template<class F = ImageRenameFormatData> static auto binding()
    {
        return std::make_tuple(
            field("toolUuid", &F::toolUuid), field("toolName", &F::toolName), field("uuid", &F::uuid),
            field("formatItemType", &F::formatItemType), field("formatItemIndex", &F::formatItemIndex),
            field("formatItemName", &F::formatItemName), field("formatSubitemIndex", &F::formatSubitemIndex),
            field("coordinateIndex", &F::coordinateIndex), field("customString", &F::customString));
    }
};

using ImageRenameFormatDataList = QVector<ImageRenameFormatData>;

} // namespace dravel::om

Q_DECLARE_METATYPE(dravel::om::ImageRenameFormatDataList)
