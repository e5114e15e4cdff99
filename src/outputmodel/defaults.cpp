// Default contents of the output records that are more than zeros and empty lists.
#include "outputmodel/customlogic.h"
#include "outputmodel/outputformats.h"

#include "model/xenum_core.h"

#include <QUuid>

namespace dravel::om {

OutputFormatData::OutputFormatData()
    : outputFormatmMap { { 0, {} },
                         { 1, { StateFormatData { "All", {} } } },
                         { 2, { StateFormatData { "OkOnly", {} } } },
                         { 3, { StateFormatData { "NgOnly", {} } } },
                         { 4, {} } }
{ }

namespace {

ImageRenameFormatData systemNamePart(XEnum::OutputItem item, const char *label)
{
    ImageRenameFormatData part;
    part.toolUuid = XEnum::toQString(item).toStdString();
    part.toolName = label;
    part.formatItemName = label;
    part.uuid = QUuid::createUuid().toString().toStdString();
    part.formatItemType = static_cast<int>(item);
    return part;
}

} // namespace

ImageRenameData::ImageRenameData()
{
    // The labels are stored with the configuration and shown as stored, so they stay untranslated here.
    const ImageRenameFormatDataList parts {
        systemNamePart(XEnum::OutputItem::SystemYearMonthDay, "系统时间(年月日)"),
        systemNamePart(XEnum::OutputItem::SystemHourMinuteSecond, "系统时间(时分秒)"),
        systemNamePart(XEnum::OutputItem::SystemMillisecond, "系统时间(毫秒)"),
        systemNamePart(XEnum::OutputItem::ImageNumber, "图像序号"),
        systemNamePart(XEnum::OutputItem::ProjectOKNG, "方案运行结果(OK&NG)"),
    };
    listImageRenameFormatData = parts;
}

CompensationViewData::CompensationViewData()
{
    while (compensationSourceDataItemList.size() < 3)
        compensationSourceDataItemList.emplace_back();
}

} // namespace dravel::om
