// Tool conditions, the tool protocol registry and output states in their lower-case JSON form.
#include "model/outputstate.h"
#include "model/toolprotocol.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks how tool conditions and output states turn into JSON and back, and how a state becomes
// display text. Tools are written and read by protocol objects looked up by type number in
// toolProtocolMap. A state keeps its tools in a map by name; without posts it writes them as a
// single post, and with posts each post lists the names it uses. Most of the state checks run from
// a table of cases through one parameterised test, which writes a state, turns it into text,
// parses it again and hands both ends to the case's own checks.
QJsonObject parse(const char *text)
{
    // Text that does not parse gives an empty object and no error, so a typo in a test string
    // would look like missing keys.
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

ToolAttrData tool(const QString &name, int type, bool enable)
{
    ToolAttrData data;
    data.toolName = name;
    data.toolUuid = "{u-" + name + "}";
    data.type = type;
    data.exceptStatus = 1;
    // 2.75 and -4.5 are exact in binary, so they can be compared for equality after a trip through
    // JSON.
    data.range0 = 2.75;
    data.range1 = -4.5;
    data.mode = 3;
    data.useAttr = true;
    data.enable = enable;
    return data;
}

TEST(ToolProtocolRegistry, holdsTheTwentyEightToolTypes)
{
    // The numbers 1 to 30 without 6 and 17 make 28, which agrees with the gaps checked below.
    EXPECT_EQ(toolProtocolMap.size(), 28);
    for (int missing : { 0, 6, 17, 31, 32, 33 })
        EXPECT_FALSE(toolProtocolMap.contains(missing)) << missing;
    for (int present : { 7, 15, 30 })
        EXPECT_NE(toolProtocolMap.value(present), nullptr) << present;
}

TEST(ToolProtocol, roundTripsEveryFieldButAttrItems)
{
    ToolAttrData data = tool("T1", 3, true);
    // Filled only to show that it is not written: the object has nine keys, and the expected
    // record below has this list cleared.
    data.attrItems = QStringList { "x", "y" };
    BaseToolProtocol *protocol = toolProtocolMap.value(3);
    const QJsonObject object = protocol->toJson(data);

    EXPECT_EQ(object.size(), 9);
    EXPECT_DOUBLE_EQ(object.value("range0").toDouble(), 2.75);
    EXPECT_EQ(object.value("tool_name").toString(), "T1");
    EXPECT_EQ(object.value("except_status").toInt(), 1);

    ToolAttrData expected = data;
    expected.attrItems.clear();
    EXPECT_EQ(protocol->fromProtocol(object), expected);
}

TEST(ToolProtocol, readsWrongTypesAsDefaults)
{
    // QMap is ordered by key, so this is the protocol with the lowest type number.
    BaseToolProtocol *protocol = toolProtocolMap.first();
    EXPECT_EQ(protocol->fromProtocol(QJsonObject()), ToolAttrData());
    // Each wrong value falls back to an empty or zero one: 3.5 is not a whole number, 3e10 does
    // not fit an int, 1 is not a bool and "2" is not a number. The valid "enable" shows that bad
    // neighbours do not stop the reading.
    const ToolAttrData data = protocol->fromProtocol(
        parse(R"({"tool_name": 12, "type": 3.5, "mode": 3e10, "useAttr": 1, "range0": "2", "enable": true})"));
    EXPECT_TRUE(data.toolName.isEmpty());
    EXPECT_EQ(data.type, 0);
    EXPECT_EQ(data.mode, 0);
    EXPECT_FALSE(data.useAttr);
    EXPECT_EQ(data.range0, 0.0);
    EXPECT_TRUE(data.enable);
}

// One case: a state to write, checks on the written object, and the state read back.
struct StateCase
{
    const char *name;
    // Held as a function, so the state is built when its test runs and not while the table is
    // initialised.
    std::function<OutputStateData()> make;
    std::function<void(const QJsonObject &)> checkWritten;
    std::function<void(const OutputStateData &original, const OutputStateData &read)> checkRead;
};

// GoogleTest finds this overload through the namespace of StateCase, so the two must stay
// together. Without it a failing case would be printed as raw bytes.
void PrintTo(const StateCase &c, std::ostream *os)
{
    *os << c.name;
}

// Empty because it only carries the parameter; its name ties TEST_P to the instantiation below.
class OutputStateProtocol : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(OutputStateProtocol, writesAndReadsBack)
{
    const StateCase &c = GetParam();
    const OutputStateData state = c.make();
    const QJsonObject written = state.toProtocol();
    // A failed ASSERT inside these functions leaves only the function, so the reading half of the
    // test still runs.
    c.checkWritten(written);
    // Through text, as the state travels to the device and back.
    const QJsonObject reparsed = QJsonDocument::fromJson(QJsonDocument(written).toJson()).object();
    OutputStateData read;
    // fromProtocol fills the object it is called on and also returns it, and the two must agree.
    const OutputStateData copy = read.fromProtocol(reparsed);
    EXPECT_EQ(copy, read);
    c.checkRead(state, read);
}

OutputStateData flatState()
{
    OutputStateData state;
    state.stName = "S";
    state.stateDefs = "defs";
    state.spe = ";";
    state.combinType = 2;
    state.outputEn = true;
    // Inserted as B, then A; the map sorts by name, so A is written first.
    state.toolAttrs.insert("B", tool("B", 4, true));
    state.toolAttrs.insert("A", tool("A", 15, true));
    // This post must not reach the JSON, because pstEnable is not set. The written post has
    // pst_type 0, not 5.
    OutputStatePost ignored;
    ignored.pstType = 5;
    state.postList.append(ignored);
    return state;
}

OutputStateData postState()
{
    OutputStateData state;
    state.stName = "P";
    state.pstEnable = true;
    state.combinType = 3;
    // Disabled on purpose: a tool named by a post is written in full even so, while the flat form
    // writes {} in its place.
    state.toolAttrs.insert("A", tool("A", 1, false));
    state.toolAttrs.insert("B", tool("B", 2, true));
    OutputStatePost first;
    // Posts hold only names; the data comes from toolAttrs. The order B, A is not the map's order
    // and must be kept.
    first.toolsList = QStringList { "B", "A" };
    first.pstType = 2;
    first.range0 = 1.5;
    first.range1 = 9.25;
    first.okng = 1;
    first.measureAttrs = { 4, 7 };
    OutputStatePost second;
    second.toolsList = QStringList { "A" };
    state.postList = { first, second };
    return state;
}

const StateCase stateCases[] = {
    { "flatStateWritesOnePostWithToolsInNameOrder", flatState,
      [](const QJsonObject &o) {
          const QJsonArray posts = o.value("post_list").toArray();
          ASSERT_EQ(posts.size(), 1);
          const QJsonObject post = posts.at(0).toObject();
          EXPECT_EQ(post.value("combin_type").toInt(), 2);
          EXPECT_EQ(post.value("pst_type").toInt(), 0);
          EXPECT_TRUE(post.value("range0").isDouble());
          EXPECT_FALSE(post.contains("okng"));
          EXPECT_FALSE(post.contains("measure_attr"));
          const QJsonArray tools = post.value("tools_list").toArray();
          ASSERT_EQ(tools.size(), 2);
          EXPECT_EQ(tools.at(0).toObject().value("tool_name").toString(), "A");
          EXPECT_EQ(tools.at(1).toObject().value("tool_name").toString(), "B");
          EXPECT_EQ(o.value("state_defs").toString(), "defs");
          EXPECT_TRUE(o.value("outputEn").toBool());
      },
      [](const OutputStateData &original, const OutputStateData &read) {
          // The single post was only a wrapper for the tools, so reading puts them into toolAttrs
          // and leaves postList empty.
          EXPECT_TRUE(read.postList.isEmpty());
          EXPECT_EQ(read.toolAttrs, original.toolAttrs);
          EXPECT_EQ(read.combinType, 2);
          EXPECT_EQ(read.spe, ";");
          EXPECT_TRUE(read.outputEn);
      } },
    { "flatStateWritesDisabledToolAsEmptyObject",
      [] {
          OutputStateData state = flatState();
          state.toolAttrs["A"].enable = false;
          return state;
      },
      [](const QJsonObject &o) {
          const QJsonArray tools = o.value("post_list").toArray().at(0).toObject().value("tools_list").toArray();
          // The disabled tool keeps its place as {}, so there are still two elements.
          ASSERT_EQ(tools.size(), 2);
          EXPECT_TRUE(tools.at(0).toObject().isEmpty());
      },
      [](const OutputStateData &original, const OutputStateData &read) {
          // The {} carries no name or usable type, so it is read as a default record under the
          // empty key. The record for A does not survive the round trip.
          EXPECT_EQ(read.toolAttrs.keys(), (QStringList { "", "B" }));
          EXPECT_EQ(read.toolAttrs.value(""), ToolAttrData());
          EXPECT_EQ(read.toolAttrs.value("B"), original.toolAttrs.value("B"));
      } },
    { "postStateWritesEveryListedToolAndCombinTypeInEachPost", postState,
      [](const QJsonObject &o) {
          const QJsonArray posts = o.value("post_list").toArray();
          ASSERT_EQ(posts.size(), 2);
          // The combination type belongs to the state but is stored in the posts, so each one
          // repeats it.
          for (const QJsonValue &post : posts)
              EXPECT_EQ(post.toObject().value("combin_type").toInt(), 3);
          const QJsonObject first = posts.at(0).toObject();
          const QJsonArray tools = first.value("tools_list").toArray();
          ASSERT_EQ(tools.size(), 2);
          EXPECT_EQ(tools.at(1).toObject().value("tool_name").toString(), "A");
          EXPECT_FALSE(tools.at(1).toObject().value("enable").toBool());
          EXPECT_EQ(first.value("measure_attr").toArray(), (QJsonArray { 4, 7 }));
          EXPECT_EQ(first.value("okng").toInt(), 1);
      },
      [](const OutputStateData &original, const OutputStateData &read) { EXPECT_EQ(read, original); } },
    { "postStateWritesUnknownNameAsEmptyObject",
      [] {
          OutputStateData state = postState();
          // No tool of this name is in toolAttrs, so {} is written and the name comes back as an
          // empty string.
          state.postList[1].toolsList = QStringList { "missing" };
          return state;
      },
      [](const QJsonObject &o) {
          const QJsonArray tools = o.value("post_list").toArray().at(1).toObject().value("tools_list").toArray();
          ASSERT_EQ(tools.size(), 1);
          EXPECT_TRUE(tools.at(0).toObject().isEmpty());
      },
      [](const OutputStateData &, const OutputStateData &read) {
          ASSERT_EQ(read.postList.size(), 2);
          EXPECT_EQ(read.postList[1].toolsList, QStringList { "" });
          EXPECT_TRUE(read.toolAttrs.contains(""));
      } },
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, OutputStateProtocol, ::testing::ValuesIn(stateCases),
                         [](const ::testing::TestParamInfo<StateCase> &info) { return std::string(info.param.name); });

TEST(OutputStateReader, readsMissingAndWrongTypedKeysAsDefaults)
{
    OutputStateData empty;
    // The returned copy is ignored; the checks look at the object itself.
    empty.fromProtocol(QJsonObject());
    EXPECT_TRUE(empty.stName.isEmpty());
    EXPECT_TRUE(empty.toolAttrs.isEmpty());
    EXPECT_TRUE(empty.postList.isEmpty());
    EXPECT_FALSE(empty.pstEnable);
    EXPECT_FALSE(empty.outputEn); // a missing "outputEn" is false, not the default true
    EXPECT_EQ(empty.combinType, 0);

    OutputStateData odd;
    odd.fromProtocol(parse(R"({"state_name": 5, "pst_enable": true, "post_list": [
        3, {"pst_type": 2.5, "range0": "x", "measure_attr": [1, "a", 2.5], "combin_type": 4},
        {"combin_type": 6, "tools_list": [{"type": 6, "tool_name": "unknown"}]}]})"));
    EXPECT_TRUE(odd.stName.isEmpty());
    // The bare 3 is not dropped but becomes a default post, so the others keep their positions.
    ASSERT_EQ(odd.postList.size(), 3);
    EXPECT_EQ(odd.postList[0], OutputStatePost());
    EXPECT_EQ(odd.postList[1].pstType, 0);
    // Elements that are no whole number turn into 0 and are not removed, so the length stays
    // three.
    EXPECT_EQ(odd.postList[1].measureAttrs, (QVector<int> { 1, 0, 0 }));
    // A type without a protocol is stored as a default record under the empty name.
    EXPECT_EQ(odd.postList[2].toolsList, QStringList { "" });
    EXPECT_EQ(odd.toolAttrs.value(""), ToolAttrData());
    EXPECT_EQ(odd.combinType, 6); // the last post object wins
}

TEST(OutputStateText, buildsTheDisplayText)
{
    OutputStateData flat;
    flat.stName = "A";
    flat.spe = ";";
    ToolAttrData t1 = tool("T1", 3, true);
    // The empty middle item is skipped in the flat form but kept in the post form below.
    t1.attrItems = QStringList { "x", "", "y" };
    flat.toolAttrs.insert("T1", t1);
    ToolAttrData off = tool("T0", 3, true);
    // T0 is left out because its exceptStatus is 0, and T2 further down because useAttr is false.
    // What remains is "A;", "T1x;" and "T1y;".
    off.exceptStatus = 0;
    off.attrItems = QStringList { "z" };
    flat.toolAttrs.insert("T0", off);
    ToolAttrData noAttr = tool("T2", 3, true);
    noAttr.useAttr = false;
    noAttr.attrItems = QStringList { "w" };
    flat.toolAttrs.insert("T2", noAttr);
    EXPECT_EQ(flat.toString(), "A;T1x;T1y;");

    OutputStateData distance;
    distance.stName = "D";
    distance.spe = "|";
    distance.pstEnable = true;
    OutputStatePost post;
    post.pstType = 2;
    distance.postList.append(post);
    // With no tools this is the name and separator "D|" followed by the post's ending "|距离".
    EXPECT_EQ(distance.toString(), "D||距离");

    OutputStateData posts = distance;
    posts.toolAttrs.insert("T1", t1);
    ToolAttrData renamed = tool("other", 3, true);
    renamed.attrItems = QStringList { "q" };
    posts.toolAttrs.insert("T9", renamed); // key and name disagree: skipped
    OutputStatePost skipped; // pstType 0 adds nothing
    skipped.toolsList = QStringList { "T1" };
    posts.postList = { skipped, post, post };
    // T9 is listed, but its record is named "other", so no "q" appears in the text.
    posts.postList[1].toolsList = QStringList { "T1", "T9" };
    posts.postList[2].pstType = 1;
    posts.postList[2].toolsList = QStringList { "T1" };
    // After "D|" the first post adds nothing. The second gives "T1x|", "T1|" and "T1y|" and ends
    // in "|距离" for pstType 2. The third repeats the three items and ends in "|" alone for pstType
    // 1.
    EXPECT_EQ(posts.toString(), "D|T1x|T1|T1y||距离T1x|T1|T1y||");
}

} // namespace
