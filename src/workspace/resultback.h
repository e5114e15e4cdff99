// What the handler of sensor-started requests reports to its workspace with each order.
#pragma once

#include "model/runstatistics.h"
#include "model/xenum.h"

#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

struct ProjectConfig;

namespace XStruct {

// The tool test result record; defined with the tool-editing framework.
struct AlgorithmTestResult;

// One damaged entry of a loaded configuration: six texts, the fourth to sixth name the item.
using DamagedConfigEntry = QVector<QString>;

// The result of one run: success and its cost values.
struct RunResult
{
    bool Success = false;
    ToolCost cost;
};

// Eight bytes passed by value; which member holds depends on the order it travels with.
// Pointed-to data belongs to the handler and is valid only during the callback.
union ResultBack {
    struct
    {
        int32_t first; // AutoParam: AutoParamState; ModeState: RunningMode
        int32_t second; // ModeState: RunningState
    } values;
    const QVector<DamagedConfigEntry> *damagedEntries; // GetExceptNote
    const ProjectConfig *project; // SwitchProject
    const QVector<ProjectRes> *statistics; // StatisticsUpdate
    const RunResult *runResult; // SimpleStatisticsResultUpdate
    const AlgorithmTestResult *toolTestResult; // AlgorithmTestResultUpdate
};
static_assert(sizeof(ResultBack) == 8, "ResultBack is passed as eight bytes");

inline ResultBack makeResultBack(int32_t first = 0, int32_t second = 0)
{
    ResultBack result;
    result.values.first = first;
    result.values.second = second;
    return result;
}

} // namespace XStruct

// The callback through which the request handler reports to its workspace.
using RequestCallback = std::function<void(XEnum::OrderKey, XStruct::ResultBack)>;
