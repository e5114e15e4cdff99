// The test runs the blob pages share: every one sends "AlgorBlobFormat" with TestMethods (offline
// "AlgorOfflineOnceTestRun"), after the page's write-back.
#pragma once

#include "model/offlineimageinfo.h"
#include "toolpages/pageruns.h"

class ToolWidget;

// The single test: current_tool_data written back, stored and sent; also without a ROI.
void runBlobOnceTest(ToolWidget &page, const RecordWriteBack &writeBack);
// The repeat after a parameter change: the project's records written back (not stamped) and sent, unless an offline
// cycle runs, which tests its next picture with them.
void runBlobRepeatTest(ToolWidget &page, const RecordWriteBack &writeBack);
// The continuous test on the sensor: the project's records stamped, written back and sent with TestMethods 1.
void runBlobCycleTest(ToolWidget &page, const RecordWriteBack &writeBack);
// One offline picture: as the single test, sent with the picture and the position correction.
void runBlobOfflineTest(ToolWidget &page, const OfflineImageInfo &image, const RecordWriteBack &writeBack);
