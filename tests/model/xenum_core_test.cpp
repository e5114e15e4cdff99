// Parser and lookups of the reflective enums.
#include "model/xenum.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, int32_t>>;

struct ParseCase
{
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char *label;
    std::string text;
    // Names and values must both be unique within a row, because the test compares the size of
    // both maps with the length of this list.
    Entries expected; // (name, value) in declaration order
};

class DeclarationParsing : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(DeclarationParsing, givesNamesAndValuesInDeclarationOrder)
{
    const ParseCase &c = GetParam();
    const XEnum::ValueList values = XEnum::parseValueList(c.text);
    const XEnum::NameToValueTable byName = XEnum::parseNameToValue(c.text);
    const XEnum::ValueToNameTable byValue = XEnum::parseValueToName(c.text);

    // Fatal, because the loop indexes values by position in expected and would read past the end
    // of a shorter list.
    ASSERT_EQ(values.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        const auto &[name, value] = c.expected[i];
        EXPECT_EQ(values[i], value) << "entry " << i;
        ASSERT_EQ(byName.count(name), 1u) << "missing name '" << name << "'";
        EXPECT_EQ(byName.at(name), value);
        EXPECT_EQ(byValue.at(value), name);
    }
    // The loop finds missing entries only; equal sizes also rule out extra ones, such as an empty
    // name after the last comma of "X, Y,".
    EXPECT_EQ(byName.size(), c.expected.size());
    EXPECT_EQ(byValue.size(), c.expected.size());
}

// An entry without a value gets the previous value plus one, or 0 when it comes first. In
// noBlanks, A=4 gives B 5, and the explicit -1 of C gives D 0; in jumps, SpaceParity after 3 gets
// 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, DeclarationParsing,
    ::testing::Values(
        ParseCase { "implicit", "General = 0, Ai, AutoLoc", { { "General", 0 }, { "Ai", 1 }, { "AutoLoc", 2 } } },
        ParseCase { "countsFromZero", "Msgcode, Msg, Strobe", { { "Msgcode", 0 }, { "Msg", 1 }, { "Strobe", 2 } } },
        ParseCase { "falling", "OK = 1, NG = 0", { { "OK", 1 }, { "NG", 0 } } },
        ParseCase { "negative",
                    "normal_ring = -2, normal_ring_finished = -3, decode_success_ring = 1, decode_ring = 2",
                    { { "normal_ring", -2 },
                      { "normal_ring_finished", -3 },
                      { "decode_success_ring", 1 },
                      { "decode_ring", 2 } } },
        ParseCase { "jumps",
                    "NoParity = 0, EvenParity = 2, OddParity = 3, SpaceParity, MarkParity = 5, UnknowParity = -1",
                    { { "NoParity", 0 },
                      { "EvenParity", 2 },
                      { "OddParity", 3 },
                      { "SpaceParity", 4 },
                      { "MarkParity", 5 },
                      { "UnknowParity", -1 } } },
        ParseCase { "startsAtExplicit",
                    "PositionCorrection = 1, FigureDetect",
                    { { "PositionCorrection", 1 }, { "FigureDetect", 2 } } },
        ParseCase { "noBlanks", "A=4,B,C=-1,D", { { "A", 4 }, { "B", 5 }, { "C", -1 }, { "D", 0 } } },
        ParseCase { "blanksAndTabsEverywhere",
                    " \tA \t=\t 4 \t,\t B\t , C\t= -1 ,D\t ",
                    { { "A", 4 }, { "B", 5 }, { "C", -1 }, { "D", 0 } } },
        ParseCase { "nothingAfterEquals", "A =7, B", { { "A", 7 }, { "B", 8 } } },
        ParseCase { "trailingComma", "X, Y,", { { "X", 0 }, { "Y", 1 } } }, ParseCase { "empty", "", {} },
        ParseCase { "caseSensitive", "uuid, Uuid", { { "uuid", 0 }, { "Uuid", 1 } } }),
    [](const ::testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.label); });

TEST(DeclarationParsingDuplicates, laterDuplicateWinsInBothMaps)
{
    const std::string text = "A, B, A = 7, C = 1";
    // The list keeps all four entries. By name, the second A replaces 0 with 7; by value, C
    // replaces B at 1, while 0 and 7 both lead to A.
    EXPECT_EQ(XEnum::parseValueList(text), (XEnum::ValueList { 0, 1, 7, 1 }));
    const auto byName = XEnum::parseNameToValue(text);
    EXPECT_EQ(byName.size(), 3u);
    EXPECT_EQ(byName.at("A"), 7);
    const auto byValue = XEnum::parseValueToName(text);
    EXPECT_EQ(byValue.at(1), "C");
    EXPECT_EQ(byValue.at(0), "A");
}

TEST(DeclarationParsingErrors, badExplicitValueFailsWithConversionError)
{
    EXPECT_THROW(XEnum::parseValueList("A = , B"), std::invalid_argument);
    EXPECT_THROW(XEnum::parseValueList("A = x1"), std::invalid_argument);
    // This is 2 to the power of 32, which must be refused rather than wrapped to 0 in an int32_t.
    EXPECT_THROW(XEnum::parseNameToValue("A = 4294967296"), std::out_of_range);
}

TEST(DeclarationHelpers, trimBlanksRemovesOnlySpacesAndTabs)
{
    EXPECT_EQ(XEnum::trimBlanks(" \t a b\t "), "a b");
    EXPECT_EQ(XEnum::trimBlanks("\nName\r"), "\nName\r");
    EXPECT_EQ(XEnum::trimBlanks(" \t "), "");
}

TEST(DeclarationHelpers, takeTokenConsumesUpToAndIncludingFirstComma)
{
    std::string text = " A = 1 ,B, C ";
    // The argument is changed in place: the piece comes back trimmed, while the rest keeps its own
    // blanks, here the one after C. The last piece has no comma and empties the text, after which
    // a call returns an empty string.
    EXPECT_EQ(XEnum::takeToken(text), "A = 1");
    EXPECT_EQ(text, "B, C ");
    EXPECT_EQ(XEnum::takeToken(text), "B");
    EXPECT_EQ(XEnum::takeToken(text), "C");
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(XEnum::takeToken(text), "");
}

TEST(EnumLookups, undeclaredValueThrowsAndInsertsNothing)
{
    // A failed lookup must not leave a default entry behind, as operator[] on a standard map
    // would. MessageKey runs from 0 to 19, which makes 20 the first value above its range.
    const auto before = XEnum::tables<XEnum::MessageKey>().valueToName.size();
    EXPECT_THROW(XEnum::toQString(static_cast<XEnum::MessageKey>(20)), std::out_of_range);
    EXPECT_THROW(XEnum::nameToValue<XEnum::MessageKey>("order"), std::out_of_range);
    EXPECT_EQ(XEnum::tables<XEnum::MessageKey>().valueToName.size(), before);
    EXPECT_EQ(XEnum::tables<XEnum::MessageKey>().nameToValue.size(), before);
}

TEST(EnumLookups, checkedFormsReportFailureWithoutThrowing)
{
    EXPECT_FALSE(XEnum::findName(static_cast<XEnum::MessageKey>(-1)).has_value());
    EXPECT_FALSE(XEnum::isDeclared(static_cast<XEnum::MessageKey>(20)));
    EXPECT_FALSE(XEnum::findValue<XEnum::MessageKey>("order").has_value());
    EXPECT_FALSE(XEnum::findValue<XEnum::MessageKey>(QString()).has_value());
    EXPECT_FALSE(XEnum::findValue<XEnum::MessageKey>(static_cast<const char *>(nullptr)).has_value());

    // An optional equals a plain value only if it holds one, so these lines also check that
    // something was found.
    EXPECT_EQ(XEnum::findName(XEnum::MessageKey::CameraImage), QString("CameraImage"));
    EXPECT_EQ(XEnum::findValue<XEnum::MessageKey>(QString("CommuniInfo")), XEnum::MessageKey::CommuniInfo);
    EXPECT_EQ(XEnum::findValue<XEnum::MessageKey>(std::string("Order")), XEnum::MessageKey::Order);
}

TEST(EnumLookups, namesRoundTripThroughBothTables)
{
    // A repeated name would break this trip: in "A, A = 7" the value 0 gives A, but A gives 7.
    for (int32_t value : XEnum::valueList<XEnum::OrderKey>()) {
        const auto key = static_cast<XEnum::OrderKey>(value);
        EXPECT_EQ(XEnum::nameToValue<XEnum::OrderKey>(XEnum::toQString(key).toStdString()), key);
    }
}

} // namespace
