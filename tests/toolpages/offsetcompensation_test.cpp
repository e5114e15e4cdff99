// The offset compensation page on a real host over the emulated sensor: its sources, the cross they give, the
// translation editors, the source marks and its runs.
#include "support/toolpage/pagehostfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "toolpages/offsetcompensation.h"
#include "widgets/editabledoublewidget.h"

#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>

#include <functional>

namespace kavrin::test {

namespace {

const int offsetCompensation = int(XEnum::ToolType::OffsetCompensation);

// x and y are the top left corner, not the centre: P's rectangle from (360, 280), 80 wide and 40
// high, is centred on (400, 300), which is P's benchmark.
XStruct::RoiData rectRoi(double x, double y)
{
    XStruct::RoiData roi;
    roi.algType = QStringLiteral("FigureLocate");
    roi.shape = int(XEnum::RoiShape::RotatedRect);
    roi.shapeParams = { x, y, 80, 40, 0, 0, 0, 0, 0, 0 };
    return roi;
}

} // namespace

// T2 holds P (tool-21, a position correction at 400, 300, 10), D (tool-22, a detection tool at 200, 500, 0), the
// offset compensation tool O (tool-23) and a level-3 tool (tool-24); the picture is 1280 x 960.
class OffsetCompensationTest : public PageHostTest
{
protected:
    // Set in the constructor because it has to be in place before SetUp() runs. The translation
    // ranges checked below follow from this size.
    OffsetCompensationTest() { pictureSize = QSize(1280, 960); }

    void SetUp() override
    {
        // The base set-up has to come first: it creates the project whose first two tools are
        // rewritten here by index.
        PageHostTest::SetUp();
        XStruct::ToolDataList &tools = t2Tools();
        tools[0].Type = int(XEnum::ToolType::PositionCorrection);
        tools[0].Name = QStringLiteral("P");
        tools[0].BenchmarkX = 400;
        tools[0].BenchmarkY = 300;
        tools[0].BenchmarkAngle = 10;
        tools[0].RoiDataList = { rectRoi(360, 280) };
        tools[1].Type = int(XEnum::ToolType::FigureDetect);
        tools[1].Name = QStringLiteral("D");
        tools[1].Level = 1;
        tools[1].BenchmarkX = 200;
        tools[1].BenchmarkY = 500;
        XStruct::ToolData own;
        own.Uuid = QStringLiteral("tool-23");
        own.Name = QStringLiteral("O");
        own.Type = offsetCompensation;
        tools.append(own);
        // Its level is what keeps this tool out of the source lists. The candidates test also
        // stores it as a source, to get one that exists in the project but is not offered.
        XStruct::ToolData later;
        later.Uuid = QStringLiteral("tool-24");
        later.Name = QStringLiteral("Later");
        later.Level = 3;
        tools.append(later);
    }

    // Hands out a reference into the project, so a test that changes a tool or removes one changes
    // what the next open() finds. Indexes shift after a removal; "tool-23" is therefore looked up
    // by its Uuid in open().
    XStruct::ToolDataList &t2Tools()
    {
        return side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList;
    }

    // Opens O as stored after edit, or a new tool.
    OffsetCompensation *open(const std::function<void(XStruct::ToolData &)> &edit = {}, bool isNew = false)
    {
        // The page gets a copy. What edit changes here is not in the stored tool, so a test can
        // open O in some state without first writing that state to the project.
        XStruct::ToolData tool;
        if (!isNew) {
            // An ASSERT cannot be used in a function that returns a value, so a missing tool is
            // recorded as a failure and an empty one is opened instead of following the null
            // pointer.
            const XStruct::ToolData *stored = workingTool("tool-23");
            EXPECT_NE(stored, nullptr);
            if (stored)
                tool = *stored;
        }
        // Set for both paths, since a new tool starts without this type.
        tool.Type = offsetCompensation;
        if (edit)
            edit(tool);
        host->updateWindows(offsetCompensation, tool);
        return static_cast<OffsetCompensation *>(host->toolPage(offsetCompensation));
    }

    QComboBox *combo(OffsetCompensation *page, const char *axis)
    {
        return child<QComboBox>(page, QStringLiteral("comboBox_tool_%1").arg(QLatin1String(axis)).toLatin1());
    }
    // Takes "x" or "y"; the angle has a source but no translation editor in these tests.
    EditableDoubleWidget *editor(OffsetCompensation *page, const char *axis)
    {
        return child<EditableDoubleWidget>(page,
                                           QStringLiteral("widget_offset_%1_edit").arg(QLatin1String(axis)).toLatin1());
    }

    // The one cross in the view: centre and angle; a null point when the view holds no single cross.
    QPointF cross(double *angle = nullptr)
    {
        // A null point equals (0, 0), so a cross expected at the origin could not be told from a
        // missing one. In that case angle is left as it was, which is why callers start it at 0, a
        // value they do not expect.
        const XStruct::RoiDataList rois = imagePage.rois();
        if (rois.size() != 1 || rois[0].shape != int(XEnum::RoiShape::Cross))
            return {};
        if (angle)
            *angle = rois[0].shapeParams[2];
        return { rois[0].shapeParams[0], rois[0].shapeParams[1] };
    }

    static void setSources(XStruct::ToolData &tool, const char *x, const char *y, const char *angle)
    {
        tool.XToolUuid = QLatin1String(x);
        tool.YToolUuid = QLatin1String(y);
        tool.AngleToolUuid = QLatin1String(angle);
    }
};

TEST_F(OffsetCompensationTest, candidatesDefaultCrossAndRanges)
{
    // O is stored without sources here, so the selection found in the three boxes is the page's
    // default, the first candidate.
    OffsetCompensation *page = open();
    for (const char *axis : { "x", "y", "angle" }) {
        SCOPED_TRACE(axis);
        QComboBox *box = combo(page, axis);
        ASSERT_EQ(box->count(), 2) << "neither the page's own tool nor a level-3 tool is offered";
        EXPECT_EQ(box->itemText(0), "P");
        EXPECT_EQ(box->itemText(1), "D");
        EXPECT_EQ(box->currentData().toString(), "tool-21");
    }
    XStruct::RoiData roi;
    // Asks for a circle on purpose: the page answers with a cross whatever shape is requested.
    ASSERT_TRUE(page->getDefaultToolRoi(roi, int(XEnum::RoiShape::Circle)));
    EXPECT_EQ(roi.shape, int(XEnum::RoiShape::Cross));
    EXPECT_EQ(roi.shapeParams[3], 200);
    // The range lets the cross reach the picture's edges and no further. With P's benchmark at
    // (400, 300) in 1280 x 960, X runs from 0 - 400 = -400 to 1280 - 400 = 880, and Y ends at 960
    // - 300 = 660.
    EXPECT_DOUBLE_EQ(editor(page, "x")->minimum(), -400);
    EXPECT_DOUBLE_EQ(editor(page, "x")->maximum(), 880);
    EXPECT_DOUBLE_EQ(editor(page, "y")->maximum(), 660);

    // A stored source that is no longer offered falls back to the first candidate.
    page = open([](XStruct::ToolData &tool) { setSources(tool, "tool-24", "gone", "tool-22"); });
    // "tool-24" is in the project but has level 3, and "gone" does not exist; both end at P. The
    // valid angle source D is kept, so the fallback works per axis.
    EXPECT_EQ(combo(page, "x")->currentData().toString(), "tool-21");
    EXPECT_EQ(combo(page, "y")->currentData().toString(), "tool-21");
    EXPECT_EQ(combo(page, "angle")->currentData().toString(), "tool-22");

    // A new tool: the host puts the default cross into the view.
    t2Tools().removeAt(2);
    open({}, true);
    double angle = 0;
    EXPECT_EQ(cross(&angle), QPointF(400, 300));
    EXPECT_DOUBLE_EQ(angle, 10);
}

TEST_F(OffsetCompensationTest, crossFollowsSourcesTranslationAndDrags)
{
    // The axes have different sources so that a mix-up shows: X is P's 400 + 10 = 410, Y is D's
    // 500 - 20 = 480, and the angle is P's 10.
    OffsetCompensation *page = open([](XStruct::ToolData &tool) {
        setSources(tool, "tool-21", "tool-22", "tool-21");
        tool.OffsetX = 10;
        tool.OffsetY = -20;
    });
    double angle = 0;
    EXPECT_EQ(cross(&angle), QPointF(410, 480));
    EXPECT_DOUBLE_EQ(angle, 10);

    // An edit in an editor moves the cross.
    editor(page, "y")->setValue(-100);
    // The test emits the signal itself, in place of a user finishing the edit. The cross then goes
    // to 500 - 100 = 400 in Y.
    Q_EMIT editor(page, "y")->signalValueFinished(-100);
    EXPECT_EQ(cross(), QPointF(410, 400));

    // A drag goes into the editors and leaves the cross where the user put it.
    XStruct::RoiData dragged = imagePage.rois()[0];
    // The view is given the moved cross first and the page is told afterwards, as after a drag.
    // The editors must then hold the distance to each source: 450 - 400 = 50 and 260 - 500 = -240.
    dragged.shapeParams[0] = 450;
    dragged.shapeParams[1] = 260;
    imagePage.setRois({ dragged });
    page->setRoiInfo(dragged);
    EXPECT_DOUBLE_EQ(editor(page, "x")->value(), 50);
    EXPECT_DOUBLE_EQ(editor(page, "y")->value(), -240);
    // Computing the cross again from sources and editors must give the dragged point, 400 + 50 and
    // 500 - 240. This shows that the editors took over the whole move.
    page->resetCrossRoi();
    EXPECT_EQ(cross(), QPointF(450, 260));
    dragged.shapeParams[0] = 450.0004;
    page->setRoiInfo(dragged);
    EXPECT_DOUBLE_EQ(editor(page, "x")->value(), 50) << "a move below the tolerance changes nothing";
    // Taken for the cross, this rectangle's corner at 0 would turn X into -400.
    XStruct::RoiData rect = rectRoi(0, 0);
    page->setRoiInfo(rect);
    EXPECT_DOUBLE_EQ(editor(page, "x")->value(), 50) << "other shapes are not the cross";

    // Changing the angle source changes neither translation nor cross; the X source zeroes X and moves the cross.
    combo(page, "angle")->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(editor(page, "x")->value(), 50);
    EXPECT_EQ(cross(), QPointF(450, 260));
    combo(page, "x")->setCurrentIndex(1);
    // The old translation was relative to P, so it is dropped with P. X now counts from D's 200,
    // which also moves the lower bound to -200, while Y keeps its -240 and stays at 260.
    EXPECT_DOUBLE_EQ(editor(page, "x")->value(), 0);
    EXPECT_DOUBLE_EQ(editor(page, "x")->minimum(), -200);
    EXPECT_EQ(cross(), QPointF(200, 260));

    // Reset puts the cross on the sources' benchmark.
    child<QPushButton>(page, "pushButton_restore")->click();
    EXPECT_DOUBLE_EQ(editor(page, "y")->value(), 0);
    EXPECT_EQ(cross(), QPointF(200, 500));

    page->confirm();
    // Read after confirm(), which is what brings the page's state into the project. By now all
    // three axes use D: Y from the start, the angle and X through the boxes above.
    const XStruct::ToolData &stored = *workingTool("tool-23");
    EXPECT_EQ(stored.XToolUuid, "tool-22");
    EXPECT_EQ(stored.YToolUuid, "tool-22");
    EXPECT_EQ(stored.AngleToolUuid, "tool-22");
    EXPECT_DOUBLE_EQ(stored.OffsetX, 0);
    ASSERT_EQ(stored.RoiDataList.size(), 1);
    EXPECT_EQ(stored.RoiDataList[0].shape, int(XEnum::RoiShape::Cross));
}

TEST_F(OffsetCompensationTest, resetWithABenchmarkOutsideThePictureStopsAtTheNearestBound)
{
    // With the benchmark at 1500, X may run from -1500 to 1280 - 1500 = -220, so 0 is not in the
    // range. The stored -300 is, and loads unchanged; reset stops at -220, which puts the cross on
    // the right edge at 1500 - 220 = 1280.
    t2Tools()[0].BenchmarkX = 1500;
    OffsetCompensation *page = open([](XStruct::ToolData &tool) {
        setSources(tool, "tool-21", "tool-21", "tool-21");
        tool.OffsetX = -300;
    });
    EXPECT_DOUBLE_EQ(editor(page, "x")->value(), -300);
    child<QPushButton>(page, "pushButton_restore")->click();
    EXPECT_DOUBLE_EQ(editor(page, "x")->value(), -220);
    EXPECT_EQ(cross(), QPointF(1280, 300));
}

TEST_F(OffsetCompensationTest, marksShowOnDemandInTheSourcePens)
{
    OffsetCompensation *page = open([](XStruct::ToolData &tool) { setSources(tool, "tool-21", "tool-22", "tool-21"); });
    // Reads the store anew on each call, so the checks after a click see the current items and not
    // an earlier copy.
    const auto items = [this] { return imagePage.realView()->paintItemStore().live(); };
    EXPECT_FALSE(items().contains("tool-23-toolX")) << "opening a tool shows no mark";
    auto *show = child<QPushButton>(page, "pushButton_tool_x_show");
    // Checked goes with a hidden mark: the first click shows it, the second hides it.
    EXPECT_TRUE(show->isChecked());
    show->click();
    ASSERT_TRUE(items().contains("tool-23-toolX"));
    EXPECT_TRUE(items().value("tool-23-toolX").visible);
    EXPECT_EQ(items().value("tool-23-toolX").pen.color(), QColor(51, 204, 255));
    EXPECT_EQ(items().value("tool-23-toolX").shape.value("Shape").toString(), "RotatedRect");
    show->click();
    // Hiding keeps the item in the store and clears its visible flag, so the flag is checked here,
    // not the item's absence.
    EXPECT_FALSE(items().value("tool-23-toolX").visible);
    // D has no ROI: its mark draws nothing.
    child<QPushButton>(page, "pushButton_tool_y_show")->click();
    EXPECT_FALSE(items().contains("tool-23-toolY"));
}

TEST_F(OffsetCompensationTest, withoutCandidatesThereIsNoCross)
{
    t2Tools().remove(0, 2);
    OffsetCompensation *page = open();
    EXPECT_EQ(combo(page, "x")->count(), 0);
    EXPECT_TRUE(imagePage.rois().isEmpty());
    XStruct::RoiData roi;
    EXPECT_FALSE(page->getDefaultToolRoi(roi, 0));
    side->sensor.clearReceived();
    // The repeated test goes first and must send nothing without a cross. Waiting until sending
    // has settled before counting means a late second order would be noticed.
    page->updateOnceTestHandler();
    page->onceTestHandler();
    const QList<QJsonObject> sent = waitFor("AlgorTemplateSourceOnce");
    ASSERT_TRUE(sendingSettled(page));
    ASSERT_EQ(testRequests(), 1) << "only the single test runs without a cross";
    const QJsonObject tool = sentTool(sent.first());
    EXPECT_EQ(tool.value("XToolUuid").toString(), "");
    // The level tells which call got through: a single test stamps the page's level 3 on the tool,
    // a repeated one does not.
    EXPECT_EQ(tool.value("Level").toInt(), 3);
}

TEST_F(OffsetCompensationTest, runsSendTheirOrders)
{
    struct Run
    {
        const char *name;
        std::function<void(OffsetCompensation *)> call;
        const char *order;
        // Whether the run writes the page's level 3 into the tool it sends; without that the
        // stored level goes out.
        bool stamps;
    };
    const Run runs[] = {
        { "once", [](OffsetCompensation *p) { p->onceTestHandler(); }, "AlgorTemplateSourceOnce", true },
        { "repeat", [](OffsetCompensation *p) { p->updateOnceTestHandler(); }, "AlgorTemplateSourceOnce", false },
        { "display", [](OffsetCompensation *p) { p->displayOnceTestHandler(); }, "AlgorTemplateDisplayOnce", true },
        { "cycle", [](OffsetCompensation *p) { p->cycleTestHandler(); }, "AlgorTemplateSourceCycle", true },
        { "offline",
          [](OffsetCompensation *p) {
              // The mode is a flag on the page and outlasts the call, so it is switched off again
              // after the request.
              p->offline_test_mode = true;
              p->offlineOnceTestRequest(greyImage(30));
              p->offline_test_mode = false;
          },
          "AlgorOfflineOnceTestRun", true },
    };
    for (const Run &run : runs) {
        SCOPED_TRACE(run.name);
        // "repeat" follows the stamping "once" and expects level 0, so each run has to start from
        // an unstamped tool.
        t2Tools()[2].Level = 0; // as before any stamped run
        OffsetCompensation *page = open([](XStruct::ToolData &tool) {
            setSources(tool, "tool-21", "tool-22", "tool-21");
            tool.OffsetX = 7;
        });
        side->sensor.clearReceived();
        run.call(page);
        const QList<QJsonObject> sent = waitFor(QLatin1String(run.order));
        ASSERT_EQ(testRequests(), 1);
        const QJsonObject tool = sentTool(sent.first());
        EXPECT_EQ(tool.value("XToolUuid").toString(), "tool-21");
        EXPECT_EQ(tool.value("YToolUuid").toString(), "tool-22");
        EXPECT_DOUBLE_EQ(tool.value("OffsetX").toDouble(), 7);
        EXPECT_EQ(tool.value("RoiDataList").toArray().size(), 1);
        EXPECT_EQ(tool.value("Level").toInt(), run.stamps ? 3 : 0);
        const bool offline = QLatin1String(run.order) == QLatin1String("AlgorOfflineOnceTestRun");
        // The position correction goes along with the offline order and is absent from the others.
        // The tool it names is P, the position correction tool among the sources.
        EXPECT_EQ(sent.first().contains("PosCorrectConfig"), offline);
        if (offline) {
            EXPECT_EQ(sent.first().value("PosCorrectToolUuid").toString(), "tool-21");
        }
    }
}

} // namespace kavrin::test
