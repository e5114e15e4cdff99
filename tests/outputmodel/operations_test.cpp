// The tool output operation registry and the measurement operations between two tools.
#include "outputmodel/algop.h"
#include "outputmodel/measop.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <set>
#include <string>
#include <vector>

namespace om = dravel::om;

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry state. The test
// clears it before each lookup.
std::vector<QString> g_messages;

void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.push_back(message);
}

// Type name first, shown name second. BlobClassification and BlobHasOrNot share one shown name, so
// that name cannot serve as a key.
const std::vector<std::pair<std::string, std::string>> kRegistered = {
    { "PositionCorrection", "位置修正" }, { "FigureDetect", "图案检测" },       { "FigureHasOrNot", "图案有无" },
    { "FigureCounter", "图案计数" },      { "FigureLocate", "图案定位" },       { "ShapeFindCircle", "圆查找" },
    { "ShapeFindLine", "直线查找" },      { "ShapeFindBlob", "斑点检测" },      { "GrayClassification", "灰度分类" },
    { "BlobClassification", "斑点有无" }, { "CircleCorrect", "圆修正" },        { "LineCorrect", "直线定位" },
    { "OffsetCompensation", "补偿纠偏" }, { "EdgeHasOrNot", "边缘有无" },       { "BlobHasOrNot", "斑点有无" },
    { "BlobCounter", "斑点计数" },        { "BlobGrayArea", "灰度面积" },       { "WidthDetection", "宽度检测" },
    { "EdgeCounter", "边缘计数" },        { "CircleHasOrNot", "圆有无" },       { "CharIdentify", "字符识别" },
    { "ScanCode", "读码识别" },           { "ColorShapeAreaBlob", "颜色面积" }, { "ColorRecognition", "颜色识别" },
};

} // namespace

TEST(AlgOpRegistry, registersTheTwentyFourOutputSourceTypes)
{
    for (const auto &[type, display] : kRegistered) {
        SCOPED_TRACE(type);
        const std::shared_ptr<BaseAlgOp> op = getAlgOp(type);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->getTypeName(), type);
        EXPECT_EQ(op->getDisplayName(), display);
        // A second lookup must return the same object, so what one caller changes in an operation
        // would be seen by the others.
        EXPECT_EQ(getAlgOp(type), op);
    }
}

// Lookup is exact: another case ("scancode"), a missing letter ("ColorShapAreaBlob") or a trailing
// space is enough to miss. A miss returns null and logs the registered keys, one message for each.
TEST(AlgOpRegistry, anyOtherNameFindsNothingAndListsTheKeys)
{
    // The handler applies to the whole process. It is put back at the end, otherwise messages of
    // later tests would go on being collected here. The checks in between are EXPECT ones, which
    // do not return early.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    for (const char *name :
         { "CircleLocate", "MeasureTool", "StatusTool", "AutoParam", "CustomLogicTool", "NumberSortingTool",
           "MultiClassification", "None", "scancode", "ColorShapAreaBlob", "", "ScanCode " }) {
        SCOPED_TRACE(name);
        g_messages.clear();
        EXPECT_EQ(getAlgOp(name), nullptr);
        // The set drops repeats, so 24 messages and 24 distinct ones together show that no key is
        // listed twice.
        std::set<QString> keys(g_messages.begin(), g_messages.end());
        EXPECT_EQ(g_messages.size(), 24u);
        EXPECT_EQ(keys.size(), 24u);
        // The logged line has a space after the key, so a search for the bare key would not match.
        EXPECT_EQ(keys.count("ScanCode "), 1u);
    }
    qInstallMessageHandler(previous);
}

// An operation is found when the joined key is known and both modes form an accepted pair. Circles
// take 0/0 and 1/1, lines take 0/0 and 2/2; unequal modes such as 2/0 find nothing.
TEST(MeasOp, pairsByKeyAndFindModes)
{
    const std::string circles = "ShapeFindCircleShapeFindCircle";
    const std::string lines = "ShapeFindLineShapeFindLine";
    struct Case
    {
        // Two tool type names joined without a separator. Case matters, and a circle with a line
        // finds nothing in either order.
        std::string key;
        int mode1;
        int mode2;
        const char *expected; // the key of the operation found, or "" for none
    };
    const Case cases[] = {
        { circles, 0, 0, "ShapeFindCircleShapeFindCircle" },
        { circles, 1, 1, "ShapeFindCircleShapeFindCircle" },
        { circles, 0, 1, "" },
        { lines, 0, 0, "ShapeFindLineShapeFindLine" },
        { lines, 2, 2, "ShapeFindLineShapeFindLine" },
        { lines, 1, 1, "" },
        { lines, 2, 0, "" },
        { "ShapeFindCircleShapeFindLine", 0, 0, "" },
        { "ShapeFindLineShapeFindCircle", 2, 2, "" },
        { "shapefindcircleshapefindcircle", 0, 0, "" },
        { "", 0, 0, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key + " " + std::to_string(c.mode1) + "/" + std::to_string(c.mode2));
        const auto op = om::getMeasOp(c.key, c.mode1, c.mode2);
        // A null result is mapped to an empty key, so hits and misses share one comparison.
        EXPECT_EQ(op ? op->getTypeKey() : std::string(), c.expected);
    }
    // Both accepted mode pairs lead to the same object, not to two equal ones.
    EXPECT_EQ(om::getMeasOp(circles, 0, 0), om::getMeasOp(circles, 1, 1));
    EXPECT_NE(std::dynamic_pointer_cast<om::LineLine>(om::getMeasOp(lines, 0, 0)), nullptr);
}

// An index is the position in measureNames, so reordering that list changes what a stored index
// refers to.
TEST(MeasOp, measureIndexByName)
{
    const auto lines = om::getMeasOp("ShapeFindLineShapeFindLine", 0, 0);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->measureNames, (std::vector<std::string> { "中点距离", "最小距离", "最大距离" }));
    EXPECT_EQ(lines->getMeasureIndex("中点距离"), 0);
    EXPECT_EQ(lines->getMeasureIndex("最大距离"), 2);
    EXPECT_EQ(lines->getMeasureIndex("圆心距离"), -1);
    const auto circles = om::getMeasOp("ShapeFindCircleShapeFindCircle", 0, 0);
    ASSERT_NE(circles, nullptr);
    EXPECT_EQ(circles->measureNames, (std::vector<std::string> { "圆心距离" }));
    // The circle pair answers 0 even for a name it does not list, where the line pair answers -1.
    // An index of 0 is thus no proof that the name exists.
    EXPECT_EQ(circles->getMeasureIndex("最大距离"), 0);
}
