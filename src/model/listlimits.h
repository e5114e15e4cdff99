// The longest lists of a sensor's records, and the check that refuses a longer one in a message.
#pragma once

#include <QJsonArray>

namespace XStruct {

// A sensor keeps at most 200 numbered projects; its default project may come on top.
constexpr int MaxProjectEntries = 201;
// The tools of a whole project, whatever templates and elements hold them: eight times the tool list's
// own limit of 32 per element. A tool record takes about a kilobyte and an empty JSON object three bytes,
// so this bound, not the message size, keeps a project's tools small.
constexpr int MaxToolsPerProject = 256;
// Templates of one project; each is made with one element.
constexpr int MaxTemplatesPerProject = 256;
constexpr int MaxElementsPerTemplate = 16;
// ROIs of one tool: its search, tool and exclude regions, and its character boxes (20 for each of a few lines).
constexpr int MaxRoisPerTool = 256;

// True when list holds at most limit entries; else logs a warning that names what, the count and the limit.
bool listWithinLimit(const QJsonArray &list, int limit, const char *what);

} // namespace XStruct
