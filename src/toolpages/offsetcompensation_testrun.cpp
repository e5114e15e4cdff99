// The offset compensation page's write-back; the page reads nothing of a result but the offline hand-shake.
#include "toolpages/offsetcompensation.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "toolpages/pageruns.h"

void OffsetCompensation::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    record.PatternPath = current_tool_data.PatternPath;
    record.PatternMd5 = current_tool_data.PatternMd5;
    fillToolData(record);
    record.RoiDataList = rois;
}

void OffsetCompensation::updateToolResult(QJsonObject result)
{
    Q_UNUSED(result)
    onOfflineOnceTestFinished();
}
