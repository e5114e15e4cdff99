// Which threshold each tool card adjusts, and what a change writes and sends.
#include "home/thresholdkeys.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using Type = XEnum::ToolType;
using Key = XEnum::ThresholdKey;

// Checks the two halves of threshold handling: which key a tool type's lower and upper value stand
// for, and what a key writes into the tool data and puts into the JSON to send. This helper turns
// an optional key into its name, or "-" where a side has no threshold, so the mapping table can
// hold plain strings and a failure prints readable names.
QString name(const std::optional<Key> &key)
{
    return key ? XEnum::toQString(*key) : QStringLiteral("-");
}

TEST(ThresholdKeys, everyCardKindMapsItsLowerAndUpperValue)
{
    struct Row
    {
        Type type;
        const char *lower;
        const char *upper;
    };
    // The two sides are looked up independently: a type may have both, one or neither.
    // KeyRightCounter as the upper key does not imply KeyLeftCounter as the lower one; only
    // FigureCounter and EdgeCounter pair them, while MeasureTool has the upper key alone.
    const Row rows[] = {
        { Type::PositionCorrection, "KeySimilarity", "-" },
        { Type::FigureHasOrNot, "KeySimilarity", "-" },
        { Type::ColorRecognition, "KeySimilarity", "-" },
        { Type::FigureCounter, "KeyLeftCounter", "KeyRightCounter" },
        { Type::EdgeCounter, "KeyLeftCounter", "KeyRightCounter" },
        { Type::CircleLocate, "KeyEdgeThreshold", "KeyRightCounter" },
        { Type::CircleCorrect, "KeyEdgeThreshold", "KeyRightCounter" },
        { Type::ShapeFindBlob, "KeyTargetNumLow", "KeyTargetNumHigh" },
        { Type::BlobCounter, "KeyTargetNumLow", "KeyTargetNumHigh" },
        { Type::GrayClassification, "KeyClsThreshold", "KeyRightCounter" },
        { Type::BlobClassification, "KeyLeftGrey", "KeyRightGrey" },
        { Type::EdgeHasOrNot, "KeySensitivity", "KeyRightCounter" },
        { Type::BlobHasOrNot, "KeyAreaLow", "KeyAreaHigh" },
        { Type::BlobGrayArea, "KeyAreaLow", "KeyAreaHigh" },
        { Type::WidthDetection, "keyLeftEdgeThreshold", "keyRightEdgeThreshold" },
        { Type::CircleHasOrNot, "KeyLeftDiameter", "KeyRightDiameter" },
        { Type::CharIdentify, "KeyOcrThreshold", "-" },
        { Type::ColorShapeAreaBlob, "KeyLeftColor", "KeyRightColor" },
        { Type::MultiClassification, "KeyMultiClsThreshold", "-" },
        { Type::ShapeFindCircle, "KeyScoreThreshold", "KeyRightCounter" },
        { Type::ShapeFindLine, "KeyScoreThreshold", "KeyRightCounter" },
        { Type::LineCorrect, "KeyScoreThreshold", "KeyRightCounter" },
        { Type::MeasureTool, "-", "KeyRightCounter" },
        { Type::StatusTool, "-", "KeyRightCounter" },
        { Type::OffsetCompensation, "-", "KeyRightCounter" },
        { Type::AutoParam, "-", "KeyRightCounter" },
        { Type::ScanCode, "-", "-" },
        { Type::CustomLogicTool, "-", "-" },
        { Type::NumberSortingTool, "-", "-" },
        { Type::None, "-", "-" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(XEnum::toQString(row.type).toStdString());
        EXPECT_EQ(name(home::lowerThresholdKey(int(row.type))).toStdString(), row.lower);
        EXPECT_EQ(name(home::upperThresholdKey(int(row.type))).toStdString(), row.upper);
    }
}

// applyThreshold() changes the tool in place and returns the entry to send, so each step checks
// both. The same tool is used throughout, and the uuid set here must appear in the entries.
TEST(ThresholdKeys, aChangeWritesTheFieldsTruncatedAndSendsTheValueAsReceived)
{
    XStruct::ToolData tool;
    tool.Uuid = QStringLiteral("tool-1");

    // This key writes two fields. Both are cut from 42.7 to 42, not rounded to 43, while the entry
    // keeps 42.7 under both names.
    QJsonObject entry = home::applyThreshold(tool, Key::KeySensitivity, 42.7);
    EXPECT_EQ(tool.Sensitivity, 42);
    EXPECT_EQ(tool.Sensitivity_, 42);
    EXPECT_EQ(entry, (QJsonObject { { "Sensitivity_", 42.7 }, { "Sensitivity", 42.7 }, { "ToolUuid", "tool-1" } }));

    tool.UseMainImage = true;
    entry = home::applyThreshold(tool, Key::KeyAreaHigh, 150);
    EXPECT_EQ(tool.AreaHigh, 150);
    // Comparing the whole key list, which QJsonObject returns sorted, shows that a one-field key
    // sends nothing besides its field and the uuid.
    EXPECT_EQ(entry.keys(), (QStringList { "AreaHigh", "ToolUuid" }));
    tool.UseMainImage = false;
    // The key's name differs from the field it writes: KeyLeftColor goes to AbsAreaLow.
    entry = home::applyThreshold(tool, Key::KeyLeftColor, 30);
    EXPECT_EQ(tool.AbsAreaLow, 30);
    EXPECT_EQ(entry.keys(), (QStringList { "AbsAreaLow", "ToolUuid" }));

    // The field is nested in ocrData but is sent flat. Its spelling is part of the JSON key and
    // has to stay the same on both sides.
    entry = home::applyThreshold(tool, Key::KeyOcrThreshold, 61.9);
    EXPECT_EQ(tool.ocrData.Simimarity, 61);
    EXPECT_EQ(entry.value("Simimarity").toDouble(), 61.9);
    // This threshold is a fraction and must escape the truncation, which would turn 0.75 into 0.
    home::applyThreshold(tool, Key::KeyCircularityThreshold, 0.75);
    EXPECT_DOUBLE_EQ(tool.CircularityThreshold, 0.75);
    entry = home::applyThreshold(tool, Key::KeyMultiClsThreshold, 33);
    EXPECT_EQ(tool.ConfidenceThreshold, 33);
    EXPECT_TRUE(entry.contains("ConfidenceThreshold"));
}

TEST(ThresholdKeys, savedThresholdsCarryEveryAdjustableField)
{
    XStruct::ToolData tool;
    tool.Uuid = QStringLiteral("tool-2");
    tool.CircularityThreshold = 0.5;
    tool.TargetNumHigh = 9;
    const QJsonObject saved = home::savedThresholds(tool);
    // The exact size catches a field added or dropped unnoticed. ToolUuid is one of the 25, so a
    // new adjustable field means raising this number.
    EXPECT_EQ(saved.size(), 25);
    EXPECT_EQ(saved.value("ToolUuid").toString(), "tool-2");
    EXPECT_DOUBLE_EQ(saved.value("CircularityThreshold").toDouble(), 0.5);
    EXPECT_EQ(saved.value("TargetNumHigh").toInt(), 9);
    // None of these was set on the tool, so they must be saved with whatever value they hold, not
    // only when changed.
    for (const char *key : { "Sensitivity", "WidthThresholdLeft", "WidthThresholdRight", "TargetNumLow",
                             "RadiusThresholdLow", "RadiusThresholdHigh", "Simimarity", "AbsAreaHigh" })
        EXPECT_TRUE(saved.contains(key)) << key;
}

} // namespace
