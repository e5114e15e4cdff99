// Display names of the tool types.
#include "model/toolnames.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ToolTypeNames, giveTheDisplayNameOfEveryToolType)
{
    // The position is the enum value, so unnamed values need an empty entry or the later names
    // would shift. Names may repeat: 13 and 21 share one.
    const QStringList expected = {
        QString(), // no tool type 0
        "位置修正", "图案检测", "图案有无", "图案计数", "图案定位", "圆定位",   "圆查找",   "直线查找",
        "斑点检测", QString(),  QString(),  "灰度分类", "灰度面积", "圆修正",   "直线修正", "补偿纠偏",
        QString(),  "边缘有无", "斑点有无", "斑点计数", "灰度面积", "宽度检测", "边缘计数", "圆有无",
        "字符识别", "读码",     QString(),  QString(),  "颜色面积", "颜色识别", "异常识别", QString(), // 32 None
        QString(), // 33 is no tool type
    };
    for (int value = 0; value < expected.size(); ++value)
        EXPECT_EQ(XEnum::toolTypeName(static_cast<XEnum::ToolType>(value)), expected[value]) << "type " << value;
    // Values outside the enum, -1 here and 33 in the list, give an empty name.
    EXPECT_TRUE(XEnum::toolTypeName(static_cast<XEnum::ToolType>(-1)).isEmpty());
}

} // namespace
