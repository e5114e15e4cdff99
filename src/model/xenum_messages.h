// Names of device messages, orders and small requests.
#pragma once

#include "model/xenum_core.h"

namespace XEnum {

KAVRIN_XENUM(MessageKey, Order, SourceModel, Content, ControlInfo, CommuniInfo, ConfigInfo, ResultInfo, MessageInfo,
             ErrorInfo, SaveToFile, AlgorResType, AlgType, CameraImage, RunningMode, RunningState, StorageInfo,
             GroupDevLstInfo, OutputReq, OutputReqNetParams, SchemeRunMode)
KAVRIN_XENUM(CommuniInfoKey, CommPort, PortCode, IpAddr, IpBind, PortId, CSmode, ClientType, ConnectInfo, HasUdp)
KAVRIN_XENUM(MessageInfoKey, Msgcode, Msg, Strobe)
KAVRIN_XENUM(ResponseCodeKey, Msgcode)
KAVRIN_XENUM(ContentKey, ConcreteReply, Order, GetTemplateImage, AutoParamState, AutoParameter, Enable, Index, Value,
             ScoreCostStatistics, LanguageIndex, ProjectResult, LightValue, ToolMaxNumber, OcrFontSize,
             OcrToolMaxNumber, ScanCodeToolMaxNumber)
KAVRIN_XENUM(RequestParamKey, Default, ProjectUuid, TemplateUuid, ToolUuid, ImagePath, ParamList, TestContent,
             TestMethods, SrcProjectUuid, DestProjectUuid, MainRunToolParams, Counter, Blob, MD5, ProjectType)
KAVRIN_XENUM(OrderKey, Get, GetOneMore, GetExceptNote, Set, SoftTrig, TcpTrig, GroupTrig, SerialTrig, AutoParam,
             TrigStart, TrigEnd, Response, Push, Transmit, Error, Message, Connect, DeviceSearch, DeviceGroup,
             HeartBeat, ShareParam, RequestLog, ResponseLog, AlgorTemplateSourceOnce, AlgorTemplateSourceCycle,
             NewProject, CopyProject, DeleteProject, EditProject, SwitchProject, UpdateProject, RestoreCurrentProject,
             StopRun, ModeState, MainRunOnce, MainRunCycle, StatisticsUpdate, SimpleStatisticsResultUpdate,
             AlgorithmTestResultUpdate, ImageCapture, ContinuousImageCapture, OnceImageCapture, ImportProjectFiles,
             StatisticsClear, MainRunParamUpdate, CopyTool, DeleteTool, NewTemplateImage, DeleteTemplateImage,
             IOTriggerPermission, OutlineActiveLevelChanged, CommuniSet, DeviceGroupLst, OutputConfig, SyncSystemTime,
             AuthorityInfo, UpdateCalib, AlgorTemplateDisplayOnce, ImagePreviewInfo, NetParamsFile, VGR, AlgorExistOnce,
             AlgorExistCycle, UpdateSwitchConfig, GetProject, GetStorageInfo, AlgorCharIdentifyOnce,
             AlgorCharIdentifyTrain, AlgorCharIdentifyCycle, AlgorScanCodeOnce, AlgorScanCodeCycle, AlgorBlobCycle,
             AlgorBlobOnce, AlgorWidthDetection, AlgorWidthDetectionFormat, AlgorBlobFormat, AlgorTemplateCircleOnce,
             AlgorTemplateCircleFormat, AlgorOfflineOnceTestRun, SwitchRunMode, AlgorColorRecognition, SetLightValue,
             WhiteBalance, CompensationTransform, CalibrationTransfer, HandEyeTransferFileValidation, NewTrainFile)
KAVRIN_XENUM(DeviceSearchMethod, RequestInfo, BroadcastInfo, SetNetInfo, EstablishGroup, IpSetReply, DeleteProject,
             ProjectDeleteReply)
KAVRIN_XENUM(SetNetInfoKey, Devices, ModelCommuni)
KAVRIN_XENUM(StorageInfoKey, TotalSize, AvailableSize)
KAVRIN_XENUM(SyncTimeKey, TimeSec, TimeMSec, Time)
KAVRIN_XENUM(OfflineImageKey, OfflineImageData)
KAVRIN_XENUM(CopyToolKey, SourceToolFile, TargetToolFile, SourceToolUuid, SourceToolType)
KAVRIN_XENUM(TemplateImageKey, ImageSourceData, ImageSourcePath, OnlyRemoveTemplate)
KAVRIN_XENUM(OrderDataKey, Order, Name, Data1, Data2, Data3)
KAVRIN_XENUM(GetToolsKey, GetTools)

} // namespace XEnum
