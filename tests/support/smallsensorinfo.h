// The device record of the small emulated sensor that the workspace fixtures connect to: 32 x 24 pictures, one channel.
#pragma once

#include "model/deviceinfo.h"

namespace kavrin::test {

inline DeviceInfo smallSensorInfo(const QString &model = QStringLiteral("MXT-100"))
{
    DeviceInfo info;
    info.name = QStringLiteral("Line-Sensor");
    info.model = model;
    info.img_width = 32;
    info.img_height = 24;
    info.channels = 1;
    info.sizeTimes = 1.0;
    return info;
}

} // namespace kavrin::test
