// The small settings records of a project: camera, IO output lines, trigger, switch, communication input.
#pragma once

#include <QString>

#include <array>

// Camera and lighting settings of a project ("Camera").
struct CameraData
{
    int Gain = 0;
    int Exposure = 0;
    int FrameRate = 0;
    std::array<int, 16> FlashLight {}; // elements 0..5 travel as FlashLight1..6
    std::array<bool, 16> FlashLightEn {}; // elements 0..5 travel as FlashLightEn1..6
    std::array<int, 2> PositionLight {};
    int Focus = 0;
    int Delay = 0;
    int TriggerSource = 0; // IO output line used as light trigger
    bool GpioOutEnable = false; // the light trigger is given out on TriggerSource
    int Gamma = 0;

    bool operator==(const CameraData &o) const;
    bool operator!=(const CameraData &o) const { return !(*this == o); }
};

// One IO output line ("OutLine1" .. "OutLine3").
struct OutLineData
{
    int Duration = 0;
    int DelayDuration = 0;
    int ActiveLevelType = 0;
    int OutputConditionType = 0; // XEnum::OutputConditionType
    QString OutputConditionText = QStringLiteral("OFF");
    QString OutputTriggerString;
    bool DurationEnable = true;
    bool DelayDurationEnable = true;

    bool operator==(const OutLineData &o) const;
    bool operator!=(const OutLineData &o) const { return !(*this == o); }
};

// Buzzer, keys and IO outputs of a project ("HardWare").
struct HardWareData
{
    int Duration = 0; // buzzer
    int Enable = 0; // buzzer switch, a number on the wire
    bool TrigKeyEnable = false;
    bool TuneKeyEnable = false;
    bool OutlineEnable = false;
    int CurrentOutlineIndex = 0;
    std::array<OutLineData, 3> OutLine {};

    bool operator==(const HardWareData &o) const;
    bool operator!=(const HardWareData &o) const { return !(*this == o); }
};

// What starts an inspection ("Trigger").
struct TriggerData
{
    int Type = 0; // XEnum::TriggerMode
    int ContinutesDelayTime = 0;
    int IoDelayTime = 0;
    int IoIndex = 0;
    int IoSource = 0;
    QString StringText = QStringLiteral("ABC");
    int StringDelayTime = 0;
    bool UseHex = false;
    QString HexStringText = QStringLiteral("414243"); // StringText in hexadecimal

    bool operator==(const TriggerData &o) const;
    bool operator!=(const TriggerData &o) const { return !(*this == o); }
};

// How the sensor is told to switch to the project ("ProjectSwitch").
struct ProjectSwitchData
{
    int Type = 0; // XEnum::ProjectSwitchMode
    int Index = 0; // IO input line in IO mode
    int Source = 0;
    QString Keyword;
    QString SuccessResponse;
    QString FailResponse;
    QString KeywordHex;
    bool SwitchUseHex = false;

    bool operator==(const ProjectSwitchData &o) const;
    bool operator!=(const ProjectSwitchData &o) const { return !(*this == o); }
};

// Values the project takes over communication ("CommuniInput").
struct CommuniInputData
{
    int FuncEn = 0;
    std::array<qint64, 6> InputValues {}; // carried by no JSON
    QString InputString = QStringLiteral("X,Y,Z,RX,RY,RZ");

    bool operator==(const CommuniInputData &o) const;
    bool operator!=(const CommuniInputData &o) const { return !(*this == o); }
};

// Run mode and state a project was saved with ("Devices").
struct DevicesData
{
    int RunningModel = 0; // XEnum::RunMode
    int RunningState = 0; // XEnum::RunState

    bool operator==(const DevicesData &o) const
    {
        return RunningModel == o.RunningModel && RunningState == o.RunningState;
    }
    bool operator!=(const DevicesData &o) const { return !(*this == o); }
};
