// The tool type records: one complete record for every declared tool type.
#include "model/tooltyperecord.h"
#include "model/xenum_project.h"

#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using ToolTypes::OverlayFamily;
using ToolTypes::ResultFamily;
using ToolTypes::ToolTypeRecord;

bool drawnByPresenceOverlay(ResultFamily family)
{
    return family == ResultFamily::Presence || family == ResultFamily::PatternPresence;
}

TEST(ToolTypeRecords, giveEveryDeclaredTypeOneCompleteRecord)
{
    const std::vector<int32_t> &declared = XEnum::valueList<XEnum::ToolType>();
    ASSERT_EQ(ToolTypes::allRecords().size(), declared.size());
    QSet<int> earlierSeen;
    QSet<int> pointKindsSeen;
    for (const int32_t value : declared) {
        const ToolTypeRecord &record = ToolTypes::record(value);
        const std::string name = XEnum::toQString(XEnum::ToolType(value)).toStdString();
        SCOPED_TRACE(name);
        ASSERT_EQ(int(record.type), value);
        EXPECT_EQ(&ToolTypes::record(XEnum::toQString(record.type)), &record);

        // A type the add-tool dialog offers is complete: named, pictured, grouped and adjustable on its card.
        if (record.card.name) {
            EXPECT_NE(record.shownName, nullptr);
            EXPECT_NE(record.card.icon, nullptr);
            EXPECT_NE(record.card.picture, nullptr);
            EXPECT_GE(record.card.category, 0);
            EXPECT_LE(record.card.category, 5);
            EXPECT_TRUE(record.lowerThreshold || record.type == XEnum::ToolType::ScanCode);
        }
        // A card's range control and its editors adjust the row's range; only a range names its limits in the pass
        // text, and a type the add-tool dialog offers has something to adjust on its card.
        if (record.cardPage == ToolTypes::CardPage::RangeSlider
            || record.cardPage == ToolTypes::CardPage::AreaEditors) {
            EXPECT_NE(record.rowRange, ToolTypes::RowRange::None);
        }
        if (record.cardPassRange != ToolTypes::RowRange::None) {
            EXPECT_EQ(record.cardPage, ToolTypes::CardPage::RangeSlider);
            EXPECT_EQ(record.cardPassRange,
                      record.rowRange == ToolTypes::RowRange::Width ? ToolTypes::RowRange::Width
                                                                    : ToolTypes::RowRange::Counter);
        }
        EXPECT_TRUE(!record.card.name || record.cardPage != ToolTypes::CardPage::Form);
        // A type the template step offers belongs to exactly one of its lists, and is pictured and described there.
        if (record.templateStep.name) {
            const bool autoLocating = record.stored.templateStepProject == int(XEnum::ProjectType::AutoLoc);
            EXPECT_TRUE(record.correctsPosition || autoLocating || record.autoLocClassifier);
            EXPECT_FALSE(record.correctsPosition && record.autoLocClassifier);
            EXPECT_NE(record.templateStep.picture, nullptr);
            EXPECT_NE(record.templateStep.description, nullptr);
        }
        // A length an output string carries is one of the type's items.
        if (record.lengthItem) {
            EXPECT_TRUE(
                std::any_of(record.outputItems.begin(), record.outputItems.end(),
                            [&](const ToolTypes::OutputItemText &item) { return item.item == *record.lengthItem; }));
        }
        // Output sources are the types an output state can hold a condition on.
        EXPECT_TRUE(!record.outputSourceName || record.outputConditions);
        // An output state can hold a condition on exactly the types an output string can carry items from.
        EXPECT_EQ(record.outputConditions, !record.outputItems.isEmpty());
        // The presence overlay draws exactly the types that name one of its figures.
        EXPECT_EQ(drawnByPresenceOverlay(record.result), record.overlay != OverlayFamily::None);
        // The correction and the locate painter draw their own families only; the locate painter draws exactly the
        // shape finders as found shapes, and only those two painters draw a search area's direction.
        if (record.result != ResultFamily::Correction) {
            EXPECT_EQ(record.correctionFigure, ToolTypes::CorrectionFigure::StatusRois);
        }
        if (record.result != ResultFamily::Locate) {
            EXPECT_EQ(record.locateFigure, ToolTypes::LocateFigure::FoundShapes);
        }
        EXPECT_EQ(record.foundShape != ToolTypes::FoundShape::None,
                  record.result == ResultFamily::Locate && record.locateFigure == ToolTypes::LocateFigure::FoundShapes);
        if (record.searchAreaArrows) {
            EXPECT_TRUE(record.result == ResultFamily::Correction || record.result == ResultFamily::Locate);
            EXPECT_EQ(record.roiArrows, ToolTypes::RoiArrows::Always);
        }
        // A correction mask masks the tool's pattern.
        EXPECT_TRUE(!record.hasCorrectionMask || record.needsPattern);
        // Only one type corrects the others' positions, and an earlier type loads as one type only.
        EXPECT_FALSE(record.correctsPosition && record.type != XEnum::ToolType::PositionCorrection);
        for (const XEnum::OldToolType earlier : record.earlierTypes) {
            EXPECT_FALSE(earlierSeen.contains(int(earlier))) << int(earlier);
            earlierSeen.insert(int(earlier));
        }
        // A tool's targets have items; the output string offers them in coordinate types only for a type it gives
        // coordinates of, and the image naming only with their coordinate types. A status tool filters by verdict
        // the targets that carry one.
        if (const std::optional<ToolTypes::OutputTargetGroup> &targets = record.targetGroup) {
            EXPECT_FALSE(targets->items.isEmpty());
            EXPECT_TRUE(!targets->coordinates || record.outputCoordinates);
            EXPECT_TRUE(!targets->named || (targets->sorted && targets->coordinates));
        }
        if (record.statusFiltersVerdicts) {
            ASSERT_TRUE(record.targetGroup.has_value());
            EXPECT_EQ(record.targetGroup->items.front().item, XEnum::OutputItem::SubStatus);
        }
        // A measurement's point is told by its kind less the type's first: the kinds follow each other and no two
        // types share one.
        for (int i = 0; i < record.measurePoints.size(); ++i) {
            const int kind = int(record.measurePoints[i].point);
            EXPECT_EQ(kind, record.firstMeasurePoint().value_or(-1) + i);
            EXPECT_FALSE(pointKindsSeen.contains(kind)) << kind;
            pointKindsSeen.insert(kind);
        }
        if (record.namingItemsInFirstMode) {
            EXPECT_GT(*record.namingItemsInFirstMode, 0);
            EXPECT_LE(*record.namingItemsInFirstMode, record.outputItems.size());
        }
    }
}

// Measurements, status tools, custom logics and number sortings are stored under a type of their own, which the
// sensor's projects never hold.
TEST(ToolTypeRecords, nameOneTypePerEditOnlyOutputTool)
{
    for (const int32_t value : XEnum::valueList<XEnum::OutputToolType>()) {
        const auto kind = XEnum::OutputToolType(value);
        SCOPED_TRACE(value);
        int named = 0;
        for (const ToolTypeRecord &record : ToolTypes::allRecords())
            named += record.outputTool == kind ? 1 : 0;
        const ToolTypeRecord &record = ToolTypes::record(ToolTypes::typeOfOutputTool(kind));
        if (kind == XEnum::OutputToolType::OriginalTool) {
            EXPECT_EQ(named, 0);
            EXPECT_EQ(record.type, XEnum::ToolType::None);
            continue;
        }
        EXPECT_EQ(named, 1);
        EXPECT_EQ(record.outputTool, kind);
        EXPECT_EQ(record.card.name, nullptr);
        EXPECT_EQ(record.outputSourceName, nullptr);
        EXPECT_TRUE(record.earlierTypes.isEmpty());
    }
}

TEST(ToolTypeRecords, leadEveryCategoryOfTheAddToolDialogWithOneOfItsTypes)
{
    for (int category = 0; category <= 5; ++category) {
        const XEnum::ToolType lead = ToolTypes::categoryLead(category);
        SCOPED_TRACE(category);
        ASSERT_NE(lead, XEnum::ToolType::None);
        EXPECT_EQ(ToolTypes::record(lead).card.category, category);
        int leads = 0;
        for (const ToolTypeRecord &record : ToolTypes::allRecords())
            leads += record.card.name && record.card.category == category && record.card.leadsCategory ? 1 : 0;
        EXPECT_EQ(leads, 1);
    }
    for (const int category : { -1, 6 })
        EXPECT_EQ(ToolTypes::categoryLead(category), XEnum::ToolType::None) << category;
}

TEST(ToolTypeRecords, nameOneTypePerSampleKindAndFoundShape)
{
    using ToolTypes::FoundShape;
    using ToolTypes::SampleKind;
    for (const SampleKind kind : { SampleKind::Characters, SampleKind::Classes }) {
        int owners = 0;
        for (const ToolTypeRecord &record : ToolTypes::allRecords())
            owners += record.samples == kind ? 1 : 0;
        EXPECT_EQ(owners, 1) << int(kind);
        EXPECT_EQ(ToolTypes::record(ToolTypes::sampleOwner(kind)).samples, kind);
    }
    for (const FoundShape shape : { FoundShape::Circles, FoundShape::Lines }) {
        int finders = 0;
        for (const ToolTypeRecord &record : ToolTypes::allRecords())
            finders += record.foundShape == shape ? 1 : 0;
        EXPECT_EQ(finders, 1) << int(shape);
        EXPECT_EQ(ToolTypes::record(ToolTypes::shapeFinder(shape)).foundShape, shape);
    }
    EXPECT_EQ(ToolTypes::sampleOwner(SampleKind::None), XEnum::ToolType::None);
    EXPECT_EQ(ToolTypes::shapeFinder(FoundShape::None), XEnum::ToolType::None);
}

TEST(ToolTypeRecords, answerUndeclaredValuesAndNamesWithTheRecordOfNone)
{
    for (const int value : { 0, -1, 33, 1000 })
        EXPECT_EQ(ToolTypes::record(value).type, XEnum::ToolType::None) << value;
    for (const char *name : { "", "edgehasornot", "LineHasOrNot", " ScanCode" })
        EXPECT_EQ(ToolTypes::record(QString::fromUtf8(name)).type, XEnum::ToolType::None) << name;
    const ToolTypeRecord &none = ToolTypes::record(XEnum::ToolType::None);
    EXPECT_EQ(none.shownName, nullptr);
    EXPECT_EQ(none.card.name, nullptr);
    EXPECT_EQ(none.outputSourceName, nullptr);
    EXPECT_FALSE(none.outputConditions);
    EXPECT_EQ(none.result, ResultFamily::None);
}

} // namespace
