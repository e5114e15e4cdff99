// Texts of the sensor's upgrade report codes and of the worker's own failure codes.
#include "firmware/upgradeobj.h"

#include <gtest/gtest.h>

namespace {

// Pins the texts of two separate lookups in UpgradeObj: one takes an end code with a sub code, the
// other a single failure code.
TEST(UpgradeCodesTest, reportPairsGiveTheirProgressOrFailureText)
{
    // With end codes 0, 600 and -600 the sub code picks the text, while 500 and -1 give the same
    // text for both sub codes tried. A pair without a text gives an empty string: 0 with 20 has
    // one, 0 with 21 does not.
    const struct
    {
        int end;
        int sub;
        QString text;
    } cases[] = {
        { 0, 1, "检查升级文件..." },
        { 0, 13, "升级ext4..." },
        { 0, 20, "升级mcu uboot..." },
        { 0, 21, "" },
        { 500, -7, "upgradeOnce升级程序启动成功" },
        { 500, 3, "upgradeOnce升级程序启动成功" },
        { 600, 10, "升级子程序初始化完成" },
        { 600, 21, "固件和设备匹配成功" },
        { 600, 9, "" },
        { -600, 12, "更新失败,失败码:-600,配置信息解析错误" },
        { -600, 38, "更新失败,失败码:-600,升级包和设备类型不符3" },
        { -600, 10, "" },
        { -1, 0, "更新失败,失败码:-1,未找到升级文件/MD5码为空" },
        { -1, 77, "更新失败,失败码:-1,未找到升级文件/MD5码为空" },
        { -40, 0, "更新失败,失败码:-40,磁盘空间不足" },
        { -10000, 1, "更新失败,失败码:-10000,上位机版本太老，请使用最新版本上位机进行此操作" },
        { -42, 0, "" },
        { -15, 0, "" },
        { -12, 0, "" },
        { 1, 0, "" },
        { 700, 1, "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(UpgradeObj::statusCodeMeaning(c.end, c.sub), c.text) << c.end << "," << c.sub;
}

TEST(UpgradeCodesTest, localFailureCodesGiveTheirSuffixOrAnExclamationMark)
{
    // The numbers are not shared with the lookup above: -15 has a suffix here but no text there,
    // and for -600 it is the other way round.
    EXPECT_EQ(UpgradeObj::errCodeMeaning(-15), "(未找到本机IP)");
    EXPECT_EQ(UpgradeObj::errCodeMeaning(-1), "(建立tcp连接失败,请将设备和电脑ip及子网掩码设置为同一网段)");
    EXPECT_EQ(UpgradeObj::errCodeMeaning(-502), "(ntohl非法输入响应码)");
    for (int code : { -5, 0, 1, -16, -600 })
        EXPECT_EQ(UpgradeObj::errCodeMeaning(code), "!") << code;
}

} // namespace
