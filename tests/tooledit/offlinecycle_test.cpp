// The offline cycle against the emulated sensor: image order, one request at a time, stop, retries, and two hosts.
#include "support/toolpage/toolfixture.h"

#include "tooledit/toolpageofflinecycle.h"

using namespace kavrin::test;

namespace {

QVector<OfflineImageInfo> threeImages()
{
    return { greyImage(10), greyImage(20), greyImage(30) };
}

} // namespace

TEST_F(ToolPageTest, offlineCycleRunsTheImagesInTurnOneAtATimeUntilStopped)
{
    page().offline_test_mode = true;
    page().setOfflineImages(threeImages());
    page().offline_image_index = 2;
    side->responder->setTestResultDelayMs(30);
    QSignalSpy names(&page(), &ToolWidget::signalCurrentRunImageID);
    QSignalSpy finished(&page(), &ToolWidget::signalOfflineOnceTestRunFinished);

    page().startCycleTest(); // returns at once; the results drive the cycle
    EXPECT_TRUE(page().offlineCycle().isActive());
    while (names.count() < 4)
        ASSERT_TRUE(names.wait(3000));

    // Each name is reported after its own result arrived: 2, 0, 1, 2, ...
    EXPECT_EQ(names.at(0).at(0).toString(), "grey-30.png");
    EXPECT_EQ(names.at(1).at(0).toString(), "grey-10.png");
    EXPECT_EQ(names.at(2).at(0).toString(), "grey-20.png");
    EXPECT_EQ(names.at(3).at(0).toString(), "grey-30.png");
    EXPECT_EQ(side->offlineGreys().mid(0, 4), (QList<int> { 30, 10, 20, 30 }));
    EXPECT_EQ(side->responder->maxTestsOutstanding(), 1);

    // Each request is the one-tool test project of the page's template.
    const QJsonObject request = side->sensor.receivedWithOrder("AlgorOfflineOnceTestRun").first();
    EXPECT_EQ(request.value("ToolUuid").toString(), "tool-22");
    const QJsonArray templates = request.value("TestContent").toObject().value("TemplateList").toArray();
    ASSERT_EQ(templates.size(), 3);
    EXPECT_EQ(templates.at(1).toObject().value("Uuid").toString(), "T2");

    // Stopping sends nothing more; the outstanding result still ends its run.
    page().stopOfflineCycleTest();
    EXPECT_FALSE(page().offlineCycle().isActive());
    const int sent = side->sensor.receivedWithOrder("AlgorOfflineOnceTestRun").size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page().offline_ready; }, 10000));
    ASSERT_TRUE(side->readEverythingSent()); // what the result's end would have sent next
    EXPECT_EQ(side->sensor.receivedWithOrder("AlgorOfflineOnceTestRun").size(), sent);
    EXPECT_GE(finished.count(), 4);
}

TEST_F(ToolPageTest, currentImageOnlyRepeatsOneImageWithoutNamingIt)
{
    page().offline_test_mode = true;
    page().setOfflineImages(threeImages());
    page().offline_image_index = 1;
    page().current_image_only = true;
    QSignalSpy names(&page(), &ToolWidget::signalCurrentRunImageID);
    QSignalSpy finished(&page(), &ToolWidget::signalOfflineOnceTestRunFinished);

    page().offlineCycleTestRun();
    while (finished.count() < 3)
        ASSERT_TRUE(finished.wait(3000));
    page().stopOfflineCycleTest();

    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(page().offline_image_index, 1);
    EXPECT_EQ(side->offlineGreys().mid(0, 3), (QList<int> { 20, 20, 20 }));
}

TEST_F(ToolPageTest, aPageThatSendsNothingIsRetriedInACycleAndEndsASingleRun)
{
    page().offline_test_mode = true;
    page().setOfflineImages(threeImages());
    page().canSend = false;

    // The host's single run on the selected image: nothing went out, so the run ends at once.
    page().current_image_only = true;
    QSignalSpy finished(&page(), &ToolWidget::signalOfflineOnceTestRunFinished);
    EXPECT_FALSE(page().offlineCycle().runOnce(greyImage(20)));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(page().offline_ready);

    // In a cycle the same image is tried again after the pause, until the page can send.
    page().current_image_only = false;
    page().offlineCycle().setRetryMs(100);
    page().offlineCycleTestRun();
    EXPECT_EQ(page().offlineRequests, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page().offlineRequests >= 4; }, 3000));
    EXPECT_TRUE(side->sensor.receivedWithOrder("AlgorOfflineOnceTestRun").isEmpty());
    page().canSend = true;
    QSignalSpy names(&page(), &ToolWidget::signalCurrentRunImageID);
    ASSERT_TRUE(names.wait(3000));
    EXPECT_EQ(names.first().at(0).toString(), "grey-10.png");
    page().stopOfflineCycleTest();
    const int tries = page().offlineRequests;
    QTest::qWait(300); // checks that no retry comes after the stop within three pauses
    EXPECT_LE(page().offlineRequests, tries + 1);
}

TEST_F(ToolPageTest, emptyImageListSendsNothing)
{
    page().offline_test_mode = true;
    page().offlineCycleTestRun();
    EXPECT_FALSE(page().offlineCycle().isActive());
    EXPECT_EQ(page().offlineRequests, 0);
}

TEST_F(ToolPageTest, offlineModeOfOneHostLeavesTheOtherHostsPagesOnline)
{
    SensorSide other(QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(other.start(QStringLiteral("127.0.0.2"))) << qPrintable(other.sensor.errorString());

    // The first host enters offline mode and gives its own pages its pictures.
    page().offline_test_mode = true;
    page().setOfflineImages(threeImages());
    QSignalSpy names(&page(), &ToolWidget::signalCurrentRunImageID);
    page().startCycleTest();

    // The second host's page runs an online cycle on its own sensor.
    QSignalSpy otherFinished(other.page.get(), &ToolWidget::signalOfflineOnceTestRunFinished);
    other.page->startCycleTest();
    EXPECT_FALSE(other.page->offlineCycle().isActive());
    EXPECT_TRUE(other.page->offlineImages().isEmpty());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !other.sensor.receivedWithOrder("AlgorTemplateSourceCycle").isEmpty(); }, 3000));
    ASSERT_TRUE(names.wait(3000));
    page().stopOfflineCycleTest();

    EXPECT_TRUE(other.sensor.receivedWithOrder("AlgorOfflineOnceTestRun").isEmpty());
    EXPECT_FALSE(side->sensor.receivedWithOrder("AlgorOfflineOnceTestRun").isEmpty());
    EXPECT_TRUE(side->sensor.receivedWithOrder("AlgorTemplateSourceCycle").isEmpty());
    // Online results never drive an offline run.
    EXPECT_EQ(otherFinished.count(), 0);
}
