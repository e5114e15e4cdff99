// The step the tool pages share when they load a record.
#include "toolpages/pageruns.h"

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
