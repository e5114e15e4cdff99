// Measure index keys of output items and the names of a state's combine conditions.
#include "outputmodel/measureindex.h"

namespace dravel::om {

namespace {
const char localDevice[] = "00000000";
}

std::string makeMeasureIndex(const std::string &, const std::string &toolUuid1, const std::string &,
                             const std::string &toolUuid2)
{
    return makeMeasureIndex(toolUuid1, toolUuid2);
}

std::string makeMeasureIndex(const std::string &toolUuid1, const std::string &toolUuid2)
{
    return std::string(localDevice) + '#' + toolUuid1 + '#' + localDevice + '#' + toolUuid2 + '#';
}

std::vector<std::string> combineConditionNames()
{
    return { "任意满足", "同时满足" };
}

} // namespace dravel::om
