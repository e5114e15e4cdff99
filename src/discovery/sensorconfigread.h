// Reads a sensor's configuration over a short link of its own, trying the PC's addresses in turn.
#pragma once

#include <QJsonObject>
#include <QString>

struct SensorConfigurationRead
{
    enum Outcome { Answered, TimedOut, NoLocalAddress, LinkLost };
    Outcome outcome = TimedOut;
    QJsonObject concreteReply; // the "ConcreteReply" of the sensor's Get answer
};

// Opens a main link to the sensor at ip from the first local address, moves on to the next address
// when a link does not open, asks for the configuration once a link is open and waits until the
// answer arrives or waitMs pass. A link that closes or fails once it is open ends the wait at once
// (LinkLost). Runs a local event loop in the calling thread, which may be any
// thread able to run one; the temporary hub and its link are released before it returns.
SensorConfigurationRead readSensorConfiguration(const QString &ip, int waitMs);
