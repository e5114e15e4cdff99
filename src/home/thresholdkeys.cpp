// Which threshold a tool card's control adjusts, and how a value lands in the tool record and the update request.
#include "home/thresholdkeys.h"

#include "model/tooltyperecord.h"

#include <QStringList>

namespace home {

namespace {

using Key = XEnum::ThresholdKey;

// The record's int field for the key, with its JSON key; the area keys depend on UseMainImage.
struct IntField
{
    const char *name;
    // A pointer to member, applied as tool.*member, so one loop can write any of these fields. It
    // fits only qint32 fields directly in ToolData; applyThreshold() handles the circularity and
    // OCR thresholds apart.
    qint32 XStruct::ToolData::*member;
};

// Gives a list because a key may stand for one field, for two, or for none.
QList<IntField> intFields(const XStruct::ToolData &tool, Key key)
{
    using T = XStruct::ToolData;
    // Picks one field of each area pair: KeyAreaLow means AreaLow when UseMainImage is set and
    // AbsAreaLow when it is not. The other field keeps its value.
    const bool main = tool.UseMainImage;
    switch (key) {
    case Key::KeySimilarity:
        return { { "Similarity", &T::Similarity } };
    case Key::KeySensitivity:
        // Both fields take the same value, so the two stay equal after an update.
        return { { "Sensitivity_", &T::Sensitivity_ }, { "Sensitivity", &T::Sensitivity } };
    case Key::KeyLeftCounter:
        return { { "CounterConditionLeft", &T::CounterConditionLeft } };
    case Key::KeyRightCounter:
        return { { "CounterConditionRight", &T::CounterConditionRight } };
    case Key::KeyLeftGrey:
        return { { "GrayLow", &T::GrayLow } };
    case Key::KeyRightGrey:
        return { { "GrayHigh", &T::GrayHigh } };
    case Key::KeyClsThreshold:
        return { { "ClsThreshold", &T::ClsThreshold } };
    case Key::KeyLinearThreshold:
        return { { "LinearThreshold", &T::LinearThreshold } };
    case Key::KeyEdgeThreshold:
        return { { "EdgeThreshold", &T::EdgeThreshold } };
    case Key::KeyScoreThreshold:
        return { { "ScoreThreshold", &T::ScoreThreshold } };
    // The colour keys share the area fields, so KeyLeftColor and KeyAreaLow write to the same
    // place.
    case Key::KeyAreaLow:
    case Key::KeyLeftColor:
        return { main ? IntField { "AreaLow", &T::AreaLow } : IntField { "AbsAreaLow", &T::AbsAreaLow } };
    case Key::KeyAreaHigh:
    case Key::KeyRightColor:
        return { main ? IntField { "AreaHigh", &T::AreaHigh } : IntField { "AbsAreaHigh", &T::AbsAreaHigh } };
    case Key::keyLeftEdgeThreshold:
        return { { "WidthThresholdLeft", &T::WidthThresholdLeft } };
    case Key::keyRightEdgeThreshold:
        return { { "WidthThresholdRight", &T::WidthThresholdRight } };
    case Key::KeyTargetNumLow:
        return { { "TargetNumLow", &T::TargetNumLow } };
    case Key::KeyTargetNumHigh:
        return { { "TargetNumHigh", &T::TargetNumHigh } };
    case Key::KeyLeftDiameter:
        return { { "RadiusThresholdLow", &T::RadiusThresholdLow } };
    case Key::KeyRightDiameter:
        return { { "RadiusThresholdHigh", &T::RadiusThresholdHigh } };
    case Key::KeyMultiClsThreshold:
        return { { "ConfidenceThreshold", &T::ConfidenceThreshold } };
    // An unlisted key gives no field; applyThreshold() then changes nothing and returns an entry
    // with ToolUuid alone.
    default:
        return {};
    }
}

// Cuts toward zero and clamps first, as casting a double beyond the range of qint32 is undefined.
// 79.9 gives 79, -3.7 gives -3 and 3000000000 gives 2147483647.
qint32 truncated(double value)
{
    if (value >= 2147483647.0)
        return 2147483647;
    // Written as a difference because 2147483648 does not fit an int, so its negation would not be
    // an int constant.
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<qint32>(value);
}

} // namespace

// The tool type alone decides the key; an empty result means that its record names no lower
// threshold.
std::optional<XEnum::ThresholdKey> lowerThresholdKey(int type)
{
    return ToolTypes::record(type).lowerThreshold;
}

std::optional<XEnum::ThresholdKey> upperThresholdKey(int type)
{
    return ToolTypes::record(type).upperThreshold;
}

QJsonObject applyThreshold(XStruct::ToolData &tool, XEnum::ThresholdKey key, double value)
{
    QJsonObject entry;
    // Stored without truncation, unlike the other thresholds.
    if (key == Key::KeyCircularityThreshold) {
        tool.CircularityThreshold = value;
        entry.insert(QStringLiteral("CircularityThreshold"), value);
    } else if (key == Key::KeyOcrThreshold) {
        // Lies in the nested ocrData, which a pointer to a ToolData member cannot reach.
        tool.ocrData.Simimarity = truncated(value);
        entry.insert(XEnum::toQString(XEnum::OcrKey::Simimarity), value);
    } else {
        for (const IntField &field : intFields(tool, key)) {
            tool.*(field.member) = truncated(value);
            entry.insert(QLatin1String(field.name), value);
        }
    }
    entry.insert(QStringLiteral("ToolUuid"), tool.Uuid);
    return entry;
}

// Takes both fields of each area pair whatever UseMainImage says, so the result does not depend on
// the mode. Its names match those in intFields(); a field added there needs a line here too, or a
// cancel would not bring it back.
QJsonObject savedThresholds(const XStruct::ToolData &tool)
{
    return QJsonObject {
        { "ToolUuid", tool.Uuid },
        { "Similarity", tool.Similarity },
        { "Sensitivity_", tool.Sensitivity_ },
        { "CounterConditionLeft", tool.CounterConditionLeft },
        { "CounterConditionRight", tool.CounterConditionRight },
        { "GrayLow", tool.GrayLow },
        { "GrayHigh", tool.GrayHigh },
        { "LinearThreshold", tool.LinearThreshold },
        { "EdgeThreshold", tool.EdgeThreshold },
        { "ScoreThreshold", tool.ScoreThreshold },
        { "ClsThreshold", tool.ClsThreshold },
        { "AreaLow", tool.AreaLow },
        { "AreaHigh", tool.AreaHigh },
        { "Simimarity", tool.ocrData.Simimarity },
        { "ConfidenceThreshold", tool.ConfidenceThreshold },
        { "AbsAreaLow", tool.AbsAreaLow },
        { "AbsAreaHigh", tool.AbsAreaHigh },
        // Thresholds that live updates change as well, so that a cancel puts them back on the sensor too.
        { "Sensitivity", tool.Sensitivity },
        { "CircularityThreshold", tool.CircularityThreshold },
        { "WidthThresholdLeft", tool.WidthThresholdLeft },
        { "WidthThresholdRight", tool.WidthThresholdRight },
        { "TargetNumLow", tool.TargetNumLow },
        { "TargetNumHigh", tool.TargetNumHigh },
        { "RadiusThresholdLow", tool.RadiusThresholdLow },
        { "RadiusThresholdHigh", tool.RadiusThresholdHigh },
    };
}

} // namespace home
