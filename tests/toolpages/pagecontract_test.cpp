// What every registered tool page owes the tool edit host, checked over the whole page table.
#include "support/toolpage/pagehostfixture.h"

#include <QSet>
#include <QSignalSpy>

namespace kavrin::test {

TEST_F(PageHostTest, everyRegisteredPageKeepsTheHostContract)
{
    // The position correction tool runs at level 0 (before the judging tools), as the circle locate tool does.
    const QSet<int> levelZero { int(XEnum::ToolType::PositionCorrection), int(XEnum::ToolType::CircleLocate),
                                int(XEnum::ToolType::FigureLocate) };
    // The pattern, circle locate, circle correction, line, blob locate and grey classification pages show no
    // algorithm time and run offline tests without a ROI.
    const QSet<int> noAlgorithmTime {
        int(XEnum::ToolType::PositionCorrection), int(XEnum::ToolType::FigureDetect),
        int(XEnum::ToolType::CircleLocate),       int(XEnum::ToolType::FigureLocate),
        int(XEnum::ToolType::OffsetCompensation), int(XEnum::ToolType::CircleCorrect),
        int(XEnum::ToolType::ShapeFindLine),      int(XEnum::ToolType::LineCorrect),
        int(XEnum::ToolType::ShapeFindBlob),      int(XEnum::ToolType::GrayClassification)
    };
    // The blob pages run their single and offline tests without a ROI too, and an existing blob tool is tested once
    // as it opens (its extraction editor closes with a single test).
    const QSet<int> blobPages { int(XEnum::ToolType::BlobHasOrNot), int(XEnum::ToolType::ColorShapeAreaBlob),
                                int(XEnum::ToolType::BlobCounter), int(XEnum::ToolType::ShapeFindBlob),
                                int(XEnum::ToolType::BlobGrayArea) };
    // The line find page leaves its high-level sub-page on opening as its confirm does: with one training.
    const QSet<int> trainOnOpen { int(XEnum::ToolType::ShapeFindLine) };
    // The blob classification page is tested once as it opens too, with the generic single test.
    const QSet<int> sourceTestOnOpen = QSet<int> { int(XEnum::ToolType::BlobClassification) } + trainOnOpen;
    // The blob area pages show the measured area instead of an algorithm time.
    const QSet<int> blobAreaPages { int(XEnum::ToolType::BlobGrayArea), int(XEnum::ToolType::BlobClassification) };
    const QSet<int> offlineWithoutRoi = noAlgorithmTime + blobPages + sourceTestOnOpen
        + QSet<int> { int(XEnum::ToolType::FigureCounter), int(XEnum::ToolType::FigureHasOrNot),
                      int(XEnum::ToolType::ShapeFindCircle) };
    // A circle presence tool whose stored combo indexes differ from the shown ones re-tests once it is loaded.
    const QSet<int> retestOnComboLoad { int(XEnum::ToolType::CircleHasOrNot) };
    // The colour recognition page re-tests every tool it loads, and has no offline test.
    const QSet<int> retestOnLoad { int(XEnum::ToolType::ColorRecognition) };
    const QSet<int> noOfflineTest { int(XEnum::ToolType::ColorRecognition) };
    // The character identification page's repeated single test stores a new tool itself: its re-test is asked for.
    const QSet<int> retestsNewTool { int(XEnum::ToolType::CharIdentify) };
    ASSERT_FALSE(realTypes.isEmpty());
    for (int type : qAsConst(realTypes)) {
        SCOPED_TRACE(type);
        ToolWidget *page = host->toolPage(type);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tool_type, type);
        if (levelZero.contains(type)) {
            EXPECT_EQ(page->tool_level, 0);
        } else {
            EXPECT_GT(page->tool_level, 0);
        }
        page->live_test_delay_ms = 50;

        // Loading sends nothing (but a blob page's test and a training page's training), arms the page and shows
        // the name as text.
        if (retestOnComboLoad.contains(type)) {
            openExisting(type, true, QStringLiteral("<b>A</b>"));
            page->stopLiveTestTimer();
        }
        side->sensor.clearReceived();
        openExisting(type, true, QStringLiteral("<b>A</b>"));
        QTest::qWait(100);
        if (blobPages.contains(type)) {
            const bool locate = type == int(XEnum::ToolType::ShapeFindBlob);
            EXPECT_EQ(waitFor(locate ? "AlgorTemplateSourceOnce" : "AlgorBlobFormat").size(), 1);
            EXPECT_EQ(testRequests(), 1);
        } else if (sourceTestOnOpen.contains(type)) {
            EXPECT_EQ(waitFor("AlgorTemplateSourceOnce").size(), 1);
            EXPECT_EQ(testRequests(), 1);
        } else if (retestOnLoad.contains(type)) {
            EXPECT_EQ(waitFor("AlgorColorRecognition").size(), 1);
            EXPECT_EQ(testRequests(), 1);
        } else {
            EXPECT_EQ(testRequests(), 0);
        }
        EXPECT_TRUE(page->widgets_ready);
        auto *title = child<QLabel>(page, "label_title_text");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "<b>A</b>");
        EXPECT_EQ(title->textFormat(), Qt::PlainText);

        XStruct::AlgorithmTestResult result;
        result.AlgorCost = 123456;
        page->updateResultInfo(result);
        const bool showsCost = !noAlgorithmTime.contains(type) && !blobAreaPages.contains(type);
        auto *cost = child<QLabel>(page, "lb_algorCost");
        ASSERT_EQ(cost != nullptr, showsCost);
        if (cost) {
            EXPECT_EQ(cost->text(), "123456");
        }

        if (noOfflineTest.contains(type))
            continue;

        // A three-image offline cycle advances on each result.
        page->offline_test_mode = true;
        page->setOfflineImages({ greyImage(10), greyImage(20), greyImage(30) });
        page->offline_image_index = 0;
        page->current_image_only = false;
        QSignalSpy names(page, &ToolWidget::signalCurrentRunImageID);
        // The host's offline run clears the single-test flag, which a blob page's test on opening left set.
        page->setOnceTestRunning(false);
        page->startCycleTest();
        ASSERT_TRUE(QTest::qWaitFor([&] { return names.count() >= 3; }, 5000));
        page->stopOfflineCycleTest();
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->offline_ready; }, 10000));
        EXPECT_EQ(names.at(0).at(0).toString(), "grey-10.png");
        EXPECT_EQ(names.at(1).at(0).toString(), "grey-20.png");
        EXPECT_EQ(names.at(2).at(0).toString(), "grey-30.png");

        // An offline run the page cannot send ends a single run at once: one without a ROI, or, on the pages whose
        // offline runs go without a ROI too, one whose template is not in the project.
        imagePage.setRois({});
        if (offlineWithoutRoi.contains(type))
            page->template_uuid = QStringLiteral("no-such-template");
        page->current_image_only = true;
        QSignalSpy finished(page, &ToolWidget::signalOfflineOnceTestRunFinished);
        EXPECT_FALSE(page->runOfflineOnce(greyImage(20)));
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
        if (trainOnOpen.contains(type)) {
            EXPECT_EQ(waitFor("AlgorTemplateSourceOnce").size(), 1);
        } else {
            page->restartLiveTest();
        }
        QTest::qWait(page->live_test_delay_ms + 150);
        EXPECT_EQ(repeat.count(), retestsNewTool.contains(type) ? 1 : 0);
    }
}

} // namespace kavrin::test
