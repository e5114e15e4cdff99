// The steps the tool pages share: loading a record, the single test's record and the records of the other runs.
#pragma once

#include "model/roidata.h"
#include "model/tooldata.h"

#include <QString>
#include <QVector>

#include <functional>

class ToolWidget;

// Starts loading a record: the new-tool flag, the record and its uuids, widgets_ready cleared (the page sets it once
// its widgets hold the record, so that their change signals start no test meanwhile).
void beginLoadingTool(ToolWidget &page, const XStruct::ToolData &record, const QString &templateUuid,
                      const QString &toolUuid, bool isNewTool);

// Writes a page's widgets and the view's ROIs into a tool record.
using RecordWriteBack = std::function<void(XStruct::ToolData &record, const XStruct::RoiDataList &rois)>;

// The single test's record: current_tool_data stamped, written back with the view's ROIs (an empty list too) and
// stored in the page's template, appended when missing. False (nothing changed but CurrentTemplateId) when the
// working project lacks the page's template or the template has no element.
bool prepareSingleTestRecord(ToolWidget &page, const RecordWriteBack &writeBack);

// The records of the page's tool in the working project, stamped when asked and written back; none, and the project
// untouched, when the view holds no ROI.
QVector<XStruct::ToolData *> prepareRunRecords(ToolWidget &page, bool stamp, const RecordWriteBack &writeBack);

// The repeated single test's records, written back unstamped; none to send while an offline cycle runs, which tests
// its next image with these values.
QVector<XStruct::ToolData *> prepareRepeatRecords(ToolWidget &page, const RecordWriteBack &writeBack);
