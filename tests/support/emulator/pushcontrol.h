// Line commands on standard input that pace the emulated sensors' pushed results and count them, for a measuring
// script that drives a program against the standalone emulator.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <vector>

namespace kavrin::emulator {

class SensorEmulator;
class WorkspaceResponder;

// Commands, one a line:
//   rate R    every running sensor pushes R results a second from now on (0: each responder's own interval)
//   count     prints "pushed N skipped M": pictures every sensor pushed since the start, and the paced pushes left
//             out
// A push whose time comes while the link still holds a whole earlier result unsent is left out, as a sensor's send
// waits for its link: nothing piles up in the sensor.
class PushControl : public QObject
{
public:
    struct Sensor
    {
        SensorEmulator *sensor = nullptr;
        WorkspaceResponder *responder = nullptr;
    };

    explicit PushControl(std::vector<Sensor> sensors, QObject *parent = nullptr);

    void setRate(double perSecond);

private:
    void readCommands();
    void pace();

    struct Paced
    {
        Sensor sensor;
        bool running = false;
        QElapsedTimer since; // from the run's start or the rate's change
        qint64 handled = 0; // pushes sent or left out since then
    };

    std::vector<Paced> m_sensors;
    double m_rate = 0;
    qint64 m_skipped = 0;
    QTimer m_pacer;
    QSocketNotifier m_input;
    QByteArray m_line;
};

} // namespace kavrin::emulator
