// The output step's test buttons: each sends its test project, runs it once on the emulated sensor and waits.
#include "runfixture.h"

#include "model/templatelist_json.h"
#include "outputmodel/customlogic.h"

#include <QJsonArray>
#include <QTimer>

#include <functional>

namespace om = dravel::om;
using namespace kavrin::test;

namespace {

// The list is cleared first because the refusal cases reuse one page with different counts. Source
// i gets the value 10 + i, so a count of 3 gives 10, 11 and 12.
void setCompensationSources(om::FormatViewData &data, int count)
{
    data.compensationTransformData.compensationSourceDataItemList.clear();
    for (int i = 0; i < count; ++i) {
        om::CompensationSourceDataItem source;
        source.sourceUuid = "source-" + std::to_string(i);
        source.value = 10.0 + i;
        data.compensationTransformData.compensationSourceDataItemList.push_back(source);
    }
}

om::NumberSortingData sortingAt(int index)
{
    om::NumberSortingData sorting;
    sorting.index = index;
    sorting.uuid = "sorting-uuid";
    return sorting;
}

// Pressing emits the format page's signal directly, so no widget has to be found or clicked. The
// run happens inside the press, which is why the tests can check the log and the orders straight
// after it.
struct Button
{
    const char *name;
    std::function<void(om::FormatWidget *)> press;
};

const Button measureButton { "measure", [](om::FormatWidget *page) { Q_EMIT page->signalMeasureRunOnce(); } };

} // namespace

// Both compensation kinds must mark their run with CompensationRun, and the photo position run is
// the one that leaves the light alone.
TEST_F(RunPageTest, eachTestButtonSendsSetThenOneRunAndSwitchesTheLightAsItsKindSays)
{
    struct Case
    {
        Button button;
        bool compensationRun;
        bool lightOff;
    };
    const Case cases[] = {
        { { "test", [](om::FormatWidget *page) { Q_EMIT page->signalBtnTestRunOnce(false); } }, false, true },
        { measureButton, false, true },
        { { "compensation", [](om::FormatWidget *page) { Q_EMIT page->signalCompensationRunOnce(); } }, true, true },
        { { "photo position", [](om::FormatWidget *page) { Q_EMIT page->signalCompensationTransformRunOnce(); } },
          true,
          false },
        { { "number sorting", [](om::FormatWidget *page) { Q_EMIT page->signalNumberSortingRunOnce(sortingAt(2)); } },
          false,
          true },
    };
    makeRunPage();
    // Three sources are needed here, because with two the compensation run is refused and nothing
    // would be sent.
    setCompensationSources(display(), 3);
    const QJsonArray before = XStruct::templateListToJson(project().TemplateList);
    const QString viewData = project().ViewData;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button.name);
        log.clear();
        sensor->clearReceived();

        c.button.press(formatPage());

        EXPECT_EQ(orders(), (QStringList { "Set", "MainRunOnce" })) << "the test project goes first";
        const QJsonObject run = lastRequest(QStringLiteral("MainRunOnce"));
        EXPECT_EQ(run.value(QStringLiteral("ProjectUuid")).toString(), config->getCurrentProjectUuid());
        EXPECT_EQ(run.value(QStringLiteral("CompensationRun")).toBool(), c.compensationRun);
        // toBool() also reads a missing key as false, so this check is what shows that a plain run
        // leaves the key out instead of sending false.
        EXPECT_EQ(run.contains(QStringLiteral("CompensationRun")), c.compensationRun);
        // The whole log is compared, so the order counts: settings are collected before the
        // spinner shows, and the light goes off before the spinner does.
        QStringList expected { "wizard.collectPageSettings()", "spin(等待中)" };
        if (c.lightOff)
            expected << "wizard.setLightValue(0)";
        expected << "spin off";
        EXPECT_EQ(log, expected);
    }
    EXPECT_EQ(XStruct::templateListToJson(project().TemplateList), before) << "a test never changes the project";
    EXPECT_EQ(project().ViewData, viewData);
}

// Without a workspace the log stays empty: no collecting, no spinner and no light, while Set and
// MainRunOnce still go out.
TEST_F(RunPageTest, withoutAWorkspaceARunStillSendsAndWaitsButShowsNothing)
{
    makeRunPage();
    page->setEquipment(nullptr);
    int waited = 0;
    responder->setSilent(QStringLiteral("MainRunOnce"));
    // The sensor answers late; the run returns only after the answer.
    QTimer::singleShot(100, [this, &waited] {
        // Counted from inside the timer, so 1 proves that the order had arrived while the press
        // was still waiting. Had the press returned at once, the timer would not have fired yet
        // and the count would be 0.
        waited = orders().count(QStringLiteral("MainRunOnce"));
        responder->pushReport(QStringLiteral("MainRunOnce"), { { "ProjectUuid", config->getCurrentProjectUuid() } });
    });

    measureButton.press(formatPage());

    EXPECT_EQ(waited, 1);
    EXPECT_EQ(orders(), (QStringList { "Set", "MainRunOnce" }));
    EXPECT_TRUE(log.isEmpty()) << qPrintable(log.join(", "));
}

// The box comes before "spin off", and there is no setLightValue entry, unlike after an answered
// run. The 200 ms limit keeps the test short.
TEST_F(RunPageTest, aRunWithoutAnswerShowsTheTimeOutWhileTheSpinnerStaysAndSwitchesNoLight)
{
    makeRunPage(200);
    responder->setSilent(QStringLiteral("MainRunOnce"));

    measureButton.press(formatPage());

    EXPECT_EQ(log, (QStringList { "wizard.collectPageSettings()", "spin(等待中)", "box(测试请求超时)", "spin off" }));
}

TEST_F(RunPageTest, aRunEndsOnItsOwnAnswerOrAPushedResultNotOnAnotherReportWithItsKey)
{
    // The sensor leaves the run unanswered; what it sends meanwhile ends the wait, or the time-out does.
    struct Case
    {
        const char *name;
        Button button;
        QString silent;
        bool pushesResult; // a pushed result with the project's uuid, else a "ModeState" report carrying the project's
                           // uuid
        bool timedOut;
    };
    const Button transform { "transform", [](om::FormatWidget *page) { Q_EMIT page->signalTransformOnce(); } };
    const Case cases[] = {
        { "run, another report", measureButton, "MainRunOnce", false, true },
        { "run, pushed result", measureButton, "MainRunOnce", true, false },
        { "transform, another report", transform, "CompensationTransform", false, true },
    };
    // The report goes out after 50 ms, well inside the 600 ms limit, so a time-out here is not
    // caused by a late report.
    makeRunPage(600);
    // The transform needs three sources and three template positions, else it is refused before
    // anything is sent.
    setCompensationSources(display(), 3);
    display().compensationTransformData.templatePos = { 1.0, 2.0, 3.0 };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        responder->setSilent(c.silent);
        const bool pushesResult = c.pushesResult;
        // The timer has to be started before the press, because the press does not return until
        // the run has ended.
        QTimer::singleShot(50, [this, pushesResult] {
            if (pushesResult)
                sensor->push(
                    QJsonObject { { "ProjectUuid", config->getCurrentProjectUuid() }, { "HasResult", "Yes" } });
            else
                responder->pushReport(QStringLiteral("ModeState"),
                                      { { "ProjectUuid", config->getCurrentProjectUuid() } });
        });

        c.button.press(formatPage());

        EXPECT_EQ(log.contains(QStringLiteral("box(测试请求超时)")), c.timedOut) << qPrintable(log.join(", "));
        EXPECT_EQ(log.last(), "spin off");
        responder->setSilent(c.silent, false);
    }
}

// The limit of 20 seconds is far longer than the test should take, so the closed link has to end
// the run, with its own message and not the time-out's.
TEST_F(RunPageTest, aRunIntoALinkThatJustClosedSaysItMayNotHaveReachedTheSensor)
{
    makeRunPage(20000);
    log.clear();
    sensor->disconnectClients();

    measureButton.press(formatPage());

    EXPECT_TRUE(log.contains(QStringLiteral("box(与传感器的连接已断开，请求可能未送达传感器，请在连接恢复后重试)")))
        << qPrintable(log.join(", "));
    EXPECT_FALSE(log.contains(QStringLiteral("box(测试请求超时)")));
    EXPECT_EQ(log.last(), "spin off");
}

TEST_F(RunPageTest, refusedRunsSendNothingAndShowNoSpinner)
{
    // The format page refuses a compensation run without sources before it asks; the page refuses it as well.
    struct Case
    {
        const char *name;
        std::function<void(MZOutputMidWare *)> run;
        int sources;
        QStringList shown;
    };
    // Sorting indexes run from 1 to 4, so 0 and 5 are the nearest values outside. They are refused
    // without a box, while missing sources are reported. The sorting cases have three sources, so
    // that only the index can cause the refusal.
    const Case cases[] = {
        { "sorting index 0", [](MZOutputMidWare *page) { page->slotNumberSortingRunOnce(sortingAt(0)); }, 3, {} },
        { "sorting index 5", [](MZOutputMidWare *page) { page->slotNumberSortingRunOnce(sortingAt(5)); }, 3, {} },
        { "compensation", [](MZOutputMidWare *page) { page->slotCompensationRunOnce(); }, 2, { "box(请配置坐标源!)" } },
        { "photo position",
          [](MZOutputMidWare *page) { page->slotCompensationTransformRunOnce(); },
          0,
          { "box(请配置坐标源!)" } },
    };
    makeRunPage();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        sensor->clearReceived();
        setCompensationSources(display(), c.sources);

        c.run(page);
        QTest::qWait(50); // nothing is sent within this time

        EXPECT_TRUE(orders().isEmpty()) << qPrintable(orders().join(", "));
        // The settings are collected even for a refused run, so the check comes after that step
        // and before the spinner.
        EXPECT_EQ(log, QStringList { "wizard.collectPageSettings()" } + c.shown);
    }
}
