// The step the tool pages share when they load a record.
#pragma once

#include "model/tooldata.h"
#include "tooledit/tooltestrun.h"

#include <QString>

class ToolWidget;

// Starts loading a record: the new-tool flag, the record and its uuids, widgets_ready cleared (the page sets it once
// its widgets hold the record, so that their change signals start no test meanwhile).
void beginLoadingTool(ToolWidget &page, const XStruct::ToolData &record, const QString &templateUuid,
                      const QString &toolUuid, bool isNewTool);

// The repeated single test's records, written back unstamped; none to send while an offline cycle runs, which tests
// its next image with these values.
QVector<XStruct::ToolData *> prepareRepeatRecords(ToolWidget &page, const RecordWriteBack &writeBack);
