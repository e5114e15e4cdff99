// The find-blob preview: the blob locate library's grey extraction of the template inside the tool ROI, drawn as
// points on the view.
#pragma once

#include "platform/ztblob/find_blob.h"

#include <QPen>

class ToolWidget;

// The point overlay the preview replaces.
extern const char FindBlobPreviewItem[];

// The preview's pen: solid, one pixel wide, in RGB (0, 255, 51).
QPen findBlobPreviewPen();

// Extracts with params inside the last tool ROI of the view and replaces the overlay by the extracted pixels. An
// empty or unusable ROI, or a template the view cannot read, is logged and leaves the overlay; an empty extraction
// draws an empty overlay. True when the overlay was drawn with at least one point.
bool renderFindBlobPreview(ToolWidget &page, zt_tools::find_blob::TrainParams &params, const QPen &pen);
