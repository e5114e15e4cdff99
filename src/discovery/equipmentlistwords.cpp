// The words and state icons of the discovered-device list in the current language.
#include "discovery/equipmentlistwords.h"

#include "discovery/devicestatewords.h"

#include <QCoreApplication>

// Supplies the words a device row shows in the current language and the icon that goes with a
// state. fetch must run before the words are used, and again after a language change; carriedOver
// then turns a state shown in the earlier words into the new ones. The words also serve as keys:
// icons are chosen by comparing a state's text with them, so a state has to be in the language of
// the latest fetch.
void EquipmentListWords::fetch()
{
    inUse = QCoreApplication::translate("FormEquipmentlist", "使用中");
    abnormal = QCoreApplication::translate("FormEquipmentlist", "异常");
    idle = QCoreApplication::translate("FormEquipmentlist", "空闲");
    occupied = QCoreApplication::translate("FormEquipmentlist", "已占用");
    unreachable = QCoreApplication::translate("FormEquipmentlist", "不可达");
    // The trailing blank makes this a source text of its own, apart from the one for unreachable:
    // it can have its own translation, and without any translation the two still compare as
    // different.
    legacy = QCoreApplication::translate("FormEquipmentlist", "不可达 ");
    offline = QCoreApplication::translate("FormEquipmentlist", "离线");
    upgrading = QCoreApplication::translate("FormEquipmentlist", "升级中");
    connect = QCoreApplication::translate("FormEquipmentlist", "连接");
    disconnect = QCoreApplication::translate("FormEquipmentlist", "断开");
    back = QCoreApplication::translate("FormEquipmentlist", "返回");
    // The order is that of the table's columns: the list's tool tip pairs the label at k with the
    // row text at k.
    headerLabels = QStringList { QCoreApplication::translate("FormEquipmentlist", "名称"),
                                 QCoreApplication::translate("FormEquipmentlist", "类型"),
                                 QCoreApplication::translate("FormEquipmentlist", "地址"),
                                 QCoreApplication::translate("FormEquipmentlist", "状态"),
                                 QCoreApplication::translate("FormEquipmentlist", "固件版本"),
                                 QCoreApplication::translate("FormEquipmentlist", "接口"),
                                 QCoreApplication::translate("FormEquipmentlist", "Mac地址"),
                                 QCoreApplication::translate("FormEquipmentlist", "序列号"),
                                 QCoreApplication::translate("FormEquipmentlist", "连接"),
                                 QCoreApplication::translate("FormEquipmentlist", "设备操作") };
}

// The text is first turned into a state independent of language, then into this object's word for
// it. A text that stands for no known state comes back as it was.
QString EquipmentListWords::stateTextOf(const QString &shown) const
{
    switch (discovery::deviceStateOfText(shown)) {
    case discovery::DeviceStateWord::InUse:
        return inUse;
    case discovery::DeviceStateWord::Error:
        return abnormal;
    case discovery::DeviceStateWord::Idle:
        return idle;
    case discovery::DeviceStateWord::Occupied:
        return occupied;
    case discovery::DeviceStateWord::Unreachable:
        return unreachable;
    case discovery::DeviceStateWord::Unknown:
        break;
    }
    return shown;
}

// The words of this object are already the new ones, so the shown text has to be compared with
// those of `previous`.
QString EquipmentListWords::carriedOver(const QString &shown, const EquipmentListWords &previous) const
{
    // The list's own words, which the shared state table does not know.
    QString now = stateTextOf(shown);
    const QPair<QString, QString> own[]
        = { { previous.legacy, legacy }, { previous.offline, offline }, { previous.upgrading, upgrading } };
    // Runs after the shared lookup and overrides it on a match: a text equal to previous.offline
    // becomes this object's offline, whatever stateTextOf made of it.
    for (const auto &word : own) {
        if (shown == word.first)
            now = word.second;
    }
    return now;
}

// Each icon is loaded once and handed out by copy. Loading again would give the pixmaps new cache
// keys, and rows would take their icons for changed.
void EquipmentStateIcons::load()
{
    m_using.load(QStringLiteral(":/image/resources/image/s_using.png"));
    m_abnormal.load(QStringLiteral(":/image/resources/image/s_abnormal.png"));
    m_idle.load(QStringLiteral(":/image/resources/image/s_idle.png"));
    m_occupied.load(QStringLiteral(":/image/resources/image/s_occupt.png"));
    m_unreachable.load(QStringLiteral(":/image/resources/image/s_unreachable.png"));
    m_offline.load(QStringLiteral(":/image/resources/image/s_outline.png"));
}

QPixmap EquipmentStateIcons::of(const QString &state, const EquipmentListWords &words) const
{
    if (state == words.idle)
        return m_idle;
    if (state == words.occupied)
        return m_occupied;
    // Both kinds of unreachable share one icon; the text beside it tells them apart.
    if (state == words.unreachable || state == words.legacy)
        return m_unreachable;
    if (state == words.abnormal)
        return m_abnormal;
    if (state == words.offline)
        return m_offline;
    // What matches no word above ends here: in use, upgrading, and any text not recognised,
    // including a word of another language.
    return m_using;
}
