// The circle locate page's write-back and results: the benchmark of a result.
#include "toolpages/circlelocate.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "toolpages/pageruns.h"

// Fills a record from the loaded pattern and the widgets, and passes incoming results to the
// benchmark, where a failed update is only logged.
void CircleLocate::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    record.PatternPath = current_tool_data.PatternPath;
    record.PatternMd5 = current_tool_data.PatternMd5;
    writeParams(record, rois);
}

void CircleLocate::updateToolResult(QJsonObject result)
{
    QLOG_DEBUG() << "updateToolResult";
    if (!updateBenchmark(result)) {
        QLOG_WARN() << "Failed to updateBenchmark: " << result;
    }
}

void CircleLocate::showJudgeResult(int score)
{
    // The score is not shown on this page; its arrival only marks the single offline test as
    // finished.
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}
