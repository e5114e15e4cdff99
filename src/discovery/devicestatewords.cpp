// The words a device state is shown in, in every language, old renderings included.
#include "discovery/devicestatewords.h"

#include <initializer_list>

namespace discovery {

namespace {

struct StateWords
{
    DeviceStateWord state;
    std::initializer_list<const char *> texts;
};

// Chinese, English, Japanese, then the words earlier releases showed: a list filled before a language
// switch or by an older translation still names its states.
const StateWords stateWords[] = {
    { DeviceStateWord::InUse, { "使用中", "In use" } },
    { DeviceStateWord::Error, { "异常", "Error", "異常", "Exception", "Abnormal" } },
    { DeviceStateWord::Idle, { "空闲", "Idle", "待機中", "無料", "アイドル" } },
    { DeviceStateWord::Occupied, { "已占用", "In use elsewhere", "他で使用中", "Occupied", "占有率", "占有中" } },
    { DeviceStateWord::Unreachable, { "不可达", "Unreachable", "到達不能", "アンリーチャブル" } },
};

} // namespace

DeviceStateWord deviceStateOfText(const QString &text)
{
    for (const StateWords &words : stateWords) {
        for (const char *word : words.texts) {
            if (text == QString::fromUtf8(word))
                return words.state;
        }
    }
    return DeviceStateWord::Unknown;
}

} // namespace discovery
