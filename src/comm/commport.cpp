// Base of every communication port: the send and receive signals and the status messages.
#include "comm/commport.h"

#include "comm/commnames.h"

CommPort::CommPort(QObject *parent)
    : QObject(parent)
{ }

CommPort::~CommPort() = default;

void CommPort::makeResponseMessage(int code, const QString &text, QJsonObject &msg)
{
    msg.insert(comm::key::order(), comm::order::response());
    msg.insert(comm::key::messageInfo(), QJsonObject { { comm::key::msg(), text }, { comm::key::msgcode(), code } });
}

QJsonObject CommPort::makePushMessage(int code, const QString &text)
{
    return QJsonObject {
        { comm::key::order(), comm::order::push() },
        { comm::key::messageInfo(), QJsonObject { { comm::key::msg(), text }, { comm::key::msgcode(), code } } },
    };
}

bool CommPort::isConnected()
{
    return false;
}

void CommPort::setLocalIpList(QStringList list)
{
    Q_UNUSED(list);
}
