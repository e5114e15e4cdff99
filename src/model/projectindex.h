// One entry of a sensor's project list, as it travels in signals and in the list JSON.
#pragma once

#include "model/projectparts.h"

#include <QMetaType>
#include <QString>

struct ProjectIndex
{
    QString Uuid;
    QString Name;
    QString NickName; // carried by no JSON
    quint32 Time = 0; // seconds since 1970-01-01 UTC; written as decimal text
    int Type = 0;
    QString ThumbnailRawData;
    int SerialNumber = -1;
    QString ProjectVersion; // carried by no JSON
    bool IsShowCodeData = false;
    ProjectSwitchData ProjectSwitch;
    TriggerData Trigger;
    HardWareData HardWare;

    bool operator==(const ProjectIndex &o) const;
    bool operator!=(const ProjectIndex &o) const { return !(*this == o); }
};

Q_DECLARE_METATYPE(ProjectIndex)

// Registers ProjectIndex and the calibration records for queued signals. Called once at start-up,
// before any connection carries them; calling it again does no harm.
void registerProjectMetaTypes();
