// What the test runs of the circle find and circle correction pages write: the view's circles first, then the fields.
#include "toolpages/circleedgepage.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"

void CircleEdgePage::beginTest(TestKind kind)
{
    Q_UNUSED(kind)
    readCircles();
}

void CircleEdgePage::writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind)
{
    record.PatternPath = current_tool_data.PatternPath;
    record.PatternMd5 = current_tool_data.PatternMd5;
    writeSearch(record, rois);
    // A display run shows the stored judgement.
    if (kind == TestKind::Display)
        writeDisplayExtras(record);
    else
        writeJudgement(record);
}
