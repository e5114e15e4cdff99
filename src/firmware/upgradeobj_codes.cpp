// Texts of the sensor's upgrade report codes and of the worker's own failure codes.
#include "firmware/upgradeobj.h"

#include "firmware/upgradestatustext.h"

#include <QHash>

namespace {

using CodeTable = QHash<int, const char *>;

// Texts for end code 600, keyed by sub code. In this and the other tables, QT_TRANSLATE_NOOP
// leaves the literal as it is and only marks it for translation; tr() translates it at each
// lookup, so a language change takes effect without rebuilding a table. The context must stay
// "UpgradeObj", the class whose tr() looks the text up.
const CodeTable &progressTexts600()
{
    // Built once on first use, which C++ makes safe between threads, and only read afterwards;
    // this is what lets the lookups run in any thread.
    static const CodeTable table {
        { 10, QT_TRANSLATE_NOOP("UpgradeObj", "升级子程序初始化完成") },
        { 11, QT_TRANSLATE_NOOP("UpgradeObj", "升级文件准备完毕") },
        { 12, QT_TRANSLATE_NOOP("UpgradeObj", "清除原文件") },
        { 13, QT_TRANSLATE_NOOP("UpgradeObj", "升级子程序开始升级") },
        { 14, QT_TRANSLATE_NOOP("UpgradeObj", "解压文件") },
        { 15, QT_TRANSLATE_NOOP("UpgradeObj", "解压完成删除原文件") },
        { 16, QT_TRANSLATE_NOOP("UpgradeObj", "升级image") },
        { 17, QT_TRANSLATE_NOOP("UpgradeObj", "升级dtb") },
        { 18, QT_TRANSLATE_NOOP("UpgradeObj", "升级uboot") },
        { 19, QT_TRANSLATE_NOOP("UpgradeObj", "升级ext4") },
        { 20, QT_TRANSLATE_NOOP("UpgradeObj", "升级mcu uboot") },
        { 21, QT_TRANSLATE_NOOP("UpgradeObj", "固件和设备匹配成功") },
    };
    // A lookup with value() gives a null pointer for a sub code not listed, and the callers test
    // for it.
    return table;
}

// Texts for end code -600, keyed by sub code. The numbers overlap with those of end code 600 but
// mean other things: 11 is a finished file preparation there and a package parse error here, so
// the two tables cannot be merged.
const CodeTable &failureDetails600()
{
    // Some texts end in a number, such as the MD5 errors 14 and 19, because statusCodeMeaning
    // prints only the end code, -600 for all of them. Without it the user could not tell these
    // cases apart.
    static const CodeTable table {
        { 11, QT_TRANSLATE_NOOP("UpgradeObj", "升级包解析错误") },
        { 12, QT_TRANSLATE_NOOP("UpgradeObj", "配置信息解析错误") },
        { 13, QT_TRANSLATE_NOOP("UpgradeObj", "升级包类型错误") },
        { 14, QT_TRANSLATE_NOOP("UpgradeObj", "MD5校验错误14") },
        { 15, QT_TRANSLATE_NOOP("UpgradeObj", "T1类型升级包中文件数目不为1") },
        { 16, QT_TRANSLATE_NOOP("UpgradeObj", "文件缺失") },
        { 17, QT_TRANSLATE_NOOP("UpgradeObj", "路径（/tmp/upgrade/ota_file/）不存在") },
        { 18, QT_TRANSLATE_NOOP("UpgradeObj", "MD5记录文件缺失") },
        { 19, QT_TRANSLATE_NOOP("UpgradeObj", "MD5校验错误19") },
        { 20, QT_TRANSLATE_NOOP("UpgradeObj", "ota_update执行失败") },
        { 21, QT_TRANSLATE_NOOP("UpgradeObj", "ota_update返回值错误") },
        { 22, QT_TRANSLATE_NOOP("UpgradeObj", "ota_update执行image升级失败") },
        { 23, QT_TRANSLATE_NOOP("UpgradeObj", "dtb升级失败") },
        { 24, QT_TRANSLATE_NOOP("UpgradeObj", "uboot升级进程启动失败") },
        { 25, QT_TRANSLATE_NOOP("UpgradeObj", "uboot升级失败") },
        { 26, QT_TRANSLATE_NOOP("UpgradeObj", "ext4升级失败") },
        { 27, QT_TRANSLATE_NOOP("UpgradeObj", "rpmsg拷贝失败") },
        { 28, QT_TRANSLATE_NOOP("UpgradeObj", "scanner-app拷贝失败") },
        { 29, QT_TRANSLATE_NOOP("UpgradeObj", "MD5记录文件缺失") },
        { 30, QT_TRANSLATE_NOOP("UpgradeObj", "fileMd5s读取失败") },
        { 31, QT_TRANSLATE_NOOP("UpgradeObj", "MD5记录文件中记录文件缺失") },
        { 32, QT_TRANSLATE_NOOP("UpgradeObj", "MD5记录文件MD5校验失败") },
        { 33, QT_TRANSLATE_NOOP("UpgradeObj", "mcu uboot升级进程启动失败") },
        { 34, QT_TRANSLATE_NOOP("UpgradeObj", "mcu uboot升级失败") },
        { 35, QT_TRANSLATE_NOOP("UpgradeObj", "升级包类型不是T1") },
        { 36, QT_TRANSLATE_NOOP("UpgradeObj", "升级包和设备类型不符1") },
        { 37, QT_TRANSLATE_NOOP("UpgradeObj", "升级包和设备类型不符2") },
        { 38, QT_TRANSLATE_NOOP("UpgradeObj", "升级包和设备类型不符3") },
    };
    return table;
}

// Failure end codes other than -600, whatever the sub code.
const CodeTable &failureDetails()
{
    // Keyed by the end code itself. Several codes share a text, such as -37 to -34, and stay
    // distinguishable because statusCodeMeaning puts the code in front. The numbering has gaps:
    // -42, for one, is not listed and gives an empty meaning.
    static const CodeTable table {
        { -10000, QT_TRANSLATE_NOOP("UpgradeObj", "上位机版本太老，请使用最新版本上位机进行此操作") },
        { -505, QT_TRANSLATE_NOOP("UpgradeObj", "upgradeOnce升级程序启动失败") },
        { -503, QT_TRANSLATE_NOOP("UpgradeObj", "设置777权限失败") },
        { -502, QT_TRANSLATE_NOOP("UpgradeObj", "T3包中没有包含upgradeOnce程序") },
        { -501, QT_TRANSLATE_NOOP("UpgradeObj", "T3包中文件数量小于2") },
        { -46, QT_TRANSLATE_NOOP("UpgradeObj", "升级包不是此设备类型3") },
        { -45, QT_TRANSLATE_NOOP("UpgradeObj", "升级包不是此设备类型2") },
        { -44, QT_TRANSLATE_NOOP("UpgradeObj", "升级包不是此设备类型1") },
        { -43, QT_TRANSLATE_NOOP("UpgradeObj", "找不到升级表") },
        { -41, QT_TRANSLATE_NOOP("UpgradeObj", "RPMSG拷贝失败") },
        { -40, QT_TRANSLATE_NOOP("UpgradeObj", "磁盘空间不足") },
        { -39, QT_TRANSLATE_NOOP("UpgradeObj", "文件大小错误") },
        { -38, QT_TRANSLATE_NOOP("UpgradeObj", "T1类型升级包中文件数目不为1") },
        { -37, QT_TRANSLATE_NOOP("UpgradeObj", "ota_update执行失败") },
        { -36, QT_TRANSLATE_NOOP("UpgradeObj", "ota_update执行失败") },
        { -35, QT_TRANSLATE_NOOP("UpgradeObj", "ota_update执行失败") },
        { -34, QT_TRANSLATE_NOOP("UpgradeObj", "ota_update执行失败") },
        { -33, QT_TRANSLATE_NOOP("UpgradeObj", "磁盘空间不足") },
        { -32, QT_TRANSLATE_NOOP("UpgradeObj", "磁盘空间不足") },
        { -31, QT_TRANSLATE_NOOP("UpgradeObj", "ota_update返回值错误") },
        { -30, QT_TRANSLATE_NOOP("UpgradeObj", "ota_update返回值错误") },
        { -29, QT_TRANSLATE_NOOP("UpgradeObj", "ota_update返回值错误") },
        { -28, QT_TRANSLATE_NOOP("UpgradeObj", "ota_update返回值错误") },
        { -27, QT_TRANSLATE_NOOP("UpgradeObj", "MD5记录文件缺失") },
        { -26, QT_TRANSLATE_NOOP("UpgradeObj", "MD5记录文件MD5校验失败--") },
        { -25, QT_TRANSLATE_NOOP("UpgradeObj", "MD5记录文件中记录文件缺失") },
        { -24, QT_TRANSLATE_NOOP("UpgradeObj", "MD5记录文件打开失败") },
        { -23, QT_TRANSLATE_NOOP("UpgradeObj", "MD5记录文件缺失") },
        { -22, QT_TRANSLATE_NOOP("UpgradeObj", "路径（/tmp/upgrade/ota_file/）不存在") },
        { -21, QT_TRANSLATE_NOOP("UpgradeObj", "文件缺失") },
        { -11, QT_TRANSLATE_NOOP("UpgradeObj", "MD5校验错误") },
        { -10, QT_TRANSLATE_NOOP("UpgradeObj", "已有升级动作进行中") },
        { -9, QT_TRANSLATE_NOOP("UpgradeObj", "拷贝文件失败") },
        { -8, QT_TRANSLATE_NOOP("UpgradeObj", "删除文件失败") },
        { -7, QT_TRANSLATE_NOOP("UpgradeObj", "关闭关联进程失败") },
        { -6, QT_TRANSLATE_NOOP("UpgradeObj", "备份文件失败") },
        { -5, QT_TRANSLATE_NOOP("UpgradeObj", "升级包类型错误") },
        { -4, QT_TRANSLATE_NOOP("UpgradeObj", "升级包类型为空") },
        { -3, QT_TRANSLATE_NOOP("UpgradeObj", "配置信息解析错误") },
        { -2, QT_TRANSLATE_NOOP("UpgradeObj", "MD5校验错误--") },
        { -1, QT_TRANSLATE_NOOP("UpgradeObj", "未找到升级文件/MD5码为空") },
    };
    return table;
}

// Suffixes for failures that the worker raises itself. The keys are separate from the sensor's
// codes though the numbers overlap: -11 is a failed command here and an MD5 error in
// failureDetails. The texts stand in parentheses because they are appended directly to the number.
const CodeTable &localFailureSuffixes()
{
    static const CodeTable table {
        { -502, QT_TRANSLATE_NOOP("UpgradeObj", "(ntohl非法输入响应码)") },
        { -221, QT_TRANSLATE_NOOP("UpgradeObj", "(ntohl退出响应码)") },
        { -100, QT_TRANSLATE_NOOP("UpgradeObj", "(请打开正确的升级文件.tar / .bz2)") },
        { -15, QT_TRANSLATE_NOOP("UpgradeObj", "(未找到本机IP)") },
        { -14, QT_TRANSLATE_NOOP("UpgradeObj", "(打开二进制文件失败)") },
        { -13, QT_TRANSLATE_NOOP("UpgradeObj", "(打开升级文件失败)") },
        { -12, QT_TRANSLATE_NOOP("UpgradeObj", "(打开数据连接失败)") },
        { -11, QT_TRANSLATE_NOOP("UpgradeObj", "(发送CMD指令失败，,请将设备和电脑ip及子网掩码设置为同一网段)") },
        { -9, QT_TRANSLATE_NOOP("UpgradeObj", "(重启失败)") },
        { -7, QT_TRANSLATE_NOOP("UpgradeObj", "(接收服务器响应失败,请将设备和电脑ip及子网掩码设置为同一网段)") },
        { -4, QT_TRANSLATE_NOOP("UpgradeObj", "(Socket连接失败,请将设备和电脑ip及子网掩码设置为同一网段)") },
        { -3, QT_TRANSLATE_NOOP("UpgradeObj", "(Socket创建失败,请将设备和电脑ip及子网掩码设置为同一网段)") },
        { -2, QT_TRANSLATE_NOOP("UpgradeObj", "(Socket初始化失败,请将设备和电脑ip及子网掩码设置为同一网段)") },
        { -1, QT_TRANSLATE_NOOP("UpgradeObj", "(建立tcp连接失败,请将设备和电脑ip及子网掩码设置为同一网段)") },
    };
    return table;
}

} // namespace

// Chooses the table by the end code and reads it by sub code for 600 and -600, by the end code for
// the rest. Failure texts get the failure prefix with the code, stage texts do not: (600, 14)
// gives just the unpacking text, while (-600, 14) gives the prefix, -600, a comma and the MD5
// text. An unlisted pair gives an empty string, which the caller must handle.
QString UpgradeObj::statusCodeMeaning(int endCode, int subCode)
{
    const char *text = nullptr;
    switch (endCode) {
    // Sub code 20 must be caught before the shared stage texts are asked. Other sub codes,
    // including the -1 of the worker's own progress texts, go to UpgradeStatusText.
    case 0:
        // The single-sensor dialog's stage texts, and one stage of the batch upgrade's own.
        return subCode == 20 ? tr("升级mcu uboot...") : UpgradeStatusText::text(0, subCode);
    case 500:
        return tr("upgradeOnce升级程序启动成功");
    case 600:
        text = progressTexts600().value(subCode);
        // Returned here because the last line of the method would put the failure prefix before a
        // normal stage text.
        return text ? tr(text) : QString();
    case -600:
        text = failureDetails600().value(subCode);
        break;
    // Any other end code lands here. The table holds only negative keys, so an unknown positive
    // code finds nothing and gives an empty string.
    default:
        text = failureDetails().value(endCode);
        break;
    }
    // The table text is translated first and then placed after the code, so both the frame and the
    // detail follow the current language.
    return text ? tr("更新失败,失败码:%1,%2").arg(endCode).arg(tr(text)) : QString();
}

// Gives only the suffix; the caller puts the failure text and the number before it. Code -15 is
// shown with the note on the missing local IP, and an unlisted code such as -20 as "-20!".
QString UpgradeObj::errCodeMeaning(int code)
{
    const char *text = localFailureSuffixes().value(code);
    return text ? tr(text) : QStringLiteral("!");
}
