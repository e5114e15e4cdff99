// The output item catalogue and the coordinate, measurement-point and robot-teaching catalogues.
#include "outputmodel/catalogues.h"
#include "outputmodel/outputitemcatalogue.h"

#include "model/xenum_output.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace om = dravel::om;

namespace {

// Each list entry is a pair: first the label shown to the user, second the item's internal name.
// This returns the second parts in list order, so a comparison also fixes the order.
QStringList itemNames(const om::OutputItemList &list)
{
    QStringList names;
    for (const auto &entry : list)
        names << entry.second;
    return names;
}

// Joins the labels, the first parts, with '|'. One string comparison thus covers text, order and
// number of entries; an empty list gives an empty string, a single entry has no '|'.
QString displayNames(const om::OutputItemList &list)
{
    QStringList names;
    for (const auto &entry : list)
        names << entry.first;
    return names.join('|');
}

} // namespace

// A table of tool types and item counts drives rules that hold for every list; a few lists are
// then compared name by name, since counts alone would not notice two swapped items.
TEST(OutputItemCatalogue, offersEachToolTypesItemsInOrder)
{
    const om::OriginalToolOutputField &field = *om::OriginalToolOutputField::instance();
    // The second call must return the same address: the catalogue is one shared object, and
    // references to it taken in different places see the same lists.
    EXPECT_EQ(om::OriginalToolOutputField::instance(), &field);
    // A Qt parent deletes its children with itself; without one, the shared object's lifetime
    // hangs on no other object.
    EXPECT_EQ(field.parent(), nullptr);

    const std::pair<const char *, int> counts[] = {
        { "ShapeFindCircle", 4 },  { "PositionCorrection", 10 }, { "ShapeFindLine", 10 },
        { "MeasureTool", 1 },      { "StatusTool", 2 },          { "ShapeFindBlob", 7 },
        { "CircleCorrect", 1 },    { "FigureLocate", 3 },        { "BlobClassification", 1 },
        { "LineCorrect", 1 },      { "GrayClassification", 1 },  { "OffsetCompensation", 6 },
        { "CustomLogicTool", 1 },  { "NumberSortingTool", 2 },   { "FigureHasOrNot", 7 },
        { "FigureDetect", 7 },     { "FigureCounter", 2 },       { "BlobCounter", 7 },
        { "BlobHasOrNot", 10 },    { "EdgeHasOrNot", 1 },        { "CharIdentify", 2 },
        { "ScanCode", 7 },         { "CircleHasOrNot", 4 },      { "WidthDetection", 2 },
        { "BlobGrayArea", 8 },     { "EdgeCounter", 7 },         { "ColorShapeAreaBlob", 8 },
        { "ColorRecognition", 1 },
    };
    // The table names 28 different types and each must be present, so this size leaves no room for
    // a type the table lacks. A new tool type needs a new row, this number and the total below
    // changed together.
    EXPECT_EQ(field.itemsByToolType.size(), 28);
    int total = 0;
    for (const auto &[type, count] : counts) {
        SCOPED_TRACE(type);
        // Stops the test here, because looking up an absent key in a const map yields an empty
        // list and the checks below would only report confusing follow-on failures.
        ASSERT_TRUE(field.itemsByToolType.contains(type));
        const om::OutputItemList &list = field.itemsByToolType[type];
        EXPECT_EQ(list.size(), count);
        total += list.size();
        // Position of the run result in the list, or -1 when the type offers none. It comes first
        // by default; the branches below name the exceptions, such as ShapeFindCircle, where it is
        // last: index 3 of 4 items.
        const int result = itemNames(list).indexOf("Status");
        if (QString(type) == "ShapeFindCircle")
            EXPECT_EQ(result, count - 1);
        else if (QString(type) == "ShapeFindLine")
            EXPECT_EQ(result, 8); // before its count
        else if (QStringList { "PositionCorrection", "MeasureTool", "GrayClassification" }.contains(type))
            EXPECT_EQ(result, -1);
        else
            EXPECT_EQ(result, 0);
        for (int i = 0; i < list.size(); ++i) {
            // Compares two truth values, so the rule holds both ways: the label 运行结果 stands only
            // for Status, and Status carries no other label.
            EXPECT_EQ(list[i].first == "运行结果", list[i].second == "Status") << i;
            // X and Y partners name X and Y items; every item name is an output item.
            EXPECT_TRUE(XEnum::findValue<XEnum::OutputItem>(list[i].second.toStdString()).has_value());
            if (!list[i].first.endsWith('X'))
                continue;
            // Swaps the last letter of the label to find the partner: 检测区域中心点X looks for 检测区域中心点Y.
            // If found, its internal name must differ from the X item's in the last letter only,
            // as CenterX and CenterY do. An X item without a partner passes.
            const QString partner = list[i].first.chopped(1) + 'Y';
            for (const auto &other : list) {
                if (other.first == partner) {
                    EXPECT_EQ(other.second, list[i].second.chopped(1) + 'Y') << partner.toStdString();
                }
            }
        }
    }
    // Each list already matched its row, so this sum guards the table itself: a count changed
    // there along with the catalogue still has to be confirmed here.
    EXPECT_EQ(total, 123);
    // Types that offer no output items. The entry scanCode shows that the lookup is
    // case-sensitive, as ScanCode is present.
    for (const char *type : { "CircleLocate", "AutoParam", "MultiClassification", "None", "scanCode", "" })
        EXPECT_FALSE(field.itemsByToolType.contains(type)) << type;

    EXPECT_EQ(itemNames(field.itemsByToolType["ShapeFindLine"]),
              (QStringList { "StartPointX", "StartPointY", "EndPointX", "EndPointY", "MidPointX", "MidPointY",
                             "AngleDegree", "AngleDegreeOffset", "Status", "ResultNum" }));
    // Skips the first six of the ten items and compares the remaining four.
    EXPECT_EQ(itemNames(field.itemsByToolType["PositionCorrection"]).mid(6),
              (QStringList { "FixBenchmarkPointX", "FixBenchmarkPointY", "BenchmarkOffsetX", "BenchmarkOffsetY" }));
    EXPECT_EQ(itemNames(field.itemsByToolType["FigureDetect"]),
              (QStringList { "Status", "CenterX", "CenterY", "AngleDegree", "OffsetPointX", "OffsetPointY",
                             "AngleDegreeOffset" }));
    EXPECT_EQ(displayNames(field.itemsByToolType["ColorShapeAreaBlob"]),
              "运行结果|检测区域中心点X|检测区域中心点Y|检测区域宽度|检测区域高度|检测区域角度|面积|相对面积");
    EXPECT_EQ(itemNames(field.itemsByToolType["BlobHasOrNot"]).mid(1, 5),
              (QStringList { "BlobBoundingBoxCenterX", "BlobBoundingBoxCenterY", "BlobBoundingWidth",
                             "BlobBoundingBoxHeight", "Area" }));
}

TEST(OutputItemCatalogue, systemItemsNumberFormsAndSeparators)
{
    const om::OriginalToolOutputField &field = *om::OriginalToolOutputField::instance();
    EXPECT_EQ(itemNames(field.systemItems),
              (QStringList { "SystemYearMonthDay", "SystemHourMinuteSecond", "SystemMillisecond", "ImageNumber",
                             "ProjectOKNG" }));
    EXPECT_EQ(displayNames(field.systemItems),
              "系统时间(年月日)|系统时间(时分秒)|系统时间(毫秒)|图像序号|方案运行结果(OK&NG)");
    // The labels hold a backslash and a letter as visible text, not the control characters
    // themselves.
    EXPECT_EQ(displayNames(field.lineEndItems), "回车(\\r)|换行(\\n)");
    EXPECT_EQ(itemNames(field.lineEndItems), (QStringList { "CarriageReturn", "LineFeed" }));
    EXPECT_EQ(field.formatNames,
              (QStringList { "1和0", "默认长度", "定长4位", "1位小数", "2位小数", "3位小数", "4位小数" }));
    QString characters;
    // Each separator is three characters long, two leading spaces and the symbol. Trimming leaves
    // the symbol, and the joined string fixes which symbols there are and their order.
    for (const QString &separator : field.separators) {
        EXPECT_EQ(separator.size(), 3);
        EXPECT_TRUE(separator.startsWith("  "));
        characters += separator.trimmed();
    }
    EXPECT_EQ(characters, "_,;&@");
}

TEST(CoordinateCatalogue, coordinateTypesAndPerToolLists)
{
    const om::CoordinateOutputField &field = *om::CoordinateOutputField::instance();
    EXPECT_EQ(om::CoordinateOutputField::instance(), &field);
    EXPECT_EQ(field.coordinateTypes, (QStringList { "图像坐标", "手眼坐标", "物理坐标" }));
    // Lengths have no 手眼坐标, so positions differ between the two lists: 物理坐标 is index 1 here but 2
    // in coordinateTypes. An index from one list must not be used in the other.
    EXPECT_EQ(field.lengthCoordinateTypes, (QStringList { "图像坐标", "物理坐标" }));
    // The default of -1 keeps a missing name from passing as index 0, which is a valid coordinate
    // type.
    EXPECT_EQ(field.coordinateTypeIndex.value("手眼坐标", -1), 1);
    EXPECT_FALSE(field.coordinateTypeIndex.contains("Image"));
    EXPECT_EQ(field.coordinateTypeNames.value(2), "物理坐标");
    EXPECT_FALSE(field.coordinateTypeNames.contains(3));
    EXPECT_FALSE(field.coordinateTypeNames.contains(-1));

    EXPECT_EQ(field.nonCoordinateItems.size(), 20u);
    EXPECT_EQ(field.nonCoordinateItems.count("ResultNum"), 1u);
    EXPECT_EQ(field.nonCoordinateItems.count("ScanCodeAngle"), 1u);
    EXPECT_EQ(field.nonCoordinateItems.count("CenterX"), 0u);
    EXPECT_EQ(field.coordinateToolTypes.size(), 11u);
    EXPECT_EQ(field.coordinateToolTypes.count("CircleHasOrNot"), 0u);
    EXPECT_EQ(field.coordinateToolTypes.count("MeasureTool"), 1u);

    // An unknown type gives an empty list instead of a failure, so the size has to be checked
    // before any element is read.
    const auto targets = [&field](const char *type) { return field.targetItemsByToolType.value(type); };
    struct Case
    {
        om::OutputItemList list;
        int count;
    };
    for (const Case &c : { Case { targets("GrayClassification"), 4 }, Case { targets("BlobClassification"), 4 },
                           Case { targets("CircleCorrect"), 3 }, Case { targets("LineCorrect"), 9 },
                           Case { targets("FigureLocate"), 4 }, Case { targets("OffsetCompensation"), 4 },
                           Case { targets("StatusTool"), 4 } }) {
        ASSERT_EQ(c.list.size(), c.count);
        // Here the label 运行结果 stands for SubStatus, a target's own result, whereas the output item
        // catalogue pairs the same label with Status.
        EXPECT_EQ(c.list[0], qMakePair(QString("运行结果"), QString("SubStatus")));
    }
    EXPECT_EQ(itemNames(targets("FigureLocate")), (QStringList { "SubStatus", "CenterX", "CenterY", "AngleDegree" }));
    // Compares labels and names together: BlobCounter offers the first five of ShapeFindBlob's
    // entries, without the angle that ends the longer list.
    EXPECT_EQ(targets("BlobCounter"), targets("ShapeFindBlob").mid(0, 5));
    EXPECT_EQ(targets("ShapeFindBlob").last(), qMakePair(QString("斑点角度"), QString("AngleDegree")));
    EXPECT_EQ(itemNames(targets("FigureCounter")), (QStringList { "CenterX", "CenterY", "AngleDegree" }));
}

TEST(MeasureCatalogue, pointsByToolTypeWithAscendingPointTypes)
{
    const om::MeasureOutputField &field = *om::MeasureOutputField::instance();
    EXPECT_EQ(om::MeasureOutputField::instance(), &field);
    // The expected keys are in alphabetical order, as a sorted map returns them. Comparing the
    // whole list also rules out additional types.
    EXPECT_EQ(field.itemsByToolType.keys(),
              (QStringList { "FigureDetect", "ShapeFindBlob", "ShapeFindCircle", "ShapeFindLine" }));
    for (const char *type : { "CircleLocate", "FigureLocate", "BlobCounter" })
        EXPECT_FALSE(field.itemsByToolType.contains(type)) << type;
    for (const om::OutputItemList &list : field.itemsByToolType) {
        // Point types must rise by one from entry to entry: with a first value of n, entry i has
        // the value n + i. This lets a list index be computed from enum values.
        const int first = XEnum::nameToValue<XEnum::MeasurePointType>(list[0].second.toStdString());
        for (int i = 0; i < list.size(); ++i)
            EXPECT_EQ(XEnum::nameToValue<XEnum::MeasurePointType>(list[i].second.toStdString()) - first, i);
    }
    const om::OutputItemList &lines = field.itemsByToolType["ShapeFindLine"];
    // Uses that rule: the distance between the two enum values is the index of the end point. It
    // holds only while the list begins with LineStartPoint.
    EXPECT_EQ(lines[XEnum::MeasurePointType::LineEndPoint - XEnum::MeasurePointType::LineStartPoint],
              qMakePair(QString("终点"), QString("LineEndPoint")));
    // Three labels joined without '|': 质心, 图案中心 and 圆心. A second entry in one of these lists would
    // bring a '|' into the string and fail.
    EXPECT_EQ(displayNames(field.itemsByToolType["ShapeFindBlob"]) + displayNames(field.itemsByToolType["FigureDetect"])
                  + displayNames(field.itemsByToolType["ShapeFindCircle"]),
              "质心图案中心圆心");
}

TEST(TeachingCatalogue, submenusByTheDisplayNamesEnding)
{
    const om::TeachingOutputField &field = *om::TeachingOutputField::instance();
    EXPECT_EQ(om::TeachingOutputField::instance(), &field);
    EXPECT_EQ(field.itemsByToolType.keys(),
              (QStringList { "CircleLocate", "FigureLocate", "PositionCorrection", "ShapeFindCircle" }));
    EXPECT_FALSE(field.itemsByToolType.contains("OffsetCompensation"));
    for (const om::OutputItemList &list : field.itemsByToolType)
        for (const auto &entry : list) {
            const bool x = entry.first.endsWith('X'), y = entry.first.endsWith('Y'),
                       angle = entry.first.endsWith("角度");
            // Exactly one ending must match, so that each label belongs to one submenu and none is
            // left out or listed twice.
            EXPECT_EQ(int(x) + int(y) + int(angle), 1) << entry.first.toStdString();
            // The ending alone decides the internal name: 目标1坐标X gives CenterX, 目标1坐标Y gives
            // CenterY and 角度 gives AngleDegree.
            EXPECT_EQ(entry.second, x ? "CenterX" : y ? "CenterY" : "AngleDegree");
        }
    const om::OutputItemList &circle = field.itemsByToolType["ShapeFindCircle"];
    // A circle has no direction, so its list offers coordinates but no angle.
    EXPECT_TRUE(std::none_of(circle.begin(), circle.end(), [](const auto &e) { return e.first.endsWith("角度"); }));
    EXPECT_EQ(displayNames(field.itemsByToolType["CircleLocate"]), "目标1坐标X|目标1坐标Y|角度");
    EXPECT_EQ(field.itemsByToolType["FigureLocate"], field.itemsByToolType["CircleLocate"]);
}
