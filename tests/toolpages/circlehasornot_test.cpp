// The circle presence page on a real host over the emulated sensor: the reference circle, requests, load and
// couplings, the live re-test, judge colours and the exclude circle.
#include "support/toolpage/pagehostfixture.h"

#include "imageview/roigraphicsview.h"
#include "toolpages/circlehasornot.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QDateTime>
#include <QJsonArray>
#include <QLayout>
#include <QScrollArea>
#include <QSignalSpy>

namespace kavrin::test {

namespace {

const int circleType = int(XEnum::ToolType::CircleHasOrNot);

// One element of the result's circle list. Two circles made with the same radius and the default
// centre are equal in all three fields, which is what the tests use to make a target match a found
// circle.
QJsonObject circle(double radius, double x = 100, double y = 80)
{
    return QJsonObject { { "radius", radius }, { "pointX", x }, { "pointY", y } };
}

} // namespace

// The helpers look the page and its widgets up anew at each call, by tool type and object name.
// Results go in through the host, so the tests take the path a real answer takes to the page, and
// the outcome is read back from the page, the image view, the project record or the emulated
// sensor.
class CircleHasOrNotTest : public PageHostTest
{
protected:
    // The cast is unchecked: it holds only while the page registered for circleType is a
    // CircleHasOrNot.
    CircleHasOrNot *page() { return static_cast<CircleHasOrNot *>(host->toolPage(circleType)); }
    CircleHasOrNot *open(bool withRoi = true)
    {
        return static_cast<CircleHasOrNot *>(openExisting(circleType, withRoi));
    }
    QPushButton *pageButton(const char *name) { return child<QPushButton>(page(), name); }
    EditableNumberWidget *edit(const char *name) { return child<EditableNumberWidget>(page(), name); }
    DoubleSlider *diameterSlider()
    {
        // The slider is reached as the first item in the layout of its holder widget, not by a
        // name of its own. The cast gives null if another kind of widget comes first there.
        return qobject_cast<DoubleSlider *>(
            child<QWidget>(page(), "widget_diameter_threshold")->layout()->itemAt(0)->widget());
    }
    SingleSlider *sensitivitySlider()
    {
        return qobject_cast<SingleSlider *>(
            child<QWidget>(page(), "widget_edge_sensitivity")->layout()->itemAt(0)->widget());
    }
    // Hands a result to the page as the host does; origin is its OriginResult.
    void showResult(const QJsonObject &origin)
    {
        XStruct::AlgorithmTestResult result;
        result.OriginResult = origin;
        host->updateTestResult(result);
    }
    void showCircles(const QJsonArray &circles) { showResult(QJsonObject { { "ResultInfoList", circles } }); }
    // Clicks a step button; the message shown, empty when none.
    QString step(const char *button)
    {
        // Emptying the list first leaves only this click's messages. Joined with a bar, two
        // messages could not pass for the single one a test expects.
        boxes.clear();
        pageButton(button)->click();
        return boxes.join('|');
    }
    // The circle the image view marks; the tests compare it with the page's own index to see that
    // both move together.
    int markedIndex() { return imagePage.realView()->renderSettings().circleSelectIndex; }
};

TEST_F(CircleHasOrNotTest, referenceCircleStepsWithinTheFoundCirclesAndMarksThem)
{
    open();
    // Three found circles, smallest first, and the target (equal to the second) last.
    showCircles({ circle(10), circle(20), circle(30), circle(20) });
    // The last element is the target and not a step of its own. It equals the element at index 1,
    // so stepping starts there and can reach indexes 0 to 2 of the four elements.
    EXPECT_EQ(page()->circleIndex(), 1);
    EXPECT_EQ(markedIndex(), 1);
    EXPECT_EQ(step("pushButton_large_circle"), "");
    EXPECT_EQ(page()->circleIndex(), 2);
    EXPECT_EQ(markedIndex(), 2);
    // Index 2 is the last found circle. The step answers with a message and stays, as index 3
    // holds the target.
    EXPECT_EQ(step("pushButton_large_circle"), "已显示最大圆");
    EXPECT_EQ(page()->circleIndex(), 2);
    EXPECT_EQ(step("pushButton_small_circle"), "");
    // The second step down from 2 reaches 0 without a message; only a step beyond the end gives
    // one.
    EXPECT_EQ(step("pushButton_small_circle"), "");
    EXPECT_EQ(page()->circleIndex(), 0);
    EXPECT_EQ(step("pushButton_small_circle"), "已显示最小圆");
    EXPECT_EQ(page()->circleIndex(), 0);
    EXPECT_EQ(markedIndex(), 0);

    // Each case gives the starting index and the message expected from one step down and one step
    // up, empty where the step succeeds.
    struct Case
    {
        const char *name;
        QJsonArray circles;
        int index;
        const char *smaller;
        const char *larger;
    };
    // Without a match the index falls back to 0. In the second case the circle of radius 20 lies
    // at (5, 5) and the target at (100, 80), so the same radius is not enough. With only the
    // target, or with nothing, there is no circle to step to and both directions give their
    // message.
    const Case cases[] = {
        { "target matches none", { circle(10), circle(20), circle(30), circle(25) }, 0, "已显示最小圆", "" },
        { "equal radius, other centre", { circle(10), circle(20, 5, 5), circle(20) }, 0, "已显示最小圆", "" },
        { "only the target", { circle(20) }, 0, "已显示最小圆", "已显示最大圆" },
        { "empty", {}, 0, "已显示最小圆", "已显示最大圆" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        showCircles(c.circles);
        EXPECT_EQ(page()->circleIndex(), c.index);
        EXPECT_EQ(step("pushButton_small_circle"), c.smaller);
        EXPECT_EQ(page()->circleIndex(), c.index);
        // Showing the list again puts the page back in its starting state, so the step up does not
        // depend on the step down before it.
        showCircles(c.circles);
        EXPECT_EQ(step("pushButton_large_circle"), c.larger);
    }

    // A result without a circle list keeps the previous one.
    showCircles({ circle(10), circle(20), circle(30), circle(30) });
    showResult(QJsonObject { { "Score", 5 } });
    EXPECT_EQ(page()->circleList().size(), 4);
    // The target of radius 30 matched the third circle, and the result holding only a score moved
    // neither the list nor the index.
    EXPECT_EQ(page()->circleIndex(), 2);
}

TEST_F(CircleHasOrNotTest, aContinuousRunNeitherMovesNorLeavesTheListAndShowsNoMessage)
{
    open();
    showCircles({ circle(10), circle(20), circle(30), circle(10) });
    // The run starts only after the first list has arrived, so there is a list to keep: three
    // found circles with the target equal to the first.
    side->config->setRunningState(int(XEnum::RunState::Cycle));
    showCircles({ circle(40), circle(40) }); // results during the run leave the reference circle alone
    EXPECT_EQ(page()->circleList().size(), 4);
    // At index 0 a stopped page would answer this step with the smallest-circle message; during
    // the run it stays silent and does not move.
    EXPECT_EQ(step("pushButton_small_circle"), "");
    EXPECT_EQ(page()->circleIndex(), 0);
    EXPECT_EQ(step("pushButton_large_circle"), "");
    EXPECT_EQ(step("pushButton_large_circle"), "");
    // Three steps up from 0 go to 1, then 2, then stay at 2, whose radius is 30.
    EXPECT_EQ(step("pushButton_large_circle"), "");
    EXPECT_EQ(page()->circleIndex(), 2);
    EXPECT_DOUBLE_EQ(page()->referenceRadius(), 30.0);
    side->config->setRunningState(int(XEnum::RunState::Stop));
}

TEST_F(CircleHasOrNotTest, targetRadiusIsTheChosenCircleInSinglePrecisionOrTheRecordsOwn)
{
    // A just-opened tool keeps its stored radius until a result of its own arrives, even after another tool's.
    XStruct::ToolData stored = *workingTool("tool-22");
    stored.Type = circleType;
    stored.TargetRadius = 42.25;
    stored.RoiDataList = { toolRoi() };
    // This list arrives before the load below and stands for another tool's result. The load has
    // to empty it, or confirm would store radius 10 in place of 42.25.
    showCircles({ circle(10), circle(11), circle(10) });
    host->updateWindows(circleType, stored);
    imagePage.setRois(stored.RoiDataList);
    EXPECT_TRUE(page()->circleList().isEmpty());
    page()->confirm();
    EXPECT_EQ(workingTool("tool-22")->TargetRadius, 42.25);

    // The chosen circle's radius goes out in single precision with the re-test of the view's confirm.
    showCircles({ circle(10.1), circle(20.3), circle(10.1) });
    pageButton("pushButton_circleSettings")->click();
    EXPECT_TRUE(side->config->m_targetSelecting);
    // A live re-test the edits above left waiting is not the confirm's.
    if (page()->live_test_timer)
        page()->live_test_timer->stop();
    // The spy is created after the waiting timer is stopped, so its count of one covers the step
    // and the confirm and nothing earlier.
    QSignalSpy repeat(page(), &ToolWidget::signalTestAlgorithmParameterChanged);
    // The target 10.1 matches index 0, so one step up selects the circle of radius 20.3.
    step("pushButton_large_circle");
    pageButton("pb_circleSettingConfirm")->click();
    EXPECT_FALSE(side->config->m_targetSelecting);
    EXPECT_EQ(repeat.count(), 1);
    const QList<QJsonObject> sent = waitFor("AlgorTemplateCircleFormat");
    ASSERT_EQ(sent.size(), 1);
    // The expected value is the float widened to double, about 20.2999992. Comparing with the
    // double 20.3 would fail.
    EXPECT_EQ(sentTool(sent.first()).value("TargetRadius").toDouble(), double(20.3f));

    // A chosen element without a numeric radius stores the loaded value.
    showCircles({ QJsonObject { { "radius", "big" }, { "pointX", 1 }, { "pointY", 1 } }, circle(5) });
    // The target of radius 5 matches nothing, so index 0 is chosen, whose radius is text. The
    // value stored is the one the tool was loaded with, not the 20.3 sent in between.
    page()->confirm();
    EXPECT_EQ(workingTool("tool-22")->TargetRadius, 42.25);
}

// Four kinds of run are tried with a ROI and the tool in the project, without the ROI, and without
// the tool in the project. The single test sends in all three situations; the other runs send only
// when both are there.
TEST_F(CircleHasOrNotTest, runsSendTheirTestMethodsAndStampsForTheToolInTheProject)
{
    struct Case
    {
        const char *run;
        bool roi;
        bool inProject;
        const char *order; // nullptr: nothing is sent
        int testMethods; // -1: no TestMethods key
        bool stamped;
    };
    // Setting the combo box in each case can start the live re-test timer. A wait of ten minutes
    // keeps its request out of the counts.
    host->toolPage(circleType)->live_test_delay_ms = 600000; // only the runs below send
    const Case cases[] = {
        { "once", true, true, "AlgorTemplateCircleFormat", 0, true },
        { "once", false, true, "AlgorTemplateCircleFormat", 0, true },
        { "once", true, false, "AlgorTemplateCircleFormat", 0, true },
        { "update", true, true, "AlgorTemplateCircleFormat", 0, false },
        { "update", false, true, nullptr, 0, false },
        { "update", true, false, nullptr, 0, false },
        { "cycle", true, true, "AlgorTemplateCircleFormat", 1, true },
        { "cycle", false, true, nullptr, 0, false },
        { "cycle", true, false, nullptr, 0, false },
        { "offline", true, true, "AlgorOfflineOnceTestRun", -1, true },
        { "offline", false, true, nullptr, 0, false },
        { "offline", true, false, nullptr, 0, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 roi %2 in project %3").arg(c.run).arg(c.roi).arg(c.inProject).toStdString());
        // Requests of the case before are dropped, so the counts and waits below see only this
        // run's.
        side->sensor.clearReceived();
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Type = circleType;
        // 7 serves as a marker: a run that stamps its record replaces it with the current time,
        // and the update run must send it unchanged.
        tool.Time = 7;
        if (!c.inProject) // a new uuid each time: the single test appends its tool
            tool.Uuid = QStringLiteral("tool-new-%1").arg(QLatin1String(c.run));
        tool.RoiDataList = c.roi ? XStruct::RoiDataList { toolRoi() } : XStruct::RoiDataList();
        host->updateWindows(circleType, tool);
        // The view gets the same ROIs as the record, so the page finds the ROI present or absent
        // in both places.
        imagePage.setRois(tool.RoiDataList);
        if (c.inProject) {
            // Points into the project's own list, to the second tool of the second template's
            // first element. An earlier case may have left its stamp in that record, so the marker
            // is written there as well.
            XStruct::ToolData *working
                = side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList.data() + 1;
            working->Time = 7;
        }
        // The strategy is changed in the widget and not in the record. Finding 3 in the request
        // below shows that a run sends what the page displays.
        child<QComboBox>(page(), "comboBox_detect_strategy")->setCurrentIndex(3);
        // Whole seconds, like the stamp. A run within the same second gives an equal value, hence
        // the comparison with greater or equal below.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const QString run = QString::fromLatin1(c.run);
        if (run == "once")
            page()->onceTestHandler();
        else if (run == "update")
            page()->updateOnceTestHandler();
        else if (run == "cycle")
            page()->cycleTestHandler();
        else {
            // The page keeps this flag, so each path out of the case clears it again; otherwise
            // the next case would begin in offline mode.
            page()->offline_test_mode = true;
            page()->offlineOnceTestRequest(greyImage(40));
        }
        if (!c.order) {
            // There is nothing to wait for when no request is expected. All that was sent is read
            // first, and only then is the count of zero meaningful.
            ASSERT_TRUE(side->readEverythingSent());
            EXPECT_EQ(testRequests(), 0);
            page()->offline_test_mode = false;
            continue;
        }
        const QList<QJsonObject> sent = waitFor(QString::fromLatin1(c.order));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().value("ToolUuid").toString(), tool.Uuid);
        // A missing key reads as -1, which is what the offline case expects; 0 would be mistaken
        // for a real test method.
        EXPECT_EQ(sent.first().value("TestMethods").toInt(-1), c.testMethods);
        const QJsonObject sentRecord = sentTool(sent.first());
        EXPECT_EQ(sentRecord.value("Uuid").toString(), tool.Uuid);
        EXPECT_EQ(sentRecord.value("DetectStrategy").toInt(), 3);
        EXPECT_EQ(sentRecord.value("RoiDataList").toArray().size(), c.roi ? 1 : 0);
        if (c.stamped) {
            EXPECT_EQ(sentRecord.value("Type").toInt(), circleType);
            EXPECT_EQ(sentRecord.value("Level").toInt(), 1);
            EXPECT_GE(sentRecord.value("Time").toString().toLongLong(), before);
        } else {
            EXPECT_EQ(sentRecord.value("Time").toString(), "7"); // written as decimal text
        }
        EXPECT_NE(workingTool(tool.Uuid), nullptr); // the single test appends a missing tool
        if (run == "offline") {
            EXPECT_TRUE(sent.first().contains("PosCorrectConfig"));
            // The answer has to arrive before the next case loads another tool into the same page.
            EXPECT_TRUE(QTest::qWaitFor([&] { return page()->offline_ready; }, 10000));
            page()->offline_test_mode = false;
        }
    }
}

// The picture's size in the request follows the channel count of the device, which is set before
// the page is opened.
TEST_F(CircleHasOrNotTest, offlineRunSendsThePictureOfTheDevicesKind)
{
    struct Case
    {
        int channels;
        int bytesPerPixel;
    };
    for (const Case &c : { Case { 1, 1 }, Case { 3, 2 } }) {
        SCOPED_TRACE(c.channels);
        DeviceInfo info = side->config->deviceInfo();
        info.channels = c.channels;
        side->config->setDeviceInfo(info);
        side->sensor.clearReceived();
        CircleHasOrNot *circlePage = open();
        circlePage->offline_test_mode = true;
        circlePage->offlineOnceTestRequest(greyImage(40));
        const QList<QJsonObject> sent = waitFor("AlgorOfflineOnceTestRun");
        ASSERT_EQ(sent.size(), 1);
        // The text is decoded before measuring, since base64 is longer than its data. The picture
        // has 8 x 4 = 32 pixels: 32 bytes for one channel, and 64 for three channels, at two bytes
        // per pixel and not three.
        EXPECT_EQ(QByteArray::fromBase64(sent.first().value("OfflineImageData").toString().toLatin1()).size(),
                  8 * 4 * c.bytesPerPixel);
        EXPECT_TRUE(QTest::qWaitFor([&] { return circlePage->offline_ready; }, 10000));
        circlePage->offline_test_mode = false;
    }
}

// The first part checks what the fixture's record shows. Each case then loads a record, compares
// the widgets with it, confirms without touching them and compares the project's record, so any
// value lost or altered on the way through the page appears.
TEST_F(CircleHasOrNotTest, loadShowsTheRecordAndConfirmWritesTheWidgetsBack)
{
    open();
    EXPECT_EQ(child<QComboBox>(page(), "comboBox_detect_strategy")->currentText(), "接近参考圆");
    EXPECT_EQ(child<QComboBox>(page(), "comboBox_filter_polarity")->currentText(), "全部");
    EXPECT_TRUE(pageButton("pb_mid")->isChecked());
    EXPECT_TRUE(pageButton("pushButton_edge_normal")->isChecked());
    EXPECT_EQ(sensitivitySlider()->value(), 80);
    EXPECT_EQ(diameterSlider()->minValue(), 80);
    EXPECT_EQ(diameterSlider()->maxValue(), 120);

    // low, high and the range are the loaded values. The last four fields are what confirm stores
    // for the filter and the level, and what the two editors show.
    struct Case
    {
        const char *name;
        int filter, level, edgeType, low, high, rangeLow, rangeHigh;
        const char *checkedFilter;
        const char *checkedLevel;
        int storedFilter, storedLevel, storedLowEdit, storedHighEdit;
    };
    // The second case uses values outside the choices: judgement 7 selects OK and is stored as 1,
    // level 5 selects high and is stored as 2. The thresholds -10 and 250 show as 0 and 200 in the
    // editors but are stored as loaded.
    const Case cases[] = {
        { "NG, low level, precise", 0, 0, 1, 30, 90, 5, 150, "pushButton_filter_ng", "pb_low", 0, 0, 30, 90 },
        { "judgement 7, level 5", 7, 5, 0, -10, 250, 0, 200, "pushButton_filter_ok", "pb_high", 1, 2, 0, 200 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Type = circleType;
        tool.FilterResult = c.filter;
        tool.WidthEdgeSensitivityLevel = c.level;
        tool.CircleEdgeType = c.edgeType;
        tool.RadiusThresholdLow = c.low;
        tool.RadiusThresholdHigh = c.high;
        tool.RadiusRangeLow = c.rangeLow;
        tool.RadiusRangeHigh = c.rangeHigh;
        // 33 is none of the level presets 60, 80 and 90, so a preset applied during the load would
        // be noticed.
        tool.CircleEdgeSensitivity = 33;
        tool.GetSmaller = true;
        tool.RoiDataList = { toolRoi() };
        host->updateWindows(circleType, tool);
        imagePage.setRois(tool.RoiDataList);
        XStruct::ToolData *working
            = side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList.data() + 1;
        // GetSmaller is set in the loaded tool and in the project's record alike, and confirm has
        // to leave it true.
        working->GetSmaller = true;
        EXPECT_TRUE(pageButton(c.checkedFilter)->isChecked());
        EXPECT_TRUE(pageButton(c.checkedLevel)->isChecked());
        EXPECT_EQ(sensitivitySlider()->value(), 33); // a stored level presets nothing
        EXPECT_EQ(edit("widget_diameter_threshold_min")->value(), c.storedLowEdit);
        EXPECT_EQ(edit("widget_diameter_threshold_max")->value(), c.storedHighEdit);
        page()->confirm();
        const XStruct::ToolData *stored = workingTool("tool-22");
        EXPECT_EQ(stored->FilterResult, c.storedFilter);
        EXPECT_EQ(stored->WidthEdgeSensitivityLevel, c.storedLevel);
        EXPECT_EQ(stored->CircleEdgeType, c.edgeType);
        EXPECT_EQ(stored->CircleEdgeSensitivity, 33);
        EXPECT_EQ(stored->RadiusThresholdLow, c.low); // the handles keep what the editors clamp
        EXPECT_EQ(stored->RadiusThresholdHigh, c.high);
        // Confirm writes the range 0 to 200 whatever was loaded; the first case came with 5 to
        // 150.
        EXPECT_EQ(stored->RadiusRangeLow, 0);
        EXPECT_EQ(stored->RadiusRangeHigh, 200);
        EXPECT_TRUE(stored->GetSmaller);
    }

    // Confirm without a ROI changes nothing.
    pageButton("pushButton_filter_ng")->click();
    imagePage.setRois({});
    page()->confirm();
    // The last case stored 1 and the NG button stands for 0, so an unchanged 1 shows that confirm
    // wrote nothing.
    EXPECT_EQ(workingTool("tool-22")->FilterResult, 1);
}

TEST_F(CircleHasOrNotTest, editorsPushEachOtherLevelsPresetAndTheStrategyGatesTheSteps)
{
    open();
    EditableNumberWidget *low = edit("widget_diameter_threshold_min");
    EditableNumberWidget *high = edit("widget_diameter_threshold_max");
    low->setValue(150);
    // The test emits the end of editing itself after setting the value. The low limit of 150 is
    // above the loaded high limit of 120, so the high one is pushed up to 150 along with its
    // slider handle.
    Q_EMIT low->signalValueFinished(150);
    EXPECT_EQ(high->value(), 150);
    EXPECT_EQ(diameterSlider()->maxValue(), 150);
    page()->confirm();
    EXPECT_EQ(workingTool("tool-22")->RadiusThresholdLow, 150);
    EXPECT_EQ(workingTool("tool-22")->RadiusThresholdHigh, 150);
    // Low goes back to 80 first, so that a high limit of 50 falls below it and has to push it
    // down. Both handles then meet at 50.
    low->setValue(80);
    Q_EMIT low->signalValueFinished(80);
    high->setValue(50);
    Q_EMIT high->signalValueFinished(50);
    EXPECT_EQ(low->value(), 50);
    EXPECT_EQ(diameterSlider()->minValue(), 50);
    EXPECT_EQ(diameterSlider()->maxValue(), 50);

    struct Level
    {
        const char *button;
        int sensitivity;
    };
    // The middle level comes last because it is already checked after the load, and because the
    // step after the loop needs it checked.
    for (const Level &level : { Level { "pb_low", 60 }, Level { "pb_high", 90 }, Level { "pb_mid", 80 } }) {
        SCOPED_TRACE(level.button);
        pageButton(level.button)->click();
        EXPECT_EQ(sensitivitySlider()->value(), level.sensitivity);
    }
    // The coupling runs one way: a level sets the slider, but moving the slider to 10 leaves the
    // level button checked.
    sensitivitySlider()->setValue(10);
    EXPECT_TRUE(pageButton("pb_mid")->isChecked());

    auto *strategy = child<QComboBox>(page(), "comboBox_detect_strategy");
    // Index 0 comes last, so the loop also shows the step buttons being enabled again after the
    // other strategies disabled them.
    for (int index : { 1, 2, 3, 0 }) {
        strategy->setCurrentIndex(index);
        EXPECT_EQ(pageButton("pushButton_small_circle")->isEnabled(), index == 0);
        EXPECT_EQ(pageButton("pushButton_large_circle")->isEnabled(), index == 0);
    }
}

TEST_F(CircleHasOrNotTest, liveReTestComesOnceAfterABurstAndOnALoadThatMovesACombo)
{
    // The record's stored combo indexes differ from the shown ones: its first load re-tests, out of the count here.
    open()->stopLiveTestTimer();
    CircleHasOrNot *circlePage = open();
    // The short wait keeps the test quick; it applies to the changes made from here on.
    circlePage->live_test_delay_ms = 80;
    QSignalSpy repeat(circlePage, &ToolWidget::signalTestAlgorithmParameterChanged);
    ASSERT_TRUE(liveTestEnded(circlePage));
    EXPECT_EQ(repeat.count(), 0); // loading it again moved no combo

    // The three moves and the click below run without returning to the event loop, so the timer
    // cannot fire between them. One request follows, with the last value, 110, and the precise
    // edge type.
    for (int value : { 90, 100, 110 })
        diameterSlider()->setMinValue(value);
    pageButton("pushButton_edge_precise")->click();
    ASSERT_TRUE(liveTestEnded(circlePage));
    EXPECT_EQ(repeat.count(), 1);
    const QList<QJsonObject> sent = waitFor("AlgorTemplateCircleFormat");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sentTool(sent.first()).value("RadiusThresholdLow").toInt(), 110);
    EXPECT_EQ(sentTool(sent.first()).value("CircleEdgeType").toInt(), 1);

    // A load whose strategy differs from the shown one re-tests the loaded tool.
    XStruct::ToolData tool = *workingTool("tool-22");
    tool.DetectStrategy = 2;
    tool.RoiDataList = { toolRoi() };
    host->updateWindows(circleType, tool);
    ASSERT_TRUE(liveTestEnded(circlePage));
    // The spy counts from its creation: one re-test for the burst and one for this load.
    EXPECT_EQ(repeat.count(), 2);

    // While the sensor cycles a change sends a continuous test.
    side->sensor.clearReceived();
    side->config->setRunningState(int(XEnum::RunState::Cycle));
    pageButton("pushButton_filter_ng")->click();
    const QList<QJsonObject> cycle = waitFor("AlgorTemplateCircleFormat");
    ASSERT_EQ(cycle.size(), 1);
    // 1 is the test method of a continuous run, where a single or an update test sends 0.
    EXPECT_EQ(cycle.first().value("TestMethods").toInt(), 1);
    side->config->setRunningState(int(XEnum::RunState::Stop));
    // During an offline cycle a change only updates the project.
    side->sensor.clearReceived();
    circlePage->offline_test_mode = true;
    side->config->setIsCycleRunning(true);
    pageButton("pushButton_filter_ok")->click();
    // Sending has to come to rest before the count of zero proves that no request went out.
    ASSERT_TRUE(sendingSettled(circlePage));
    EXPECT_EQ(testRequests(), 0);
    EXPECT_EQ(workingTool("tool-22")->FilterResult, 1);
    side->config->setIsCycleRunning(false);
    circlePage->offline_test_mode = false;
}

TEST_F(CircleHasOrNotTest, judgedDiameterCountsBothEndsInsideAndTheTimeShowsWhole)
{
    CircleHasOrNot *circlePage = open();
    auto *score = child<QLabel>(circlePage, "label_diametreScore");
    // The loaded limits are 80 and 120. Both count as inside and show green; 79 and 121, one step
    // outside, show red.
    for (const auto &value :
         { qMakePair(80, true), qMakePair(120, true), qMakePair(79, false), qMakePair(121, false) }) {
        SCOPED_TRACE(value.first);
        // The score and the cost are given to the responder before the run, so the answer to this
        // test carries them.
        side->responder->setTestScore(value.first);
        side->responder->setTestResultFields(QJsonObject { { "AlgorCost", 123456 } });
        // An empty label keeps the text of an earlier answer from ending the wait below.
        score->clear();
        circlePage->onceTestHandler();
        // On a slow run the answer to an earlier test may land first: the wait is for this one's.
        ASSERT_TRUE(QTest::qWaitFor([&] { return score->text() == QString::number(value.first); }, 10000))
            << score->text().toStdString();
        EXPECT_EQ(score->styleSheet(), value.second ? "QLabel{color:#00ff00;}" : "QLabel{color:#ff0000;}");
        // Six digits appear in full, without grouping or an exponent.
        EXPECT_EQ(child<QLabel>(circlePage, "lb_algorCost")->text(), "123456 ms");
    }
}

// Follows the exclude view from opening to confirming. The add and delete buttons are enabled in
// turn, which limits the tool to one exclude circle.
TEST_F(CircleHasOrNotTest, excludeViewDrawsAndClearsOneExcludeCircle)
{
    open();
    QSignalSpy buttons(page(), &ToolWidget::signalButtonsVisible);
    pageButton("pushButton_excludeEdit")->click();
    EXPECT_TRUE(child<QScrollArea>(page(), "scrollArea")->isHidden());
    EXPECT_FALSE(child<QScrollArea>(page(), "scrollArea_excludeSetting")->isHidden());
    ASSERT_EQ(buttons.count(), 1);
    // Opening the exclude view sends false and true; confirming it sends true for both, checked at
    // the end of that step.
    EXPECT_EQ(buttons.first(), (QList<QVariant> { false, true }));
    pageButton("pushButton_addExclude")->click();
    // Adding switches the buttons at once, before any circle is present in the view.
    EXPECT_FALSE(pageButton("pushButton_addExclude")->isEnabled());
    EXPECT_TRUE(pageButton("pushButton_deleteExclude")->isEnabled());

    // An exclude circle in the view goes with "清除屏蔽".
    XStruct::RoiData exclude = toolRoi(QStringLiteral("CircleHasOrNot"));
    exclude.shape = int(XEnum::RoiShape::Circle);
    exclude.isExclude = true;
    exclude.shapeParams = { 50, 50, 20, 0, 0, 0, 0, 0, 0, 0 };
    // The exclude circle is put into the view directly, beside the tool's own ROI, in place of
    // drawing it with the mouse. Deleting must take only that one, so one ROI remains.
    imagePage.setRois({ toolRoi(), exclude });
    pageButton("pushButton_deleteExclude")->click();
    EXPECT_EQ(imagePage.rois().size(), 1);
    EXPECT_TRUE(pageButton("pushButton_addExclude")->isEnabled());
    EXPECT_FALSE(pageButton("pushButton_deleteExclude")->isEnabled());
    pageButton("pushButton_excludeConfirm")->click();
    EXPECT_FALSE(child<QScrollArea>(page(), "scrollArea")->isHidden());
    EXPECT_EQ(buttons.last(), (QList<QVariant> { true, true }));

    // A loaded tool with an exclude circle offers only "清除屏蔽".
    XStruct::ToolData tool = *workingTool("tool-22");
    tool.RoiDataList = { toolRoi(), exclude };
    host->updateWindows(circleType, tool);
    page()->updateExcludeButtons();
    EXPECT_FALSE(pageButton("pushButton_addExclude")->isEnabled());
    EXPECT_TRUE(pageButton("pushButton_deleteExclude")->isEnabled());
}

TEST_F(CircleHasOrNotTest, defaultRoiIsACentredCircle)
{
    // The odd size checks the rounding: 1281 / 2 and 1023 / 2 give 640 and 511, so the centre
    // falls on whole pixels, rounded down.
    for (const auto &c :
         { qMakePair(QSize(1280, 1024), QPointF(640, 512)), qMakePair(QSize(1281, 1023), QPointF(640, 511)) }) {
        imagePage.setPictureSize(c.first);
        XStruct::RoiData roi;
        ASSERT_TRUE(host->toolPage(circleType)->getDefaultToolRoi(roi, 2));
        EXPECT_EQ(roi.shape, int(XEnum::RoiShape::Circle));
        EXPECT_EQ(roi.algType, "CircleHasOrNot");
        EXPECT_FALSE(roi.isExclude);
        EXPECT_TRUE(roi.drawnAsSearchArea);
        EXPECT_EQ(roi.shapeParams[0], c.second.x());
        EXPECT_EQ(roi.shapeParams[1], c.second.y());
        // The radius is 200 for both pictures, independent of their size.
        EXPECT_EQ(roi.shapeParams[2], 200.0);
    }
}

} // namespace kavrin::test
