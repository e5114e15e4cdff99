// One project of a sensor: identity, camera, trigger, IO, switch, calibration and its templates.
#pragma once

#include "model/calibrationconfig.h"
#include "model/projectparts.h"
#include "model/templatedata.h"

#include <QString>
#include <QVector>

struct ProjectConfig
{
    QString Uuid;
    QString Name;
    QString NickName;
    ProjectSwitchData ProjectSwitch;
    TriggerData Trigger;
    XStruct::CalibrationConfig Calibration;
    quint32 Time = 0; // seconds since 1970-01-01 UTC; written as decimal text
    QString CurrentTemplateId;
    QVector<XStruct::TemplateData> TemplateList;
    DevicesData Devices;
    CameraData Camera;
    HardWareData HardWare;
    QString ViewData;
    CommuniInputData CommuniInput;
    int Type = 0;
    int AuxValue = 0; // carried by no JSON
    int SerialNumber = -1;
    QString ProjectVersion;
    bool IsShowCodeData = false;

    // The tools of a template: those of its first element, which holds a template's tools. The first template of
    // that uuid with an element counts (a copy without elements is passed over); null when there is none.
    XStruct::ToolDataList *toolsOf(const QString &templateUuid);
    const XStruct::ToolDataList *toolsOf(const QString &templateUuid) const;
    // The first tool of that uuid among toolsOf(templateUuid); null when the template or the tool is missing.
    XStruct::ToolData *findTool(const QString &templateUuid, const QString &toolUuid);
    const XStruct::ToolData *findTool(const QString &templateUuid, const QString &toolUuid) const;
};
