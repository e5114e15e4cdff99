// Measurement operations between two tools.
#include "outputmodel/measop.h"

#include "model/tooltyperecord.h"
#include "model/xenum_tools.h"

#include <algorithm>
#include <unordered_map>

namespace dravel::om {

namespace {

// Finds the measurement operation for two tools by a text key, the shape finder's type name
// written twice, so a pair of different tool types never matches. Each operation builds its key
// with this helper. getMeasOp compares the find modes first, then looks the key up in one table
// filled from the operations themselves.
std::string pairKey(XEnum::ToolType type)
{
    const std::string name = XEnum::toQString(type).toStdString();
    return name + name;
}

} // namespace

CircleCircle::CircleCircle()
{
    measureNames = { "圆心距离" };
}

std::string CircleCircle::getTypeKey() const
{
    return pairKey(ToolTypes::shapeFinder(ToolTypes::FoundShape::Circles));
}

int CircleCircle::getMeasureIndex(const std::string &) const
{
    return 0;
}

LineLine::LineLine()
{
    // The order is the index getMeasureIndex returns: "最小距离" gives 1. Moving a name changes what
    // an index means.
    measureNames = { "中点距离", "最小距离", "最大距离" };
}

std::string LineLine::getTypeKey() const
{
    return pairKey(ToolTypes::shapeFinder(ToolTypes::FoundShape::Lines));
}

int LineLine::getMeasureIndex(const std::string &name) const
{
    const auto it = std::find(measureNames.begin(), measureNames.end(), name);
    return it == measureNames.end() ? -1 : static_cast<int>(it - measureNames.begin());
}

std::shared_ptr<BaseMeasOp> getMeasOp(const std::string &typeKey, int findMode1, int findMode2)
{
    if (findMode1 != findMode2)
        return nullptr;
    // The table knows nothing of find modes, so the line pair in mode 1 is turned away before the
    // lookup.
    if (typeKey == pairKey(ToolTypes::shapeFinder(ToolTypes::FoundShape::Lines)) && findMode1 == 1)
        return nullptr;
    // Built once, on the first call that gets this far. Callers share the same objects, so a
    // change to measureNames through a returned pointer is seen by all of them.
    static const std::unordered_map<std::string, std::shared_ptr<BaseMeasOp>> g_measOpMap = [] {
        std::unordered_map<std::string, std::shared_ptr<BaseMeasOp>> map;
        const std::shared_ptr<BaseMeasOp> ops[] = { std::make_shared<CircleCircle>(), std::make_shared<LineLine>() };
        for (const auto &op : ops)
            map.emplace(op->getTypeKey(), op);
        return map;
    }();
    const auto it = g_measOpMap.find(typeKey);
    return it == g_measOpMap.end() ? nullptr : it->second;
}

} // namespace dravel::om
