// The edge count and edge presence pages, and the shared page steps, on a real host over the emulated sensor.
#include "support/toolpage/pagehostfixture.h"

#include "toolpages/edgecounter.h"
#include "toolpages/edgehasornot.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QDateTime>
#include <QJsonArray>
#include <QSignalSpy>

namespace kavrin::test {

namespace {

// Held as int, the form in which records store their type and the host looks up its pages.
const int edgeCounter = int(XEnum::ToolType::EdgeCounter);
const int edgeHasOrNot = int(XEnum::ToolType::EdgeHasOrNot);

} // namespace

// Opens the two edge pages on the host, drives them through their widgets and handlers, and then
// checks either the requests the emulated sensor received or the tool-22 record in the working
// project. Requests arrive asynchronously, so a test waits for an order, or for sending to settle,
// before it counts. The device and project are shared by the steps of a test, so flags such as
// offline mode and the running state are put back before the next step.
class EdgePagesTest : public PageHostTest
{
protected:
    EdgeCounter *counter() { return static_cast<EdgeCounter *>(host->toolPage(edgeCounter)); }
    EdgeHasOrNot *presence() { return static_cast<EdgeHasOrNot *>(host->toolPage(edgeHasOrNot)); }
};

// Exercises the steps the pages inherit, directly on one page: choosing the run's template,
// stamping a record and storing it.
TEST_F(EdgePagesTest, sharedStepsFindStampAndStoreTheRunsRecords)
{
    ToolWidget *page = openExisting(edgeCounter);
    // A template T2 copy without elements holds no tool and is passed over.
    XStruct::TemplateData empty;
    // The Uuid now occurs twice, once with the tools and once without elements, so a search by
    // Uuid alone could end at the empty copy.
    empty.Uuid = QStringLiteral("T2");
    side->config->currentProjectConfig().TemplateList.append(empty);
    // Starting from T1 makes the switch visible: writing the run's records has to move the current
    // template to T2.
    side->config->currentProjectConfig().CurrentTemplateId = QStringLiteral("T1");
    const QVector<XStruct::ToolData> records = page->writeRunRecords([](XStruct::ToolData &) {});
    EXPECT_EQ(side->config->currentProjectConfig().CurrentTemplateId, "T2");
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().Uuid, "tool-22");

    XStruct::ToolData record;
    // Whole UTC seconds, taken just before the stamp. The upper bound below allows two seconds, so
    // a tick between the two calls does not fail the test.
    const quint32 before = quint32(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    page->stampRecord(record);
    EXPECT_EQ(record.Type, edgeCounter);
    EXPECT_EQ(record.Level, 2);
    EXPECT_GE(record.Time, before);
    EXPECT_LE(record.Time, before + 2);

    // In place for a known uuid, appended for a new one; other templates are untouched.
    record.Uuid = QStringLiteral("tool-22");
    record.Name = QStringLiteral("renamed");
    page->storeToolRecord(record);
    record.Uuid = QStringLiteral("tool-new");
    page->storeToolRecord(record);
    // Index 1 is the T2 that holds tools; the empty copy was appended at index 2. Two tools plus
    // the new one make three, with tool-22 still in second place.
    const auto &tools = side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList;
    ASSERT_EQ(tools.size(), 3);
    EXPECT_EQ(tools[1].Name, "renamed");
    EXPECT_EQ(tools[2].Uuid, "tool-new");
    EXPECT_EQ(side->config->currentProjectConfig().TemplateList[0].ElementList[0].ToolDataList.size(), 2);
}

// The offline picture has to be sent in the format of the device: one byte per pixel for one
// channel, two for three channels.
TEST_F(EdgePagesTest, offlineSendCarriesPositionCorrectionAndThePictureOfTheDevicesKind)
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
        ToolWidget *page = openExisting(edgeHasOrNot);
        page->offline_test_mode = true;
        page->offlineOnceTestRequest(greyImage(40));
        // The flag drops as soon as the request is out and comes back while events are processed,
        // which is why it is waited for further down.
        EXPECT_FALSE(page->offline_ready);
        const QList<QJsonObject> sent = waitFor("AlgorOfflineOnceTestRun");
        ASSERT_EQ(sent.size(), 1);
        EXPECT_TRUE(sent.first().contains("PosCorrectConfig"));
        EXPECT_EQ(sent.first().value("PosCorrectToolUuid").toString(), "");
        // The size is taken after decoding the Base64 text. The 8 x 4 picture gives 32 bytes for
        // one channel and 64 for three.
        EXPECT_EQ(QByteArray::fromBase64(sent.first().value("OfflineImageData").toString().toLatin1()).size(),
                  8 * 4 * c.bytesPerPixel);
        EXPECT_EQ(sentTool(sent.first()).value("Type").toInt(), edgeHasOrNot);
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->offline_ready; }, 10000));
        page->offline_test_mode = false;
    }
}

// Runs each handler with and without a ROI. A single test goes out either way, while the update
// and cycle runs send nothing when there is no ROI.
TEST_F(EdgePagesTest, runsSendTheirOrderWithTheCommittedToolAndNothingWithoutARoi)
{
    struct Case
    {
        int type;
        const char *run;
        bool roi;
        const char *order; // nullptr: nothing is sent
    };
    const Case cases[] = {
        { edgeCounter, "once", true, "AlgorExistOnce" },    { edgeCounter, "once", false, "AlgorExistOnce" },
        { edgeCounter, "update", true, "AlgorExistOnce" },  { edgeCounter, "update", false, nullptr },
        { edgeCounter, "cycle", true, "AlgorExistCycle" },  { edgeCounter, "cycle", false, nullptr },
        { edgeHasOrNot, "once", false, "AlgorExistOnce" },  { edgeHasOrNot, "update", true, "AlgorExistOnce" },
        { edgeHasOrNot, "cycle", true, "AlgorExistCycle" }, { edgeHasOrNot, "update", false, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.type).arg(c.run).arg(c.roi).toStdString());
        // Cleared per case, so a request left from the previous row cannot satisfy this one.
        side->sensor.clearReceived();
        ToolWidget *page = openExisting(c.type, c.roi);
        // No live re-test of the edit below: one still in flight would land in the next case.
        page->live_test_delay_ms = 600000;
        auto *polarity = child<QComboBox>(page, "comboBox_filter_polarity");
        // Changed in the widget and not in the record, so finding Polarity 1 in the request shows
        // that the page committed its widgets before sending.
        polarity->setCurrentIndex(1);
        const QString run = QString::fromLatin1(c.run);
        if (run == "once")
            page->onceTestHandler();
        else if (run == "update")
            page->updateOnceTestHandler();
        else
            page->cycleTestHandler();
        if (!c.order) {
            // Everything sent so far is read first; otherwise a count of zero could just mean that
            // a request had not been read yet.
            ASSERT_TRUE(side->readEverythingSent());
            EXPECT_EQ(testRequests(), 0);
            continue;
        }
        const QList<QJsonObject> sent = waitFor(QString::fromLatin1(c.order));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().value("ToolUuid").toString(), "tool-22");
        // The edge pages tell single and cycle tests apart by the order name, so the field the
        // colour page uses is absent.
        EXPECT_FALSE(sent.first().contains("TestMethods"));
        const QJsonObject tool = sentTool(sent.first());
        EXPECT_EQ(tool.value("Uuid").toString(), "tool-22");
        EXPECT_EQ(tool.value("Polarity").toInt(), 1);
        EXPECT_EQ(tool.value("RoiDataList").toArray().size(), c.roi ? 1 : 0);
    }
}

// Covers the delay that gathers quick edits into one test, and what that test becomes when the
// sensor is cycling.
TEST_F(EdgePagesTest, liveReTestRunsOnceAfterABurstNeverWhileLoadingAndFollowsTheRunningState)
{
    ToolWidget *page = openExisting(edgeCounter);
    // Short enough to wait for, yet long enough for the three edits below to fall within one
    // delay.
    page->live_test_delay_ms = 80;
    QSignalSpy repeat(page, &ToolWidget::signalTestAlgorithmParameterChanged);
    ASSERT_TRUE(liveTestEnded(page));
    EXPECT_EQ(repeat.count(), 0); // loading filled the widgets without a test

    // Three edits without returning to the event loop, so the timer cannot fire between them. One
    // request must then carry the results of all three, such as Sensitivity 30 and FilterResult 0.
    counter()->sensitivitySlider()->setValue(30);
    child<QComboBox>(counter(), "comboBox_filter_polarity")->setCurrentIndex(0);
    child<QPushButton>(counter(), "pushButton_filter_ng")->click();
    ASSERT_TRUE(liveTestEnded(page));
    EXPECT_EQ(repeat.count(), 1);
    const QList<QJsonObject> sent = waitFor("AlgorExistOnce");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sentTool(sent.first()).value("Sensitivity").toInt(), 30);
    EXPECT_EQ(sentTool(sent.first()).value("FilterResult").toInt(), 0);

    // While the sensor cycles, a change runs the cycle test; in an offline cycle it only updates the project.
    side->config->setRunningState(int(XEnum::RunState::Cycle));
    child<QComboBox>(counter(), "comboBox_filter_polarity")->setCurrentIndex(2);
    EXPECT_EQ(waitFor("AlgorExistCycle").size(), 1);
    side->config->setRunningState(int(XEnum::RunState::Stop));
    side->sensor.clearReceived();
    page->offline_test_mode = true;
    side->config->setIsCycleRunning(true);
    counter()->sensitivitySlider()->setValue(55);
    // Waits until nothing more is due to be sent; checking for zero requests right after the edit
    // would prove nothing.
    ASSERT_TRUE(sendingSettled(page));
    EXPECT_EQ(testRequests(), 0);
    EXPECT_EQ(workingTool("tool-22")->Sensitivity, 55);
    side->config->setIsCycleRunning(false);
    page->offline_test_mode = false;
}

// Checks the widgets a new record fills, then loads out-of-range values and reads what the commit
// makes of them.
TEST_F(EdgePagesTest, loadShowsClampedValuesAndConfirmWritesThemBack)
{
    // Defaults of a new record.
    openExisting(edgeCounter);
    EXPECT_EQ(child<QComboBox>(counter(), "comboBox_filter_polarity")->currentText(), "全部");
    EXPECT_EQ(counter()->sensitivitySlider()->value(), 80);
    EXPECT_EQ(child<EditableNumberWidget>(counter(), "widget_countRange1")->value(), 1);
    EXPECT_EQ(child<EditableNumberWidget>(counter(), "widget_countRange2")->value(), 10);
    EXPECT_TRUE(child<QPushButton>(counter(), "pushButton_filter_ok")->isChecked());
    EXPECT_EQ(child<EditableNumberWidget>(counter(), "widget_algorithm_timeout")->value(), 2000);

    // FilterResult 2 loads as OK on both pages, whatever the previous tool left; count 150 shows 100.
    for (int type : { edgeCounter, edgeHasOrNot }) {
        SCOPED_TRACE(type);
        XStruct::ToolData ng = *workingTool("tool-22");
        ng.Type = type;
        // A tool with 0 is loaded first so that the page shows NG. The next load has to select OK
        // itself; leaving the buttons alone would commit 0 instead of the expected 1.
        ng.FilterResult = 0;
        ng.RoiDataList = { toolRoi() };
        host->updateWindows(type, ng);
        XStruct::ToolData odd = ng;
        odd.FilterResult = 2;
        odd.CounterConditionRight = 150;
        host->updateWindows(type, odd);
        imagePage.setRois(odd.RoiDataList);
        host->toolPage(type)->confirm();
        EXPECT_EQ(workingTool("tool-22")->FilterResult, 1);
        // The count range is checked for the counter page alone, where 150 is cut to 100 on the
        // way through the widget.
        if (type == edgeCounter) {
            EXPECT_EQ(workingTool("tool-22")->CounterConditionRight, 100);
        }
    }
    EXPECT_EQ(child<QComboBox>(presence(), "edgeRecogStrategyComboBox")->currentText(), "边缘最强");
}

// The end edited last wins and pulls the other along. From the default 1 to 10, a low end of 50
// lifts the high end to 50; a high end of 5 then brings the low end down to 5.
TEST_F(EdgePagesTest, countRangeEndsNeverCross)
{
    openExisting(edgeCounter);
    EditableNumberWidget *low = child<EditableNumberWidget>(counter(), "widget_countRange1");
    EditableNumberWidget *high = child<EditableNumberWidget>(counter(), "widget_countRange2");
    low->setValue(50);
    // Emitted by hand because setValue does not count as a finished edit, and it is the finished
    // edit that aligns the ends.
    Q_EMIT low->signalValueFinished(50);
    EXPECT_EQ(high->value(), 50);
    high->setValue(5);
    Q_EMIT high->signalValueFinished(5);
    EXPECT_EQ(low->value(), 5);
    high->setValue(7);
    Q_EMIT high->signalValueFinished(7);
    EXPECT_EQ(low->value(), 5); // equal or ordered ends stay
}

TEST_F(EdgePagesTest, defaultRoiIsTheCentredQuarterRectangleTaggedForEdgeLines)
{
    for (int type : { edgeCounter, edgeHasOrNot }) {
        SCOPED_TRACE(type);
        XStruct::RoiData roi;
        ASSERT_TRUE(host->toolPage(type)->getDefaultToolRoi(roi, 1));
        EXPECT_EQ(roi.shape, int(XEnum::RoiShape::RotatedRect));
        // Both pages use this tag, the counter page included.
        EXPECT_EQ(roi.algType, "EdgeHasOrNot");
        EXPECT_FALSE(roi.isSearchArea);
        // The rectangle is a quarter of the picture in each direction, 320 / 4 = 80 by 240 / 4 =
        // 60. The first two parameters are its top left corner and not its centre: (320 - 80) / 2
        // = 120 and (240 - 60) / 2 = 90.
        EXPECT_EQ(roi.shapeParams[0], 120); // 320 x 240 image
        EXPECT_EQ(roi.shapeParams[1], 90);
        EXPECT_EQ(roi.shapeParams[2], 80);
        EXPECT_EQ(roi.shapeParams[3], 60);
        EXPECT_EQ(roi.shapeParams[4], 0.0);
    }
}

} // namespace kavrin::test
