// The test orders the blob pages share: "AlgorBlobFormat" for the runs on the sensor, "AlgorOfflineOnceTestRun"
// offline, each with TestMethods.
#pragma once

#include "tooledit/tooltestrun.h"

#include <QJsonObject>

TestOrder blobTestOrder(TestKind kind);
// TestMethods 1 in the cycle on the sensor, 0 in every other run.
QJsonObject blobTestExtra(TestKind kind);
