// The pattern locate page on a real host over the emulated sensor: its record, sub-pages, runs and the grey
// extraction preview of its stacked-material check.
#include "support/toolpage/pagehostfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "toolpages/figurelocate.h"
#include "widgets/doubleslider.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <functional>

namespace kavrin::test {

namespace {

const int figureLocate = int(XEnum::ToolType::FigureLocate);
// The name under which the page puts the extracted points on the view; the helpers below look the
// preview up by it.
const char previewItem[] = "templ-blob-points";

XStruct::RoiData searchRoi()
{
    XStruct::RoiData roi;
    roi.algType = QStringLiteral("FigureLocate");
    roi.shape = int(XEnum::RoiShape::Rect);
    roi.isSearchArea = true;
    roi.shapeParams = { 5, 5, 300, 200, 0, 0, 0, 0, 0, 0 };
    return roi;
}

// A tool ROI across the step of the template picture (x 140..180, the step at 160).
XStruct::RoiData stepRoi(int shape = int(XEnum::RoiShape::RotatedRect))
{
    // x, y, width and height: 20 columns on either side of the step, so dark and bright pixels
    // both fall inside. Another shape gets the same ten numbers, which serves the refusal test.
    XStruct::RoiData roi;
    roi.algType = QStringLiteral("FigureLocate");
    roi.shape = shape;
    roi.shapeParams = { 140, 100, 40, 20, 0, 0, 0, 0, 0, 0 };
    return roi;
}

} // namespace

// open() loads a varied copy of tool-22 into the locate page. useStepTemplate() supplies the
// picture for the grey extraction, and the preview helpers read the points back from the view's
// item store.
class FigureLocateTest : public PageHostTest
{
protected:
    FigureLocate *open(const std::function<void(XStruct::ToolData &)> &edit = {},
                       XStruct::RoiDataList rois = { searchRoi(), stepRoi() })
    {
        // The uuid stays tool-22, so confirm() writes over that entry in the project. The edit
        // runs after the ROIs are set and may replace them.
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Type = figureLocate;
        tool.Name = QStringLiteral("Locate");
        tool.RoiDataList = rois;
        if (edit)
            edit(tool);
        host->updateWindows(figureLocate, tool);
        imagePage.setRois(tool.RoiDataList);
        return static_cast<FigureLocate *>(host->toolPage(figureLocate));
    }

    // The template picture: grey 50 left of x = 160, grey 200 from there on, one byte a pixel.
    void useStepTemplate()
    {
        // deviceInfo() is read into a local copy, so the changed channel count has to be handed
        // back. With one channel a pixel is one byte, as the array below assumes.
        DeviceInfo info = side->config->deviceInfo();
        info.channels = 1;
        side->config->setDeviceInfo(info);
        // Starts out all dark; the loop then brightens the right part. Pixels lie row by row, so
        // (x, y) is at y * width + x. The bytes go as Base64 into the first template's first
        // element, not into the template that holds tool-22. Tests call this before open().
        QByteArray pixels(pictureSize.width() * pictureSize.height(), char(50));
        for (int y = 0; y < pictureSize.height(); ++y)
            for (int x = 160; x < pictureSize.width(); ++x)
                pixels[y * pictureSize.width() + x] = char(200);
        side->config->currentProjectConfig().TemplateList[0].ElementList[0].SrcRawData
            = QString::fromLatin1(pixels.toBase64());
    }

    std::vector<cv::Point2f> previewPoints()
    {
        // An absent item yields a default one and so an empty list. hasPreview() is what tells no
        // preview from a preview without points.
        return imagePage.realView()->paintItemStore().live().value(previewItem).points;
    }
    bool hasPreview() { return imagePage.realView()->paintItemStore().live().contains(previewItem); }

    template<typename T> T *widget(FigureLocate *page, const char *name) { return child<T>(page, name); }
    void click(FigureLocate *page, const char *name) { widget<QPushButton>(page, name)->click(); }
};

// Writes a record through the form and back, then checks that loading another detect type stays
// silent while the same change made by the user asks for a training. It ends with the values set
// by resetParamWidgets().
TEST_F(FigureLocateTest, recordRoundTripsThroughTheFormAndALoadTrainsNothing)
{
    FigureLocate *page = open([](XStruct::ToolData &tool) {
        // -1 stands for no chosen mode and has to survive the round trip, not turn into the
        // default mode 1.
        tool.ModeType = -1;
        tool.FollowAngleLow = -30;
        tool.FollowAngleHigh = 60;
        tool.OverlapRatio = 35;
        tool.TargetNumLow = 2;
        tool.TargetNumHigh = 7;
        tool.Similarity = 70;
        tool.Timeout = 1234;
        tool.DetectType = 1;
        tool.DetectNum = 9;
        tool.AreaLow = 60;
        tool.AreaHigh = 150;
        tool.DistanceThreshold = 33;
        tool.PassLevelCount = 2;
        tool.Sensitivity = 44;
        tool.GrayLow = 20;
        tool.GrayHigh = 90;
        tool.ReverseFlag = true;
        tool.MorphType = 2;
        tool.MorphSize = 7;
        // The count is signed: negative for shrinking, positive for growing, so the form must keep
        // the minus sign.
        tool.AreaCount = -2;
        tool.BenchmarkX = 100;
        tool.BenchmarkY = 50;
        // Both offsets lie within what the benchmark of (100, 50) allows, so the editors don't cut
        // them. The range test below shows how those limits come about.
        tool.OffsetX = 12.5;
        tool.OffsetY = -4;
        tool.RunMode = 1;
    });
    EXPECT_FALSE(widget<QWidget>(page, "widget_detect_area_args")->isHidden());
    page->confirm();
    const XStruct::ToolData &stored = *workingTool("tool-22");
    EXPECT_EQ(stored.ModeType, -1);
    EXPECT_EQ(stored.FollowAngleLow, -30);
    EXPECT_EQ(stored.FollowAngleHigh, 60);
    EXPECT_EQ(stored.OverlapRatio, 35);
    EXPECT_EQ(stored.TargetNumLow, 2);
    EXPECT_EQ(stored.TargetNumHigh, 7);
    EXPECT_EQ(stored.Similarity, 70);
    EXPECT_EQ(stored.Timeout, 1234);
    EXPECT_EQ(stored.DetectType, 1);
    EXPECT_EQ(stored.DetectNum, 9);
    EXPECT_EQ(stored.AreaLow, 60);
    EXPECT_EQ(stored.AreaHigh, 150);
    EXPECT_EQ(stored.DistanceThreshold, 33);
    EXPECT_EQ(stored.PassLevelCount, 2);
    EXPECT_EQ(stored.Sensitivity, 44);
    EXPECT_EQ(stored.GrayLow, 20);
    EXPECT_EQ(stored.GrayHigh, 90);
    EXPECT_TRUE(stored.ReverseFlag);
    EXPECT_EQ(stored.MorphType, 2);
    EXPECT_EQ(stored.MorphSize, 7);
    EXPECT_EQ(stored.AreaCount, -2);
    EXPECT_DOUBLE_EQ(stored.OffsetX, 12.5);
    EXPECT_DOUBLE_EQ(stored.OffsetY, -4);
    EXPECT_EQ(stored.RunMode, 0) << "confirm always writes RunMode 0";
    EXPECT_EQ(stored.Level, 0);
    EXPECT_EQ(stored.RoiDataList.size(), 2);

    // A record of the other detect type loads without asking for a training or leaving the main page.
    QSignalSpy train(page, &ToolWidget::signalRequestTrainOnce);
    side->sensor.clearReceived();
    page = open([](XStruct::ToolData &tool) { tool.DetectType = 0; });
    ASSERT_TRUE(sendingSettled(page));
    EXPECT_EQ(train.count(), 0);
    EXPECT_EQ(testRequests(), 0);
    EXPECT_TRUE(widget<QWidget>(page, "widget_detect_area_args")->isHidden());
    EXPECT_TRUE(widget<QWidget>(page, "pushButton_stacked_detect_edit_enter")->isHidden());
    // The user's choice does ask, and shows the group.
    widget<QComboBox>(page, "comboBox_detect_type")->setCurrentIndex(1);
    EXPECT_EQ(train.count(), 1);
    EXPECT_FALSE(widget<QWidget>(page, "widget_detect_area_args")->isHidden());

    // New tool defaults.
    page->resetParamWidgets();
    page->confirm();
    const XStruct::ToolData &reset = *workingTool("tool-22");
    EXPECT_EQ(reset.ModeType, 1);
    EXPECT_EQ(reset.Sensitivity, 50);
    EXPECT_EQ(reset.OverlapRatio, 20);
    EXPECT_EQ(reset.TargetNumHigh, 10);
    EXPECT_EQ(reset.DetectType, 0);
    EXPECT_EQ(reset.GrayLow, 0);
    EXPECT_EQ(reset.GrayHigh, 0);
    EXPECT_EQ(reset.AreaCount, 0);
    EXPECT_EQ(reset.MorphSize, 3);
}

TEST_F(FigureLocateTest, editorCouplingsKeepRangesOrdered)
{
    // editor takes the entry and corrected names the editor to read afterwards, which is the same
    // one in each case: here the edited value gives way and its partner stands. A low angle of 120
    // stops at the high angle 45, and a high count of 1 rises to the low count 3.
    struct Case
    {
        const char *editor;
        int entered;
        const char *corrected;
        int expected;
    };
    const Case cases[] = {
        { "widget_follow_angle_low", 120, "widget_follow_angle_low", 45 },
        { "widget_follow_angle_high", -90, "widget_follow_angle_high", -45 },
        { "widget_target_num_range_low", 20, "widget_target_num_range_low", 10 },
        { "widget_target_num_range_high", 1, "widget_target_num_range_high", 3 },
        { "widget_target_num_range_high", 50, "widget_target_num_range_high", 50 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.editor << " " << c.entered);
        // The record is loaded anew for each case, so that each entry meets the same limits, -45
        // to 45 and 3 to 10, and not those left by the case before.
        FigureLocate *page = open([](XStruct::ToolData &tool) {
            tool.FollowAngleLow = -45;
            tool.FollowAngleHigh = 45;
            tool.TargetNumLow = 3;
            tool.TargetNumHigh = 10;
        });
        auto *editor = widget<EditableNumberWidget>(page, c.editor);
        editor->setValue(c.entered);
        Q_EMIT editor->signalValueFinished(c.entered);
        EXPECT_EQ(widget<EditableNumberWidget>(page, c.corrected)->value(), c.expected);
    }
    FigureLocate *page = open([](XStruct::ToolData &tool) {
        tool.FollowAngleLow = -45;
        tool.FollowAngleHigh = 45;
    });
    auto *low = widget<EditableNumberWidget>(page, "widget_follow_angle_low");
    low->setValue(120);
    Q_EMIT low->signalValueFinished(120);
    // The slider has to take over the corrected 45 and not the entered 120, or slider and editor
    // would show different angles.
    EXPECT_EQ(page->followAngleSlider()->minValue(), 45);
}

TEST_F(FigureLocateTest, subPagesByCodeAndRunningState)
{
    // code is what showSubPage() is given and stackIndex the page it leads to; the unknown code 9
    // falls back to the main page. main is expected in both button flags and, inverted, in the
    // editing flag. offlineStrip is expected in signalOfflineImageEnable.
    struct Case
    {
        int code;
        int stackIndex;
        bool main;
        bool offlineStrip;
    };
    const Case cases[] = {
        { 0, 0, true, true },   { 1, 1, false, false }, { 2, 2, false, true },
        { 3, 3, false, false }, { 4, 4, false, true },  { 9, 0, true, true },
    };
    // The sub-page logic has to be the same in both states; the running state decides just whether
    // the overlays are drawn.
    for (int state : { int(XEnum::RunState::Stop), int(XEnum::RunState::Cycle) }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "state " << state << " code " << c.code);
            FigureLocate *page = open([](XStruct::ToolData &tool) {
                tool.DetectType = 1;
                tool.BenchmarkX = 30;
                tool.BenchmarkY = 40;
                tool.OffsetX = 5;
            });
            // Loading has already drawn overlays. They are cleared so that what is found below was
            // drawn by the switch itself.
            imagePage.realView()->clearResult(true);
            imagePage.realView()->setPaintItem(QStringLiteral("other"), PaintItem(), false);
            side->config->setRunningState(state);
            // Attached after loading, because open() may switch pages too and the test wants
            // exactly one signal of each kind.
            QSignalSpy buttons(page, &ToolWidget::signalButtonsVisible);
            QSignalSpy strip(page, &ToolWidget::signalOfflineImageEnable);
            page->showSubPage(c.code);
            EXPECT_EQ(page->currentSubPage(), c.stackIndex);
            ASSERT_EQ(buttons.count(), 1);
            EXPECT_EQ(buttons.at(0).at(0).toBool(), c.main);
            EXPECT_EQ(buttons.at(0).at(1).toBool(), c.main);
            EXPECT_EQ(side->config->getIsToolParamEditing(), !c.main);
            ASSERT_EQ(strip.count(), 1);
            EXPECT_EQ(strip.at(0).at(0).toBool(), c.offlineStrip);
            // The main and run-parameter pages draw the tool ROI and benchmark overlays unless the sensor cycles.
            const bool drawsOverlays = (c.stackIndex == 0 || c.code == 2) && state != int(XEnum::RunState::Cycle);
            if (c.code != 4) {
                EXPECT_EQ(imagePage.realView()->paintItemStore().live().contains("tool-22-tool-roi"), drawsOverlays);
            } else {
                // The fixed benchmark page shows its point in both states, including while the
                // sensor cycles.
                EXPECT_TRUE(imagePage.realView()->paintItemStore().live().contains("tool-22-fix-benchmark"));
            }
            side->config->setRunningState(int(XEnum::RunState::Stop));
            page->showSubPage(0);
        }
    }
}

// The fallback is the state on entering the sub-page, not the stored record. Sensitivity goes from
// 40 to a confirmed 70, then to 30, and the cancel brings back 70.
TEST_F(FigureLocateTest, runParametersCancelRestoresWhatTheSubPageOpenedWith)
{
    FigureLocate *page = open([](XStruct::ToolData &tool) { tool.Sensitivity = 40; });
    click(page, "pushButton_custom_params_edit");
    page->sensitivitySlider()->setValue(70);
    click(page, "pushButton_confirm_run_params");
    EXPECT_EQ(page->currentSubPage(), 0);
    click(page, "pushButton_custom_params_edit");
    page->sensitivitySlider()->setValue(30);
    widget<QComboBox>(page, "comboBox_vague_math")->setCurrentIndex(4);
    click(page, "pushButton_cancel_run_params");
    EXPECT_EQ(page->sensitivitySlider()->value(), 70);
    EXPECT_EQ(widget<QComboBox>(page, "comboBox_vague_math")->currentIndex(), 0);
    page->confirm();
    EXPECT_EQ(workingTool("tool-22")->Sensitivity, 70);
}

// Goes through each run with and without ROIs, with the tool in the project or taken out, and with
// either tab open: 5 x 2 x 2 x 2 = 40 combinations.
TEST_F(FigureLocateTest, runsSendTheirOrderWithRunModeAndStamps)
{
    struct Run
    {
        const char *name;
        std::function<void(FigureLocate *)> call;
        const char *order;
        bool single; // runs without a ROI, sends current_tool_data and adds a missing tool
        // Whether the run stamps the record it sends. The repeated test sends the stored record as
        // it is, so its Time stays unset.
        bool stamps;
    };
    const Run runs[] = {
        { "once", [](FigureLocate *p) { p->onceTestHandler(); }, "AlgorTemplateSourceOnce", true, true },
        { "repeat", [](FigureLocate *p) { p->updateOnceTestHandler(); }, "AlgorTemplateSourceOnce", false, false },
        { "display", [](FigureLocate *p) { p->displayOnceTestHandler(); }, "AlgorTemplateDisplayOnce", false, true },
        { "cycle", [](FigureLocate *p) { p->cycleTestHandler(); }, "AlgorTemplateSourceCycle", false, true },
        { "offline",
          [](FigureLocate *p) {
              p->offline_test_mode = true;
              p->offlineOnceTestRequest(greyImage(30));
              p->offline_test_mode = false;
          },
          "AlgorOfflineOnceTestRun", true, true },
    };
    for (const Run &run : runs) {
        for (bool withRoi : { true, false }) {
            for (bool present : { true, false }) {
                for (bool extended : { false, true }) {
                    SCOPED_TRACE(testing::Message() << run.name << " roi " << withRoi << " present " << present
                                                    << " extended tab " << extended);
                    side->config->setCurrentProjectConfig(threeTemplateProject());
                    FigureLocate *page = open(
                        [](XStruct::ToolData &tool) {
                            tool.Timeout = 777;
                            tool.Similarity = 66;
                        },
                        withRoi ? XStruct::RoiDataList { searchRoi(), stepRoi() } : XStruct::RoiDataList {});
                    // Done after open(), which needs tool-22 in the project to copy from. The tool
                    // is the last entry of its list.
                    if (!present)
                        side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList.removeLast();
                    // The open tab decides the RunMode of the runs that aren't single: 1 on the
                    // advanced tab, 0 on the template tab. Single tests send 0 from either.
                    click(page, extended ? "pushButton_advance_setting" : "pushButton_template_setting");
                    side->sensor.clearReceived();
                    run.call(page);

                    // Single tests go out under any of the conditions; the others need both a ROI
                    // and a stored tool.
                    const bool sends = run.single || (withRoi && present);
                    ASSERT_TRUE(sendingSettled(page));
                    const QList<QJsonObject> sent = side->sensor.receivedWithOrder(QLatin1String(run.order));
                    // Counts requests of all test kinds, so a run that sent a second, different
                    // order would be noticed too.
                    ASSERT_EQ(testRequests(), sends ? 1 : 0);
                    if (!sends)
                        continue;
                    const QJsonObject tool = sentTool(sent.first());
                    EXPECT_EQ(sent.first().value("ToolUuid").toString(), "tool-22");
                    EXPECT_EQ(tool.value("Similarity").toInt(), 66);
                    EXPECT_EQ(tool.value("RunMode").toInt(), !run.single && extended ? 1 : 0);
                    // Text that isn't a number converts to 0, so an absent stamp and an empty one
                    // both count as not stamped.
                    EXPECT_EQ(tool.value("Time").toString().toLongLong() > 0, run.stamps);
                    if (run.stamps) {
                        EXPECT_EQ(tool.value("Type").toInt(), figureLocate);
                    }
                    EXPECT_FALSE(sent.first().contains("PosCorrectConfig"));
                    EXPECT_EQ(workingTool("tool-22") != nullptr, true) << "a single test adds a missing tool";
                }
            }
        }
    }
}

// The offset limits keep the benchmark plus its offset inside the picture: from -BenchmarkX to
// width - BenchmarkX. With a width of 320 and a benchmark at 100 that is -100 to 220, and at 40 it
// is -40 to 280.
TEST_F(FigureLocateTest, benchmarkFromAResultMovesTheFixedPointRanges)
{
    FigureLocate *page = open([](XStruct::ToolData &tool) {
        tool.BenchmarkX = 100;
        tool.BenchmarkY = 50;
    });
    auto *offsetX = widget<EditableDoubleWidget>(page, "widget_offset_x_edit");
    EXPECT_DOUBLE_EQ(offsetX->minimum(), -100);
    EXPECT_DOUBLE_EQ(offsetX->maximum(), 220);
    page->updateToolResult(QJsonObject { { "Score", 80 } });
    EXPECT_DOUBLE_EQ(page->current_tool_data.BenchmarkX, 100) << "a result without PatternInfo keeps the benchmark";
    page->updateToolResult(
        { { "PatternInfo",
            QJsonObject {
                { "Benchmark", QJsonObject { { "CenterX", 40 }, { "CenterY", 30 }, { "AngleDegree", 5 } } } } } });
    EXPECT_DOUBLE_EQ(offsetX->minimum(), -40);
    EXPECT_DOUBLE_EQ(offsetX->maximum(), 280);

    // A benchmark outside the picture: reset stops at the nearest bound, not at 0.
    page->current_tool_data.BenchmarkX = 400;
    // Set before the sub-page opens, since this is the value that its cancel has to bring back.
    page->current_tool_data.OffsetX = -100;
    page->showSubPage(FigureLocate::PageLocateFixedBenchmark);
    page->updateToolResult(
        { { "PatternInfo",
            QJsonObject {
                { "Benchmark", QJsonObject { { "CenterX", 400 }, { "CenterY", 30 }, { "AngleDegree", 5 } } } } } });
    click(page, "pushButton_fixed_benchmark_restore");
    EXPECT_DOUBLE_EQ(offsetX->value(), -80);
    click(page, "pushButton_cancel_fixed_benchmark");
    EXPECT_DOUBLE_EQ(page->current_tool_data.OffsetX, -100);
}

TEST_F(FigureLocateTest, searchAreaButtonsFollowTheView)
{
    FigureLocate *page = open();
    auto *all = widget<QPushButton>(page, "pushButton_all_range");
    auto *specific = widget<QPushButton>(page, "pushButton_specified_range");
    page->syncWithRoiList();
    // The enabled button is the choice not in force. With a search ROI in the list the specified
    // range applies, so only the whole range can be chosen.
    EXPECT_TRUE(all->isEnabled());
    EXPECT_FALSE(specific->isEnabled());
    // Choosing the whole range removes the search ROI from the view, and the two buttons change
    // places.
    all->click();
    EXPECT_FALSE(all->isEnabled());
    EXPECT_TRUE(specific->isEnabled());
    for (const XStruct::RoiData &roi : imagePage.rois())
        EXPECT_FALSE(roi.isSearchArea);

    XStruct::RoiData roi;
    imagePage.setPictureSize(QSize(1280, 960));
    ASSERT_TRUE(page->getDefaultToolRoi(roi, int(XEnum::RoiShape::RotatedRect)));
    EXPECT_EQ(QVector<double>(roi.shapeParams.begin(), roi.shapeParams.begin() + 5),
              QVector<double>({ 480, 360, 320, 240, 0 }));
    // The radius is 200 at this size, where the counter and presence pages give a quarter of the
    // height, 240.
    ASSERT_TRUE(page->getDefaultToolRoi(roi, int(XEnum::RoiShape::Circle)));
    EXPECT_EQ(QVector<double>(roi.shapeParams.begin(), roi.shapeParams.begin() + 3),
              QVector<double>({ 640, 480, 200 }));
    // This page offers no default search ROI and says so by returning false, unlike the counter
    // and presence pages.
    EXPECT_FALSE(page->getDefaultSearchRoi(roi));
}

// Follows one editing session from the colour pick over the grey range to the points on the view,
// then checks what cancel and confirm do with the grow and shrink count.
TEST_F(FigureLocateTest, greyExtractionPreviewOnAStepTemplate)
{
    useStepTemplate();
    FigureLocate *page = open([](XStruct::ToolData &tool) {
        tool.DetectType = 1;
        // One growing step, which widens the extracted area by a pixel. The bound on the points
        // below relies on it.
        tool.AreaCount = 1;
    });
    const QColor bright(200, 200, 200);

    // Picking on another sub-page changes nothing.
    page->slotColorPicked(bright.rgb(), true);
    EXPECT_EQ(page->greySlider()->maxValue(), 255);

    click(page, "pushButton_stacked_detect_edit_enter");
    ASSERT_EQ(page->currentSubPage(), FigureLocate::PageBlobAreaEdit);
    runQueuedWork();
    // The weights are 11, 16 and 5 out of 32: 11 * 200 + 16 * 100 + 5 * 50 = 4050, and 4050 / 32
    // drops to 126. The pick then opens the range by 10 to either side, 116 to 136.
    page->slotColorPicked(QColor(200, 100, 50).rgb(), true); // grey (2200 + 1600 + 250) / 32 = 126
    EXPECT_EQ(page->greySlider()->minValue(), 116);
    EXPECT_EQ(page->greySlider()->maxValue(), 136);
    click(page, "pushButton_pick_color_reset");
    // Ends the current pass of the event loop. Otherwise the next pick's preview could be dropped
    // as a second request within the same pass.
    runQueuedWork();
    page->slotColorPicked(bright.rgb(), true);
    const std::vector<cv::Point2f> bright_points = previewPoints();
    ASSERT_FALSE(bright_points.empty());
    // The bright side starts at x = 160, and the single growing step moves its edge to 159. Any
    // point further left would come from the dark side.
    for (const cv::Point2f &point : bright_points)
        ASSERT_GE(point.x, 160 - 1) << "only the bright side of the step is extracted (dilated once)";

    // A second request in the same pass of the event loop is dropped; the next pass previews again.
    page->slotColorPicked(QColor(50, 50, 50).rgb(), true);
    EXPECT_EQ(previewPoints().size(), bright_points.size());
    runQueuedWork();
    // A dropped request isn't made up for later, so the preview is asked for again. The picks
    // weren't reset in between, so the dark side is now extracted along with the bright one and
    // the number of points grows.
    page->refreshBlobPreview();
    EXPECT_GT(previewPoints().size(), bright_points.size());

    // Inverting disables the picks and switches picking off.
    imagePage.realView()->setColorPickEnabled(true);
    widget<QRadioButton>(page, "radioButton_reverse_flag")->setChecked(true);
    EXPECT_FALSE(widget<QPushButton>(page, "pushButton_pick_color_add")->isEnabled());
    EXPECT_FALSE(widget<QPushButton>(page, "pushButton_pick_color_delete")->isEnabled());
    EXPECT_FALSE(imagePage.realView()->isColorPickEnabled());

    // Shrinking twice and cancelling keeps AreaCount; the restored widgets are the record's.
    click(page, "pushButton_area_decrease");
    click(page, "pushButton_area_decrease");
    click(page, "pushButton_blob_area_edit_cancel");
    EXPECT_EQ(page->current_tool_data.AreaCount, 1);
    EXPECT_FALSE(widget<QRadioButton>(page, "radioButton_reverse_flag")->isChecked());
    EXPECT_EQ(page->currentSubPage(), 0);

    // Confirm stores the library's count, and the next entry starts from it.
    QSignalSpy train(page, &ToolWidget::signalRequestTrainOnce);
    click(page, "pushButton_stacked_detect_edit_enter");
    // One step down from the 1 kept by the cancel gives 0. Confirming stores it and asks for one
    // training.
    click(page, "pushButton_area_decrease");
    click(page, "pushButton_blob_area_edit_confirm");
    EXPECT_EQ(page->current_tool_data.AreaCount, 0);
    EXPECT_EQ(train.count(), 1);
    click(page, "pushButton_stacked_detect_edit_enter");
    // Starting from the stored 0, one step up gives 1. A count left over from an earlier session
    // would end elsewhere.
    click(page, "pushButton_area_increase");
    click(page, "pushButton_blob_area_edit_confirm");
    EXPECT_EQ(page->current_tool_data.AreaCount, 1);
}

TEST_F(FigureLocateTest, previewRefusesRoisTheLibraryCannotTake)
{
    useStepTemplate();
    XStruct::RoiData polygon = stepRoi(int(XEnum::RoiShape::Polygon));
    // A polygon is described by its own point list, so it gets real corners. The refusal is then
    // due to the shape and not to an empty outline.
    polygon.polygon = { QPointF(140, 100), QPointF(180, 100), QPointF(180, 120) };
    struct Case
    {
        const char *name;
        XStruct::RoiDataList rois;
    };
    // The first case has a search area but no tool ROI, which shows that the search area isn't
    // taken in its place.
    const Case cases[] = {
        { "no tool ROI", { searchRoi() } },
        { "ring", { stepRoi(int(XEnum::RoiShape::Ring)) } },
        { "polygon", { polygon } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FigureLocate *page = open([](XStruct::ToolData &tool) { tool.DetectType = 1; }, c.rois);
        page->showSubPage(FigureLocate::PageBlobAreaEdit);
        EXPECT_FALSE(hasPreview());
        // Lets the pass end before the next case. A preview request dropped for coming twice in
        // one pass would look just like a refused one.
        runQueuedWork();
        page->showSubPage(0);
    }
    // The stacked-material entry does nothing while the detect type is none.
    FigureLocate *page = open([](XStruct::ToolData &tool) { tool.DetectType = 0; });
    click(page, "pushButton_stacked_detect_edit_enter");
    EXPECT_EQ(page->currentSubPage(), 0);
}

} // namespace kavrin::test
