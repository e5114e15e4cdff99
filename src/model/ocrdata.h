// Character-identification (OCR) settings block of a tool and its entry records.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QVector>

namespace XStruct {

// Judgment settings of one text line.
struct OcrJudgmentParam
{
    bool ContentLengthCheckEnable = false;
    qint32 ContentLengthMin = 2;
    qint32 ContentLengthMax = 10;
    QString ContentRex;
    qint32 IdentifyType = 0;
    QString DateMatch;
    QString MasterDate;
    bool UseSystemDate = false;
    qint32 DateDiffer = 0;
    QString DateLocation;
};

// One template character box: top-left corner, size and rotation in degrees.
struct OcrTemplateInfo
{
    QString Label;
    double RoiLeftTopX = 0.0;
    double RoiLeftTopY = 0.0;
    double RoiWidth = 0.0;
    double RoiHeight = 0.0;
    double AngleDegree = 0.0;
};

// One file of the OCR tool; FileRaw is read but never written.
struct OcrFileInfo
{
    QString FilePath;
    QString FileMd5;
    QString FileRaw;
};

// The OCR block every tool record carries. The members between
// ContentLengthCheckEnable and DateLocation that have no key in the JSON form
// travel only inside the client.
struct OcrData
{
    bool ContentLengthCheckEnable = false;
    qint32 Simimarity = 50;
    qint32 ContentType = 0;
    qint32 ReadLines = 1;
    qint32 ContentLengthMin = 2;
    qint32 ContentLengthMax = 10;
    QString ContentRex;
    qint32 IdentifyType = 0;
    QString DateMatch;
    QString MasterDate;
    bool UseSystemDate = false;
    qint32 DateDiffer = 0;
    QString DateLocation;
    QJsonObject OCRResult;
    QJsonObject RegisteredSamples; // {"SampleArray": [{"label", "image"}...]}
    QJsonObject OnOfflineTestImage; // image matrix object
    qint32 OCRTestModel = 0;
    bool IsAddSample = false;
    QVector<OcrJudgmentParam> JudgmentParamList;
    QVector<OcrTemplateInfo> TempleateInfoList;
    QVector<OcrFileInfo> FileInfoList;
    QString spareText; // never serialised
    qint32 Timeout = 2000;
};

} // namespace XStruct
