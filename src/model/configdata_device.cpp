// JSON of what the sensor reports about itself: "DeviceInfo", "AuthorityInfo", "ImagePreviewInfo".
#include "model/configdata.h"

#include "model/configdata_fields.h"

namespace {

using Key = XEnum::DeviceInfoKey;

// The twelve keys the writer writes; the reader also takes the channel count and size factor.
template<typename R, typename V> void visitWrittenDeviceInfo(R &d, V &v)
{
    v(Key::Name, d.name);
    v(Key::Model, d.model);
    v(Key::ModelDetail, d.model_detail_);
    v(Key::Version, d.version);
    v(Key::SDKVersion, d.sdk_version);
    v(Key::ImageResolutionWidth, d.img_width);
    v(Key::ImageResolutionHeight, d.img_height);
    v(Key::LensType, d.lens_type);
    v(Key::MaxExposure, d.max_exposure);
    v(Key::MaxGain, d.max_gain);
    v(Key::MaxLens, d.max_focus);
    v(Key::LightCount, d.light_count);
}

template<typename R, typename V> void visitAuthorityInfo(R &a, V &v)
{
    using A = XEnum::AuthorityInfoKey;
    v(A::IsOpenLock, a.IsOpenLock);
    v(A::Password, a.Password);
    v(A::IsLocked, a.IsLocked);
    v(A::ImageRotate, a.ImageRotate);
}

} // namespace

QJsonObject ConfigData::deviceInfoToJson() const
{
    const DeviceInfo info = deviceInfo();
    QJsonObject object;
    ConfigFields::FieldWriter writer(object);
    visitWrittenDeviceInfo(info, writer);
    return object;
}

bool ConfigData::parseDeviceInfo(DeviceInfo &info, const QJsonObject &holder) const
{
    const QString key = XEnum::toQString(XEnum::DeviceConfigKey::DeviceInfo);
    if (!holder.contains(key))
        return false;
    // The result parser thread copies the device information: hold its lock while it changes.
    std::unique_lock<std::mutex> lock(m_deviceInfoMutex, std::defer_lock);
    if (&info == &m_deviceInfo)
        lock.lock();
    bool changed = false;
    const QJsonObject object = ConfigFields::subObject(holder, key);
    ConfigFields::FieldReader reader(object, changed);
    visitWrittenDeviceInfo(info, reader);
    reader(Key::ImageResolutionChannels, info.channels);
    reader(Key::ImageResolutionSizeTime, info.sizeTimes);
    return changed;
}

QJsonObject ConfigData::authorityInfoToJson() const
{
    QJsonObject object;
    ConfigFields::FieldWriter writer(object);
    visitAuthorityInfo(m_authorityInfo, writer);
    return object;
}

bool ConfigData::parseAuthorityInfo(AuthorityInfo &info, const QJsonObject &holder)
{
    bool changed = false;
    const QString key = XEnum::toQString(XEnum::DeviceConfigKey::AuthorityInfo);
    if (holder.contains(key)) {
        const QJsonObject object = ConfigFields::subObject(holder, key);
        ConfigFields::FieldReader reader(object, changed);
        visitAuthorityInfo(info, reader);
    }
    Q_EMIT signalIsOpenLock(info.IsOpenLock && !info.Password.isEmpty());
    Q_EMIT signalIsLocked(info.IsLocked);
    return changed;
}

bool ConfigData::parseImagePreviewInfo(bool &preview, const QJsonObject &holder) const
{
    bool changed = false;
    const QString key = XEnum::toQString(XEnum::DeviceConfigKey::ImagePreviewInfo);
    if (holder.contains(key)) {
        const QJsonObject object = ConfigFields::subObject(holder, key);
        ConfigFields::FieldReader reader(object, changed);
        reader(XEnum::ImagePreviewKey::IsPreview, preview);
    }
    return changed;
}
