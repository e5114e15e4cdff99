// Readers of what a sensor answers about itself: its device record, its settings lock and its
// answer to new network settings. Pure functions without widgets.
#include "discovery/sensorreplies.h"

#include "core/utils_json.h"
#include "devicerecord/localnetwork.h"
#include "model/xenum.h"

DeviceInfo deviceInfoFromConfiguration(const QJsonObject &concreteReply, bool &hasProjectIndexList)
{
    DeviceInfo info;
    hasProjectIndexList = concreteReply.contains(QStringLiteral("ProjectIndexList"));
    const QString deviceKey = XEnum::toQString(XEnum::DeviceConfigKey::DeviceInfo);
    if (!hasProjectIndexList || !concreteReply.value(deviceKey).isObject())
        return info;
    const QJsonObject device = concreteReply.value(deviceKey).toObject();
    bool changed = false;
    Utils::updateStringFromJson(device, QStringLiteral("Name"), info.name, changed);
    Utils::updateStringFromJson(device, QStringLiteral("Model"), info.model, changed);
    Utils::updateStringFromJson(device, QStringLiteral("ModelDetail"), info.model_detail_, changed);
    Utils::updateStringFromJson(device, QStringLiteral("Version"), info.version, changed);
    Utils::updateStringFromJson(device, QStringLiteral("SDKVersion"), info.sdk_version, changed);
    Utils::updateIntFromJson(device, QStringLiteral("ImageResolutionWidth"), info.img_width, changed);
    Utils::updateIntFromJson(device, QStringLiteral("ImageResolutionHeight"), info.img_height, changed);
    Utils::updateIntFromJson(device, QStringLiteral("LensType"), info.lens_type, changed);
    Utils::updateIntFromJson(device, QStringLiteral("MaxExposure"), info.max_exposure, changed);
    Utils::updateIntFromJson(device, QStringLiteral("MaxGain"), info.max_gain, changed);
    Utils::updateIntFromJson(device, QStringLiteral("MaxLens"), info.max_focus, changed);
    Utils::updateIntFromJson(device, QStringLiteral("LightCount"), info.light_count, changed);
    Utils::updateIntFromJson(device, QStringLiteral("ImageResolutionChannels"), info.channels, changed);
    Utils::updateDoubleFromJson(device, QStringLiteral("ImageResolutionSizeTime"), info.sizeTimes, changed);
    return info;
}

AuthorityInfo lockSettingsFromConfiguration(const QJsonObject &concreteReply)
{
    using Key = XEnum::AuthorityInfoKey;
    AuthorityInfo lock;
    const QJsonObject authority
        = concreteReply.value(XEnum::toQString(XEnum::DeviceConfigKey::AuthorityInfo)).toObject();
    if (authority.contains(XEnum::toQString(Key::IsOpenLock)))
        lock.IsOpenLock = authority.value(XEnum::toQString(Key::IsOpenLock)).toBool();
    if (authority.contains(XEnum::toQString(Key::Password)))
        lock.Password = authority.value(XEnum::toQString(Key::Password)).toString();
    if (authority.contains(XEnum::toQString(Key::IsLocked)))
        lock.IsLocked = authority.value(XEnum::toQString(Key::IsLocked)).toBool();
    return lock;
}

bool needsPassword(const AuthorityInfo &lock)
{
    return lock.IsOpenLock && !lock.Password.isEmpty() && lock.IsLocked;
}

std::optional<int> ipSetReplyValue(const QJsonObject &message)
{
    using Key = XEnum::DeviceNetKey;
    if (message.value(XEnum::toQString(XEnum::MessageKey::Order)).toString()
        != XEnum::toQString(XEnum::OrderKey::DeviceSearch))
        return std::nullopt;
    const QJsonObject content = message.value(XEnum::toQString(Key::Content)).toObject();
    const QString key = XEnum::toQString(Key::IpSetReplyVal);
    if (!content.contains(key) || !isLocalIpAddress(message.value(XEnum::toQString(Key::Ip_req)).toString()))
        return std::nullopt;
    return content.value(key).toInt();
}
