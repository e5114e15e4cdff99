// Tool edit host against the emulated sensor: opening a tool, confirm, cancel and the end of an edit.
#include "support/toolpage/hostfixture.h"

#include "model/toolnames.h"
#include "tooledit/toolsettingpage.h"

using namespace kavrin::test;

TEST_F(ToolHostTest, newToolsAreNamedAfterTheirTypeAndGetTheDefaultRois)
{
    // T2 holds "Tool 1" and "Tool 2"; a third name with 7 leaves a gap.
    side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList[1].Name = QStringLiteral("Tool 7");
    host->updateWindows(4, XStruct::ToolData());
    const QString counter = XEnum::toolTypeName(XEnum::ToolType::FigureCounter);
    EXPECT_EQ(host->editedToolData().Name, counter + "8");
    EXPECT_FALSE(host->editedToolData().Uuid.isEmpty());
    EXPECT_EQ(imagePage.view.curUuid, host->editedToolData().Uuid);
    EXPECT_EQ(pageOf(4)->calls.first(), "updateWindows(1)");
    ASSERT_EQ(imagePage.view.rois.size(), 2); // the default search area, then the tool ROI
    EXPECT_TRUE(imagePage.view.rois[0].isSearchArea);
    EXPECT_EQ(imagePage.view.rois[1].shape, int(XEnum::RoiShape::RotatedRect));
    EXPECT_FALSE(side->config->getIsTrainOK()); // a new tool is not trained yet
    EXPECT_EQ(side->config->editingToolType(), 4);

    // In an AutoLoc project a locating tool gets the type name alone.
    side->config->currentProjectConfig().Type = 2;
    host->updateWindows(5, XStruct::ToolData());
    EXPECT_EQ(host->editedToolData().Name, XEnum::toolTypeName(XEnum::ToolType::FigureLocate));

    // A type without a page leaves the host as it was.
    host->updateWindows(10, XStruct::ToolData());
    EXPECT_EQ(side->config->editingToolType(), 5);
    EXPECT_EQ(host->editedToolData().Name, XEnum::toolTypeName(XEnum::ToolType::FigureLocate));

    // The test button is hidden for offset compensation only.
    host->show();
    EXPECT_TRUE(button("pushButton_test")->isVisible());
    host->updateWindows(16, XStruct::ToolData());
    EXPECT_FALSE(button("pushButton_test")->isVisible());
}

TEST_F(ToolHostTest, unknownRoiRecordsAreDroppedAndTheOnlinePanelShowsOutsideOfflineMode)
{
    XStruct::RoiData roi;
    roi.algType = QStringLiteral("NoSuchTool");
    host->setRoiInfo(roi); // dropped with a warning

    host->updateWindows(25, XStruct::ToolData());
    EXPECT_EQ(currentTestPage(), "page_offlineTest");
    host->slotEnterOfflineTestMode();
    host->updateWindows(25, XStruct::ToolData());
    EXPECT_EQ(currentTestPage(), "page_onlineTest");
    EXPECT_TRUE(pageOf(4)->offline_test_mode); // every page of this host follows its offline mode
}

TEST_F(ToolHostTest, aPageMadeWhenItsTypeIsFirstOpenedTakesTheOfflineModeAndPicturesGivenBefore)
{
    ASSERT_TRUE(host->findChildren<ToolWidget *>().isEmpty()) << "no page is made with the host";
    QVector<OfflineImageInfo> pictures { greyImage(10), greyImage(20), greyImage(30) };
    pictures[1].isSelected = true;
    host->slotEnterOfflineTestMode();
    host->slotOfflineImageChanged(pictures);
    // Before any page is made, the host still knows the selected picture.
    EXPECT_EQ(host->selectedOfflineImage().imageId, pictures[1].imageId);

    ASSERT_TRUE(host->updateWindows(4, XStruct::ToolData()));
    TestToolPage *page = pageOf(4);
    EXPECT_TRUE(page->offline_test_mode);
    ASSERT_EQ(page->offlineImages().size(), 3);
    EXPECT_EQ(page->offlineImages().at(2).imageId, pictures[2].imageId);
    EXPECT_EQ(host->findChildren<ToolWidget *>().size(), 1) << "only the opened type's page is made";

    host->slotExitOfflineTestMode();
    EXPECT_FALSE(pageOf(5)->offline_test_mode);
    EXPECT_FALSE(page->offline_test_mode);
}

TEST_F(ToolHostTest, aMaskOfTheWrongSizeNeverReachesTheView)
{
    XStruct::ToolData tool = *workingTool("tool-22");
    tool.MaskWidth = 4;
    tool.MaskHeight = 4;
    tool.CorrMaskData = QString::fromLatin1(QByteArray(15, '\x01').toBase64());
    host->updateWindows(4, tool);
    EXPECT_FALSE(imagePage.view.calls.contains("setMatchPointMask(mask)"));
    tool.CorrMaskData = QString::fromLatin1(QByteArray(16, '\x01').toBase64());
    host->updateWindows(4, tool);
    EXPECT_TRUE(imagePage.view.calls.contains("setMatchPointMask(mask)"));
}

TEST_F(ToolHostTest, confirmWritesTheRecordAndCancelRestoresOrRemovesIt)
{
    QSignalSpy finished(host.get(), &ToolEditPage::signalEditFinished);

    // Refusals: no ROI to run, then an untrained tool.
    host->updateWindows(4, XStruct::ToolData());
    imagePage.view.rois.clear();
    button("pushButton_confirm")->click();
    EXPECT_EQ(boxes, QStringList { "未设置搜索区域，不会添加当前视觉工具" });
    host->updateWindows(4, XStruct::ToolData());
    button("pushButton_confirm")->click();
    EXPECT_EQ(boxes.last(), "没有训练模板！");
    EXPECT_EQ(finished.count(), 0);

    // A trained new tool is confirmed into T2 of the working project.
    side->config->setIsTrainOK(true);
    const QString uuid = host->editedToolData().Uuid;
    button("pushButton_confirm")->click();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.last().at(0).toBool(), true);
    EXPECT_EQ(finished.last().at(1).toString(), uuid);
    ASSERT_NE(workingTool(uuid), nullptr);
    EXPECT_EQ(workingTool(uuid)->RoiDataList.size(), 2);
    EXPECT_EQ(side->config->editingToolType(), 32);
    EXPECT_FALSE(workspace->calls.contains("enterTemplateStep")); // a counter stays in the tool step

    // Cancelling that tool's next edit puts back the record as it was opened.
    host->updateWindows(4, *workingTool(uuid));
    side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList.last().Similarity = 3;
    button("pushButton_cancel")->click();
    EXPECT_EQ(finished.last().at(0).toBool(), false);
    EXPECT_NE(workingTool(uuid)->Similarity, 3);

    // Cancelling a new tool that a page already wrote removes it.
    host->updateWindows(4, XStruct::ToolData());
    const QString fresh = host->editedToolData().Uuid;
    pageOf(4)->confirm();
    ASSERT_NE(workingTool(fresh), nullptr);
    button("pushButton_cancel")->click();
    EXPECT_EQ(workingTool(fresh), nullptr);
}

TEST_F(ToolHostTest, positionCorrectionOfAGeneralProjectReturnsToTheTemplateStep)
{
    XStruct::ToolData tool;
    tool.Type = 1;
    host->updateWindows(1, tool);
    button("pushButton_cancel")->click();
    EXPECT_TRUE(workspace->calls.contains("enterTemplateStep"));

    workspace->calls.clear();
    host->slotEnterOfflineTestMode();
    host->updateWindows(1, tool);
    button("pushButton_cancel")->click();
    EXPECT_TRUE(workspace->calls.contains("showMainPage"));
    EXPECT_FALSE(workspace->calls.contains("enterTemplateStep"));
}

TEST_F(ToolHostTest, anEditEndedWhileTheSensorRunsWaitsForItsStop)
{
    QSignalSpy finished(host.get(), &ToolEditPage::signalEditFinished);
    openExistingTool();
    side->config->setRunningState(2);
    button("pushButton_cancel")->click();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(side->sensor.receivedWithOrder("StopRun").size(), 1);

    // Without an answer the edit stays open and says so.
    side->responder->setSilent("StopRun");
    host->setLongRequestTimeoutMs(200);
    openExistingTool();
    button("pushButton_cancel")->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(boxes, QStringList { "更新参数，接收结果超时" });
}

TEST_F(ToolHostTest, aDeletedHostIsNotTouchedAfterTheStopWait)
{
    openExistingTool();
    side->config->setRunningState(2);
    side->responder->setSilent("StopRun");
    host->setLongRequestTimeoutMs(400);
    QTimer::singleShot(50, [this] { host.reset(); });
    QMetaObject::invokeMethod(host.get(), "onCancelClicked"); // the host goes away inside the wait
    EXPECT_EQ(host, nullptr);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ToolHostTest, aTypeWithoutPageStaysOnTheListAndItsCancelKeepsTheConfirmedRecord)
{
    ToolSettingPage step(side->config, side->runner->hub, &imagePage);
    step.toolEditor()->setWorkspace(workspace.get());
    step.toolEditor()->setLongRequestTimeoutMs(1500);
    step.toolEditor()->setTestRequestTimeoutMs(1500);
    step.toolEditor()->slotCurrentTemplateUuidChanged(QStringLiteral("T2"));
    auto *editorPage = static_cast<TestToolPage *>(step.toolEditor()->toolPage(4));
    const auto editorButton
        = [&step](const char *name) { return step.toolEditor()->findChild<QPushButton *>(QString::fromLatin1(name)); };

    XStruct::ToolData tool = *workingTool("tool-22");
    tool.Type = 4;
    tool.Similarity = 80;
    tool.PatternMd5 = QStringLiteral("trained");
    XStruct::RoiData roi;
    roi.algType = XEnum::toQString(XEnum::ToolType::FigureCounter);
    tool.RoiDataList = { roi };
    step.resetToolData(tool);
    ASSERT_EQ(step.currentIndex(), 1);
    editorPage->current_tool_data.Similarity = 87;
    editorButton("pushButton_confirm")->click();
    ASSERT_EQ(step.currentIndex(), 0) << boxes.join('|').toStdString();
    ASSERT_EQ(workingTool("tool-22")->Similarity, 87);

    // FigureDetect has no page here: neither a new tool nor a row of that type opens the editor.
    step.resetToolData(int(XEnum::ToolType::FigureDetect));
    EXPECT_EQ(step.currentIndex(), 0);
    tool.Type = int(XEnum::ToolType::FigureDetect);
    step.resetToolData(tool);
    EXPECT_EQ(step.currentIndex(), 0);

    // Whatever reaches the editor's cancel now writes nothing back over the confirmed record.
    editorButton("pushButton_cancel")->click();
    ASSERT_NE(workingTool("tool-22"), nullptr);
    EXPECT_EQ(workingTool("tool-22")->Similarity, 87);
}

TEST_F(ToolHostTest, anEditDuringAWaitingParameterTestIsTestedAfterItNotInsideIt)
{
    openExistingTool();
    TestToolPage *page = pageOf(4);
    side->responder->setSilent("AlgorTemplateSourceOnce");
    host->setTestRequestTimeoutMs(300);
    int sentDuringWait = -1;
    QTimer::singleShot(50, host.get(), [&] {
        Q_EMIT page->signalTestAlgorithmParameterChanged(); // two more edits while the first test waits
        Q_EMIT page->signalTestAlgorithmParameterChanged();
        EXPECT_TRUE(side->readEverythingSent());
        sentDuringWait = side->sensor.receivedWithOrder("AlgorTemplateSourceOnce").size();
        Q_EMIT page->signalRequestTrainOnce(); // a training while a test waits is dropped
    });
    Q_EMIT page->signalTestAlgorithmParameterChanged(); // returns after both waits have ended
    ASSERT_TRUE(side->readEverythingSent());
    EXPECT_EQ(sentDuringWait, 1);
    EXPECT_EQ(side->sensor.receivedWithOrder("AlgorTemplateSourceOnce").size(), 2);
    EXPECT_FALSE(NetworkAccess::instance()->isBusy());
}
