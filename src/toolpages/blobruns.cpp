// The test orders the blob pages share.
#include "toolpages/blobruns.h"

#include "model/xenum.h"
#include "tooledit/toolwidget.h"

TestOrder blobTestOrder(const ToolWidget &page, TestKind kind)
{
    const QString order = XEnum::toQString(XEnum::OrderKey::AlgorBlobFormat);
    return page.familyTestOrder(kind, order, order);
}

QJsonObject blobTestExtra(TestKind kind)
{
    return ToolWidget::testMethodsExtra(kind == TestKind::Cycle ? 1 : 0);
}
