// OCR settings block <-> JSON ("OcrData" of a tool object).
#include "model/ocrdata_json.h"

#include "core/utils_json.h"
#include "model/listlimits.h"
#include "model/tooljson_keys.h"

#include <QJsonArray>

namespace XStruct {

namespace {

QJsonObject judgmentToJson(const OcrJudgmentParam &p)
{
    return QJsonObject { { OCR_KEY(ContentLengthCheckEnable), p.ContentLengthCheckEnable },
                         { OCR_KEY(ContentLengthMin), p.ContentLengthMin },
                         { OCR_KEY(ContentLengthMax), p.ContentLengthMax },
                         { OCR_KEY(ContentRex), p.ContentRex },
                         { OCR_KEY(IdentifyType), p.IdentifyType },
                         { OCR_KEY(DateMatch), p.DateMatch },
                         { OCR_KEY(MasterDate), p.MasterDate },
                         { OCR_KEY(UseSystemDate), p.UseSystemDate },
                         { OCR_KEY(DateDiffer), p.DateDiffer },
                         { OCR_KEY(DateLocation), p.DateLocation } };
}

OcrJudgmentParam judgmentFromJson(const QJsonValue &value, bool &changed)
{
    const QJsonObject o = value.toObject();
    OcrJudgmentParam p;
    Utils::updateBoolFromJson(o, OCR_KEY(ContentLengthCheckEnable), p.ContentLengthCheckEnable, changed);
    Utils::updateIntFromJson(o, OCR_KEY(ContentLengthMin), p.ContentLengthMin, changed);
    Utils::updateIntFromJson(o, OCR_KEY(ContentLengthMax), p.ContentLengthMax, changed);
    Utils::updateStringFromJson(o, OCR_KEY(ContentRex), p.ContentRex, changed);
    Utils::updateIntFromJson(o, OCR_KEY(IdentifyType), p.IdentifyType, changed);
    Utils::updateStringFromJson(o, OCR_KEY(DateMatch), p.DateMatch, changed);
    Utils::updateStringFromJson(o, OCR_KEY(MasterDate), p.MasterDate, changed);
    Utils::updateBoolFromJson(o, OCR_KEY(UseSystemDate), p.UseSystemDate, changed);
    Utils::updateIntFromJson(o, OCR_KEY(DateDiffer), p.DateDiffer, changed);
    Utils::updateStringFromJson(o, OCR_KEY(DateLocation), p.DateLocation, changed);
    return p;
}

QJsonObject templateInfoToJson(const OcrTemplateInfo &t)
{
    return QJsonObject { { OCR_KEY(Label), t.Label },
                         { OCR_KEY(RoiLeftTopX), t.RoiLeftTopX },
                         { OCR_KEY(RoiLeftTopY), t.RoiLeftTopY },
                         { OCR_KEY(RoiWidth), t.RoiWidth },
                         { OCR_KEY(RoiHeight), t.RoiHeight },
                         { OCR_KEY(AngleDegree), t.AngleDegree } };
}

OcrTemplateInfo templateInfoFromJson(const QJsonValue &value, bool &changed)
{
    const QJsonObject o = value.toObject();
    OcrTemplateInfo t;
    Utils::updateStringFromJson(o, OCR_KEY(Label), t.Label, changed);
    Utils::updateDoubleFromJson(o, OCR_KEY(RoiLeftTopX), t.RoiLeftTopX, changed);
    Utils::updateDoubleFromJson(o, OCR_KEY(RoiLeftTopY), t.RoiLeftTopY, changed);
    Utils::updateDoubleFromJson(o, OCR_KEY(RoiWidth), t.RoiWidth, changed);
    Utils::updateDoubleFromJson(o, OCR_KEY(RoiHeight), t.RoiHeight, changed);
    Utils::updateDoubleFromJson(o, OCR_KEY(AngleDegree), t.AngleDegree, changed);
    return t;
}

QJsonObject fileInfoToJson(const OcrFileInfo &f)
{
    return QJsonObject { { OCR_KEY(FilePath), f.FilePath }, { OCR_KEY(FileMd5), f.FileMd5 } };
}

OcrFileInfo fileInfoFromJson(const QJsonValue &value, bool &changed)
{
    const QJsonObject o = value.toObject();
    OcrFileInfo f;
    Utils::updateStringFromJson(o, OCR_KEY(FilePath), f.FilePath, changed);
    Utils::updateStringFromJson(o, OCR_KEY(FileMd5), f.FileMd5, changed);
    Utils::updateStringFromJson(o, OCR_KEY(FileRaw), f.FileRaw, changed);
    return f;
}

template<typename T, typename ToJson> QJsonArray listToJson(const QVector<T> &list, ToJson toJson)
{
    QJsonArray array;
    for (const T &entry : list)
        array.append(toJson(entry));
    return array;
}

// Every array entry yields one record; a value that is not an array, or one longer than limit, gives none.
template<typename T, typename FromJson>
QVector<T> listFromJson(const QJsonValue &value, FromJson fromJson, bool &changed, int limit, const char *what)
{
    const QJsonArray array = value.toArray();
    QVector<T> list;
    if (!listWithinLimit(array, limit, what))
        return list;
    list.reserve(array.size());
    for (const QJsonValue &entry : array)
        list.append(fromJson(entry, changed));
    return list;
}

} // namespace

QJsonObject ocrDataToJson(const OcrData &ocr)
{
    QJsonObject o;
    o.insert(OCR_KEY(Simimarity), ocr.Simimarity);
    o.insert(OCR_KEY(ContentType), ocr.ContentType);
    o.insert(OCR_KEY(ReadLines), ocr.ReadLines);
    o.insert(OCR_KEY(OCRResult), ocr.OCRResult);
    o.insert(OCR_KEY(RegisteredSamples), ocr.RegisteredSamples);
    o.insert(OCR_KEY(OnOfflineTestImage), ocr.OnOfflineTestImage);
    o.insert(OCR_KEY(OCRTestModel), ocr.OCRTestModel);
    o.insert(OCR_KEY(IsAddSample), ocr.IsAddSample);
    o.insert(OCR_KEY(Timeout), ocr.Timeout);
    o.insert(OCR_KEY(JudgmentParamList), listToJson(ocr.JudgmentParamList, judgmentToJson));
    o.insert(OCR_KEY(TempleateInfoList), listToJson(ocr.TempleateInfoList, templateInfoToJson));
    o.insert(OCR_KEY(FileInfoList), listToJson(ocr.FileInfoList, fileInfoToJson));
    return o;
}

OcrData ocrDataFromJson(const QJsonValue &value, bool &changed)
{
    const QJsonObject o = value.toObject();
    OcrData ocr;
    Utils::updateIntFromJson(o, OCR_KEY(Simimarity), ocr.Simimarity, changed);
    Utils::updateIntFromJson(o, OCR_KEY(ContentType), ocr.ContentType, changed);
    Utils::updateIntFromJson(o, OCR_KEY(ReadLines), ocr.ReadLines, changed);
    Utils::updateObjectFromJson(o, OCR_KEY(OCRResult), ocr.OCRResult, changed);
    Utils::updateObjectFromJson(o, OCR_KEY(RegisteredSamples), ocr.RegisteredSamples, changed);
    Utils::updateObjectFromJson(o, OCR_KEY(OnOfflineTestImage), ocr.OnOfflineTestImage, changed);
    Utils::updateIntFromJson(o, OCR_KEY(OCRTestModel), ocr.OCRTestModel, changed);
    Utils::updateBoolFromJson(o, OCR_KEY(IsAddSample), ocr.IsAddSample, changed);
    Utils::updateIntFromJson(o, OCR_KEY(Timeout), ocr.Timeout, changed);
    ocr.JudgmentParamList = listFromJson<OcrJudgmentParam>(o.value(OCR_KEY(JudgmentParamList)), judgmentFromJson,
                                                           changed, MaxOcrJudgmentLines, "JudgmentParamList");
    ocr.TempleateInfoList = listFromJson<OcrTemplateInfo>(o.value(OCR_KEY(TempleateInfoList)), templateInfoFromJson,
                                                          changed, MaxOcrCharacterBoxes, "TempleateInfoList");
    ocr.FileInfoList = listFromJson<OcrFileInfo>(o.value(OCR_KEY(FileInfoList)), fileInfoFromJson, changed,
                                                 MaxOcrSampleFiles, "FileInfoList");
    return ocr;
}

} // namespace XStruct
