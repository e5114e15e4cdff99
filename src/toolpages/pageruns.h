// The step the tool pages share when they load a record.
#pragma once

#include "model/tooldata.h"

#include <QString>

class ToolWidget;

// Starts loading a record: the new-tool flag, the record and its uuids, widgets_ready cleared (the page sets it once
// its widgets hold the record, so that their change signals start no test meanwhile).
void beginLoadingTool(ToolWidget &page, const XStruct::ToolData &record, const QString &templateUuid,
                      const QString &toolUuid, bool isNewTool);
