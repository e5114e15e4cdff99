// The traits every tool page must declare, by tool type, and the test a page sends as an existing tool opens.
#pragma once

#include "model/xenum_tools.h"
#include "tooledit/tooltraits.h"

#include <QMap>

#include <ostream>

namespace kavrin::test {

struct PageTraitsRow
{
    ToolTraits traits;
    // The order of the one test an existing tool's opening sends (testsOnOpen), else empty.
    const char *openOrder = "";
};

inline const QMap<int, PageTraitsRow> &pageTraitsTable()
{
    using T = XEnum::ToolType;
    using Panel = ToolTraits::OnlinePanel;
    const ToolTraits judging;
    // Locating, correcting and classifying pages show no algorithm time and run offline without a ROI.
    const ToolTraits quiet = ToolTraits().offlineWithoutRoi().withoutAlgorithmTime();
    // The blob pages run their offline tests without a ROI and test an existing tool as it opens.
    const ToolTraits blob = ToolTraits().offlineWithoutRoi().testOnOpen();
    static const QMap<int, PageTraitsRow> table {
        { int(T::PositionCorrection), { ToolTraits(quiet).atLevel(0) } },
        { int(T::FigureDetect), { quiet } },
        { int(T::FigureHasOrNot), { ToolTraits().atLevel(2).offlineWithoutRoi() } },
        { int(T::FigureCounter), { ToolTraits().atLevel(2).offlineWithoutRoi() } },
        { int(T::FigureLocate), { ToolTraits(quiet).atLevel(0) } },
        { int(T::CircleLocate), { ToolTraits(quiet).atLevel(0) } },
        { int(T::ShapeFindCircle), { ToolTraits().offlineWithoutRoi() } },
        { int(T::ShapeFindLine), { ToolTraits(quiet).testOnOpen().trainOnOpen(), "AlgorTemplateSourceOnce" } },
        { int(T::ShapeFindBlob), { ToolTraits(blob).withoutAlgorithmTime(), "AlgorTemplateSourceOnce" } },
        { int(T::GrayClassification), { quiet } },
        // Shows the measured area instead of an algorithm time.
        { int(T::BlobClassification), { ToolTraits(quiet).testOnOpen(), "AlgorTemplateSourceOnce" } },
        { int(T::CircleCorrect), { ToolTraits(quiet).atLevel(2) } },
        { int(T::LineCorrect), { ToolTraits(quiet).atLevel(2) } },
        { int(T::OffsetCompensation), { ToolTraits(quiet).atLevel(3).withoutTestButton() } },
        { int(T::EdgeHasOrNot), { judging } },
        { int(T::BlobHasOrNot), { blob, "AlgorBlobFormat" } },
        { int(T::BlobCounter), { ToolTraits(blob).atLevel(2), "AlgorBlobFormat" } },
        { int(T::BlobGrayArea), { ToolTraits(blob).atLevel(2).withoutAlgorithmTime(), "AlgorBlobFormat" } },
        { int(T::WidthDetection), { judging } },
        { int(T::EdgeCounter), { ToolTraits().atLevel(2) } },
        { int(T::CircleHasOrNot), { judging } },
        { int(T::CharIdentify),
          { ToolTraits()
                .retestNewTool()
                .withOnlinePanel(Panel::Characters)
                .testShownPicture()
                .stopSensorAlways()
                .quietOnRetestTimeout()
                .editAreaOfNewTool()
                .clearViewAfterEdit() } },
        { int(T::ScanCode), { ToolTraits().spinWhileRetesting() } },
        { int(T::ColorShapeAreaBlob), { ToolTraits(blob).atLevel(2), "AlgorBlobFormat" } },
        // Re-tests every tool it loads.
        { int(T::ColorRecognition), { ToolTraits().testOnOpen().withoutOfflineTest(), "AlgorColorRecognition" } },
        { int(T::MultiClassification), { ToolTraits().withOnlinePanel(Panel::Classes) } },
    };
    return table;
}

// A stand-in page of a type declares the type's traits at its own level.
inline ToolTraits standInTraits(int type, int level)
{
    return ToolTraits(pageTraitsTable().value(type).traits).atLevel(level);
}

} // namespace kavrin::test

// Names the traits that differ from the defaults when a comparison fails.
inline void PrintTo(const ToolTraits &traits, std::ostream *out)
{
    const ToolTraits plain;
    *out << "{level " << traits.level;
    const auto flag = [&](bool value, bool byDefault, const char *name) {
        if (value != byDefault)
            *out << (value ? " +" : " -") << name;
    };
    flag(traits.offlineTestNeedsRoi, plain.offlineTestNeedsRoi, "offlineTestNeedsRoi");
    flag(traits.hasOfflineTest, plain.hasOfflineTest, "hasOfflineTest");
    flag(traits.testsOnOpen, plain.testsOnOpen, "testsOnOpen");
    flag(traits.trainsOnOpen, plain.trainsOnOpen, "trainsOnOpen");
    flag(traits.retestsNewTool, plain.retestsNewTool, "retestsNewTool");
    flag(traits.showsAlgorithmTime, plain.showsAlgorithmTime, "showsAlgorithmTime");
    flag(traits.hasTestButton, plain.hasTestButton, "hasTestButton");
    if (traits.onlinePanel != plain.onlinePanel)
        *out << " panel " << int(traits.onlinePanel);
    flag(traits.testsShownPicture, plain.testsShownPicture, "testsShownPicture");
    flag(traits.stopsSensorAlways, plain.stopsSensorAlways, "stopsSensorAlways");
    flag(traits.quietRetestTimeout, plain.quietRetestTimeout, "quietRetestTimeout");
    flag(traits.spinsWhileRetesting, plain.spinsWhileRetesting, "spinsWhileRetesting");
    flag(traits.areaEditForNewTool, plain.areaEditForNewTool, "areaEditForNewTool");
    flag(traits.clearsViewAfterEdit, plain.clearsViewAfterEdit, "clearsViewAfterEdit");
    *out << "}";
}
