// Names of tool types, tool records, ROIs, OCR, code reading and tool parameters.
#pragma once

#include "model/xenum_core.h"

namespace XEnum {

// Lists the names for tools, their stored settings, regions, text and code reading, and algorithm
// parameters, one scoped enum per group. The overlay painter turns AlgKey::AlgType into a JSON key
// to learn an entry's tool, and AlgParamKey::roi_shape_type to learn its search area's shape.
// ToolType and OldToolType share many names but not their order. Counting on from 1, ScanCode is
// 26 in the first and 14 in the second, so a number from one list must not be read with the other.
// None closes both lists and is therefore not zero there; an entry put before it shifts it.
KAVRIN_XENUM(ToolType, PositionCorrection = 1, FigureDetect, FigureHasOrNot, FigureCounter, FigureLocate, CircleLocate,
             ShapeFindCircle, ShapeFindLine, ShapeFindBlob, MeasureTool, StatusTool, GrayClassification,
             BlobClassification, CircleCorrect, LineCorrect, OffsetCompensation, AutoParam, EdgeHasOrNot, BlobHasOrNot,
             BlobCounter, BlobGrayArea, WidthDetection, EdgeCounter, CircleHasOrNot, CharIdentify, ScanCode,
             CustomLogicTool, NumberSortingTool, ColorShapeAreaBlob, ColorRecognition, MultiClassification, None)
KAVRIN_XENUM(OldToolType, PositionCorrection = 1, FigureHasOrNot, LineHasOrNot, BlobHasOrNot, EdgeHasOrNot,
             CircleHasOrNot, FigureCounter, BlobCounter, EdgeCounter, BinaryClassification, CollinearHasOrNot,
             CharIdentify, MultiClassification, ScanCode, BlobAnalysis, FigureLocate, CircleLocate, WidthDetection,
             ShapeTrain, ShapeMatch, ShapeFindBlob, ShapeCountBlob, ShapeAreaBlob, ColorShapeAreaBlob, ColorRecognition,
             AutoParam, None)
KAVRIN_XENUM(ToolDataKey, Uuid, Time, Name, Type, PatternPath, PatternMd5, Level, Sensitivity, Sensitivity_, Similarity,
             RoiDataList, PatternRawData, AngleStart, AngleEnd, CounterConditionLeft, CounterConditionRight,
             CounterSearchMax, AreaLow, AreaHigh, AllAreaLow, AllAreaHigh, StartX, StartY, EndX, EndY, StraightLow,
             StraightHigh, CenterX, CenterY, Radius, CircleRangeLow, CircleRangeHigh, CircleRadiusLow, CircleRadiusHigh,
             Polarity, GrayLow, GrayHigh, FilterResult, Timeout, LinearThreshold, EdgeThreshold,
             PositiveMatchingThreshold, TransitionWidth, RadiusError, FindMode, RotateAngle, Smoothness,
             FirstTransition, WidthLow, WidthHigh, SecondTransition, FitMode, SelectionMode, CaliperWidth, CaliperNum,
             LimitedError, AngleThreshold, TargetNumLow, TargetNumHigh, TraincvMat, CustomParamsEnable,
             IgnorePolarityEnable, PassLevelCount, ScoreThreshold, FixBenchmarkX, FixBenchmarkY, EdgeDetection,
             DiameterValidateMode, CircleDiameterLow, CircleDiameterHigh, CircularityThreshold, CorrMaskData,
             CorrMaskMd5, CorrMaskPath, MaskWidth, MaskHeight, AreaCount, BoundaryMode, ReverseFlag, MorphType,
             MorphSize, FixBenchmarkAngle, BenchmarkY, BenchmarkX, BenchmarkAngle, FollowAngleLow, FollowAngleHigh,
             PerformMode, OverlapRatio, DetectNum, DetectType, DistanceThreshold, RunMode, ModeType, ClsThreshold,
             IncreaseCircle, DecreaseCircle, OffsetX, OffsetY, XToolUuid, YToolUuid, AngleToolUuid, OperationType,
             OperationSize, AbsAreaLow, AbsAreaHigh, UseMainImage, OutputType, edgeStrategy, OcrData, ScanCodeData,
             WidthRecognitionStrategy, WidthThresholdLeft, WidthThresholdRight, WidthEdgeAdjustIndex,
             WidthEdgeAdjustValue, WidthEdgeValue, WidthEdgeSensitivityLevel, DetectStrategy, CircleEdgeType,
             CircleEdgeSensitivity, RadiusRangeLow, RadiusRangeHigh, RadiusThresholdLow, RadiusThresholdHigh,
             TargetRadius, GetSmaller, GetLarger, HLow, HHigh, SLow, SHigh, VLow, VHigh, Reverse, AllLowArea,
             AllHighArea, Strategy, H, S, V, HReverse, PickCount, CircularityValidateMode, Circularity, UseVThreshold,
             MergeBlobFlag, BlobDistance, PolarityEdgePairFirst, PolarityEdgePairSecond, EdgePairSelectMode,
             EdgePairDistanceRangeMin, EdgePairDistanceRangeMax, EdgePairAngleMin, EdgePairAngleMax, AdaptParamEnable,
             AdaptLineParamEnable)
KAVRIN_XENUM(RoiKey, Uuid, Shape, AlgType, IsSearchArea, IsExclude, RoiLeftTopX, RoiLeftTopY, StartX, StartY, EndX,
             EndY, StartCenterX, StartCenterY, EndCenterX, EndCenterY, RoiWidth, RoiHeight, CenterX, CenterY, Radius,
             RadiusOffset, AngleDegree, AngleRad, Polygons, PointX, PointY, InnerRadius, OuterRadius, CrossLen, Text,
             IsOCRResult, RoiMinWidth, RoiMinHeight, IsMultiClsRoi, Area)
KAVRIN_XENUM(RoiShape, RotatedRect, Circle, LineSegment, Polygon, Rect, Ring, Point, RotatedCross, Cross, None)
KAVRIN_XENUM(RegionShape, Rect, RotatedRect, Circle, Ring)
KAVRIN_XENUM(RoiEditAction, RectRoi, CircleRoi, ResetAngle)
KAVRIN_XENUM(OcrKey, Simimarity, ContentLengthCheckEnable, ContentType, ReadLines, ContentLengthMin, ContentLengthMax,
             ContentRex, Timeout, JudgmentParamList, TempleateInfoList, Label, RoiLeftTopX, RoiLeftTopY, RoiWidth,
             RoiHeight, AngleDegree, AngleRad, FileInfoList, FilePath, FileMd5, FileRaw, OCRResult, RegisteredSamples,
             OnOfflineTestImage, OCRTestModel, IsAddSample, IdentifyType, DateMatch, MasterDate, UseSystemDate,
             DateDiffer, DateLocation)
KAVRIN_XENUM(ScanCodeKey, ScanCodeDefaultSetting, ScanCodeTypeCollapse, CODE128, CODE39, CODE93, Interleaved2Of5, EAN13,
             EAN8, PharmaCode, QR, DM, OneCodeMaxCount, TwoCodeMaxCount, AlgorithmConfigurationCollapse,
             OneCodePolarity, Code39Check, TwoCodePolarity, MirrorMode, QRDistortion, QRVersion, DMCodeType, DMVersion,
             QRMode, JudgmentCondition, CodeExistsOKNG, CodeCountRangeMin, CodeCountRangeMax, Timeout,
             FilterConditionCollapse, RepeatTimeFilter, RepeatTimeFilterCollapse, FilterTime, RepeatQuantityFilter,
             RepeatQuantityFilterCollapse, FilterQuantity, RepeatCodeFilter, NGEnableFilter, CodeCountFilter,
             CodeCountFilterCollapse, CodeCountMin, CodeCountMax, CodeLengthLimit, CodeLengthLimitCollapse, CodeLength,
             DesignationStart, DesignationStartCollapse, DesignationStartStr, DesignationEnd, DesignationEndCollapse,
             DesignationEndStr, MustContain, MustContainCollapse, MustContainStr, CannotContain, CannotContainCollapse,
             CannotContainStr, CharFormat, CharFormatCollapse, CharFormatIndex, SortOrder, OneCodeLevelEnable,
             OneCodeLevelStandard, TwoCodeLevelEnable, TwoCodeLevelStandard)
KAVRIN_XENUM(SampleClassifierKey, SampleRois, ConfidenceThreshold, NeedCrop, IsRunningCrop, NeedTrain, NeedRun,
             ResigteredSamples)
KAVRIN_XENUM(DecodeKey, AllDecode, DecodeType, DecodeTimeoutMs, DecodeEnable, TwoDMinPpm, TwoDAspectRatio,
             TwoDSkewAngle, TwoDPolarity, TwoDMirrorType, FormatEnable, FormatProgram, FormatNGEnable, FormatNGProgram,
             RoiConfig, RoiLeftTopX, RoiLeftTopY, RoiWidth, RoiHeight, RoiBisUse, ScriptFilter, Enable, RepeatTime,
             Time, RepeatCount, Count, CodeLength, Min, Max, SpecificHead, HeadString, SpecificTail, TailString,
             MustContain, ContainString, MustNotContain, NotContainString, OffsetCount, StringType, ScriptFilterString,
             NG_Output)
KAVRIN_XENUM(AlgKey, AlgType, AlgParam, AlgLevel, needTrian, needRun, ToolType, Extend1, Extend2, needCrop)
KAVRIN_XENUM(AlgParamKey, Train_params, Run_params, train_roi, exclude_rois, run_roi, target_roi, pattern_roi, roi_type,
             FeatureNum, Angle, Scale, Contrast, FeatureFieldSize, DownSampleFactor, NumToFind, ScoreThreshold,
             PatternPath, PatternImgPath, ImagePath, ImageData, Sensitivity, Similarity, roi_shape_type, StartX, StartY,
             EndX, EndY, RoiWidth, RoiHeight, PointList)
KAVRIN_XENUM(CoordinateSystem, Image, Robotic, Physical, Fixture, Template, None)
KAVRIN_XENUM(AngleRangeKey, Angle_start, Angle_end, Angle_step)
KAVRIN_XENUM(ScaleRangeKey, Scale_start, Scale_end, Scale_step)
KAVRIN_XENUM(ThresholdKey, KeySimilarity, KeySensitivity, KeyLeftCounter, KeyRightCounter, KeyLeftGrey, KeyRightGrey,
             KeyClsThreshold, KeyLinearThreshold, KeyEdgeThreshold, KeyScoreThreshold, KeyAreaLow, KeyAreaHigh,
             KeyCircularityThreshold, KeyOcrThreshold, keyLeftEdgeThreshold, keyRightEdgeThreshold, KeyTargetNumLow,
             KeyTargetNumHigh, KeyLeftDiameter, KeyRightDiameter, KeyLeftColor, KeyRightColor, KeyMultiClsThreshold)
KAVRIN_XENUM(ParamWidgetType, SingleSliderInt, DoubleSlider, SingleSliderFloat, NumberWidget)
KAVRIN_XENUM(ContrastMode, weak_contrast, strong_contrast)
KAVRIN_XENUM(StrengthLevel, None, Weak, Middle, Strong, Most)

} // namespace XEnum
