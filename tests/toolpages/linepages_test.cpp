// The line find and line correction pages on a real host over the emulated sensor: result read-outs, new-tool values
// and load clamps, default ROIs, the high-level sub-page, the five runs and the live re-test.
#include "support/toolpage/pagehostfixture.h"

#include "toolpages/linecorrect.h"
#include "toolpages/shapefindline.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QJsonArray>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <functional>

namespace kavrin::test {

namespace {

// Kept as int because the host's toolPage and updateWindows and the record's Type field are all
// used with plain ints here.
const int findLine = int(XEnum::ToolType::ShapeFindLine);
const int lineCorrect = int(XEnum::ToolType::LineCorrect);
// Compared as whole strings with styleSheet(), so a page that sets the same colour with different
// spacing or an extra property fails these checks.
const QString ok = QStringLiteral("QLabel{color:#00ff00;}");
const QString ng = QStringLiteral("QLabel{color:#ff0000;}");

// A result as the host hands it over: Success, ResultInfo and the first ResultList entry.
QJsonObject lineResult(const QJsonObject &entry)
{
    return QJsonObject { { "Success", 1 }, { "ResultInfo", QJsonObject() }, { "ResultList", QJsonArray { entry } } };
}

// The threshold and error figures are fixed, so the expected row texts can be too: 12.5 has to
// appear as "12.50" and 2.75 as "2.75".
QJsonObject singleEntry(bool status, double score, double angle)
{
    return QJsonObject { { "Status", status },          { "Score", score },
                         { "AngleDegree", angle },      { "EdgeThresholdMin", 12.5 },
                         { "EdgeThresholdMax", 80.25 }, { "LimitedErrorMin", 0.5 },
                         { "LimitedErrorMax", 2.75 } };
}

// Score is taken out so that pair mode has to use the LinePair keys. Status and AngleDegree stay,
// and the pair case still expects 1.00 from the latter in the main angle label. The 42.126 has a
// third decimal on purpose, to show rounding to 42.13.
QJsonObject pairEntry(bool status)
{
    QJsonObject entry = singleEntry(status, 0, 1.0);
    entry.remove("Score");
    entry.insert("LinePairScoreFirst", 70);
    entry.insert("LinePairScoreSecond", 85);
    entry.insert("LinePairAngleFirst", 0.5);
    entry.insert("LinePairAngleSecond", -0.25);
    entry.insert("LinePairDistanceMin", 30);
    entry.insert("LinePairDistanceMax", 42.126);
    return entry;
}

} // namespace

// Tests open a tool through the host, which loads it into the page for its type, and then drive
// that page's widgets by object name. What the page does is checked in three places: its widgets,
// the requests the emulated sensor received, and tool-22 in the working project. The pages belong
// to the host and are reused between openings, so state left by one opening is still there at the
// next.
class LinePagesTest : public PageHostTest
{
protected:
    // The cast is unchecked, so type must be one of the two line tools; another page type would be
    // undefined behaviour.
    LineToolPage *page(int type) { return static_cast<LineToolPage *>(host->toolPage(type)); }
    // Opens tool-22 of T2 as a tool of type with its ROI and the record edited first.
    LineToolPage *open(int type, const std::function<void(XStruct::ToolData &)> &edit = {}, bool withRoi = true)
    {
        // A local copy, so the changes below reach the project only when the page itself writes
        // its record back. The pointer is dereferenced unchecked: tool-22 has to be in the current
        // project.
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Type = type;
        tool.Name = QStringLiteral("Line");
        tool.RoiDataList.clear();
        // The ROI goes in before the edit callback runs, so a callback sees it and may change it.
        if (withRoi)
            tool.RoiDataList = { toolRoi(XEnum::toQString(XEnum::ToolType(type))) };
        // The default argument is an empty std::function, and calling that would throw.
        if (edit)
            edit(tool);
        host->updateWindows(type, tool);
        // The image view gets the same ROI list as the record, so both sides agree on what is
        // drawn.
        imagePage.setRois(tool.RoiDataList);
        LineToolPage *opened = page(type);
        opened->live_test_delay_ms = 60;
        return opened;
    }
    // Opens a new tool of type (not in the project) with its default ROI.
    LineToolPage *openNew(int type)
    {
        // Only the type is filled in, and there is no record like it in the project, which is what
        // makes the host treat it as new.
        XStruct::ToolData fresh;
        fresh.Type = type;
        // Set before the opening, unlike in open(): opening a new tool restarts the re-test timer,
        // and it should already run with the short delay.
        page(type)->live_test_delay_ms = 60;
        host->updateWindows(type, fresh);
        return page(type);
    }
    // A reference into the live project, so removing an entry changes the project itself. Fetch it
    // again after setCurrentProjectConfig, which replaces what it refers to.
    XStruct::ToolDataList &t2Tools()
    {
        return side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList;
    }
    QLabel *label(int type, const char *name) { return child<QLabel>(page(type), name); }
    EditableNumberWidget *number(int type, const char *name) { return child<EditableNumberWidget>(page(type), name); }
    EditableDoubleWidget *decimal(int type, const char *name) { return child<EditableDoubleWidget>(page(type), name); }
    QComboBox *combo(int type, const char *name) { return child<QComboBox>(page(type), name); }
    QRadioButton *radio(int type, const char *name) { return child<QRadioButton>(page(type), name); }
    QPushButton *pageButton(int type, const char *name) { return child<QPushButton>(page(type), name); }
    // The sub-page is named by its object name rather than its index, so reordering the stack does
    // not break the tests.
    QString stackPage(int type)
    {
        return child<QStackedWidget>(page(type), "stackedWidget")->currentWidget()->objectName();
    }
    // A user's finished edit of a number editor.
    static void edit(EditableNumberWidget *editor, int value)
    {
        // The value is set first, so a handler of the finished signal that reads the editor finds
        // the new number.
        editor->setValue(value);
        Q_EMIT editor->signalValueFinished(value);
    }
    // Ends the emulated sensor's pushes of a continuous test.
    void stopCycle()
    {
        side->runner->hub->slotControlToCommuniManager(side->config->makeRequestEnvelope(QJsonObject(), "StopRun"));
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(side->readEverythingSent()); // the sensor has stopped pushing
    }
    void showResult(int type, const QJsonObject &origin)
    {
        // The result is handed to the host without a type, so the page meant to show it must have
        // been opened beforehand.
        Q_UNUSED(type)
        XStruct::AlgorithmTestResult result;
        result.OriginResult = origin;
        host->updateTestResult(result);
    }
};

TEST_F(LinePagesTest, lineFindResultsShowScoreAngleRangesAndPairsInTheStatusColour)
{
    struct Case
    {
        const char *name;
        bool pairMode;
        QJsonObject result;
        const char *score, *angle, *lineScore, *edgeMin, *pairScore; // pairScore nullptr: pair rows hidden
        QString colour;
    };
    // One key short of a full pair entry. Its Status is still true and its scores are present, yet
    // the expected read-out is zeros in red with the pair rows hidden: an incomplete entry is
    // turned down as a whole, not shown in part.
    QJsonObject pairWithoutMax = pairEntry(true);
    pairWithoutMax.remove("LinePairDistanceMax");
    const Case cases[] = {
        { "single", false, lineResult(singleEntry(false, 63, 1.5)), "63.00", "1.50", "得分: 63.00", "最小: 12.50",
          nullptr, ng },
        { "pair", true, lineResult(pairEntry(true)), "85.00", "1.00", "得分: 70.00", "最小: 12.50", "得分: 85.00", ok },
        { "pair without LinePairDistanceMax", true, lineResult(pairWithoutMax), "0.00", "0.00", "得分: 0.00",
          "最小: 0.00", nullptr, ng },
        { "empty ResultList", false,
          QJsonObject { { "Success", 1 }, { "ResultInfo", QJsonObject() }, { "ResultList", QJsonArray() } }, "0.00",
          "0.00", "得分: 0.00", "最小: 0.00", nullptr, ng },
        { "single without Score", false,
          [] {
              // The same rule in single mode: Status true and an angle of 2 are there, but without
              // Score the angle also reads 0.00 and the colour is red.
              QJsonObject entry = singleEntry(true, 0, 2);
              entry.remove("Score");
              return lineResult(entry);
          }(),
          "0.00", "0.00", "得分: 0.00", "最小: 0.00", nullptr, ng },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The mode comes from the record's FindMode, so the tool is opened afresh for each case
        // before its result arrives.
        open(findLine, [&](XStruct::ToolData &tool) { tool.FindMode = c.pairMode ? 1 : 0; });
        showResult(findLine, c.result);
        EXPECT_EQ(label(findLine, "label_score_threshold")->text(), c.score);
        EXPECT_EQ(label(findLine, "label_angle_threshold")->text(), c.angle);
        EXPECT_EQ(label(findLine, "label_line_score")->text(), c.lineScore);
        EXPECT_EQ(label(findLine, "label_edge_threshold_score_min")->text(), c.edgeMin);
        for (const char *name : { "label_score_threshold", "label_angle_threshold" })
            EXPECT_EQ(label(findLine, name)->styleSheet(), c.colour) << name;
        EXPECT_EQ(child<QWidget>(page(findLine), "widget_line_result")->styleSheet(), c.colour);
        // The read-out stays on show for rejected and empty results too; it is the colour that
        // tells them apart. isHidden() reports the widget's own flag, so it does not depend on the
        // window being on screen.
        EXPECT_FALSE(child<QWidget>(page(findLine), "widget_line_result")->isHidden());
        EXPECT_EQ(!label(findLine, "label_line_pair_score")->isHidden(), c.pairScore != nullptr);
        // A null pairScore must not reach the text comparison, and the pair rows are hidden then
        // anyway.
        if (c.pairScore) {
            EXPECT_EQ(label(findLine, "label_line_pair_score")->text(), c.pairScore);
            // The pair rows carry the second line's angle, -0.25, while the main angle label shows
            // AngleDegree.
            EXPECT_EQ(label(findLine, "label_line_pair_angle")->text(), "角度: -0.25");
            EXPECT_EQ(label(findLine, "label_edge_pair_distance_suggest_max")->text(), "最大: 42.13");
        }
    }

    // Without Success the value labels go back to a red "0"; the read-out rows keep their texts.
    showResult(findLine, lineResult(singleEntry(true, 90, 3)));
    // The score of 10 differs from the 90 shown just before, so a read-out row that wrongly
    // followed this result would be noticed.
    QJsonObject noSuccess = lineResult(singleEntry(true, 10, 1));
    noSuccess.remove("Success");
    showResult(findLine, noSuccess);
    // A plain "0" is the reset text. A result that has Success but an unusable entry gives "0.00"
    // instead, as in the cases above.
    EXPECT_EQ(label(findLine, "label_score_threshold")->text(), "0");
    EXPECT_EQ(label(findLine, "label_score_threshold")->styleSheet(), ng);
    EXPECT_EQ(label(findLine, "label_line_score")->text(), "得分: 90.00");
}

TEST_F(LinePagesTest, thePairSwitchAsTheResultArrivesDecidesHowItIsRead)
{
    // The sensor answers with both forms' keys; the switch is turned off between the request and the result.
    QJsonObject entry = pairEntry(true);
    entry.insert("Score", 64);
    // The delay leaves time to click the switch while the answer is still on its way.
    side->responder->setTestResultDelayMs(200);
    side->responder->setTestOriginResult(lineResult(entry));
    LineToolPage *line = open(findLine, [](XStruct::ToolData &tool) { tool.FindMode = 1; });
    line->onceTestHandler();
    // The click must come after the request has reached the sensor; otherwise the request itself
    // could already be in single mode and the test would prove nothing.
    ASSERT_EQ(waitFor("AlgorTemplateSourceOnce").size(), 1);
    radio(findLine, "radioButton_pair_enable")->click();
    // The label holds "0" until a result is shown, so any other text means the delayed answer has
    // arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return label(findLine, "label_score_threshold")->text() != "0"; }, 3000));
    // 64 is the single form's Score. Reading the same entry as a pair would have given 85.00.
    EXPECT_EQ(label(findLine, "label_score_threshold")->text(), "64.00");
    EXPECT_TRUE(label(findLine, "label_line_pair_score")->isHidden());
    EXPECT_FALSE(child<QWidget>(line, "widget_edge")->isHidden());
    EXPECT_TRUE(child<QWidget>(line, "widget_edge_pair")->isHidden());
}

TEST_F(LinePagesTest, lineCorrectionResultsFollowStatusAndARecordFindingPairsShowsNone)
{
    struct Case
    {
        bool status;
        double score, angle;
        const char *scoreText, *angleText;
        QString colour;
    };
    // The score loses its fraction before it is formatted, so 85.7 reads "85.00", while the angle
    // is rounded to two decimals, -1.234 to "-1.23". The colour comes from Status and not from the
    // size of the score: 90 with a false Status is red, 10 with a true one is green.
    const Case cases[] = {
        { true, 85.7, -1.234, "85.00", "-1.23", ok },
        { false, 90, 0, "90.00", "0.00", ng },
        { true, 10, 0, "10.00", "0.00", ok },
    };
    open(lineCorrect);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scoreText);
        showResult(lineCorrect, lineResult(singleEntry(c.status, c.score, c.angle)));
        EXPECT_EQ(label(lineCorrect, "label_score_threshold")->text(), c.scoreText);
        EXPECT_EQ(label(lineCorrect, "label_angle_threshold")->text(), c.angleText);
        EXPECT_EQ(label(lineCorrect, "label_score_threshold")->styleSheet(), c.colour);
        EXPECT_EQ(label(lineCorrect, "label_line_score")->text(), QStringLiteral("得分: %1").arg(c.scoreText));
        EXPECT_EQ(label(lineCorrect, "label_limited_error_score_max")->text(), "最大: 2.75");
    }
    open(lineCorrect, [](XStruct::ToolData &tool) { tool.FindMode = 1; });
    EXPECT_TRUE(radio(lineCorrect, "radioButton_pair_enable")->isChecked());
    // The switch shows the loaded mode but cannot be operated on the line correction page.
    EXPECT_FALSE(radio(lineCorrect, "radioButton_pair_enable")->isEnabled());
    showResult(lineCorrect, lineResult(singleEntry(false, 20, 5)));
    // 10.00 is the text left by the last case of the loop, so the order of the cases matters.
    // Neither the reopening nor the result with 20 has replaced it.
    EXPECT_EQ(label(lineCorrect, "label_score_threshold")->text(), "10.00");
}

TEST_F(LinePagesTest, newToolsGetTheirValuesAndLoadedValuesAreClamped)
{
    // The size has to be known before a tool is opened, because the upper limit of the caliper
    // width is taken from it.
    imagePage.setPictureSize(QSize(800, 600));
    struct Expect
    {
        const char *name;
        int value;
    };
    openNew(findLine);
    for (const Expect &e : { Expect { "widget_algorithm_timeout_edit", 2000 }, Expect { "widget_smoothness_edit", 4 },
                             Expect { "widget_edge_threshold_edit", 10 }, Expect { "widget_caliper_width_edit", 10 },
                             Expect { "widget_caliper_num_edit", 10 }, Expect { "widget_limited_error_edit", 3 } })
        EXPECT_EQ(number(findLine, e.name)->value(), e.value) << e.name;
    EXPECT_EQ(combo(findLine, "comboBox_edge_transition")->currentText(), "双极性");
    EXPECT_EQ(combo(findLine, "comboBox_edge_selection_mode")->currentText(), "靠近预设");
    EXPECT_EQ(combo(findLine, "comboBox_fit_mode")->currentIndex(), 0);
    EXPECT_EQ(page(findLine)->scoreSlider()->value(), 40);
    EXPECT_EQ(page(findLine)->angleSlider()->value(), 15);
    EXPECT_EQ(decimal(findLine, "widget_edge_pair_distance_max")->value(), 10000.0);
    EXPECT_EQ(decimal(findLine, "widget_edge_pair_angle_max")->value(), 90.0);
    EXPECT_FALSE(radio(findLine, "radioButton_pair_enable")->isChecked());
    EXPECT_FALSE(radio(findLine, "radioButton_adaptive_param")->isEnabled());

    openNew(lineCorrect);
    // A shorter list than for line find: the two caliper editors are not checked on this page.
    for (const Expect &e : { Expect { "widget_algorithm_timeout_edit", 2000 }, Expect { "widget_smoothness_edit", 4 },
                             Expect { "widget_edge_threshold_edit", 10 }, Expect { "widget_limited_error_edit", 3 } })
        EXPECT_EQ(number(lineCorrect, e.name)->value(), e.value) << e.name;
    EXPECT_EQ(combo(lineCorrect, "comboBox_edge_transition")->currentIndex(), 2);
    EXPECT_EQ(combo(lineCorrect, "comboBox_edge_selection_mode")->currentText(), "靠近预设");
    EXPECT_EQ(page(lineCorrect)->scoreSlider()->value(), 40);

    // Editors clamp what is loaded, the caliper width to the picture's smaller side; sliders keep it.
    open(findLine, [](XStruct::ToolData &tool) {
        // Each value lies outside its editor's range: 700 becomes 600, the smaller side of 800 x
        // 600, smoothness 80 becomes 50 and a timeout of 0 becomes 1. The angle of 45 goes to a
        // slider and is kept as it is.
        tool.CaliperWidth = 700;
        tool.Smoothness = 80;
        tool.Timeout = 0;
        tool.AngleThreshold = 45;
        tool.AdaptParamEnable = true;
    });
    EXPECT_EQ(number(findLine, "widget_caliper_width_edit")->maximum(), 600);
    EXPECT_EQ(number(findLine, "widget_caliper_width_edit")->value(), 600);
    EXPECT_EQ(number(findLine, "widget_smoothness_edit")->value(), 50);
    EXPECT_EQ(number(findLine, "widget_algorithm_timeout_edit")->value(), 1);
    EXPECT_EQ(page(findLine)->angleSlider()->value(), 45);
    EXPECT_TRUE(radio(findLine, "radioButton_adaptive_param")->isChecked());
    EXPECT_FALSE(number(findLine, "widget_caliper_width_edit")->isEnabled()); // the automatic switch's coupling

    // FindMode 2: the switch off and the pair layout of the previous tool kept; written back as 0.
    open(findLine, [](XStruct::ToolData &tool) { tool.FindMode = 1; });
    open(findLine, [](XStruct::ToolData &tool) { tool.FindMode = 2; });
    EXPECT_FALSE(radio(findLine, "radioButton_pair_enable")->isChecked());
    EXPECT_FALSE(child<QWidget>(page(findLine), "widget_edge_pair")->isHidden());
    page(findLine)->confirm();
    EXPECT_EQ(workingTool("tool-22")->FindMode, 0);
    open(lineCorrect, [](XStruct::ToolData &tool) {
        // An out-of-range mode on the other page is also written back as 0, and the error limit of
        // 12000 is cut to 9999.
        tool.FindMode = 7;
        tool.LimitedError = 12000;
    });
    EXPECT_EQ(number(lineCorrect, "widget_limited_error_edit")->value(), 9999);
    page(lineCorrect)->confirm();
    EXPECT_EQ(workingTool("tool-22")->FindMode, 0);
}

TEST_F(LinePagesTest, defaultRoisAreCentredQuartersOfThePicture)
{
    struct Case
    {
        int type;
        QSize picture;
        std::array<double, 4> rect;
    };
    // Sides are a quarter of the picture in whole numbers: 1279 / 4 gives 319 and 1023 / 4 gives
    // 255. The corner then centres the rectangle, again without fractions: (1001 - 250) / 2 is
    // 375.5 and becomes 375, and (751 - 187) / 2 is 282.
    const Case cases[] = {
        { findLine, { 1280, 1024 }, { 480, 384, 320, 256 } },
        { findLine, { 1279, 1023 }, { 480, 384, 319, 255 } },
        { lineCorrect, { 1001, 751 }, { 375, 282, 250, 187 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        imagePage.setPictureSize(c.picture);
        XStruct::RoiData roi;
        ASSERT_TRUE(page(c.type)->getDefaultToolRoi(roi, 1));
        EXPECT_EQ(roi.shape, int(XEnum::RoiShape::RotatedRect));
        EXPECT_EQ(roi.algType, XEnum::toQString(XEnum::ToolType(c.type)));
        EXPECT_TRUE(roi.drawnAsSearchArea);
        EXPECT_FALSE(roi.isSearchArea || roi.isExclude);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        EXPECT_EQ((std::array<double, 5> { roi.shapeParams[0], roi.shapeParams[1], roi.shapeParams[2],
                                           roi.shapeParams[3], roi.shapeParams[4] }),
                  (std::array<double, 5> { c.rect[0], c.rect[1], c.rect[2], c.rect[3], 0.0 }));
        XStruct::RoiData search;
        // These tools offer no default search area, and the page reports that by returning false.
        EXPECT_FALSE(page(c.type)->getDefaultSearchRoi(search));
    }
}

TEST_F(LinePagesTest, highLevelSubPageCancelRestoresOkKeepsAndTheOpenPageRunsInRunMode1)
{
    for (int type : { findLine, lineCorrect }) {
        SCOPED_TRACE(type);
        LineToolPage *line = open(type);
        // The spies are created after the opening, so the training that opening a line find tool
        // asks for is not in the counts below.
        QSignalSpy buttons(line, &ToolWidget::signalButtonsVisible);
        QSignalSpy train(line, &ToolWidget::signalRequestTrainOnce);
        QSignalSpy repeat(line, &ToolWidget::signalTestAlgorithmParameterChanged);
        EditableNumberWidget *smoothness = number(type, "widget_smoothness_edit");
        // Gives smoothness a known starting value that cancel can be measured against. Its re-test
        // has to finish and be cleared, or it would be counted as the one cancel triggers.
        edit(smoothness, 4);
        ASSERT_TRUE(liveTestEnded(line));
        repeat.clear();

        pageButton(type, "pushButton_high_level_param_edit_enter")->click();
        EXPECT_EQ(stackPage(type), "page_high_level_param_edit");
        EXPECT_TRUE(line->highLevelPageOpen());
        ASSERT_FALSE(buttons.isEmpty());
        // Entering asks for the surrounding buttons to be hidden; leaving, checked further down,
        // asks for them back.
        EXPECT_FALSE(buttons.last().at(0).toBool());
        EXPECT_TRUE(side->config->getIsToolParamEditing());
        edit(smoothness, 9);
        ASSERT_TRUE(liveTestEnded(line)); // the edit's own live re-test
        repeat.clear();
        pageButton(type, "pushButton_high_level_param_edit_cancel")->click();
        EXPECT_EQ(smoothness->value(), 4);
        EXPECT_EQ(stackPage(type), "page_main");
        EXPECT_FALSE(side->config->getIsToolParamEditing());
        EXPECT_TRUE(buttons.last().at(0).toBool());
        EXPECT_TRUE(QTest::qWaitFor([&] { return repeat.count() == 1; }, 1000)); // the restored values tested again

        pageButton(type, "pushButton_high_level_param_edit_enter")->click();
        edit(smoothness, 9);
        if (type == findLine) {
            // The sub-page's state travels with the update request and with confirm.
            side->sensor.clearReceived();
            line->updateOnceTestHandler();
            // Entering the sub-page requests training under the same order name, and that request
            // may still arrive after the clearing. The last message is therefore the one examined.
            const QList<QJsonObject> sent = waitFor("AlgorTemplateSourceOnce");
            ASSERT_FALSE(sent.isEmpty());
            EXPECT_EQ(sentTool(sent.last()).value("RunMode").toInt(), 1);
            // Confirming while the sub-page is still open stores RunMode 1; the second confirm
            // below, made from the main page, sets it back to 0.
            line->confirm();
            EXPECT_EQ(workingTool("tool-22")->RunMode, 1);
        }
        pageButton(type, "pushButton_high_level_param_edit_confirm")->click();
        EXPECT_EQ(smoothness->value(), 9);
        EXPECT_FALSE(line->highLevelPageOpen());
        line->confirm();
        EXPECT_EQ(workingTool("tool-22")->Smoothness, 9);
        EXPECT_EQ(workingTool("tool-22")->RunMode, 0);
        // Only the line find page trains on entering and leaving the sub-page.
        EXPECT_EQ(train.count(), type == findLine ? 4 : 0);
    }

    // Without an image view no sub-page is shown, and cancel still restores.
    RecordingImagePage noView(false);
    ShapeFindLine bare(side->config, nullptr, &noView);
    bare.updateWindows(*workingTool("tool-22"), "T2", "tool-22", false);
    auto *smoothness = bare.findChild<EditableNumberWidget *>("widget_smoothness_edit");
    // The loop's last confirm stored 9, so loaded + 1 stays under the editor's limit of 50. At the
    // limit the value would not change and the cancel check would be empty.
    const int loaded = smoothness->value();
    bare.findChild<QPushButton *>("pushButton_high_level_param_edit_enter")->click();
    EXPECT_FALSE(bare.highLevelPageOpen());
    smoothness->setValue(loaded + 1);
    bare.findChild<QPushButton *>("pushButton_high_level_param_edit_cancel")->click();
    EXPECT_EQ(smoothness->value(), loaded);
    // Resetting the page has to work without a view as well and land on the main sub-page.
    bare.initUiState();
    EXPECT_EQ(bare.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(), "page_main");
}

TEST_F(LinePagesTest, openingAToolLeavesTheSubPageAndTheLineFindPageTrainsOnceAsConfirmDoes)
{
    for (int type : { findLine, lineCorrect }) {
        for (bool isNew : { false, true }) {
            SCOPED_TRACE(testing::Message() << type << (isNew ? " new" : " existing"));
            // Each pass starts from a fresh project, because the openings of the previous pass may
            // have changed its tools.
            side->config->setCurrentProjectConfig(threeTemplateProject());
            LineToolPage *line = open(type);
            pageButton(type, "pushButton_high_level_param_edit_enter")->click();
            ASSERT_TRUE(line->highLevelPageOpen());
            ASSERT_TRUE(side->readEverythingSent()); // the training the line find sub-page asks for
            // Created once the preparation has been sent, so it counts just the training caused by
            // the second opening.
            QSignalSpy train(line, &ToolWidget::signalRequestTrainOnce);
            side->sensor.clearReceived();

            if (isNew) {
                openNew(type);
            } else {
                open(type);
            }
            EXPECT_EQ(stackPage(type), "page_main");
            EXPECT_FALSE(line->highLevelPageOpen());
            EXPECT_FALSE(side->config->getIsToolParamEditing());
            EXPECT_EQ(train.count(), type == findLine ? 1 : 0);
            ASSERT_TRUE(side->readEverythingSent());
            const QList<QJsonObject> sent = side->sensor.receivedWithOrder("AlgorTemplateSourceOnce");
            EXPECT_EQ(sent.size(), type == findLine ? 1 : 0);
            // A new tool has an identity of its own, so the comparison with tool-22 is made for
            // the existing one.
            if (type == findLine && !isNew && !sent.isEmpty()) {
                EXPECT_EQ(sentTool(sent.first()).value("Uuid").toString(), "tool-22");
                EXPECT_EQ(sentTool(sent.first()).value("RunMode").toInt(), 0); // trained on the main page
            }
            ASSERT_TRUE(sendingSettled(line));
            EXPECT_EQ(testRequests(), sent.size()); // and nothing else: no live re-test
        }
    }
}

TEST_F(LinePagesTest, runsSendTheirOrderRunModeAndStampsAndSingleRunsAppendAMissingTool)
{
    // The three starting points: tool complete, tool without a ROI, and tool open in the page but
    // gone from the project.
    enum Setup { WithRoi, NoRoi, ToolMissing };
    struct Run
    {
        const char *name;
        std::function<void(LineToolPage *)> call;
        const char *order;
        bool single; // runs without a ROI and appends a missing tool
        bool stamps;
        // The cycle and offline runs expect 0 even though the sub-page is open; the other three
        // send 1.
        int runMode; // with the sub-page open
    };
    const Run runs[] = {
        { "once", [](LineToolPage *p) { p->onceTestHandler(); }, "AlgorTemplateSourceOnce", true, true, 1 },
        { "update", [](LineToolPage *p) { p->updateOnceTestHandler(); }, "AlgorTemplateSourceOnce", false, false, 1 },
        { "display", [](LineToolPage *p) { p->displayOnceTestHandler(); }, "AlgorTemplateDisplayOnce", false, true, 1 },
        { "cycle", [](LineToolPage *p) { p->cycleTestHandler(); }, "AlgorTemplateSourceCycle", false, true, 0 },
        { "offline",
          [](LineToolPage *p) {
              // The mode is on for this one call. The page is shared by later passes, which must
              // not start in offline mode.
              p->offline_test_mode = true;
              p->offlineOnceTestRequest(greyImage(30));
              p->offline_test_mode = false;
          },
          "AlgorOfflineOnceTestRun", true, true, 0 },
    };
    for (const Run &run : runs) {
        for (Setup setup : { WithRoi, NoRoi, ToolMissing }) {
            SCOPED_TRACE(testing::Message() << run.name << " setup " << setup);
            side->config->setCurrentProjectConfig(threeTemplateProject());
            // 777 marks the page's own values. Finding it in the request and in the project shows
            // that the edited record was used and written, not the project's earlier one.
            LineToolPage *line = open(
                findLine, [](XStruct::ToolData &tool) { tool.Timeout = 777; }, setup != NoRoi);
            pageButton(findLine, "pushButton_high_level_param_edit_enter")->click();
            ASSERT_TRUE(side->readEverythingSent()); // the training the sub-page asks for
            // The training above may have put the page's record into the project. Setting the
            // project again makes sure that a 777 found later was written by the run under test.
            side->config->setCurrentProjectConfig(threeTemplateProject());
            if (setup == ToolMissing)
                t2Tools().removeLast();
            side->sensor.clearReceived();
            run.call(line);

            // && binds tighter than ||, and both come before ?:, so the condition is "not single,
            // and either the ROI or the tool is missing". For example, "update" without a ROI
            // expects 0 requests, while "once" with the tool missing expects 1.
            const int expected = (setup == NoRoi && !run.single) || (setup == ToolMissing && !run.single) ? 0 : 1;
            ASSERT_TRUE(sendingSettled(line));
            const QList<QJsonObject> sent = side->sensor.receivedWithOrder(QLatin1String(run.order));
            EXPECT_EQ(testRequests(), expected);
            // Leaves the sub-page before the next pass, and does so ahead of the continue below so
            // that passes without a request are reset too.
            line->initUiState();
            if (expected == 0)
                continue;
            const QJsonObject tool = sentTool(sent.first());
            EXPECT_EQ(tool.value("Uuid").toString(), "tool-22");
            EXPECT_EQ(tool.value("Timeout").toInt(), 777);
            EXPECT_EQ(tool.value("RunMode").toInt(), run.runMode);
            EXPECT_EQ(tool.value("RoiDataList").toArray().size(), setup == NoRoi ? 0 : 1);
            if (run.stamps) {
                EXPECT_EQ(tool.value("Type").toInt(), findLine);
                EXPECT_EQ(tool.value("Level").toInt(), 1);
                EXPECT_GT(tool.value("Time").toString().toLongLong(), 0);
            } else {
                EXPECT_EQ(tool.value("Time").toString().toLongLong(), 0); // the project's record as it was
            }
            // Exactly one match is wanted: 0 would mean the run did not write its record, 2 that
            // it appended a tool already present.
            int written = 0;
            for (const XStruct::ToolData &record : t2Tools())
                written += record.Uuid == "tool-22" && record.Timeout == 777 ? 1 : 0;
            EXPECT_EQ(written, 1);
            // Of the five runs, the offline request is the one that carries this key.
            EXPECT_EQ(sent.first().contains("PosCorrectConfig"), QLatin1String(run.order) == "AlgorOfflineOnceTestRun");
            line->offline_ready = true;
        }
    }
    stopCycle();

    // The line correction page runs at its own type and level.
    side->config->setCurrentProjectConfig(threeTemplateProject());
    side->sensor.clearReceived();
    open(lineCorrect)->onceTestHandler();
    const QList<QJsonObject> sent = waitFor("AlgorTemplateSourceOnce");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sentTool(sent.first()).value("Type").toInt(), lineCorrect);
    // Level 2 here against 1 for line find in the loop above.
    EXPECT_EQ(sentTool(sent.first()).value("Level").toInt(), 2);
}

TEST_F(LinePagesTest, liveReTestFollowsTheRunningStateAndSkipsANewTool)
{
    for (int type : { findLine, lineCorrect }) {
        SCOPED_TRACE(type);
        side->config->setCurrentProjectConfig(threeTemplateProject());
        LineToolPage *line = open(type);
        QSignalSpy repeat(line, &ToolWidget::signalTestAlgorithmParameterChanged);
        ASSERT_TRUE(liveTestEnded(line));
        EXPECT_EQ(repeat.count(), 0); // loading moved the sliders without a test

        // A tool in the project: one request 500 ms (here 60) after a burst of edits.
        line->scoreSlider()->setValue(55);
        combo(type, "comboBox_edge_transition")->setCurrentIndex(1);
        edit(number(type, "widget_algorithm_timeout_edit"), 900);
        EXPECT_TRUE(QTest::qWaitFor([&] { return repeat.count() == 1; }, 1000));
        // The wait above ends at the first request. Waiting out the timer again catches a second
        // one that comes late.
        ASSERT_TRUE(liveTestEnded(line));
        EXPECT_EQ(repeat.count(), 1);

        // During a cycle a burst gives one cycle request.
        side->sensor.clearReceived();
        side->config->setRunningState(int(XEnum::RunState::Cycle));
        // The remainder gives 0, 1 and 2, so the slider really moves between the steps.
        for (int value : { 60, 61, 62 })
            line->angleSlider()->setValue(value % 30);
        ASSERT_TRUE(sendingSettled(line));
        EXPECT_EQ(side->sensor.receivedWithOrder("AlgorTemplateSourceCycle").size(), 1);
        // The state is put back to Stop and the sensor's pushes are ended before the next part,
        // which counts requests again.
        side->config->setRunningState(int(XEnum::RunState::Stop));
        stopCycle();

        // In an offline cycle an edit only writes the record.
        side->sensor.clearReceived();
        // Both flags are needed to stand for an offline cycle, and both are cleared afterwards
        // because the same page is used further on.
        line->offline_test_mode = true;
        side->config->setIsCycleRunning(true);
        edit(number(type, "widget_edge_threshold_edit"), 77);
        ASSERT_TRUE(sendingSettled(line));
        EXPECT_EQ(testRequests(), 0);
        // The edit must still be stored although nothing was sent, or the running cycle's changes
        // would be lost.
        EXPECT_EQ(workingTool("tool-22")->EdgeThreshold, 77);
        side->config->setIsCycleRunning(false);
        line->offline_test_mode = false;

        // A new tool, whose timer resetParamWidgets restarts, asks for nothing but the line find page's training on
        // opening, which puts the tool into the project before that timer ends: still no re-test.
        repeat.clear();
        side->sensor.clearReceived();
        openNew(type);
        ASSERT_TRUE(sendingSettled(line));
        EXPECT_EQ(repeat.count(), 0);
        EXPECT_EQ(testRequests(), type == findLine ? 1 : 0);
    }
}

} // namespace kavrin::test
