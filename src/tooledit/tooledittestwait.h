// The tool edit host's blocking test waits: one at a time, what comes meanwhile, and how long each may take.
#pragma once

#include "tooledit/algorithmtestresult.h"

#include <optional>

struct ToolEditTestWait
{
    bool waiting = false; // a parameter test or a training waits for its reply
    bool retestPending = false; // a parameter edit came during that wait
    // The newest test result pushed during that wait: shown once the reply's own entry has been, as the sensor sends
    // it after the reply.
    std::optional<XStruct::AlgorithmTestResult> heldResult;

    // Tests shorten these. A tool test (a parameter test, a training, the start of a cycle, a single offline run)
    // waits for the test time-out: a test the sensor never answers ends after a minute, so that the spinner does not
    // cover the page for long.
    int testRequestMs = 60000;
    int stopSpinnerMs = 1000;
};
