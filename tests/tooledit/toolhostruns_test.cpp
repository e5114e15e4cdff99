// Tool edit host against the emulated sensor: the test button, offline runs, training requests, results and the
// online test panel.
#include "support/toolpage/hostfixture.h"

#include "comm/networkaccess.h"
#include "tooledit/toolpageofflinecycle.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

using namespace kavrin::test;

namespace {

QVector<OfflineImageInfo> images(int selected = -1)
{
    QVector<OfflineImageInfo> list { greyImage(10), greyImage(20), greyImage(30) };
    if (selected >= 0)
        list[selected].isSelected = true;
    return list;
}

} // namespace

TEST_F(ToolHostTest, aContinuousTestRunsStopsAndConfirmsIntoTheWorkingProject)
{
    openExistingTool();
    TestToolPage *page = pageOf(4);
    button("pushButton_test")->click(); // waits for the sensor's answer to the cycle order
    EXPECT_FALSE(host->isTestStopped());
    EXPECT_EQ(button("pushButton_test")->text(), "停止运行");
    EXPECT_TRUE(side->config->getIsCycleRunning());
    EXPECT_EQ(side->sensor.receivedWithOrder("AlgorTemplateSourceCycle").size(), 1);
    side->config->setRunningState(2); // as the sensor's ModeState reports it
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->scores.size() >= 2; }, 3000)); // pushed results reach the page

    button("pushButton_test")->click();
    EXPECT_TRUE(host->isTestStopped());
    EXPECT_EQ(button("pushButton_test")->text(), "测试运行");
    EXPECT_EQ(side->sensor.receivedWithOrder("StopRun").size(), 1);
    EXPECT_EQ(side->config->getRunningState(), 0);

    page->current_tool_data.Similarity = 61;
    button("pushButton_confirm")->click();
    ASSERT_NE(workingTool("tool-22"), nullptr);
    EXPECT_EQ(workingTool("tool-22")->Similarity, 61);
    EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join('|'));
}

TEST_F(ToolHostTest, aStopWithoutAnswerKeepsTheTestRunningForTheNextClick)
{
    openExistingTool();
    button("pushButton_test")->click();
    side->config->setRunningState(2);
    side->responder->setSilent("StopRun");
    workspace->stopTimeoutMs = 200;
    button("pushButton_test")->click();
    EXPECT_FALSE(host->isTestStopped());
    EXPECT_TRUE(side->config->getIsCycleRunning());

    side->responder->setSilent("StopRun", false);
    button("pushButton_test")->click(); // retries the stop
    EXPECT_TRUE(host->isTestStopped());
    EXPECT_EQ(side->sensor.receivedWithOrder("StopRun").size(), 2);
}

TEST_F(ToolHostTest, offlineTestButtonRunsTheCycleAndEveryStopEndsIt)
{
    host->slotEnterOfflineTestMode();
    openExistingTool();
    imagePage.view.rois.clear(); // the ROI check does not apply offline
    button("pushButton_test")->click();
    EXPECT_EQ(boxes, QStringList { "请先导入离线图像!" });

    host->slotOfflineImageChanged(images());
    QSignalSpy names(host.get(), &ToolEditPage::signalCurrentRunImageID);
    button("pushButton_test")->click(); // returns at once: the results drive the cycle
    EXPECT_FALSE(host->isTestStopped());
    EXPECT_FALSE(button("pushButton_confirm")->isEnabled());
    ASSERT_TRUE(names.wait(3000));

    // The sensor reports Stop: the stop still ends the cycle.
    side->config->setRunningState(0);
    button("pushButton_test")->click();
    EXPECT_TRUE(host->isTestStopped());
    EXPECT_FALSE(pageOf(4)->offlineCycle().isActive());
    EXPECT_TRUE(button("pushButton_confirm")->isEnabled());
    EXPECT_TRUE(workspace->calls.contains("spin(停止中,1)"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !workspace->spinning; }, 1000));
}

TEST_F(ToolHostTest, singleOfflineRunNeedsASelectionAndEndsWithoutAResult)
{
    host->slotEnterOfflineTestMode();
    openExistingTool();
    host->slotOfflineImageChanged(images());
    host->on_curImageTestRunPushButton_clicked();
    EXPECT_EQ(boxes, QStringList { "请先选中一张离线图像!" });

    // Only the selection changed: the page continues from the selected image.
    host->slotOfflineImageChanged(images(1));
    EXPECT_EQ(pageOf(4)->offline_image_index, 1);
    host->on_curImageTestRunPushButton_clicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !workspace->spinning; }, 3000));
    EXPECT_EQ(side->offlineGreys(), QList<int> { 20 });

    // A sensor that never pushes the result: the spinner ends after the test time-out.
    side->responder->setSilent("AlgorOfflineOnceTestRun");
    host->setTestRequestTimeoutMs(200);
    host->on_curImageTestRunPushButton_clicked();
    EXPECT_TRUE(workspace->spinning);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !workspace->spinning; }, 3000));
    EXPECT_EQ(boxes.last(), "离线图片测试超时");
    EXPECT_TRUE(pageOf(4)->offline_ready);
}

// An offline run that gets no result because the sensor refused it, the link was cut or the user ended the wait
// ends at once with the reason, the single run as its time-out does and the cycle as a stop does; the next run goes.
TEST_F(ToolHostTest, anOfflineRunThatGetsNoResultEndsAtOnceWithTheReason)
{
    host->slotEnterOfflineTestMode();
    openExistingTool();
    host->slotOfflineImageChanged(images(1));
    // Far longer than any case may take: none ends by the time-out.
    host->setTestRequestTimeoutMs(20000);
    const QString order = QStringLiteral("AlgorOfflineOnceTestRun");
    const auto refuse = [&] { side->responder->setRefused(order, 5, "图像尺寸不符"); };
    const auto silent = [&] { side->responder->setSilent(order); };
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        std::function<void()> meanwhile; // 100 ms after the run started
        QString text;
        bool cycle;
    };
    const Case cases[] = {
        { "refused single run", refuse, [] {}, "图像尺寸不符", false },
        { "refused image of the cycle", refuse, [] {}, "图像尺寸不符", true },
        { "single run the user ends", silent, [] { NetworkAccess::instance()->endOpenWaits(); }, "离线图片测试超时",
          false },
        { "single run whose link is cut", silent, [&] { side->sensor.disconnectClients(); },
          "与传感器的连接已断开，请求可能未送达传感器，请在连接恢复后重试", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (side->sensor.clientCount() == 0) {
            side->runner->hub->connectToDevice("", side->sensor.address().toString(), 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return side->sensor.clientCount() == 1; }, 5000));
        }
        c.arrange();
        boxes.clear();
        QTimer::singleShot(100, host.get(), c.meanwhile);
        QElapsedTimer clock;
        clock.start();
        if (c.cycle) {
            button("pushButton_test")->click();
            EXPECT_FALSE(button("pushButton_confirm")->isEnabled());
            ASSERT_TRUE(QTest::qWaitFor([&] { return host->isTestStopped(); }, 5000)) << qPrintable(boxes.join('|'));
            EXPECT_FALSE(pageOf(4)->offlineCycle().isActive());
            EXPECT_EQ(button("pushButton_test")->text(), "测试运行");
            EXPECT_TRUE(button("pushButton_confirm")->isEnabled());
            EXPECT_TRUE(button("curImageTestRunPushButton")->isEnabled());
        } else {
            host->on_curImageTestRunPushButton_clicked();
            EXPECT_TRUE(workspace->spinning);
            EXPECT_EQ(NetworkAccess::instance()->openWaitCount(), 1);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.contains(c.text); }, 5000)) << qPrintable(boxes.join('|'));
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(boxes, QStringList { c.text });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !workspace->spinning; }, 3000));
        EXPECT_EQ(NetworkAccess::instance()->openWaitCount(), 0);
        EXPECT_TRUE(pageOf(4)->offline_ready);

        // The sensor runs the next one.
        side->responder->setRefused(order, 0, QString());
        side->responder->setSilent(order, false);
        if (side->sensor.clientCount() == 0)
            continue;
        boxes.clear();
        const int sent = side->sensor.receivedWithOrder(order).size();
        host->on_curImageTestRunPushButton_clicked();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !workspace->spinning; }, 3000));
        EXPECT_EQ(side->sensor.receivedWithOrder(order).size(), sent + 1);
        EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join('|'));
    }
}

TEST_F(ToolHostTest, trainingStoresThePatternAndAnEmptyMd5LeavesTheToolUntrained)
{
    host->updateWindows(4, XStruct::ToolData());
    pageOf(4)->current_tool_data.Uuid = host->editedToolData().Uuid;
    pageOf(4)->requestTrainOnce();
    const QString uuid = host->editedToolData().Uuid;
    EXPECT_EQ(host->editedToolData().PatternPath,
              QStringLiteral("/usr/scanner/projects/temporary/%1.pattern").arg(uuid));
    EXPECT_FALSE(host->editedToolData().PatternMd5.isEmpty());
    EXPECT_EQ(pageOf(4)->current_tool_data.PatternMd5, host->editedToolData().PatternMd5);
    EXPECT_TRUE(side->config->getIsTrainOK());

    // Two results, the first with an empty MD5: the tool stays untrained and the second is not read.
    const QJsonObject content {
        { "ResultList",
          QJsonArray {
              QJsonObject { { "ToolUuid", "other" }, { "AlgType", 4 }, { "PatternPath", "/a" }, { "MD5", "" } },
              QJsonObject { { "ToolUuid", uuid }, { "AlgType", 4 }, { "PatternPath", "/b" }, { "MD5", "abc" } } } }
    };
    EXPECT_EQ(host->getTemplateSourceResultAndCheck(content), -1);
    EXPECT_FALSE(side->config->getIsTrainOK());
    EXPECT_NE(host->editedToolData().PatternPath, "/b");

    // A result of another tool sets the flag only.
    const QJsonObject other {
        { "ResultList",
          QJsonArray {
              QJsonObject { { "ToolUuid", "other" }, { "AlgType", 4 }, { "PatternPath", "/a" }, { "MD5", "m" } } } }
    };
    pageOf(4)->calls.clear();
    EXPECT_EQ(host->getTemplateSourceResultAndCheck(other), 0);
    EXPECT_TRUE(side->config->getIsTrainOK());
    EXPECT_NE(host->editedToolData().PatternPath, "/a");
    EXPECT_TRUE(pageOf(4)->calls.isEmpty());
}

TEST_F(ToolHostTest, aTrainingTimeOutKeepsTheRois)
{
    openExistingTool();
    side->responder->setSilent("AlgorTemplateSourceOnce");
    host->setTestRequestTimeoutMs(200);
    const int rois = imagePage.view.rois.size();
    pageOf(4)->requestTrainOnce();
    EXPECT_EQ(boxes, QStringList { "接收模板训练结果超时,请改变ROI等参数后重试" });
    EXPECT_EQ(imagePage.view.rois.size(), rois);
    EXPECT_FALSE(imagePage.view.calls.contains("clearScene"));
    EXPECT_TRUE(imagePage.view.calls.contains("clearResult(1)"));
    EXPECT_FALSE(pageOf(4)->once_test_running);
}

TEST_F(ToolHostTest, pushedResultsReachThePageInOrder)
{
    openExistingTool();
    pageOf(4)->calls.clear();
    XStruct::AlgorithmTestResult result;
    result.Success = 1;
    result.TotalCost = 12;
    result.AlgorCost = 8;
    result.CaptureCost = 3;
    result.Score = 77;
    result.WidthEdgeValue = 1.5;
    result.OriginResult = QJsonObject { { "ToolUuid", "tool-22" } };
    host->updateTestResult(result);
    EXPECT_EQ(
        pageOf(4)->calls,
        (QStringList { "showJudgeResult(77)", "setEdgeWidth(1.5)", "updateToolResult(tool-22)", "updateResultInfo" }));
    EXPECT_TRUE(imagePage.calls.contains("okNg(1)"));
    EXPECT_TRUE(imagePage.calls.contains("timeCost(12,8,3)"));
}

TEST_F(ToolHostTest, onlinePanelRunsPausesAndCloses)
{
    openExistingTool(31);
    host->show();
    auto *page = static_cast<HookedToolPage *>(host->toolPage(31));
    EXPECT_EQ(currentTestPage(), "page_offlineTest");

    button("pushButton_onlineTest")->click();
    EXPECT_FALSE(host->isOnlineRunStopped());
    EXPECT_FALSE(button("pushButton_confirm_offline")->isVisible());
    EXPECT_FALSE(button("pushButton_closeTest")->isEnabled());
    // The cycle order's own answer has arrived before the pause starts to wait for its stop.
    ASSERT_FALSE(
        side->runner->waitFor([](const QJsonObject &m) { return contentOrder(m) == "AlgorTemplateSourceCycle"; })
            .isEmpty());

    // A pause whose stop is not answered stays running; the next click retries it.
    side->responder->setSilent("StopRun");
    workspace->stopTimeoutMs = 200;
    button("pushButton_runStop")->click();
    EXPECT_FALSE(host->isOnlineRunStopped());
    EXPECT_EQ(button("pushButton_runStop")->text(), "暂停");

    side->responder->setSilent("StopRun", false);
    button("pushButton_runStop")->click();
    EXPECT_TRUE(host->isOnlineRunStopped());
    EXPECT_EQ(button("pushButton_runStop")->text(), "运行");
    EXPECT_TRUE(button("pushButton_closeTest")->isEnabled());
    EXPECT_TRUE(page->hooks.contains("onceTestMode(2)"));
    EXPECT_TRUE(page->hooks.contains("paused(1)"));

    button("pushButton_closeTest")->click();
    EXPECT_TRUE(button("pushButton_confirm_offline")->isVisible());
    EXPECT_TRUE(page->hooks.contains("paused(0)"));
    EXPECT_TRUE(imagePage.calls.contains("multiClsInteractionOff"));

    // The multi-class tool's ROI edits start no test from the host.
    const int tests = side->sensor.receivedWithOrder("AlgorTemplateSourceOnce").size();
    Q_EMIT imagePage.view.relay.signalRoiDataChanged();
    EXPECT_EQ(side->sensor.receivedWithOrder("AlgorTemplateSourceOnce").size(), tests);
}

TEST_F(ToolHostTest, startWithoutAnswerStopsQuietlyAndAnMzaShowsThePauseButton)
{
    openExistingTool();
    host->show();
    side->responder->setSilent("AlgorTemplateSourceCycle");
    host->setTestRequestTimeoutMs(200);
    button("pushButton_test")->click();
    EXPECT_TRUE(host->isTestStopped());
    EXPECT_EQ(button("pushButton_test")->text(), "测试运行");
    EXPECT_EQ(boxes, QStringList { "启动测试失败，接收结果超时" });
    EXPECT_TRUE(workspace->calls.contains("stopRun(1)"));

    side->responder->setSilent("AlgorTemplateSourceCycle", false);
    host->setTestRequestTimeoutMs(1500);
    workspace->model = 4;
    button("pushButton_test")->click();
    EXPECT_FALSE(host->isTestStopped());
    EXPECT_TRUE(host->findChild<QWidget *>("widget_display")->isVisible());
    EXPECT_FALSE(host->findChild<QWidget *>("widget_testing")->isVisible());
    EXPECT_EQ(button("pushButton_display")->text(), "暂停查看");
}

// The pause view's runs are not waited for: the sensor's refusal of the paused picture's run or of the cycle's
// return is shown, a cycle that does not run again leaves the view paused, and the next click runs it.
TEST_F(ToolHostTest, aPauseViewRunTheSensorRefusesIsShownAndTheViewStaysPaused)
{
    openExistingTool();
    host->show();
    workspace->model = 4;
    button("pushButton_test")->click();
    ASSERT_FALSE(host->isTestStopped());
    side->config->setRunningState(2);
    QPushButton *pauseView = button("pushButton_display");
    ASSERT_EQ(pauseView->text(), "暂停查看");

    const QString display = QStringLiteral("AlgorTemplateDisplayOnce");
    const QString cycle = QStringLiteral("AlgorTemplateSourceCycle");
    side->responder->setRefused(display, 5, "图像尺寸不符");
    boxes.clear();
    pauseView->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.contains("图像尺寸不符"); }, 5000)) << qPrintable(boxes.join('|'));
    EXPECT_EQ(pauseView->text(), "继续运行");

    side->responder->setRefused(cycle, 7, "传感器忙");
    boxes.clear();
    pauseView->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.contains("传感器忙"); }, 5000)) << qPrintable(boxes.join('|'));
    EXPECT_EQ(boxes, QStringList { "传感器忙" });
    EXPECT_EQ(pauseView->text(), "继续运行") << "the cycle did not run again";

    side->responder->setRefused(cycle, 0, QString());
    boxes.clear();
    const int cycles = side->sensor.receivedWithOrder(cycle).size();
    pauseView->click();
    EXPECT_EQ(pauseView->text(), "暂停查看");
    ASSERT_TRUE(QTest::qWaitFor([&] { return side->sensor.receivedWithOrder(cycle).size() == cycles + 1; }, 5000));

    // Stopped, the test takes no later answer of the pause view's runs for its own.
    button("pushButton_test")->click();
    EXPECT_TRUE(host->isTestStopped());
    EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join('|'));
}

TEST_F(ToolHostTest, characterIdentificationTestsTheChosenThumbnailAndPausesAfterAStop)
{
    host->slotEnterOfflineTestMode();
    openExistingTool(25);
    auto *page = static_cast<HookedToolPage *>(host->toolPage(25));
    host->slotOfflineImageChanged(images(0));
    Q_EMIT imagePage.relay.signalOfflineImageSelectedInEditMode();
    EXPECT_EQ(page->hooks, QStringList { "onceTestMode(0)" });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !side->sensor.receivedWithOrder("AlgorTemplateSourceOnce").isEmpty(); }, 3000));
    EXPECT_EQ(page->offlineRequests, 0); // its own once test, not the single offline run

    host->slotExitOfflineTestMode();
    openExistingTool(25);
    button("pushButton_test")->click();
    ASSERT_FALSE(host->isTestStopped());
    button("pushButton_test")->click(); // a character identification stop is always sent
    EXPECT_TRUE(host->isTestStopped());
    EXPECT_TRUE(page->hooks.contains("onceTestMode(2)"));
    EXPECT_TRUE(imagePage.view.calls.contains("setRawImageData(6)")); // the template picture again
    EXPECT_TRUE(page->runControlsEnabled);
}
