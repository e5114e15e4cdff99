// ROI shape factory: refused records and their error lines, item classes, size limits, colours and arrows.
#include "imageview/circleroi.h"
#include "imageview/controlitem.h"
#include "imageview/crossroi.h"
#include "imageview/polygonroi.h"
#include "imageview/rectangleroi.h"
#include "imageview/roishapefactory.h"
#include "support/collecting_destination.h"

#include "roitestscene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <memory>

namespace {

// Checks what the ROI shape factory builds from a record, without a scene or view: items are
// created, inspected and deleted on the spot. Each test starts with a fresh logger that writes
// into m_log, so refusals can be matched against the text they log. create() hands a record to the
// factory, and errorLines() runs a batch of such calls and returns the error lines they caused.
// Because errorLines() ends by destroying the logger, it has to be the last logging step of a
// test.
class RoiShapeFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The logger is a process-wide singleton, so an instance left by earlier code would keep
        // its own destinations and level. Destroying it first makes the test start clean.
        QsLogging::Logger::destroyInstance();
        QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
        QsLogging::Logger::instance().addDestination(m_log);
    }
    void TearDown() override { QsLogging::Logger::destroyInstance(); }

    // The error lines logged while fn runs.
    template<typename Fn> QStringList errorLines(Fn fn)
    {
        // Drops lines logged earlier in the same test, for example by items created before this
        // call.
        m_log->lines.clear();
        fn();
        // Ends logging before the lines are read. m_log outlives the logger because the fixture
        // shares its ownership. A second call in the same test would collect nothing, as the
        // destination is attached only in SetUp().
        QsLogging::Logger::destroyInstance();
        return m_log->lines.filter(QStringLiteral("ERROR"));
    }

    std::unique_ptr<BaseRoi> create(const XStruct::RoiData &r)
    {
        // The caller owns the new item; no scene takes it over here, so the unique_ptr deletes it.
        // A refused record gives a null pointer.
        return std::unique_ptr<BaseRoi>(factory.createRoi(r.shape, r));
    }

    RoiShapeFactory factory;
    std::shared_ptr<kavrin::test::CollectingDestination> m_log
        = std::make_shared<kavrin::test::CollectingDestination>();
};

} // namespace

TEST_F(RoiShapeFactoryTest, refusesTooSmallAndNonFiniteRecordsWithAnErrorLine)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Code 3 takes its geometry from the polygon field, so the list of numbers stays empty.
    XStruct::RoiData twoVertices = roiRecord(3, {});
    twoVertices.polygon = { { 0, 0 }, { 10, 10 } };
    XStruct::RoiData infiniteVertex = roiRecord(3, {});
    infiniteVertex.polygon = { { 0, 0 }, { 10, 10 }, { inf, 5 } };
    // A rectangle is refused when both sides are under 20 (19 and 19.9), a circle under radius 10
    // (9.9), a polygon with two vertices, and shapes with a NaN or infinite number. Rows three and
    // four have a good size of 100 by 100 and fail by x or by angle alone, so their expected text
    // shows only valid numbers.
    const struct
    {
        XStruct::RoiData record;
        const char *line;
    } refused[] = {
        { roiRecord(0, { 10, 10, 19, 19.9, 0 }), "invalid rectange! Width= 19 height= 19.9" },
        { roiRecord(4, { 10, 10, nan, 100, 0 }), "invalid rectange! Width= nan height= 100" },
        { roiRecord(0, { inf, 10, 100, 100, 0 }), "invalid rectange! Width= 100 height= 100" },
        { roiRecord(0, { 10, 10, 100, 100, nan }), "invalid rectange! Width= 100 height= 100" },
        { roiRecord(1, { 100, 100, 9.9 }), "invalid Shape_Circle! radius= 9.9" },
        { roiRecord(1, { nan, 100, 50 }), "invalid Shape_Circle! radius= 50" },
        { twoVertices, "invalid Shape_Polygon! size= 2" },
        { infiniteVertex, "invalid Shape_Polygon! size= 3" },
        { roiRecord(7, { 100, 100, nan, 200 }), "invalid Shape_Cross!" },
        { roiRecord(8, { 100, inf, 0, 200 }), "invalid Shape_Cross!" },
    };
    const QStringList lines = errorLines([&] {
        for (const auto &c : refused)
            EXPECT_EQ(create(c.record), nullptr) << c.line;
    });
    // One line per refused record, in table order. The count is asserted first so that the index
    // below stays inside both lists.
    ASSERT_EQ(lines.size(), int(std::size(refused)));
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].contains(QLatin1String(refused[i].line))) << lines[i].toStdString();
}

TEST_F(RoiShapeFactoryTest, picksTheItemClassAndSizeLimitByCode)
{
    // One side of at least 20 is enough: 10 by 30 is accepted, while 19 by 19.9 is refused.
    auto narrow = create(roiRecord(0, { 10, 10, 10, 30, 0 }));
    ASSERT_NE(dynamic_cast<RectangleRoi *>(narrow.get()), nullptr);
    EXPECT_EQ(narrow->minSize(), 20);
    EXPECT_EQ(narrow->maxSize(), 2147483647);
    EXPECT_TRUE(narrow->isOutOfSizeRange()); // no resize keeps a side below 20; moving stays possible

    // Both sides are under 20 here, yet the record is accepted because it is an OCR result.
    XStruct::RoiData ocr = roiRecord(0, { 10, 10, 8, 12, 0 });
    ocr.isOcrResult = true;
    EXPECT_NE(create(ocr), nullptr);

    auto rotated = create(roiRecord(0, { 10, 10, 100, 30, 0 }));
    EXPECT_TRUE(static_cast<RectangleRoi *>(rotated.get())->isRotatable());
    EXPECT_EQ(rotated->controlItems().size(), 9);
    XStruct::RoiData bare = roiRecord(0, { 10, 10, 100, 30, 0 });
    bare.hasHandles = false;
    EXPECT_TRUE(create(bare)->controlItems().isEmpty());
    auto axis = create(roiRecord(4, { 10, 10, 100, 30, 25 }));
    EXPECT_FALSE(static_cast<RectangleRoi *>(axis.get())->isRotatable());
    // Records hold degrees and getAngle() gives radians: 25 becomes about 0.436.
    EXPECT_NEAR(axis->getAngle(), 25 * M_PI / 180, 1e-12); // drawn turned all the same

    // Radius 10 lies exactly on the limit and passes.
    auto circle = create(roiRecord(1, { 100, 100, 10 }));
    ASSERT_NE(dynamic_cast<CircleRoi *>(circle.get()), nullptr);
    EXPECT_EQ(circle->minSize(), 10);

    XStruct::RoiData three = roiRecord(3, {});
    three.polygon = { { 0, 0 }, { 10, 10 }, { 0, 10 } };
    auto polygon = create(three);
    ASSERT_NE(dynamic_cast<PolygonRoi *>(polygon.get()), nullptr);
    // One control item for each of the three vertices plus one at index 0, so vertex i has handle
    // i + 1.
    EXPECT_EQ(polygon->controlItems().size(), 4);

    auto rotatableCross = create(roiRecord(7, { 50, 50, 0, 200 }));
    EXPECT_TRUE(static_cast<CrossRoi *>(rotatableCross.get())->isRotatable());
    EXPECT_EQ(rotatableCross->controlItems().size(), 2);
    auto fixedCross = create(roiRecord(8, { 50, 50, 0, 200 }));
    EXPECT_FALSE(static_cast<CrossRoi *>(fixedCross.get())->isRotatable());

    // A null item alone does not tell a refusal from an unknown code; the missing error line does.
    const QStringList lines = errorLines([&] {
        for (int code : { 2, 5, 6, 9, 10, -1 })
            EXPECT_EQ(create(roiRecord(code, { 10, 10, 100, 100, 0 })), nullptr) << code;
    });
    EXPECT_TRUE(lines.isEmpty()); // codes without an item class are not errors
}

TEST_F(RoiShapeFactoryTest, coloursFollowTheRecordsKind)
{
    // Starts from a plain rectangle record and lets the lambda change it, so each row states only
    // what differs from the defaults.
    const auto with = [](auto change) {
        XStruct::RoiData r = roiRecord(0, { 10, 10, 100, 100, 0 });
        change(r);
        return r;
    };
    // The OCR flag decides first: green with text, red without, and the default orange when
    // showText is off, even if isSearchArea is set as well. Without OCR, the search, exclude and
    // drawnAsSearchArea flags share one blue.
    const struct
    {
        XStruct::RoiData record;
        const char *colour;
    } rows[] = {
        { with([](auto &r) { r.isOcrResult = true, r.text = QStringLiteral("A"); }), "#009933" },
        { with([](auto &r) { r.isOcrResult = true; }), "#ff0000" },
        { with([](auto &r) { r.isOcrResult = true, r.showText = false, r.isSearchArea = true; }), "#FA7F14" },
        { with([](auto &r) { r.isSearchArea = true; }), "#006DB2" },
        { with([](auto &r) { r.isExclude = true; }), "#006DB2" },
        { with([](auto &r) { r.drawnAsSearchArea = true; }), "#006DB2" },
        { with([](auto &) {}), "#FA7F14" },
    };
    for (const auto &row : rows) {
        EXPECT_EQ(RoiShapeFactory::roiColor(row.record), QColor(QLatin1String(row.colour))) << row.colour;
        auto item = create(row.record);
        EXPECT_EQ(item->style().mainColor, QColor(QLatin1String(row.colour)));
        // The second colour is derived from the main one with lighter(150), and the handles are
        // drawn in it, so a change of the main colour reaches them too.
        EXPECT_EQ(item->style().secondColor, item->style().mainColor.lighter(150));
        EXPECT_EQ(item->controlItems()[1]->color(), item->style().secondColor);
    }
}

TEST_F(RoiShapeFactoryTest, arrowsOnlyForLineAndEdgeToolsNeverOnExcludeAreas)
{
    // Tool name, exclude flag and OCR flag decide together. CharIdentify has arrows by itself but
    // loses them on an OCR result, and the exclude flag takes them away even from ShapeFindLine.
    const struct
    {
        const char *algType;
        bool exclude;
        bool ocr;
        bool arrows;
    } rows[] = {
        { "ShapeFindLine", false, false, true },       { "LineCorrect", false, false, true },
        { "EdgeHasOrNot", false, false, true },        { "EdgeCounter", false, false, true },
        { "MultiClassification", false, false, true }, { "CharIdentify", false, false, true },
        { "CharIdentify", false, true, false },        { "ShapeFindLine", true, false, false },
        { "FigureDetect", false, false, false },
    };
    for (const auto &row : rows) {
        XStruct::RoiData r = roiRecord(0, { 100, 100, 200, 80, 0 });
        r.algType = QLatin1String(row.algType);
        r.isExclude = row.exclude;
        r.isOcrResult = row.ocr;
        auto item = create(r);
        EXPECT_EQ(item->showEdgeLines(), row.arrows) << row.algType << row.exclude << row.ocr;
        EXPECT_EQ(item->edgeLines().size(), row.arrows ? 2 : 0) << row.algType;
    }
    XStruct::RoiData line = roiRecord(0, { 100, 100, 200, 80, 0 });
    line.algType = QStringLiteral("ShapeFindLine");
    auto item = create(line);
    // The lines run left to right along the top and bottom sides: x ends at 100 + 200 = 300, and
    // the second y is 100 + 80 = 180.
    EXPECT_EQ(item->edgeLines()[0], QLine(100, 100, 300, 100));
    EXPECT_EQ(item->edgeLines()[1], QLine(100, 180, 300, 180));
}
