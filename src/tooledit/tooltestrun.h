// What each kind of a tool page's test run sends: its order, which records it writes back, and how.
#pragma once

#include "model/roidata.h"
#include "model/tooldata.h"

#include <QJsonObject>
#include <QString>

#include <functional>

// The runs the tool edit host asks a page for.
enum class TestKind { Single, Repeat, Display, Cycle, Offline };

// Which records a run writes back and sends.
enum class TestRecords {
    // current_tool_data, stamped and stored in the page's template (appended when missing); runs without a ROI too.
    Edited,
    // The tool's records in the working project; nothing is written or sent while the view holds no ROI.
    Project,
};

struct TestOrder
{
    // The request's order; empty when the page has no run of this kind (nothing is written or sent).
    QString order;
    TestRecords records = TestRecords::Project;
    // Project records only: Type, Level and Time are stamped before the write-back.
    bool stamp = true;
    // Offline runs only: the project's position-correction tool goes along.
    bool withPosCorrect = true;
    // Edited records only: nothing is written or sent while the run's ROIs are empty.
    bool needsRoi = false;
};

// Writes a page's widgets and the view's ROIs into a tool record.
using RecordWriteBack = std::function<void(XStruct::ToolData &record, const XStruct::RoiDataList &rois)>;

// The base's order of each kind: single and repeat "AlgorTemplateSourceOnce", cycle "AlgorTemplateSourceCycle",
// offline "AlgorOfflineOnceTestRun" on the edited record, no display run.
TestOrder defaultTestOrder(TestKind kind);
// The default order of kind with a page family's own orders for the runs on the sensor: once for the single and the
// repeated test, cycle for the cycle; display and offline as by default.
TestOrder familyTestOrder(TestKind kind, const QString &once, const QString &cycle);
// The default order of kind, and a display run: "AlgorTemplateDisplayOnce" on the project's records, stamped.
TestOrder displayingTestOrder(TestKind kind);
// The "TestMethods" key some families send: 0 a single run, 1 a continuous one.
QJsonObject testMethodsExtra(int methods);
