// Names of results, statistics, settings-file sections and interface options.
#pragma once

#include "model/xenum_core.h"

namespace XEnum {

// Lists the names used as keys and states for results, statistics, saving and interface options,
// one scoped enum per group under XEnum. The picture viewer passes entries such as
// RunResultKey::OutputType through toQString and looks up JSON fields by that text. The same word
// can stand in several lists, so the enum has to be named with it. Most lists leave numbering to
// position, so new entries belong at the end wherever a number is kept. The two verdict lists
// count differently: 0 is NG in OkNg but Success in SuccessNg.
KAVRIN_XENUM(RunResultKey, AlgoTime, HasImage, HasResult, ImageName, NGResult, Result, Success, TaskTime, Types,
             OutputString, OutputType, OutputArray, ImageRenameString)
KAVRIN_XENUM(ToolResultKey, ResultNum, ResultArr, Area, Perimeter, NumChildren, CenterMass, Acircularity, BoundingBox,
             MinBoundingBox, Contour, Score, Pose, size, center, angle, PatternPath, PatternImgPath, ResultList,
             ResultInfoList, PatternInfo, ResultInfo, ResultRoi, code, LineSegment, radius, EdgeList, StartX, StartY,
             EndX, EndY, SearchRoiInfo, ResultStr, LinePairDistanceMin, LinePairDistanceMax, EdgeThresholdMin,
             EdgeThresholdMax, LimitedErrorMin, LimitedErrorMax, FitError, LineScore, LineAngle, FixBenchmarkX,
             FixBenchmarkY, FixBenchmarkOffsetX, FixBenchmarkOffsetY, EdgeAmplitudeMin, EdgeAmplitudeMax,
             EdgeRadiusErrorMin, EdgeRadiusErrorMax, DiameterMin, DiameterMax, CircleIsValid, FindCircleStatus,
             BoundingRect, Diameter, Benchmark, FixBenchmark, OffsetX, OffsetY, OffsetAngleDegree, OffsetAngleRad,
             MaskRoi, GrayLow, GrayHigh, Status, RoiLeftTopX, RoiLeftTopY, RoiWidth, RoiHeight, AngleDegree, AngleRad,
             Label, ToolExtend, CoordInfo, RenderInfo, TotalNum, SuccessNum, TargetNum, ActualNum, CenterX, CenterY,
             IsOK, Circularity, R, G, B, RefR, RefG, RefB, RelativeArea, UseMainImage, LinePairScoreFirst,
             LinePairScoreSecond, LinePairAngleFirst, LinePairAngleSecond, RenderPoint)
KAVRIN_XENUM(TestResultKey, Result, ResultInfo, PatternPath, PatternImgPath, ResultList, ResultNum, Success, OKCount,
             NGCount, TotalCount, AllToolResult)
KAVRIN_XENUM(BlobResultKey, Score, Status, Roi, RoiList, Benchmark, FixBenchmark, Area, AngleDegree, AngleRad,
             BoundingRect, Centriod, RelativeArea)
KAVRIN_XENUM(CircleResultKey, Score, CenterX, CenterY, Radius)
KAVRIN_XENUM(CorrectionResultKey, Status, Benchmark, FixBenchmark, Offset, FixOffset, LineInfoList, CircleInfoList,
             LineInfo, CircleInfo, Centriod, Area)
KAVRIN_XENUM(LineResultKey, Score, StartX, StartY, EndX, EndY, MidX, MidY, AngleDegree, AngleRad, OffsetAngleDegree,
             OffsetAngleRad)
KAVRIN_XENUM(CodeDataKey, IRoiIndex, BisOK, StrCode, ICodeType, Fppm, Imirror, Ipolarity, DPointX, DPointY, ISO15416,
             StrCodeLevel, Str1Decmin, Str1Dsc, Str1Drmin, Str1Dmod, Str1Ddecodability, Str1Ddefect)
KAVRIN_XENUM(CodeStatusKey, Code, Status)
KAVRIN_XENUM(PointKey, pointX, pointY)
KAVRIN_XENUM(StatisticsKey, Uuid, OK, NgCount, TotalCount, Score, Times, Cost, TotalCost, AlgorCost, AlgorAllCost,
             CaptureCost, BaseImgCost, CurrentScoreTimes, ScoreTimesList, ToolResList, TemplateResList, ProjectResList,
             MeaResList, MeasureType, MeasureName, Success, OriginResult)
KAVRIN_XENUM(ImageSaveKey, SavePath, SaveType, PreviewType, SavePictureType, SaveFormat, SaveTimeEnable,
             SaveCountEnable, SavingTime, SavingCount, AutoSaveImage, PeriodSaveSwitch, PeriodSaveChoice)
KAVRIN_XENUM(LogoKey, ImagePath, Title)
KAVRIN_XENUM(RenderKey, RoiOKWidth, RoiNGWidth)
KAVRIN_XENUM(RunMode, None, ImageCapture, AlgorithmTest, MainRun, Monitor, AutoParamRun, KeepLast)
KAVRIN_XENUM(RunState, Stop, Once, Cycle, KeepLast)
KAVRIN_XENUM(TaskState, Ready, Running, Finished, TimeOut)
KAVRIN_XENUM(OkNg, OK = 1, NG = 0)
KAVRIN_XENUM(SuccessNg, Ng = -1, Success = 0)
KAVRIN_XENUM(RingType, normal_ring = -2, normal_ring_finished = -3, decode_success_ring = 1, decode_ring = 2)
KAVRIN_XENUM(PageType, None, MainPage, ProjectSettingPage)
KAVRIN_XENUM(SettingStep, CameraPage, TemplatePage, ToolPage, OutputPage)
KAVRIN_XENUM(StackStep, INIT, STACK, NEXT)
KAVRIN_XENUM(StorageMode, Normal, Storage)
KAVRIN_XENUM(RealityType, Virtual, Reality)
KAVRIN_XENUM(OneToThree, One, Two, Three)

} // namespace XEnum
