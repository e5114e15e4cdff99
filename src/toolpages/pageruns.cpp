// The steps the tool pages' test runs share: the single test's record and the records of a run that needs a ROI.
#include "toolpages/pageruns.h"

#include "tooledit/toolwidget.h"

bool prepareSingleTestRecord(ToolWidget &page, const RecordWriteBack &writeBack)
{
    const XStruct::RoiDataList rois = page.readRoiList();
    page.runToolRecords();
    if (!page.templateInProject())
        return false;
    page.stampRecord(page.current_tool_data);
    writeBack(page.current_tool_data, rois);
    if (page.current_tool_data.Uuid.isEmpty())
        page.current_tool_data.Uuid = page.tool_uuid;
    page.storeToolRecord(page.current_tool_data);
    return true;
}

QVector<XStruct::ToolData *> prepareRunRecords(ToolWidget &page, bool stamp, const RecordWriteBack &writeBack)
{
    const XStruct::RoiDataList rois = page.readRoiList();
    if (rois.isEmpty())
        return {};
    const QVector<XStruct::ToolData *> records = page.runToolRecords();
    for (XStruct::ToolData *record : records) {
        if (stamp)
            page.stampRecord(*record);
        writeBack(*record, rois);
    }
    return records;
}
