// ROI list writing and reading: geometry per shape code, flags, polygons, list order.
#include "model/roidata_json.h"

#include <QJsonDocument>
#include <QMetaType>

#include <gtest/gtest.h>

namespace {

using Slots = std::array<double, XStruct::RoiData::ShapeParamCount>;

// Fills the fields with values other than their defaults, apart from isExclude, so a field lost in
// JSON is visible. The polygon and all slots are set whatever the shape, which leaves it to the
// writer to pick the part that belongs to the shape code.
XStruct::RoiData sampleRoi(qint32 shape)
{
    XStruct::RoiData roi;
    roi.algType = "FigureLocate";
    roi.isSearchArea = true;
    roi.isOcrResult = true;
    roi.isMultiClsRoi = true;
    roi.text = "label";
    roi.showText = false;
    roi.hasHandles = false;
    roi.drawnAsSearchArea = true;
    roi.shape = shape;
    roi.polygon = { QPointF(1.5, 2), QPointF(3, 4) };
    // Slot i holds i + 1, so a written number tells which slot it came from: "RoiHeight" 4 is slot
    // 3.
    for (size_t i = 0; i < roi.shapeParams.size(); ++i)
        roi.shapeParams[i] = double(i + 1);
    return roi;
}

std::string compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

TEST(RoiDataJson, writesAndReadsTheGeometryOfEveryShapeCode)
{
    // These five keys are expected for each shape code, even for those that have no geometry.
    const QJsonObject flags { { "AlgType", "FigureLocate" },
                              { "IsSearchArea", true },
                              { "IsExclude", false },
                              { "IsOCRResult", true },
                              { "IsMultiClsRoi", true } };
    const QJsonArray points { QJsonObject { { "PointX", 1.5 }, { "PointY", 2 } },
                              QJsonObject { { "PointX", 3 }, { "PointY", 4 } } };
    struct Case
    {
        qint32 shape;
        QJsonObject geometry; // what the object carries beyond the flags
        // Differs from shape for codes that are written without "Shape": the reader then falls
        // back to 0.
        qint32 shapeAfter;
        // Slots not listed in a case are zero, which is also what the reader must leave in slots
        // the shape does not use.
        Slots slotsAfter;
        bool keepsPolygon;
    };
    // The same key can mean a different slot in another shape: "RoiWidth" is slot 2 for shape 0
    // but slot 8 for shape 2, and "AngleDegree" is slot 4 for shape 0 but slot 2 for shape 7.
    // Shape 8 writes no angle, yet its "CrossLen" stays in slot 3, so slot 2 comes back as 0.
    const std::vector<Case> cases = {
        { 0,
          { { "Shape", 0 },
            { "RoiLeftTopX", 1 },
            { "RoiLeftTopY", 2 },
            { "RoiWidth", 3 },
            { "RoiHeight", 4 },
            { "AngleDegree", 5 } },
          0,
          { 1, 2, 3, 4, 5 },
          false },
        { 1, { { "Shape", 1 }, { "CenterX", 1 }, { "CenterY", 2 }, { "Radius", 3 } }, 1, { 1, 2, 3 }, false },
        { 2,
          { { "Shape", 2 },
            { "StartX", 1 },
            { "StartY", 2 },
            { "EndX", 3 },
            { "EndY", 4 },
            { "StartCenterX", 5 },
            { "StartCenterY", 6 },
            { "EndCenterX", 7 },
            { "EndCenterY", 8 },
            { "RoiWidth", 9 },
            { "RoiHeight", 10 } },
          2,
          { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 },
          false },
        { 3, { { "Shape", 3 }, { "Polygons", points } }, 3, {}, true },
        { 4,
          { { "Shape", 4 }, { "RoiLeftTopX", 1 }, { "RoiLeftTopY", 2 }, { "RoiWidth", 3 }, { "RoiHeight", 4 } },
          4,
          { 1, 2, 3, 4 },
          false },
        { 5, {}, 0, {}, false }, // Ring: no "Shape", reads back as RotatedRect
        { 6, {}, 0, {}, false }, // Point
        { 7,
          { { "Shape", 7 }, { "CenterX", 1 }, { "CenterY", 2 }, { "AngleDegree", 3 }, { "CrossLen", 4 } },
          7,
          { 1, 2, 3, 4 },
          false },
        { 8, { { "Shape", 8 }, { "CenterX", 1 }, { "CenterY", 2 }, { "CrossLen", 4 } }, 8, { 1, 2, 0, 4 }, false },
        { 9, {}, 0, {}, false }, // None
        { 42, {}, 0, {}, false }, // outside the code range
        { -1, {}, 0, {}, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape));
        QJsonObject expected = flags;
        for (auto it = c.geometry.begin(); it != c.geometry.end(); ++it)
            expected.insert(it.key(), it.value());
        const QJsonObject written = XStruct::roiDataToJson(sampleRoi(c.shape));
        EXPECT_EQ(compact(written), compact(expected));

        bool changed = false;
        const XStruct::RoiData back = XStruct::roiDataFromJson(written, changed);
        // Holds for shapes without geometry too, because the algorithm type and three of the flags
        // differ from a new record.
        EXPECT_TRUE(changed);
        EXPECT_EQ(back.shape, c.shapeAfter);
        EXPECT_EQ(back.shapeParams, c.slotsAfter);
        // Only shape 3 carries points; for the others the sample polygon is dropped on writing.
        EXPECT_EQ(back.polygon.size(), c.keepsPolygon ? 2 : 0);
        EXPECT_EQ(back.algType, "FigureLocate");
        EXPECT_TRUE(back.isSearchArea && !back.isExclude && back.isOcrResult && back.isMultiClsRoi);
        // Never serialised: back to defaults.
        EXPECT_TRUE(back.text.isEmpty() && back.showText && back.hasHandles && !back.drawnAsSearchArea);
    }
}

// Reading accepts more than writing produces: the writer leaves "AngleDegree" out for shape 8, but
// when present it fills slot 2. "Radius" belongs to shape 1 and would use the same slot there; for
// shape 8 it must not overwrite the 30. The missing "CenterY" reads as 0.
TEST(RoiDataJson, readsCrossAngleWhenPresentAndIgnoresForeignSlots)
{
    bool changed = false;
    const XStruct::RoiData cross = XStruct::roiDataFromJson(
        QJsonObject { { "Shape", 8 }, { "CenterX", 1 }, { "AngleDegree", 30 }, { "CrossLen", 40 }, { "Radius", 9 } },
        changed);
    EXPECT_EQ(cross.shapeParams, (Slots { 1, 0, 30, 40 }));

    const XStruct::RoiData unknown
        = XStruct::roiDataFromJson(QJsonObject { { "Shape", 42 }, { "CenterX", 3 }, { "RoiWidth", 4 } }, changed);
    // The unknown code itself is kept although no geometry is read for it. Writing such an ROI
    // leaves out "Shape", so a further read gives 0.
    EXPECT_EQ(unknown.shape, 42);
    EXPECT_EQ(unknown.shapeParams, Slots {});
}

TEST(RoiDataJson, addsOnePointPerPolygonEntry)
{
    bool changed = false;
    const XStruct::RoiData roi = XStruct::roiDataFromJson(
        QJsonObject { { "Shape", 3 },
                      { "Polygons", QJsonArray { QJsonObject(), QJsonObject { { "PointX", 5 } }, 7 } } },
        changed);
    // Three entries give three points, so positions match the array: the empty object and the 7
    // both become (0, 0), and a missing "PointY" becomes 0.
    EXPECT_EQ(roi.polygon, (QVector<QPointF> { QPointF(0, 0), QPointF(5, 0), QPointF(0, 0) }));

    XStruct::RoiData empty;
    empty.shape = 3;
    // An empty polygon is written as an empty array; the key is not left out.
    EXPECT_EQ(XStruct::roiDataToJson(empty).value("Polygons"), QJsonArray());
}

// A new record marks an unset type with the single character U+FFFF, which is distinct from an
// empty text. An absent key keeps the marker. A key with the wrong type gives an empty text, and
// since that differs from the marker it counts as a change.
TEST(RoiDataJson, keepsUnsetAlgTypeMarkerOnlyWhenKeyIsAbsent)
{
    bool changed = false;
    const XStruct::RoiData absent = XStruct::roiDataFromJson(QJsonObject { { "Shape", 0 } }, changed);
    EXPECT_EQ(absent.algType, QString(QChar(0xFFFF)));
    EXPECT_EQ(absent.algType.size(), 1);
    EXPECT_FALSE(changed);

    const XStruct::RoiData number = XStruct::roiDataFromJson(QJsonObject { { "AlgType", 7 } }, changed);
    EXPECT_TRUE(number.algType.isEmpty());
    EXPECT_TRUE(changed);
}

TEST(RoiDataJson, listKeepsOrderAndReadsOddValuesAsEmptyOrDefault)
{
    XStruct::RoiDataList list;
    // The codes are deliberately neither ascending nor descending, so any sorting would show.
    // Shape 3 is included because it alone brings its polygon back.
    for (qint32 shape : { 4, 1, 3 })
        list.append(sampleRoi(shape));
    list[1].algType = "CircleLocate";
    bool changed = false;
    const XStruct::RoiDataList back = XStruct::roiDataListFromJson(XStruct::roiDataListToJson(list), changed);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[0].shape, 4);
    EXPECT_EQ(back[1].algType, "CircleLocate");
    EXPECT_EQ(back[2].polygon, list[2].polygon);

    EXPECT_EQ(XStruct::roiDataListToJson({}), QJsonArray());
    changed = false;
    // Undefined is what QJsonObject::value() gives for a missing key, so a caller can pass the
    // looked-up value on unchecked. A single object in place of an array also gives an empty list.
    EXPECT_TRUE(XStruct::roiDataListFromJson(QJsonValue(QJsonValue::Undefined), changed).isEmpty());
    EXPECT_TRUE(XStruct::roiDataListFromJson(QJsonObject { { "Shape", 1 } }, changed).isEmpty());
    EXPECT_FALSE(changed);

    // Entries that are not objects are not skipped; each gives a default ROI, which keeps the
    // count and the positions.
    const XStruct::RoiDataList odd = XStruct::roiDataListFromJson(QJsonArray { 5, "x" }, changed);
    ASSERT_EQ(odd.size(), 2);
    EXPECT_EQ(odd[0].shape, 0);
    EXPECT_EQ(odd[0].algType, QString(QChar(0xFFFF)));
}

// The flag tells whether some entry holds a value other than its default, not whether entries were
// read. Two empty objects give a list of two and leave it false; one "RoiWidth" of 5 in the last
// list is enough to raise it.
TEST(RoiDataJson, entriesHoldingOnlyDefaultsLeaveTheChangedFlagDown)
{
    const struct
    {
        const char *name;
        QJsonArray list;
        int size;
    } cases[] = {
        { "empty objects", QJsonArray { QJsonObject(), QJsonObject() }, 2 },
        { "default values", QJsonArray { QJsonObject { { "Shape", 0 }, { "IsExclude", false }, { "RoiWidth", 0 } } },
          1 },
        { "not objects", QJsonArray { 5, "x" }, 2 },
    };
    for (const auto &c : cases) {
        bool changed = false;
        const XStruct::RoiDataList list = XStruct::roiDataListFromJson(c.list, changed);
        EXPECT_EQ(list.size(), c.size) << c.name;
        EXPECT_FALSE(changed) << c.name;
    }
    bool changed = false;
    XStruct::roiDataListFromJson(QJsonArray { QJsonObject(), QJsonObject { { "RoiWidth", 5 } } }, changed);
    EXPECT_TRUE(changed);
}

TEST(RoiDataJson, registersQueuedSignalTypeNames)
{
    XStruct::registerRoiDataMetaTypes();
    // Comparing with qMetaTypeId shows that the name, written with its namespace, leads to this
    // very type and not merely to some known one.
    EXPECT_EQ(QMetaType::type("XStruct::RoiData"), qMetaTypeId<XStruct::RoiData>());
    EXPECT_EQ(QMetaType::type("XStruct::RoiDataList"), qMetaTypeId<XStruct::RoiDataList>());
}
