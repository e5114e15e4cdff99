// The steps the tool pages' test runs share: the single test's record and the records of a run that needs a ROI.
#pragma once

#include "model/roidata.h"
#include "model/tooldata.h"

#include <QVector>

#include <functional>

class ToolWidget;

// Writes a page's widgets and the view's ROIs into a tool record.
using RecordWriteBack = std::function<void(XStruct::ToolData &record, const XStruct::RoiDataList &rois)>;

// The single test's record: current_tool_data stamped, written back with the view's ROIs (an empty list too) and
// stored in the page's template, appended when missing. False (nothing changed but CurrentTemplateId) when the
// working project lacks the page's template or the template has no element.
bool prepareSingleTestRecord(ToolWidget &page, const RecordWriteBack &writeBack);

// The records of the page's tool in the working project, stamped when asked and written back; none, and the project
// untouched, when the view holds no ROI.
QVector<XStruct::ToolData *> prepareRunRecords(ToolWidget &page, bool stamp, const RecordWriteBack &writeBack);
