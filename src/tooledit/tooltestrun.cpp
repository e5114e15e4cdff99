// What each kind of a tool page's test run sends: the base's orders and the variants page families share.
#include "tooledit/tooltestrun.h"

#include "model/xenum.h"

// Each run kind is mapped to a request order and the records that go with it; the family and
// display variants start from these defaults and replace what differs. A kind without a run yields
// a default TestOrder, whose order is empty.
TestOrder defaultTestOrder(TestKind kind)
{
    switch (kind) {
    case TestKind::Single:
        return { XEnum::toQString(XEnum::OrderKey::AlgorTemplateSourceOnce), TestRecords::Edited };
    case TestKind::Repeat:
        // The false is stamp: a repeated test writes its records back without new Type, Level and
        // Time, while a cycle stamps them.
        return { XEnum::toQString(XEnum::OrderKey::AlgorTemplateSourceOnce), TestRecords::Project, false };
    case TestKind::Display:
        break;
    case TestKind::Cycle:
        return { XEnum::toQString(XEnum::OrderKey::AlgorTemplateSourceCycle), TestRecords::Project };
    case TestKind::Offline:
        return { XEnum::toQString(XEnum::OrderKey::AlgorOfflineOnceTestRun), TestRecords::Edited };
    }
    return {};
}

TestOrder familyTestOrder(TestKind kind, const QString &once, const QString &cycle)
{
    // Just the order text is replaced below, so a family's Repeat still uses project records
    // unstamped.
    TestOrder how = defaultTestOrder(kind);
    if (kind == TestKind::Single || kind == TestKind::Repeat)
        how.order = once;
    else if (kind == TestKind::Cycle)
        how.order = cycle;
    return how;
}

TestOrder displayingTestOrder(TestKind kind)
{
    if (kind == TestKind::Display)
        return { XEnum::toQString(XEnum::OrderKey::AlgorTemplateDisplayOnce), TestRecords::Project };
    return defaultTestOrder(kind);
}

QJsonObject testMethodsExtra(int methods)
{
    return QJsonObject { { XEnum::toQString(XEnum::RequestParamKey::TestMethods), methods } };
}
