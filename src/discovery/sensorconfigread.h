// Reads a sensor's configuration over a short link of its own, trying the PC's addresses in turn.
#pragma once

#include <QJsonObject>
#include <QString>

struct SensorConfigurationRead
{
    // TooLarge and NotJson: the link dropped a message while the answer was awaited (over the frame
    // limit, or JSON the reader refused); nothing else comes before the answer, so that was it.
    enum Outcome { Answered, TimedOut, NoLocalAddress, LinkLost, TooLarge, NotJson };
    Outcome outcome = TimedOut;
    QJsonObject concreteReply; // the "ConcreteReply" of the sensor's Get answer
    QString reason; // NotJson: the JSON reader's reason; TooLarge: the byte count the message announced
};

// Opens a main link to the sensor at ip from the first local address, moves on to the next address
// when a link does not open, asks for the configuration once a link is open and waits until the
// answer arrives or waitMs pass. A link that closes or fails once it is open ends the wait at once
// (LinkLost), and so does a message the link had to drop (TooLarge, NotJson). Runs a local event loop in the calling
// thread, which may be any thread able to run one; the temporary hub and its link are released before it returns.
SensorConfigurationRead readSensorConfiguration(const QString &ip, int waitMs);
