// Names of projects, camera, calibration, hardware, trigger, templates and elements.
#pragma once

#include "model/xenum_core.h"

namespace XEnum {

KAVRIN_XENUM(ProjectKey, Uuid, Name, Type, NickName, Time, Devices, HardWare, Camera, CurrentTemplateId, TemplateList,
             ProjectSwitch, Trigger, AiConfig, Calibration, ViewData, CommuniInput, ThumbnailRawData, SerialNumber,
             CopyUuid, IsShowCodeData, ProjectVersion)
KAVRIN_XENUM(ProjectModel, Default, NewProject, EditProject)
KAVRIN_XENUM(ProjectType, General = 0, Ai, AutoLoc)
KAVRIN_XENUM(CameraKey, Gain, Exposure, FrameRate, FlashLight1, FlashLight2, FlashLight3, FlashLight4, FlashLight5,
             FlashLight6, FlashLightEn1, FlashLightEn2, FlashLightEn3, FlashLightEn4, FlashLightEn5, FlashLightEn6,
             PositionLight1, PositionLight2, Focus, GpioOutEnable, Delay, TriggerSource, Gamma)
KAVRIN_XENUM(AutoParamKey, AE_Enable, AF_Enable, ROI)
KAVRIN_XENUM(SearchRoiKey, SearchRoi)
KAVRIN_XENUM(CaptureKey, capturePath, captureTimeSwitch, captureTime, captureTimeUnit, captureNumSwitch, captureNum)
KAVRIN_XENUM(CalibrationKey, Length, Width, Actual, Optical, Perspective, Features, HandEyeTransFormFilePath,
             HandEyeTransFormFileMD5, HandEyeTransFormFileRaw, Path, MD5, Raw, PixelToWorldEnable,
             HandEyeTransFormEnable, HandEyeTransformMode, IsStandard, ErrorCode, SavePathUpper, RmsError,
             MaximumRmsError, FeatureNum, TimeOut)
KAVRIN_XENUM(VgrState, Connect, ConnectSuccess, WaitConnect, VGRStart, ExportCalib)
KAVRIN_XENUM(HardWareKey, Enable, DelayMs, KeyConfig, TrigKeyEnable, TuneKeyEnable, OutLineConfig, OutLine1, OutLine2,
             OutLine3, Buzzer, Duration, CurrentOutlineIndex, OutlineEnable)
KAVRIN_XENUM(OutLineKey, Duration, DelayDuration, ActiveLevelType, OutputConditionType, OutputConditionText,
             OutputTriggerString, DurationEnable, DelayDurationEnable)
KAVRIN_XENUM(TriggerKey, Type, ContinutesDelayTime, IoIndex, IoSource, IoDelayTime, StringText, StringDelayTime, UseHex,
             HexStringText)
KAVRIN_XENUM(TriggerMode, ContinuousMode, IoMode, StringMode)
KAVRIN_XENUM(KeyFunction, Trig, Tune)
KAVRIN_XENUM(InputLine, IN0, IN1)
KAVRIN_XENUM(EdgeDirection, Rising, Falling)
KAVRIN_XENUM(UpDown, Down, Up)
KAVRIN_XENUM(ProjectSwitchKey, Type)
KAVRIN_XENUM(ProjectSwitchMode, None, IoMode, OthersMode)
KAVRIN_XENUM(IoSwitchKey, Index, Source)
KAVRIN_XENUM(StringSwitchKey, Keyword, SuccessResponse, FailResponse, KeywordHex, SwitchUseHex)
KAVRIN_XENUM(CommuniInputKey, FuncEn, InputString)
KAVRIN_XENUM(ViewTypeKey, ViewType)
KAVRIN_XENUM(TemplateKey, Uuid, Name, Time, ElementList)
KAVRIN_XENUM(ElementKey, Uuid, Time, SrcRawData, SrcRawMd5, SrcSavePath, ToolDataList, ImgWidth, ImgHeight, ImgChannel,
             ResultCondition, OutputCondition, OutputEnable, FormatStringHidden, HasMeasure, EnableCustomLogical,
             ImageRenameEnable, ImageRenameSeparator, CustomLogicalList, EnabelNumberSorting, NumberSortingList,
             UseProjectStatus)

} // namespace XEnum
