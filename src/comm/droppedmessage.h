// A sensor message the link had to drop (over the frame limit, or JSON the reader refused), as its status tells.
#pragma once

#include "comm/commnames.h"
#include "comm/portstatus.h"

#include <QJsonObject>
#include <QString>

namespace comm {

// The key of the drop status's MessageInfo that holds the reader's own reason.
inline const QString &dropDetailKey()
{
    static const QString name = QStringLiteral("DropDetail");
    return name;
}

struct DroppedMessage
{
    int code = 0; // status::messageTooLarge or status::messageNotJson; 0: the message reports no drop
    QString detail; // the reader's reason, a few hundred characters at most
};

inline DroppedMessage droppedMessage(const QJsonObject &message)
{
    DroppedMessage dropped;
    if (message.value(key::order()).toString() != order::push())
        return dropped;
    const QJsonObject info = message.value(key::messageInfo()).toObject();
    const int code = info.value(key::msgcode()).toInt();
    if (code != status::messageTooLarge && code != status::messageNotJson)
        return dropped;
    dropped.code = code;
    dropped.detail = info.value(dropDetailKey()).toString();
    return dropped;
}

} // namespace comm
