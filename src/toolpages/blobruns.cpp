// The test orders the blob pages share.
#include "toolpages/blobruns.h"

#include "model/xenum.h"

TestOrder blobTestOrder(TestKind kind)
{
    const QString order = XEnum::toQString(XEnum::OrderKey::AlgorBlobFormat);
    return familyTestOrder(kind, order, order);
}

QJsonObject blobTestExtra(TestKind kind)
{
    return testMethodsExtra(kind == TestKind::Cycle ? 1 : 0);
}
