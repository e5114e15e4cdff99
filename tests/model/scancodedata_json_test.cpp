// Code-reading block writing and reading: 64 keys, defaults, texts and round trip.
#include "model/scancodedata_json.h"
#include "model/xenum_tools.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

// Checks the JSON form of ScanCodeData in both directions. Writing a default record shows the key
// set and the start values; reading an object in which every value was altered, then writing it
// again, shows that values land in the right members. The last test separates an absent block,
// which keeps the start values, from a present key of the wrong type, which does not. The reader
// reports differences through a flag the caller owns and resets.
TEST(ScanCodeDataJson, writesAllVocabularyKeysWithTheirDefaults)
{
    const QJsonObject written = XStruct::scanCodeDataToJson(XStruct::ScanCodeData());
    EXPECT_EQ(written.size(), 64);
    // The count alone would still pass if one key were replaced by another, so the names are also
    // checked against the ScanCodeKey enum.
    for (int32_t key : XEnum::valueList<XEnum::ScanCodeKey>())
        EXPECT_TRUE(written.contains(XEnum::toQString(XEnum::ScanCodeKey(key)))) << key;

    const QJsonObject nonZero {
        { "QR", true },
        { "OneCodeMaxCount", 1 },
        { "TwoCodeMaxCount", 1 },
        { "CodeCountRangeMin", 1 },
        { "CodeCountRangeMax", 5 },
        { "Timeout", 2000 },
        { "RepeatTimeFilterCollapse", true },
        { "FilterTime", 30 },
        { "RepeatQuantityFilterCollapse", true },
        { "FilterQuantity", 1 },
        { "CodeCountFilterCollapse", true },
        { "CodeCountMin", 1 },
        { "CodeCountMax", 200 },
        { "CodeLengthLimitCollapse", true },
        { "DesignationStartCollapse", true },
        { "DesignationEndCollapse", true },
        { "MustContainCollapse", true },
        { "CannotContainCollapse", true },
        { "CharFormatCollapse", true },
    };
    // These keys must hold empty text. A key in neither this list nor nonZero must be false or 0,
    // so a new key with another default has to be entered above.
    const QStringList texts
        = { "CodeLength", "DesignationStartStr", "DesignationEndStr", "MustContainStr", "CannotContainStr" };
    for (auto it = written.begin(); it != written.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        if (nonZero.contains(it.key()))
            EXPECT_EQ(it.value(), nonZero.value(it.key()));
        else if (texts.contains(it.key()))
            EXPECT_EQ(it.value(), QJsonValue(""));
        else
            EXPECT_TRUE(it.value() == QJsonValue(false) || it.value() == QJsonValue(0));
    }
}

TEST(ScanCodeDataJson, readsEveryKeyIntoItsOwnMember)
{
    // Each value is altered but keeps its JSON type. With 64 keys the numbers run within 100 to
    // 163, which meets none of the defaults (0, 1, 5, 30, 200, 2000), and the index makes them
    // distinct, so two swapped number members would be noticed.
    QJsonObject changedObject = XStruct::scanCodeDataToJson(XStruct::ScanCodeData());
    const QStringList keys = changedObject.keys();
    for (int i = 0; i < keys.size(); ++i) {
        const QJsonValue v = changedObject.value(keys[i]);
        if (v.isBool())
            changedObject.insert(keys[i], !v.toBool());
        else if (v.isString())
            changedObject.insert(keys[i], "t" + QString::number(i));
        else
            changedObject.insert(keys[i], 100 + i);
    }
    bool changed = false;
    const XStruct::ScanCodeData scan = XStruct::scanCodeDataFromJson(changedObject, changed);
    EXPECT_TRUE(changed);
    // Comparing whole objects covers the keys in one step: a value read into the wrong member
    // comes back under the wrong key.
    EXPECT_EQ(XStruct::scanCodeDataToJson(scan), changedObject);
    EXPECT_FALSE(scan.QR);
    EXPECT_TRUE(scan.DM);
}

TEST(ScanCodeDataJson, readsCodeLengthOnlyAsTextAndAbsentBlockAsDefaults)
{
    bool changed = false;
    EXPECT_EQ(XStruct::scanCodeDataFromJson(QJsonObject { { "CodeLength", "12" } }, changed).CodeLength, "12");
    EXPECT_TRUE(XStruct::scanCodeDataFromJson(QJsonObject { { "CodeLength", 12 } }, changed).CodeLength.isEmpty());

    // Reset because the reads above share the flag and may have raised it.
    changed = false;
    const XStruct::ScanCodeData absent = XStruct::scanCodeDataFromJson(QJsonValue(QJsonValue::Undefined), changed);
    EXPECT_TRUE(absent.QR);
    EXPECT_EQ(absent.CodeCountMax, 200);
    EXPECT_FALSE(changed);

    // A present value of the wrong type becomes false or 0, not the start value: QR starts as true
    // and FilterTime as 30, yet they read as false and 0. That difference raises the flag.
    const XStruct::ScanCodeData odd = XStruct::scanCodeDataFromJson(
        QJsonObject { { "QR", "true" }, { "FilterTime", 2.5 }, { "qr", false } }, changed);
    EXPECT_FALSE(odd.QR);
    EXPECT_EQ(odd.FilterTime, 0);
    EXPECT_TRUE(changed);
}
