// Readers of what a sensor answers about itself: its device record, its settings lock and its
// answer to new network settings. Pure functions without widgets.
#pragma once

#include "model/deviceinfo.h"

#include <QJsonObject>

#include <optional>

// The device record of a configuration answer ("ConcreteReply" of Get): each field only when its
// key is present. hasProjectIndexList tells whether the firmware knows several projects; without
// it the record stays empty.
DeviceInfo deviceInfoFromConfiguration(const QJsonObject &concreteReply, bool &hasProjectIndexList);

// The settings lock of a configuration answer; each field only when its key is present.
AuthorityInfo lockSettingsFromConfiguration(const QJsonObject &concreteReply);

// True when the lock asks for a password before protected actions.
bool needsPassword(const AuthorityInfo &lock);

// The IpSetReplyVal of a discovery-port message that answers network settings sent by this PC
// (its Ip_req is one of the PC's addresses); nullopt for every other message. Any thread.
std::optional<int> ipSetReplyValue(const QJsonObject &message);
