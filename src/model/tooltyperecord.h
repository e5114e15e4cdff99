// One record per tool type: its names, card, thresholds, result families and traits, read by every table.
#pragma once

#include "model/xenum_output.h"
#include "model/xenum_tools.h"

#include <QString>
#include <QVector>

#include <optional>
#include <vector>

// What the tool list and the host decide of a stored record from its type alone: records of types without a page
// and records opened before any page was made have these too.
struct StoredToolTraits
{
    // The project-wide count limit a new or copied tool of the type must stay within.
    enum class CountLimit { None, CodeReaders, CharReaders };

    // The project type (-1 none) whose template step owns the tool: the edit goes back there, the list row has no
    // copy button, and a new tool is named by its type alone.
    int templateStepProject = -1;
    // A copy in an auto-locating project keeps the bare type name.
    bool copyKeepsTypeName = false;
    bool copyable = true;
    // A copy is always made on the sensor, which holds the tool's files even without a pattern file.
    bool copiedOnSensor = false;
    // Deleting the tool deletes every tool of the template (the locating tools the others depend on).
    bool deletesAllTools = false;
    CountLimit countLimit = CountLimit::None;
    // The code data panel shows the tool's results; it is hidden when the tool is deleted.
    bool showsCodeData = false;

    bool ownedByTemplateStep(int projectType) const { return projectType >= 0 && templateStepProject == projectType; }

    // The traits of a stored record's type; an unknown type gets the defaults.
    static StoredToolTraits of(int toolType);
};

namespace ToolTypes {

// Which painter of the editing view draws a type's results.
enum class ResultFamily {
    None, // the search area only
    Presence, // the presence overlay, then the search area
    PatternPresence, // the presence overlay, which draws its own search area
    Correction,
    Locate,
    Measure,
    Characters,
    Codes,
    Classes, // the blob painter without the search area
    Blobs,
};

// The figure a presence, counting or width result is drawn with, in the editing and the monitor view.
enum class OverlayFamily { None, Patterns, Circles, LargestBlob, AreaBox, Widths, Edges };

// The range a tool list row adjusts, and the record fields it writes.
enum class RowRange {
    None, // a single threshold or nothing
    Counter, // CounterConditionLeft and Right, up to CounterSearchMax
    Width, // WidthThresholdLeft and Right
    Diameter, // RadiusThresholdLow and High
    TargetCount, // TargetNumLow and High
    Grey, // GrayLow and GrayHigh
    Area, // AreaLow and AreaHigh in number editors
    AreaOrAbsolute, // AreaLow and AreaHigh on the main image, else AbsAreaLow and AbsAreaHigh in number editors
};

// The threshold control a type's card on the home page shows.
enum class CardPage {
    Form, // the number editor page with the form's pass text, and nothing to adjust
    Slider, // the single slider for the lower threshold; held still for a type without one
    Characters, // the single slider without the pass text and the score line; a result shows no score
    Classes, // the single slider without the pass text and the score line
    Codes, // the code pass text alone
    RangeSlider, // the double slider for the row's range; an area measured on other than the main image: editors
    AreaEditors, // the number editors for the area
};

// The samples a tool of the type registers on the editing view, drawn and moved apart from its rectangles.
enum class SampleKind { None, Characters, Classes };

// The shapes a geometry finder reports, drawn in the editing and the monitor view.
enum class FoundShape { None, Circles, Lines };

// Where the output step takes a tool's upper number of targets from.
enum class OutputTargets {
    Located, // the project's locating tool's TargetNumHigh
    Locating, // the tool is the locating one: its TargetNumLow … TargetNumHigh is its range, and counts for all
    CounterUpper, // the tool's own CounterConditionRight
    TargetNumUpper, // the tool's own TargetNumHigh
};

// How the blob painter draws a type's results.
enum class BlobFigure {
    Regions, // the found regions with their areas, kept as result items
    FoundBlobs, // the found blobs' boxes, centres, areas and angles, kept as result items
    Boxes, // each found blob's box in its verdict's colour
    StatusRegions, // the regions of the result list in their verdicts' colours
};

// Which of a type's rectangles show the direction of their edges.
enum class RoiArrows { None, Always, ExceptReadResults };

// How the correction painter draws a type's results.
enum class CorrectionFigure {
    StatusRois, // the shapes of the result list in their verdicts' colours
    ScoredPatterns, // the found patterns with their benchmarks and scores, kept as result items, and the number found
    PassShapes, // the shapes of the result list in the pass colour
};

// How the locate painter draws a type's results.
enum class LocateFigure {
    FoundShapes, // the shape finders' shapes in their verdicts' colours, and the edge points of found lines
    Patterns, // the located patterns with their areas or scores, kept as result items, and the number located
    ScoredShapes, // the shapes of the result list in the pass colour, each labelled with its score
};

// The add-tool dialog's and the card's view of a type: "ToolResourceManager" source texts and resource file names.
struct ToolCard
{
    const char *name = nullptr; // null: the type has no card
    const char *icon = nullptr;
    const char *picture = nullptr;
    const char *description = nullptr; // null: none
    int category = 0; // 0 presence, 1 detection, 2 counting, 3 recognition, 4 geometry, 5 correction
    // The type the add-tool dialog describes when its category's tab is opened, if the model offers it.
    bool leadsCategory = false;
};

// The type that leads the category in the add-tool dialog; None when no type does.
XEnum::ToolType categoryLead(int category);

// A type's entry in the template step's tool lists: source texts in context "TemplateSettingPage" and the
// picture's resource path. A null name: the template step does not offer the type.
struct TemplateStepTool
{
    const char *name = nullptr;
    const char *picture = nullptr;
    const char *description = nullptr;
};

// One item an output string can carry from a tool: the menu name's source text in context
// "dravel::om::OriginalToolOutputField", and the item.
struct OutputItemText
{
    const char *name;
    XEnum::OutputItem item;
};

// Output step
// The word a multi-target tool's target submenus are titled with, before the target's number.
enum class TargetLabel { Patterns, Circles, Lines, Targets, Results, Blobs };

// The targets a multi-target tool reports to the output step's menus, each a submenu of the same items.
struct OutputTargetGroup
{
    TargetLabel label = TargetLabel::Targets;
    // Each target's items: source texts in context "dravel::om::CoordinateOutputField".
    QVector<OutputItemText> items;
    // The output string offers each item but the sub-status in every coordinate type.
    bool coordinates = true;
    // The number sorting offers the targets.
    bool sorted = true;
    // The image naming offers the targets.
    bool named = true;
};

// A point of a tool a measurement between tools can take: the source text in context "dravel::om::MeasureOutputField",
// and the point kind.
struct MeasurePointText
{
    const char *name;
    XEnum::MeasurePointType point;
};

struct ToolTypeRecord
{
    XEnum::ToolType type = XEnum::ToolType::None;
    // The display name's source text in context "ConfigData"; null: the type has none.
    const char *shownName = nullptr;
    // The name an output source of this type is stored and compared with, in UTF-8; null: no output source.
    const char *outputSourceName = nullptr;
    OutputTargets outputTargets = OutputTargets::Located;
    // The output item that is a length measured in pixels or physical units, without hand-eye coordinates.
    std::optional<XEnum::OutputItem> lengthItem;
    // Whether an output state can hold a condition on a tool of this type.
    bool outputConditions = false;
    // What an output string can carry from a tool of this type, in menu order; none: the type is no output source.
    QVector<OutputItemText> outputItems;
    // The numbers of earlier projects' tool types that load as this type.
    QVector<XEnum::OldToolType> earlierTypes;
    ToolCard card;
    // Offered in the template step's list of position correction (correctsPosition), classifying
    // (autoLocClassifier) or else locating (stored.templateStepProject) tools.
    TemplateStepTool templateStep;
    // What a card's lower (or single) and upper control adjusts; none when the change is ignored.
    std::optional<XEnum::ThresholdKey> lowerThreshold;
    std::optional<XEnum::ThresholdKey> upperThreshold;
    ResultFamily result = ResultFamily::None;
    OverlayFamily overlay = OverlayFamily::None;
    RoiArrows roiArrows = RoiArrows::None;
    SampleKind samples = SampleKind::None;
    BlobFigure blobFigure = BlobFigure::Regions;
    FoundShape foundShape = FoundShape::None;
    // The tool searches the ring between its tool circle and its exclude circle.
    bool searchesRing = false;
    // While a tool of the type is edited the view shows its blob map: the edited items are drawn under the results,
    // and a template's blob preview is redrawn only when asked to.
    bool editsBlobMap = false;
    // A result of the type carries the measured and the reference colour.
    bool resultHasColour = false;
    // The tool's rectangle is not carried along by its search area.
    bool roiApartFromSearchArea = false;
    // The tool kind a new default rectangle of this type is tagged with (stored projects carry the tag); none: its own.
    std::optional<XEnum::ToolType> defaultRoiTag;
    RowRange rowRange = RowRange::None;
    CardPage cardPage = CardPage::Slider;
    // The range the card's pass text names (Counter or Width); None: the page's own text.
    RowRange cardPassRange = RowRange::None;
    // The card clears its measured value instead of showing the score.
    bool cardHidesScore = false;
    // The tool list's row offers a copy button.
    bool rowHasCopyButton = true;
    // A tool of this type needs a pattern file.
    bool needsPattern = false;
    StoredToolTraits stored;
    // Opening the tool for editing leaves the sensor's run going.
    bool keepsRunWhenOpened = false;
    // The one classifying tool an automatically locating project may hold, after a locating tool.
    bool autoLocClassifier = false;
    // A tool of this type may carry a correction mask image.
    bool hasCorrectionMask = false;
    // The tool that corrects the position of the project's other tools.
    bool correctsPosition = false;
    // Editing view and projects
    CorrectionFigure correctionFigure = CorrectionFigure::StatusRois;
    LocateFigure locateFigure = LocateFigure::FoundShapes;
    // The editing view draws the tool's search area with the direction of its edges.
    bool searchAreaArrows = false;
    // Output step
    // The edit-only output tool stored under this type's name; none: a tool of the sensor's project.
    std::optional<XEnum::OutputToolType> outputTool;
    // An output string can give the tool's items in a coordinate type.
    bool outputCoordinates = false;
    // The targets the tool reports; none: a single one.
    std::optional<OutputTargetGroup> targetGroup;
    // The points a measurement between tools can take, in ascending point kinds.
    QVector<MeasurePointText> measurePoints;
    // The number of the first of the measurement point kinds; none: a measurement cannot take the type's points.
    std::optional<int> firstMeasurePoint() const
    {
        return measurePoints.isEmpty() ? std::nullopt : std::optional<int>(int(measurePoints.first().point));
    }
    // The results robot teaching can take as a pose's X, Y or angle: source texts in context
    // "dravel::om::TeachingOutputField".
    QVector<OutputItemText> teachingItems;
    // The output string and the image naming offer the checks of the tool's ranks, one per sorted source.
    bool outputRankChecks = false;
    // The image naming offers a tool in mode 0 only the first that many of its output items, in another mode the
    // rest; none: every mode all of them.
    std::optional<int> namingItemsInFirstMode;
    // A status tool on a tool of this type counts its OK, its NG or all of its targets, as it is set.
    bool statusFiltersVerdicts = false;
};

// The type an edit-only output tool of that kind is stored under; None for the sensor's own tools.
XEnum::ToolType typeOfOutputTool(XEnum::OutputToolType kind);

// The type whose tools register samples of that kind; None for no samples.
XEnum::ToolType sampleOwner(SampleKind kind);

// The type that finds shapes of that kind; None for no shapes.
XEnum::ToolType shapeFinder(FoundShape shape);

// Every declared tool type's record, in declaration order.
const std::vector<ToolTypeRecord> &allRecords();
// The type's record; the record of None for an undeclared value.
const ToolTypeRecord &record(int type);
inline const ToolTypeRecord &record(XEnum::ToolType type)
{
    return record(int(type));
}
// The record of the type of that stored name; the record of None for an unknown name.
const ToolTypeRecord &record(const QString &storedName);

} // namespace ToolTypes
