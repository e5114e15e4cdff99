// Texts of the sensor's firmware upgrade status codes as the single-device upgrade dialog shows them.
#include "firmware/upgradestatustext.h"

#include <QHash>

namespace {

using CodeTable = QHash<int, const char *>;

const CodeTable &stageTexts()
{
    static const CodeTable table {
        { 1, QT_TRANSLATE_NOOP("UpgradeStatusText", "检查升级文件...") },
        { 2, QT_TRANSLATE_NOOP("UpgradeStatusText", "解析升级文件...") },
        { 3, QT_TRANSLATE_NOOP("UpgradeStatusText", "开始升级...") },
        { 4, QT_TRANSLATE_NOOP("UpgradeStatusText", "备份文件...") },
        { 5, QT_TRANSLATE_NOOP("UpgradeStatusText", "关闭关联进程...") },
        { 6, QT_TRANSLATE_NOOP("UpgradeStatusText", "开始拷贝...") },
        { 7, QT_TRANSLATE_NOOP("UpgradeStatusText", "删除备份文件...") },
        { 8, QT_TRANSLATE_NOOP("UpgradeStatusText", "解压文件...") },
        { 9, QT_TRANSLATE_NOOP("UpgradeStatusText", "检查解压结果...") },
        { 10, QT_TRANSLATE_NOOP("UpgradeStatusText", "升级image...") },
        { 11, QT_TRANSLATE_NOOP("UpgradeStatusText", "升级dtb...") },
        { 12, QT_TRANSLATE_NOOP("UpgradeStatusText", "升级uboot...") },
        { 13, QT_TRANSLATE_NOOP("UpgradeStatusText", "升级ext4...") },
        { 14, QT_TRANSLATE_NOOP("UpgradeStatusText", "传输文件...") },
        { 15, QT_TRANSLATE_NOOP("UpgradeStatusText", "解压+校验完成...") },
        { 16, QT_TRANSLATE_NOOP("UpgradeStatusText", "已建立连接，继续升级中...") },
        { 17, QT_TRANSLATE_NOOP("UpgradeStatusText", "开始执行升级规则表内容") },
        { 18, QT_TRANSLATE_NOOP("UpgradeStatusText", "执行升级规则表完成") },
        { 19, QT_TRANSLATE_NOOP("UpgradeStatusText", "开始执行新的读表升级操作") },
    };
    return table;
}

const CodeTable &failureReasons()
{
    static const char *const ota = QT_TRANSLATE_NOOP("UpgradeStatusText", "ota_update返回值错误");
    static const char *const otaRun = QT_TRANSLATE_NOOP("UpgradeStatusText", "ota_update执行失败");
    static const char *const space = QT_TRANSLATE_NOOP("UpgradeStatusText", "磁盘空间不足");
    static const char *const md5 = QT_TRANSLATE_NOOP("UpgradeStatusText", "MD5校验错误");
    static const char *const type = QT_TRANSLATE_NOOP("UpgradeStatusText", "升级包类型错误");
    static const char *const md5File = QT_TRANSLATE_NOOP("UpgradeStatusText", "MD5记录文件缺失");
    static const CodeTable table {
        { -1, QT_TRANSLATE_NOOP("UpgradeStatusText", "未找到升级文件/MD5码为空") },
        { -2, md5 },
        { -3, QT_TRANSLATE_NOOP("UpgradeStatusText", "配置信息解析错误") },
        { -4, type },
        { -5, type },
        { -6, QT_TRANSLATE_NOOP("UpgradeStatusText", "备份文件失败") },
        { -7, QT_TRANSLATE_NOOP("UpgradeStatusText", "关闭关联进程失败") },
        { -8, QT_TRANSLATE_NOOP("UpgradeStatusText", "删除文件失败") },
        { -9, QT_TRANSLATE_NOOP("UpgradeStatusText", "拷贝文件失败") },
        { -10, QT_TRANSLATE_NOOP("UpgradeStatusText", "已有升级动作进行中") },
        { -11, md5 },
        { -21, QT_TRANSLATE_NOOP("UpgradeStatusText", "文件缺失") },
        { -22, QT_TRANSLATE_NOOP("UpgradeStatusText", "路径（/tmp/upgrade/ota_file/）不存在") },
        { -23, md5File },
        { -24, QT_TRANSLATE_NOOP("UpgradeStatusText", "MD5记录文件打开失败") },
        { -25, QT_TRANSLATE_NOOP("UpgradeStatusText", "MD5记录文件中记录文件缺失") },
        { -26, QT_TRANSLATE_NOOP("UpgradeStatusText", "MD5记录文件MD5校验失败") },
        { -27, md5File },
        { -28, ota },
        { -29, ota },
        { -30, ota },
        { -31, ota },
        { -32, space },
        { -33, space },
        { -34, otaRun },
        { -35, otaRun },
        { -36, otaRun },
        { -37, otaRun },
        { -38, QT_TRANSLATE_NOOP("UpgradeStatusText", "T1类型升级包中文件数目不为1") },
        { -39, QT_TRANSLATE_NOOP("UpgradeStatusText", "文件大小错误") },
        { -40, space },
        { -41, QT_TRANSLATE_NOOP("UpgradeStatusText", "RPMSG拷贝失败") },
        { -43, QT_TRANSLATE_NOOP("UpgradeStatusText", "找不到升级表") },
    };
    return table;
}

} // namespace

QString UpgradeStatusText::text(int code, int stage)
{
    if (code == 0) {
        const char *stageText = stageTexts().value(stage);
        return stageText ? tr(stageText) : QString();
    }
    if (code == LinkFailedCode)
        return tr("连接失败，请重试!");
    const char *reason = code < 0 ? failureReasons().value(code) : nullptr;
    return reason ? tr("更新失败,失败码:%1,%2").arg(code).arg(tr(reason)) : QString();
}
