// The circle locate page on a real host over the emulated sensor: requests and their flags, load and clamps, the
// timer rules, the search area and the benchmark taken from results.
#include "support/toolpage/pagehostfixture.h"

#include "toolpages/circlelocate.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QDateTime>
#include <QJsonArray>
#include <QLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>

namespace kavrin::test {

namespace {

// Kept as a plain int because the page lookup, the tool record's Type and the Type in a sent
// request are all compared or indexed with ints.
const int locateType = int(XEnum::ToolType::CircleLocate);

// Wraps the benchmark in the two levels, PatternInfo and then Benchmark, under which the page
// looks for it in a result. A result without these levels has to be written out by hand, as the
// "no pattern info" case does.
QJsonObject benchmarkResult(const QJsonObject &benchmark)
{
    return QJsonObject { { "PatternInfo", QJsonObject { { "Benchmark", benchmark } } } };
}

} // namespace

// Shared helpers for the tests below. Each one looks the page or widget up again on every call, so
// nothing stale is kept when a test reopens the tool. The casts to CircleLocate are unchecked and
// rely on locateType selecting that page.
class CircleLocateTest : public PageHostTest
{
protected:
    CircleLocate *page() { return static_cast<CircleLocate *>(host->toolPage(locateType)); }
    CircleLocate *open(bool withRoi = true) { return static_cast<CircleLocate *>(openExisting(locateType, withRoi)); }
    QPushButton *pageButton(const char *name) { return child<QPushButton>(page(), name); }
    EditableNumberWidget *edit(const char *name) { return child<EditableNumberWidget>(page(), name); }
    // The named widget is only a placeholder: the slider is the first item of its layout. If
    // another widget came first, the cast would give null and the caller would crash on it.
    SingleSlider *slider(const char *placeholder)
    {
        return qobject_cast<SingleSlider *>(child<QWidget>(page(), placeholder)->layout()->itemAt(0)->widget());
    }
    // Emits the finished signal by hand after setting the value, so the page's handling of a
    // finished edit runs even when the value is the one already shown.
    void finishEdit(const char *name, int value)
    {
        edit(name)->setValue(value);
        Q_EMIT edit(name)->signalValueFinished(value);
    }
    // Points straight at the tool record inside the project configuration: second template, first
    // element, second tool. Use the pointer at once, since a change to the tool list can leave it
    // dangling.
    XStruct::ToolData *projectRecord()
    {
        return side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList.data() + 1;
    }
};

TEST_F(CircleLocateTest, runsSendTheirOrderWithStampsAndTheSwitchFlags)
{
    // One run with its preconditions. Once and offline send with or without a ROI and for a tool
    // not yet in the project, while update, display and cycle send nothing unless both are
    // present.
    struct Case
    {
        const char *run;
        bool roi;
        bool inProject;
        const char *order; // nullptr: nothing is sent
        bool stamped;
    };
    // The cycle cases come last: the sensor pushes results of a continuous test until it is stopped.
    host->toolPage(locateType)->live_test_delay_ms = 600000; // only the runs below send
    const Case cases[] = {
        { "once", true, true, "AlgorTemplateSourceOnce", true },
        { "once", false, true, "AlgorTemplateSourceOnce", true },
        { "once", true, false, "AlgorTemplateSourceOnce", true },
        { "update", true, true, "AlgorTemplateSourceOnce", false },
        { "update", false, true, nullptr, false },
        { "update", true, false, nullptr, false },
        { "display", true, true, "AlgorTemplateDisplayOnce", true },
        { "display", false, true, nullptr, false },
        { "display", true, false, nullptr, false },
        { "offline", true, true, "AlgorOfflineOnceTestRun", true },
        { "offline", false, false, "AlgorOfflineOnceTestRun", true },
        { "cycle", false, true, nullptr, false },
        { "cycle", true, false, nullptr, false },
        { "cycle", true, true, "AlgorTemplateSourceCycle", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 roi %2 in project %3").arg(c.run).arg(c.roi).arg(c.inProject).toStdString());
        // Drops what earlier cases sent, so the counts below belong to this case alone.
        side->sensor.clearReceived();
        // A copy, so the edits below reach the page only through updateWindows.
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Type = locateType;
        // An old time as a marker: a stamped run replaces it with the current seconds, an
        // unstamped one sends it on as "7".
        tool.Time = 7;
        tool.PatternMd5 = QStringLiteral("md5-of-the-pattern");
        // The run's name is part of the new id, so a tool appended by one case is still missing
        // for the next run that needs a missing one.
        if (!c.inProject)
            tool.Uuid = QStringLiteral("tool-new-%1").arg(QLatin1String(c.run));
        tool.RoiDataList = c.roi ? XStruct::RoiDataList { toolRoi() } : XStruct::RoiDataList();
        host->updateWindows(locateType, tool);
        // The view gets the same ROI list as the record, because the page also goes by the ROIs in
        // the view, not just by those in the loaded tool.
        imagePage.setRois(tool.RoiDataList);
        // Sets the project's copy to 7 too, so the unstamped request shows 7 whichever of the two
        // records its time comes from.
        if (c.inProject)
            projectRecord()->Time = 7;
        // This click also arms the repeat timer. The ten-minute delay set above keeps that timer
        // from adding a request of its own to the count.
        pageButton("pushButton_increase")->click();
        // Taken before the run, so a stamp made within the same second still passes the "not
        // earlier than" check.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        // Converted to QString so that the comparisons below compare text; comparing the raw char
        // pointers would compare addresses.
        const QString run = QString::fromLatin1(c.run);
        if (run == "once")
            page()->onceTestHandler();
        else if (run == "update")
            page()->updateOnceTestHandler();
        else if (run == "display")
            page()->displayOnceTestHandler();
        else if (run == "cycle")
            page()->cycleTestHandler();
        else {
            // The mode has to be on before the picture is handed over, and both ways out of the
            // loop body switch it off again for the next case.
            page()->offline_test_mode = true;
            page()->offlineOnceTestRequest(greyImage(40));
        }
        if (!c.order) {
            // Reads everything already sent before counting, so a zero means that nothing was sent
            // and not that a request was still on its way.
            ASSERT_TRUE(side->readEverythingSent());
            EXPECT_EQ(testRequests(), 0);
            page()->offline_test_mode = false;
            continue;
        }
        const QList<QJsonObject> sent = waitFor(QString::fromLatin1(c.order));
        // An assert rather than an expect, because first() on an empty list would be invalid.
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().value("ToolUuid").toString(), tool.Uuid);
        EXPECT_FALSE(sent.first().contains("TestMethods"));
        const QJsonObject sentRecord = sentTool(sent.first());
        EXPECT_EQ(sentRecord.value("Uuid").toString(), tool.Uuid);
        EXPECT_EQ(sentRecord.value("RoiDataList").toArray().size(), c.roi ? 1 : 0);
        EXPECT_TRUE(sentRecord.value("IncreaseCircle").toBool());
        EXPECT_FALSE(sentRecord.value("DecreaseCircle").toBool());
        EXPECT_EQ(sentRecord.value("PatternMd5").toString(), "md5-of-the-pattern");
        if (c.stamped) {
            EXPECT_EQ(sentRecord.value("Type").toInt(), locateType);
            EXPECT_EQ(sentRecord.value("Level").toInt(), 0);
            // The time travels as text, so it is converted back to a number before it is compared
            // with the clock reading.
            EXPECT_GE(sentRecord.value("Time").toString().toLongLong(), before);
        } else {
            EXPECT_EQ(sentRecord.value("Time").toString(), "7"); // written as decimal text
        }
        EXPECT_NE(workingTool(tool.Uuid), nullptr); // once and offline once append a missing tool
        if (run == "offline") {
            EXPECT_TRUE(sent.first().contains("PosCorrectConfig"));
            EXPECT_TRUE(sent.first().contains("PosCorrectToolUuid"));
            // Waits up to ten seconds for the offline run to finish before the mode is switched
            // off, so its answer does not land in the next case.
            EXPECT_TRUE(QTest::qWaitFor([&] { return page()->offline_ready; }, 10000));
            page()->offline_test_mode = false;
        }
    }
}

// The two switch flags latch: a click on one button does not clear the other, and neither confirm
// nor a sent request resets them. Reopening the tool or calling initUiState does.
TEST_F(CircleLocateTest, bothSwitchFlagsStayUntilTheToolIsReopened)
{
    open();
    pageButton("pushButton_increase")->click();
    pageButton("pushButton_decrease")->click();
    page()->confirm();
    EXPECT_TRUE(workingTool("tool-22")->IncreaseCircle);
    EXPECT_TRUE(workingTool("tool-22")->DecreaseCircle);
    page()->onceTestHandler();
    page()->updateOnceTestHandler();
    // Both runs use the same order, so the two requests are told apart only by their count.
    const QList<QJsonObject> sent = waitFor("AlgorTemplateSourceOnce", 2);
    ASSERT_EQ(sent.size(), 2);
    for (const QJsonObject &request : sent) {
        EXPECT_TRUE(sentTool(request).value("IncreaseCircle").toBool());
        EXPECT_TRUE(sentTool(request).value("DecreaseCircle").toBool());
    }
    open();
    EXPECT_FALSE(page()->largerCircle());
    EXPECT_FALSE(page()->smallerCircle());
    pageButton("pushButton_decrease")->click();
    // Resets the flag just set by the click, so the confirm that follows must store false for
    // both.
    page()->initUiState();
    page()->confirm();
    EXPECT_FALSE(workingTool("tool-22")->IncreaseCircle);
    EXPECT_FALSE(workingTool("tool-22")->DecreaseCircle);
}

// Loads values outside the editors' ranges and follows them through a confirm: counts and time-out
// of 0 become 1, an edge threshold of 300 becomes 255, and the overlap of 80 and score of 65 pass
// through unchanged.
TEST_F(CircleLocateTest, loadClampsTheEditorsKeepsTheSlidersAndConfirmWritesThemBack)
{
    XStruct::ToolData tool = *workingTool("tool-22");
    tool.Type = locateType;
    tool.TargetNumLow = 0;
    tool.TargetNumHigh = 0;
    tool.EdgeThreshold = 300;
    tool.Timeout = 0;
    tool.OverlapRatio = 80;
    tool.ScoreThreshold = 65;
    tool.FindMode = 1;
    tool.Polarity = 1;
    tool.PatternPath = QStringLiteral("/p/tool.pattern");
    tool.RoiDataList = { toolRoi() };
    host->updateWindows(locateType, tool);
    imagePage.setRois(tool.RoiDataList);
    EXPECT_EQ(edit("widget_target_num_range_low")->value(), 1);
    EXPECT_EQ(edit("widget_target_num_range_high")->value(), 1);
    EXPECT_EQ(edit("widget_circle_edge_threshold")->value(), 255);
    EXPECT_EQ(edit("widget_algorithm_timeout")->value(), 1);
    EXPECT_EQ(slider("widget_overlap_ratio_edit")->value(), 80);
    EXPECT_TRUE(child<QRadioButton>(page(), "radioButton_find_ring")->isChecked());
    // isHidden tells whether the widget itself was hidden; isVisible would also be false merely
    // because a parent is not shown.
    EXPECT_TRUE(child<QWidget>(page(), "widget_mode_type")->isHidden());
    // The expected text is the Chinese entry for "white to black", so this check depends on the
    // language the page is shown in.
    EXPECT_EQ(child<QComboBox>(page(), "comboBox_circle_polarity")->currentText(), "白到黑");
    page()->confirm();
    // The clamped values, not the loaded ones, are what confirm writes, so merely opening and
    // confirming a tool can change its record.
    const XStruct::ToolData *stored = workingTool("tool-22");
    EXPECT_EQ(stored->TargetNumLow, 1);
    EXPECT_EQ(stored->TargetNumHigh, 1);
    EXPECT_EQ(stored->EdgeThreshold, 255);
    EXPECT_EQ(stored->Timeout, 1);
    EXPECT_EQ(stored->OverlapRatio, 80);
    EXPECT_EQ(stored->ScoreThreshold, 65);
    EXPECT_EQ(stored->FindMode, 1);
    EXPECT_EQ(stored->Polarity, 1);
    EXPECT_EQ(stored->PatternPath, "/p/tool.pattern");

    // The count editors never cross: the finished one takes the other's value.
    finishEdit("widget_target_num_range_high", 20);
    // With the high count at 20, a low count of 30 is cut back to 20. Further down, with the low
    // count at 10, a high count of 5 is raised to 10.
    finishEdit("widget_target_num_range_low", 30);
    EXPECT_EQ(edit("widget_target_num_range_low")->value(), 20);
    finishEdit("widget_target_num_range_low", 10);
    finishEdit("widget_target_num_range_high", 5);
    EXPECT_EQ(edit("widget_target_num_range_high")->value(), 10);

    // Confirm without a ROI changes nothing.
    imagePage.setRois({});
    page()->confirm();
    // The editor holds 10 by now, but the record keeps the 1 written by the earlier confirm.
    EXPECT_EQ(workingTool("tool-22")->TargetNumHigh, 1);
}

// Checks which widgets arm the repeat timer while stopped and while cycling. Count and time-out
// edits arm it only in a cycle; folding the settings and choosing the whole picture never do.
TEST_F(CircleLocateTest, timerArmsByWidgetAndRunningStateAndABurstGivesOneRequest)
{
    CircleLocate *locate = open();
    // The changes read this by reference, so the table is built once and still gives new values in
    // the second pass. Sliders and the combo box need that, as Qt signals only a real change;
    // finished edits are emitted by hand and may repeat their value.
    int round = 0; // each round moves every widget to a new value
    struct Case
    {
        const char *name;
        std::function<void()> change;
        bool armsStopped;
        bool armsInCycle;
    };
    const Case cases[] = {
        { "polarity", [&] { child<QComboBox>(locate, "comboBox_circle_polarity")->setCurrentIndex(1 + round); }, true,
          true },
        { "edge threshold", [&] { finishEdit("widget_circle_edge_threshold", 40); }, true, true },
        { "score", [&] { slider("widget_score_threshold_edit")->setValue(70 + round); }, true, true },
        { "overlap", [&] { slider("widget_overlap_ratio_edit")->setValue(-20 + round); }, true, true },
        { "larger", [&] { pageButton("pushButton_increase")->click(); }, true, true },
        { "smaller", [&] { pageButton("pushButton_decrease")->click(); }, true, true },
        { "target count low", [&] { finishEdit("widget_target_num_range_low", 1); }, false, true },
        { "target count high", [&] { finishEdit("widget_target_num_range_high", 9); }, false, true },
        { "time-out", [&] { finishEdit("widget_algorithm_timeout", 900); }, false, true },
        { "fold", [&] { pageButton("foldpushButton_param_setting")->click(); }, false, false },
        { "whole picture", [&] { pageButton("pushButton_all_range")->click(); }, false, false },
    };
    for (int state : { int(XEnum::RunState::Stop), int(XEnum::RunState::Cycle) }) {
        side->config->setRunningState(state);
        round = state;
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 state %2").arg(QLatin1String(c.name)).arg(state).toStdString());
            // Clears what the previous case armed, so an active timer can only come from this
            // change.
            locate->live_test_timer->stop();
            c.change();
            // State 0 is the stopped state, so it selects the first expectation column; the other
            // state selects the cycle column.
            EXPECT_EQ(locate->live_test_timer->isActive(), state == 0 ? c.armsStopped : c.armsInCycle);
        }
    }
    // Stops a test still pending from the last case before the state goes back to stopped.
    locate->live_test_timer->stop();
    side->config->setRunningState(int(XEnum::RunState::Stop));

    // Loading arms nothing; a burst of edits leads to one repeat test.
    open();
    EXPECT_FALSE(locate->live_test_timer->isActive());
    side->sensor.clearReceived();
    locate->live_test_delay_ms = 80;
    QSignalSpy repeat(locate, &ToolWidget::signalTestAlgorithmParameterChanged);
    // Three changes well inside the 80 ms delay must lead to one test, and that test must carry
    // the last value, 65.
    for (int value : { 55, 60, 65 })
        slider("widget_score_threshold_edit")->setValue(value);
    ASSERT_TRUE(liveTestEnded(locate));
    EXPECT_EQ(repeat.count(), 1);
    const QList<QJsonObject> sent = waitFor("AlgorTemplateSourceOnce");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sentTool(sent.first()).value("ScoreThreshold").toInt(), 65);
}

// The two range buttons mirror the view: only the one that would change something is enabled.
// Without a search area that is the specified range, with one it is the whole picture.
TEST_F(CircleLocateTest, searchAreaButtonsFollowTheViewsSearchArea)
{
    open();
    page()->syncWithRoiList();
    EXPECT_FALSE(pageButton("pushButton_all_range")->isEnabled());
    EXPECT_TRUE(pageButton("pushButton_specified_range")->isEnabled());

    XStruct::RoiData search = toolRoi(QStringLiteral("CircleLocate"));
    search.shape = int(XEnum::RoiShape::Rect);
    search.isSearchArea = true;
    search.shapeParams = { 20, 20, 100, 80, 0, 0, 0, 0, 0, 0 };
    imagePage.setRois({ toolRoi(), search });
    // The buttons are read after a sync with the ROI list, so the sync has to follow each change
    // made to the view.
    page()->syncWithRoiList();
    EXPECT_TRUE(pageButton("pushButton_all_range")->isEnabled());
    EXPECT_FALSE(pageButton("pushButton_specified_range")->isEnabled());

    pageButton("pushButton_all_range")->click();
    // Choosing the whole picture removes the search area from the view and leaves the tool's own
    // ROI, so two ROIs become one.
    EXPECT_EQ(imagePage.rois().size(), 1);
    page()->syncWithRoiList();
    EXPECT_FALSE(pageButton("pushButton_all_range")->isEnabled());

    // Editing off disables the search area group.
    page()->setEditEnabled(false);
    EXPECT_FALSE(child<QWidget>(page(), "widget_search_area")->isEnabled());
    page()->setEditEnabled(true);
    EXPECT_TRUE(child<QWidget>(page(), "widget_search_area")->isEnabled());
}

// Feeds results to the page one after another. The cases build on each other, since an ignored
// result must leave the benchmark of the case before it, so their order matters.
TEST_F(CircleLocateTest, resultsTakeTheBenchmarkIntoTheNextSingleTest)
{
    open();
    struct Case
    {
        const char *name;
        QJsonObject result;
        double x, y, angle;
    };
    // The first angle is 1 radian times 180 / pi, about 57.2958 degrees. The second result differs
    // by 0.0005 in x and about 0.0004 in angle, so the old values stay. Without CenterY the whole
    // benchmark is skipped, even though CenterX and the angle are new.
    const Case cases[] = {
        { "radians only", benchmarkResult({ { "CenterX", 12.5 }, { "CenterY", 7.0 }, { "AngleRad", 1.0 } }), 12.5, 7.0,
          57.29577951308232 },
        { "a change within 0.001 is ignored",
          benchmarkResult({ { "CenterX", 12.5005 }, { "CenterY", 7.0 }, { "AngleDegree", 57.2962 } }), 12.5, 7.0,
          57.29577951308232 },
        { "no pattern info", QJsonObject { { "Score", 90 } }, 12.5, 7.0, 57.29577951308232 },
        { "no centre", benchmarkResult({ { "CenterX", 1.0 }, { "AngleDegree", 3.0 } }), 12.5, 7.0, 57.29577951308232 },
        { "degrees", benchmarkResult({ { "CenterX", 3.0 }, { "CenterY", 4.0 }, { "AngleDegree", 30.0 } }), 3.0, 4.0,
          30.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        page()->updateToolResult(c.result);
        EXPECT_DOUBLE_EQ(page()->current_tool_data.BenchmarkX, c.x);
        EXPECT_DOUBLE_EQ(page()->current_tool_data.BenchmarkY, c.y);
        EXPECT_DOUBLE_EQ(page()->current_tool_data.BenchmarkAngle, c.angle);
    }
    // Confirm leaves the stored benchmark alone; the next single test carries it.
    page()->confirm();
    EXPECT_EQ(workingTool("tool-22")->BenchmarkX, 0.0);
    page()->onceTestHandler();
    const QList<QJsonObject> sent = waitFor("AlgorTemplateSourceOnce");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_DOUBLE_EQ(sentTool(sent.first()).value("BenchmarkAngle").toDouble(), 30.0);
    // The single test does more than send the benchmark: it also writes it to the working record,
    // which confirm had left at 0.
    EXPECT_DOUBLE_EQ(workingTool("tool-22")->BenchmarkX, 3.0);
}

TEST_F(CircleLocateTest, defaultRoiIsACentredCircleAndTheTitleSurvivesALanguageChange)
{
    // The odd size pins the rounding: 1281 / 2 and 1023 / 2 are cut to 640 and 511, so the centre
    // lies on whole pixels.
    for (const auto &c :
         { qMakePair(QSize(1280, 1024), QPointF(640, 512)), qMakePair(QSize(1281, 1023), QPointF(640, 511)) }) {
        imagePage.setPictureSize(c.first);
        XStruct::RoiData roi;
        ASSERT_TRUE(host->toolPage(locateType)->getDefaultToolRoi(roi, 1));
        EXPECT_EQ(roi.shape, int(XEnum::RoiShape::Circle));
        EXPECT_EQ(roi.algType, "CircleLocate");
        EXPECT_FALSE(roi.isSearchArea);
        // Being drawn as a search area and being one are separate flags; the default ROI has only
        // the first.
        EXPECT_TRUE(roi.drawnAsSearchArea);
        EXPECT_EQ(roi.shapeParams[0], c.second.x());
        EXPECT_EQ(roi.shapeParams[1], c.second.y());
        // The third parameter is 200 for both picture sizes, so it does not scale with the
        // picture.
        EXPECT_EQ(roi.shapeParams[2], 200.0);
    }
    openExisting(locateType, true, QStringLiteral("My circle"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the label can be checked at once and the
    // event may live on the stack. Retranslating the page must not replace the tool's own name
    // with a default title.
    QCoreApplication::sendEvent(page(), &change);
    EXPECT_EQ(child<QLabel>(page(), "label_title_text")->text(), "My circle");
}

} // namespace kavrin::test
