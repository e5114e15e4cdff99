// The blob presence and colour blob area pages and their shared extraction editor, on a real tool edit host, a real
// image view showing the template picture, and the emulated sensor.
#include "toolpages/blobpagestest.h"

#include "toolpages/algcolorblobarea.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/blobhasornot.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>

namespace kavrin::test {

// --- The extraction editor
// --------------------------------------------------------------------------------------------

TEST_F(BlobPagesTest, greyPicksTakeTheLibraryRangeAndPreviewTheirPixels)
{
    // The expected greys equal (11r + 16g + 5b) / 32 rounded down, the weighting of Qt's qGray.
    // Red gives 255 * 11 / 32 = 87.65, so 87; green gives 127.5, so 127. A rounding conversion
    // would fail on red, green and blue.
    const struct
    {
        QRgb rgb;
        int grey;
    } greys[] = { { qRgb(255, 0, 0), 87 },
                  { qRgb(0, 255, 0), 127 },
                  { qRgb(0, 0, 255), 39 },
                  { qRgb(255, 255, 255), 255 },
                  { qRgb(0, 0, 0), 0 } };
    for (const auto &entry : greys)
        EXPECT_EQ(pickedGrey(entry.rgb), entry.grey) << qRed(entry.rgb) << qGreen(entry.rgb) << qBlue(entry.rgb);

    useGreyTemplate();
    // The template is set before the page is opened, because the grey or colour variant of the
    // editor is checked straight after opening.
    auto *page = openNew<BlobHasOrNot>(int(XEnum::ToolType::BlobHasOrNot));
    showToolRoi();
    BlobExtractionEditor *editor = page->editor();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(find<QLabel>(page, "label_blob_area_edit_enter_2")->text(), "灰度抽取");
    EXPECT_FALSE(find<QWidget>(page, "widget_gray_threshold")->isHidden());
    EXPECT_TRUE(find<QWidget>(page, "widget_color_threshold")->isHidden());

    page->slotColorPicked(qRgb(255, 0, 0), true);
    // The pick becomes a band of 10 on each side of its grey: red is 87, so the range is 77 to 97.
    // The same pair has to reach the image page's histogram, which is checked below.
    EXPECT_EQ(editor->greySlider()->minValue(), 77);
    EXPECT_EQ(editor->greySlider()->maxValue(), 97);
    EXPECT_TRUE(editor->lastPreviewExtracted());
    EXPECT_EQ(previewPoints(), PatchPixels);
    EXPECT_TRUE(imagePage.calls.contains("grayHistogramRange(77,97)"));

    // Grow and shrink steps, the morphology and its odd size act on the grey library's object.
    button(page, "pushButton_increase")->click();
    button(page, "pushButton_increase")->click();
    button(page, "pushButton_decrease")->click();
    // Two growing steps and one shrinking step leave a net count of 1, so the steps add up with
    // sign in one counter. The preview must then cover more than the bare patch.
    int count = 0;
    editor->greyParams().GetCount(count);
    EXPECT_EQ(count, 1);
    EXPECT_GT(previewPoints(), PatchPixels);
    button(page, "pushButton_restore")->click();
    // Restore undoes the accumulated steps and not just the last one, so the count drops from 1 to
    // 0.
    editor->greyParams().GetCount(count);
    EXPECT_EQ(count, 0);
    button(page, "pushButton_filter")->click();
    // An even size is entered on purpose. The grey parameters must hold an odd one, so 6 is raised
    // to 7.
    editor->sizeSlider()->setValue(6);
    int type = 0;
    int size = 0;
    editor->greyParams().GetMorphFilter(type, size);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(size, 7);

    // With the outside taken, picking is off.
    find<QRadioButton>(page, "radioButton_reverse_flag")->click();
    EXPECT_FALSE(button(page, "pushButton_pick_color_add")->isEnabled());
    EXPECT_FALSE(button(page, "pushButton_pick_color_delete")->isEnabled());
    bool reverse = false;
    editor->greyParams().GetReverse(reverse);
    EXPECT_TRUE(reverse);
    // Disabling the buttons is not enough: the image view must also have left its picking mode, or
    // a click in the picture could still deliver a colour.
    EXPECT_FALSE(imagePage.realView()->isColorPickEnabled());
}

// Runs the colour variant from pick to preview. The sliders, the library's parameter object and
// the page's tool data each hold part of the range, so the test compares them with each other
// instead of with fixed numbers.
TEST_F(BlobPagesTest, colourPicksSetHsvHueWrapAndPickCountAndPreviewThePatch)
{
    useColourTemplate();
    auto *page = openNew<BlobHasOrNot>(int(XEnum::ToolType::BlobHasOrNot));
    showToolRoi();
    BlobExtractionEditor *editor = page->editor();
    EXPECT_EQ(find<QLabel>(page, "label_blob_area_edit_enter_2")->text(), "颜色抽取");
    EXPECT_FALSE(find<QWidget>(page, "widget_color_threshold")->isHidden());
    EXPECT_TRUE(find<QWidget>(page, "widget_gray_threshold")->isHidden());

    // The add button toggles picking while in add mode; the delete button switches to remove mode.
    button(page, "pushButton_pick_color_add")->click();
    EXPECT_TRUE(imagePage.realView()->isColorPickEnabled());
    // Picking stays enabled across this click and just its direction changes. A second click on
    // the add button would be a different case, since that button toggles.
    button(page, "pushButton_pick_color_delete")->click();
    EXPECT_TRUE(imagePage.realView()->isColorPickEnabled());
    EXPECT_FALSE(imagePage.realView()->isColorPickAdd());

    page->slotColorPicked(PatchColour, true);
    zt_tools::color_render::threshold_hsv range;
    editor->colourParams().GetHSVRange(range);
    // The expected values are read back from the parameter object, so the check holds whatever
    // tolerance the library puts around the picked colour.
    EXPECT_EQ(editor->hueSlider()->minValue(), range.h_min);
    EXPECT_EQ(editor->hueSlider()->maxValue(), range.h_max);
    EXPECT_EQ(editor->saturationSlider()->minValue(), range.s_min);
    EXPECT_EQ(editor->valueSlider()->maxValue(), range.v_max);
    bool hReverse = false;
    editor->colourParams().GetH_reverse(hReverse);
    // The hue wrap flag lives outside the HSV range structure. It has to be copied into the tool
    // data separately, or a stored range that crosses the hue origin would lose its meaning.
    EXPECT_EQ(page->current_tool_data.HReverse, hReverse);
    EXPECT_EQ(page->current_tool_data.PickCount, 1);
    EXPECT_TRUE(editor->lastPreviewExtracted());
    EXPECT_EQ(previewPoints(), PatchPixels);

    // Brightness only leaves hue and saturation alone.
    find<QRadioButton>(page, "radioButton_use_v_threshold")->click();
    // The sliders are disabled here, and their values are not cleared by the test.
    EXPECT_FALSE(editor->hueSlider()->isEnabled());
    EXPECT_FALSE(editor->saturationSlider()->isEnabled());

    // Reset forgets the picks; confirm then refuses the empty preview.
    button(page, "pushButton_reset")->click();
    // The pick count and the ranges must be dropped together; a count left at 1 beside an empty
    // range would describe a pick that no longer exists.
    EXPECT_EQ(page->current_tool_data.PickCount, 0);
    EXPECT_EQ(editor->hueSlider()->maxValue(), 0);
}

// Opens a fresh tool on both pages and follows it through a refused confirm and a cancel. The
// refusal must leave the editor open, while the cancel must give back the editing state, the
// result display and the buttons.
TEST_F(BlobPagesTest, aNewToolOpensInTheEditorOfEachVariantAndCannotConfirmNothing)
{
    useGreyTemplate();
    for (int type : { int(XEnum::ToolType::BlobHasOrNot), int(XEnum::ToolType::ColorShapeAreaBlob) }) {
        SCOPED_TRACE(type);
        // The list is shared by both passes and compared as a whole later, so a message left from
        // the first type would fail the second.
        boxes.clear();
        ToolWidget *page = host->toolPage(type);
        // Both spies are attached before updateWindows, because the signals they check are emitted
        // while the page opens.
        QSignalSpy buttons(page, &ToolWidget::signalButtonsVisible);
        QSignalSpy offlineStrip(page, &ToolWidget::signalOfflineImageEnable);
        XStruct::ToolData fresh;
        fresh.Type = type;
        host->updateWindows(type, fresh);
        EXPECT_EQ(find<QStackedWidget>(page, "stackedWidget")->currentWidget()->objectName(), "page_blob_area_edit");
        EXPECT_TRUE(side->config->getIsToolParamEditing());
        // The blob presence page hides device results while its editor is open; the colour area page leaves them.
        EXPECT_EQ(side->config->m_showResultWhileEditing, type != int(XEnum::ToolType::BlobHasOrNot));
        // The assertion guards the call to last() below, which must not be made on an empty list.
        // The last emission is the one that counts, as opening may emit several.
        ASSERT_FALSE(buttons.isEmpty());
        EXPECT_EQ(buttons.last(), (QList<QVariant> { false, true }));
        ASSERT_FALSE(offlineStrip.isEmpty());
        EXPECT_FALSE(offlineStrip.last().at(0).toBool());
        EXPECT_EQ(page->current_tool_data.HHigh, 0);
        EXPECT_EQ(page->current_tool_data.PickCount, 0);

        button(page, "pushButton_blob_area_edit_confirm")->click();
        // Comparing the whole list demands exactly one message box with this text, so a doubled
        // warning fails too.
        EXPECT_EQ(boxes, QStringList { "训练失败，请重新设置参数！" });
        EXPECT_EQ(find<QStackedWidget>(page, "stackedWidget")->currentWidget()->objectName(), "page_blob_area_edit");
        button(page, "pushButton_blob_area_edit_cancel")->click();
        EXPECT_FALSE(side->config->getIsToolParamEditing());
        EXPECT_TRUE(side->config->m_showResultWhileEditing);
        // Cancel brings back the first flag, which was false while the editor was open; the second
        // stays true throughout.
        EXPECT_EQ(buttons.last(), (QList<QVariant> { true, true }));
    }
}

// Cancel must restore several separate states: ROIs, slider ranges, the hue wrap flag and the pick
// count. Each gets a value that differs from its default, so that a reset to defaults cannot pass
// for a restore.
TEST_F(BlobPagesTest, cancelAfterPicksRestoresRoisRangesHueWrapAndPickCount)
{
    useColourTemplate();
    for (int type : { int(XEnum::ToolType::BlobHasOrNot), int(XEnum::ToolType::ColorShapeAreaBlob) }) {
        SCOPED_TRACE(type);
        // The dereference makes a copy, so the edits below do not touch the stored tool until the
        // page itself writes something.
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Type = type;
        // Low lies above high here: with the wrap flag set, the hue range runs from 170 up through
        // the origin to 10. Code that sorted or swapped the two ends would select the opposite
        // hues.
        tool.HLow = 170;
        tool.HHigh = 10;
        tool.HReverse = true;
        tool.SHigh = 200;
        tool.VHigh = 220;
        tool.PickCount = 4;
        tool.RoiDataList = { toolRoi() };
        tool.RoiDataList[0].shape = int(XEnum::RoiShape::Rect);
        host->updateWindows(type, tool);
        auto *page = host->toolPage(type);
        BlobExtractionEditor *editor = page->findChild<BlobExtractionEditor *>();
        ASSERT_NE(editor, nullptr);
        button(page, "pushButton_blob_area_edit_enter")->click();
        ASSERT_TRUE(editor->isOpen());
        // The snapshot is taken after the editor has opened, since that is the state cancel must
        // return to. It is a copy, so moving the ROI later does not change it.
        const XStruct::RoiDataList opened = imagePage.rois();

        page->slotColorPicked(PatchColour, true);
        // The pick continues the tool's stored count, 4 + 1 = 5, instead of starting again at 1.
        EXPECT_EQ(page->current_tool_data.PickCount, 5);
        XStruct::RoiData moved = toolRoi();
        moved.shapeParams[0] = 100;
        imagePage.setRois({ moved });

        // Attached just before the cancel, so that it counts what the cancel emits and nothing
        // from opening. A default shape switch at this point could replace the ROI being restored.
        QSignalSpy switches(page, &ToolWidget::signalSwitchDefaultRoiType);
        button(page, "pushButton_blob_area_edit_cancel")->click();
        EXPECT_FALSE(editor->isOpen());
        ASSERT_EQ(imagePage.rois().size(), 1);
        // Half a pixel of tolerance allows for the ROI passing through the view's own geometry and
        // back.
        EXPECT_NEAR(imagePage.rois().first().shapeParams[0], opened.first().shapeParams[0], 0.5);
        EXPECT_EQ(switches.count(), 0);
        EXPECT_TRUE(page->current_tool_data.HReverse);
        EXPECT_EQ(page->current_tool_data.PickCount, 4);
        // The slider has to accept a minimum above its maximum, 170 and 10, for a wrapped range to
        // survive the round trip.
        EXPECT_EQ(editor->hueSlider()->minValue(), 170);
        EXPECT_EQ(editor->hueSlider()->maxValue(), 10);
        EXPECT_EQ(editor->saturationSlider()->maxValue(), 200);

        // A pick on the main page changes nothing.
        page->slotColorPicked(PatchColour, true);
        EXPECT_EQ(page->current_tool_data.PickCount, 4);
        EXPECT_EQ(editor->hueSlider()->minValue(), 170);
    }
}

// --- The blob presence page
// ---------------------------------------------------------------------------------------------

TEST_F(BlobPagesTest, blobPresenceClampsRefusesCrossedAreasAndCommitsItsSet)
{
    // The tool is filled with values outside the page's limits next to ordinary ones. The first
    // must be clamped on opening, the others must come through a confirm unchanged.
    const int type = int(XEnum::ToolType::BlobHasOrNot);
    XStruct::ToolData tool = *workingTool("tool-22");
    tool.Type = type;
    tool.AreaLow = 1;
    tool.AreaHigh = 1000000000;
    tool.FilterResult = 2;
    tool.Polarity = 2;
    tool.GrayLow = 30;
    tool.GrayHigh = 90;
    tool.AreaCount = -2;
    tool.OperationType = 2;
    tool.OperationSize = 5;
    tool.MergeBlobFlag = true;
    tool.BlobDistance = 6;
    tool.RoiDataList = { toolRoi() };
    host->updateWindows(type, tool);
    auto *page = static_cast<BlobHasOrNot *>(host->toolPage(type));
    auto *low = find<EditableNumberWidget>(page, "widget_area_range1");
    auto *high = find<EditableNumberWidget>(page, "widget_area_range2");
    // The area limits are 9 and 10000000: a low of 1 is raised to 9, and a high of 1000000000 is
    // cut to 10000000.
    EXPECT_EQ(low->value(), 9);
    EXPECT_EQ(high->value(), 10000000);
    EXPECT_TRUE(button(page, "pushButton_filter_ok")->isChecked());
    EXPECT_TRUE(button(page, "pushButton_fill")->isChecked());

    // A low at or above the high goes back; a high at or below the low too.
    low->setValue(10000000);
    // The test emits the finished signal itself, since it stands for the end of an edit. The low
    // now equals the high of 10000000, which counts as crossed, so the last accepted value 9
    // returns.
    Q_EMIT low->signalValueFinished(10000000);
    EXPECT_EQ(low->value(), 9);
    low->setValue(500);
    // 500 lies below the high and is accepted, which makes it the new value to beat: the high of
    // 500 that follows is equal to it and goes back to 10000000.
    Q_EMIT low->signalValueFinished(500);
    high->setValue(500);
    Q_EMIT high->signalValueFinished(500);
    EXPECT_EQ(high->value(), 10000000);

    button(page, "pushButton_filter_ng")->click();
    page->confirm();
    // The stored tool is fetched after the confirm, so these checks see what was committed and not
    // what the widgets show.
    const XStruct::ToolData *stored = workingTool("tool-22");
    EXPECT_EQ(stored->AreaLow, 500);
    EXPECT_EQ(stored->AreaHigh, 10000000);
    EXPECT_EQ(stored->FilterResult, 0);
    // The tool came in with polarity 2 and is committed with 1, while its grey range of 30 to 90
    // is kept.
    EXPECT_EQ(stored->Polarity, 1);
    EXPECT_EQ(stored->GrayLow, 30);
    EXPECT_EQ(stored->GrayHigh, 90);
    EXPECT_EQ(stored->AreaCount, -2);
    EXPECT_EQ(stored->OperationType, 2);
    EXPECT_EQ(stored->OperationSize, 5);
    EXPECT_TRUE(stored->MergeBlobFlag);
    EXPECT_EQ(stored->BlobDistance, 6);
    EXPECT_EQ(stored->RoiDataList.size(), 1);

    // The default ROIs of the selector's two shapes.
    XStruct::RoiData roi;
    ASSERT_TRUE(page->getDefaultToolRoi(roi, 1));
    EXPECT_EQ(roi.shape, int(XEnum::RoiShape::Circle));
    EXPECT_EQ(roi.shapeParams[0], 160);
    EXPECT_EQ(roi.shapeParams[2], 200);
    // The same structure is passed again while it still holds the circle, so the function must
    // overwrite the shape and its parameters.
    ASSERT_TRUE(page->getDefaultToolRoi(roi, 0));
    EXPECT_EQ(roi.shape, int(XEnum::RoiShape::RotatedRect));
    EXPECT_EQ(roi.algType, "BlobHasOrNot");
    // The rectangle is a quarter of a 320 by 240 picture in each direction and centred: 120 + 80 /
    // 2 = 160 and 90 + 60 / 2 = 120.
    EXPECT_EQ(roi.shapeParams[0], 120);
    EXPECT_EQ(roi.shapeParams[1], 90);
    EXPECT_EQ(roi.shapeParams[2], 80);
    EXPECT_EQ(roi.shapeParams[3], 60);
}

TEST_F(BlobPagesTest, blobPresenceLiveRetestPreviewsThenTestsAndAnOfflinePictureBlocksPreviews)
{
    useGreyTemplate();
    const int type = int(XEnum::ToolType::BlobHasOrNot);
    XStruct::ToolData tool = *workingTool("tool-22");
    tool.Type = type;
    // The range 80 to 90 encloses the grey 87 of the red pick, so the preview can find the patch
    // from the stored range without any pick.
    tool.GrayLow = 80;
    tool.GrayHigh = 90;
    tool.RoiDataList = { toolRoi() };
    host->updateWindows(type, tool);
    auto *page = static_cast<BlobHasOrNot *>(host->toolPage(type));
    // The delay is shortened so that the retest falls well inside the waiting time below.
    page->live_test_delay_ms = 20;
    waitFor("AlgorBlobFormat"); // opening an existing tool tests it once
    // The request from opening must be gone before the click, or the count of exactly one request
    // would include it.
    side->sensor.clearReceived();

    QSignalSpy train(page, &ToolWidget::signalRequestTrainOnce);
    find<QRadioButton>(page, "radioButton_merge_blob")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return train.count() == 1; }, 2000));
    EXPECT_EQ(previewPoints(), PatchPixels);
    const QList<QJsonObject> sent = waitFor("AlgorBlobFormat");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("TestMethods").toInt(), 0);
    EXPECT_TRUE(sentTool(sent.first()).value("MergeBlobFlag").toBool());
    EXPECT_EQ(sentTool(sent.first()).value("Type").toInt(), type);

    // An offline picture on the image page clears the preview and keeps new ones away until the template is back.
    page->enterExtractionEditor(1);
    page->setTemplateImageShown(false);
    EXPECT_EQ(previewPoints(), 0);
    // The editor is open, so this pick would normally draw a preview; the count staying at 0 is
    // due to the offline picture.
    page->slotColorPicked(qRgb(255, 0, 0), true);
    EXPECT_EQ(previewPoints(), 0);
    page->setTemplateImageShown(true);
    // Showing the template again must redraw the preview by itself, with no further pick.
    EXPECT_EQ(previewPoints(), PatchPixels);
}

// --- The colour blob area page
// ------------------------------------------------------------------------------------------

TEST_F(BlobPagesTest, colourAreaSwitchesLimitsGuardsThemAndJudgesStrictly)
{
    const int type = int(XEnum::ToolType::ColorShapeAreaBlob);
    XStruct::ToolData tool = *workingTool("tool-22");
    tool.Type = type;
    tool.UseMainImage = false;
    tool.AbsAreaLow = 100;
    tool.AbsAreaHigh = 999999999;
    tool.RoiDataList = { toolRoi() };
    host->updateWindows(type, tool);
    auto *page = static_cast<AlgColorBlobArea *>(host->toolPage(type));
    auto *limits = find<QStackedWidget>(page, "stackedWidget_area_range");
    auto *low = find<EditableNumberWidget>(page, "widget_abs_area_low");
    auto *high = find<EditableNumberWidget>(page, "widget_abs_area_high");
    EXPECT_EQ(limits->currentIndex(), 1);
    EXPECT_TRUE(button(page, "pushButton_use_none")->isChecked());
    // The upper limit is the picture's area, 320 * 240 = 76800, so the stored 999999999 is cut to
    // it.
    EXPECT_EQ(high->value(), 320 * 240);

    // Crossing limits move the other one.
    low->setValue(80000);
    Q_EMIT low->signalValueFinished(80000);
    // 80000 exceeds the picture area, so the high cannot follow the low that far and stays at
    // 76800. In the other direction the low does follow, from its old value down to 50.
    EXPECT_EQ(high->value(), 76800);
    high->setValue(50);
    Q_EMIT high->signalValueFinished(50);
    EXPECT_EQ(low->value(), 50);

    // Both limits are outside: the comparisons are strict.
    high->setValue(60);
    // With limits 50 and 60, the scores 50 and 60 sit on a limit and turn red, 55 is inside and
    // green, and 61 is beyond and red.
    const struct
    {
        int score;
        const char *colour;
    } judged[] = { { 50, "#ff0000" }, { 60, "#ff0000" }, { 55, "#00ff00" }, { 61, "#ff0000" } };
    for (const auto &entry : judged) {
        SCOPED_TRACE(entry.score);
        page->showJudgeResult(entry.score);
        EXPECT_TRUE(find<QLabel>(page, "label_abs_area")->styleSheet().contains(QLatin1String(entry.colour)));
        EXPECT_EQ(find<QLabel>(page, "label_abs_area")->text(), QStringLiteral("面积%1").arg(entry.score));
    }
    page->relativeAreaSlider()->setMinValue(80);
    page->relativeAreaSlider()->setMaxValue(120);
    // The relative area follows the same strict rule: 120 against an upper limit of 120 is already
    // red.
    page->showJudgeResult(120);
    EXPECT_TRUE(find<QLabel>(page, "label_relativeArea")->styleSheet().contains("#ff0000"));

    side->sensor.clearReceived();
    button(page, "pushButton_use_main_image")->click();
    EXPECT_EQ(limits->currentIndex(), 0);
    EXPECT_TRUE(page->current_tool_data.UseMainImage);
    const QList<QJsonObject> sent = waitFor("AlgorBlobFormat");
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_TRUE(sentTool(sent.last()).value("UseMainImage").toBool());
}

TEST_F(BlobPagesTest, colourAreaRequestMatrix)
{
    const int type = int(XEnum::ToolType::ColorShapeAreaBlob);
    ToolWidget *page = openExisting(type);
    waitFor("AlgorBlobFormat");
    // Set on the page's working data and not on the stored tool, so finding 7 in a request shows
    // that the page's current values were sent.
    page->current_tool_data.PickCount = 7;
    struct Run
    {
        const char *name;
        std::function<void()> run;
        int sent; // requests, -1 none
        int testMethods;
        bool stamped;
    };
    const Run runs[] = {
        { "once", [&] { page->onceTestHandler(); }, 1, 0, true },
        { "cycle", [&] { page->cycleTestHandler(); }, 1, 1, true },
        { "repeat", [&] { page->updateOnceTestHandler(); }, 1, 0, false },
        { "repeat during an offline cycle",
          [&] {
              // Both flags are needed to build the offline cycle state, and both are put back
              // inside the run because the page and the configuration are shared with the checks
              // that follow.
              page->offline_test_mode = true;
              side->config->setIsCycleRunning(true);
              page->updateOnceTestHandler();
              page->offline_test_mode = false;
              side->config->setIsCycleRunning(false);
          },
          0, 0, false },
    };
    for (const Run &run : runs) {
        SCOPED_TRACE(run.name);
        side->sensor.clearReceived();
        XStruct::ToolData *stored = const_cast<XStruct::ToolData *>(workingTool("tool-22"));
        // Zeroing the stored time first makes a nonzero time in the request proof that this run
        // stamped it.
        stored->Time = 0;
        run.run();
        if (run.sent == 0) {
            // That nothing was sent can be judged only once sending has settled; an immediate
            // count could miss a request still on its way.
            ASSERT_TRUE(sendingSettled(page));
            EXPECT_EQ(testRequests(), 0);
            continue;
        }
        const QList<QJsonObject> sent = waitFor("AlgorBlobFormat");
        ASSERT_EQ(sent.size(), run.sent);
        EXPECT_EQ(sent.first().value("TestMethods").toInt(), run.testMethods);
        const QJsonObject tool = sentTool(sent.first());
        EXPECT_EQ(tool.value("PickCount").toInt(), 7);
        // The time travels as a string in the JSON, so it is parsed as a 64-bit number before it
        // is compared with zero.
        EXPECT_EQ(tool.value("Time").toString().toLongLong() != 0, run.stamped);
        if (run.stamped) {
            EXPECT_EQ(tool.value("Type").toInt(), type);
            EXPECT_EQ(tool.value("Level").toInt(), 2);
        }
    }

    // Without a ROI only the single test goes out.
    imagePage.setRois({});
    side->sensor.clearReceived();
    // The two calls that must stay silent come first, so a request from either would show up
    // beside the single test's.
    page->cycleTestHandler();
    page->updateOnceTestHandler();
    page->onceTestHandler();
    const QList<QJsonObject> sent = waitFor("AlgorBlobFormat");
    ASSERT_TRUE(sendingSettled(page));
    // Counted again after settling, as the wait may return at the first request and miss a later
    // one.
    ASSERT_EQ(side->sensor.receivedWithOrder("AlgorBlobFormat").size(), 1);
    EXPECT_TRUE(sentTool(sent.first()).value("RoiDataList").toArray().isEmpty());
}

// Opens a circle tool and then a rectangle tool on the same page. The shape selector has to change
// from 1 to 0 without being taken for a user's choice, which would put a default ROI in place of
// the tool's own.
TEST_F(BlobPagesTest, colourAreaOpeningAfterAnotherShapeKeepsItsOwnRois)
{
    const int type = int(XEnum::ToolType::ColorShapeAreaBlob);
    XStruct::ToolData circleTool = *workingTool("tool-21");
    circleTool.Type = type;
    XStruct::RoiData circle = toolRoi();
    circle.shape = int(XEnum::RoiShape::Circle);
    circle.shapeParams = { 100, 100, 30, 0, 0, 0, 0, 0, 0, 0 };
    circleTool.RoiDataList = { circle };
    host->updateWindows(type, circleTool);
    ToolWidget *page = host->toolPage(type);
    EXPECT_EQ(find<QComboBox>(page, "comboBox_area_shape")->currentIndex(), 1);

    XStruct::ToolData rectTool = *workingTool("tool-22");
    rectTool.Type = type;
    XStruct::RoiData rect = toolRoi();
    rect.shape = int(XEnum::RoiShape::Rect);
    rectTool.RoiDataList = { rect };
    // Created after the circle tool is open, so it covers the second opening alone.
    QSignalSpy switches(page, &ToolWidget::signalSwitchDefaultRoiType);
    side->sensor.clearReceived();
    host->updateWindows(type, rectTool);
    EXPECT_EQ(switches.count(), 0);
    EXPECT_EQ(find<QComboBox>(page, "comboBox_area_shape")->currentIndex(), 0);
    ASSERT_EQ(imagePage.rois().size(), 1);
    EXPECT_EQ(imagePage.rois().first().shape, int(XEnum::RoiShape::Rect));
    // The single test an existing tool asks for carries its own ROI, not a default one.
    for (const QJsonObject &request : waitFor("AlgorBlobFormat")) {
        const QJsonArray rois = sentTool(request).value("RoiDataList").toArray();
        ASSERT_EQ(rois.size(), 1);
        EXPECT_EQ(rois.first().toObject().value("Shape").toInt(), int(XEnum::RoiShape::Rect));
    }
}

} // namespace kavrin::test
