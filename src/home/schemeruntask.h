// What the home page hands to the scheme runners for one run or stop.
#pragma once

#include "model/offlineimageinfo.h"
#include "workspace/deviceworkspace.h"

#include <QPointer>
#include <QVector>

#include <memory>

class CommuniManager;
class ConfigData;

struct SchemeRunTask
{
    std::shared_ptr<CommuniManager> communiManager;
    std::shared_ptr<ConfigData> configData;
    QPointer<DeviceWorkspace> parent; // spinner, result display, message parent
    int timeoutMs = 0;
    QVector<OfflineImageInfo> offlineImages; // in strip order

    bool isValid() const { return communiManager && configData && parent && timeoutMs > 0; }
};
