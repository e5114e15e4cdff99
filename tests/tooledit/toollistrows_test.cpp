// Tool list rows: the control each tool type gets, and that moving it writes exactly the field it shows.
#include "model/configdata.h"
#include "model/tooldata_json.h"
#include "model/xenum_project.h"
#include "model/xenum_tools.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/toolitemdata.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using T = XEnum::ToolType;
using Setter = void (*)(XStruct::ToolData &, int);

// A record whose threshold fields all differ, so a write into the wrong field shows.
XStruct::ToolData markedTool(int type, bool useMainImage)
{
    // The single thresholds run from 61 to 68 and each low and high pair has its own numbers, so a
    // control showing 63 can only have read EdgeThreshold. Values added here must stay unique, and
    // the expected numbers in rowCases are copies of these.
    XStruct::ToolData tool;
    tool.Uuid = QStringLiteral("tool-under-test");
    // This name is valid rich text: a label that interpreted it would show a bold A, which is how
    // the name test below tells literal display from markup.
    tool.Name = QStringLiteral("<b>A</b>");
    tool.Type = type;
    tool.UseMainImage = useMainImage;
    tool.Similarity = 61;
    tool.ScoreThreshold = 62;
    tool.EdgeThreshold = 63;
    tool.ClsThreshold = 64;
    tool.Sensitivity = 65;
    // Sensitivity and Sensitivity_ are separate fields. A row bound to the wrong one would show 68
    // where the EdgeHasOrNot case expects 65.
    tool.Sensitivity_ = 68;
    tool.ocrData.Simimarity = 66;
    tool.ConfidenceThreshold = 67;
    tool.TargetNumLow = 3;
    tool.TargetNumHigh = 30;
    tool.GrayLow = 20;
    tool.GrayHigh = 200;
    tool.WidthThresholdLeft = 70;
    tool.WidthThresholdRight = 130;
    tool.RadiusThresholdLow = 40;
    tool.RadiusThresholdHigh = 90;
    tool.CounterConditionLeft = 2;
    tool.CounterConditionRight = 12;
    tool.CounterSearchMax = 50;
    tool.AreaLow = 100;
    tool.AreaHigh = 5000;
    // Both area pairs are filled whatever UseMainImage is, so the two BlobGrayArea cases can show
    // which pair the row picks: 100 to 5000 or 7 to 27.
    tool.AbsAreaLow = 7;
    tool.AbsAreaHigh = 27;
    return tool;
}

// Which control a row must hold. Editors stands for a pair of number widgets, and None for a row
// with no slider and no editor.
enum class Kind { Single, Range, Editors, None };

// One expected row. For Kind::None the test stops before it uses the limits, values, setters or
// signal, which is why those entries can hold zeros and null pointers.
struct RowCase
{
    int type;
    bool useMainImage;
    Kind kind;
    // Limits of the control itself, which are not always limits of the stored value: one
    // BlobGrayArea case has a maximum of 200 and a high value of 5000.
    int minimum;
    int maximum;
    int low; // the single slider's value
    // Checked only for Range and Editors. Single cases leave it 0 and have a null setHigh, so the
    // Single branch must never call that setter.
    int high;
    bool reversed;
    Setter setLow; // what the list must write for the low (or only) value
    Setter setHigh;
    const char *lowSignal; // the row's signal for the low (or only) value
};

// A lambda without captures converts to the plain function pointer Setter, so it can sit in a
// constant table. The field text is pasted after "t.", which lets nested members such as
// ocrData.Simimarity work too.
#define SET(field) [](XStruct::ToolData &t, int v) { t.field = v; }
// The signals are kept as SIGNAL strings so that differently named ones fit in one table column.
// Such strings are resolved at run time: a misspelt one still compiles, but its spy records
// nothing and the size check fails.
const char *const slider = SIGNAL(signalSliderValueChanged(QWidget *, int));
const char *const counter = SIGNAL(signalMinValueChanged(QWidget *, int));
// Shared by range sliders and number editors, so the signal alone does not tell which kind of
// control a row has.
const char *const range = SIGNAL(signalDoubleSliderMinValueChanged(QWidget *, int));

// The type alone does not decide the control. BlobGrayArea appears twice: with UseMainImage it is
// a range slider on AreaLow and AreaHigh, without it a pair of editors on AbsAreaLow and
// AbsAreaHigh.
const RowCase rowCases[] = {
    { int(T::PositionCorrection), true, Kind::Single, 0, 100, 61, 0, true, SET(Similarity), nullptr, slider },
    { int(T::FigureHasOrNot), true, Kind::Single, 0, 100, 61, 0, true, SET(Similarity), nullptr, slider },
    { int(T::FigureLocate), true, Kind::Single, 0, 100, 61, 0, true, SET(Similarity), nullptr, slider },
    { int(T::ColorRecognition), true, Kind::Single, 0, 100, 61, 0, true, SET(Similarity), nullptr, slider },
    { int(T::CircleLocate), true, Kind::Single, 1, 255, 63, 0, false, SET(EdgeThreshold), nullptr, slider },
    { int(T::CircleCorrect), true, Kind::Single, 1, 255, 63, 0, false, SET(EdgeThreshold), nullptr, slider },
    { int(T::ShapeFindLine), true, Kind::Single, 0, 100, 62, 0, true, SET(ScoreThreshold), nullptr, slider },
    { int(T::LineCorrect), true, Kind::Single, 0, 100, 62, 0, true, SET(ScoreThreshold), nullptr, slider },
    { int(T::GrayClassification), true, Kind::Single, 0, 100, 64, 0, false, SET(ClsThreshold), nullptr, slider },
    { int(T::EdgeHasOrNot), true, Kind::Single, 0, 100, 65, 0, false, SET(Sensitivity), nullptr, slider },
    { int(T::CharIdentify), true, Kind::Single, 0, 100, 66, 0, false, SET(ocrData.Simimarity), nullptr, slider },
    { int(T::MultiClassification), true, Kind::Single, 0, 100, 67, 0, false, SET(ConfidenceThreshold), nullptr,
      slider },
    { int(T::BlobCounter), true, Kind::Range, 0, 100, 3, 30, false, SET(TargetNumLow), SET(TargetNumHigh), range },
    { int(T::BlobClassification), true, Kind::Range, 0, 255, 20, 200, false, SET(GrayLow), SET(GrayHigh), range },
    { int(T::WidthDetection), true, Kind::Range, 0, 200, 70, 130, false, SET(WidthThresholdLeft),
      SET(WidthThresholdRight), counter },
    { int(T::CircleHasOrNot), true, Kind::Range, 0, 200, 40, 90, false, SET(RadiusThresholdLow),
      SET(RadiusThresholdHigh), counter },
    { int(T::FigureCounter), true, Kind::Range, 0, 50, 2, 12, false, SET(CounterConditionLeft),
      SET(CounterConditionRight), counter },
    { int(T::EdgeCounter), true, Kind::Range, 0, 50, 2, 12, false, SET(CounterConditionLeft),
      SET(CounterConditionRight), counter },
    { int(T::BlobHasOrNot), true, Kind::Editors, 9, 10000000, 100, 5000, false, SET(AreaLow), SET(AreaHigh), range },
    { int(T::BlobGrayArea), true, Kind::Range, 0, 200, 100, 5000, false, SET(AreaLow), SET(AreaHigh), range },
    { int(T::BlobGrayArea), false, Kind::Editors, 0, 1310720, 7, 27, false, SET(AbsAreaLow), SET(AbsAreaHigh), range },
    { int(T::ColorShapeAreaBlob), false, Kind::Editors, 0, 1310720, 7, 27, false, SET(AbsAreaLow), SET(AbsAreaHigh),
      range },
    { int(T::ScanCode), true, Kind::None, 0, 0, 0, 0, false, nullptr, nullptr, nullptr },
    { int(T::CustomLogicTool), true, Kind::None, 0, 0, 0, 0, false, nullptr, nullptr, nullptr },
};
#undef SET

// Wraps the tool in the smallest project that can list it: one template holding one element
// holding one tool. The tests rely on this when they expect a single row and read the tool back at
// index 0 on each level.
std::shared_ptr<ConfigData> configWith(const XStruct::ToolData &tool, int projectType = 0)
{
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    // 1280 * 1024 is 1310720, the same number the table gives as maximum for the AbsArea editors.
    // Keep the two in step when changing the size.
    info.img_width = 1280;
    info.img_height = 1024;
    info.channels = 1;
    config->setDeviceInfo(info);
    ProjectConfig project;
    project.Uuid = QStringLiteral("p");
    project.Type = projectType;
    XStruct::TemplateData templ;
    templ.Uuid = QStringLiteral("T1");
    XStruct::ElementData element;
    element.ToolDataList = { tool };
    templ.ElementList = { element };
    project.TemplateList = { templ };
    // Must match the Uuid of the template added above. The row test also expects each row to
    // report this id as its templateUuid.
    project.CurrentTemplateId = QStringLiteral("T1");
    config->setCurrentProjectConfig(project);
    return config;
}

} // namespace

// Each case gets a fresh config and page. The control is moved, the same change is made to a copy
// of the original through the case's setters, and then the two records are compared whole, so an
// extra write shows as well as a missing one.
TEST(ToolListRow, eachTypeShowsItsThresholdAndTheListWritesBackOnlyThatField)
{
    for (const RowCase &c : rowCases) {
        SCOPED_TRACE(QStringLiteral("type %1, UseMainImage %2").arg(c.type).arg(c.useMainImage).toStdString());
        const XStruct::ToolData original = markedTool(c.type, c.useMainImage);
        auto config = configWith(original);
        DefaultToolPage page(config, nullptr, nullptr);
        page.refreshPage();
        page.slotSelectTempleteHandler(QString());
        // ASSERT rather than EXPECT, because first() on an empty list is undefined and the rest of
        // the test works on that row.
        ASSERT_EQ(page.rows().size(), 1);
        ToolItemData *row = page.rows().first();
        EXPECT_EQ(row->templateUuid(), "T1");
        // Each accessor is tested in both directions: the expected control must exist and the
        // other two must be null.
        EXPECT_EQ((c.kind == Kind::Single), row->singleSlider() != nullptr);
        EXPECT_EQ((c.kind == Kind::Range), row->rangeSlider() != nullptr);
        EXPECT_EQ((c.kind == Kind::Editors), row->lowEditor() != nullptr);
        if (c.kind == Kind::None) {
            // Searches the child widgets too, so a slider that the accessors do not report would
            // still be caught.
            EXPECT_EQ(row->findChildren<SingleSlider *>().size() + row->findChildren<DoubleSlider *>().size(), 0);
            continue;
        }

        XStruct::ToolData expected = original;
        if (c.kind == Kind::Single) {
            SingleSlider *s = row->singleSlider();
            EXPECT_EQ(s->minimum(), c.minimum);
            EXPECT_EQ(s->maximum(), c.maximum);
            EXPECT_EQ(s->value(), c.low);
            // The spy is attached after the row has loaded its values, so only signals caused by
            // the move below are counted.
            QSignalSpy spy(row, c.lowSignal);
            // Gives 5, or 6 for the sliders that start at 1. Both lie far from the shown values of
            // 61 to 67, so this is a real change and must emit a signal.
            s->setValue(c.minimum + 5);
            ASSERT_EQ(spy.size(), 1);
            EXPECT_EQ(spy.at(0).at(0).value<QWidget *>(), row);
            EXPECT_EQ(spy.at(0).at(1).toInt(), c.minimum + 5);
            c.setLow(expected, c.minimum + 5);
        } else if (c.kind == Kind::Range) {
            DoubleSlider *s = row->rangeSlider();
            EXPECT_EQ(s->minimum(), c.minimum);
            EXPECT_EQ(s->maximum(), c.maximum);
            EXPECT_EQ(s->minValue(), c.low);
            // For BlobGrayArea on the main image this expects 5000 on a slider whose maximum is
            // 200: the stored value has to be reported as it is, not clamped.
            EXPECT_EQ(s->maxValue(), c.high);
            QSignalSpy spy(row, c.lowSignal);
            // Moving each end inwards by one keeps low below high. WidthDetection, for example,
            // goes from 70 and 130 to 71 and 129.
            s->setMinValue(c.low + 1);
            s->setMaxValue(c.high - 1);
            // Two ends moved but one signal expected: the low signal must stay silent when the
            // high end moves.
            ASSERT_EQ(spy.size(), 1);
            EXPECT_EQ(spy.at(0).at(1).toInt(), c.low + 1);
            c.setLow(expected, c.low + 1);
            c.setHigh(expected, c.high - 1);
        } else {
            EditableNumberWidget *low = row->lowEditor();
            EXPECT_EQ(low->minimum(), c.minimum);
            EXPECT_EQ(low->maximum(), c.maximum);
            EXPECT_EQ(low->value(), c.low);
            EXPECT_EQ(row->highEditor()->value(), c.high);
            QSignalSpy spy(row, c.lowSignal);
            // Emits the editor's own signal in place of typing, so this covers how the row reacts
            // to the signal and not how the editor parses input. BlobHasOrNot ends up with 101 and
            // 4999.
            Q_EMIT low->signalValueChanged(c.low + 1);
            Q_EMIT row->highEditor()->signalValueChanged(c.high - 1);
            ASSERT_EQ(spy.size(), 1);
            c.setLow(expected, c.low + 1);
            c.setHigh(expected, c.high - 1);
        }
        const XStruct::ToolData &stored = config->currentProjectConfig().TemplateList[0].ElementList[0].ToolDataList[0];
        // Comparing the JSON covers every field that toolDataToJson writes, not just the one
        // moved.
        EXPECT_EQ(XStruct::toolDataToJson(stored), XStruct::toolDataToJson(expected));
        // The row keeps a record of its own, which must follow the edit just as the config does.
        EXPECT_EQ(XStruct::toolDataToJson(row->toolData()), XStruct::toolDataToJson(expected));
    }
}

TEST(ToolListRow, namesShowLiterallyAndButtonsFollowTypeAndProject)
{
    struct Case
    {
        int projectType;
        int toolType;
        bool copyShown;
    };
    // The copy button depends on both values: FigureLocate has it in project type 0 and loses it
    // in type 2, while FigureHasOrNot still has it in type 2.
    const Case cases[] = {
        { 0, int(T::PositionCorrection), false }, { 0, int(T::FigureLocate), true },
        { 0, int(T::ScanCode), false },           { 2, int(T::FigureLocate), false },
        { 2, int(T::CircleLocate), false },       { 2, int(T::GrayClassification), false },
        { 2, int(T::BlobClassification), false }, { 2, int(T::FigureHasOrNot), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("project %1, tool %2").arg(c.projectType).arg(c.toolType).toStdString());
        DefaultToolPage page(configWith(markedTool(c.toolType, true), c.projectType), nullptr, nullptr);
        page.refreshPage();
        page.slotSelectTempleteHandler(QString());
        ASSERT_EQ(page.rows().size(), 1);
        ToolItemData *row = page.rows().first();
        // The page is never shown, so isVisible() would be false for every button. isHidden()
        // reports only whether the button itself was hidden.
        EXPECT_EQ(!row->findChild<QPushButton *>("CopyToolBtn")->isHidden(), c.copyShown);
        EXPECT_FALSE(row->findChild<QPushButton *>("EditToolBtn")->isHidden());
        EXPECT_FALSE(row->findChild<QPushButton *>("DeleteToolBtn")->isHidden());
        // No object name is given, so this relies on the name label being the QLabel that
        // findChild returns first.
        auto *name = row->findChild<QLabel *>();
        EXPECT_EQ(name->text(), "<b>A</b>");
        // The text check alone would also pass for a label that renders the markup, since text()
        // returns the source string either way.
        EXPECT_EQ(name->textFormat(), Qt::PlainText);
    }
}

TEST(ToolListRow, buttonsEmitTheRowItself)
{
    // Built without a page, so the signals come from the row alone.
    ToolItemData row(configWith(markedTool(int(T::FigureHasOrNot), true)), markedTool(int(T::FigureHasOrNot), true));
    QSignalSpy copied(&row, &ToolItemData::signalCopyItem);
    QSignalSpy edited(&row, &ToolItemData::signalEditItem);
    QSignalSpy deleted(&row, &ToolItemData::signalDeleteItem);
    row.findChild<QPushButton *>("CopyToolBtn")->click();
    row.findChild<QPushButton *>("EditToolBtn")->click();
    row.findChild<QPushButton *>("DeleteToolBtn")->click();
    ASSERT_EQ(copied.size() + edited.size() + deleted.size(), 3);
    // The argument must be the row, not the button that was clicked, so that a receiver can tell
    // which tool is meant.
    EXPECT_EQ(copied.at(0).at(0).value<QWidget *>(), &row);
    EXPECT_EQ(edited.at(0).at(0).value<QWidget *>(), &row);
    EXPECT_EQ(deleted.at(0).at(0).value<QWidget *>(), &row);
}
