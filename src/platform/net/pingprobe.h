// One echo request to an IPv4 address through the system ping command.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform {

struct PingResult
{
    bool started = false;
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    bool answered = false;
};

class PingProbe
{
public:
    virtual ~PingProbe() = default;
    virtual PingResult ping(const QString &ipv4, int outputWaitMs, int finishWaitMs) = 0;
};

// True when the text parses as IPv4 and equals its own dotted form.
bool isIpv4Literal(const QString &text);

// The process-wide probe: the system ping unless a test installed its own.
PingProbe &pingProbe();
// Installs a probe for tests; nullptr restores the system ping.
void setPingProbeForTesting(std::shared_ptr<PingProbe> probe);

} // namespace platform
