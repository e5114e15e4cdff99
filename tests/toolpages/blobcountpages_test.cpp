// The blob count and blob locate pages and their extraction editor variants, on a real tool edit host, a real image
// view showing the template picture, and the emulated sensor.
#include "toolpages/blobpagestest.h"

#include "toolpages/blobextractioneditor.h"
#include "toolpages/shapecountblob.h"
#include "toolpages/shapefindblob.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>

#include <functional>

namespace kavrin::test {

namespace {

// Kept as int because ToolData::Type, updateWindows and toolPage are used with plain integers
// here.
const int CountType = int(XEnum::ToolType::BlobCounter);
const int LocateType = int(XEnum::ToolType::ShapeFindBlob);

} // namespace

// Most tests prepare a tool with storedTool, hand it to open and then compare three places: the
// page's widgets, its current_tool_data and the project's record from workingTool. The host keeps
// its pages between openings, so a second tool meets the widgets as the first one left them, and
// several tests rely on that. Before requests are counted, outstanding ones must be settled and
// the sensor's received list cleared.
class BlobCountPagesTest : public BlobPagesTest
{
protected:
    // The existing tool "tool-22" as a tool of type with the tool ROI, stored like that in the project.
    XStruct::ToolData storedTool(int type)
    {
        // Writes through the const pointer to change the project's record in place. The caller
        // gets a copy, so values it sets afterwards are unknown to the record until the page
        // brings them there. Other fields keep what an earlier pass committed.
        XStruct::ToolData *stored = const_cast<XStruct::ToolData *>(workingTool("tool-22"));
        stored->Type = type;
        stored->RoiDataList = { toolRoi() };
        return *stored;
    }

    static QString onceOrder(int type)
    {
        // The count page uses one order for single and cycle tests, the locate page has an order
        // for each; this is the one for the single test.
        return type == CountType ? QStringLiteral("AlgorBlobFormat") : QStringLiteral("AlgorTemplateSourceOnce");
    }

    // Opens a tool; an existing one once its opening single test has gone out and been answered.
    BlobTargetPage *open(const XStruct::ToolData &tool)
    {
        // Cleared before opening, so that the wait below can only be met by the test this opening
        // causes. A tool without a Uuid is new and is not waited for.
        side->sensor.clearReceived();
        host->updateWindows(tool.Type, tool);
        if (!tool.Uuid.isEmpty())
            waitFor(onceOrder(tool.Type));
        EXPECT_TRUE(side->resultsDelivered());
        // The cast is unchecked: the type must be one whose registered page derives from
        // BlobTargetPage, as both types used here do.
        return static_cast<BlobTargetPage *>(host->toolPage(tool.Type));
    }

    // Tells an overlay without points from no overlay at all: a preview that finds nothing still
    // leaves its entry in the store.
    bool hasPreview() { return imagePage.realView()->paintItemStore().edit().contains("templ-blob-points"); }

    // The extraction editor open on a grey template with the tool ROI, no preview shown and no preview pending.
    ShapeFindBlob *openLocateEditor()
    {
        // The order matters: the template is in place before the page opens, the ROI follows,
        // settle runs the previews these steps queued, and the received list is cleared last so
        // that later counts start from zero.
        useGreyTemplate();
        auto *page = openNew<ShapeFindBlob>(LocateType);
        showToolRoi();
        settle();
        side->sensor.clearReceived();
        return page;
    }

    // Runs the zero timer that shows a preview asked for again in the same pass of the event loop.
    static void settle() { runQueuedWork(); }
};

// --- Binding
// --------------------------------------------------------------------------------------------------------

TEST_F(BlobCountPagesTest, countLoadsAndCommitsBoundaryJudgementAndTargets)
{
    // The radio button knows two states, so loading and confirming is not a round trip: checked
    // commits 0 and unchecked commits 2, which turns a stored 1 into 2.
    const struct
    {
        int boundary;
        bool ignoreChecked;
        int committedBoundary;
        int filter;
        const char *checked;
        int committedFilter;
    } cases[] = {
        { 0, true, 0, 0, "pushButton_filter_ng", 0 },
        { 1, false, 2, 1, "pushButton_filter_ok", 1 },
        // A judgement other than 0 or 1 loads as OK, whatever the previous tool left.
        { 2, false, 2, 2, "pushButton_filter_ok", 1 },
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.boundary);
        // The values below go into the copy and not into the record, so what the record holds
        // after confirm has come through the page.
        XStruct::ToolData tool = storedTool(CountType);
        tool.BoundaryMode = entry.boundary;
        tool.FilterResult = entry.filter;
        tool.TargetNumLow = 3;
        // Above the count page's limit: 500 loads as 100, and confirm then stores 100 as well.
        tool.TargetNumHigh = 500;
        tool.AreaLow = 10;
        tool.AreaHigh = 150;
        tool.OperationType = 2;
        tool.OperationSize = 7;
        // The previous tool leaves NG checked.
        button(host->toolPage(CountType), "pushButton_filter_ng")->setChecked(true);
        BlobTargetPage *page = open(tool);
        EXPECT_EQ(find<QRadioButton>(page, "radioButton_ignoreEdge")->isChecked(), entry.ignoreChecked);
        EXPECT_TRUE(button(page, entry.checked)->isChecked());
        EXPECT_TRUE(button(page, "pushButton_fill")->isChecked());
        EXPECT_EQ(page->editor()->sizeSlider()->value(), 7);
        auto *high = find<EditableNumberWidget>(page, "widget_target_num_high");
        EXPECT_EQ(high->value(), 100);
        // Changed in the record behind the page's back, after opening. Confirm has to write its
        // own fields into the record and leave these two; replacing the record with the page's
        // copy would lose 1234 and 5.
        const_cast<XStruct::ToolData *>(workingTool("tool-22"))->Time = 1234;
        const_cast<XStruct::ToolData *>(workingTool("tool-22"))->Level = 5;
        page->confirm();
        const XStruct::ToolData *stored = workingTool("tool-22");
        EXPECT_EQ(stored->BoundaryMode, entry.committedBoundary);
        EXPECT_EQ(stored->FilterResult, entry.committedFilter);
        EXPECT_EQ(stored->AreaLow, 10);
        EXPECT_EQ(stored->AreaHigh, 150);
        EXPECT_EQ(stored->TargetNumLow, 3);
        EXPECT_EQ(stored->TargetNumHigh, 100);
        EXPECT_EQ(stored->Time, 1234);
        EXPECT_EQ(stored->Level, 5);
    }

    // Neither judgement checked commits 2.
    BlobTargetPage *page = open(storedTool(CountType));
    for (const char *name : { "pushButton_filter_ok", "pushButton_filter_ng" }) {
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so the exclusivity
        // goes first; otherwise the state with neither button checked could not be reached.
        button(page, name)->setAutoExclusive(false);
        button(page, name)->setChecked(false);
    }
    page->confirm();
    EXPECT_EQ(workingTool("tool-22")->FilterResult, 2);
}

// Starts from 4 to 8. A low end of 9 falls back to 8; then, with low at 5, a high end of 2 rises
// to 5. The end just edited gives way and the other one stays.
TEST_F(BlobCountPagesTest, targetGuardsMoveACrossedEndToTheOtherOnBothPages)
{
    for (int type : { CountType, LocateType }) {
        SCOPED_TRACE(type);
        XStruct::ToolData tool = storedTool(type);
        tool.TargetNumLow = 4;
        tool.TargetNumHigh = 8;
        BlobTargetPage *page = open(tool);
        auto *low = find<EditableNumberWidget>(page, "widget_target_num_low");
        auto *high = find<EditableNumberWidget>(page, "widget_target_num_high");
        low->setValue(9);
        // setValue alone stands for typing; the guard acts on the finished signal, which is
        // emitted by hand here.
        Q_EMIT low->signalValueFinished(9);
        EXPECT_EQ(low->value(), 8);
        low->setValue(5);
        high->setValue(2);
        Q_EMIT high->signalValueFinished(2);
        EXPECT_EQ(high->value(), 5);
        high->setValue(5000);
        // The upper limit differs by page: 5000 is cut to 100 on the count page and to 999 on the
        // locate page.
        EXPECT_EQ(high->value(), type == CountType ? 100 : 999);
        EXPECT_TRUE(page->live_test_timer->isActive());
        // The edits started the live test timer; it is stopped so that it cannot fire into the
        // pass for the next type.
        page->stopLiveTestTimer();
    }
}

TEST_F(BlobCountPagesTest, locateLoadsAndCommitsBoundaryMorphologyAngleAndItsConfirmSet)
{
    // Values 0 to 2 each have a button and survive the round trip. With 5 or -1 no button is
    // checked, even though the pass before left one checked, and confirm stores -1.
    const struct
    {
        int morphType;
        const char *checked; // nullptr: none
        int committed;
    } cases[] = { { 0, "pushButton_morph_none", 0 },
                  { 1, "pushButton_morph_filter", 1 },
                  { 2, "pushButton_morph_fill", 2 },
                  { 5, nullptr, -1 },
                  { -1, nullptr, -1 } };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.morphType);
        XStruct::ToolData tool = storedTool(LocateType);
        // The locate page does not follow the stored boundary: 0 loads as entry 2 of a disabled
        // box, and confirm stores 2.
        tool.BoundaryMode = 0;
        tool.MorphType = entry.morphType;
        tool.MorphSize = 9;
        tool.AngleStart = -30;
        tool.AngleEnd = 45;
        // Deliberately different from MorphType and MorphSize: the size slider must show 9 from
        // MorphSize and not 5 from OperationSize, which is the field the count page shows.
        tool.OperationType = 1;
        tool.OperationSize = 5;
        BlobTargetPage *page = open(tool);
        auto *boundary = find<QComboBox>(page, "comboBox_boundary_mode");
        EXPECT_EQ(boundary->currentIndex(), 2);
        EXPECT_FALSE(boundary->isEnabled());
        // The null check comes first, so for the cases without a button the name is not compared
        // and each button is expected unchecked.
        for (const char *name : { "pushButton_morph_none", "pushButton_morph_filter", "pushButton_morph_fill" })
            EXPECT_EQ(button(page, name)->isChecked(), entry.checked && QLatin1String(name) == entry.checked) << name;
        EXPECT_EQ(page->editor()->sizeSlider()->value(), 9);
        page->confirm();
        const XStruct::ToolData *stored = workingTool("tool-22");
        EXPECT_EQ(stored->BoundaryMode, 2);
        EXPECT_EQ(stored->MorphType, entry.committed);
        EXPECT_EQ(stored->MorphSize, 9);
        EXPECT_EQ(stored->AngleStart, -30);
        EXPECT_EQ(stored->AngleEnd, 45);
    }

    // Confirm takes the extraction results from the page's record but leaves the stored morphology of the library.
    XStruct::ToolData tool = storedTool(LocateType);
    tool.OperationType = 1;
    tool.OperationSize = 5;
    const_cast<XStruct::ToolData *>(workingTool("tool-22"))->OperationType = 1;
    const_cast<XStruct::ToolData *>(workingTool("tool-22"))->OperationSize = 5;
    BlobTargetPage *page = open(tool);
    // Writes to the page's record directly, without the editor. AreaCount, HReverse, PickCount and
    // PatternPath must reach the project on confirm, while 2 and 11 must not yet replace the
    // stored 1 and 5.
    page->current_tool_data.AreaCount = 3;
    page->current_tool_data.HReverse = true;
    page->current_tool_data.PickCount = 6;
    page->current_tool_data.OperationType = 2;
    page->current_tool_data.OperationSize = 11;
    page->current_tool_data.PatternPath = QStringLiteral("pattern.png");
    page->confirm();
    const XStruct::ToolData *stored = workingTool("tool-22");
    EXPECT_EQ(stored->AreaCount, 3);
    EXPECT_TRUE(stored->HReverse);
    EXPECT_EQ(stored->PickCount, 6);
    EXPECT_EQ(stored->PatternPath, "pattern.png");
    EXPECT_EQ(stored->OperationType, 1);
    EXPECT_EQ(stored->OperationSize, 5);
    // The next single test copies the whole record.
    page->onceTestHandler();
    EXPECT_EQ(workingTool("tool-22")->OperationType, 2);
    EXPECT_EQ(workingTool("tool-22")->OperationSize, 11);
}

// --- Requests
// -------------------------------------------------------------------------------------------------------

TEST_F(BlobCountPagesTest, requestMatrixOfBothPages)
{
    struct Run
    {
        // One row is one call on a freshly opened page. stamped means that the request carries a
        // new Time along with the tool's Type and Level; a repeat goes out without a new Time.
        int type;
        const char *name;
        std::function<void(ToolWidget *)> run;
        const char *order; // nullptr: nothing is sent
        int testMethods; // -1: the body carries none
        bool stamped;
    };
    // A repeat is held back while the page is in offline test mode and a cycle is running. Both
    // flags are reset afterwards, since page and configuration are used again by the rows that
    // follow.
    const auto duringOfflineCycle = [this](ToolWidget *page) {
        page->offline_test_mode = true;
        side->config->setIsCycleRunning(true);
        page->updateOnceTestHandler();
        page->offline_test_mode = false;
        side->config->setIsCycleRunning(false);
    };
    const Run runs[] = {
        { CountType, "once", [](ToolWidget *p) { p->onceTestHandler(); }, "AlgorBlobFormat", 0, true },
        { CountType, "cycle", [](ToolWidget *p) { p->cycleTestHandler(); }, "AlgorBlobFormat", 1, true },
        { CountType, "repeat", [](ToolWidget *p) { p->updateOnceTestHandler(); }, "AlgorBlobFormat", 0, false },
        { CountType, "repeat in an offline cycle", duringOfflineCycle, nullptr, 0, false },
        { LocateType, "once", [](ToolWidget *p) { p->onceTestHandler(); }, "AlgorTemplateSourceOnce", -1, true },
        { LocateType, "cycle", [](ToolWidget *p) { p->cycleTestHandler(); }, "AlgorTemplateSourceCycle", -1, true },
        { LocateType, "repeat", [](ToolWidget *p) { p->updateOnceTestHandler(); }, "AlgorTemplateSourceOnce", -1,
          false },
        { LocateType, "display", [](ToolWidget *p) { p->displayOnceTestHandler(); }, "AlgorTemplateDisplayOnce", -1,
          true },
        { LocateType, "repeat in an offline cycle", duringOfflineCycle, nullptr, 0, false },
    };
    for (const Run &run : runs) {
        SCOPED_TRACE(std::string(run.name) + (run.type == CountType ? " (count)" : " (locate)"));
        ToolWidget *page = open(storedTool(run.type));
        // Opening has already caused a test and may have started the live timer. Both are dealt
        // with before the list is cleared, so that the counts below belong to the row's own call.
        page->stopLiveTestTimer();
        ASSERT_TRUE(side->resultsDelivered());
        side->sensor.clearReceived();
        // With the record's Time at 0, a non-zero Time in the request shows that this call stamped
        // it.
        const_cast<XStruct::ToolData *>(workingTool("tool-22"))->Time = 0;
        run.run(page);
        if (!run.order) {
            // Waits until sending has come to rest before counting; a count taken at once would
            // also be 0 if a request were merely late.
            ASSERT_TRUE(sendingSettled(page));
            EXPECT_EQ(testRequests(), 0);
            continue;
        }
        const QList<QJsonObject> sent = waitFor(QString::fromLatin1(run.order));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(testRequests(), 1);
        if (run.testMethods < 0) {
            // QJsonObject returns its keys sorted, so the exact list also proves that TestMethods
            // is absent.
            EXPECT_EQ(sent.first().keys(), (QStringList { "Order", "TestContent", "ToolUuid" }));
        } else {
            // The default of -1 keeps a missing key apart from the valid value 0.
            EXPECT_EQ(sent.first().value("TestMethods").toInt(-1), run.testMethods);
        }
        EXPECT_EQ(sent.first().value("ToolUuid").toString(), "tool-22");
        const QJsonObject tool = sentTool(sent.first());
        // Time is sent as text. A missing or non-numeric value would convert to 0 and so count as
        // not stamped.
        EXPECT_EQ(tool.value("Time").toString().toLongLong() != 0, run.stamped);
        if (run.stamped) {
            EXPECT_EQ(tool.value("Type").toInt(), run.type);
            EXPECT_EQ(tool.value("Level").toInt(), run.type == CountType ? 2 : 1);
        }
    }

    // Without a ROI only the single test goes out, with an empty ROI list.
    for (int type : { CountType, LocateType }) {
        SCOPED_TRACE(type);
        ToolWidget *page = open(storedTool(type));
        // The ROIs are removed after opening, because the opening test itself is sent with one.
        // The four calls expected to stay silent come first and the single test last, so a total
        // of one request proves that none of the four sent anything.
        imagePage.setRois({});
        ASSERT_TRUE(sendingSettled(page));
        side->sensor.clearReceived();
        page->cycleTestHandler();
        page->updateOnceTestHandler();
        page->displayOnceTestHandler();
        page->confirm();
        page->onceTestHandler();
        const QList<QJsonObject> sent = waitFor(onceOrder(type));
        ASSERT_TRUE(sendingSettled(page));
        ASSERT_EQ(testRequests(), 1);
        EXPECT_TRUE(sentTool(sent.first()).value("RoiDataList").toArray().isEmpty());
    }
}

// --- Previews
// -------------------------------------------------------------------------------------------------------

TEST_F(BlobCountPagesTest, findBlobPreviewTakesTheLastToolRoiAndDrawsNothingForBadInput)
{
    ShapeFindBlob *page = openLocateEditor();
    BlobExtractionEditor *editor = page->editor();
    ASSERT_TRUE(editor->isOpen());
    // The qGray value of pure red is 255 * 11 / 32 = 87, and the sliders open 10 to either side of
    // the pick: 77 to 97. That range takes in the patch and nothing else of the template.
    page->slotColorPicked(qRgb(255, 0, 0), true);
    settle();
    EXPECT_EQ(editor->greySlider()->minValue(), 77);
    EXPECT_EQ(editor->greySlider()->maxValue(), 97);
    EXPECT_EQ(previewPoints(), PatchPixels);
    EXPECT_EQ(imagePage.realView()->paintItemStore().edit().value("templ-blob-points").pen.color(), QColor(0, 255, 51));

    // Moving the first shape parameter to 200 takes the ROI off the patch, so using the wrong ROI
    // shows up as 0 points instead of PatchPixels.
    XStruct::RoiData elsewhere = toolRoi();
    elsewhere.shapeParams[0] = 200;
    XStruct::RoiData search = toolRoi();
    search.isSearchArea = true;
    search.shapeParams[0] = 200;
    XStruct::RoiData polygon = toolRoi();
    polygon.shape = 3;
    polygon.polygon = { QPointF(10, 10), QPointF(60, 10), QPointF(60, 40) };
    const struct
    {
        const char *name;
        XStruct::RoiDataList rois;
        int points; // -1: no overlay drawn
    } cases[] = {
        { "the last tool ROI wins", { elsewhere, toolRoi() }, PatchPixels },
        { "a later tool ROI without the patch", { toolRoi(), elsewhere }, 0 },
        { "a search area does not count", { toolRoi(), search }, PatchPixels },
        { "no tool ROI", { search }, -1 },
        { "a polygon is not a region the training takes", { polygon }, -1 },
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        // Changing the ROIs can queue a preview of its own. It is run off before the overlay is
        // cleared, so an overlay found afterwards comes from the explicit call; the second settle
        // covers a preview put off to the end of the pass.
        imagePage.setRois(entry.rois);
        settle();
        imagePage.realView()->clearTemplPaintItems();
        page->renderBlobPointsOnce();
        settle();
        ASSERT_EQ(hasPreview(), entry.points >= 0);
        if (entry.points >= 0) {
            EXPECT_EQ(previewPoints(), entry.points);
        }
    }

    // A template the view cannot read (short or empty) is not handed to the training.
    imagePage.setRois({ toolRoi() });
    // 100 bytes are too few for the picture and the second array has none. Neither may leave an
    // overlay, not even an empty one.
    for (const QByteArray &raw : { QByteArray(100, char(87)), QByteArray() }) {
        setTemplateRaw(raw);
        settle();
        imagePage.realView()->clearTemplPaintItems();
        page->renderBlobPointsOnce();
        settle();
        EXPECT_FALSE(hasPreview()) << raw.size();
    }
}

// Both signals are emitted without returning to the event loop. The first preview is drawn
// directly with 80 to 90, and the request for 80 to 255 waits for the zero timer, which settle
// runs. The wider range also takes in pixels outside the patch, hence more points.
TEST_F(BlobCountPagesTest, twoEditsInOnePassShowTheFirstAtOnceAndTheSecondWhenThePassEnds)
{
    ShapeFindBlob *page = openLocateEditor();
    DoubleSlider *grey = page->editor()->greySlider();
    grey->setMaxValue(90);
    grey->setMinValue(80);
    Q_EMIT grey->signalValueFinished(80, 90);
    grey->setMaxValue(255);
    grey->setMinValue(80);
    Q_EMIT grey->signalValueFinished(80, 255);
    // The first edit is shown at once, the second not yet.
    EXPECT_EQ(previewPoints(), PatchPixels);
    settle();
    EXPECT_GT(previewPoints(), PatchPixels);
    // Nothing was asked of the sensor.
    EXPECT_EQ(testRequests(), 0);
    int low = 0;
    int high = 0;
    // The library holds the second range, so the late preview was drawn with the latest values and
    // not with those of the first edit.
    page->editor()->greyParams().GetBinaryThresholdRange(low, high);
    EXPECT_EQ(low, 80);
    EXPECT_EQ(high, 255);
}

// Loads 40 to 60 with filter 1 and size 7, changes range, morphology, size and area count in the
// editor, and expects cancel to bring back the loaded values in the widgets.
TEST_F(BlobCountPagesTest, locateResetReadsTheLibraryRangeAndCancelRestoresTheMorphologyFields)
{
    XStruct::ToolData tool = storedTool(LocateType);
    tool.GrayLow = 40;
    tool.GrayHigh = 60;
    tool.MorphType = 1;
    tool.MorphSize = 7;
    useGreyTemplate();
    ShapeFindBlob *page = static_cast<ShapeFindBlob *>(open(tool));
    imagePage.setRois({ toolRoi() });
    page->enterExtractionEditor(1);
    BlobExtractionEditor *editor = page->editor();
    // Opening on a grey device takes the morphology of the buttons and the size slider.
    int type = 0;
    int size = 0;
    editor->greyParams().GetMorphFilter(type, size);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(size, 7);

    page->slotColorPicked(qRgb(255, 0, 0), true);
    button(page, "pushButton_pick_color_reset")->click();
    // Starting at -1 makes it visible if the library fills in nothing. The sliders are compared
    // with what the library reports after the reset, not with fixed numbers.
    int low = -1;
    int high = -1;
    editor->greyParams().GetBinaryThresholdRange(low, high);
    EXPECT_EQ(editor->greySlider()->minValue(), low);
    EXPECT_EQ(editor->greySlider()->maxValue(), high);
    button(page, "pushButton_morph_fill")->click();
    editor->sizeSlider()->setValue(13);
    button(page, "pushButton_area_increase")->click();
    // size is reused here for the area count, which the click on the increase button has raised to
    // 1.
    editor->greyParams().GetCount(size);
    EXPECT_EQ(size, 1);

    // Cancel changes widgets back, which must not be taken for a user's choice of another ROI
    // shape; that would replace the ROIs by the default ones.
    QSignalSpy switches(page, &ToolWidget::signalSwitchDefaultRoiType);
    button(page, "pushButton_blob_area_edit_cancel")->click();
    EXPECT_EQ(switches.count(), 0);
    EXPECT_TRUE(button(page, "pushButton_morph_filter")->isChecked());
    EXPECT_EQ(editor->sizeSlider()->value(), 7);
    EXPECT_EQ(editor->greySlider()->minValue(), 40);
    EXPECT_EQ(editor->greySlider()->maxValue(), 60);
}

TEST_F(BlobCountPagesTest, countPreviewsGreyThroughTheCountLibraryAndColourThroughTheRender)
{
    useGreyTemplate();
    auto *page = openNew<ShapeCountBlob>(CountType);
    showToolRoi();
    BlobExtractionEditor *editor = page->editor();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_TRUE(side->config->getIsToolParamEditing());
    page->slotColorPicked(qRgb(255, 0, 0), true);
    // Read without running queued work: the first preview after the pick is drawn within the call.
    EXPECT_EQ(previewPoints(), PatchPixels);
    EXPECT_TRUE(editor->lastPreviewExtracted());
    // The count page shows no grey histogram.
    EXPECT_FALSE(imagePage.calls.join(' ').contains("grayHistogramRange"));

    // A released grey slider renders at once and asks nothing of the sensor.
    runQueuedWork();
    side->sensor.clearReceived();
    DoubleSlider *grey = editor->greySlider();
    // The upper end is raised first, because a lower end of 150 would cross the range around 87
    // that the pick has set.
    grey->setMaxValue(255);
    grey->setMinValue(150);
    Q_EMIT grey->signalValueFinished(150, 255);
    EXPECT_GT(previewPoints(), PatchPixels);
    ASSERT_TRUE(sendingSettled(page));
    EXPECT_EQ(testRequests(), 0);

    // Confirm writes the library's values and leaves the editor.
    button(page, "pushButton_filter")->click();
    button(page, "pushButton_blob_area_edit_confirm")->click();
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(page->current_tool_data.GrayLow, 150);
    EXPECT_EQ(page->current_tool_data.GrayHigh, 255);
    EXPECT_EQ(page->current_tool_data.OperationType, 1);

    // A colour device previews through the colour render.
    useColourTemplate();
    page = openNew<ShapeCountBlob>(CountType);
    showToolRoi();
    // isHidden tells whether the widget itself was hidden; isVisible would also be false if just a
    // parent were not shown.
    EXPECT_FALSE(find<QWidget>(page, "widget_color_threshold")->isHidden());
    EXPECT_EQ(find<QLabel>(page, "label_blob_area_edit_enter_2")->text(), "颜色抽取");
    page->slotColorPicked(PatchColour, true);
    EXPECT_EQ(previewPoints(), PatchPixels);
    // The colour pick is counted in the page's record straight away, without a confirm, unlike the
    // grey range above, which is checked after confirming.
    EXPECT_EQ(page->current_tool_data.PickCount, 1);
}

// --- Loading
// --------------------------------------------------------------------------------------------------------

TEST_F(BlobCountPagesTest, openingAfterAToolOfAnotherShapeKeepsItsOwnRoisAndValues)
{
    for (int type : { CountType, LocateType }) {
        SCOPED_TRACE(type);
        // A copy of the record: the first tool exists in the page alone, with a circle and the
        // range 5 to 6, which must not leak into the second tool.
        XStruct::ToolData circleTool = *workingTool("tool-21");
        circleTool.Type = type;
        circleTool.GrayLow = 5;
        circleTool.GrayHigh = 6;
        XStruct::RoiData circle = toolRoi();
        circle.shape = int(XEnum::RoiShape::Circle);
        circle.shapeParams = { 100, 100, 30, 0, 0, 0, 0, 0, 0, 0 };
        circleTool.RoiDataList = { circle };
        BlobTargetPage *page = open(circleTool);
        EXPECT_EQ(find<QComboBox>(page, "comboBox_area_shape")->currentIndex(), 1);
        ASSERT_TRUE(sendingSettled(page));

        XStruct::ToolData rectTool = storedTool(type);
        rectTool.GrayLow = 70;
        rectTool.GrayHigh = 90;
        // The record gets the same 70 and 90 as the copy, so a GrayHigh other than 90 at the end
        // would mean that opening wrote leftovers of the circle tool into it.
        const_cast<XStruct::ToolData *>(workingTool("tool-22"))->GrayLow = 70;
        const_cast<XStruct::ToolData *>(workingTool("tool-22"))->GrayHigh = 90;
        // Created after the circle tool is open, so it covers the opening of the second tool: the
        // shape box goes from 1 back to 0 there without asking for default ROIs.
        QSignalSpy switches(page, &ToolWidget::signalSwitchDefaultRoiType);
        open(rectTool);
        EXPECT_EQ(switches.count(), 0);
        EXPECT_EQ(find<QComboBox>(page, "comboBox_area_shape")->currentIndex(), 0);
        ASSERT_EQ(imagePage.rois().size(), 1);
        EXPECT_EQ(imagePage.rois().first().shape, int(XEnum::RoiShape::RotatedRect));
        // The one single test an existing tool asks for carries its own ROI and values.
        const QList<QJsonObject> sent = waitFor(onceOrder(type));
        ASSERT_TRUE(sendingSettled(page));
        ASSERT_EQ(testRequests(), 1);
        const QJsonObject tool = sentTool(sent.first());
        ASSERT_EQ(tool.value("RoiDataList").toArray().size(), 1);
        EXPECT_EQ(tool.value("RoiDataList").toArray().first().toObject().value("Shape").toInt(),
                  int(XEnum::RoiShape::RotatedRect));
        EXPECT_EQ(tool.value("GrayLow").toInt(), 70);
        EXPECT_EQ(workingTool("tool-22")->GrayHigh, 90);

        // The user's own choice of shape switches to the default ROIs and tests.
        QSignalSpy train(page, &ToolWidget::signalRequestTrainOnce);
        // The box stands at 0, so choosing 1 is a real change and emits. Now the same box does
        // cause a switch, and one training request with it.
        find<QComboBox>(page, "comboBox_area_shape")->setCurrentIndex(1);
        EXPECT_EQ(switches.count(), 1);
        EXPECT_EQ(train.count(), 1);
        page->stopLiveTestTimer();
        ASSERT_TRUE(side->resultsDelivered());
    }
}

// The count page refuses to confirm an empty extraction and shows a box, the locate page accepts
// it. Either way, once the editor is left, the buttons are back and results may be shown again.
TEST_F(BlobCountPagesTest, newToolsOpenInTheEditorWithTheirDefaults)
{
    const struct
    {
        int type;
        bool testButtonsShown;
        bool confirmsEmpty;
    } cases[] = { { CountType, true, false }, { LocateType, false, true } };
    useGreyTemplate();
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.type);
        boxes.clear();
        ToolWidget *page = host->toolPage(entry.type);
        // The spy has to exist before updateWindows, because the buttons are switched while the
        // tool opens.
        QSignalSpy buttons(page, &ToolWidget::signalButtonsVisible);
        XStruct::ToolData fresh;
        fresh.Type = entry.type;
        // Values a new tool should not keep: the count must be back at 0 after opening, and on the
        // locate page the morphology must stand at none instead of fill.
        fresh.AreaCount = 4;
        fresh.MorphType = 2;
        host->updateWindows(entry.type, fresh);
        auto *target = static_cast<BlobTargetPage *>(page);
        EXPECT_EQ(find<QStackedWidget>(page, "stackedWidget")->currentWidget()->objectName(), "page_blob_area_edit");
        EXPECT_FALSE(side->config->m_showResultWhileEditing);
        ASSERT_FALSE(buttons.isEmpty());
        EXPECT_EQ(buttons.last(), (QList<QVariant> { false, entry.testButtonsShown }));
        EXPECT_EQ(target->areaSlider()->minValue(), 80);
        EXPECT_EQ(target->areaSlider()->maxValue(), 120);
        EXPECT_EQ(find<EditableNumberWidget>(page, "widget_target_num_low")->value(), 1);
        EXPECT_EQ(find<EditableNumberWidget>(page, "widget_target_num_high")->value(), 10);
        EXPECT_EQ(find<EditableNumberWidget>(page, "widget_algorithm_timeout_edit")->value(), 2000);
        EXPECT_EQ(page->current_tool_data.AreaCount, 0);
        if (entry.type == LocateType) {
            EXPECT_EQ(static_cast<ShapeFindBlob *>(page)->angleSlider()->minValue(), -10);
            EXPECT_EQ(static_cast<ShapeFindBlob *>(page)->angleSlider()->maxValue(), 10);
            EXPECT_TRUE(button(page, "pushButton_morph_none")->isChecked());
        }
        XStruct::RoiData roi;
        ASSERT_TRUE(page->getDefaultToolRoi(roi, 1));
        EXPECT_EQ(roi.algType, XEnum::toQString(XEnum::ToolType(entry.type)));
        EXPECT_EQ(roi.shapeParams[2], 200);

        // Confirm of an empty extraction: the count page refuses it, the locate page takes it.
        button(page, "pushButton_blob_area_edit_confirm")->click();
        EXPECT_EQ(target->editor()->isOpen(), !entry.confirmsEmpty);
        EXPECT_EQ(boxes.size(), entry.confirmsEmpty ? 0 : 1);
        // On the count page the editor is still open after the refused confirm, so it is cancelled
        // here; both types then reach the checks below with the editor closed.
        if (target->editor()->isOpen())
            button(page, "pushButton_blob_area_edit_cancel")->click();
        EXPECT_TRUE(side->config->m_showResultWhileEditing);
        EXPECT_EQ(buttons.last(), (QList<QVariant> { true, true }));
    }
}

} // namespace kavrin::test
