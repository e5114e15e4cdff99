// Ping probe: runs "ping -n -c 1 -W 1 -- ADDR" without a shell and reads the reply.
#include "platform/net/pingprobe.h"

#include <QHostAddress>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

// Sends one echo request through the system's ping program and judges the reply from its exit code
// and output. Callers get the probe from pingProbe(), which prefers an installed replacement. Each
// call starts its own process and blocks until it ends or the waits run out.
class SystemPingProbe : public PingProbe
{
public:
    PingResult ping(const QString &ipv4, int outputWaitMs, int finishWaitMs) override
    {
        PingResult result;
        if (!isIpv4Literal(ipv4))
            return result;
        const QString program = QStandardPaths::findExecutable(QStringLiteral("ping"));
        if (program.isEmpty())
            return result;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The reply is recognised by its text, so the output must not be translated.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(program,
                      { QStringLiteral("-n"), QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"),
                        QStringLiteral("1"), QStringLiteral("--"), ipv4 });
        if (!process.waitForStarted(5000))
            return result;
        result.started = true;
        // Returns at the first output; the finish wait then starts anew, so the two times add up.
        if (outputWaitMs > 0)
            process.waitForReadyRead(outputWaitMs);
        result.finished = process.waitForFinished(finishWaitMs);
        // waitForFinished also returns false when the process had already ended during the
        // previous wait. Only one still running has timed out and is killed; the other counts as
        // finished.
        if (!result.finished && process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(1000);
        } else {
            result.finished = true;
        }
        result.exitCode = process.exitCode();
        result.output = process.readAllStandardOutput();
        // A normal exit is required as well, because a crashed process has no meaningful exit
        // code.
        result.answered = result.finished && process.exitStatus() == QProcess::NormalExit && result.exitCode == 0
            && result.output.toLower().contains("ttl=");
        return result;
    }
};

// guards g_probe
QMutex g_probeMutex;
std::shared_ptr<PingProbe> g_probe;

} // namespace

bool isIpv4Literal(const QString &text)
{
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    return address.toString() == text;
}

PingProbe &pingProbe()
{
    static SystemPingProbe systemProbe;
    QMutexLocker lock(&g_probeMutex);
    // A null probe selects the system one, so passing null to setPingProbeForTesting restores it.
    return g_probe ? *g_probe : systemProbe;
}

void setPingProbeForTesting(std::shared_ptr<PingProbe> probe)
{
    QMutexLocker lock(&g_probeMutex);
    g_probe = std::move(probe);
}

} // namespace platform
