// Brings a freshly read output configuration into the shape its users index into.
#include "outputmodel/repair.h"

#include "core/logger.h"

namespace dravel::om {

// Changes the data in place and counts each change in the report. The state items decide the
// number of views and are never altered: five views for three items lose the last two, one view
// gains two empty ones. Added compensation sources are counted but not logged.
RepairReport repairFormatViewData(FormatViewData &data)
{
    RepairReport report;
    auto &sources = data.compensationViewData.compensationSourceDataItemList;
    while (sources.size() < 3) {
        sources.emplace_back();
        ++report.addedSources;
    }
    const size_t states = data.stateItems.size();
    auto &views = data.stateViewDatas;
    if (views.size() > states) {
        report.droppedViews = static_cast<int>(views.size() - states);
        views.resize(states);
    }
    while (views.size() < states) {
        views.emplace_back();
        ++report.addedViews;
    }
    if (report.addedViews > 0 || report.droppedViews > 0)
        QLOG_WARN() << "output states and state views differ in number: state views added" << report.addedViews
                    << "dropped" << report.droppedViews;
    return report;
}

} // namespace dravel::om
