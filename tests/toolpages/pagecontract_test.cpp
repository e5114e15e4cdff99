// What every registered tool page owes the tool edit host, checked over the whole page table.
#include "support/toolpage/pagehostfixture.h"
#include "support/toolpage/pagetraitstable.h"

#include "tooledit/toolpageofflinecycle.h"

#include <QSignalSpy>
#include <QStackedWidget>

namespace kavrin::test {

TEST_F(PageHostTest, everyRegisteredPageDeclaresTheTraitsOfItsType)
{
    ASSERT_FALSE(realTypes.isEmpty());
    EXPECT_EQ(realTypes, pageTraitsTable().keys());
    for (int type : qAsConst(realTypes)) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(pageTraitsTable().contains(type));
        ToolWidget *page = host->toolPage(type);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tool_type, type);
        EXPECT_EQ(page->traits(), pageTraitsTable().value(type).traits);
        EXPECT_EQ(page->tool_level, page->traits().level);
    }
}

TEST_F(PageHostTest, everyRegisteredPageKeepsTheHostContract)
{
    ASSERT_FALSE(realTypes.isEmpty());
    for (int type : qAsConst(realTypes)) {
        SCOPED_TRACE(type);
        ToolWidget *page = host->toolPage(type);
        ASSERT_NE(page, nullptr);
        // What the page does below is what its row of the table says, not what it declares.
        const PageTraitsRow expected = pageTraitsTable().value(type);
        const ToolTraits &traits = expected.traits;
        page->live_test_delay_ms = 50;

        // Loading sends nothing (but the test or training of a page that tests on opening), arms the page and shows
        // the name as text. A circle presence tool whose stored combo indexes differ from the shown ones re-tests
        // once it is loaded: that first load is out of the count.
        if (type == int(XEnum::ToolType::CircleHasOrNot)) {
            openExisting(type, true, QStringLiteral("<b>A</b>"));
            page->stopLiveTestTimer();
        }
        side->sensor.clearReceived();
        openExisting(type, true, QStringLiteral("<b>A</b>"));
        ASSERT_TRUE(sendingSettled(page));
        if (traits.testsOnOpen) {
            EXPECT_EQ(waitFor(QString::fromLatin1(expected.openOrder)).size(), 1);
            EXPECT_EQ(testRequests(), 1);
        } else {
            EXPECT_EQ(testRequests(), 0);
        }
        EXPECT_TRUE(page->widgets_ready);
        auto *title = child<QLabel>(page, "label_title_text");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "<b>A</b>");
        EXPECT_EQ(title->textFormat(), Qt::PlainText);

        // The host shows its test button and the online test panel as the page declares.
        auto *testButton = host->findChild<QPushButton *>(QStringLiteral("pushButton_test"));
        ASSERT_NE(testButton, nullptr);
        EXPECT_EQ(!testButton->isHidden(), traits.hasTestButton);
        auto *testArea = host->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_test"));
        ASSERT_NE(testArea, nullptr);
        EXPECT_EQ(testArea->currentWidget()->objectName(),
                  traits.hasOnlinePanel() ? QStringLiteral("page_offlineTest") : QStringLiteral("page_onlineTest"));

        XStruct::AlgorithmTestResult result;
        result.AlgorCost = 123456;
        page->updateResultInfo(result);
        auto *cost = child<QLabel>(page, "lb_algorCost");
        ASSERT_EQ(cost != nullptr, traits.showsAlgorithmTime);
        if (cost) {
            EXPECT_EQ(cost->text(), "123456 ms");
        }

        if (!traits.hasOfflineTest)
            continue;

        // A three-image offline cycle advances on each result.
        page->offline_test_mode = true;
        page->setOfflineImages({ greyImage(10), greyImage(20), greyImage(30) });
        page->offline_image_index = 0;
        page->current_image_only = false;
        QSignalSpy names(page, &ToolWidget::signalCurrentRunImageID);
        // The host's offline run clears the single-test flag, which a test on opening left set.
        page->setOnceTestRunning(false);
        page->startCycleTest();
        ASSERT_TRUE(QTest::qWaitFor([&] { return names.count() >= 3; }, 5000));
        page->stopOfflineCycleTest();
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->offline_ready; }, 10000));
        EXPECT_EQ(names.at(0).at(0).toString(), "grey-10.png");
        EXPECT_EQ(names.at(1).at(0).toString(), "grey-20.png");
        EXPECT_EQ(names.at(2).at(0).toString(), "grey-30.png");

        // An offline run the page cannot send ends a single run at once: one without a ROI, or, on the pages whose
        // offline runs go without a ROI, one whose template is not in the project.
        imagePage.setRois({});
        if (!traits.offlineTestNeedsRoi)
            page->template_uuid = QStringLiteral("no-such-template");
        page->current_image_only = true;
        QSignalSpy finished(page, &ToolWidget::signalOfflineOnceTestRunFinished);
        EXPECT_FALSE(page->offlineCycle().runOnce(greyImage(20)));
        EXPECT_EQ(finished.count(), 1);
        EXPECT_TRUE(page->offline_ready);
        page->template_uuid = QStringLiteral("T2");
        page->offline_test_mode = false;
        page->current_image_only = false;

        // The live re-test of a new tool that is not in the project yet asks for nothing (but on the page whose
        // repeated test stores the tool). A training page's training on opening puts the tool into the project: the
        // re-test its reset armed stays dropped all the same.
        XStruct::ToolData fresh;
        fresh.Type = type;
        QSignalSpy repeat(page, &ToolWidget::signalTestAlgorithmParameterChanged);
        side->sensor.clearReceived();
        host->updateWindows(type, fresh);
        if (imagePage.rois().isEmpty())
            imagePage.setRois({ toolRoi() });
        if (traits.trainsOnOpen) {
            EXPECT_EQ(waitFor("AlgorTemplateSourceOnce").size(), 1);
        } else {
            page->restartLiveTest();
        }
        ASSERT_TRUE(liveTestEnded(page));
        EXPECT_EQ(repeat.count(), traits.retestsNewTool ? 1 : 0);
    }
}

} // namespace kavrin::test
