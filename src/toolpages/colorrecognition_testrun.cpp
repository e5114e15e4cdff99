// The colour recognition page's test orders: single, repeat and continuous, all under "AlgorColorRecognition".
#include "toolpages/colorrecognition.h"

#include "model/xenum.h"

TestOrder ColorRecognition::testOrder(TestKind kind) const
{
    const QString order = XEnum::toQString(XEnum::OrderKey::AlgorColorRecognition);
    TestOrder how = familyTestOrder(kind, order, order);
    if (kind == TestKind::Repeat)
        how.stamp = true;
    else if (kind == TestKind::Offline)
        how.order.clear();
    return how;
}

QJsonObject ColorRecognition::sendExtra(TestKind kind) const
{
    return testMethodsExtra(kind == TestKind::Cycle ? 1 : 0);
}
