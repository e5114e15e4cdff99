// The name a window shows for a tool name the output configuration stores.
#pragma once

#include <QString>

#include <string>

namespace dravel::om {

// A stored default name of a custom logic, a number sorting or a status tool (its words and a number), and the
// target's words of a tool's target stored in the program's own words ("定位1(图案1)"), in the interface language;
// any other name as it is stored.
QString shownToolName(const std::string &stored);

} // namespace dravel::om
