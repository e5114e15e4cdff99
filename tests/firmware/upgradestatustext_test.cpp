// The upgrade message vocabulary and the texts of the sensor's upgrade status codes.
#include "comm/upgradenames.h"
#include "firmware/upgradestatustext.h"

#include <gtest/gtest.h>

namespace {

// Pins the upgrade name tables and the status texts, so that a changed entry or an extra one shows
// up here. The tables are checked by size, by sample entries and by one index past the end, where
// value() gives an empty string.
TEST(UpgradeVocabularyTest, tablesHoldTheWireNamesAndNothingBeyond)
{
    EXPECT_EQ(CommKeyUpgradeNames.size(), 12);
    EXPECT_EQ(CommKeyUpgradeNames.value(0), "CommKeyUpgradeProcess");
    EXPECT_EQ(CommKeyUpgradeNames.value(4), "CommKeyUpgradeFileMd5");
    EXPECT_EQ(CommKeyUpgradeNames.value(7), "CommKeyUpgradeSubCode");
    EXPECT_EQ(CommKeyUpgradeNames.value(11), "CommKeyUpgradeConfigInfo");
    EXPECT_TRUE(CommKeyUpgradeNames.value(12).isEmpty());
    EXPECT_EQ(CommValUpgradeNames.size(), 6);
    EXPECT_EQ(CommValUpgradeNames.value(2), "CommValFileSendStart");
    EXPECT_EQ(CommValUpgradeNames.value(5), "CommValUpgradeFileSendEnd");
    EXPECT_TRUE(CommValUpgradeNames.value(6).isEmpty());
}

// The stage matters for code 0 only in these cases: -7 gives the same text with stage 0 and 42.
// Positive codes and the gaps -12, -42, -44 and -100 give an empty text, and -99 has a text
// without its number.
TEST(UpgradeStatusTextTest, codesAndStagesGiveTheirTexts)
{
    const struct
    {
        int code;
        int stage;
        QString text;
    } cases[] = {
        { 0, 1, "检查升级文件..." },
        { 0, 13, "升级ext4..." },
        { 0, 19, "开始执行新的读表升级操作" },
        { 0, 20, "" },
        { 0, -1, "" }, // a report without a stage
        { 1, 0, "" },
        { 50, 0, "" },
        { 150, 3, "" },
        { -7, 0, "更新失败,失败码:-7,关闭关联进程失败" },
        { -7, 42, "更新失败,失败码:-7,关闭关联进程失败" },
        { -2, 0, "更新失败,失败码:-2,MD5校验错误" },
        { -11, 0, "更新失败,失败码:-11,MD5校验错误" },
        { -4, 0, "更新失败,失败码:-4,升级包类型错误" },
        { -26, 0, "更新失败,失败码:-26,MD5记录文件MD5校验失败" },
        { -40, 0, "更新失败,失败码:-40,磁盘空间不足" },
        { -43, 0, "更新失败,失败码:-43,找不到升级表" },
        { -12, 0, "" },
        { -42, 0, "" },
        { -44, 0, "" },
        { -100, 0, "" },
        { -99, 0, "连接失败，请重试!" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(UpgradeStatusText::text(c.code, c.stage), c.text) << c.code << " " << c.stage;
    // These groups share one reason and differ in the number alone, so -28 gives "失败码:-28" and -29
    // gives "失败码:-29" before the same words.
    for (int code : { -28, -29, -30, -31 })
        EXPECT_EQ(UpgradeStatusText::text(code, 0), QString("更新失败,失败码:%1,ota_update返回值错误").arg(code));
    for (int code : { -32, -33 })
        EXPECT_EQ(UpgradeStatusText::text(code, 0), QString("更新失败,失败码:%1,磁盘空间不足").arg(code));
    for (int code : { -34, -35, -36, -37 })
        EXPECT_EQ(UpgradeStatusText::text(code, 0), QString("更新失败,失败码:%1,ota_update执行失败").arg(code));
}

} // namespace
