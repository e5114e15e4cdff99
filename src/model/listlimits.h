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
// Vertices of a polygon ROI: the most the image view lets a user click while drawing one.
constexpr int MaxPolygonPoints = 100;

// Character identification: one judgement per read line, and a tool reads one to five lines.
constexpr int MaxOcrJudgmentLines = 5;
// Character boxes: at most 20 per read line, five lines.
constexpr int MaxOcrCharacterBoxes = 100;
// Files of the sample library (ours): above the 248 character labels of up to 4 samples each that the sample
// dialog asks for, since the page itself does not hold a label to four.
constexpr int MaxOcrSampleFiles = 1024;

// Tools one custom logic combines: the tools of its project.
constexpr int MaxLogicTools = MaxToolsPerProject;
// Sources of one number sorting, parts of a saved picture's name and items of one output string (ours: a user adds
// each by hand, and no real record comes near them).
constexpr int MaxSortSources = 256;
constexpr int MaxImageRenameParts = 256;
constexpr int MaxOutputFormatItems = 256;
// Output states: S0 to S9.
constexpr int MaxOutputStates = 10;
// Measurements take the numbers 0 to 149; the add action refuses a 151st.
constexpr int MaxMeasures = 150;
// Status tools take the numbers 0 to 149 too, but the add action goes on past them with unnamed tools, so the
// limit leaves room for those rather than refuse a list the program saved itself.
constexpr int MaxStatusTools = 1024;

// True when list holds at most limit entries; else logs a warning that names what, the count and the limit.
bool listWithinLimit(const QJsonArray &list, int limit, const char *what);
// The same for a list of count entries that is not a Qt JSON array.
bool listWithinLimit(qint64 count, int limit, const char *what);

} // namespace XStruct
