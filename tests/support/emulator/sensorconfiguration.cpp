// The configuration an emulated sensor reports in its Get reply: device, projects, camera and communication.
#include "support/emulator/sensorconfiguration.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QPointF>
#include <QRectF>

#include <cmath>

namespace kavrin::emulator {

// The JSON records carry these ids with their braces and dashes; plain() strips both for folder
// and file names. Each tool id stands for one tool, so a template should not hold two tools built
// with the same one.
const char *const DefaultProject::Uuid = "{6f1c2a4e-8d3b-4c57-9e21-0a4b5c6d7e81}";
const char *const DefaultProject::TemplateUuid = "{1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d}";
const char *const DefaultProject::FirstToolUuid = "{9c8b7a6d-5e4f-4d3c-8b2a-1f0e9d8c7b6a}";
const char *const DefaultProject::SecondToolUuid = "{0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0}";
const char *const DefaultProject::AreaToolUuid = "{5b6c7d8e-9f0a-4b1c-8d2e-3f4a5b6c7d8e}";
const char *const DefaultProject::CodeToolUuid = "{7d8e9f0a-1b2c-4d3e-8f4a-5b6c7d8e9f0a}";
const char *const DefaultProject::CircleToolUuid = "{2c3d4e5f-6a7b-4c8d-9e0f-1a2b3c4d5e6f}";
const char *const DefaultProject::CorrectionToolUuid = "{8e9f0a1b-2c3d-4e4f-a5b6-c7d8e9f0a1b2}";
const char *const DefaultProject::PositionToolUuid = "{3e4f5a6b-7c8d-4e9f-a0b1-c2d3e4f5a6b7}";
const char *const DefaultProject::OffsetToolUuid = "{4f5a6b7c-8d9e-4f0a-b1c2-d3e4f5a6b7c8}";
const char *const DefaultProject::CharacterToolUuid = "{5a6b7c8d-9e0f-4a1b-82d3-e4f5a6b7c8d9}";
const char *const DefaultProject::MultiClassToolUuid = "{6b7c8d9e-0f1a-4b2c-93e4-f5a6b7c8d9e0}";
const char *const DefaultProject::LocateToolUuid = "{7c8d9e0f-1a2b-4c3d-a4f5-a6b7c8d9e0f1}";
const char *const DefaultProject::ClassifyToolUuid = "{8d9e0f1a-2b3c-4d4e-b5a6-b7c8d9e0f1a2}";

namespace {

// Every record shares this one time, held as text, so building a configuration twice gives the
// same JSON.
const QString created = QStringLiteral("1765900000");

QString plain(QString uuid)
{
    // The argument is a copy, so removing in place leaves the caller's id untouched.
    // "{6f1c2a4e-8d3b-...}" becomes "6f1c2a4e8d3b...".
    return uuid.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
}

// Region shapes as the sensor numbers them.
enum Shape { RotatedRect = 0, Circle = 1, Polygon = 3, Rect = 4, Cross = 8 };

QJsonObject region(int type, int shape, bool searchArea = false, bool exclude = false)
{
    // The fields every region has, whatever its shape. The geometry is missing here and has to be
    // added by the caller, under keys that depend on the shape: a box, a centre with a radius or
    // cross length, or a list of corners.
    return QJsonObject { { "AlgType", toolTypeName(type) }, { "IsSearchArea", searchArea }, { "IsExclude", exclude },
                         { "IsOCRResult", false },          { "IsMultiClsRoi", false },     { "Shape", shape } };
}

QJsonObject withBox(QJsonObject roi, const QRect &box)
{
    // Works on its own copy and returns it, so the result has to be used; the region passed in
    // stays without a box.
    roi.insert("RoiLeftTopX", box.x());
    roi.insert("RoiLeftTopY", box.y());
    roi.insert("RoiWidth", box.width());
    roi.insert("RoiHeight", box.height());
    return roi;
}

// The tool's own region, a rectangle that is not turned.
QJsonObject toolRectangle(int type, const QRect &box)
{
    QJsonObject roi = withBox(region(type, RotatedRect), box);
    roi.insert("AngleDegree", 0.0);
    return roi;
}

// The search area of a pattern tool: its region with a margin around it, inside the picture.
QJsonObject searchArea(int type, const QRect &box, const QSize &imageSize)
{
    // The margin is half the box's width at each side and a quarter of its height above and below.
    // A box of 320x240 at (160, 120) in a 640x480 picture grows to 640x360 at (0, 60). The
    // intersection cuts off whatever would reach past the picture's edge.
    const QRect around = box.adjusted(-box.width() / 2, -box.height() / 4, box.width() / 2, box.height() / 4)
                             .intersected(QRect(QPoint(0, 0), imageSize));
    return withBox(region(type, Rect, true), around);
}

QJsonObject circle(int type, const QPoint &centre, int radius, bool exclude)
{
    // The shape is the same for a circle that is searched and one that is left out; IsExclude
    // alone tells them apart.
    QJsonObject roi = region(type, Circle, false, exclude);
    roi.insert("CenterX", centre.x());
    roi.insert("CenterY", centre.y());
    roi.insert("Radius", radius);
    return roi;
}

int levelOf(int type)
{
    // The level is written into every record by tool(), so a new tool type gets its place in the
    // order here.
    switch (type) {
    // The template's reference and a project's locating tool come first; an offset compensation follows all.
    case SensorTool::PositionCorrection:
    case SensorTool::FigureLocate:
    case SensorTool::CircleLocate:
        return 0;
    // Code reading and geometry find what later tools measure from, classification sorts what was located.
    case SensorTool::ScanCode:
    case SensorTool::ShapeFindCircle:
    case SensorTool::GrayClassification:
    case SensorTool::BlobClassification:
    case SensorTool::CharIdentify:
    case SensorTool::MultiClassification:
        return 1;
    case SensorTool::OffsetCompensation:
        return 3;
    // Presence, counting, area and circle correction tools land here, as does a type this switch
    // does not know: after the level 1 tools and before the offset compensation.
    default:
        return 2;
    }
}

QJsonObject tool(const QString &uuid, const QString &name, int type, const QJsonArray &regions,
                 const QJsonObject &extra = QJsonObject())
{
    QJsonObject record { { "Uuid", uuid }, { "Name", name },    { "Time", created },       { "Level", levelOf(type) },
                         { "Type", type }, { "Timeout", 2000 }, { "RoiDataList", regions } };
    // The extra fields go in last and lie flat beside the common ones, so an extra with a common
    // key, such as Timeout, replaces the value set above.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// The pattern file a trained tool keeps in its template's folder.
QString patternPath(const QString &projectUuid, const QString &templateUuid, const QString &toolUuid)
{
    // All three ids are filled in by one arg() call, and their order gives the path: project
    // folder, template folder, then the tool's file. templatePicturePath() builds the same two
    // folders, so both have to change together.
    return QStringLiteral("/usr/scanner/projects/%1/%2/%3.pattern")
        .arg(plain(projectUuid), plain(templateUuid), plain(toolUuid));
}

// The pattern file and its MD5 of a tool the sensor has trained.
QJsonObject trainedPattern(const QString &uuid)
{
    // The sum is taken over the very bytes trainedPatternBytes() returns for this id, so a pattern
    // file served from that function matches the PatternMd5 reported here.
    const QByteArray pattern = trainedPatternBytes(uuid);
    // The path names the default project and template whatever project the tool is put in, so a
    // trained record belongs in a project built with those two ids.
    return QJsonObject { { "PatternPath", patternPath(DefaultProject::Uuid, DefaultProject::TemplateUuid, uuid) },
                         { "PatternMd5",
                           QString::fromLatin1(QCryptographicHash::hash(pattern, QCryptographicHash::Md5).toHex()) } };
}

// A pattern tool (presence or counting) trained on its region of the template picture.
QJsonObject patternTool(const QString &uuid, const QString &name, int type, const QRect &box, const QSize &imageSize,
                        const QJsonObject &extra = QJsonObject())
{
    // Starts from the pattern fields, then the two common thresholds, then extra, so that a caller
    // can override either threshold by passing its own value.
    QJsonObject parameters = trainedPattern(uuid);
    parameters.insert("Sensitivity", 60);
    parameters.insert("Similarity", 80);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        parameters.insert(it.key(), it.value());
    // The search area comes first and the tool's own region last. mixedShapesConfiguration()
    // relies on this order when it swaps the last region for another shape.
    return tool(uuid, name, type, QJsonArray { searchArea(type, box, imageSize), toolRectangle(type, box) },
                parameters);
}

// The presence, counting (unless left out) and area tools of the demo project, placed as the first tools of a
// template with count tools.
QList<QJsonObject> demoTools(int count, const QSize &imageSize, bool counting = true)
{
    // Counts the boxes handed out, so that the tools stay side by side without a gap: with
    // counting the area tool gets box 2, without it box 1. The count passed in is the number of
    // boxes the picture is divided into, not the number of tools returned.
    int next = 0;
    QList<QJsonObject> tools { patternTool(DefaultProject::FirstToolUuid, QStringLiteral("有无检测1"),
                                           SensorTool::FigureHasOrNot, toolBox(next++, count, imageSize), imageSize) };
    // OK with 1 to 5 finds out of at most 10.
    if (counting)
        tools.append(patternTool(
            DefaultProject::SecondToolUuid, QStringLiteral("计数1"), SensorTool::FigureCounter,
            toolBox(next++, count, imageSize), imageSize,
            QJsonObject { { "CounterConditionLeft", 1 }, { "CounterConditionRight", 5 }, { "CounterSearchMax", 10 } }));
    // An area tool measuring relative to the template: its limits are percentages.
    tools.append(tool(DefaultProject::AreaToolUuid, QStringLiteral("面积1"), SensorTool::BlobGrayArea,
                      QJsonArray { toolRectangle(SensorTool::BlobGrayArea, toolBox(next++, count, imageSize)) },
                      QJsonObject { { "UseMainImage", true }, { "AreaLow", 50 }, { "AreaHigh", 150 } }));
    // The order is presence, counting, area. defaultConfiguration() keeps the first two, so a tool
    // inserted earlier in the list would change the default project as well.
    return tools;
}

// A circle tool: its circle and, inside it, the circle it leaves out; the radii bound the search.
QJsonObject circleTool(const QString &uuid, const QString &name, int type, const QRect &box,
                       const QJsonObject &extra = QJsonObject())
{
    // The shorter side decides, so that the circle fits the box. A box of 80x240 gives radius 40,
    // an inner circle of 20 and a search between radii 20 and 40.
    const int radius = qMin(box.width(), box.height()) / 2;
    QJsonObject parameters { { "CircleRadiusLow", radius / 2 },
                             { "CircleRadiusHigh", radius },
                             { "ScoreThreshold", 60 } };
    // A caller's field replaces one of the three above if it has the same key; the others are
    // added.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        parameters.insert(it.key(), it.value());
    // Both circles share one centre and together form a ring: the outer one is searched and the
    // inner one, marked as excluded, is cut out of it.
    return tool(uuid, name, type,
                QJsonArray { circle(type, box.center(), radius, false), circle(type, box.center(), radius / 2, true) },
                parameters);
}

// A code-reading tool looking for up to two 1-D codes (CODE128 and EAN-13).
QJsonObject codeTool(const QRect &box)
{
    // Unlike the other tools' parameters, these are nested under ScanCodeData. The Timeout in here
    // is therefore a separate field from the one tool() writes into the record.
    const QJsonObject settings { { "CODE128", true },        { "EAN13", true },        { "QR", false },
                                 { "OneCodeMaxCount", 2 },   { "TwoCodeMaxCount", 1 }, { "CodeCountRangeMin", 1 },
                                 { "CodeCountRangeMax", 2 }, { "Timeout", 2000 } };
    return tool(DefaultProject::CodeToolUuid, QStringLiteral("读码1"), SensorTool::ScanCode,
                QJsonArray { toolRectangle(SensorTool::ScanCode, box) }, QJsonObject { { "ScanCodeData", settings } });
}

// The middle quarter of the picture, where the part's print lies.
QRect middleOf(const QSize &imageSize)
{
    // Half of each side, so a quarter of the area: in a 640x480 picture this is 320x240 at (160,
    // 120).
    return QRect(imageSize.width() / 4, imageSize.height() / 4, imageSize.width() / 2, imageSize.height() / 2);
}

// The template's position correction, trained on its region, with the benchmark its training found there.
QJsonObject positionCorrectionTool(const QRect &box, const QSize &imageSize)
{
    // The benchmark is the centre of the trained box in whole pixels. QRect takes it between the
    // first and last pixel, so a box at x 40 with width 80 has its centre at 79, not 80.
    return patternTool(DefaultProject::PositionToolUuid, QStringLiteral("位置修正1"), SensorTool::PositionCorrection,
                       box, imageSize,
                       QJsonObject { { "BenchmarkX", box.center().x() },
                                     { "BenchmarkY", box.center().y() },
                                     { "BenchmarkAngle", 0.0 },
                                     { "AngleStart", -30 },
                                     { "AngleEnd", 30 },
                                     { "OffsetX", 0.0 },
                                     { "OffsetY", 0.0 } });
}

// An offset compensation moving the reference found by the position correction: its cross at the source's
// benchmark, shifted by the offsets.
QJsonObject offsetCompensationTool(const QPoint &benchmark)
{
    QJsonObject cross = region(SensorTool::OffsetCompensation, Cross);
    // The 10 is the same shift as OffsetX below, and the unshifted y goes with an OffsetY of 0.
    // Changing an offset means moving the cross with it.
    cross.insert("CenterX", benchmark.x() + 10);
    cross.insert("CenterY", benchmark.y());
    cross.insert("CrossLen", 20);
    QJsonObject fields = trainedPattern(DefaultProject::OffsetToolUuid);
    fields.insert("OffsetX", 10.0);
    fields.insert("OffsetY", 0.0);
    // X, Y and angle all come from the position correction, so a template holding this tool has to
    // hold that one too.
    for (const char *source : { "XToolUuid", "YToolUuid", "AngleToolUuid" })
        fields.insert(QLatin1String(source), DefaultProject::PositionToolUuid);
    return tool(DefaultProject::OffsetToolUuid, QStringLiteral("补偿纠偏1"), SensorTool::OffsetCompensation,
                QJsonArray { cross }, fields);
}

// A trained character identification reading the print in the middle of the picture with the sensor's own font.
QJsonObject charIdentifyTool(const QSize &imageSize)
{
    QJsonObject fields = trainedPattern(DefaultProject::CharacterToolUuid);
    // The reading's own time limit of 1500 lies inside OcrData, apart from the 2000 that tool()
    // gives the record.
    fields.insert("OcrData", QJsonObject { { "Simimarity", 60 }, { "Timeout", 1500 } });
    return tool(DefaultProject::CharacterToolUuid, QStringLiteral("字符识别1"), SensorTool::CharIdentify,
                QJsonArray { toolRectangle(SensorTool::CharIdentify, middleOf(imageSize)) }, fields);
}

// A trained multi-class tool judging one sample region of its region, its library still empty.
QJsonObject multiClassTool(const QRect &box)
{
    // The sample starts at the box's top left corner and takes half of each side, so it lies
    // inside the tool's region: a box of 80x240 gives a sample of 40x120.
    const QJsonObject sample { { "leftTopX", box.x() },
                               { "leftTopY", box.y() },
                               { "Width", box.width() / 2 },
                               { "Height", box.height() / 2 },
                               { "AngleDegree", 0.0 } };
    QJsonObject roi = toolRectangle(SensorTool::MultiClassification, box);
    QJsonObject fields = trainedPattern(DefaultProject::MultiClassToolUuid);
    fields.insert("ConfidenceThreshold", 50);
    fields.insert("FilterResult", 1);
    // The sample regions are wrapped in an object with one array, and the library below has the
    // same form, so a reader has to go one level deeper than the field's name.
    fields.insert("SampleRois", QJsonObject { { "MultiClsRois", QJsonArray { sample } } });
    fields.insert("ResigteredSamples", QJsonObject { { "SampleArray", QJsonArray() } });
    return tool(DefaultProject::MultiClassToolUuid, QStringLiteral("异常识别1"), SensorTool::MultiClassification,
                QJsonArray { roi }, fields);
}

// A project's locating tool of that type, trained: a pattern in its region or circles between two radii.
QJsonObject locateTool(int type, const QRect &box, const QSize &imageSize)
{
    const QPoint centre = box.center();
    // Both kinds of locating tool report the centre of their box as the benchmark, so the fields
    // are built once and merged into either record.
    const QJsonObject benchmark { { "BenchmarkX", centre.x() },
                                  { "BenchmarkY", centre.y() },
                                  { "BenchmarkAngle", 0.0 } };
    if (type == SensorTool::FigureLocate) {
        // This branch adds no pattern fields itself, because patternTool() puts them in.
        QJsonObject fields = benchmark;
        fields.insert("TargetNumLow", 1);
        fields.insert("TargetNumHigh", 5);
        fields.insert("DetectNum", 5);
        return patternTool(DefaultProject::LocateToolUuid, QStringLiteral("图案定位"), type, box, imageSize, fields);
    }
    // circleTool() knows nothing of patterns, so the pattern fields have to be added here for the
    // tool to count as trained. Any type other than FigureLocate takes this path and keeps its own
    // type number in the record.
    QJsonObject fields = trainedPattern(DefaultProject::LocateToolUuid);
    for (auto it = benchmark.begin(); it != benchmark.end(); ++it)
        fields.insert(it.key(), it.value());
    fields.insert("TargetNumLow", 1);
    fields.insert("TargetNumHigh", 5);
    fields.insert("EdgeThreshold", 20);
    return circleTool(DefaultProject::LocateToolUuid, QStringLiteral("圆定位"), type, box, fields);
}

// A project's classification tool of that type, trained on the grey levels of its region.
QJsonObject classifyTool(int type, const QRect &box, const QSize &imageSize)
{
    QJsonObject fields { { "GrayLow", 60 }, { "GrayHigh", 200 } };
    // The two types share the grey range and differ in what they judge by: a single threshold
    // here, area limits in the other branch, which also takes any other type.
    if (type == SensorTool::GrayClassification) {
        fields.insert("ClsThreshold", 70);
    } else {
        fields.insert("AreaLow", 80);
        fields.insert("AreaHigh", 120);
        fields.insert("AbsAreaLow", 0);
        // The absolute upper limit is the box's whole area in pixels, so that it never rules out a
        // find inside the region: 160x240 gives 38400.
        fields.insert("AbsAreaHigh", box.width() * box.height());
    }
    const QString name
        = type == SensorTool::GrayClassification ? QStringLiteral("灰度分类") : QStringLiteral("灰度面积");
    QJsonObject record = patternTool(DefaultProject::ClassifyToolUuid, name, type, box, imageSize, fields);
    // It classifies inside its own region, without a search area.
    record.insert("RoiDataList", QJsonArray { toolRectangle(type, box) });
    return record;
}

// The region of the tool at index in a grid of five columns over the picture: the middle half of its cell.
QRect gridBox(int index, int toolCount, const QSize &imageSize)
{
    constexpr int Columns = 5;
    // Rounds up, so that a last row that is not full still counts: 7 tools give (7 + 4) / 5 = 2
    // rows. No tools give 0 rows, which qMax() below keeps from becoming a divisor.
    const int rows = (toolCount + Columns - 1) / Columns;
    const QSize cell(imageSize.width() / Columns, imageSize.height() / qMax(1, rows));
    // Columns fill from left to right, then rows from top to bottom. For index 6 of 7 in a 640x480
    // picture the cell is 128x240 at (128, 240), and the box returned is 64x120 at (160, 300).
    const QRect whole(QPoint(index % Columns * cell.width(), index / Columns * cell.height()), cell);
    // Taking the middle half leaves a gap between neighbouring boxes. The minimum of 2 keeps a box
    // from becoming empty when the picture is small or the rows are many.
    return QRect(whole.x() + cell.width() / 4, whole.y() + cell.height() / 4, qMax(2, cell.width() / 2),
                 qMax(2, cell.height() / 2));
}

// A six-cornered outline inside box, its corners alternately on the box's edge and halfway in.
QJsonObject polygonRegion(int type, const QRect &box)
{
    QJsonArray corners;
    const QPointF centre = QRectF(box).center();
    for (int i = 0; i < 6; ++i) {
        // Corners follow each other in steps of 60 degrees. For a 64x120 box at (544, 60) the
        // centre is (576, 120): corner 0 lies at full reach at (608, 120), corner 1 at half reach
        // at (584, 146).
        const double angle = M_PI / 3 * i;
        const double reach = i % 2 ? 0.5 : 1.0;
        corners.append(QJsonObject { { "PointX", qRound(centre.x() + box.width() / 2.0 * reach * std::cos(angle)) },
                                     { "PointY", qRound(centre.y() + box.height() / 2.0 * reach * std::sin(angle)) } });
    }
    QJsonObject roi = region(type, Polygon);
    roi.insert("Polygons", corners);
    return roi;
}

// A reader model runs no counting and no code-reading tools.
bool runsEveryFamily(const SensorIdentity &identity)
{
    // The test is for the letters anywhere in the model name, in upper or lower case.
    return !identity.model.contains(QLatin1String("MZA"), Qt::CaseInsensitive);
}

} // namespace

QString toolTypeName(int type)
{
    // These names are what region() writes as AlgType, while the record's Type keeps the number. A
    // type without a case here is reported as "None", so a new tool type needs its name added.
    switch (type) {
    case SensorTool::PositionCorrection:
        return QStringLiteral("PositionCorrection");
    case SensorTool::FigureLocate:
        return QStringLiteral("FigureLocate");
    case SensorTool::CircleLocate:
        return QStringLiteral("CircleLocate");
    case SensorTool::GrayClassification:
        return QStringLiteral("GrayClassification");
    case SensorTool::BlobClassification:
        return QStringLiteral("BlobClassification");
    case SensorTool::OffsetCompensation:
        return QStringLiteral("OffsetCompensation");
    case SensorTool::CharIdentify:
        return QStringLiteral("CharIdentify");
    case SensorTool::MultiClassification:
        return QStringLiteral("MultiClassification");
    case SensorTool::FigureHasOrNot:
        return QStringLiteral("FigureHasOrNot");
    case SensorTool::FigureCounter:
        return QStringLiteral("FigureCounter");
    case SensorTool::ShapeFindCircle:
        return QStringLiteral("ShapeFindCircle");
    case SensorTool::CircleCorrect:
        return QStringLiteral("CircleCorrect");
    case SensorTool::BlobCounter:
        return QStringLiteral("BlobCounter");
    case SensorTool::BlobGrayArea:
        return QStringLiteral("BlobGrayArea");
    case SensorTool::ScanCode:
        return QStringLiteral("ScanCode");
    default:
        return QStringLiteral("None");
    }
}

void editFirstTemplateTools(QJsonObject &configuration, const std::function<void(QJsonArray &tools)> &edit)
{
    // QJsonObject and QJsonArray hand out values, not references, so each level is copied out on
    // the way down. The first template and its first element have to exist, since first() may not
    // be called on an empty array.
    QJsonObject project = configuration.value("CurrentProjectConfig").toObject();
    QJsonArray templates = project.value("TemplateList").toArray();
    QJsonObject templ = templates.first().toObject();
    QJsonArray elements = templ.value("ElementList").toArray();
    QJsonObject element = elements.first().toObject();
    QJsonArray list = element.value("ToolDataList").toArray();
    // The callback works on a copy of the list, so its changes have to be finished when it
    // returns; what it leaves behind is what gets stored.
    edit(list);
    // Written back from the innermost level outwards. Leaving out one of these steps would lose
    // the edit, because the level above would still hold its old copy.
    element.insert("ToolDataList", list);
    elements.replace(0, element);
    templ.insert("ElementList", elements);
    templates.replace(0, templ);
    project.insert("TemplateList", templates);
    configuration.insert("CurrentProjectConfig", project);
}

QJsonArray currentTemplateTools(const QJsonObject &project)
{
    // Looks the template up by its id and not by its place, unlike editFirstTemplateTools(), so it
    // also works when the current template is not the first.
    const QString current = project.value("CurrentTemplateId").toString();
    for (const QJsonValue &templ : project.value("TemplateList").toArray()) {
        const QJsonObject object = templ.toObject();
        if (object.value("Uuid").toString() != current)
            continue;
        const QJsonArray elements = object.value("ElementList").toArray();
        // The tools are taken from the first element. A template without elements gives an empty
        // list, as does a project whose current id matches no template.
        return elements.isEmpty() ? QJsonArray() : elements.first().toObject().value("ToolDataList").toArray();
    }
    return QJsonArray();
}

QRect toolBox(int index, int toolCount, const QSize &imageSize)
{
    // The picture is split into equal columns, and the box takes the middle half of its column.
    // Index 1 of 4 in a 640x480 picture has a column of 160, so the box is 80x240 at (200, 120).
    // An index of toolCount or more lies right of the picture.
    const int cell = imageSize.width() / qMax(1, toolCount);
    return QRect(index * cell + cell / 4, imageSize.height() / 4, qMax(2, cell / 2), qMax(2, imageSize.height() / 2));
}

QJsonObject projectObject(const QString &uuid, const QString &name, const QString &templateUuid,
                          const QList<QJsonObject> &tools, const QSize &imageSize)
{
    // The tools keep the order of the list they were passed in.
    QJsonArray toolList;
    for (const QJsonObject &one : tools)
        toolList.append(one);
    const QJsonObject element { { "Time", created },
                                { "ImgWidth", imageSize.width() },
                                { "ImgHeight", imageSize.height() },
                                { "ImgChannel", 1 },
                                { "SrcRawData", QString() },
                                { "SrcSavePath", templatePicturePath(uuid, templateUuid) },
                                { "ToolDataList", toolList } };
    const QJsonObject templateObject {
        { "Uuid", templateUuid }, { "Name", "模板1" }, { "Time", created }, { "ElementList", QJsonArray { element } }
    };
    // CurrentTemplateId repeats the id of the one template in the list; currentTemplateTools()
    // finds nothing if the two differ. Type is 0 here, and locatingConfiguration() overwrites it
    // afterwards.
    return QJsonObject { { "Uuid", uuid },
                         { "Name", name },
                         { "NickName", name },
                         { "Type", 0 },
                         { "Time", created },
                         { "SerialNumber", 0 },
                         { "ProjectVersion", "1.0" },
                         { "CurrentTemplateId", templateUuid },
                         { "TemplateList", QJsonArray { templateObject } },
                         { "Devices", QJsonObject { { "RunningModel", 0 }, { "RunningState", 0 } } },
                         { "Camera",
                           QJsonObject { { "Exposure", 1500 }, { "Gain", 10 }, { "Gamma", 100 }, { "Focus", 0 } } },
                         { "IsShowCodeData", false } };
}

QJsonObject defaultConfiguration(const SensorIdentity &identity, const QSize &imageSize)
{
    // The picture size and the single channel given here match what projectObject() writes into
    // the template's element. Whoever changes one has to change the other, as useColourCamera()
    // does.
    const QJsonObject deviceInfo { { "Name", identity.name },
                                   { "Model", identity.model },
                                   { "ModelDetail", identity.modelDetail },
                                   { "Version", identity.firmware },
                                   { "SDKVersion", "1.0.0" },
                                   { "ImageResolutionWidth", imageSize.width() },
                                   { "ImageResolutionHeight", imageSize.height() },
                                   { "ImageResolutionChannels", 1 },
                                   { "ImageResolutionSizeTime", 1 },
                                   { "LensType", 0 },
                                   { "MaxExposure", 100000 },
                                   { "MaxGain", 64 },
                                   { "MaxLens", 0 },
                                   { "LightCount", 1 } };
    // Laid out for two boxes although three tools come back. In a 640 pixel wide picture the third
    // would start at x 720, outside it, which is why mid(0, 2) below drops it and keeps presence
    // and counting.
    const QList<QJsonObject> demo = demoTools(2, imageSize);
    const QJsonObject project = projectObject(DefaultProject::Uuid, QStringLiteral("Default"),
                                              DefaultProject::TemplateUuid, demo.mid(0, 2), imageSize);
    // The list entry repeats the project's id, name and type, and CurrentProjectId below repeats
    // the id again. All of them have to agree with the project object.
    const QJsonObject index { { "Uuid", DefaultProject::Uuid },
                              { "Name", "Default" },
                              { "SerialNumber", 0 },
                              { "Time", created },
                              { "Type", 0 } };
    const QJsonObject communication { { "Net", QJsonObject { { "DHCP", false }, { "Mask", identity.netMask } } } };
    return QJsonObject {
        { "DeviceInfo", deviceInfo },
        { "CurrentProjectId", DefaultProject::Uuid },
        { "AuthorityInfo",
          QJsonObject {
              { "IsOpenLock", false }, { "Password", QString() }, { "IsLocked", false }, { "ImageRotate", false } } },
        { "ImagePreviewInfo", QJsonObject { { "IsPreview", false } } },
        { "Communication", communication },
        { "GroupNet", QJsonObject() },
        { "ProjectIndexList", QJsonArray { index } },
        { "CurrentProjectConfig", project }
    };
}

QJsonObject demoConfiguration(const SensorIdentity &identity, const QSize &imageSize)
{
    QJsonObject configuration = defaultConfiguration(identity, imageSize);
    // Replaces the whole project under the same key. The id, name and type stay the same, so the
    // index entry of the default configuration still fits.
    configuration.insert("CurrentProjectConfig",
                         projectObject(DefaultProject::Uuid, QStringLiteral("Default"), DefaultProject::TemplateUuid,
                                       demoTools(3, imageSize), imageSize));
    return configuration;
}

QJsonObject allFamiliesConfiguration(const SensorIdentity &identity, const QSize &imageSize)
{
    QJsonObject configuration = defaultConfiguration(identity, imageSize);
    const bool every = runsEveryFamily(identity);
    // The count has to equal the tools placed in boxes below, or the boxes leave a gap or run out
    // of the picture. Six are presence, counting, area, code and two circle tools; without
    // counting and code, four remain.
    const int count = every ? 6 : 4;
    QList<QJsonObject> tools = demoTools(count, imageSize, every);
    // Goes on where demoTools() stopped: box 3 when counting is included, box 2 when it is not.
    int next = tools.size();
    if (every)
        tools.append(codeTool(toolBox(next++, count, imageSize)));
    tools.append(circleTool(DefaultProject::CircleToolUuid, QStringLiteral("圆查找1"), SensorTool::ShapeFindCircle,
                            toolBox(next++, count, imageSize), QJsonObject { { "Polarity", 2 }, { "FindMode", 0 } }));
    tools.append(circleTool(DefaultProject::CorrectionToolUuid, QStringLiteral("圆修正1"), SensorTool::CircleCorrect,
                            toolBox(next++, count, imageSize)));
    configuration.insert(
        "CurrentProjectConfig",
        projectObject(DefaultProject::Uuid, QStringLiteral("Default"), DefaultProject::TemplateUuid, tools, imageSize));
    return configuration;
}

QJsonObject mixedShapesConfiguration(const SensorIdentity &identity, int toolCount, const QSize &imageSize)
{
    QJsonObject configuration = defaultConfiguration(identity, imageSize);
    QJsonArray tools;
    for (int i = 0; i < toolCount; ++i) {
        const QRect box = gridBox(i, toolCount, imageSize);
        // The type alternates while the shapes repeat every five tools, so a pairing of type and
        // shape comes back after ten. The ring ignores this type and is a circle finder each time.
        const int type = i % 2 ? SensorTool::FigureCounter : SensorTool::FigureHasOrNot;
        // The first two tools keep the default project's ids. Later ones get their index, padded
        // to twelve digits, as the last group: tool 7 ends in 000000000007, so no id repeats
        // within the template.
        const QString uuid = i == 0 ? QString::fromLatin1(DefaultProject::FirstToolUuid)
            : i == 1                ? QString::fromLatin1(DefaultProject::SecondToolUuid)
                                    : QStringLiteral("{00000000-0000-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0'));
        const QJsonObject counting { { "CounterConditionLeft", 1 },
                                     { "CounterConditionRight", 5 },
                                     { "CounterSearchMax", 10 } };
        QJsonObject record;
        // The cycle is: 0 a plain rectangle, 1 a rectangle turned by 20 degrees, 2 a circle, 3 a
        // ring, 4 a polygon. The ring needs a record of its own; the others start from a pattern
        // tool whose region is then exchanged.
        switch (i % 5) {
        case 3: // a ring: a circle finder's circle and the circle inside it that it leaves out
            record = circleTool(uuid, QStringLiteral("圆查找%1").arg(i), SensorTool::ShapeFindCircle, box);
            break;
        default: {
            record = patternTool(uuid, QStringLiteral("工具%1").arg(i), type, box, imageSize,
                                 type == SensorTool::FigureCounter ? counting : QJsonObject());
            QJsonArray regions = record.value("RoiDataList").toArray();
            // The last region is the tool's own, because patternTool() puts the search area before
            // it. The search area stays a plain rectangle whatever shape the tool gets.
            QJsonObject own = regions.last().toObject();
            if (i % 5 == 1) {
                own.insert("AngleDegree", 20.0);
            } else if (i % 5 == 2) {
                // A new region replaces the rectangle entirely, so none of its box fields or its
                // angle remain beside the circle's.
                own = circle(type, box.center(), qMin(box.width(), box.height()) / 2, false);
            } else if (i % 5 == 4) {
                own = polygonRegion(type, box);
            }
            regions.replace(regions.size() - 1, own);
            record.insert("RoiDataList", regions);
            break;
        }
        }
        // Only the default project's two tools were trained on the sensor.
        if (i >= 2) {
            // patternTool() gives every record pattern fields, so they are taken out again here. A
            // ring never had them, and removing a missing key does nothing.
            record.remove("PatternPath");
            record.remove("PatternMd5");
        }
        tools.append(record);
    }
    // Swaps the default project's two tools for the new list, even when that list is empty.
    // Capturing by reference is enough, since the callback runs before this call returns.
    editFirstTemplateTools(configuration, [&tools](QJsonArray &list) { list = tools; });
    return configuration;
}

QJsonObject editOnlyToolsConfiguration(const SensorIdentity &identity, const QSize &imageSize)
{
    QJsonObject configuration = defaultConfiguration(identity, imageSize);
    // Four boxes for presence, area, position correction and the multi-class tool. The character
    // identification reads the middle of the picture and the offset compensation has a cross, so
    // neither uses up a box.
    const int count = 4;
    QList<QJsonObject> tools = demoTools(count, imageSize, false);
    int next = tools.size();
    // Kept in a variable because two tools need it: the position correction takes its benchmark
    // from this box, and the offset compensation places its cross from the same centre.
    const QRect reference = toolBox(next++, count, imageSize);
    tools.append(positionCorrectionTool(reference, imageSize));
    tools.append(offsetCompensationTool(reference.center()));
    tools.append(charIdentifyTool(imageSize));
    tools.append(multiClassTool(toolBox(next++, count, imageSize)));
    configuration.insert(
        "CurrentProjectConfig",
        projectObject(DefaultProject::Uuid, QStringLiteral("Default"), DefaultProject::TemplateUuid, tools, imageSize));
    return configuration;
}

QJsonObject locatingConfiguration(const SensorIdentity &identity, int locateType, int classifyType,
                                  const QSize &imageSize)
{
    // The type that marks a project as a locating one. It is written both into the project and
    // into its entry in the index list, which would otherwise still say 0.
    const int locating = 2;
    QJsonObject configuration = defaultConfiguration(identity, imageSize);
    // The locating tool takes the left half of the picture and the classification the right half.
    // Their levels, 0 and 1, follow the same order.
    const QList<QJsonObject> tools { locateTool(locateType, toolBox(0, 2, imageSize), imageSize),
                                     classifyTool(classifyType, toolBox(1, 2, imageSize), imageSize) };
    QJsonObject project = projectObject(DefaultProject::Uuid, QStringLiteral("Default"), DefaultProject::TemplateUuid,
                                        tools, imageSize);
    project.insert("Type", locating);
    configuration.insert("CurrentProjectConfig", project);
    // The entry is copied out, changed and put back level by level, as the JSON types hold values.
    QJsonArray index = configuration.value("ProjectIndexList").toArray();
    QJsonObject entry = index.first().toObject();
    entry.insert("Type", locating);
    index.replace(0, entry);
    configuration.insert("ProjectIndexList", index);
    return configuration;
}

void useColourCamera(QJsonObject &configuration)
{
    // The device's channels and each template element's channels change together, so that the
    // device and its template pictures still agree.
    QJsonObject device = configuration.value("DeviceInfo").toObject();
    device.insert("ImageResolutionChannels", 3);
    device.insert("ImageResolutionSizeTime", 2);
    configuration.insert("DeviceInfo", device);
    // The templates of the current project were taught on the colour camera's pictures.
    QJsonObject project = configuration.value("CurrentProjectConfig").toObject();
    QJsonArray templates = project.value("TemplateList").toArray();
    // Goes through every template and every element, not just the first of each. As the loops work
    // on copies, each changed element and template is put back before the next one is taken.
    for (int t = 0; t < templates.size(); ++t) {
        QJsonObject templ = templates.at(t).toObject();
        QJsonArray elements = templ.value("ElementList").toArray();
        for (int e = 0; e < elements.size(); ++e) {
            QJsonObject element = elements.at(e).toObject();
            element.insert("ImgChannel", 3);
            elements.replace(e, element);
        }
        templ.insert("ElementList", elements);
        templates.replace(t, templ);
    }
    project.insert("TemplateList", templates);
    configuration.insert("CurrentProjectConfig", project);
}

QByteArray trainedPatternBytes(const QString &toolUuid)
{
    // The content depends on nothing but the id, so the bytes and their MD5 are the same in each
    // run. The id is used as passed: with and without braces it gives different bytes.
    return "pattern of " + toolUuid.toUtf8();
}

QString templatePicturePath(const QString &projectUuid, const QString &templateUuid)
{
    // Has the same project and template folders as patternPath(), with a fixed file name, so a
    // template has one picture.
    return QStringLiteral("/usr/scanner/projects/%1/%2/template.raw").arg(plain(projectUuid), plain(templateUuid));
}

} // namespace kavrin::emulator
