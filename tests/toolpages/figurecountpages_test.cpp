// The figure counter and figure presence pages on a real host over the emulated sensor: record round trip, runs,
// pattern editing with the mask upload, the parameter timer and the results.
#include "support/toolpage/pagehostfixture.h"

#include "imageview/roigraphicsview.h"
#include "tooledit/templateeditwidget.h"
#include "tooledit/toolpageofflinecycle.h"
#include "toolpages/algfigurecounter.h"
#include "toolpages/algfigurehasornot.h"
#include "widgets/doubleslider.h"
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

// Plain ints, because the record's Type, the host's page lookup and the test tables all take the
// type as an int.
const int figureCounter = int(XEnum::ToolType::FigureCounter);
const int figureHasOrNot = int(XEnum::ToolType::FigureHasOrNot);

// A search area over the picture and a rotated-rectangle pattern ROI.
XStruct::RoiDataList figureRois()
{
    // The search area comes first and the pattern second. For both shapes the first four
    // parameters are x, y, width and height. Both entries carry the counter's algType, also when
    // openFigure() loads them into the presence page.
    XStruct::RoiData search;
    search.algType = QStringLiteral("FigureCounter");
    search.isSearchArea = true;
    search.shape = int(XEnum::RoiShape::Rect);
    search.shapeParams = { 10, 10, 300, 220, 0, 0, 0, 0, 0, 0 };
    XStruct::RoiData pattern;
    pattern.algType = QStringLiteral("FigureCounter");
    pattern.shape = int(XEnum::RoiShape::RotatedRect);
    // The pattern is 60 wide and 40 high. The upload test builds its mask to this size, so a
    // change here has to be repeated there.
    pattern.shapeParams = { 100, 80, 60, 40, 0, 0, 0, 0, 0, 0 };
    return { search, pattern };
}

} // namespace

// Loads a record into one of the two pages, drives the page through its widgets or handlers, then
// reads either the project, the page's current_tool_data or what reached the emulated sensor. Both
// page types share the base FigureToolPage, which is why most tests loop over the two types and
// branch only where the count range matters.
class FigureCountPagesTest : public PageHostTest
{
protected:
    // The cast is unchecked, so type has to be one of the two figure types.
    FigureToolPage *figurePage(int type) { return static_cast<FigureToolPage *>(host->toolPage(type)); }

    // Opens tool "tool-22" of T2 (or a tool of that uuid missing from the project) with the record changed by edit.
    FigureToolPage *openFigure(int type, const std::function<void(XStruct::ToolData &)> &edit = {}, bool withRoi = true,
                               const QString &uuid = QStringLiteral("tool-22"))
    {
        // Works on a copy, so the project keeps its own record until the page stores something;
        // several tests depend on that difference. The edit runs last and can therefore override
        // the uuid, type and ROIs set before it.
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Uuid = uuid;
        tool.Type = type;
        tool.RoiDataList = withRoi ? figureRois() : XStruct::RoiDataList();
        if (edit)
            edit(tool);
        host->updateWindows(type, tool);
        // The view gets the same list as the record, also when that list is empty. A case without
        // ROIs thus has none in either place.
        imagePage.setRois(tool.RoiDataList);
        return figurePage(type);
    }

    EditableNumberWidget *editor(FigureToolPage *page, const char *name)
    {
        return child<EditableNumberWidget>(page, name);
    }

    // A reference, not a copy. Call it again after the project has been replaced instead of
    // holding the result across such a step.
    const XStruct::ToolData &storedTool() { return *workingTool("tool-22"); }
    int storedToolCount()
    {
        // Counts the tools in the first element of the second template, where tool-22 lives. The
        // test project starts with 2, so 3 means that a run has added one.
        return side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList.size();
    }
};

// Each pass loads a record, calls confirm() and reads the project. First come values within their
// ranges, then values outside them, and last the run parameter sub-page with its cancel and
// confirm buttons.
TEST_F(FigureCountPagesTest, recordsMakeTheRoundTripThroughBothPagesWithClampsAndOddValues)
{
    for (int type : { figureCounter, figureHasOrNot }) {
        SCOPED_TRACE(type);
        // A fresh project for each type is needed for the count range check below. Without it the
        // 3 and 7 stored by the counter would still be there in the second pass, where the
        // presence page has to leave 1 and 10.
        side->config->setCurrentProjectConfig(threeTemplateProject());
        // Values that differ from the new-tool defaults, so that a field which the page fails to
        // load or write back shows up as a mismatch.
        FigureToolPage *page = openFigure(type, [](XStruct::ToolData &t) {
            t.ModeType = 2;
            t.FollowAngleLow = -30;
            t.FollowAngleHigh = 60;
            t.CustomParamsEnable = true;
            t.Similarity = 70;
            t.IgnorePolarityEnable = true;
            t.PassLevelCount = 3;
            t.Sensitivity = 40;
            t.CounterConditionLeft = 3;
            t.CounterConditionRight = 7;
            t.FilterResult = 0;
            t.Timeout = 1500;
            t.BenchmarkX = 11.5;
            t.BenchmarkY = 22.5;
            t.BenchmarkAngle = 3.0;
            t.CorrMaskPath = QStringLiteral("/p/m.mask");
            t.CorrMaskMd5 = QStringLiteral("abc");
            t.MaskWidth = 4;
            t.MaskHeight = 2;
            t.PatternPath = QStringLiteral("/p/t.pattern");
            t.PatternMd5 = QStringLiteral("p5");
        });
        // An existing record opens on the main page, whereas an empty one opens on the pattern
        // page, as the new-tool test shows.
        EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageMain);
        // CustomParamsEnable reveals the edit button. isVisibleTo() asks about visibility relative
        // to the page, so the answer doesn't depend on the window being on screen.
        EXPECT_TRUE(child<QPushButton>(page, "pushButton_custom_params_edit")->isVisibleTo(page));
        page->confirm();
        const XStruct::ToolData &stored = storedTool();
        EXPECT_EQ(stored.ModeType, 2);
        EXPECT_EQ(stored.FollowAngleLow, -30);
        EXPECT_EQ(stored.FollowAngleHigh, 60);
        EXPECT_TRUE(stored.CustomParamsEnable);
        EXPECT_EQ(stored.Similarity, 70);
        EXPECT_TRUE(stored.IgnorePolarityEnable);
        EXPECT_EQ(stored.PassLevelCount, 3);
        EXPECT_EQ(stored.Sensitivity, 40);
        EXPECT_EQ(stored.FilterResult, 0);
        EXPECT_EQ(stored.Timeout, 1500);
        EXPECT_DOUBLE_EQ(stored.BenchmarkX, 11.5);
        EXPECT_DOUBLE_EQ(stored.BenchmarkAngle, 3.0);
        EXPECT_EQ(stored.CorrMaskPath, "/p/m.mask");
        EXPECT_EQ(stored.MaskWidth, 4);
        EXPECT_EQ(stored.PatternMd5, "p5");
        EXPECT_EQ(stored.RoiDataList.size(), 2);
        // Only the counter writes its count range.
        EXPECT_EQ(stored.CounterConditionLeft, type == figureCounter ? 3 : 1);
        // The record given to the presence page also holds 3 and 7, but its confirm() leaves the
        // project's own values standing, hence 1 and 10.
        EXPECT_EQ(stored.CounterConditionRight, type == figureCounter ? 7 : 10);

        // Out of range: a mode of none (-1), FilterResult 2 keeps NG, editors clamp, sliders keep the value.
        page = openFigure(type, [](XStruct::ToolData &t) {
            t.ModeType = 5;
            t.FilterResult = 2;
            t.FollowAngleLow = -500;
            t.FollowAngleHigh = 999;
            t.Timeout = 0;
            t.Similarity = 150;
        });
        // No button stands for mode 5, so none may be checked. confirm() then derives the mode
        // from the buttons and writes -1, not the 5 that was loaded.
        for (const char *mode : { "pushButton_highSpeed", "pushButton_standard", "pushButton_highAccuracy" })
            EXPECT_FALSE(child<QPushButton>(page, mode)->isChecked()) << mode;
        page->confirm();
        EXPECT_EQ(storedTool().ModeType, -1);
        EXPECT_EQ(storedTool().FilterResult, 0);
        // The angle editors cut -500 to -180 and 999 to 180 on loading. Since confirm() reads the
        // editors, the cut values are what reaches the project.
        EXPECT_EQ(storedTool().FollowAngleLow, -180);
        EXPECT_EQ(storedTool().FollowAngleHigh, 180);
        EXPECT_EQ(storedTool().Timeout, 1);
        EXPECT_EQ(storedTool().Similarity, 150);
        // The other end of the timeout range. With the 0 that became 1 above, the editor's limits
        // are 1 and 3600000.
        openFigure(type, [](XStruct::ToolData &t) { t.Timeout = 9999999; })->confirm();
        EXPECT_EQ(storedTool().Timeout, 3600000);

        // The run parameters: cancel puts the record's values back, confirm keeps the widgets' values.
        page = openFigure(type, [](XStruct::ToolData &t) {
            t.Sensitivity = 40;
            t.PassLevelCount = 1;
            t.CustomParamsEnable = true;
        });
        child<QPushButton>(page, "pushButton_custom_params_edit")->click();
        EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageRunParams);
        // Two widgets are moved away from the record so that the cancel has something to undo: the
        // slider from 40 to 90 and the combo box from index 1 to 4.
        page->sensitivitySlider()->setValue(90);
        child<QComboBox>(page, "comboBox_vague_math")->setCurrentIndex(4);
        child<QPushButton>(page, "pushButton_cancel_run_params")->click();
        EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageMain);
        EXPECT_EQ(page->sensitivitySlider()->value(), 40);
        // The combo box index is the PassLevelCount itself, so the record's 1 comes back as index
        // 1.
        EXPECT_EQ(child<QComboBox>(page, "comboBox_vague_math")->currentIndex(), 1);
        child<QPushButton>(page, "pushButton_custom_params_edit")->click();
        page->sensitivitySlider()->setValue(90);
        child<QPushButton>(page, "pushButton_confirm_run_params")->click();
        // Confirming the sub-page is checked on the page's working record. Storing in the project
        // is the separate step that confirm() takes.
        EXPECT_EQ(page->current_tool_data.Sensitivity, 90);
    }
}

// Covers two different rules for crossed ranges. An angle editor that passes its partner is pulled
// back to it, while in the count range the edited value stands and the partner moves.
TEST_F(FigureCountPagesTest, editorsKeepTheirRangesOrdered)
{
    FigureToolPage *page = openFigure(figureCounter);
    EditableNumberWidget *low = editor(page, "widget_follow_angle_low");
    EditableNumberWidget *high = editor(page, "widget_follow_angle_high");
    low->setValue(100);
    // The signal is emitted by hand to stand for the end of a user's entry. The 100 lies above the
    // high angle of 45, so the low angle falls back to 45 and the slider follows.
    Q_EMIT low->signalValueFinished(100);
    EXPECT_EQ(low->value(), 45);
    EXPECT_EQ(page->followAngleSlider()->minValue(), 45);
    high->setValue(-90);
    Q_EMIT high->signalValueFinished(-90);
    // The low angle is still 45 from the step above, so -90 is raised to 45 and not to -45. The
    // two steps can't be swapped without changing the expected values.
    EXPECT_EQ(high->value(), 45);
    EXPECT_EQ(page->followAngleSlider()->maxValue(), 45);

    // firstEdited names the editor whose entry finishes; that one keeps its value. With 20 and 10
    // and the first edited, both end at 20. With 10 and 5 and the second edited, both end at 5.
    // Equal or ordered pairs stay as they are.
    struct Case
    {
        bool firstEdited;
        int first;
        int second;
        int wantFirst;
        int wantSecond;
    };
    for (const Case &c : { Case { true, 20, 10, 20, 20 }, Case { false, 10, 5, 5, 5 }, Case { true, 6, 6, 6, 6 },
                           Case { true, 2, 9, 2, 9 } }) {
        EditableNumberWidget *first = editor(page, "widget_countRange1");
        EditableNumberWidget *second = editor(page, "widget_countRange2");
        first->setValue(c.first);
        second->setValue(c.second);
        // Both values are in place before the signal, so the pair may be crossed at that moment.
        // The signal comes from one editor alone, which tells the page which side to trust.
        EditableNumberWidget *edited = c.firstEdited ? first : second;
        Q_EMIT edited->signalValueFinished(edited->value());
        EXPECT_EQ(first->value(), c.wantFirst);
        EXPECT_EQ(second->value(), c.wantSecond);
    }
}

// Checks for each kind of run whether a request goes out, what it holds and what happens to the
// project. A single or offline test goes out without ROIs and for a tool the project doesn't hold.
// The repeated, display and cycle runs have cases here in which a lacking ROI or tool stops them.
TEST_F(FigureCountPagesTest, runsSendTheirOrderWithThisToolAloneAndUpdateTheRightRecord)
{
    struct Case
    {
        // The page type, the handler to call, whether the record has ROIs, whether the project
        // holds the tool, and the expected order name.
        int type;
        const char *run;
        bool roi;
        bool present;
        const char *order; // nullptr: nothing is sent
    };
    const Case cases[] = {
        { figureCounter, "once", true, true, "AlgorTemplateSourceOnce" },
        { figureCounter, "once", false, true, "AlgorTemplateSourceOnce" },
        { figureHasOrNot, "once", true, false, "AlgorTemplateSourceOnce" },
        { figureCounter, "update", true, true, "AlgorTemplateSourceOnce" },
        { figureHasOrNot, "update", false, true, nullptr },
        { figureCounter, "update", true, false, nullptr },
        { figureHasOrNot, "display", true, true, "AlgorTemplateDisplayOnce" },
        { figureCounter, "display", false, true, nullptr },
        { figureHasOrNot, "cycle", true, true, "AlgorTemplateSourceCycle" },
        { figureCounter, "cycle", true, false, nullptr },
        { figureHasOrNot, "offline", false, false, "AlgorOfflineOnceTestRun" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 roi %3 present %4").arg(c.type).arg(c.run).arg(c.roi).arg(c.present).toStdString());
        // A single test can add a tool to the project, and requests pile up at the sensor. Both
        // are reset so that the counts below belong to this case alone.
        side->config->setCurrentProjectConfig(threeTemplateProject());
        side->sensor.clearReceived();
        // tool-new isn't in the project. The page then works on a record that has no stored
        // counterpart.
        const QString uuid = c.present ? QStringLiteral("tool-22") : QStringLiteral("tool-new");
        FigureToolPage *page = openFigure(
            c.type, [](XStruct::ToolData &t) { t.Similarity = 77; }, c.roi, uuid);
        // The timeout is typed into the editor after loading, whereas Similarity comes with the
        // record. Finding both in the request shows that a run reads the form and not just the
        // loaded record.
        editor(page, "widget_algorithm_timeout_edit")->setValue(1234);
        const QString run = QString::fromLatin1(c.run);
        if (run == "once") {
            page->onceTestHandler();
        } else if (run == "update") {
            page->updateOnceTestHandler();
        } else if (run == "display") {
            page->displayOnceTestHandler();
        } else if (run == "cycle") {
            page->cycleTestHandler();
        } else {
            // The offline request is made with the flag raised, and the flag is lowered at once so
            // that the following cases run as ordinary tests.
            page->offline_test_mode = true;
            page->offlineOnceTestRequest(greyImage(40));
            page->offline_test_mode = false;
        }
        if (!c.order) {
            // Sending has to settle first. A count of 0 taken too early would also hold for a
            // request that is still on its way.
            ASSERT_TRUE(sendingSettled(page));
            EXPECT_EQ(testRequests(), 0);
            // A run that sends nothing must not add the tool either, so the count stays at 2 also
            // for tool-new.
            EXPECT_EQ(storedToolCount(), 2);
            continue;
        }
        const QList<QJsonObject> sent = waitFor(QString::fromLatin1(c.order));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().value("ToolUuid").toString(), uuid);
        EXPECT_FALSE(sent.first().contains("PosCorrectConfig"));
        // The request keeps the project's nesting, with the tool under the second template's first
        // element. The list there is cut down to the tool under test, though the stored list holds
        // two or three.
        const QJsonArray tools = sent.first()
                                     .value("TestContent")
                                     .toObject()
                                     .value("TemplateList")
                                     .toArray()[1]
                                     .toObject()
                                     .value("ElementList")
                                     .toArray()[0]
                                     .toObject()
                                     .value("ToolDataList")
                                     .toArray();
        ASSERT_EQ(tools.size(), 1);
        const QJsonObject tool = tools.first().toObject();
        EXPECT_EQ(tool.value("Uuid").toString(), uuid);
        EXPECT_EQ(tool.value("Similarity").toInt(), 77);
        EXPECT_EQ(tool.value("Timeout").toInt(), 1234);
        EXPECT_EQ(tool.value("RoiDataList").toArray().size(), c.roi ? 2 : 0);
        // The repeated single test sends the stored Type and Level; every other run stamps this page's.
        EXPECT_EQ(tool.value("Type").toInt(), run == "update" ? figureCounter : c.type);
        // Level tells a record taken from the project from one stamped by the page: 0 for the
        // repeated test, 2 for the others.
        EXPECT_EQ(tool.value("Level").toInt(), run == "update" ? 0 : 2);
        // A tool not in the project enters it by its single tests.
        EXPECT_EQ(storedToolCount(), c.present ? 2 : 3);
        // For tool-new, storedTool() would still return the untouched tool-22, so the stored
        // Similarity is checked just for the tool that was there before.
        if (c.present) {
            EXPECT_EQ(storedTool().Similarity, 77);
        }
    }
}

TEST_F(FigureCountPagesTest, aTemplateWithoutElementsGetsNoRecordAndNoRequest)
{
    FigureToolPage *page = openFigure(figureHasOrNot);
    // The element is removed after the page has opened, because openFigure() copies its record out
    // of that very element.
    side->config->currentProjectConfig().TemplateList[1].ElementList.clear();
    side->sensor.clearReceived();
    page->onceTestHandler();
    page->offline_test_mode = true;
    // The offline cycle reports with false that no picture was sent. Its flag is raised just for
    // this call.
    EXPECT_FALSE(page->offlineCycle().runOnce(greyImage(40)));
    page->offline_test_mode = false;
    page->displayOnceTestHandler();
    // confirm() has to give up as well: with no element to hold the record it must not create one,
    // which the last check confirms.
    page->confirm();
    ASSERT_TRUE(sendingSettled(page));
    EXPECT_EQ(testRequests(), 0);
    EXPECT_TRUE(side->config->currentProjectConfig().TemplateList[1].ElementList.isEmpty());
}

TEST_F(FigureCountPagesTest, aNewToolOpensOnThePatternPageWithTheDefaults)
{
    for (int type : { figureCounter, figureHasOrNot }) {
        SCOPED_TRACE(type);
        // Goes to the host directly with an empty record instead of through openFigure(), which
        // would start from tool-22 and hand ROIs to the view. The ROIs found below therefore come
        // from the page itself.
        host->updateWindows(type, XStruct::ToolData());
        FigureToolPage *page = figurePage(type);
        EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageTemplateEdit);
        // The flag is up while a sub-page such as the pattern editor is open. The upload test sees
        // it drop on the return to the main page.
        EXPECT_TRUE(side->config->getIsToolParamEditing());
        EXPECT_TRUE(child<QPushButton>(page, "pushButton_standard")->isChecked());
        EXPECT_EQ(page->followAngleSlider()->minValue(), -45);
        EXPECT_EQ(editor(page, "widget_follow_angle_high")->value(), 45);
        EXPECT_EQ(page->similaritySlider()->value(), 50);
        EXPECT_EQ(page->sensitivitySlider()->value(), 80);
        EXPECT_EQ(editor(page, "widget_algorithm_timeout_edit")->value(), 2000);
        EXPECT_EQ(child<QComboBox>(page, "comboBox_vague_math")->currentIndex(), 0);
        EXPECT_FALSE(child<QRadioButton>(page, "radioButton_custom_params_enable")->isChecked());
        EXPECT_FALSE(child<QPushButton>(page, "pushButton_custom_params_edit")->isVisibleTo(page));
        if (type == figureCounter) {
            EXPECT_EQ(editor(page, "widget_countRange1")->value(), 1);
            EXPECT_EQ(editor(page, "widget_countRange2")->value(), 10);
        }
        // The default ROIs for the 320 x 240 picture: the search area less 50 pixels, a quarter-size rectangle.
        const XStruct::RoiDataList rois = imagePage.rois();
        // Search area first, pattern second. By the rules of the next test, 320 x 240 gives a
        // search area of 220 x 140 at (50, 50) and a rectangle of 80 x 60 at (120, 90).
        ASSERT_EQ(rois.size(), 2);
        EXPECT_TRUE(rois[0].isSearchArea);
        EXPECT_EQ(rois[0].shape, int(XEnum::RoiShape::Rect));
        EXPECT_EQ(rois[1].algType, XEnum::toQString(XEnum::ToolType(type)));
        EXPECT_EQ(rois[1].shape, int(XEnum::RoiShape::RotatedRect));
    }
}

// The rectangle is a centred quarter of each side, the circle is centred with a quarter of the
// height as radius, and the search area keeps 50 pixels free at each edge. For 1000 x 800 the
// rectangle is 250 x 200 at ((1000 - 250) / 2, (800 - 200) / 2) = (375, 300).
TEST_F(FigureCountPagesTest, defaultRoisFollowThePictureSize)
{
    // rect and search hold x, y, width and height; circle holds the centre and the radius. The odd
    // size 1001 x 801 shows that fractions are dropped: the rectangle and circle stay as for 1000
    // x 800, while the search area grows to 901 x 701.
    struct Case
    {
        QSize picture;
        std::array<double, 4> rect;
        std::array<double, 3> circle;
        std::array<double, 4> search;
    };
    const Case cases[] = {
        { QSize(1000, 800), { 375, 300, 250, 200 }, { 500, 400, 200 }, { 50, 50, 900, 700 } },
        { QSize(1001, 801), { 375, 300, 250, 200 }, { 500, 400, 200 }, { 50, 50, 901, 701 } },
        { QSize(1280, 960), { 480, 360, 320, 240 }, { 640, 480, 240 }, { 50, 50, 1180, 860 } },
    };
    FigureToolPage *page = openFigure(figureHasOrNot);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture.width());
        // The picture changes under a page that is already open, so the defaults have to be worked
        // out from the current size at each call.
        imagePage.setPictureSize(c.picture);
        XStruct::RoiData roi;
        ASSERT_TRUE(page->getDefaultToolRoi(roi, int(XEnum::RoiShape::RotatedRect)));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(roi.shapeParams[i], c.rect[i]) << i;
        EXPECT_EQ(roi.shapeParams[4], 0.0);
        ASSERT_TRUE(page->getDefaultToolRoi(roi, int(XEnum::RoiShape::Circle)));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(roi.shapeParams[i], c.circle[i]) << i;
        ASSERT_TRUE(page->getDefaultSearchRoi(roi));
        EXPECT_TRUE(roi.isSearchArea);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(roi.shapeParams[i], c.search[i]) << i;
    }
    // Another shape: logged, answered with a ROI without geometry.
    XStruct::RoiData odd;
    EXPECT_TRUE(page->getDefaultToolRoi(odd, 7));
    EXPECT_EQ(odd.shape, 7);
    EXPECT_EQ(odd.shapeParams[2], 0.0);
}

// Confirming the pattern sends the mask first and asks for a training once the sensor has accepted
// it. The second pass has the sensor refuse the mask, which must leave the record as it was.
TEST_F(FigureCountPagesTest, confirmedPatternUploadsItsMaskThenTrainsAndARefusalTrainsNothing)
{
    for (bool refused : { false, true }) {
        SCOPED_TRACE(refused);
        side->config->setCurrentProjectConfig(threeTemplateProject());
        side->sensor.clearReceived();
        // The refusal is installed in the second pass, after the accepted upload has been checked,
        // so the order of the two passes matters.
        if (refused)
            side->responder->setRefused("NewTemplateImage", 5, "busy");
        FigureToolPage *page = openFigure(figureHasOrNot, [](XStruct::ToolData &t) {
            // A recognisable old checksum shows afterwards whether the upload replaced it or left
            // it alone.
            t.CorrMaskMd5 = QStringLiteral("old");
            t.PatternMd5 = QStringLiteral("trained");
        });
        child<QPushButton>(page, "pushButton_template_edit_enter")->click();
        ASSERT_EQ(page->currentSubPage(), FigureToolPage::PageTemplateEdit);
        // An erase pass leaves a mask of the pattern ROI's size behind.
        cv::Mat mask(40, 60, CV_8UC1, cv::Scalar(255));
        // OpenCV takes rows first: the matrix has 40 rows and 60 columns, and the cleared pixel is
        // at y 3, x 4. The request must name these as MaskWidth 60 and MaskHeight 40.
        mask.at<uchar>(3, 4) = 0;
        imagePage.realView()->setMatchPointMask(mask);
        page->templateEditor()->findChild<QPushButton *>("pushButton_template_edit_confirm")->click();
        EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageMain);
        EXPECT_FALSE(side->config->getIsToolParamEditing());
        // Counted directly after the click, without waiting, in both passes: the upload is made
        // whether or not it will be accepted.
        ASSERT_EQ(side->sensor.receivedWithOrder("NewTemplateImage").size(), 1);
        if (refused) {
            // Wait until sending has settled, since a training request sent late would otherwise
            // slip past the check for none.
            ASSERT_TRUE(sendingSettled(page));
            EXPECT_TRUE(side->sensor.receivedWithOrder("AlgorTemplateSourceOnce").isEmpty());
            EXPECT_EQ(page->current_tool_data.CorrMaskMd5, "old");
            EXPECT_TRUE(boxes.contains(QStringLiteral("corrMask文件上传失败")));
            continue;
        }
        const QList<QJsonObject> trained = waitFor("AlgorTemplateSourceOnce");
        ASSERT_EQ(trained.size(), 1);
        const QJsonObject tool = sentTool(trained.first());
        EXPECT_EQ(tool.value("MaskWidth").toInt(), 60);
        EXPECT_EQ(tool.value("MaskHeight").toInt(), 40);
        EXPECT_NE(tool.value("CorrMaskMd5").toString(), "old");
        // The page's working record and the request must carry the same new checksum, or the next
        // run would refer to another mask.
        EXPECT_EQ(page->current_tool_data.CorrMaskMd5, tool.value("CorrMaskMd5").toString());
    }
}

// The same host on the recording view, which lists what the page hands it.
class FigureCountPagesOnRecordingViewTest : public FigureCountPagesTest
{
protected:
    // Sets no more than the picture size. The test below reads the call list of imagePage.view,
    // where tests that look at painted items use realView().
    void prepareImagePage() override { imagePage.setPictureSize(pictureSize); }
};

TEST_F(FigureCountPagesOnRecordingViewTest, storedMaskReachesTheEditorOnlyWhenItFillsItsSize)
{
    cv::Mat mask(2, 4, CV_8UC1, cv::Scalar(255));
    // The matrix is freshly allocated and so has no gaps between its rows: 2 rows of 4 bytes are
    // the 8 bytes read here.
    const QString data = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(mask.data), 8).toBase64());
    // At width 4 the size is 4 x 2 = 8 bytes, as many as the data holds, and the mask is handed
    // over. At width 5 it would take 10 bytes, so the editor must get none.
    for (int width : { 4, 5 }) {
        SCOPED_TRACE(width);
        FigureToolPage *page = openFigure(figureCounter, [&](XStruct::ToolData &t) {
            t.CorrMaskData = data;
            t.MaskWidth = width;
            t.MaskHeight = 2;
        });
        // Loading the record may already have called the view. Clearing here leaves the calls made
        // by the switch to the pattern page.
        imagePage.view.calls.clear();
        page->showSubPage(FigureToolPage::PageTemplateEdit);
        EXPECT_EQ(imagePage.view.calls.contains("setMatchPointMask(mask)"), width == 4)
            << imagePage.view.calls.join(' ').toStdString();
        page->showSubPage(FigureToolPage::PageMain);
    }
}

TEST_F(FigureCountPagesTest, modeButtonsTrainAndShapeSwitchesReplaceOnlyAnotherShape)
{
    FigureToolPage *page = openFigure(figureCounter, [](XStruct::ToolData &t) { t.PatternMd5 = "trained"; });
    // Starts away from the main page so that the check after the click shows that a mode button
    // returns there as well as training.
    page->showSubPage(FigureToolPage::PageRunParams);
    side->sensor.clearReceived();
    child<QPushButton>(page, "pushButton_highAccuracy")->click();
    EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageMain);
    const QList<QJsonObject> trained = waitFor("AlgorTemplateSourceOnce");
    ASSERT_EQ(trained.size(), 1);
    EXPECT_EQ(sentTool(trained.first()).value("ModeType").toInt(), 2);

    QSignalSpy switched(page, &ToolWidget::signalSwitchDefaultRoiType);
    page->onSwitchRoiType(int(XEnum::RoiShape::RotatedRect));
    // The pattern already is a rotated rectangle, so asking for one again must not replace it; a
    // fresh default would throw away its position and size.
    EXPECT_EQ(switched.count(), 0);
    page->onSwitchRoiType(int(XEnum::RoiShape::Circle));
    ASSERT_EQ(switched.count(), 1);
    const XStruct::RoiDataList rois = imagePage.rois();
    // Still two ROIs: the circle takes the pattern's place in the list and the search area stays.
    ASSERT_EQ(rois.size(), 2);
    EXPECT_EQ(rois[1].shape, int(XEnum::RoiShape::Circle));
}

// While the sensor runs a cycle, a changed parameter starts a timer, and further changes within
// the delay are gathered into a single request. The last part covers the offline cycle, in which
// the page stores changes but sends nothing.
TEST_F(FigureCountPagesTest, parameterTimerSendsOneCycleTestPerBurstOnlyWhileTheSensorRunsACycle)
{
    for (int type : { figureCounter, figureHasOrNot }) {
        SCOPED_TRACE(type);
        FigureToolPage *page = openFigure(type);
        // A short delay keeps the test quick, yet the five slider changes below must all fall
        // inside it.
        page->live_test_delay_ms = 80;
        // Loading a record creates no timer. This has to be checked before the first paramTimer()
        // call, which hands out a usable timer even if no change has started one.
        EXPECT_EQ(page->live_test_timer, nullptr);
        side->sensor.clearReceived();

        side->config->setRunningState(0);
        page->similaritySlider()->setValue(61);
        EXPECT_FALSE(page->paramTimer()->isActive());

        side->config->setRunningState(int(XEnum::RunState::Cycle));
        // Five changes in a row stand for a drag of the slider. One request must follow, and it
        // carries the last value, 66.
        for (int value : { 62, 63, 64, 65, 66 })
            page->similaritySlider()->setValue(value);
        EXPECT_TRUE(page->paramTimer()->isActive());
        const QList<QJsonObject> sent = waitFor("AlgorTemplateSourceCycle");
        ASSERT_TRUE(sendingSettled(page));
        EXPECT_EQ(side->sensor.receivedWithOrder("AlgorTemplateSourceCycle").size(), 1);
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sentTool(sent.first()).value("Similarity").toInt(), 66);
        // Leaves the cycle state before the slider moves again, so that the change to 33 doesn't
        // start the timer and add a request of its own.
        side->config->setRunningState(0);

        // A repeated test during an offline cycle updates the project and leaves the sending to the cycle.
        side->sensor.clearReceived();
        // The offline cycle is marked by both the page's flag and the config's running flag. Both
        // are taken back at the end of the pass for the next type.
        page->offline_test_mode = true;
        side->config->setIsCycleRunning(true);
        page->similaritySlider()->setValue(33);
        page->updateOnceTestHandler();
        ASSERT_TRUE(sendingSettled(page));
        EXPECT_EQ(testRequests(), 0);
        EXPECT_EQ(storedTool().Similarity, 33);
        page->offline_test_mode = false;
        side->config->setIsCycleRunning(false);
    }
}

TEST_F(FigureCountPagesTest, judgementColoursTheScoreOnlyDuringACycle)
{
    // score is the value passed to showJudgeResult(): a number of figures on the counter page, a
    // similarity on the presence page.
    struct Case
    {
        int type;
        int score;
        const char *colour;
    };
    // Count range 3 .. 7 (bounds included); similarity 60 (red only below it).
    const Case cases[] = {
        { figureCounter, 3, "#00ff00" },   { figureCounter, 7, "#00ff00" },   { figureCounter, 2, "#ff0000" },
        { figureCounter, 8, "#ff0000" },   { figureHasOrNot, 60, "#00ff00" }, { figureHasOrNot, 59, "#ff0000" },
        { figureHasOrNot, 95, "#00ff00" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.type).arg(c.score).toStdString());
        // Both pages get all three limits, which shows that each uses its own: the counter's 3 is
        // green though it is far below 60, and the presence page's 95 is green though it is
        // outside 3 to 7.
        FigureToolPage *page = openFigure(c.type, [](XStruct::ToolData &t) {
            t.CounterConditionLeft = 3;
            t.CounterConditionRight = 7;
            t.Similarity = 60;
        });
        auto *score = child<QLabel>(page, "label_score");
        // A known text and an empty style remove what an earlier case left behind. Outside a cycle
        // the text must still be 100 afterwards.
        score->setText(QStringLiteral("100"));
        score->setStyleSheet(QString());
        side->config->setRunningState(0);
        page->showJudgeResult(c.score);
        EXPECT_EQ(score->text(), "100");
        side->config->setRunningState(int(XEnum::RunState::Cycle));
        page->showJudgeResult(c.score);
        EXPECT_EQ(score->text(), QString::number(c.score));
        EXPECT_EQ(score->styleSheet(), QStringLiteral("QLabel{color:%1;}").arg(QLatin1String(c.colour)));
        side->config->setRunningState(0);
    }
}

TEST_F(FigureCountPagesTest, pushedBenchmarkMovesTheCrossAndAResultWithoutOneKeepsIt)
{
    for (int type : { figureCounter, figureHasOrNot }) {
        SCOPED_TRACE(type);
        FigureToolPage *page = openFigure(type, [](XStruct::ToolData &t) {
            t.BenchmarkX = 5;
            t.BenchmarkY = 6;
            t.PatternMd5 = QStringLiteral("trained");
        });
        RoiGraphicsView *view = imagePage.realView();
        ASSERT_TRUE(view->paintItemStore().live().contains(page->toolRoiItemName()));
        // Before any result the cross stands at the record's benchmark, so the later 120 can't
        // have been there from the start.
        EXPECT_EQ(view->paintItemStore().live().value(page->benchmarkItemName()).shape.value("CenterX").toDouble(),
                  5.0);

        side->responder->setTestOriginResult(QJsonObject {
            { "PatternInfo",
              QJsonObject {
                  { "Benchmark",
                    QJsonObject { { "CenterX", 120.0 }, { "CenterY", 90.0 }, { "AngleDegree", 12.0 } } } } } });
        page->onceTestHandler();
        // The result arrives through the event loop after the handler has returned, so the test
        // waits for the record to change. An exact comparison works because 120.0 has an exact
        // floating-point form.
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->current_tool_data.BenchmarkX == 120.0; }, 3000));
        const QJsonObject cross = view->paintItemStore().live().value(page->benchmarkItemName()).shape;
        EXPECT_EQ(cross.value("Shape").toString(), "RotatedCross");
        EXPECT_EQ(cross.value("CenterY").toDouble(), 90.0);
        EXPECT_EQ(cross.value("AngleDegree").toDouble(), 12.0);

        // The second answer has no PatternInfo. Taking the lacking benchmark as zero would throw
        // the cross into the corner.
        side->responder->setTestOriginResult(QJsonObject());
        side->sensor.clearReceived();
        page->onceTestHandler();
        waitFor("AlgorTemplateSourceOnce");
        // Without waiting for delivery the last check would hold simply because the result hadn't
        // been handled yet.
        ASSERT_TRUE(side->resultsDelivered());
        EXPECT_EQ(page->current_tool_data.BenchmarkX, 120.0);
    }
}

} // namespace kavrin::test
