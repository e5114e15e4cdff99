// The width detection page on a real host over the emulated sensor: requests, live re-test, load and write-back,
// results, and the pick of the reference edge pair.
#include "support/toolpage/pagehostfixture.h"

#include "toolpages/widthdetection.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>

namespace kavrin::test {

namespace {

// The enum value as a plain int, because the host's page lookup, the tool records and the sent
// "Type" all take an int.
const int widthType = int(XEnum::ToolType::WidthDetection);

QJsonObject edge(double x0, double y0, double x1, double y1)
{
    return QJsonObject { { "Point0X", x0 }, { "Point0Y", y0 }, { "Point1X", x1 }, { "Point1Y", y1 } };
}

// A vertical edge at x, 100 px long.
QJsonObject vertical(double x)
{
    return edge(x, 0, x, 100);
}

} // namespace

// Opens the page on a stored tool, tool-22, in the host of the base fixture and drives it through
// its widgets. Nothing is cached: each helper looks the page or widget up again, so a helper
// called after the host loaded another record works on the page the host holds then.
class WidthDetectionTest : public PageHostTest
{
protected:
    // The cast is unchecked, so it relies on the page registered for widthType being a
    // WidthDetection.
    WidthDetection *page() { return static_cast<WidthDetection *>(host->toolPage(widthType)); }
    WidthDetection *open(bool withRoi = true)
    {
        return static_cast<WidthDetection *>(openExisting(widthType, withRoi));
    }
    DoubleSlider *widthSlider()
    {
        // The slider is reached as the first layout item of its placeholder widget, not by a name
        // of its own. Should another widget become item 0, the cast gives null and the callers,
        // which dereference it unchecked, crash.
        return qobject_cast<DoubleSlider *>(
            child<QWidget>(page(), "widget_width_threshold_slider")->layout()->itemAt(0)->widget());
    }
    EditableNumberWidget *edit(const char *name) { return child<EditableNumberWidget>(page(), name); }
    QPushButton *pageButton(const char *name) { return child<QPushButton>(page(), name); }
    // Hands a result with this edge list to the page as the host does.
    void showEdges(const QJsonArray &edges)
    {
        // The last two entries of the list are the measured pair and those before them the found
        // edges, so { e0, e1, e2, e3, e1, e3 } means four edges with the second and the fourth
        // measured.
        XStruct::AlgorithmTestResult result;
        result.ResultList = edges;
        host->updateTestResult(result);
    }
    // Clicks a move button with an edge chosen; the toast shown, empty when the pair moved.
    QString move(const char *button, bool firstEdge)
    {
        // The radio button decides which edge of the pair the move buttons act on, so it is set
        // before the click. The spy comes after it and catches only toasts of the click.
        child<QRadioButton>(page(), firstEdge ? "radioButton_edge1" : "radioButton_edge2")->setChecked(true);
        QSignalSpy toast(page(), &ToolWidget::signalToast);
        pageButton(button)->click();
        return toast.isEmpty() ? QString() : toast.first().first().value<ToastText>().text();
    }
    // Zero-based positions in the result list, first edge then second. They need not be a usable
    // pair: a list with one entry gives (-1, 0).
    QPair<int, int> pair() { return { page()->targetIndex1(), page()->targetIndex2() }; }
};

// Each run is tried with and without a ROI. The strategy is changed after loading, so a request
// that carries the new value shows that the page's state was committed to the tool before sending.
TEST_F(WidthDetectionTest, runsSendTheirOrderAndTestMethodsWithTheCommittedToolAndNothingWithoutARoi)
{
    struct Case
    {
        const char *run;
        bool roi;
        const char *order; // nullptr: nothing is sent
        int testMethods;
    };
    // Only the single test goes out without a ROI; the other three runs send nothing then.
    // TestMethods is 0 for the single and the update run, 1 for the cycle and the offline run.
    const Case cases[] = {
        { "once", true, "AlgorWidthDetectionFormat", 0 },   { "once", false, "AlgorWidthDetectionFormat", 0 },
        { "update", true, "AlgorWidthDetectionFormat", 0 }, { "update", false, nullptr, 0 },
        { "cycle", true, "AlgorWidthDetectionFormat", 1 },  { "cycle", false, nullptr, 0 },
        { "offline", true, "AlgorOfflineOnceTestRun", 1 },  { "offline", false, nullptr, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 roi %2").arg(c.run).arg(c.roi).toStdString());
        // The requests of the case before are dropped, since the size check below expects exactly
        // one.
        side->sensor.clearReceived();
        WidthDetection *width = open(c.roi);
        // No live re-test of the edit below: one still in flight would land in the next case.
        width->live_test_delay_ms = 600000;
        child<QComboBox>(width, "comboBox_identific_strategy")->setCurrentIndex(2);
        const QString run = QString::fromLatin1(c.run);
        if (run == "once")
            width->onceTestHandler();
        else if (run == "update")
            width->updateOnceTestHandler();
        else if (run == "cycle")
            width->cycleTestHandler();
        else {
            width->offline_test_mode = true;
            width->offlineOnceTestRequest(greyImage(40));
        }
        // Finding no request proves something only once everything sent has been read; a count
        // taken earlier could be 0 merely because a request was still on its way.
        if (!c.order) {
            ASSERT_TRUE(side->readEverythingSent());
            EXPECT_EQ(testRequests(), 0);
            width->offline_test_mode = false;
            continue;
        }
        const QList<QJsonObject> sent = waitFor(QString::fromLatin1(c.order));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().value("ToolUuid").toString(), "tool-22");
        // The default of -1 keeps a missing key from passing as the expected 0.
        EXPECT_EQ(sent.first().value("TestMethods").toInt(-1), c.testMethods);
        EXPECT_EQ(sent.first().contains("OfflineImageData"), run == "offline");
        const QJsonObject tool = sentTool(sent.first());
        EXPECT_EQ(tool.value("Uuid").toString(), "tool-22");
        EXPECT_EQ(tool.value("WidthRecognitionStrategy").toInt(), 2);
        // The 0 is reached only by the single test without a ROI, as the other cases without one
        // have left the loop above.
        EXPECT_EQ(tool.value("RoiDataList").toArray().size(), c.roi ? 1 : 0);
        if (run == "once") {
            EXPECT_EQ(tool.value("Type").toInt(), widthType);
        }
        if (run == "offline") { // its result ends the run before the next case
            EXPECT_TRUE(QTest::qWaitFor([&] { return width->offline_ready; }, 10000));
            width->offline_test_mode = false;
        }
    }

    // A tool not yet in the project is appended to its template by the single test and sent.
    side->sensor.clearReceived();
    // The record's Uuid is not in the project when the page loads it, so finding it with
    // workingTool after the test shows that the test itself appended it.
    XStruct::ToolData fresh;
    fresh.Type = widthType;
    fresh.Uuid = QStringLiteral("tool-new");
    host->updateWindows(widthType, fresh);
    page()->onceTestHandler();
    const QList<QJsonObject> sent = waitFor("AlgorWidthDetectionFormat");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_NE(workingTool(page()->tool_uuid), nullptr);
    EXPECT_EQ(sentTool(sent.first()).value("Type").toInt(), widthType);
}

TEST_F(WidthDetectionTest, liveReTestRunsOnceAfterABurstAndFollowsTheRunningState)
{
    WidthDetection *width = open();
    width->live_test_delay_ms = 80;
    // Re-tests are delayed, so one started by the loading would still reach this spy although it
    // is made after open().
    QSignalSpy repeat(width, &ToolWidget::signalTestAlgorithmParameterChanged);
    ASSERT_TRUE(liveTestEnded(width));
    EXPECT_EQ(repeat.count(), 0); // loading filled the sliders and editors without a test

    // Three changes within the 80 ms delay end in one signal and one request, which carries the
    // state after the last of them: sensitivity 60 from the low level and FilterResult 0 from the
    // NG button.
    pageButton("pb_low")->click();
    child<QComboBox>(width, "comboBox_identific_strategy")->setCurrentIndex(1);
    pageButton("pushButton_filter_ng")->click();
    ASSERT_TRUE(liveTestEnded(width));
    EXPECT_EQ(repeat.count(), 1);
    const QList<QJsonObject> sent = waitFor("AlgorWidthDetectionFormat");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("TestMethods").toInt(), 0);
    EXPECT_EQ(sentTool(sent.first()).value("Sensitivity").toInt(), 60);
    EXPECT_EQ(sentTool(sent.first()).value("FilterResult").toInt(), 0);

    // While the sensor cycles a change sends a cycle test; during an offline cycle it only updates the project.
    side->sensor.clearReceived();
    side->config->setRunningState(int(XEnum::RunState::Cycle));
    pageButton("pb_high")->click();
    const QList<QJsonObject> cycle = waitFor("AlgorWidthDetectionFormat");
    ASSERT_EQ(cycle.size(), 1);
    EXPECT_EQ(cycle.first().value("TestMethods").toInt(), 1);
    // The running state goes back to Stop before the offline part, so that what is seen there
    // comes from the offline mode and the cycle flag alone.
    side->config->setRunningState(int(XEnum::RunState::Stop));
    side->sensor.clearReceived();
    width->offline_test_mode = true;
    side->config->setIsCycleRunning(true);
    pageButton("pb_mid")->click();
    ASSERT_TRUE(sendingSettled(width));
    EXPECT_EQ(testRequests(), 0);
    // Nothing was sent, yet the project holds the middle level: sensitivity 80, stored as level 1.
    // Writing the change and sending it are separate steps.
    EXPECT_EQ(workingTool("tool-22")->Sensitivity, 80);
    EXPECT_EQ(workingTool("tool-22")->WidthEdgeSensitivityLevel, 1);
    side->config->setIsCycleRunning(false);
    width->offline_test_mode = false;
}

TEST_F(WidthDetectionTest, loadShowsTheRecordAndConfirmWritesItBack)
{
    // The defaults of a new record.
    open();
    EXPECT_EQ(child<QComboBox>(page(), "comboBox_identific_strategy")->currentText(), "宽度相似");
    EXPECT_TRUE(pageButton("pb_mid")->isChecked());
    EXPECT_TRUE(pageButton("pushButton_filter_ok")->isChecked());
    EXPECT_EQ(widthSlider()->minValue(), 80);
    EXPECT_EQ(widthSlider()->maxValue(), 120);
    EXPECT_EQ(edit("widget_algorithm_timeout")->value(), 2000);
    EXPECT_FALSE(child<QScrollArea>(page(), "scrollArea_main")->isHidden());
    EXPECT_TRUE(child<QScrollArea>(page(), "scrollArea_edge_setting")->isHidden());

    // NG of the previous tool does not survive FilterResult 2; level 5 is high; thresholds outside 0..200 are
    // shown clamped and kept; the reference width and the keys without a widget stay.
    XStruct::ToolData ng = *workingTool("tool-22");
    ng.Type = widthType;
    // The NG record is loaded first so that the NG button is checked when the odd record arrives.
    // Its FilterResult 2 is neither NG (0) nor OK (1), and the page has to fall back to OK instead
    // of leaving the button as it was.
    ng.FilterResult = 0;
    ng.RoiDataList = { toolRoi() };
    host->updateWindows(widthType, ng);
    EXPECT_TRUE(pageButton("pushButton_filter_ng")->isChecked());
    XStruct::ToolData odd = ng;
    odd.FilterResult = 2;
    odd.WidthEdgeSensitivityLevel = 5;
    odd.WidthThresholdLeft = -10;
    odd.WidthThresholdRight = 250;
    odd.WidthEdgeValue = 33.5;
    host->updateWindows(widthType, odd);
    // Points at the second tool of the project itself. The two fields are changed there after the
    // page has loaded its record, so a confirm that wrote the whole loaded record back would lose
    // the 7 and the 3.
    XStruct::ToolData *working
        = side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList.data() + 1;
    working->WidthEdgeAdjustIndex = 7;
    working->edgeStrategy = 3;
    // Confirm writes only when there is a ROI, so the image page gets the record's own before it.
    imagePage.setRois(odd.RoiDataList);
    EXPECT_TRUE(pageButton("pb_high")->isChecked());
    EXPECT_EQ(edit("widget_width_numberEdit_1")->value(), 0);
    EXPECT_EQ(edit("widget_width_numberEdit_2")->value(), 200);
    page()->confirm();
    const XStruct::ToolData *stored = workingTool("tool-22");
    EXPECT_EQ(stored->FilterResult, 1);
    EXPECT_EQ(stored->WidthEdgeSensitivityLevel, 2);
    // The editors show 0 and 200, but the record keeps -10 and 250: opening a tool and confirming
    // it does not alter thresholds the user left alone.
    EXPECT_EQ(stored->WidthThresholdLeft, -10);
    EXPECT_EQ(stored->WidthThresholdRight, 250);
    EXPECT_EQ(stored->WidthEdgeValue, 33.5);
    EXPECT_EQ(stored->WidthEdgeAdjustIndex, 7);
    EXPECT_EQ(stored->edgeStrategy, 3);

    // Confirm without a ROI changes nothing.
    pageButton("pushButton_filter_ng")->click();
    imagePage.setRois({});
    page()->confirm();
    EXPECT_EQ(workingTool("tool-22")->FilterResult, 1);
}

TEST_F(WidthDetectionTest, widthEditorsNeverCrossAndLevelsPresetTheSensitivity)
{
    open();
    EditableNumberWidget *low = edit("widget_width_numberEdit_1");
    EditableNumberWidget *high = edit("widget_width_numberEdit_2");
    // The new value is set and then reported as finished by emitting the signal by hand. The lower
    // limit of 150 passes the upper one of 120 and pulls it along, so both editors and both slider
    // ends stand at 150.
    low->setValue(150);
    Q_EMIT low->signalValueFinished(150);
    EXPECT_EQ(high->value(), 150);
    EXPECT_EQ(widthSlider()->minValue(), 150);
    EXPECT_EQ(widthSlider()->maxValue(), 150);
    // The lower limit returns to 80 while the upper stays at 150. An upper limit of 50 then pulls
    // the lower one down with it: the limit edited last wins in both directions.
    low->setValue(80);
    Q_EMIT low->signalValueFinished(80);
    high->setValue(50);
    Q_EMIT high->signalValueFinished(50);
    EXPECT_EQ(low->value(), 50);
    EXPECT_EQ(widthSlider()->minValue(), 50);
    EXPECT_EQ(widthSlider()->maxValue(), 50);

    // A level button sets two fields of the record, the sensitivity preset and the number of the
    // level.
    struct Level
    {
        const char *button;
        int sensitivity;
        int stored;
    };
    for (const Level &level : { Level { "pb_low", 60, 0 }, Level { "pb_mid", 80, 1 }, Level { "pb_high", 90, 2 } }) {
        SCOPED_TRACE(level.button);
        pageButton(level.button)->click();
        page()->confirm();
        EXPECT_EQ(workingTool("tool-22")->Sensitivity, level.sensitivity);
        EXPECT_EQ(workingTool("tool-22")->WidthEdgeSensitivityLevel, level.stored);
    }

    // Only "宽度相似" lets the user move edges.
    auto *strategy = child<QComboBox>(page(), "comboBox_identific_strategy");
    // The page opens on index 0, so starting with 1 is a real change, and ending with 0 shows that
    // the widget is enabled again after having been disabled.
    for (int index : { 1, 2, 0 }) {
        strategy->setCurrentIndex(index);
        EXPECT_EQ(child<QWidget>(page(), "widget")->isEnabled(), index == 0);
    }
}

TEST_F(WidthDetectionTest, resultsSelectTheMeasuredPairAndTheButtonsMoveItWithinTheEdges)
{
    open();
    const QJsonObject e0 = vertical(10), e1 = vertical(20), e2 = vertical(30), e3 = vertical(40);
    showEdges({ e0, e1, e2, e3, e1, e3 });
    EXPECT_EQ(pair(), qMakePair(1, 3));
    // "More" widens the pair and "less" narrows it, whichever edge is chosen: the first edge goes
    // from 1 to 0 here, and the second from 3 to 2 below.
    EXPECT_EQ(move("pushButton_width_more", true), "");
    EXPECT_EQ(pair(), qMakePair(0, 3));
    EXPECT_EQ(move("pushButton_width_less", false), "");
    EXPECT_EQ(pair(), qMakePair(0, 2));
    // The ends of the found edges, and an adjacent pair that cannot come closer.
    EXPECT_EQ(move("pushButton_width_more", true), "已到达最后的边缘");
    move("pushButton_width_more", false);
    EXPECT_EQ(pair(), qMakePair(0, 3));
    EXPECT_EQ(move("pushButton_width_more", false), "已到达最后的边缘");
    // With the pair at (1, 2) either "less" would put both edges on the same line. Both are
    // refused with the toast also used at the ends, so the first index stays below the second.
    showEdges({ e0, e1, e2, e3, e1, e2 });
    EXPECT_EQ(move("pushButton_width_less", true), "已到达最后的边缘");
    EXPECT_EQ(move("pushButton_width_less", false), "已到达最后的边缘");
    EXPECT_EQ(pair(), qMakePair(1, 2));

    struct Case
    {
        const char *name;
        QJsonArray edges;
        int first, second;
        bool valid;
    };
    // Point1Y is left out. An entry lacking a key is read as a line of zeros altogether, its
    // Point0X of 10 included, which is why it equals edge(0, 0, 0, 0) below.
    const QJsonObject missingKey { { "Point0X", 10.0 }, { "Point0Y", 0.0 }, { "Point1X", 10.0 } };
    // In the first case e0 is found at 0 and at 2 and the later one counts, giving (2, 1), which
    // is out of order. An entry without a match keeps its own place in the list: 3 and 4 after
    // three found edges, or 1 - 2 = -1 and 1 - 1 = 0 for a single entry. In the last case the two
    // positions differ by 1e-7 at 1e6, a ratio of 1e-13, which a double still tells apart, so an
    // exact comparison would not match them.
    const Case cases[] = {
        { "the last equal edge wins", { e0, e1, e0, e0, e1 }, 2, 1, false },
        { "no found edge matches", { e0, e1, e2, vertical(90), vertical(95) }, 3, 4, false },
        { "one entry", { e0 }, -1, 0, false },
        { "a missing key is the zero line", { e0, missingKey, e2, edge(0, 0, 0, 0), e2 }, 1, 2, true },
        { "equal within the relative tolerance", { vertical(1e6), e1, vertical(1e6 + 1e-7), e1 }, 0, 1, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        showEdges(c.edges);
        EXPECT_EQ(pair(), qMakePair(c.first, c.second));
        // A pair that is out of order or outside the found edges cannot be moved; the button
        // answers with the toast of the last edge.
        if (!c.valid) {
            EXPECT_EQ(move("pushButton_width_more", true), "已到达最后的边缘");
        }
    }
}

TEST_F(WidthDetectionTest, edgeSettingViewPicksTheReferenceWidthFromEdgeCentres)
{
    // The sensor answers each test with the reference width it was sent, so a result that arrives late (the
    // re-test after the first confirm) leaves the width as it is.
    side->responder->setTestOriginResult(QJsonObject { { "WidthEdgeValue", 40.0 } });
    open();
    QSignalSpy buttons(page(), &ToolWidget::signalButtonsVisible);
    QSignalSpy repeat(page(), &ToolWidget::signalTestAlgorithmParameterChanged);
    pageButton("pushButton_enter_edge_setting")->click();
    EXPECT_TRUE(side->config->m_targetSelecting);
    EXPECT_TRUE(child<QScrollArea>(page(), "scrollArea_main")->isHidden());
    EXPECT_FALSE(child<QScrollArea>(page(), "scrollArea_edge_setting")->isHidden());
    ASSERT_EQ(buttons.count(), 1);
    // The first argument is false while the edge setting is open and true again after the confirm;
    // the second stays true.
    EXPECT_EQ(buttons.first(), (QList<QVariant> { false, true }));

    // Two vertical edges 40 px apart, found among others; the measured pair is another one.
    showEdges({ vertical(0), vertical(10), vertical(50), vertical(70), vertical(0), vertical(70) });
    move("pushButton_width_less", true);
    move("pushButton_width_less", false);
    EXPECT_EQ(pair(), qMakePair(1, 2));
    pageButton("pushButton_confirm_edge_setting")->click();
    EXPECT_DOUBLE_EQ(page()->edgeWidth(), 40.0);
    EXPECT_FALSE(side->config->m_targetSelecting);
    EXPECT_FALSE(child<QScrollArea>(page(), "scrollArea_main")->isHidden());
    EXPECT_EQ(buttons.last(), (QList<QVariant> { true, true }));
    // The count is read without waiting, so the signal has come directly and not after the delay
    // of the live re-test.
    EXPECT_EQ(repeat.count(), 1);

    // A confirm without a valid pair keeps it, and the next test sends it.
    XStruct::AlgorithmTestResult single;
    // One entry makes the pair (-1, 0), from which no width can be taken, so the confirm below has
    // to leave the 40 in place.
    single.ResultList = { vertical(0) };
    page()->updateResultInfo(single);
    pageButton("pushButton_enter_edge_setting")->click();
    pageButton("pushButton_confirm_edge_setting")->click();
    EXPECT_DOUBLE_EQ(page()->edgeWidth(), 40.0);
    page()->onceTestHandler();
    const QList<QJsonObject> sent = waitFor("AlgorWidthDetectionFormat");
    // The list is not required to hold exactly one request, because nothing was cleared and the
    // re-test of the first confirm may be in it too. That one was sent with the same width, so the
    // first entry serves either way.
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_DOUBLE_EQ(sentTool(sent.first()).value("WidthEdgeValue").toDouble(), 40.0);
}

TEST_F(WidthDetectionTest, pushedResultShowsItsScoreInStrictColoursTimeAndWidth)
{
    WidthDetection *width = open();
    auto *score = child<QLabel>(width, "label_score");
    // Only a score of exactly 100 is green; 120 is red just like 80.
    for (int value : { 80, 120, 100 }) {
        SCOPED_TRACE(value);
        side->responder->setTestScore(value);
        // The reported width differs on purpose from the 40 between the two edges, so edgeWidth()
        // returning 41.5 shows that the sensor's value is taken and not one measured from the
        // list.
        side->responder->setTestOriginResult(QJsonObject { { "WidthEdgeValue", 41.5 } });
        side->responder->setTestResultFields(
            QJsonObject { { "AlgorCost", 123456 },
                          { "ResultList", QJsonArray { vertical(0), vertical(40), vertical(0), vertical(40) } } });
        // The wait below ends as soon as the label has text. Without the clearing, the score of
        // the round before would end it at once.
        score->clear();
        width->onceTestHandler();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !score->text().isEmpty(); }, 3000));
        EXPECT_EQ(score->text(), QString::number(value));
        EXPECT_EQ(score->styleSheet(), value == 100 ? "QLabel{color:#00ff00;}" : "QLabel{color:#ff0000;}");
        EXPECT_EQ(child<QLabel>(width, "lb_algorCost")->text(), "123456 ms");
        EXPECT_DOUBLE_EQ(width->edgeWidth(), 41.5);
        EXPECT_EQ(pair(), qMakePair(0, 1));
    }
}

TEST_F(WidthDetectionTest, defaultRoiIsTheCentredQuarterRectangle)
{
    struct Case
    {
        QSize picture;
        double left, top, width, height;
    };
    // The rectangle takes a quarter of each side in whole pixels and is centred. For 1281 x 1023
    // that is 1281 / 4 = 320 and 1023 / 4 = 255, with the left at (1281 - 320) / 2 = 480 and the
    // top at (1023 - 255) / 2 = 384, the fractions being cut off.
    for (const Case &c : { Case { { 1280, 1024 }, 480, 384, 320, 256 }, Case { { 1281, 1023 }, 480, 384, 320, 255 } }) {
        imagePage.setPictureSize(c.picture);
        XStruct::RoiData roi;
        ASSERT_TRUE(host->toolPage(widthType)->getDefaultToolRoi(roi, 2));
        EXPECT_EQ(roi.shape, int(XEnum::RoiShape::RotatedRect));
        // The ROI carries this name and not that of the width detection type, so code looking for
        // it by algType has to use this one.
        EXPECT_EQ(roi.algType, "EdgeHasOrNot");
        EXPECT_TRUE(roi.drawnAsSearchArea);
        EXPECT_EQ(roi.shapeParams[0], c.left);
        EXPECT_EQ(roi.shapeParams[1], c.top);
        EXPECT_EQ(roi.shapeParams[2], c.width);
        EXPECT_EQ(roi.shapeParams[3], c.height);
        EXPECT_EQ(roi.shapeParams[4], 0.0);
    }
}

} // namespace kavrin::test
