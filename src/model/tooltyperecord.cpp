// One record per tool type: its names, card, thresholds, result families and traits, read by every table.
#include "model/tooltyperecord.h"

#include "model/xenum_project.h"

#include <QCoreApplication>

namespace ToolTypes {

namespace {

using Type = XEnum::ToolType;
using Old = XEnum::OldToolType;
using Key = XEnum::ThresholdKey;
using Item = XEnum::OutputItem;
using Point = XEnum::MeasurePointType;
using Label = TargetLabel;

// Item groups that several types' output lists share.
const QVector<OutputItemText> &resultItems()
{
    // QT_TRANSLATE_NOOP yields the bare literal and only marks it for the translation tools. What
    // is stored is therefore the source text, and a later lookup has to use the same context, here
    // OriginalToolOutputField. Rewording a literal detaches it from its existing translations. The
    // list is built on the first call and handed out by reference; joining it with + makes a new
    // list and leaves this one as it is.
    static const QVector<OutputItemText> items { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "运行结果"),
                                                   Item::Status } };
    return items;
}

// Joined right after the run result by five types: ShapeFindBlob, BlobCounter, BlobGrayArea,
// EdgeCounter and ColorShapeAreaBlob. An item added here shifts the position of whatever follows
// it in all five lists.
const QVector<OutputItemText> &detectAreaItems()
{
    static const QVector<OutputItemText> items {
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "检测区域中心点X"), Item::DetectAreaCenterX },
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "检测区域中心点Y"), Item::DetectAreaCenterY },
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "检测区域宽度"), Item::DetectAreaWidth },
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "检测区域高度"), Item::DetectAreaHeight },
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "检测区域角度"), Item::DetectAreaAngle }
    };
    return items;
}

// Shared by FigureDetect and FigureHasOrNot, which both put the run result in front and so offer 1
// + 6 = 7 items.
const QVector<OutputItemText> &patternItems()
{
    static const QVector<OutputItemText> items {
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "图案中心坐标X"), Item::CenterX },
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "图案中心坐标Y"), Item::CenterY },
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "图案角度"), Item::AngleDegree },
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "图案中心坐标偏移X"), Item::OffsetPointX },
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "图案中心坐标偏移Y"), Item::OffsetPointY },
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "图案角度偏移"), Item::AngleDegreeOffset }
    };
    return items;
}

// Closes the lists of BlobGrayArea and ColorShapeAreaBlob, which come to 1 + 5 + 2 = 8 items each:
// run result, detection area, then these two.
const QVector<OutputItemText> &areaItems()
{
    static const QVector<OutputItemText> items {
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "面积"), Item::Area },
        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "相对面积"), Item::RelativeArea }
    };
    return items;
}

// The items of each target of a multi-target tool that share one list.
const QVector<OutputItemText> &targetPoseItems()
{
    // The order is relied on: CircleCorrect takes only the first three entries and thereby drops
    // the angle. The angle has to stay last, and a new item placed before it would reach the
    // circles as well. The first entry is SubStatus, the result of one target, where resultItems
    // has Status for the tool as a whole.
    static const QVector<OutputItemText> items {
        { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "运行结果"), Item::SubStatus },
        { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "坐标X"), Item::CenterX },
        { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "坐标Y"), Item::CenterY },
        { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "角度"), Item::AngleDegree }
    };
    return items;
}

const QVector<OutputItemText> &foundBlobItems()
{
    // BlobCounter takes the first five of these six and so leaves out the angle, while
    // ShapeFindBlob uses the full list. Keep the angle at the end, or the counter loses a
    // different item.
    static const QVector<OutputItemText> items {
        { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "斑点中心X"), Item::CenterX },
        { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "斑点中心Y"), Item::CenterY },
        { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "斑点宽度"), Item::Width },
        { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "斑点高度"), Item::Height },
        { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "斑点面积"), Item::Area },
        { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "斑点角度"), Item::AngleDegree }
    };
    return items;
}

// The pose of a locating tool's first target, as robot teaching takes it.
const QVector<OutputItemText> &locatedTeachingItems()
{
    // The labels name target 1 for the two coordinates, and the items are the same CenterX,
    // CenterY and AngleDegree that targetPoseItems uses for each target. The texts belong to the
    // context TeachingOutputField, so they are translated apart from equal words in the output
    // lists.
    static const QVector<OutputItemText> items {
        { QT_TRANSLATE_NOOP("dravel::om::TeachingOutputField", "目标1坐标X"), Item::CenterX },
        { QT_TRANSLATE_NOOP("dravel::om::TeachingOutputField", "目标1坐标Y"), Item::CenterY },
        { QT_TRANSLATE_NOOP("dravel::om::TeachingOutputField", "角度"), Item::AngleDegree }
    };
    return items;
}

// Fills the five leading members and leaves the rest of the card at their defaults. A type that
// leads its category sets leadsCategory on the record afterwards; that line must stay below the
// assignment of the card, which replaces the whole card and would wipe the flag. The description
// may be null, as PositionCorrection passes it.
ToolCard card(const char *name, const char *icon, const char *picture, const char *description, int category)
{
    return ToolCard { name, icon, picture, description, category };
}

// Each block adds one record and sets only what differs from the defaults of ToolTypeRecord, so a
// trait that a block does not mention has its default value. The order of the blocks matters in
// two ways: the lookups below return the first match, and the record for None must be the last
// because record() falls back to the final entry.
std::vector<ToolTypeRecord> buildRecords()
{
    std::vector<ToolTypeRecord> list;
    // Room for one record per value that valueList gives, so that growing the list need not move
    // records, with their item lists, again and again.
    list.reserve(XEnum::valueList<Type>().size());
    // The returned reference points into the list, and a later add may move the list's storage
    // when the reserved room runs out. Each block therefore finishes with its reference before the
    // next block adds a record; do not keep one across blocks.
    const auto add = [&list](Type type) -> ToolTypeRecord & {
        list.emplace_back();
        list.back().type = type;
        return list.back();
    };
    {
        ToolTypeRecord &r = add(Type::PositionCorrection);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "位置修正");
        r.outputSourceName = "位置修正";
        // This flag alone decides whether the type becomes a key of toolProtocolMap. A type that
        // does not set it, such as CircleLocate or AutoParam, has no converter there, so a lookup
        // for it finds no entry.
        r.outputConditions = true;
        // Lists ten items and, unlike the pattern tools below, no run result. The texts are
        // specific to this type: FixBenchmarkPointX is called a base X here but a locating point X
        // in OffsetCompensation, so an item's text has to be taken from the list of its own type.
        r.outputItems = QVector<OutputItemText> {
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "中心点X"), Item::CenterX },
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "中心点Y"), Item::CenterY },
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "角度"), Item::AngleDegree },
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "中心偏移X"), Item::OffsetPointX },
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "中心偏移Y"), Item::OffsetPointY },
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "角度偏移"), Item::AngleDegreeOffset },
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "基准X"), Item::FixBenchmarkPointX },
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "基准Y"), Item::FixBenchmarkPointY },
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "基准偏移X"), Item::BenchmarkOffsetX },
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "基准偏移Y"), Item::BenchmarkOffsetY }
        };
        r.teachingItems = { { QT_TRANSLATE_NOOP("dravel::om::TeachingOutputField", "中心点X"), Item::CenterX },
                            { QT_TRANSLATE_NOOP("dravel::om::TeachingOutputField", "中心点Y"), Item::CenterY },
                            { QT_TRANSLATE_NOOP("dravel::om::TeachingOutputField", "角度"), Item::AngleDegree } };
        // Values of the older tool type enumeration that correspond to this type. It is a list
        // because the relation is not one to one: BlobCounter takes two older values, and some
        // types, such as FigureDetect, have none.
        r.earlierTypes = { Old::PositionCorrection };
        // Has a card in category 5 without leading it, although this record comes first in that
        // category; CircleCorrect carries the flag.
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "位置修正"), "tool_position_correction.png",
                      "image_position_correction.png", nullptr, 5);
        r.lowerThreshold = Key::KeySimilarity;
        r.result = ResultFamily::Correction;
        r.keepsRunWhenOpened = true;
        r.hasCorrectionMask = true;
        r.correctsPosition = true;
        // Kept as a plain int, hence the cast. Five types set it: this one to General, and
        // FigureLocate, CircleLocate, GrayClassification and BlobClassification to AutoLoc.
        r.stored.templateStepProject = int(XEnum::ProjectType::General);
        r.stored.copyable = false;
        r.needsPattern = true;
        // Gives the name, the picture as a Qt resource path and the explanation, all texts in the
        // context TemplateSettingPage. The explanation is split over several literals only for
        // line length: the compiler joins adjacent literals, so moving a break changes nothing,
        // while changing a character gives a new translation key.
        r.templateStep = TemplateStepTool {
            QT_TRANSLATE_NOOP("TemplateSettingPage", "位置修正"),
            ":/image/resources/image/SettingPages/image_position_correction.png",
            QT_TRANSLATE_NOOP("TemplateSettingPage",
                              "位置修正：在使用位置修正工具时，处理时间会变长。在轮廓工具中，会对搜索范围进行位置修正。"
                              "在修正后的搜索范围内，搜索对象物品的轮廓并进行判断处理。如果位置修正失败，则位置修正工具"
                              "的判断结果为NG。"
                              "此外，各判断工具不会单独执行判断处理。可在位置修正判断输出中，确认位置修正的失败内容。"
                              "请重新设定位置修正，或重新决定对象物品的位置精度。")
        };
        r.correctionFigure = CorrectionFigure::ScoredPatterns;
    }
    {
        // Shares the result family, the correction figure and the similarity threshold with
        // PositionCorrection, but does not set correctsPosition. Code that needs to know whether a
        // tool corrects positions must ask that flag and not the result family.
        ToolTypeRecord &r = add(Type::FigureDetect);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "图案检测");
        r.outputSourceName = "图案检测";
        r.outputConditions = true;
        r.outputItems = resultItems() + patternItems();
        // Measuring points have their own enumeration and translation context, apart from the
        // output items, so offering a point here does not add a coordinate to outputItems, nor the
        // other way round.
        r.measurePoints = { { QT_TRANSLATE_NOOP("dravel::om::MeasureOutputField", "图案中心"), Point::FigureCenter } };
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "图案检测"), "tool_figure_detect.png",
                      "image_figure_detect.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager", "图案检测：通过图案匹配检测目标位置、角度。"), 1);
        r.lowerThreshold = Key::KeySimilarity;
        r.result = ResultFamily::Correction;
        r.hasCorrectionMask = true;
        r.needsPattern = true;
        r.correctionFigure = CorrectionFigure::ScoredPatterns;
    }
    {
        // Leads category 0, so categoryLead(0) gives this type. It is also the one type that sets
        // roiApartFromSearchArea.
        ToolTypeRecord &r = add(Type::FigureHasOrNot);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "图案有无");
        r.outputSourceName = "图案有无";
        r.outputConditions = true;
        r.outputItems = resultItems() + patternItems();
        r.earlierTypes = { Old::FigureHasOrNot };
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "图案有无"), "icon_pic_exist.png",
                      "image_figure_hasornot.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager", "图案有无：通过图案匹配判断目标是否存在。"), 0);
        r.lowerThreshold = Key::KeySimilarity;
        r.result = ResultFamily::PatternPresence;
        r.overlay = OverlayFamily::Patterns;
        r.hasCorrectionMask = true;
        r.needsPattern = true;
        r.card.leadsCategory = true;
        r.roiApartFromSearchArea = true;
    }
    {
        ToolTypeRecord &r = add(Type::FigureCounter);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "图案计数");
        r.outputSourceName = "图案计数";
        r.outputConditions = true;
        r.outputItems = resultItems()
            + QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "图案个数"),
                                          Item::ResultNum } };
        // A list of its own in place of targetPoseItems: the angle and centre have
        // pattern-specific texts, and there is no result per target.
        r.targetGroup = OutputTargetGroup {
            Label::Patterns,
            { { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "图案中心X"), Item::CenterX },
              { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "图案中心Y"), Item::CenterY },
              { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "图案角度"), Item::AngleDegree } }
        };
        // The flags are changed on the group after it is assigned, because assigning a new group
        // would put them back to their defaults. The coordinates flag follows a pattern in this
        // table: the two types that switch it off, this one and BlobCounter, are also the two with
        // a target group that do not set outputCoordinates.
        r.targetGroup->coordinates = false;
        r.targetGroup->named = false;
        r.earlierTypes = { Old::FigureCounter };
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "图案计数"), "icon_pic_count.png",
                      "image_figure_counter.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager", "图案计数：通过图案匹配检测目标并进行统计。"), 2);
        r.lowerThreshold = Key::KeyLeftCounter;
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::PatternPresence;
        r.overlay = OverlayFamily::Patterns;
        r.hasCorrectionMask = true;
        r.needsPattern = true;
        // Row, card and output agree on the counter limits: both threshold keys are counter keys,
        // both ranges are Counter, and outputTargets is CounterUpper. BlobCounter also counts but
        // keeps its limits under the KeyTargetNum keys and uses TargetNumUpper, so settings copied
        // from one to the other must change as a set.
        r.rowRange = RowRange::Counter;
        r.cardPage = CardPage::RangeSlider;
        r.cardPassRange = RowRange::Counter;
        r.card.leadsCategory = true;
        r.outputTargets = OutputTargets::CounterUpper;
    }
    {
        // Has no card, so its card name stays unset and categoryLead passes over it; it is
        // described by a template step instead.
        ToolTypeRecord &r = add(Type::FigureLocate);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "图案定位");
        r.outputSourceName = "图案定位";
        r.outputConditions = true;
        r.outputItems = resultItems()
            + QVector<OutputItemText> {
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "目标个数(全部)"), Item::TotalNum },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "目标个数(叠料过滤)"), Item::SuccessNum }
              };
        r.outputCoordinates = true;
        r.targetGroup = OutputTargetGroup { Label::Patterns, targetPoseItems() };
        r.teachingItems = locatedTeachingItems();
        r.earlierTypes = { Old::FigureLocate };
        // The two keys do not form a range: the lower one is a similarity and the upper one a
        // counter limit. Several types pair keys in this way, so the two thresholds must not be
        // taken as the ends of one scale unless rowRange says which range is meant.
        r.lowerThreshold = Key::KeySimilarity;
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::Locate;
        r.cardHidesScore = true;
        r.hasCorrectionMask = true;
        r.stored.templateStepProject = int(XEnum::ProjectType::AutoLoc);
        r.stored.copyKeepsTypeName = true;
        // Set for the two locating types only, FigureLocate and CircleLocate. The classifiers of
        // the same project type, GrayClassification and BlobClassification, do not set it.
        r.stored.deletesAllTools = true;
        r.needsPattern = true;
        r.templateStep = TemplateStepTool { QT_TRANSLATE_NOOP("TemplateSettingPage", "图案定位"),
                                            ":/image/resources/image/SettingPages/image_figure_locate.png",
                                            QT_TRANSLATE_NOOP("TemplateSettingPage",
                                                              "图案定位：通过图案匹配定位多个目标的位置、角度。") };
        r.outputTargets = OutputTargets::Locating;
        r.locateFigure = LocateFigure::Patterns;
    }
    {
        // Has teaching items but no output items, no output conditions, no card and no template
        // step, even though it names a template step project. Code that walks the records has to
        // cope with a type that fills only part of the record, and must not infer one part from
        // another.
        ToolTypeRecord &r = add(Type::CircleLocate);
        r.teachingItems = locatedTeachingItems();
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "圆定位");
        r.earlierTypes = { Old::CircleLocate };
        r.lowerThreshold = Key::KeyEdgeThreshold;
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::Locate;
        r.cardHidesScore = true;
        r.stored.templateStepProject = int(XEnum::ProjectType::AutoLoc);
        r.stored.copyKeepsTypeName = true;
        r.stored.deletesAllTools = true;
        r.needsPattern = true;
        r.locateFigure = LocateFigure::ScoredShapes;
    }
    {
        // The geometry and line cards show and keep the score threshold, so that is what their control adjusts.
        ToolTypeRecord &r = add(Type::ShapeFindCircle);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "圆查找");
        r.outputSourceName = "圆查找";
        r.outputConditions = true;
        // The run result comes last here, after the centre and the diameter, whereas most other
        // lists start with it. Search for the item Status rather than assuming a fixed position.
        r.outputItems = QVector<OutputItemText> {
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "圆心X"), Item::CenterX },
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "圆心Y"), Item::CenterY },
            { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "直径"), Item::Diameter }
        } + resultItems();
        r.outputCoordinates = true;
        r.measurePoints = { { QT_TRANSLATE_NOOP("dravel::om::MeasureOutputField", "圆心"), Point::CenterPoint } };
        r.teachingItems = { { QT_TRANSLATE_NOOP("dravel::om::TeachingOutputField", "圆心X"), Item::CenterX },
                            { QT_TRANSLATE_NOOP("dravel::om::TeachingOutputField", "圆心Y"), Item::CenterY } };
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "圆查找"), "tool_shape_find_circle.png",
                      "image_shape_find_circle.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager", "圆查找：通过边缘卡尺定位圆心，并输出直径等参数。"), 4);
        r.lowerThreshold = Key::KeyScoreThreshold;
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::Locate;
        r.cardHidesScore = true;
        r.needsPattern = true;
        r.card.leadsCategory = true;
        r.searchesRing = true;
        // Each found shape is claimed by one record, this one for Circles and ShapeFindLine for
        // Lines, which makes the answer of shapeFinder unambiguous. With a second claim the
        // earlier record in this list would win.
        r.foundShape = FoundShape::Circles;
    }
    {
        ToolTypeRecord &r = add(Type::ShapeFindLine);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "直线查找");
        r.outputSourceName = "直线查找";
        r.outputConditions = true;
        // Joined from three parts in this order: eight items of the line, the run result, and the
        // number of lines found.
        r.outputItems
            = QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "起点X"),
                                          Item::StartPointX },
                                        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "起点Y"),
                                          Item::StartPointY },
                                        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "终点X"),
                                          Item::EndPointX },
                                        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "终点Y"),
                                          Item::EndPointY },
                                        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "中点X"),
                                          Item::MidPointX },
                                        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "中点Y"),
                                          Item::MidPointY },
                                        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "角度"),
                                          Item::AngleDegree },
                                        { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "角度偏移"),
                                          Item::AngleDegreeOffset } }
            + resultItems()
            + QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "个数"),
                                          Item::ResultNum } };
        r.outputCoordinates = true;
        r.measurePoints = { { QT_TRANSLATE_NOOP("dravel::om::MeasureOutputField", "起点"), Point::LineStartPoint },
                            { QT_TRANSLATE_NOOP("dravel::om::MeasureOutputField", "中点"), Point::LineMidPoint },
                            { QT_TRANSLATE_NOOP("dravel::om::MeasureOutputField", "终点"), Point::LineEndPoint } };
        // Equals the present length of outputItems: 8 line items + 1 run result + 1 count = 10. A
        // change to that list has to be weighed against this number, since nothing links the two.
        r.namingItemsInFirstMode = 10;
        // The older value has a different name from the new type, so the older type cannot be
        // found by matching names; this entry is what ties them together.
        r.earlierTypes = { Old::LineHasOrNot };
        r.card = card(
            QT_TRANSLATE_NOOP("ToolResourceManager", "直线查找"), "tool_shape_find_line.png",
            "image_shape_find_line.png",
            QT_TRANSLATE_NOOP("ToolResourceManager", "直线查找：通过边缘卡尺定位直线，并输出直线角度等参数。"), 4);
        r.lowerThreshold = Key::KeyScoreThreshold;
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::Locate;
        r.roiArrows = RoiArrows::Always;
        r.cardHidesScore = true;
        r.needsPattern = true;
        r.foundShape = FoundShape::Lines;
        r.searchAreaArrows = true;
    }
    {
        ToolTypeRecord &r = add(Type::ShapeFindBlob);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "斑点检测");
        r.outputSourceName = "斑点检测";
        r.outputConditions = true;
        // Comes to 1 + 5 + 1 = 7 items for the tool as a whole. What belongs to a single blob,
        // such as its centre and area, is in the target group instead.
        r.outputItems = resultItems() + detectAreaItems()
            + QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "斑点个数"),
                                          Item::ResultNum } };
        r.outputCoordinates = true;
        r.targetGroup = OutputTargetGroup { Label::Blobs, foundBlobItems() };
        r.targetGroup->named = false;
        r.measurePoints = { { QT_TRANSLATE_NOOP("dravel::om::MeasureOutputField", "质心"), Point::BlobPoint } };
        r.earlierTypes = { Old::ShapeFindBlob };
        r.card = card(
            QT_TRANSLATE_NOOP("ToolResourceManager", "斑点检测"), "tool_shape_find_blob.png",
            "image_shape_find_blob.png",
            QT_TRANSLATE_NOOP("ToolResourceManager", "斑点检测：检测满足面积范围的所有斑点，并返回它们的位置和角度。"),
            1);
        // Threshold keys, row range and outputTargets all speak of the target count here. The area
        // of a blob appears only as an output item and not as a limit in this record.
        r.lowerThreshold = Key::KeyTargetNumLow;
        r.upperThreshold = Key::KeyTargetNumHigh;
        r.result = ResultFamily::Blobs;
        r.needsPattern = true;
        r.rowRange = RowRange::TargetCount;
        r.cardPage = CardPage::RangeSlider;
        r.blobFigure = BlobFigure::FoundBlobs;
        r.outputTargets = OutputTargets::TargetNumUpper;
    }
    {
        // Sets no shown name, so toolTypeName gives an empty string and numberedToolName has only
        // the number to fill in; with the source pattern, number 3 gives just "3". It has no
        // output source name either and is tied to the output side by outputTool.
        ToolTypeRecord &r = add(Type::MeasureTool);
        r.outputConditions = true;
        r.outputItems
            = QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "测量结果"),
                                          Item::MeasureDistance } };
        // The reverse of typeOfOutputTool. Four records set it, each to a different value: this
        // one, StatusTool, CustomLogicTool and NumberSortingTool. Keep the values distinct,
        // because the lookup stops at the first match.
        r.outputTool = XEnum::OutputToolType::MeasureTool;
        r.outputCoordinates = true;
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::Measure;
        r.rowRange = RowRange::Counter;
        r.cardPage = CardPage::Form;
    }
    {
        ToolTypeRecord &r = add(Type::StatusTool);
        r.outputConditions = true;
        r.outputItems = resultItems()
            + QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "个数"),
                                          Item::ResultNum } };
        r.outputTool = XEnum::OutputToolType::StatusTool;
        r.outputCoordinates = true;
        r.targetGroup = OutputTargetGroup { Label::Targets, targetPoseItems() };
        r.upperThreshold = Key::KeyRightCounter;
        r.rowRange = RowRange::Counter;
        r.cardPage = CardPage::Form;
    }
    {
        ToolTypeRecord &r = add(Type::GrayClassification);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "灰度分类");
        r.outputSourceName = "灰度分类";
        r.outputConditions = true;
        // Offers only the total number for the tool as a whole. Results are given per target, as
        // the SubStatus entry of the shared pose list below.
        r.outputItems
            = QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "结果总数"),
                                          Item::ResultNum } };
        r.outputCoordinates = true;
        r.targetGroup = OutputTargetGroup { Label::Results, targetPoseItems() };
        // Set by the two classifiers and the three types after them, CircleCorrect, LineCorrect
        // and OffsetCompensation. All five have a target group with a SubStatus entry.
        r.statusFiltersVerdicts = true;
        r.lowerThreshold = Key::KeyClsThreshold;
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::Blobs;
        r.cardHidesScore = true;
        r.autoLocClassifier = true;
        r.stored.templateStepProject = int(XEnum::ProjectType::AutoLoc);
        r.stored.copyKeepsTypeName = true;
        r.needsPattern = true;
        r.templateStep = TemplateStepTool { QT_TRANSLATE_NOOP("TemplateSettingPage", "灰度分类"),
                                            ":/image/resources/image/SettingPages/image_gray_classification.png",
                                            QT_TRANSLATE_NOOP("TemplateSettingPage",
                                                              "灰度分类: 通过分析检测区域的灰度特征进行分类识别。") };
        r.blobFigure = BlobFigure::StatusRegions;
    }
    {
        ToolTypeRecord &r = add(Type::BlobClassification);
        // The same shown name as BlobGrayArea, so a displayed name does not identify a type; use
        // the type value itself.
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "灰度面积");
        // Differs from the shown name and equals the source name of BlobHasOrNot. Source names are
        // stored without a translation mark, and a search by this text alone would fit two
        // records.
        r.outputSourceName = "斑点有无";
        r.outputConditions = true;
        r.outputItems = resultItems();
        r.outputCoordinates = true;
        r.targetGroup = OutputTargetGroup { Label::Results, targetPoseItems() };
        // The only group that switches sorting off. As with the other group flags, this has to
        // come after the group is assigned.
        r.targetGroup->sorted = false;
        r.targetGroup->named = false;
        r.statusFiltersVerdicts = true;
        r.lowerThreshold = Key::KeyLeftGrey;
        r.upperThreshold = Key::KeyRightGrey;
        r.result = ResultFamily::Blobs;
        r.autoLocClassifier = true;
        r.stored.templateStepProject = int(XEnum::ProjectType::AutoLoc);
        // Row range and threshold keys match: Grey, with KeyLeftGrey and KeyRightGrey as its ends.
        // GrayClassification, despite the related name, has a single class threshold and sets no
        // row range.
        r.rowRange = RowRange::Grey;
        r.cardPage = CardPage::RangeSlider;
        r.templateStep = TemplateStepTool { QT_TRANSLATE_NOOP("TemplateSettingPage", "灰度面积"),
                                            ":/image/resources/image/SettingPages/image_blob_classification.png",
                                            QT_TRANSLATE_NOOP("TemplateSettingPage",
                                                              "灰度面积: 通过统计检测区域的灰度面积进行分类识别。") };
    }
    {
        ToolTypeRecord &r = add(Type::CircleCorrect);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "圆修正");
        r.outputSourceName = "圆修正";
        r.outputConditions = true;
        r.outputItems = resultItems();
        r.outputCoordinates = true;
        // Keeps run result, X and Y from the shared pose list and drops the angle, which says
        // nothing about a circle. mid() returns a new list, so the shared one is not touched.
        r.targetGroup = OutputTargetGroup { Label::Circles, targetPoseItems().mid(0, 3) };
        r.statusFiltersVerdicts = true;
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "圆修正"), "tool_circle_correct.png",
                      "image_circle_correct.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager", "圆修正: 通过圆心位置对目标定位进行修正。"), 5);
        r.lowerThreshold = Key::KeyEdgeThreshold;
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::Correction;
        r.cardHidesScore = true;
        r.needsPattern = true;
        // Makes categoryLead(5) return this type: the search passes PositionCorrection, which
        // comes earlier in the same category without the flag, and stops here.
        r.card.leadsCategory = true;
        r.searchesRing = true;
    }
    {
        ToolTypeRecord &r = add(Type::LineCorrect);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "直线修正");
        // The output side calls this type by another name than the card and the default tool name
        // do. Both texts are needed; replacing one by the other would change what is matched or
        // shown elsewhere.
        r.outputSourceName = "直线定位";
        r.outputConditions = true;
        r.outputItems = resultItems();
        r.outputCoordinates = true;
        // Lists a line's nine values, beginning with the result of that target. The tool's own
        // list holds just the run result, so the line's points and angle are offered per target
        // only, unlike ShapeFindLine, which offers them for the tool itself.
        r.targetGroup = OutputTargetGroup {
            Label::Lines,
            { { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "运行结果"), Item::SubStatus },
              { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "起点X"), Item::StartPointX },
              { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "起点Y"), Item::StartPointY },
              { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "终点X"), Item::EndPointX },
              { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "终点Y"), Item::EndPointY },
              { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "中点X"), Item::MidPointX },
              { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "中点Y"), Item::MidPointY },
              { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "角度"), Item::AngleDegree },
              { QT_TRANSLATE_NOOP("dravel::om::CoordinateOutputField", "角度偏移"), Item::AngleDegreeOffset } }
        };
        r.statusFiltersVerdicts = true;
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "直线修正"), "tool_line_correct.png",
                      "image_line_correct.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager", "直线修正:通过直线角度对目标定位进行修正。"), 5);
        r.lowerThreshold = Key::KeyScoreThreshold;
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::Correction;
        r.roiArrows = RoiArrows::Always;
        r.cardHidesScore = true;
        r.needsPattern = true;
        r.searchAreaArrows = true;
    }
    {
        ToolTypeRecord &r = add(Type::OffsetCompensation);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "补偿纠偏");
        r.outputSourceName = "补偿纠偏";
        r.outputConditions = true;
        // Six items: the run result, then the reference position with its angle, then the locating
        // point. CenterX and CenterY appear here as the reference, and again in the pose list of
        // each target with the plain coordinate texts; the group an item comes from is part of its
        // meaning.
        r.outputItems = resultItems()
            + QVector<OutputItemText> {
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "参考X"), Item::CenterX },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "参考Y"), Item::CenterY },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "角度"), Item::AngleDegree },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "定位点X"), Item::FixBenchmarkPointX },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "定位点Y"), Item::FixBenchmarkPointY }
              };
        r.outputCoordinates = true;
        r.targetGroup = OutputTargetGroup { Label::Targets, targetPoseItems() };
        r.statusFiltersVerdicts = true;
        // Only an upper key is given; the lower threshold keeps its default. Code that reads both
        // keys must allow for that, as it must for MeasureTool, StatusTool and AutoParam.
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::Correction;
        r.cardHidesScore = true;
        r.needsPattern = true;
        r.rowRange = RowRange::Counter;
        r.correctionFigure = CorrectionFigure::PassShapes;
    }
    {
        // Has no names, no output and no card description, so it appears in the table mainly for
        // its older type, its counter limit and its page. It is not a key of toolProtocolMap.
        ToolTypeRecord &r = add(Type::AutoParam);
        r.earlierTypes = { Old::AutoParam };
        r.upperThreshold = Key::KeyRightCounter;
        r.rowRange = RowRange::Counter;
        r.cardPage = CardPage::Form;
    }
    {
        ToolTypeRecord &r = add(Type::EdgeHasOrNot);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "边缘有无");
        r.outputSourceName = "边缘有无";
        r.outputConditions = true;
        r.outputItems = resultItems();
        r.earlierTypes = { Old::EdgeHasOrNot };
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "边缘有无"), "icon_edge_exist.png",
                      "image_edge_hasornot.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager", "边缘有无：通过对比度设置检测是否存在边缘。"), 0);
        r.lowerThreshold = Key::KeySensitivity;
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::Presence;
        r.overlay = OverlayFamily::Edges;
        r.roiArrows = RoiArrows::Always;
        r.cardHidesScore = true;
        // The tag is a tool type used as a label. EdgeHasOrNot, WidthDetection and EdgeCounter all
        // carry this same value, so a tag read back does not tell which of the three is meant.
        r.defaultRoiTag = Type::EdgeHasOrNot;
    }
    {
        ToolTypeRecord &r = add(Type::BlobHasOrNot);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "斑点有无");
        r.outputSourceName = "斑点有无";
        r.outputConditions = true;
        // Ten items: the run result, the bounding box of the blob with its area, and the four
        // outer limits of the largest blob as single coordinates.
        r.outputItems = resultItems()
            + QVector<OutputItemText> {
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "斑点矩形中心点X"),
                    Item::BlobBoundingBoxCenterX },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "斑点矩形中心点Y"),
                    Item::BlobBoundingBoxCenterY },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "斑点矩形宽度"), Item::BlobBoundingWidth },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "斑点矩形高度"),
                    Item::BlobBoundingBoxHeight },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "面积"), Item::Area },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "面积最大斑点结果的最上方Y"),
                    Item::MaxAreaBlobBoundingBoxTopY },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "面积最大斑点结果的最下方Y"),
                    Item::MaxAreaBlobBoundingBoxBottomY },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "面积最大斑点结果的最左边X"),
                    Item::MaxAreaBlobBoundingLeftX },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "面积最大斑点结果的最右边X"),
                    Item::MaxAreaBlobBoundingRightX }
              };
        r.earlierTypes = { Old::BlobHasOrNot };
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "斑点有无"), "icon_dot_exist.png",
                      "image_blob_hasornot.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager",
                                        "斑点有无：通过检测满足灰度/颜色范围的最大斑点面积判断目标是否存在。"),
                      0);
        r.lowerThreshold = Key::KeyAreaLow;
        r.upperThreshold = Key::KeyAreaHigh;
        r.result = ResultFamily::Presence;
        r.overlay = OverlayFamily::LargestBlob;
        // Area and not AreaOrAbsolute: BlobGrayArea uses the same two keys, KeyAreaLow and
        // KeyAreaHigh, with the other range. The range therefore cannot be worked out from the
        // keys, and both have to be set.
        r.rowRange = RowRange::Area;
        r.cardPage = CardPage::AreaEditors;
        r.editsBlobMap = true;
    }
    {
        ToolTypeRecord &r = add(Type::BlobCounter);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "斑点计数");
        r.outputSourceName = "斑点计数";
        r.outputConditions = true;
        r.outputItems = resultItems() + detectAreaItems()
            + QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "斑点个数"),
                                          Item::ResultNum } };
        // The first five blob items: centre, width, height and area, without the angle that
        // ShapeFindBlob offers.
        r.targetGroup = OutputTargetGroup { Label::Blobs, foundBlobItems().mid(0, 5) };
        r.targetGroup->coordinates = false;
        r.targetGroup->named = false;
        // Two older types end up as this one. Going from older to newer is unique, but the way
        // back is not: from BlobCounter alone it cannot be told which of the two it was.
        r.earlierTypes = { Old::BlobCounter, Old::ShapeCountBlob };
        r.card
            = card(QT_TRANSLATE_NOOP("ToolResourceManager", "斑点计数"), "icon_dot_count.png", "image_blob_counter.png",
                   QT_TRANSLATE_NOOP("ToolResourceManager", "斑点计数：检测满足面积范围的所有斑点并进行统计。"), 2);
        r.lowerThreshold = Key::KeyTargetNumLow;
        r.upperThreshold = Key::KeyTargetNumHigh;
        r.result = ResultFamily::Blobs;
        r.rowRange = RowRange::TargetCount;
        r.cardPage = CardPage::RangeSlider;
        // Differs from the row range: the row works on the target count while the card judges by
        // the counter range. FigureCounter and EdgeCounter have Counter in both places, so the two
        // fields should be read separately.
        r.cardPassRange = RowRange::Counter;
        r.blobFigure = BlobFigure::Boxes;
        r.outputTargets = OutputTargets::TargetNumUpper;
    }
    {
        ToolTypeRecord &r = add(Type::BlobGrayArea);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "灰度面积");
        r.outputSourceName = "灰度面积";
        r.outputConditions = true;
        // Identical in content to the list of ColorShapeAreaBlob, as both are joined from the same
        // three groups; a change to a group reaches both types.
        r.outputItems = resultItems() + detectAreaItems() + areaItems();
        r.earlierTypes = { Old::ShapeAreaBlob };
        r.card
            = card(QT_TRANSLATE_NOOP("ToolResourceManager", "灰度面积"), "gray_area.png", "gray_area_frame.png",
                   QT_TRANSLATE_NOOP("ToolResourceManager", "灰度面积：通过统计满足灰度范围的像素检测目标面积。"), 1);
        r.lowerThreshold = Key::KeyAreaLow;
        r.upperThreshold = Key::KeyAreaHigh;
        r.result = ResultFamily::Presence;
        r.overlay = OverlayFamily::AreaBox;
        r.rowRange = RowRange::AreaOrAbsolute;
        r.cardPage = CardPage::RangeSlider;
    }
    {
        ToolTypeRecord &r = add(Type::WidthDetection);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "宽度检测");
        r.outputSourceName = "宽度检测";
        r.outputConditions = true;
        r.outputItems = resultItems()
            + QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "宽度"),
                                          Item::Width } };
        r.earlierTypes = { Old::WidthDetection };
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "宽度检测"), "width_detect_icon.png",
                      "width_detect_frame.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager", "宽度检测: 通过边缘对比度设置检测目标宽度。"), 1);
        r.lowerThreshold = Key::keyLeftEdgeThreshold;
        r.upperThreshold = Key::keyRightEdgeThreshold;
        r.result = ResultFamily::Presence;
        r.overlay = OverlayFamily::Widths;
        r.defaultRoiTag = Type::EdgeHasOrNot;
        r.rowRange = RowRange::Width;
        r.cardPage = CardPage::RangeSlider;
        r.cardPassRange = RowRange::Width;
        // Leads category 1 although four other types have cards there and two of them,
        // FigureDetect and ShapeFindBlob, come earlier. The lead is chosen by this flag, not by
        // the order of the records.
        r.card.leadsCategory = true;
        // Names the item that holds the measured length, and that item is present in outputItems
        // above. CircleHasOrNot does the same with Diameter; when an item is replaced in the list,
        // this field has to follow.
        r.lengthItem = Item::Width;
    }
    {
        ToolTypeRecord &r = add(Type::EdgeCounter);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "边缘计数");
        r.outputSourceName = "边缘计数";
        r.outputConditions = true;
        r.outputItems = resultItems() + detectAreaItems()
            + QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "边缘个数"),
                                          Item::ResultNum } };
        r.earlierTypes = { Old::EdgeCounter };
        r.card
            = card(QT_TRANSLATE_NOOP("ToolResourceManager", "边缘计数"), "icon_edg_count.png", "image_edge_counter.png",
                   QT_TRANSLATE_NOOP("ToolResourceManager", "边缘计数：通过对比度设置检测边缘并进行统计。"), 2);
        // The same counter keys and ranges as FigureCounter, but without a target group and
        // without a setting for outputTargets: single edges are not offered on the output side,
        // only their number.
        r.lowerThreshold = Key::KeyLeftCounter;
        r.upperThreshold = Key::KeyRightCounter;
        r.result = ResultFamily::Presence;
        r.overlay = OverlayFamily::Edges;
        r.roiArrows = RoiArrows::Always;
        r.defaultRoiTag = Type::EdgeHasOrNot;
        r.rowRange = RowRange::Counter;
        r.cardPage = CardPage::RangeSlider;
        r.cardPassRange = RowRange::Counter;
    }
    {
        ToolTypeRecord &r = add(Type::CircleHasOrNot);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "圆有无");
        r.outputSourceName = "圆有无";
        r.outputConditions = true;
        // Labels Diameter with a longer text than ShapeFindCircle does, and starts with the run
        // result where that type ends with it. The two lists share items, not texts or order.
        r.outputItems = resultItems()
            + QVector<OutputItemText> {
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "圆心X"), Item::CenterX },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "圆心Y"), Item::CenterY },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "圆直径"), Item::Diameter }
              };
        r.earlierTypes = { Old::CircleHasOrNot };
        r.card = card(
            QT_TRANSLATE_NOOP("ToolResourceManager", "圆有无"), "icon_circle_exist.png", "image_circle_hasornot.png",
            QT_TRANSLATE_NOOP("ToolResourceManager", "圆有无：通过对比度设置检测是否存在满足直径范围的圆。"), 0);
        r.lowerThreshold = Key::KeyLeftDiameter;
        r.upperThreshold = Key::KeyRightDiameter;
        r.result = ResultFamily::Presence;
        r.overlay = OverlayFamily::Circles;
        r.rowRange = RowRange::Diameter;
        r.cardPage = CardPage::RangeSlider;
        r.lengthItem = Item::Diameter;
    }
    {
        ToolTypeRecord &r = add(Type::CharIdentify);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "字符识别");
        r.outputSourceName = "字符识别";
        r.outputConditions = true;
        r.outputItems = resultItems()
            + QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "识别结果"),
                                          Item::CharIdentifyResult } };
        r.earlierTypes = { Old::CharIdentify };
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "字符识别"), "icon_char_identify.png",
                      "image_char_identify.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager",
                                        "字符识别：通过注册字符样本进行学习，对字符内容进行识别读取和正确性校验。"),
                      3);
        // A single limit with no upper key and no row range, so there is no interval for this
        // type.
        r.lowerThreshold = Key::KeyOcrThreshold;
        r.result = ResultFamily::Characters;
        r.roiArrows = RoiArrows::ExceptReadResults;
        // The kinds of limit differ between this type and ScanCode, so characters and codes are
        // counted apart. These are the only two records that set a limit.
        r.stored.countLimit = StoredToolTraits::CountLimit::CharReaders;
        r.stored.copiedOnSensor = true;
        r.cardPage = CardPage::Characters;
        r.card.leadsCategory = true;
        // Read by sampleOwner: this type owns the character samples and MultiClassification the
        // class samples. Each kind has one owner, so the first match is also the only one.
        r.samples = SampleKind::Characters;
    }
    {
        ToolTypeRecord &r = add(Type::ScanCode);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "读码");
        r.outputSourceName = "读码识别";
        r.outputConditions = true;
        r.outputItems = resultItems()
            + QVector<OutputItemText> {
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "解码内容"), Item::ScanCodeContent },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "码类型"), Item::ScanCodeType },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "码内容长度"), Item::ScanCodeLength },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "码定位中心点坐标X"),
                    Item::ScanCodeCenterX },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "码定位中心点坐标Y"),
                    Item::ScanCodeCenterY },
                  { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "码定位角度"), Item::ScanCodeAngle }
              };
        r.earlierTypes = { Old::ScanCode };
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "读码"), "icon_scan_code.png", "image_scan_code.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager",
                                        "读码支持读取画面中一个或者多个一维码或二维码。支持读取包括CODE128、CODE39、"
                                        "EAN等常见类型的一维码；支持读取QR、DM等常见类型的二维码。"),
                      3);
        // No threshold key is set for this type, neither lower nor upper. Code that takes a key
        // from the record has to handle the default value here.
        r.result = ResultFamily::Codes;
        // Concerns the row only. The stored trait copyable, which PositionCorrection switches off,
        // is left alone here; the two are independent, so hiding the button does not by itself
        // make the stored tool uncopyable.
        r.rowHasCopyButton = false;
        r.stored.countLimit = StoredToolTraits::CountLimit::CodeReaders;
        r.stored.showsCodeData = true;
        r.cardPage = CardPage::Codes;
    }
    {
        // Gives just a run result and is known to the output side through outputTool. Without a
        // shown name, a default tool name made for it has no word of its own.
        ToolTypeRecord &r = add(Type::CustomLogicTool);
        r.outputConditions = true;
        r.outputItems = resultItems();
        r.outputTool = XEnum::OutputToolType::CustomLogicTool;
        r.cardPage = CardPage::Form;
    }
    {
        ToolTypeRecord &r = add(Type::NumberSortingTool);
        r.outputConditions = true;
        r.outputItems = resultItems()
            + QVector<OutputItemText> { { QT_TRANSLATE_NOOP("dravel::om::OriginalToolOutputField", "排名结果"),
                                          Item::RankResult } };
        r.outputTool = XEnum::OutputToolType::NumberSortingTool;
        // Set for this type alone, the one whose output list also has a rank result.
        r.outputRankChecks = true;
        r.cardPage = CardPage::Form;
    }
    {
        ToolTypeRecord &r = add(Type::ColorShapeAreaBlob);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "颜色面积");
        r.outputSourceName = "颜色面积";
        r.outputConditions = true;
        r.outputItems = resultItems() + detectAreaItems() + areaItems();
        r.earlierTypes = { Old::ColorShapeAreaBlob };
        r.card
            = card(QT_TRANSLATE_NOOP("ToolResourceManager", "颜色面积"), "icon_color_find_blob_new.png",
                   "image_color_find_blob_new.png",
                   QT_TRANSLATE_NOOP("ToolResourceManager", "颜色面积：通过统计满足颜色范围的像素检测目标面积。"), 1);
        // The keys are colour limits while the row range is the area, so what the threshold pair
        // adjusts is not what the row shows. In BlobGrayArea, with the same range, both concern
        // the area.
        r.lowerThreshold = Key::KeyLeftColor;
        r.upperThreshold = Key::KeyRightColor;
        r.result = ResultFamily::Presence;
        r.overlay = OverlayFamily::AreaBox;
        r.rowRange = RowRange::AreaOrAbsolute;
        r.cardPage = CardPage::RangeSlider;
    }
    {
        ToolTypeRecord &r = add(Type::ColorRecognition);
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "颜色识别");
        r.outputSourceName = "颜色识别";
        r.outputConditions = true;
        r.outputItems = resultItems();
        r.earlierTypes = { Old::ColorRecognition };
        r.card
            = card(QT_TRANSLATE_NOOP("ToolResourceManager", "颜色识别"), "icon_color_recognition.png",
                   "frame_color_recognition.png",
                   QT_TRANSLATE_NOOP("ToolResourceManager",
                                     "颜色识别：通过对比参考色，统计颜色容错范围内的像素平均颜色ID，并计算与参考目标的"
                                     "相似度。"),
                   3);
        r.lowerThreshold = Key::KeySimilarity;
        // Marks the colour in the result by a flag of its own, as this record names no result
        // family. A switch over the family treats this type like others that leave it unset, such
        // as StatusTool.
        r.resultHasColour = true;
    }
    {
        ToolTypeRecord &r = add(Type::MultiClassification);
        // Has a shown name but no output source name, output items or conditions: it can be named
        // and has a card, yet offers nothing to the output side.
        r.shownName = QT_TRANSLATE_NOOP("ConfigData", "异常识别");
        r.earlierTypes = { Old::MultiClassification };
        r.card = card(QT_TRANSLATE_NOOP("ToolResourceManager", "异常识别"), "icon_char_identify.png",
                      "image_char_identify.png",
                      QT_TRANSLATE_NOOP("ToolResourceManager",
                                        "异常识别：通过注册正常、异常样本进行学习，对指定区域目标进行不良识别。"),
                      3);
        r.lowerThreshold = Key::KeyMultiClsThreshold;
        r.result = ResultFamily::Classes;
        r.roiArrows = RoiArrows::Always;
        r.cardPage = CardPage::Classes;
        r.samples = SampleKind::Classes;
    }
    {
        // Must remain the final block. record() returns the last entry for a type it does not
        // find, so a block added below this one would give its own traits to each unknown type.
        // With no names and no output set, this record reads as a type that offers nothing.
        ToolTypeRecord &r = add(Type::None);
        r.earlierTypes = { Old::None };
        r.cardPage = CardPage::Form;
    }
    return list;
}

} // namespace

// The list is built on the first call, which may come before main when toolProtocolMap is filled.
// The language makes that first build safe when threads race for it, and the list is const
// afterwards, so references and pointers into it stay good for the rest of the run.
const std::vector<ToolTypeRecord> &allRecords()
{
    static const std::vector<ToolTypeRecord> records = buildRecords();
    return records;
}

// Compares as int, so a number read from a file can be passed without first checking that it is a
// declared type. A value such as -1 matches no entry and gives the None record. The result is a
// reference into the shared list and is never empty-handed, since the list has at least that
// record.
const ToolTypeRecord &record(int type)
{
    const std::vector<ToolTypeRecord> &records = allRecords();
    for (const ToolTypeRecord &entry : records) {
        if (int(entry.type) == type)
            return entry;
    }
    return records.back();
}

// Takes the stored name of the type, not its shown or source name. A name that findValue does not
// know gives no value, which becomes None, so a misspelt or newer name yields the None record
// instead of an error.
const ToolTypeRecord &record(const QString &storedName)
{
    const std::optional<Type> type = XEnum::findValue<Type>(storedName);
    return record(int(type.value_or(Type::None)));
}

} // namespace ToolTypes

// Returns the first type with a card in the category that carries the lead flag. With the present
// records, 0 gives FigureHasOrNot, 1 WidthDetection, 2 FigureCounter, 3 CharIdentify, 4
// ShapeFindCircle and 5 CircleCorrect; any other number gives None.
XEnum::ToolType ToolTypes::categoryLead(int category)
{
    for (const ToolTypeRecord &entry : allRecords()) {
        // The name is tested first because a type without a card still has some category value,
        // which must not count as membership.
        if (entry.card.name && entry.card.category == category && entry.card.leadsCategory)
            return entry.type;
    }
    return XEnum::ToolType::None;
}

XEnum::ToolType ToolTypes::sampleOwner(SampleKind kind)
{
    // Most records own no samples. Without this early return, a search for None could match the
    // first of them and name a real tool as the owner.
    if (kind == SampleKind::None)
        return XEnum::ToolType::None;
    for (const ToolTypeRecord &entry : allRecords()) {
        if (entry.samples == kind)
            return entry.type;
    }
    return XEnum::ToolType::None;
}

XEnum::ToolType ToolTypes::shapeFinder(FoundShape shape)
{
    // The same guard as in sampleOwner: records that find no shape must not answer a question for
    // None.
    if (shape == FoundShape::None)
        return XEnum::ToolType::None;
    for (const ToolTypeRecord &entry : allRecords()) {
        if (entry.foundShape == shape)
            return entry.type;
    }
    return XEnum::ToolType::None;
}

// Finds the record whose outputTool equals the kind and gives None when there is no such record.
// StatusTool as an output kind, for example, leads to the tool type StatusTool.
XEnum::ToolType ToolTypes::typeOfOutputTool(XEnum::OutputToolType kind)
{
    for (const ToolTypeRecord &entry : allRecords()) {
        if (entry.outputTool == kind)
            return entry.type;
    }
    return XEnum::ToolType::None;
}

// Returns a copy, so a caller may change it without touching the table. An unknown type takes the
// traits of the None record, and since that block sets none of them, these are the plain defaults
// of StoredToolTraits.
StoredToolTraits StoredToolTraits::of(int toolType)
{
    return ToolTypes::record(toolType).stored;
}
