// OCR block writing and reading: key set, defaults, entry lists, unserialised members.
#include "model/ocrdata_json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Builds OCR blocks, passes them through ocrDataToJson and ocrDataFromJson, and compares the
// results as compact JSON text or member by member. The cases separate three kinds of input: an
// absent block, which gives the defaults; a value of the wrong type, which is converted; and a
// list entry of the wrong type, which becomes a default entry. The reader also reports through a
// flag whether what it read differs from the defaults, and several tests check that flag beside
// the data.
std::string compact(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted, so equal contents give equal text whatever the order of
    // insertion, and a mismatch prints readably.
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

XStruct::OcrData readOcr(const QJsonValue &value, bool &changed)
{
    // Cleared before the reader runs, so a true set by a caller cannot leak into the result.
    changed = false;
    return XStruct::ocrDataFromJson(value, changed);
}

} // namespace

TEST(OcrDataJson, writesDefaultBlockWithItsTwelveKeys)
{
    // The keys are matched letter by letter, so their spelling, "Simimarity" and
    // "TempleateInfoList" included, is part of the stored format.
    const QJsonObject expected { { "Simimarity", 50 },
                                 { "ContentType", 0 },
                                 { "ReadLines", 1 },
                                 { "OCRResult", QJsonObject() },
                                 { "RegisteredSamples", QJsonObject() },
                                 { "OnOfflineTestImage", QJsonObject() },
                                 { "OCRTestModel", 0 },
                                 { "IsAddSample", false },
                                 { "Timeout", 2000 },
                                 { "JudgmentParamList", QJsonArray() },
                                 { "TempleateInfoList", QJsonArray() },
                                 { "FileInfoList", QJsonArray() } };
    EXPECT_EQ(compact(XStruct::ocrDataToJson(XStruct::OcrData())), compact(expected));
}

TEST(OcrDataJson, readsAbsentOrOddBlockAsDefaults)
{
    // An absent key, a number and an array: none is an object, and each must read as a default
    // block with the flag down.
    for (const QJsonValue &value : { QJsonValue(QJsonValue::Undefined), QJsonValue(3), QJsonValue(QJsonArray()) }) {
        bool changed = true;
        const XStruct::OcrData ocr = readOcr(value, changed);
        EXPECT_EQ(compact(XStruct::ocrDataToJson(ocr)), compact(XStruct::ocrDataToJson(XStruct::OcrData())));
        EXPECT_FALSE(changed);
    }
}

TEST(OcrDataJson, roundTripKeepsSerialisedMembersAndResetsTheOthers)
{
    // The values differ from the defaults, for example 70 against 50 and 900 against 2000, so a
    // member that is lost on the way shows up.
    XStruct::OcrData ocr;
    ocr.Simimarity = 70;
    ocr.ContentType = 2;
    ocr.ReadLines = 3;
    ocr.OCRResult = { { "text", "AB" } };
    ocr.RegisteredSamples = { { "SampleArray", QJsonArray { QJsonObject { { "label", "A" } } } } };
    ocr.OnOfflineTestImage = { { "rows", 1 }, { "cols", 1 }, { "imageData", QJsonArray { 4 } } };
    ocr.OCRTestModel = 1;
    ocr.IsAddSample = true;
    ocr.Timeout = 900;
    XStruct::OcrJudgmentParam judgment;
    judgment.ContentLengthCheckEnable = true;
    judgment.ContentLengthMin = 4;
    judgment.ContentLengthMax = 8;
    judgment.ContentRex = "^[A-Z]+$";
    judgment.IdentifyType = 2;
    judgment.DateMatch = "yyyyMMdd";
    judgment.MasterDate = "20240101";
    judgment.UseSystemDate = true;
    judgment.DateDiffer = -3;
    judgment.DateLocation = "tail";
    // A default entry comes first and the filled one second, so the checks at index 1 also show
    // that order is kept.
    ocr.JudgmentParamList = { XStruct::OcrJudgmentParam(), judgment };
    // The values are given by position, so reordering the members of OcrTemplateInfo would change
    // their meaning here. The last one is AngleDegree.
    ocr.TempleateInfoList = { XStruct::OcrTemplateInfo { "7", 1.5, 2.5, 10, 20, -30 } };
    ocr.FileInfoList = { XStruct::OcrFileInfo { "/usr/scanner/a.bin", "md5", "cmF3" } };
    // Client-only members
    ocr.ContentLengthCheckEnable = true;
    // These members share names with those of OcrJudgmentParam but sit on the block itself. They
    // are set so that the test can show they are not written.
    ocr.ContentLengthMin = 5;
    ocr.ContentLengthMax = 6;
    ocr.ContentRex = "x";
    ocr.IdentifyType = 4;
    ocr.DateMatch = ocr.MasterDate = ocr.DateLocation = "d";
    ocr.UseSystemDate = true;
    ocr.DateDiffer = 9;
    ocr.spareText = "spare";

    const QJsonObject written = XStruct::ocrDataToJson(ocr);
    // Still twelve keys, although the block's own check members and spareText are filled. An entry
    // of JudgmentParamList does write its ten members.
    EXPECT_EQ(written.size(), 12);
    EXPECT_EQ(written.value("JudgmentParamList").toArray().at(1).toObject().size(), 10);
    EXPECT_FALSE(written.value("FileInfoList").toArray().at(0).toObject().contains("FileRaw"));

    bool changed = false;
    const XStruct::OcrData back = readOcr(written, changed);
    EXPECT_TRUE(changed);
    // Comparing rewritten text finds whatever was lost in reading, but cannot see members the
    // writer leaves out; those are checked one by one below.
    EXPECT_EQ(compact(XStruct::ocrDataToJson(back)), compact(written));
    ASSERT_EQ(back.JudgmentParamList.size(), 2);
    EXPECT_EQ(back.JudgmentParamList[1].DateDiffer, -3);
    EXPECT_EQ(back.JudgmentParamList[1].ContentRex, "^[A-Z]+$");
    ASSERT_EQ(back.FileInfoList.size(), 1);
    EXPECT_EQ(back.FileInfoList[0].FilePath, "/usr/scanner/a.bin");
    // FileRaw held text before writing. It is left out of the JSON, so it comes back empty while
    // the path survives.
    EXPECT_TRUE(back.FileInfoList[0].FileRaw.isEmpty());
    EXPECT_EQ(back.TempleateInfoList[0].AngleDegree, -30);

    const XStruct::OcrData defaults;
    EXPECT_EQ(back.ContentLengthCheckEnable, defaults.ContentLengthCheckEnable);
    // The block had 5 and 6 here; the result is the default 2 and 10, not a leftover from the
    // original.
    EXPECT_EQ(back.ContentLengthMin, 2);
    EXPECT_EQ(back.ContentLengthMax, 10);
    EXPECT_TRUE(back.ContentRex.isEmpty() && back.DateMatch.isEmpty() && back.MasterDate.isEmpty()
                && back.DateLocation.isEmpty() && back.spareText.isEmpty());
    EXPECT_EQ(back.IdentifyType, 0);
    EXPECT_FALSE(back.UseSystemDate);
    EXPECT_EQ(back.DateDiffer, 0);
}

TEST(OcrDataJson, readsEveryListElementAsOneEntryOfDefaultsWhenOdd)
{
    bool changed = false;
    // Odd elements are not skipped: 1, 2 and {} give three default judgment entries, and the null
    // gives one template entry. Positions therefore still match the JSON.
    const XStruct::OcrData ocr
        = readOcr(QJsonObject { { "JudgmentParamList", QJsonArray { 1, 2, QJsonObject() } },
                                { "TempleateInfoList", QJsonArray { QJsonValue() } },
                                { "FileInfoList", QJsonArray { QJsonObject { { "FileRaw", "cmF3" } } } } },
                  changed);
    ASSERT_EQ(ocr.JudgmentParamList.size(), 3);
    for (const XStruct::OcrJudgmentParam &p : ocr.JudgmentParamList) {
        EXPECT_FALSE(p.ContentLengthCheckEnable);
        EXPECT_EQ(p.ContentLengthMin, 2);
        EXPECT_EQ(p.ContentLengthMax, 10);
        EXPECT_TRUE(p.ContentRex.isEmpty());
    }
    ASSERT_EQ(ocr.TempleateInfoList.size(), 1);
    EXPECT_TRUE(ocr.TempleateInfoList[0].Label.isEmpty());
    ASSERT_EQ(ocr.FileInfoList.size(), 1);
    EXPECT_EQ(ocr.FileInfoList[0].FileRaw, "cmF3"); // read when present
    // Raised by FileRaw, the one value here that differs from its default.
    EXPECT_TRUE(changed);
}

TEST(OcrDataJson, listEntriesHoldingOnlyDefaultsLeaveTheChangedFlagDown)
{
    bool changed = true;
    const XStruct::OcrData ocr = readOcr(
        QJsonObject { { "JudgmentParamList", QJsonArray { QJsonObject(), QJsonObject { { "ContentLengthMin", 2 } } } },
                      { "TempleateInfoList", QJsonArray { QJsonObject { { "Label", "" } } } },
                      { "FileInfoList", QJsonArray { 7 } } },
        changed);
    // The lists are longer than the default empty ones, yet the flag stays down. It follows the
    // values inside the entries, not the number of entries.
    EXPECT_EQ(ocr.JudgmentParamList.size(), 2);
    EXPECT_EQ(ocr.TempleateInfoList.size(), 1);
    EXPECT_EQ(ocr.FileInfoList.size(), 1);
    EXPECT_FALSE(changed);

    // One member away from its default, a RoiWidth of 3, is enough to raise the flag.
    readOcr(QJsonObject { { "TempleateInfoList", QJsonArray { QJsonObject { { "RoiWidth", 3 } } } } }, changed);
    EXPECT_TRUE(changed);
}

TEST(OcrDataJson, convertsWronglyTypedScalars)
{
    bool changed = false;
    const XStruct::OcrData ocr = readOcr(QJsonObject { { "Simimarity", "60" },
                                                       { "ReadLines", 2.5 },
                                                       { "OCRResult", QJsonArray() },
                                                       { "IsAddSample", 1 },
                                                       { "Timeout", QJsonValue() } },
                                         changed);
    // A key that is present with the wrong type reads as 0, not as the default 50 an absent key
    // would give. The same goes for 2.5, which is no whole number, and for the null Timeout, which
    // gives 0 instead of 2000.
    EXPECT_EQ(ocr.Simimarity, 0);
    EXPECT_EQ(ocr.ReadLines, 0);
    EXPECT_TRUE(ocr.OCRResult.isEmpty());
    EXPECT_FALSE(ocr.IsAddSample);
    EXPECT_EQ(ocr.Timeout, 0);
    // The zeros count as changes because they differ from the defaults 50, 1 and 2000.
    EXPECT_TRUE(changed);
}
