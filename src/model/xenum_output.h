// Names of output items, formats, conditions, custom logic, sorting, measurements and compensation.
#pragma once

#include "model/xenum_core.h"

namespace XEnum {

KAVRIN_XENUM(OutputItem, Status, ResultNum, TotalNum, SuccessNum, CenterX, CenterY, AngleDegree, AngleRad,
             BenchmarkPointX, BenchmarkPointY, FixBenchmarkPointX, FixBenchmarkPointY, BenchmarkOffsetX,
             BenchmarkOffsetY, AngleDegreeOffset, AngleRadOffset, StartPointX, StartPointY, MidPointX, MidPointY,
             EndPointX, EndPointY, CornerAngle, CornerPointX, CornerPointY, AngleLineFirst, AngleLineSecond,
             CornerOffsetX, CornerOffsetY, AngleLineOffsetFirst, AngleLineOffsetSecond, OffsetPointX, OffsetPointY,
             Score, Radius, Diameter, FixBenchmarkAngleDegree, FixBenchmarkAngleRad, Shape, FixBenchmarkPointOffsetX,
             FixBenchmarkPointOffsetY, MeasureDistance, SubStatus, CustomNumber, CustomString, RankResult,
             RankSubResult, NumberSortingCheck, SystemYearMonthDay, SystemHourMinuteSecond, SystemMillisecond,
             ImageNumber, ImageType, CarriageReturn, LineFeed, CustomLogical, Custom, NumberSort, Symbol, ProjectOKNG,
             OKNG, SortText, ResultCheck, ResultOrder, Result, DetectAreaCenterX, DetectAreaCenterY, DetectAreaWidth,
             DetectAreaHeight, DetectAreaAngle, ScanCodeContent, ScanCodeType, ScanCodeLength, ScanCodeCenterX,
             ScanCodeCenterY, ScanCodeAngle, Height, Width, BlobRectCenterX, BlobRectCenterY, BlobRectWidth,
             BlobRectHeight, BlobAngle, Area, RelativeArea, CharIdentifyResult, MaxAreaBlobBoundingBoxTopY,
             MaxAreaBlobBoundingBoxBottomY, MaxAreaBlobBoundingLeftX, MaxAreaBlobBoundingRightX, SearchRoiResult,
             BoundingBox, ProjectResultOutput, BlobBoundingBoxCenterX, BlobBoundingBoxCenterY, BlobBoundingWidth,
             BlobBoundingBoxHeight)
KAVRIN_XENUM(OutputFormatListKey, ToolUuid, ToolName, uuid, FormatItemType, SeperatorIndex, FormatItemIndex,
             OutputFormatList, Protocol, GroupInfo)
KAVRIN_XENUM(OutputFormatDataKey, ToolUuid, ToolName, FormatUuid, ToolIp, ToolType, AttrName, ToolMode, Offline,
             FormatItemType, SeperatorIndex, FormatItemShowTypeIndex, CoordinateIndex, FormatSubitemIndex, CustomString)
KAVRIN_XENUM(OutputConfigKey, OutputFormatDataMzList, OutputState, OutputFormatDataMzWithStateList)
KAVRIN_XENUM(OutputFormatStateKey, OutputFormatDataMz, OutputState)
KAVRIN_XENUM(OutputConfigQueryKey, GroupFVD, Query)
KAVRIN_XENUM(ImageRenameKey, ToolUuid, ToolName, uuid, FormatItemType, FormatItemIndex, FormatSubitemIndex,
             CustomString, ImageRenameFormatList, FormatItemName, CoordinateIndex)
KAVRIN_XENUM(OutputToolType, OriginalTool, MeasureTool, StatusTool, CustomLogicTool, NumberSortingTool)
KAVRIN_XENUM(OutputMode, NoOutput, OutputAll, OnlyOK, OnlyNg, custom)
KAVRIN_XENUM(FormatItemKey, ToolName, ItemName, Type, Seperator, Coordinate, Operator)
KAVRIN_XENUM(LengthType, Status, LengthTypeInt, LengthTypeFloat)
KAVRIN_XENUM(OutputConditionType, OFF, AllModuleOK, AllModuleNG, CustomLogical1, CustomLogical2, CustomLogical3,
             CustomLogical4, NumberSorting1, NumberSorting2, NumberSorting3, NumberSorting4)
KAVRIN_XENUM(ResultConditionType, AllModuleOK, AnyModuleOK, AllModuleNG, AnyModuleNG, CustomLogical1, CustomLogical2,
             CustomLogical3, CustomLogical4, NumberSorting1, NumberSorting2, NumberSorting3, NumberSorting4)
KAVRIN_XENUM(CustomLogicKey, Index, Uuid, Enable, LogicalType, AssociateTools, CustomLogicName)
KAVRIN_XENUM(AssociateToolKey, Uuid, UseType)
KAVRIN_XENUM(UseType, NotUse, NormalUse, ReverseUse)
KAVRIN_XENUM(UseDirection, NormalUse, ReverseUse)
KAVRIN_XENUM(LogicalType, AND, OR)
KAVRIN_XENUM(LogicOp, AND = 1, OR = 0)
KAVRIN_XENUM(NumberSortingKey, Index, Uuid, Enable, OrderType, StandardOrder, SourceList, ResultValue, Filter, Result,
             NumberSortingName)
KAVRIN_XENUM(SortSourceKey, ToolUuid, ToolName, Uuid, Type, CustomNumber, SubitemIndex, SourceToolName, CoordinateIndex)
KAVRIN_XENUM(SortOrder, Ascending, Descending)
KAVRIN_XENUM(SortFilterKey, Order, Data, Operator)
KAVRIN_XENUM(DataOperatorKey, Data, Operator)
KAVRIN_XENUM(MeasureKey, Measures, MeasureName, MeasureUuid, MeasureType, ImageUnitTYpe, IsConfigDone, MeaIp, MeaIndex,
             ToolBaseUuid, ToolIp, ToolMode, ToolBaseType, AttrType, Point1, Point2, Source1, Source2, Range,
             SourceType)
KAVRIN_XENUM(MeasurePointType, CenterPoint, LineStartPoint, LineMidPoint, LineEndPoint, BlobPoint, FigureCenter)
KAVRIN_XENUM(MeasureLineKey, Source1Point1X, Source1Point2X, Source2Point1X, Source2Point2X, Source1Point1Y,
             Source1Point2Y, Source2Point1Y, Source2Point2Y)
KAVRIN_XENUM(SourcePointType, CircleCenter, BenchMark, BenchMarkOffset, FigureCenter)
KAVRIN_XENUM(StatusToolKey, StatusToolList, StatusToolName, StatusToolUuid, MeaIndex, ToolBasedUuid, StatusToolIp,
             ToolBaseName, ToolBasedType, StatusToolType, StatusState, OutputType, OutputSort, Range, IsConfDone)
KAVRIN_XENUM(CompensationKey, CompensationDataList, CompensationSourceList, VisualTeachingData, EndTeachingData)
KAVRIN_XENUM(CompensationSourceKey, ToolUuid, ToolName, SourceUuid, ToolIp, ToolType, AttrName, ToolMode, ToolItemType,
             Value)
KAVRIN_XENUM(CompensationTransformKey, CompensationRun, TransformResult, ResultCode, TemplatePos, CalibPath)
KAVRIN_XENUM(PoseKey, X, Y, Z, RX, RY, RZ, Enable, Angle)
KAVRIN_XENUM(EndPoseKey, X, Y, Z, RX, RY, RZ, Enable, Angle)
KAVRIN_XENUM(ResultItemKey, OKNG, DetectAreaCenterX, DetectAreaCenterY, DetectAreaWidth, DetectAreaHeight,
             DetectAreaAngle, MatchedAreaCenterX, MatchedAreaCenterY, MatchedAreaWidth, MatchedAreaHeight,
             MatchedAreaAngle, Score, Area, BlobCount, BlobRectCenterX, BlobRectCenterY, BlobRectWidth, BlobRectHeight,
             Coordinate, FixBenchmarkOffsetX, FixBenchmarkOffsetY, FixBenchmarkX, FixBenchmarkY, PatternAngleOffset,
             PatternCenterOffsetX, PatternCenterOffsetY, centerX, centerY, angle, TransferPointX, TransferPointY,
             TransferRadius, TransferStartX, TransferStartY, TransferEndX, TransferEndY, MidPointX, MidPointY,
             TransferStartXLine1, TransferStartYLine1, TransferEndXLine1, TransferEndYLine1, TransferStartXLine2,
             TransferStartYLine2, TransferEndXLine2, TransferEndYLine2, ResultNum, Status, MeasureDistance, CenterX,
             CenterY, AngleDegree, AngleRad, Diameter, StatusToolOutput, ScanCodeContent, ScanCodeType, ScanCodeLength,
             ScanCodeRoiIndex, ScanCodeCenterX, ScanCodeCenterY, ScanCodeLeftTop, ScanCodeAngle, IdentifyResult)

} // namespace XEnum
