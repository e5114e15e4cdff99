// What the result overlays of a render job write besides pixels: result paint items, the page's signals, and the
// claim on the signals that go out once per result.
#pragma once

#include "imageview/paintitem.h"
#include "imageview/renderstate.h"

#include <QString>

class ResultSignals;

class OverlayOutput
{
public:
    virtual ~OverlayOutput() = default;
    // Removes the live result paint items whose names start with prefix (also from the job's copy).
    virtual void removeResultPaintItems(const QString &prefix, RenderState *state = nullptr) const = 0;
    virtual void storeResultPaintItem(const QString &name, const PaintItem &item, RenderState &state) const = 0;
    // True for the one render job that first draws this result for this edited tool, never for a save.
    virtual bool claimOnceSignals(RenderState &state) const = 0;
    // Callable from a render job's thread; receivers in the GUI thread get them queued.
    virtual ResultSignals &resultSignals() const = 0;
};
