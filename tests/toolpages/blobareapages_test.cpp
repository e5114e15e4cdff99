// The grey blob area and blob classification pages and the blob-area editor they share, on a real tool edit host, a
// real image view showing the template picture, and the emulated sensor.
#include "support/toolpage/pagehostfixture.h"

#include "toolpages/algblobarea.h"
#include "toolpages/blobareacontrols.h"
#include "toolpages/blobclassification.h"
#include "toolpages/blobextractioneditor.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <functional>

namespace kavrin::test {

namespace {

const int BlobArea = int(XEnum::ToolType::BlobGrayArea);
const int Classification = int(XEnum::ToolType::BlobClassification);
// Most tests loop over both pages, because the editor they share has to behave the same in each.
// Where the pages differ, the test branches on the type.
const int BothPages[] = { BlobArea, Classification };

// Inside the tool ROI (10, 10, 40 x 20) a patch of grey 87 (a picked pure red), 10 x 5 pixels, on grey 200.
constexpr int PatchPixels = 50;

} // namespace

// Puts a known grey picture under the real image view, so the number of preview points can be
// worked out by hand. The tests drive the pages through their named child widgets and then read
// the library parameters, the signals or the requests the sensor received.
class BlobAreaPagesTest : public PageHostTest
{
protected:
    void SetUp() override
    {
        PageHostTest::SetUp();
        // One byte for each pixel, row by row, with 200 as the background.
        QByteArray raw(pictureSize.width() * pictureSize.height(), char(200));
        // Rows 15 to 19 and columns 20 to 29 give 5 * 10 = 50 pixels, the value of PatchPixels.
        // Change both together.
        for (int y = 15; y < 20; ++y)
            for (int x = 20; x < 30; ++x)
                raw[y * pictureSize.width() + x] = char(87);
        DeviceInfo info = side->config->deviceInfo();
        // The picture holds one byte per pixel, so the device must report one channel for the
        // sizes to agree.
        info.channels = 1;
        side->config->setDeviceInfo(info);
        side->config->currentProjectConfig().TemplateList[0].ElementList[0].SrcRawData
            = QString::fromLatin1(raw.toBase64());
    }

    // Opens a tool that has nothing but its type, which brings up the blob-area editor. The ROI is
    // set after that, so a preview drawn on entry has not seen it.
    ToolWidget *openNew(int type)
    {
        XStruct::ToolData fresh;
        fresh.Type = type;
        host->updateWindows(type, fresh);
        imagePage.setRois({ toolRoi() });
        return host->toolPage(type);
    }

    // An existing tool with its one ROI, after the single test its opening asks for.
    ToolWidget *openTool(int type, const std::function<void(XStruct::ToolData &)> &edit = {})
    {
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Type = type;
        tool.RoiDataList = { toolRoi() };
        // Runs after the ROI is in place, so a test can change the shape of that first ROI as well
        // as the plain values.
        if (edit)
            edit(tool);
        host->updateWindows(type, tool);
        waitFor(onceOrder(type));
        // Drops the request caused by opening, so that tests count from zero. Clearing before that
        // request had arrived would leave it to be counted later.
        side->sensor.clearReceived();
        return host->toolPage(type);
    }

    // The two pages use different orders for the same single test, so waiting for the wrong one
    // would run into the time-out.
    static QString onceOrder(int type)
    {
        return type == BlobArea ? QStringLiteral("AlgorBlobFormat") : QStringLiteral("AlgorTemplateSourceOnce");
    }

    static BlobExtractionEditor *editorOf(ToolWidget *page) { return page->findChild<BlobExtractionEditor *>(); }
    static BlobAreaControls *controlsOf(ToolWidget *page) { return page->findChild<BlobAreaControls *>(); }
    QPushButton *button(ToolWidget *page, const char *name) { return child<QPushButton>(page, name); }
    QString shownPage(ToolWidget *page)
    {
        return child<QStackedWidget>(page, "stackedWidget")->currentWidget()->objectName();
    }

    // Counts the points drawn as the preview on the image view. 0 is how the tests see that no
    // preview is shown.
    int previewPoints()
    {
        return int(imagePage.realView()->paintItemStore().edit().value("templ-blob-points").points.size());
    }
};

// --- The blob-area editor of both pages
// -----------------------------------------------------------------------------------

TEST_F(BlobAreaPagesTest, editorControlsActOnTheBlobAreaParameters)
{
    for (int type : BothPages) {
        SCOPED_TRACE(type);
        ToolWidget *page = openNew(type);
        BlobExtractionEditor *editor = editorOf(page);
        ASSERT_TRUE(editor->isOpen());
        EXPECT_EQ(editor->greySlider()->parentWidget()->objectName(), "widget_grey_threshold_edit");

        // A picked pure red is grey 87: the library's range shows on the slider and its pixels are previewed.
        page->slotColorPicked(qRgb(255, 0, 0), true);
        // The range is the picked grey plus and minus 10. The patch at 87 lies inside 77 to 97 and
        // the background at 200 outside, which leaves the 50 patch pixels.
        EXPECT_EQ(editor->greySlider()->minValue(), 77);
        EXPECT_EQ(editor->greySlider()->maxValue(), 97);
        EXPECT_EQ(previewPoints(), PatchPixels);

        // The finished slider edit sets the range and previews at once.
        editor->greySlider()->setMinValue(190);
        editor->greySlider()->setMaxValue(210);
        // Sent by hand, since this signal stands for the end of the user's edit and is what makes
        // the editor take over the range.
        Q_EMIT editor->greySlider()->signalValueFinished(190, 210);
        int low = 0;
        int high = 0;
        editor->greyParams().GetBinaryThresholdRange(low, high);
        EXPECT_EQ(low, 190);
        EXPECT_EQ(high, 210);
        // Now the background is inside the range and the patch is not: 800 pixels in the ROI less
        // 50 gives 750.
        EXPECT_EQ(previewPoints(), 40 * 20 - PatchPixels);

        // Step buttons count dilate and erode steps; restore forgets them.
        button(page, "pushButton_increase")->click();
        button(page, "pushButton_increase")->click();
        button(page, "pushButton_decrease")->click();
        int count = 0;
        editor->greyParams().GetCount(count);
        // One net count is kept: two steps up and one down leave 1.
        EXPECT_EQ(count, 1);
        button(page, "pushButton_restore")->click();
        editor->greyParams().GetCount(count);
        EXPECT_EQ(count, 0);

        // The operation keeps its size, the size keeps its operation, and sizes stay odd.
        button(page, "pushButton_fill")->click();
        // An even size is moved up to the next odd one, so 6 becomes 7. The fill operation chosen
        // just before must survive this change.
        editor->sizeSlider()->setValue(6);
        int operation = 0;
        int size = 0;
        editor->greyParams().GetMorphFilter(operation, size);
        EXPECT_EQ(operation, 2);
        EXPECT_EQ(size, 7);

        // Reverse: picking off, pick buttons disabled, slider drawn reversed; unchecking enables the buttons again.
        imagePage.realView()->setColorPickEnabled(true);
        child<QRadioButton>(page, "radioButton_reverse_flag")->click();
        EXPECT_FALSE(imagePage.realView()->isColorPickEnabled());
        EXPECT_FALSE(button(page, "pushButton_pick_color_add")->isEnabled());
        EXPECT_FALSE(button(page, "pushButton_pick_color_delete")->isEnabled());
        child<QRadioButton>(page, "radioButton_reverse_flag")->click();
        EXPECT_TRUE(button(page, "pushButton_pick_color_add")->isEnabled());
        // Leaving reverse mode enables the buttons but does not switch picking on again; the user
        // has to press one.
        EXPECT_FALSE(imagePage.realView()->isColorPickEnabled());

        button(page, "pushButton_reset")->click();
        EXPECT_EQ(editor->greySlider()->minValue(), 0);
        EXPECT_EQ(editor->greySlider()->maxValue(), 0);
        editor->greyParams().GetBinaryThresholdRange(low, high);
        EXPECT_EQ(high, 0);

        // On the main page a pick changes nothing.
        button(page, "pushButton_blob_area_edit_cancel")->click();
        ASSERT_FALSE(editor->isOpen());
        page->slotColorPicked(qRgb(255, 0, 0), true);
        // The range was reset to 0 above, so a pick that still reached the editor would show as 97
        // here.
        EXPECT_EQ(editor->greySlider()->maxValue(), 0);
    }
}

TEST_F(BlobAreaPagesTest, editorOpensHidingTheHostButtonsOfEachPage)
{
    for (int type : BothPages) {
        SCOPED_TRACE(type);
        ToolWidget *page = host->toolPage(type);
        // The spies are set up before the tool is opened, because the signals are sent during the
        // opening.
        QSignalSpy buttons(page, &ToolWidget::signalButtonsVisible);
        QSignalSpy strip(page, &ToolWidget::signalOfflineImageEnable);
        QSignalSpy templateShown(page, &ToolWidget::signalOfflineShowTemplateImage);
        openNew(type);
        EXPECT_EQ(shownPage(page), "page_blob_area_edit");
        EXPECT_TRUE(side->config->getIsToolParamEditing());
        EXPECT_TRUE(side->config->m_showResultWhileEditing);
        // The blob area page keeps the test buttons; the classification page hides them too.
        ASSERT_FALSE(buttons.isEmpty());
        // The last signal counts, as it decides what the user ends up seeing.
        EXPECT_EQ(buttons.last(), (QList<QVariant> { false, type == BlobArea }));
        EXPECT_FALSE(strip.last().at(0).toBool());
        EXPECT_EQ(templateShown.count(), 1);
        // A new tool's defaults.
        BlobAreaControls *controls = controlsOf(page);
        EXPECT_EQ(controls->areaSlider()->minValue(), 80);
        EXPECT_EQ(controls->areaSlider()->maxValue(), 120);
        // The upper limit starts at the number of pixels in the picture, so no area is too large
        // by default.
        EXPECT_EQ(controls->absHigh()->value(), pictureSize.width() * pictureSize.height());
        EXPECT_TRUE(button(page, "pushButton_use_main_image")->isChecked());
        EXPECT_EQ(child<EditableNumberWidget>(page, "widget_algorithm_timeout_edit")->value(), 2000);
    }
}

// The pages share the editor but not the rule for confirming. With no colour picked nothing is
// extracted, which the blob area page refuses and the classification page accepts. With no usable
// ROI both refuse, and cancel must still get the user out.
TEST_F(BlobAreaPagesTest, confirmRefusesOnlyWhatEachPreviewCannotUseAndCancelAlwaysLeaves)
{
    // Blob area: an empty extraction is refused; classification: only a preview without a usable tool ROI.
    for (int type : BothPages) {
        SCOPED_TRACE(type);
        boxes.clear();
        ToolWidget *page = openNew(type);
        editorOf(page)->renderPreview(); // the ROI came after the preview on entry
        button(page, "pushButton_blob_area_edit_confirm")->click();
        if (type == BlobArea) {
            EXPECT_EQ(boxes, QStringList { "训练失败，请重新设置参数！" });
            EXPECT_EQ(shownPage(page), "page_blob_area_edit");
            // After the pick the patch is extracted, so the same button now leaves the editor.
            page->slotColorPicked(qRgb(255, 0, 0), true);
            button(page, "pushButton_blob_area_edit_confirm")->click();
        } else {
            EXPECT_TRUE(boxes.isEmpty());
        }
        EXPECT_EQ(shownPage(page), "page_main");
        EXPECT_FALSE(side->config->getIsToolParamEditing());

        // Only a search area: no preview, confirm refuses, cancel leaves.
        XStruct::RoiData search = toolRoi();
        // A search area limits where the tool looks and is no tool ROI, so the preview has nothing
        // to work on.
        search.isSearchArea = true;
        imagePage.setRois({ search });
        boxes.clear();
        button(page, "pushButton_blob_area_edit_enter")->click();
        ASSERT_EQ(shownPage(page), "page_blob_area_edit");
        EXPECT_FALSE(editorOf(page)->lastPreviewExtracted());
        button(page, "pushButton_blob_area_edit_confirm")->click();
        EXPECT_EQ(boxes, QStringList { "训练失败，请重新设置参数！" });
        button(page, "pushButton_blob_area_edit_cancel")->click();
        EXPECT_EQ(shownPage(page), "page_main");
        EXPECT_FALSE(side->config->getIsToolParamEditing());
    }
}

// The editor writes into the widgets and the library parameters while it is open, so cancel has to
// bring both back along with the ROI. The test changes each of them away from the stored record
// and then compares all of them.
TEST_F(BlobAreaPagesTest, cancelRestoresRoisValuesAndTheLibraryState)
{
    for (int type : BothPages) {
        SCOPED_TRACE(type);
        ToolWidget *page = openTool(type, [](XStruct::ToolData &tool) {
            tool.GrayLow = 60;
            tool.GrayHigh = 120;
            tool.AreaCount = 2;
            tool.OperationType = 1;
            tool.OperationSize = 5;
            tool.ReverseFlag = false;
            tool.RoiDataList[0].shape = int(XEnum::RoiShape::Rect);
        });
        BlobExtractionEditor *editor = editorOf(page);
        button(page, "pushButton_blob_area_edit_enter")->click();
        // Taken after entering the editor: this is the state cancel has to return to.
        const XStruct::RoiDataList opened = imagePage.rois();
        page->slotColorPicked(qRgb(255, 255, 255), true);
        button(page, "pushButton_increase")->click();
        button(page, "pushButton_fill")->click();
        editor->sizeSlider()->setValue(11);
        child<QRadioButton>(page, "radioButton_reverse_flag")->click();
        XStruct::RoiData moved = toolRoi();
        // A circle in place of the rectangle, so that going back has to change the shape selector
        // too.
        moved.shape = int(XEnum::RoiShape::Circle);
        moved.shapeParams = { 100, 100, 30, 0, 0, 0, 0, 0, 0, 0 };
        imagePage.setRois({ moved });

        // Putting the selector back may not count as a user's choice, which would ask for default
        // ROIs in place of the restored one.
        QSignalSpy switches(page, &ToolWidget::signalSwitchDefaultRoiType);
        button(page, "pushButton_blob_area_edit_cancel")->click();
        EXPECT_EQ(switches.count(), 0);
        ASSERT_EQ(imagePage.rois().size(), 1);
        EXPECT_EQ(imagePage.rois().first().shape, opened.first().shape);
        EXPECT_EQ(child<QComboBox>(page, "comboBox_area_shape")->currentIndex(), 0);
        EXPECT_EQ(editor->greySlider()->minValue(), 60);
        EXPECT_EQ(editor->greySlider()->maxValue(), 120);
        EXPECT_TRUE(button(page, "pushButton_filter")->isChecked());
        EXPECT_EQ(editor->sizeSlider()->value(), 5);
        EXPECT_FALSE(child<QRadioButton>(page, "radioButton_reverse_flag")->isChecked());
        int count = 0;
        int operation = 0;
        int size = 0;
        // Starts as true so that the getter has to write false; an untouched variable would fail
        // the check.
        bool reverse = true;
        editor->greyParams().GetCount(count);
        editor->greyParams().GetMorphFilter(operation, size);
        editor->greyParams().GetReverse(reverse);
        // The record started with 2 steps and one more was clicked, so a cancel that forgot the
        // library would give 3.
        EXPECT_EQ(count, 2);
        EXPECT_EQ(operation, 1);
        EXPECT_EQ(size, 5);
        EXPECT_FALSE(reverse);
        EXPECT_EQ(page->current_tool_data.AreaCount, 2);
    }
}

// The preview belongs to the template picture and would be drawn over the wrong image while an
// offline one is shown.
TEST_F(BlobAreaPagesTest, anOfflinePictureStopsTheBlobAreaPreviewUntilTheTemplateIsBack)
{
    auto *page = static_cast<AlgBlobArea *>(openNew(BlobArea));
    page->slotColorPicked(qRgb(255, 0, 0), true);
    ASSERT_EQ(previewPoints(), PatchPixels);
    page->setTemplateImageShown(false);
    EXPECT_EQ(previewPoints(), 0);
    // Restore renders the preview again, which may not bring the points back while the template is
    // hidden.
    button(page, "pushButton_restore")->click();
    EXPECT_EQ(previewPoints(), 0);
    page->setTemplateImageShown(true);
    // The picked range has been kept all along, so the points return without another pick.
    EXPECT_EQ(previewPoints(), PatchPixels);
}

// --- The main pages
// -------------------------------------------------------------------------------------------------------

TEST_F(BlobAreaPagesTest, openingACircleToolAfterARectangleToolSwitchesNothing)
{
    for (int type : BothPages) {
        SCOPED_TRACE(type);
        // The page is first left on a rectangle, so opening the circle tool really has to change
        // the selector.
        openTool(type, [](XStruct::ToolData &tool) { tool.RoiDataList[0].shape = int(XEnum::RoiShape::Rect); });
        ToolWidget *page = host->toolPage(type);
        XStruct::ToolData circleTool = *workingTool("tool-21");
        circleTool.Type = type;
        XStruct::RoiData circle = toolRoi();
        circle.shape = int(XEnum::RoiShape::Circle);
        circle.shapeParams = { 100, 100, 30, 0, 0, 0, 0, 0, 0, 0 };
        circleTool.RoiDataList = { circle };
        // Set up after the first opening, so that the signals counted belong to the second tool.
        QSignalSpy switches(page, &ToolWidget::signalSwitchDefaultRoiType);
        QSignalSpy trains(page, &ToolWidget::signalRequestTrainOnce);
        page->updateWindows(circleTool, "T2", "tool-21", false);
        // Changes the selector from code. The same change by the user asks for default ROIs, which
        // here would overwrite the circle just loaded.
        page->updateRoiShapeSelector(circleTool.RoiDataList);
        EXPECT_EQ(switches.count(), 0);
        EXPECT_EQ(trains.count(), 0);
        EXPECT_EQ(child<QComboBox>(page, "comboBox_area_shape")->currentIndex(), 1);
        // The user's choice of shape asks for the default ROIs and a training.
        child<QComboBox>(page, "comboBox_area_shape")->setCurrentIndex(0);
        EXPECT_EQ(switches.count(), 1);
        EXPECT_EQ(trains.count(), 1);
    }
}

TEST_F(BlobAreaPagesTest, defaultToolRoisAreCentredOnThePicture)
{
    // Both the fixture's size and the image page are changed, so that they agree on the picture.
    // Half of 1280 x 1024 gives the centre 640, 512.
    pictureSize = QSize(1280, 1024);
    imagePage.setPictureSize(pictureSize);
    for (int type : BothPages) {
        SCOPED_TRACE(type);
        ToolWidget *page = host->toolPage(type);
        XStruct::RoiData roi;
        ASSERT_TRUE(page->getDefaultToolRoi(roi, 1));
        EXPECT_EQ(roi.shape, int(XEnum::RoiShape::Circle));
        EXPECT_EQ(roi.shapeParams[0], 640);
        EXPECT_EQ(roi.shapeParams[1], 512);
        EXPECT_EQ(roi.shapeParams[2], 200);
        // The same variable is used again, so the call must overwrite the circle left by the one
        // before.
        ASSERT_TRUE(page->getDefaultToolRoi(roi, 0));
        EXPECT_EQ(roi.shape, int(XEnum::RoiShape::RotatedRect));
        EXPECT_EQ(roi.algType, XEnum::toQString(XEnum::ToolType(type)));
    }
}

// The lower limit may not pass the upper one. The limit just edited keeps its value and the other
// is moved to it: a low of 5000 lifts a high of 3000 to 5000, then a high of 1000 pulls the low
// down to 1000.
TEST_F(BlobAreaPagesTest, absoluteEditorsPushEachOtherAndTheReferenceSwitchesTheRange)
{
    for (int type : BothPages) {
        SCOPED_TRACE(type);
        ToolWidget *page = openTool(type);
        BlobAreaControls *controls = controlsOf(page);
        controls->absLow()->setValue(3000);
        controls->absHigh()->setValue(3000);
        controls->absLow()->setValue(5000);
        // Setting the value alone does not end an edit; the finished signal is what makes the
        // other limit follow.
        Q_EMIT controls->absLow()->signalValueFinished(5000);
        EXPECT_EQ(controls->absHigh()->value(), 5000);
        controls->absHigh()->setValue(1000);
        Q_EMIT controls->absHigh()->signalValueFinished(1000);
        EXPECT_EQ(controls->absLow()->value(), 1000);

        QSignalSpy trains(page, &ToolWidget::signalRequestTrainOnce);
        button(page, "pushButton_use_none")->click();
        EXPECT_EQ(child<QStackedWidget>(page, "stackedWidget_area_range")->currentIndex(), 1);
        EXPECT_FALSE(page->current_tool_data.UseMainImage);
        // Starts as true, the opposite of what is expected, so the getter has to write it.
        bool useMain = true;
        editorOf(page)->blobAreaParams().GetUseMainControlImage(useMain);
        EXPECT_FALSE(useMain);
        button(page, "pushButton_use_none")->click();
        // The second click on the choice already made asks for a training as well, so the count is
        // 2.
        EXPECT_EQ(trains.count(), 2);
        button(page, "pushButton_use_main_image")->click();
        EXPECT_EQ(child<QStackedWidget>(page, "stackedWidget_area_range")->currentIndex(), 0);
        EXPECT_TRUE(page->current_tool_data.UseMainImage);
    }
}

// Both ends of a range count as outside: with 80 to 120, an area of 100.5 is green while 80 and
// 120 are red. The classification page shows the area from the result under the active reference,
// and the blob area page shows one score against both ranges.
TEST_F(BlobAreaPagesTest, measuredAreaIsGreenOnlyStrictlyInsideTheActiveRange)
{
    struct Case
    {
        bool absolute;
        double area;
        const char *text;
        bool green;
    };
    const Case classification[] = {
        { true, 3000, "面积: 3000", true }, { true, 5000, "面积: 5000", false }, { true, 1000, "面积: 1000", false },
        { false, 80, "80", false },         { false, 100.5, "100.5", true },     { false, 120, "120", false },
    };
    auto *page = static_cast<BlobClassification *>(openTool(Classification, [](XStruct::ToolData &tool) {
        tool.AbsAreaLow = 1000;
        tool.AbsAreaHigh = 5000;
        tool.AreaLow = 80;
        tool.AreaHigh = 120;
    }));
    for (const Case &c : classification) {
        SCOPED_TRACE(c.text);
        // The button selects the reference, and with it the range and the label the result is
        // shown in.
        button(page, c.absolute ? "pushButton_use_none" : "pushButton_use_main_image")->click();
        QJsonObject result { { "ResultList",
                               QJsonArray { QJsonObject { { "RenderInfo", QJsonObject { { "Area", c.area } } } } } } };
        page->updateToolResult(result);
        auto *label = child<QLabel>(page, c.absolute ? "label_abs_area" : "label_relativeArea");
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(label->styleSheet(), c.green ? "QLabel{color:#00ff00;}" : "QLabel{color:#ff0000;}");
    }
    // Results without the keys change nothing.
    for (const QJsonObject &result :
         { QJsonObject {}, QJsonObject { { "ResultList", QJsonArray {} } },
           QJsonObject { { "ResultList", QJsonArray { QJsonObject {} } } },
           QJsonObject { { "ResultList", QJsonArray { QJsonObject { { "RenderInfo", QJsonObject {} } } } } } })
        page->updateToolResult(result);
    // The text is still that of the last case, which shows that the incomplete results were
    // ignored instead of clearing the label.
    EXPECT_EQ(child<QLabel>(page, "label_relativeArea")->text(), "120");

    // The blob area page judges the sensor's score on both ranges at once.
    ToolWidget *area = openTool(BlobArea, [](XStruct::ToolData &tool) {
        tool.AbsAreaLow = 1000;
        tool.AbsAreaHigh = 5000;
        tool.AreaLow = 80;
        tool.AreaHigh = 120;
    });
    area->showJudgeResult(100);
    EXPECT_EQ(child<QLabel>(area, "label_abs_area")->text(), "面积100");
    // The same score of 100 is below the absolute range from 1000 to 5000 but inside the relative
    // one from 80 to 120.
    EXPECT_EQ(child<QLabel>(area, "label_abs_area")->styleSheet(), "QLabel{color:#ff0000;}");
    EXPECT_EQ(child<QLabel>(area, "label_relativeArea")->text(), "100");
    EXPECT_EQ(child<QLabel>(area, "label_relativeArea")->styleSheet(), "QLabel{color:#00ff00;}");
}

// Runs each kind of test on both pages and checks the order, the keys and the record that reach
// the sensor. A second part covers the correction tool in offline requests, and the last one the
// write-back on confirm.
TEST_F(BlobAreaPagesTest, requestsCarryEachPagesOrderAndRecord)
{
    struct Run
    {
        const char *name;
        std::function<void(ToolWidget *)> run;
        const char *blobAreaOrder;
        const char *classificationOrder;
        int testMethods; // -1: the key is absent on both pages
        bool stamped;
    };
    const Run runs[] = {
        { "once", [](ToolWidget *p) { p->onceTestHandler(); }, "AlgorBlobFormat", "AlgorTemplateSourceOnce", 0, true },
        { "repeat", [](ToolWidget *p) { p->updateOnceTestHandler(); }, "AlgorBlobFormat", "AlgorTemplateSourceOnce", 0,
          false },
        { "cycle", [](ToolWidget *p) { p->cycleTestHandler(); }, "AlgorBlobFormat", "AlgorTemplateSourceCycle", 1,
          true },
        { "offline",
          [](ToolWidget *p) {
              // Offline mode is on for this one request, so the runs after it start from an online
              // page again.
              p->offline_test_mode = true;
              p->offlineOnceTestRequest(greyImage(30));
              p->offline_test_mode = false;
          },
          "AlgorOfflineOnceTestRun", "AlgorOfflineOnceTestRun", 0, true },
    };
    for (int type : BothPages) {
        // The values are chosen so that a default slipping through would be noticed; -1 also
        // checks that a negative step count survives the JSON.
        ToolWidget *page = openTool(type, [](XStruct::ToolData &tool) {
            tool.OutputType = 2;
            tool.FilterResult = 0;
            tool.AreaCount = -1;
            tool.UseMainImage = false;
        });
        for (const Run &run : runs) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(type).arg(QLatin1String(run.name)).toStdString());
            side->sensor.clearReceived();
            // Clears the stamp of the earlier runs. The repeat run does not set one, so an old
            // Time would be sent with it and look like a new stamp.
            const_cast<XStruct::ToolData *>(workingTool("tool-22"))->Time = 0;
            run.run(page);
            const QString order = QLatin1String(type == BlobArea ? run.blobAreaOrder : run.classificationOrder);
            const QList<QJsonObject> sent = waitFor(order);
            ASSERT_EQ(sent.size(), 1);
            // Counts the test requests of any order, so a second one sent under another name is
            // caught as well.
            EXPECT_EQ(testRequests(), 1);
            // Only the blob area page's orders say which test they are.
            EXPECT_EQ(sent.first().contains("TestMethods"), type == BlobArea);
            if (type == BlobArea) {
                EXPECT_EQ(sent.first().value("TestMethods").toInt(), run.testMethods);
            }
            const QJsonObject tool = sentTool(sent.first());
            EXPECT_EQ(tool.value("AreaCount").toInt(), -1);
            EXPECT_FALSE(tool.value("UseMainImage").toBool());
            if (type == BlobArea) {
                EXPECT_EQ(tool.value("FilterResult").toInt(), 0);
            } else {
                EXPECT_EQ(tool.value("OutputType").toInt(), 2);
            }
            EXPECT_EQ(tool.value("Time").toString().toLongLong() != 0, run.stamped);
            // The repeat run is left out: Type and Level are checked where the record is stamped.
            if (run.stamped) {
                EXPECT_EQ(tool.value("Type").toInt(), type);
                EXPECT_EQ(tool.value("Level").toInt(), type == BlobArea ? 2 : 1);
            }
            EXPECT_EQ(sent.first().contains("OfflineImageData"), order == "AlgorOfflineOnceTestRun");
        }

        // The offline test names the project's correction tool, or none.
        for (bool withCorrection : { false, true }) {
            SCOPED_TRACE(withCorrection);
            // Retypes tool-21, the neighbour of the edited tool in T2, so that the lookup finds it
            // by its type or finds nothing.
            side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList[0].Type
                = withCorrection ? int(XEnum::ToolType::PositionCorrection) : int(XEnum::ToolType::FigureCounter);
            side->sensor.clearReceived();
            page->offline_test_mode = true;
            page->offlineOnceTestRequest(greyImage(30));
            page->offline_test_mode = false;
            const QList<QJsonObject> sent = waitFor("AlgorOfflineOnceTestRun");
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent.first().value("PosCorrectToolUuid").toString(), withCorrection ? "tool-21" : "");
            // Without a correction tool the configuration is an empty object and the uuid an empty
            // string.
            EXPECT_EQ(sent.first().value("PosCorrectConfig").toObject().isEmpty(), !withCorrection);
        }
        // The project is shared by both rounds of the loop, so the type is put back before the
        // next page is tested.
        side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList[0].Type
            = int(XEnum::ToolType::FigureCounter);

        // A confirm writes the page's judgement into the project.
        button(page, "pushButton_filter_ok")->click();
        page->confirm();
        // The same button fills a different field on each page, FilterResult here and OutputType
        // on the classification page.
        if (type == BlobArea) {
            EXPECT_EQ(workingTool("tool-22")->FilterResult, 1);
        } else {
            EXPECT_EQ(workingTool("tool-22")->OutputType, 1);
        }
    }
}

TEST_F(BlobAreaPagesTest, aMainPageEditOfAStoredToolAsksTheHostForARetest)
{
    for (int type : BothPages) {
        SCOPED_TRACE(type);
        ToolWidget *page = openTool(type);
        // The request comes after a delay that starts with the edit; shortening it keeps the test
        // quick.
        page->live_test_delay_ms = 20;
        QSignalSpy asks(page, &ToolWidget::signalTestAlgorithmParameterChanged);
        button(page, "pushButton_filter_ng")->click();
        // The page asks through a signal instead of sending a test itself, so the signal is what
        // the test waits for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return asks.count() == 1; }, 2000));
    }
}

} // namespace kavrin::test
