// The page base's own test runs against the emulated sensor: a page that gives only its orders and write-back.
#include "support/toolpage/toolfixture.h"

#include "tooledit/toolpageofflinecycle.h"

#include <QJsonArray>

#include <functional>

using namespace kavrin::test;

namespace {

// A form and a write-back: what a page without run handlers of its own gives the base.
class FormPage : public ToolWidget
{
public:
    // Passes the configuration, the link and the image page on to the base. The tests rely on the
    // base's run handlers, which call back into the overrides below for the order, the extra keys
    // and the write-back.
    FormPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage)
        : ToolWidget(std::move(config), std::move(link), imagePage)
    {
        tool_type = int(XEnum::ToolType::FigureCounter);
        tool_level = 1;
    }

    // Takes over the record and the ids without touching the project. A template uuid the project
    // does not hold is accepted here, which one test uses.
    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override
    {
        current_tool_data = record;
        template_uuid = templateUuid;
        tool_uuid = toolUuid;
        is_new_tool = isNewTool;
    }
    void syncWithRoiList() override { }
    void confirm() override { }
    void setEditEnabled(bool enabled) override { edit_enabled = enabled; }
    void initUiState() override { }
    // Closing the run here is what lets the offline bookkeeping move to the next picture and
    // become ready again.
    void showJudgeResult(int score) override
    {
        Q_UNUSED(score)
        onOfflineOnceTestFinished();
    }
    // A test can swap the orders by setting a function instead of deriving another page. When none
    // is set, the base's own orders apply.
    TestOrder testOrder(TestKind kind) const override { return orderOf ? orderOf(kind) : ToolWidget::testOrder(kind); }
    QJsonObject sendExtra(TestKind kind) const override { return extraOf ? extraOf(kind) : QJsonObject(); }
    // The base decides which record is handed in, the edited one or the project's. Stamping
    // Similarity into it lets a test recognise the same record in the request and in the project.
    void writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind) override
    {
        record.Similarity = similarity;
        record.RoiDataList = rois;
        written << int(kind);
    }

    std::function<TestOrder(TestKind)> orderOf;
    std::function<QJsonObject(TestKind)> extraOf;
    int similarity = 55;
    QList<int> written; // the kinds of the records written back, one entry a record
};

// For a rectangle, parameters 2 and 3 are width and height, so this is an 8 x 4 area.
XStruct::RoiData searchArea()
{
    XStruct::RoiData roi;
    roi.isSearchArea = true;
    roi.shape = int(XEnum::RoiShape::Rect);
    roi.shapeParams[2] = 8;
    roi.shapeParams[3] = 4;
    return roi;
}

// Adds the form page to the emulated sensor of the base fixture. The page shares that side's
// configuration and link, so a test can compare what arrived at the sensor with what the working
// project holds.
class ToolWidgetRunsTest : public ToolPageTest
{
protected:
    void SetUp() override
    {
        ToolPageTest::SetUp();
        // A failed ASSERT in the base SetUp merely returns from that function. Without this check
        // the lines below would go on to use a sensor side that may not have started.
        if (HasFatalFailure())
            return;
        formPage = std::make_unique<FormPage>(side->config, side->runner->hub, &imagePage);
        openTool(QStringLiteral("T2"));
    }

    void TearDown() override
    {
        // The page holds the configuration and the link of the sensor side, so it goes before the
        // base takes that side down.
        formPage.reset();
        ToolPageTest::TearDown();
    }

    // Loads a new project each time, which undoes the write-backs of the run before. The record
    // always comes from the second template, even when the uuid passed names another one.
    void openTool(const QString &templateUuid)
    {
        side->config->setCurrentProjectConfig(threeTemplateProject());
        formPage->updateWindows(side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList[1],
                                templateUuid, QStringLiteral("tool-22"), false);
    }

    // The test requests the sensor received, in order.
    QList<QJsonObject> testRequests() const
    {
        QList<QJsonObject> requests;
        for (const kavrin::emulator::ReceivedMessage &message : side->sensor.received()) {
            if (message.json.value("Order").toString().startsWith(QLatin1String("Algor")))
                requests.append(message.json);
        }
        return requests;
    }

    // Waits for one more request than before; a run that sent nothing is followed by a single test as a marker, so
    // that whatever it sent would have arrived first.
    QJsonObject nextRequest(int before)
    {
        // On a time-out the result is an empty object, so the caller's comparison of the order
        // fails instead of the list being read beyond its end.
        if (!QTest::qWaitFor([&] { return testRequests().size() > before; }, 5000))
            return {};
        return testRequests().at(before);
    }
    // Returns how many requests beyond the given count reached the sensor, without the marker
    // itself. If 4 were there before and a run sent one, the marker makes 6, and 6 - 4 - 1 gives
    // 1.
    int requestsAfterMarker(int before)
    {
        const int kept = formPage->similarity;
        // Each marker is a new negative number, so it matches neither an earlier marker nor the
        // positive similarities used by the tests.
        const int marker = --m_marker;
        formPage->similarity = marker;
        formPage->onceTestHandler();
        // The handler has already written the record when it returns, so the value can be put back
        // before the request arrives.
        formPage->similarity = kept;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QList<QJsonObject> requests = testRequests();
                return !requests.isEmpty() && sentTool(requests.last()).value("Similarity").toInt() == marker;
            },
            5000));
        return testRequests().size() - before - 1;
    }

    // Index 1 is the slot of T2, and the temporary project leaves one element with one tool in it,
    // so the first entries are the tool that was sent.
    static QJsonObject sentTool(const QJsonObject &request)
    {
        const QJsonArray templates = request.value("TestContent").toObject().value("TemplateList").toArray();
        return templates.at(1)
            .toObject()
            .value("ElementList")
            .toArray()
            .at(0)
            .toObject()
            .value("ToolDataList")
            .toArray()
            .at(0)
            .toObject();
    }

    void run(TestKind kind)
    {
        switch (kind) {
        case TestKind::Single:
            formPage->onceTestHandler();
            break;
        case TestKind::Repeat:
            formPage->updateOnceTestHandler();
            break;
        case TestKind::Display:
            formPage->displayOnceTestHandler();
            break;
        case TestKind::Cycle:
            formPage->cycleTestHandler();
            break;
        case TestKind::Offline:
            formPage->offlineOnceTestRequest(greyImage(40));
            break;
        }
    }

    // Refers to the live project, so a reference kept across openTool would no longer be reliable;
    // ask again after each run.
    const XStruct::ToolData &projectRecord() const
    {
        return side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList[1];
    }

    RecordingImagePage imagePage;
    std::unique_ptr<FormPage> formPage;
    int m_marker = 0;
};

} // namespace

TEST_F(ToolWidgetRunsTest, eachRunSendsItsOrderWithTheWrittenBackRecord)
{
    // A family of its own orders and TestMethods, with a display run on the project's records.
    formPage->orderOf = [](TestKind kind) {
        if (kind == TestKind::Display)
            return displayingTestOrder(kind);
        return familyTestOrder(kind, "AlgorExistOnce", "AlgorExistCycle");
    };
    formPage->extraOf = [](TestKind kind) { return testMethodsExtra(kind == TestKind::Cycle ? 1 : 0); };
    // One ROI is enough for every kind of run in the table to write back and send.
    imagePage.view.rois = { searchArea() };
    const struct
    {
        TestKind kind;
        const char *order;
        bool stamped;
    } rows[] = {
        { TestKind::Single, "AlgorExistOnce", true },
        { TestKind::Repeat, "AlgorExistOnce", false },
        { TestKind::Display, "AlgorTemplateDisplayOnce", true },
        { TestKind::Cycle, "AlgorExistCycle", true },
        { TestKind::Offline, "AlgorOfflineOnceTestRun", true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.order);
        // Reloading is needed for the Repeat row: it must send a Time of 0, and the runs before it
        // have stamped the record.
        openTool(QStringLiteral("T2"));
        formPage->offline_test_mode = row.kind == TestKind::Offline;
        // Each kind gets its own value, so a record left over from the row before cannot pass for
        // this one.
        formPage->similarity = 70 + int(row.kind);
        formPage->offline_ready = true;
        const int before = testRequests().size();
        run(row.kind);

        const QJsonObject request = nextRequest(before);
        EXPECT_EQ(request.value("Order").toString(), row.order);
        EXPECT_EQ(request.value("ToolUuid").toString(), "tool-22");
        const QJsonObject tool = sentTool(request);
        EXPECT_EQ(tool.value("Uuid").toString(), "tool-22");
        EXPECT_EQ(tool.value("Similarity").toInt(), 70 + int(row.kind));
        EXPECT_EQ(tool.value("RoiDataList").toArray().size(), 1);
        // Time travels as a string. An absent or empty one converts to 0 and counts as not
        // stamped.
        EXPECT_EQ(tool.value("Time").toString().toUInt() != 0, row.stamped);
        EXPECT_TRUE(request.contains("TestMethods"));
        EXPECT_EQ(request.value("TestMethods").toInt(), row.kind == TestKind::Cycle ? 1 : 0);
        EXPECT_EQ(request.contains("OfflineImageData"), row.kind == TestKind::Offline);
        EXPECT_EQ(request.contains("PosCorrectConfig"), row.kind == TestKind::Offline);
        // What was sent is what the working project holds.
        EXPECT_EQ(projectRecord().Similarity, 70 + int(row.kind));
        EXPECT_EQ(formPage->offline_ready, row.kind != TestKind::Offline);
        // The run's own request is already counted by the added 1, so 0 means that nothing was
        // sent twice.
        EXPECT_EQ(requestsAfterMarker(before + 1), 0);
    }
}

// The image page keeps its empty ROI list here. Runs on the edited record go ahead anyway, while
// runs on the project's record stop before the write-back.
TEST_F(ToolWidgetRunsTest, withoutARoiOnlyTheEditedRecordIsWrittenAndSent)
{
    // By default the single and the offline test run on the edited record, the others on the project's.
    for (TestKind kind :
         { TestKind::Single, TestKind::Offline, TestKind::Repeat, TestKind::Cycle, TestKind::Display }) {
        SCOPED_TRACE(int(kind));
        openTool(QStringLiteral("T2"));
        formPage->offline_test_mode = kind == TestKind::Offline;
        formPage->offline_ready = true;
        formPage->written.clear();
        const int before = testRequests().size();
        run(kind);
        const bool edited = kind == TestKind::Single || kind == TestKind::Offline;
        // Has to be checked before the marker, whose single test writes back a record of its own.
        EXPECT_EQ(formPage->written.size(), edited ? 1 : 0);
        EXPECT_EQ(formPage->offline_ready, kind != TestKind::Offline);
        formPage->offline_test_mode = false;
        // The count was taken before the run, so a run that did send shows up as 1 here.
        EXPECT_EQ(requestsAfterMarker(before), edited ? 1 : 0);
    }
}

TEST_F(ToolWidgetRunsTest, aMissingTemplateSendsNothingAndLeavesTheProject)
{
    imagePage.view.rois = { searchArea() };
    openTool(QStringLiteral("T9"));
    const QJsonObject before = side->config->projectConfigToJson(side->config->currentProjectConfig());
    const int sent = testRequests().size();
    formPage->onceTestHandler();
    formPage->updateOnceTestHandler();
    formPage->cycleTestHandler();
    EXPECT_TRUE(formPage->written.isEmpty());
    QJsonObject after = side->config->projectConfigToJson(side->config->currentProjectConfig());
    // The current template id is taken out of the comparison by copying the old one over; the rest
    // of the project must be the same.
    after.insert("CurrentTemplateId", before.value("CurrentTemplateId"));
    EXPECT_EQ(after, before);

    // The marker is an ordinary single test and would send nothing under T9, so the page returns
    // to a template the project holds.
    formPage->template_uuid = QStringLiteral("T2");
    EXPECT_EQ(requestsAfterMarker(sent), 0);
}

// The write-back and the sending are separate steps: the new value reaches the project although no
// request may go out between the cycle's pictures.
TEST_F(ToolWidgetRunsTest, aRepeatWhileAnOfflineCycleRunsOnlyWritesBack)
{
    imagePage.view.rois = { searchArea() };
    formPage->offline_test_mode = true;
    side->config->setIsCycleRunning(true);
    formPage->similarity = 81;
    const int before = testRequests().size();
    formPage->updateOnceTestHandler();
    // The cycle's next picture tests these values.
    EXPECT_EQ(projectRecord().Similarity, 81);
    side->config->setIsCycleRunning(false);
    formPage->offline_test_mode = false;
    EXPECT_EQ(requestsAfterMarker(before), 0);
}

TEST_F(ToolWidgetRunsTest, aPageWithoutAnOfflineTestRunsItsCycleOnTheSensorInOfflineMode)
{
    imagePage.view.rois = { searchArea() };
    formPage->offline_test_mode = true;
    formPage->setOfflineImages({ greyImage(10) });

    // With the default offline run, the cycle is the offline one.
    int before = testRequests().size();
    formPage->startCycleTest();
    EXPECT_EQ(nextRequest(before).value("Order").toString(), "AlgorOfflineOnceTestRun");
    // Stopped before the second half, which checks that no offline cycle is active.
    formPage->stopOfflineCycleTest();

    formPage->orderOf = [this](TestKind kind) {
        // The base is called by its qualified name; a plain call would come back to this function
        // without end.
        TestOrder how = formPage->ToolWidget::testOrder(kind);
        if (kind == TestKind::Offline)
            how.order.clear();
        return how;
    };
    before = testRequests().size();
    formPage->startCycleTest();
    // Offline mode is still on. Without an offline order the page falls back to the sensor's own
    // cycle.
    EXPECT_FALSE(formPage->offlineCycle().isActive());
    EXPECT_EQ(nextRequest(before).value("Order").toString(), "AlgorTemplateSourceCycle");

    // Its offline single run sends nothing and leaves the run ready.
    before = testRequests().size();
    formPage->offlineOnceTestRequest(greyImage(20));
    EXPECT_TRUE(formPage->offline_ready);
    formPage->offline_test_mode = false;
    EXPECT_EQ(requestsAfterMarker(before), 0);
}
