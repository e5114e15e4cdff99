// Hands the naming rule of saved pictures to the image page's view. Kept apart from the output configuration's
// records: the view's name parts are a record of their own with the same name.
#include "output/imagerenamehandover.h"

#include "imageview/roigraphicsview.h"
#include "model/imagerenameformatdata.h"
#include "results/formimage.h"

void handImageRenameToView(FormImage *imagePage, bool enable, int separator,
                           const QVector<XStruct::ImageRenameItem> &items)
{
    if (!imagePage || !imagePage->view())
        return;
    dravel::om::ImageRenameFormatDataList parts;
    for (const XStruct::ImageRenameItem &item : items) {
        dravel::om::ImageRenameFormatData part;
        part.toolUuid = item.ToolUuid;
        part.toolName = item.ToolName;
        part.uuid = item.uuid;
        part.formatItemType = item.FormatItemType;
        part.formatItemIndex = item.FormatItemIndex;
        part.formatSubitemIndex = item.FormatSubitemIndex;
        part.formatItemName = item.FormatItemName;
        part.customString = item.CustomString;
        part.coordinateIndex = item.CoordinateIndex;
        parts.append(part);
    }
    imagePage->view()->setImageRename(enable, separator, parts);
}
