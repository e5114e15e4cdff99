// Line commands on standard input that pace the emulated sensors' pushed results and count them.
#include "support/emulator/pushcontrol.h"

#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace kavrin::emulator {

namespace {

constexpr int AlgorithmTestMode = 2; // a tool test cycle pushes its own test results
constexpr int CycleState = 2;
// The responders' own result timer, while the rate is set here: a day.
constexpr int OwnTimerOffMs = 24 * 3600 * 1000;

bool pushesResults(const WorkspaceResponder &responder)
{
    return responder.runningState() == CycleState && responder.runningModel() != AlgorithmTestMode;
}

} // namespace

PushControl::PushControl(std::vector<Sensor> sensors, QObject *parent)
    : QObject(parent)
    , m_input(STDIN_FILENO, QSocketNotifier::Read)
{
    // Pictures and their frames are made anew for every push: kept on the heap instead of mapped and unmapped each
    // time, which would cost the sensor a page fault per page at hundreds of pushes a second.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    for (const Sensor &sensor : sensors)
        m_sensors.push_back(Paced { sensor, false, QElapsedTimer(), 0 });
    m_pacer.setTimerType(Qt::PreciseTimer);
    connect(&m_pacer, &QTimer::timeout, this, &PushControl::pace);
    connect(&m_input, &QSocketNotifier::activated, this, &PushControl::readCommands);
}

void PushControl::setRate(double perSecond)
{
    m_rate = perSecond > 0 ? perSecond : 0;
    for (Paced &paced : m_sensors) {
        paced.running = false; // the next tick starts counting afresh
        paced.sensor.responder->setResultIntervalMs(m_rate > 0 ? OwnTimerOffMs : 500);
        // A run under way keeps the timer it started with: start it again under the new interval.
        if (pushesResults(*paced.sensor.responder))
            paced.sensor.responder->setRunning(paced.sensor.responder->runningModel(), CycleState);
    }
    if (m_rate > 0)
        m_pacer.start(1);
    else
        m_pacer.stop();
}

void PushControl::pace()
{
    for (Paced &paced : m_sensors) {
        WorkspaceResponder &responder = *paced.sensor.responder;
        if (!pushesResults(responder)) {
            paced.running = false;
            continue;
        }
        if (!paced.running) {
            paced.running = true;
            paced.since.start();
            paced.handled = 0;
        }
        const auto due = qint64(double(paced.since.nsecsElapsed()) / 1e9 * m_rate) + 1;
        if (paced.handled >= due)
            continue;
        // Only the newest due push is sent; the ones whose time passed meanwhile are lost.
        m_skipped += due - paced.handled - 1;
        paced.handled = due;
        const qint64 picture = qint64(responder.imageSize().width()) * responder.imageSize().height();
        if (paced.sensor.sensor->unsentBytes() >= picture) {
            ++m_skipped;
            continue;
        }
        responder.pushResult();
    }
}

void PushControl::readCommands()
{
    char bytes[256];
    const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (got <= 0) {
        m_input.setEnabled(false); // end of input: the commands are over, the sensors go on
        return;
    }
    m_line.append(bytes, int(got));
    for (int end = m_line.indexOf('\n'); end >= 0; end = m_line.indexOf('\n')) {
        const QList<QByteArray> words = m_line.left(end).trimmed().split(' ');
        m_line.remove(0, end + 1);
        if (words.value(0) == "rate" && words.size() == 2) {
            setRate(words.at(1).toDouble());
            std::printf("rate %g\n", m_rate);
        } else if (words.value(0) == "count") {
            long long pushed = 0;
            for (const Paced &paced : m_sensors)
                pushed += paced.sensor.responder->pushedPictureCount();
            std::printf("pushed %lld skipped %lld\n", pushed, static_cast<long long>(m_skipped));
        } else if (!words.value(0).isEmpty()) {
            std::printf("unknown command %s\n", words.value(0).constData());
        }
        std::fflush(stdout);
    }
}

} // namespace kavrin::emulator
