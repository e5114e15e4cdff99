// The longest lists of a sensor's records, and the check that refuses a longer one in a message.
#pragma once

#include <QJsonArray>
#include <QStringList>

namespace XStruct {

// A sensor keeps at most 200 numbered projects, as many as the project page lets a user add; its default project may
// come on top.
constexpr int MaxProjectNumber = 200;
constexpr int MaxProjectEntries = MaxProjectNumber + 1;
// The tools of a whole project, whatever templates and elements hold them: eight times the tool list's
// own limit of 32 per element. A tool record takes about a kilobyte and an empty JSON object three bytes,
// so this bound, not the message size, keeps a project's tools small.
constexpr int MaxToolsPerProject = 256;
// The same bound, raised to the tool page's own limit where the settings file lets a user add more tools.
int maxToolsPerProject();
// Templates of one project; each is made with one element. The template step makes one template per project, so
// these bounds are only for records from elsewhere.
constexpr int TemplatesTheStepMakes = 1;
constexpr int MaxTemplatesPerProject = 256;
constexpr int MaxElementsPerTemplate = 16;
static_assert(TemplatesTheStepMakes <= MaxTemplatesPerProject && 1 <= MaxElementsPerTemplate);
// Vertices of a polygon ROI: the most the image view lets a user click while drawing one.
constexpr int MaxPolygonPoints = 100;

// Character identification: one judgement per read line, and a tool reads one to five lines.
constexpr int MaxOcrReadLines = 5;
constexpr int MaxOcrJudgmentLines = MaxOcrReadLines;
// Character boxes: the image page's add button stops at 20 per read line. The sample regions of a multi-class tool
// travel in the same list, and the same button stops at as many.
constexpr int OcrBoxesPerLine = 20;
constexpr int MaxOcrCharacterBoxes = OcrBoxesPerLine * MaxOcrReadLines;
constexpr int MaxMultiClassRegions = MaxOcrCharacterBoxes;
// ROIs of one tool: one search, one tool and one exclude region (drawing one replaces the last of its kind), and the
// character boxes or the sample regions.
constexpr int RegionKindsOfATool = 3;
constexpr int MaxRoisPerTool = 256;
static_assert(RegionKindsOfATool + MaxOcrCharacterBoxes <= MaxRoisPerTool);
// Files of the sample library (ours): above the 248 character labels of up to 4 samples each that the sample
// dialog asks for, since the page itself does not hold a label to four.
constexpr int MaxOcrSampleFiles = 1024;

// Sources of one number sorting, parts of a saved picture's name and items of one output string (ours: a user adds
// each by hand, and the add actions refuse one more).
constexpr int MaxSortSources = 256;
constexpr int MaxImageRenameParts = 256;
constexpr int MaxOutputFormatItems = 256;
// Output states: S0 to S9.
constexpr int MaxOutputStates = 10;
// Measurements take the numbers 0 to 149; the add action refuses a 151st.
constexpr int MaxMeasures = 150;
// Status tools take the numbers 0 to 149 too. Earlier versions named them in the interface language, whose
// names do not hold each other's numbers, so a record saved in each of the three languages may hold 150 of each.
constexpr int StatusToolNumbers = 150;
constexpr int InterfaceLanguages = 3;
constexpr int MaxStatusTools = StatusToolNumbers * InterfaceLanguages;
// Custom logics and number sortings of one configuration.
constexpr int CustomLogics = 4;
constexpr int NumberSortings = 4;
// Tools one custom logic combines: its editor stores one entry per row of its table, and the rows are every tool
// of the project, every extension tool (measurements or status tools, one kind per configuration), the earlier
// logics, and each number sorting with one row per source.
int maxLogicTools();

// While one lives, the refusals of the readers run on its thread are noted in it as well as logged, so that the
// caller can tell the user which lists of a record it could not read. Collectors nest; the innermost takes them.
class RefusalCollector
{
public:
    RefusalCollector();
    ~RefusalCollector();
    RefusalCollector(const RefusalCollector &) = delete;
    RefusalCollector &operator=(const RefusalCollector &) = delete;

    // Notes a refusal with the innermost collector of this thread, if any.
    static void note(const QString &refusal);
    // "what (count > limit)", one per refused list, in the order of reading.
    const QStringList &refusals() const { return m_refusals; }

private:
    RefusalCollector *m_outer;
    QStringList m_refusals;
};

// True when list holds at most limit entries; else logs a warning that names what, the count and the limit.
bool listWithinLimit(const QJsonArray &list, int limit, const char *what);
// The same for a list of count entries that is not a Qt JSON array.
bool listWithinLimit(qint64 count, int limit, const char *what);

} // namespace XStruct
