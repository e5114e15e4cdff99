// What the workspace needs of the handler of requests and reports that the sensor starts.
#pragma once

#include "workspace/resultback.h"

#include <QJsonObject>
#include <QString>

class IRequestHandler
{
public:
    virtual ~IRequestHandler() = default;
    // Installs the workspace's callback; the handler reports every handled order through it.
    virtual void setRequestCallback(RequestCallback callback) = 0;
    // Handles one sensor message (a Transmit envelope) by its Content's Order; false when no handler is registered.
    virtual bool handleRequest(const QString &order, const QJsonObject &message) = 0;
};
