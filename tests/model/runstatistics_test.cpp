// Run statistics: nesting, decimal-text counts and the fallbacks for malformed values.
#include "model/runstatistics.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Feeds JSON arrays to parseRunStatistics and checks the vector it fills level by level: projects
// hold templates, and templates hold tools and measures. A small helper turns literal JSON text
// into the array the parser takes, so a test can state its input in place. Together the tests fix
// three rules: counts come from decimal text, a malformed part falls back to start values without
// losing its record, and records left in the output vector by earlier work do not survive a call.
QJsonArray parseArray(const char *json)
{
    // Text that is not valid JSON, or whose root is not an array, gives an empty array here, so a
    // slip in a literal shows up as a failed size check rather than a crash.
    return QJsonDocument::fromJson(json).array();
}

} // namespace

TEST(RunStatistics, readsProjectsTemplatesToolsAndMeasures)
{
    // The counts are texts because a JSON number is held as a double, which cannot keep
    // 18446744073709551615 (2^64 - 1) exactly. The five costs run from 11 to 15 so that two
    // swapped members would show. The second project, tool and measure are nearly bare to cover
    // absent keys beside full ones.
    const QJsonArray input = parseArray(R"([{
        "Uuid": "p1", "NgCount": "3", "TotalCount": "18446744073709551615",
        "TemplateResList": [{
            "Uuid": "t1", "OK": true, "NgCount": "1", "TotalCount": "9",
            "ToolResList": [{
                "Uuid": "tool1", "NgCount": "2", "TotalCount": "5", "OK": true,
                "Cost": {"TotalCost": 11, "AlgorCost": 12, "AlgorAllCost": 13, "CaptureCost": 14, "BaseImgCost": 15},
                "CurrentScoreTimes": {"Score": 80, "Times": "4"},
                "ScoreTimesList": [{"Score": 70, "Times": "1"}, {"Score": 90, "Times": "18446744073709551615"}]
            }, {"Uuid": "tool2"}],
            "MeaResList": [{"Uuid": "m1", "MeasureType": 2, "MeasureName": "距离", "Success": true},
                           {"MeasureType": 2.5}]
        }]
    }, {"Uuid": "p2"}])");

    QVector<ProjectRes> out;
    parseRunStatistics(out, input);
    // The size checks before an index are ASSERT, not EXPECT: the lines below would otherwise read
    // past the end of a short list.
    ASSERT_EQ(out.size(), 2);
    const ProjectRes &p = out[0];
    EXPECT_EQ(p.uuid, "p1");
    EXPECT_EQ(p.ngCount, 3u);
    EXPECT_EQ(p.totalCount, std::numeric_limits<quint64>::max());
    ASSERT_EQ(p.templateResList.size(), 1);
    const TemplateRes &t = p.templateResList[0];
    EXPECT_EQ(t.uuid, "t1");
    EXPECT_TRUE(t.ok);
    EXPECT_EQ(t.ngCount, 1u);
    EXPECT_EQ(t.totalCount, 9u);
    ASSERT_EQ(t.toolResList.size(), 2);
    const ToolRes &tool = t.toolResList[0];
    EXPECT_EQ(tool.uuid, "tool1");
    EXPECT_EQ(tool.ngCount, 2u);
    EXPECT_EQ(tool.totalCount, 5u);
    EXPECT_TRUE(tool.ok);
    EXPECT_EQ(tool.cost.totalCost, 11);
    EXPECT_EQ(tool.cost.algorCost, 12);
    EXPECT_EQ(tool.cost.algorAllCost, 13);
    EXPECT_EQ(tool.cost.captureCost, 14);
    EXPECT_EQ(tool.cost.baseImgCost, 15);
    EXPECT_EQ(tool.currentScoreTimes.score, 80);
    EXPECT_EQ(tool.currentScoreTimes.times, 4u);
    ASSERT_EQ(tool.scoreTimesList.size(), 2);
    EXPECT_EQ(tool.scoreTimesList[0].score, 70);
    EXPECT_EQ(tool.scoreTimesList[1].times, std::numeric_limits<quint64>::max());

    // A tool without "Cost" and scores keeps the start values.
    const ToolRes &bare = t.toolResList[1];
    EXPECT_EQ(bare.uuid, "tool2");
    EXPECT_EQ(bare.cost.totalCost + bare.cost.algorCost + bare.cost.algorAllCost + bare.cost.captureCost
                  + bare.cost.baseImgCost,
              0);
    EXPECT_TRUE(bare.scoreTimesList.isEmpty());

    ASSERT_EQ(t.measureResultList.size(), 2);
    EXPECT_EQ(t.measureResultList[0].uuid, "m1");
    EXPECT_EQ(t.measureResultList[0].measureType, 2);
    EXPECT_EQ(t.measureResultList[0].measureName, "距离");
    EXPECT_TRUE(t.measureResultList[0].success);
    EXPECT_EQ(t.measureResultList[1].measureType, 0); // 2.5 is not an integer

    EXPECT_EQ(out[1].uuid, "p2");
    EXPECT_TRUE(out[1].templateResList.isEmpty());
}

TEST(RunStatistics, readsCountsOnlyFromDecimalText)
{
    // Text "42" gives 42, while the number 42 gives 0, as do trailing letters, empty text, null,
    // an array and a missing key. The largest 64-bit value is accepted; one more overflows and
    // gives 0 instead of wrapping or stopping at the maximum.
    const struct
    {
        const char *json;
        quint64 expected;
    } cases[] = {
        { R"({"NgCount": "42"})", 42 },
        { R"({"NgCount": 42})", 0 },
        { R"({"NgCount": "4x"})", 0 },
        { R"({"NgCount": ""})", 0 },
        { R"({"NgCount": "18446744073709551615"})", std::numeric_limits<quint64>::max() },
        { R"({"NgCount": "18446744073709551616"})", 0 },
        { R"({"NgCount": null})", 0 },
        { R"({"NgCount": ["1"]})", 0 },
        { R"({})", 0 },
    };
    for (const auto &c : cases) {
        QVector<ProjectRes> out;
        parseRunStatistics(out, QJsonArray { QJsonDocument::fromJson(c.json).object() });
        ASSERT_EQ(out.size(), 1);
        // The JSON text is printed on failure, since the loop would not otherwise tell which row
        // failed.
        EXPECT_EQ(out[0].ngCount, c.expected) << c.json;
    }
}

TEST(RunStatistics, malformedPartsGiveStartValuesNotFewerRecords)
{
    // Non-object elements still give one record each; lists of the wrong JSON type read as empty.
    const QJsonArray input = parseArray(R"([7, "x", null, {"Uuid": 5, "TemplateResList": {"Uuid": "t"}},
        {"TemplateResList": [3, {"OK": "true", "ToolResList": "no", "MeaResList": [[]]}]}])");
    QVector<ProjectRes> out;
    parseRunStatistics(out, input);
    ASSERT_EQ(out.size(), 5);
    // Records 0 to 3 come from 7, "x", null and the object whose Uuid is a number and whose
    // template list is an object.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(out[i].uuid.isEmpty()) << i;
        EXPECT_TRUE(out[i].templateResList.isEmpty()) << i;
    }
    // The number 3 counts as a template too, so the real template is at index 1. Its "OK" is the
    // text "true", which is not a boolean and reads as false, and the inner [] of MeaResList still
    // gives one measure.
    ASSERT_EQ(out[4].templateResList.size(), 2);
    const TemplateRes &t = out[4].templateResList[1];
    EXPECT_FALSE(t.ok);
    EXPECT_TRUE(t.toolResList.isEmpty());
    ASSERT_EQ(t.measureResultList.size(), 1);
    EXPECT_TRUE(t.measureResultList[0].uuid.isEmpty());
}

TEST(RunStatistics, emptyArrayClearsEarlierRecords)
{
    // Three records are put in first; with an empty vector the check would pass even if nothing
    // were cleared.
    QVector<ProjectRes> out(3);
    parseRunStatistics(out, QJsonArray());
    EXPECT_TRUE(out.isEmpty());
}
