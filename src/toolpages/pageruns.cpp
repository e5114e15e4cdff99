// The steps the tool pages share: loading a record, the single test's record and the records of the other runs.
#include "toolpages/pageruns.h"

#include "model/configdata.h"
#include "tooledit/toolwidget.h"

void beginLoadingTool(ToolWidget &page, const XStruct::ToolData &record, const QString &templateUuid,
                      const QString &toolUuid, bool isNewTool)
{
    page.is_new_tool = isNewTool;
    page.widgets_ready = false;
    page.current_tool_data = record;
    page.template_uuid = templateUuid;
    page.tool_uuid = toolUuid;
}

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

QVector<XStruct::ToolData *> prepareRepeatRecords(ToolWidget &page, const RecordWriteBack &writeBack)
{
    const QVector<XStruct::ToolData *> records = prepareRunRecords(page, false, writeBack);
    if (page.offline_test_mode && page.config() && page.config()->getIsCycleRunning())
        return {};
    return records;
}
