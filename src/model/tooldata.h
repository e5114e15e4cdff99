// Record of one vision tool: every parameter of every tool type, its ROIs and sub-blocks.
#pragma once

#include "model/ocrdata.h"
#include "model/roidata.h"
#include "model/scancodedata.h"

#include <QJsonObject>
#include <QString>

namespace XStruct {

// Each keyed member bears the name of its key in the tool object. The spare*
// members have no key: conversions never touch them.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): in the order of the keys; one record a tool
struct ToolData
{
    // Identity, pattern and matching
    QString Uuid;
    QString Name;
    quint32 Time = 0; // seconds since 1970-01-01 UTC; written as decimal text
    qint32 Level = 0;
    qint32 Type = 0; // XEnum::ToolType
    QString PatternPath;
    QString PatternMd5;
    QString PatternRawData; // written, never read back
    qint32 Sensitivity = 80;
    qint32 Sensitivity_ = 80;
    qint32 Similarity = 80;
    qint32 AngleStart = -10;
    qint32 AngleEnd = 10;
    qint32 CounterConditionLeft = 1;
    qint32 CounterConditionRight = 10;
    qint32 CounterSearchMax = 100;
    qint32 spareSearchMax = 255;
    XStruct::RoiDataList RoiDataList;

    // Areas and circles
    qint32 AreaLow = 1;
    qint32 AreaHigh = 1000000000;
    qint32 AllAreaLow = 1;
    qint32 AllAreaHigh = 10000000;
    qint32 StraightLow = 0;
    qint32 StraightHigh = 100;
    qint32 CircleRangeLow = 0;
    qint32 CircleRangeHigh = 9999;
    qint32 CircleRadiusLow = 0;
    qint32 CircleRadiusHigh = 9999;
    double CircleDiameterLow = 0.0;
    double CircleDiameterHigh = 9999.0;
    qint32 DiameterValidateMode = 0;
    bool CircularityValidateMode = false;
    double CircularityThreshold = 0.0;

    // Edges, grey range, edge pairs
    qint32 Polarity = 2;
    qint32 EdgeDetection = 3;
    qint32 GrayLow = 0;
    qint32 GrayHigh = 255;
    qint32 FilterResult = 1;
    qint32 spareFilter1 = 0;
    qint32 spareFilter2 = 0;
    qint32 Timeout = 2000;
    qint32 OutputType = 0;
    qint32 spareOutput1 = 8;
    qint32 spareOutput2 = 8;
    qint32 LinearThreshold = 20;
    qint32 EdgeThreshold = 10;
    qint32 PolarityEdgePairFirst = 2;
    qint32 PolarityEdgePairSecond = 2;
    qint32 EdgePairSelectMode = 0;
    double EdgePairDistanceRangeMin = 0.0;
    double EdgePairDistanceRangeMax = 10000.0;
    double EdgePairAngleMin = 0.0;
    double EdgePairAngleMax = 90.0;
    bool AdaptParamEnable = false;
    bool AdaptLineParamEnable = false;

    // Circle measurement and calipers
    qint32 TransitionWidth = 4;
    double RadiusError = 1.0;
    qint32 FindMode = 0;
    double CenterX = 0.0;
    double CenterY = 0.0;
    qint32 FirstTransition = 0;
    qint32 SecondTransition = 0;
    qint32 WidthLow = 0;
    qint32 WidthHigh = 9999;
    qint32 RotateAngle = 10;
    qint32 Smoothness = 5;
    qint32 FitMode = 0;
    qint32 SelectionMode = 0;
    qint32 CaliperWidth = 10;
    qint32 CaliperNum = 10;
    qint32 LimitedError = 0;
    qint32 AngleThreshold = 0;

    // Blob processing
    qint32 AreaCount = 0;
    qint32 BoundaryMode = 0;
    bool ReverseFlag = false;
    qint32 MorphType = 0;
    qint32 MorphSize = 3;
    qint32 TargetNumLow = 0;
    qint32 TargetNumHigh = 0;
    qint32 OperationType = 0;
    qint32 OperationSize = 3;
    bool UseMainImage = true;
    qint32 AbsAreaLow = 0;
    qint32 AbsAreaHigh = 0;
    bool HReverse = false;
    qint32 PickCount = 0;
    bool MergeBlobFlag = false;
    qint32 BlobDistance = 1;

    // Detection and position reference
    qint32 ModeType = 0;
    qint32 FollowAngleLow = -45;
    qint32 FollowAngleHigh = 45;
    qint32 PerformMode = 0;
    qint32 OverlapRatio = 0;
    qint32 DetectNum = 0;
    qint32 DetectType = 0;
    qint32 DistanceThreshold = 0;
    qint32 RunMode = 0;
    qint32 ClsThreshold = 50;
    bool IncreaseCircle = false;
    bool DecreaseCircle = false;
    double OffsetX = 0.0;
    double OffsetY = 0.0;
    QString XToolUuid;
    QString YToolUuid;
    QString AngleToolUuid;
    double BenchmarkX = 0.0;
    double BenchmarkY = 0.0;
    double BenchmarkAngle = 0.0;

    // Correction mask and user matching parameters
    qint32 spareRefInt1 = 1;
    bool spareRefFlag1 = false;
    qint32 spareRefInt2 = 128;
    bool spareRefFlag2 = false;
    qint32 spareRefInt3 = 0;
    qint32 spareRefInt4 = 90;
    qint32 MaskWidth = 0;
    qint32 MaskHeight = 0;
    QString CorrMaskData; // base64 of MaskWidth x MaskHeight bytes, one per pixel
    QString CorrMaskMd5;
    QString CorrMaskPath;
    QJsonObject TraincvMat; // read, never written
    qint32 spareTrainInt1 = 50;
    qint32 spareTrainInt2 = 50;
    qint32 spareTrainInt3 = 0;
    QString spareTrainText;
    qint32 spareTrainInt4 = 2;
    qint32 spareTrainInt5 = 10;
    bool CustomParamsEnable = false;
    bool IgnorePolarityEnable = false;
    qint32 PassLevelCount = 0;
    qint32 ScoreThreshold = 80;
    double FixBenchmarkX = -1.0;
    double FixBenchmarkY = -1.0;
    double FixBenchmarkAngle = -1.0;

    // Width measurement and edge presence
    qint32 WidthRecognitionStrategy = 0;
    qint32 WidthThresholdLeft = 80;
    qint32 WidthThresholdRight = 120;
    qint32 WidthEdgeAdjustIndex = 0;
    qint32 WidthEdgeAdjustValue = 0;
    double WidthEdgeValue = 0.0;
    qint32 WidthEdgeSensitivityLevel = 1;
    qint32 edgeStrategy = 0;

    OcrData ocrData;
    ScanCodeData scanCodeData;

    // Circle edge of the circle presence tool
    qint32 DetectStrategy = 0;
    qint32 CircleEdgeType = 0;
    qint32 CircleEdgeSensitivity = 80;
    qint32 RadiusRangeLow = 0;
    qint32 RadiusRangeHigh = 200;
    qint32 RadiusThresholdLow = 80;
    qint32 RadiusThresholdHigh = 120;
    double TargetRadius = 0.0;
    bool GetSmaller = false;
    bool GetLarger = false;

    // Sample classifier (keys stand directly in the tool object)
    qint32 ConfidenceThreshold = 50;
    QJsonObject SampleRois;
    bool NeedCrop = false;
    bool IsRunningCrop = false;
    bool NeedTrain = false;
    bool NeedRun = false;
    QJsonObject ResigteredSamples;

    // Colour
    qint32 HLow = 0;
    qint32 HHigh = 0;
    qint32 SLow = 0;
    qint32 SHigh = 0;
    qint32 VLow = 0;
    qint32 VHigh = 0;
    bool Reverse = false;
    qint32 AllLowArea = 80;
    qint32 AllHighArea = 120;
    bool UseVThreshold = false;
    qint32 Strategy = 0;
    qint32 H = 0;
    qint32 S = 0;
    qint32 V = 0;
};

using ToolDataList = QVector<ToolData>;

} // namespace XStruct
