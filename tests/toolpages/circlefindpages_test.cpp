// The circle find and circle correction pages on a real host over the emulated sensor: the found circles' read-outs,
// the circles and the radius range they carry, the position correction a tool follows, the diameter mode, the
// high-level panel's kept values, and the runs with the fields each writes.
#include "support/toolpage/pagehostfixture.h"

#include "toolpages/circlecorrect.h"
#include "toolpages/shapefindcircle.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QDateTime>
#include <QJsonArray>
#include <QLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace kavrin::test {

namespace {

// The enum values are kept as int because ToolData::Type and the host's page lookup are used with
// int here.
const int findType = int(XEnum::ToolType::ShapeFindCircle);
const int correctType = int(XEnum::ToolType::CircleCorrect);

// The first three shape parameters are centre x, centre y and radius. The algType stays that of
// circle finding even when the region goes to a correction tool; an excluded circle serves as the
// inner one of the pair.
XStruct::RoiData circle(double x, double y, double radius, bool exclude = false)
{
    XStruct::RoiData roi;
    roi.algType = QStringLiteral("ShapeFindCircle");
    roi.shape = int(XEnum::RoiShape::Circle);
    roi.isExclude = exclude;
    roi.shapeParams = { x, y, radius, 0, 0, 0, 0, 0, 0, 0 };
    return roi;
}

// Starts from a circle for the common fields and then overwrites shape and parameters, whose first
// four now mean left, top, width and height instead of centre and radius.
XStruct::RoiData searchArea(double left, double top, double width, double height)
{
    XStruct::RoiData roi = circle(0, 0, 0);
    roi.shape = int(XEnum::RoiShape::RotatedRect);
    roi.isSearchArea = true;
    roi.shapeParams = { left, top, width, height, 0, 0, 0, 0, 0, 0 };
    return roi;
}

// A whole circle-find result entry: two centres, every judged value and both Status keys true.
QJsonObject findEntry()
{
    // The numbers differ from one another, so a label wired to the wrong key shows up. The
    // fraction of the score matters too: 87.9 is expected as 87, which tells cutting off from
    // rounding.
    return QJsonObject {
        { "Status", true },
        { "Score", 87.9 },
        { "EdgeAmplitudeMin", 12.5 },
        { "EdgeAmplitudeMax", 80 },
        { "EdgeRadiusErrorMin", 0.25 },
        { "EdgeRadiusErrorMax", 1.5 },
        { "DiameterMin", 398.5 },
        { "DiameterMax", 401 },
        { "Circularity", 97.5 },
        { "CoordInfo",
          QJsonObject {
              { "Image",
                QJsonObject { { "Status", true },
                              { "CircleInfoList",
                                QJsonArray { QJsonObject { { "CenterX", 100.5 }, { "CenterY", 200.25 } },
                                             QJsonObject { { "CenterX", 300 }, { "CenterY", 400 } } } } } } } },
    };
}

// A whole circle-correction result entry.
QJsonObject correctEntry()
{
    // Derived from the find entry so that the shared keys stay equal. The centre moves from the
    // nested circle list to the top level, and circularity goes away. The score of 87.6 is again
    // expected as 87.
    QJsonObject entry = findEntry();
    entry.remove("Circularity");
    entry.remove("CoordInfo");
    entry.insert("Score", 87.6);
    entry.insert("CenterX", 320.5);
    entry.insert("CenterY", 240.25);
    return entry;
}

// Puts one entry into the ResultList array, the form in which both the direct page update and the
// emulated sensor take a result.
QJsonObject withEntry(const QJsonObject &entry)
{
    return QJsonObject { { "ResultList", QJsonArray { entry } } };
}

// Replaces one key of CoordInfo.Image. QJsonObject has value semantics and toObject() returns a
// copy, so each changed level has to be inserted back into its parent, from the inside out;
// without that the entry would stay as it was.
QJsonObject setImage(QJsonObject entry, const char *key, const QJsonValue &value)
{
    QJsonObject coordinates = entry.value("CoordInfo").toObject();
    QJsonObject image = coordinates.value("Image").toObject();
    image.insert(QLatin1String(key), value);
    coordinates.insert("Image", image);
    entry.insert("CoordInfo", coordinates);
    return entry;
}

} // namespace

// Runs the same checks on two pages whose widgets partly have different object names. The helpers
// take the tool type and hide that difference, so a test can loop over both types. Edits go
// through the widgets, and the outcome is read from the page, from the project's tool or from what
// the emulated sensor received.
class CircleFindPagesTest : public PageHostTest
{
protected:
    // Set in the constructor, so it holds before SetUp runs. The expected limits follow from it:
    // the centre is (640, 512), the largest radius is 1024 / 2 = 512 and the largest diameter is
    // 1024.
    CircleFindPagesTest() { pictureSize = QSize(1280, 1024); }

    // Looks the widget up inside the page of the given type, since both pages use some of the same
    // object names.
    template<typename T> T *widget(int type, const char *name) { return child<T>(host->toolPage(type), name); }
    QLabel *label(int type, const char *name) { return widget<QLabel>(type, name); }
    EditableDoubleWidget *decimal(int type, const char *name) { return widget<EditableDoubleWidget>(type, name); }
    EditableNumberWidget *number(int type, const char *name) { return widget<EditableNumberWidget>(type, name); }
    QComboBox *diameterCombo(int type)
    {
        return widget<QComboBox>(
            type, type == findType ? "comboBox_diameter_validation_mode" : "comboBox_diameter_validate_mode");
    }
    // The correction page's names end in _range. Asking one page for the other's name would not
    // find the editor.
    EditableDoubleWidget *diameter(int type, bool high)
    {
        if (type == findType)
            return decimal(type, high ? "widget_cicle_max_diameter" : "widget_cicle_min_diameter");
        return decimal(type, high ? "widget_cicle_max_diameter_range" : "widget_cicle_min_diameter_range");
    }
    // The slider is reached as the first item in the layout of its container. The qobject_cast
    // gives null if another kind of widget stands there.
    SingleSlider *scoreSlider(int type)
    {
        return qobject_cast<SingleSlider *>(
            widget<QWidget>(type, "widget_circle_score")->layout()->itemAt(0)->widget());
    }
    // Stands for a user who finishes typing. The signal carries editor->value() rather than the
    // argument, so a value the editor has limited is reported as limited.
    static void finish(EditableDoubleWidget *editor, double value)
    {
        editor->setValue(value);
        Q_EMIT editor->signalValueFinished(editor->value());
    }
    static void finish(EditableNumberWidget *editor, int value)
    {
        editor->setValue(value);
        Q_EMIT editor->signalValueFinished(editor->value());
    }

    // tool-22 of T2 as a tool of type with its two circles (radii 100 and 200 at the picture's centre).
    XStruct::ToolData storedTool(int type)
    {
        // Works on a copy, so the project's own tool stays untouched until a page writes to it.
        // The stored radii 100 and 200 agree with the two circles: the outer one is the tool
        // region, the inner one is excluded.
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Type = type;
        tool.CircleRadiusLow = 100;
        tool.CircleRadiusHigh = 200;
        tool.RoiDataList = { circle(640, 512, 200), circle(640, 512, 100, true) };
        return tool;
    }
    // The page is loaded first, then the view gets the tool's regions. Tests that clear or change
    // regions pass them in the tool, so page and view start from the same list.
    ToolWidget *open(int type, const XStruct::ToolData &tool)
    {
        host->updateWindows(type, tool);
        imagePage.setRois(tool.RoiDataList);
        return host->toolPage(type);
    }
    ToolWidget *open(int type) { return open(type, storedTool(type)); }
    // Returns a pointer into the live project list, or null when no tool has that uuid. Runs and
    // confirms can append tools, so callers look the tool up again afterwards instead of keeping
    // the pointer.
    XStruct::ToolData *projectTool(const QString &uuid)
    {
        // The loop has to bind by reference: the address returned must be that of the list's
        // element, not of a copy.
        for (XStruct::ToolData &tool :
             side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList) {
            if (tool.Uuid == uuid)
                return &tool;
        }
        return nullptr;
    }
    // Makes tool-21 of T2 a position correction tool at level.
    void positionCorrectionAt(int level)
    {
        // Tool-21 has to exist in the template. The change stays in the project, so later steps of
        // the same test still see it.
        XStruct::ToolData *tool = projectTool("tool-21");
        tool->Type = int(XEnum::ToolType::PositionCorrection);
        tool->Level = level;
    }
};

// Feeds results straight into the page, without a sensor run. The find page turns an incomplete or
// failed entry into zeros, while the correction page shows zeros for a missing key but keeps the
// values when just Status is false.
TEST_F(CircleFindPagesTest, resultTablesShowTheFoundCircleOrZerosInTheNgColour)
{
    struct Case
    {
        const char *name;
        int type;
        QJsonObject result;
        QStringList texts; // score, score text, centre x, centre y, diameter min, max, circularity
        const char *color;
    };
    // With no accepted circle the find page has no centres to list, so nothing follows the colon,
    // whereas the correction page has one fixed centre and prints 0.00.
    const QStringList findZeros { "0", "得分: 0.00", "圆心X: ", "圆心Y: ", "最小: 0.00", "最大: 0.00", "圆度: 0.00" };
    const QStringList correctZeros { "0", "得分: 0.00", "圆心X: 0.00", "圆心Y: 0.00", "最小: 0.00", "最大: 0.00", "" };
    QJsonObject noDiameter = findEntry();
    noDiameter.remove("DiameterMax");
    QJsonObject entryFalse = findEntry();
    entryFalse.insert("Status", false);
    // The first circle is whole and the second lacks CenterX. The expected zeros show that one bad
    // circle rejects the whole entry instead of being left out of the list.
    const QJsonObject noCentreX
        = setImage(findEntry(), "CircleInfoList",
                   QJsonArray { QJsonObject { { "CenterX", 1 }, { "CenterY", 2 } }, QJsonObject { { "CenterY", 2 } } });
    QJsonObject correctNoCentreY = correctEntry();
    correctNoCentreY.remove("CenterY");
    QJsonObject correctFalse = correctEntry();
    correctFalse.insert("Status", false);
    const Case cases[] = {
        { "find: valid",
          findType,
          withEntry(findEntry()),
          { "87", "得分: 87.00", "圆心X: 100.50 300.00 ", "圆心Y: 200.25 400.00 ", "最小: 398.50", "最大: 401.00",
            "圆度: 97.50" },
          "#00ff00" },
        { "find: missing key", findType, withEntry(noDiameter), findZeros, "#ff0000" },
        { "find: entry Status false", findType, withEntry(entryFalse), findZeros, "#ff0000" },
        { "find: CoordInfo Status false", findType, withEntry(setImage(findEntry(), "Status", false)), findZeros,
          "#ff0000" },
        { "find: a circle without CenterX", findType, withEntry(noCentreX), findZeros, "#ff0000" },
        { "find: empty list", findType, QJsonObject { { "ResultList", QJsonArray() } }, findZeros, "#ff0000" },
        { "correct: valid",
          correctType,
          withEntry(correctEntry()),
          { "87", "得分: 87.00", "圆心X: 320.50", "圆心Y: 240.25", "最小: 398.50", "最大: 401.00", "" },
          "#00ff00" },
        { "correct: missing CenterY", correctType, withEntry(correctNoCentreY), correctZeros, "#ff0000" },
        // The sensor's judgement is shown as it is: values in the NG colour.
        { "correct: Status false",
          correctType,
          withEntry(correctFalse),
          { "87", "得分: 87.00", "圆心X: 320.50", "圆心Y: 240.25", "最小: 398.50", "最大: 401.00", "" },
          "#ff0000" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ToolWidget *page = open(c.type);
        page->updateToolResult(c.result);
        const bool find = c.type == findType;
        // The order has to match Case::texts, since label and text are paired by index. The find
        // page adds circularity as a seventh label; the correction page has six, so its last,
        // empty text is not compared.
        QList<QLabel *> labels { label(c.type, "label_circle_score"),
                                 label(c.type, "find_circle_result_score"),
                                 label(c.type, "find_circle_result_pointX"),
                                 label(c.type, "find_circle_result_pointY"),
                                 label(c.type, find ? "label_cicle_min_diameter" : "label_cicle_min_diameter_range"),
                                 label(c.type, find ? "label_cicle_max_diameter" : "label_cicle_max_diameter_range") };
        if (find)
            labels << label(c.type, "label_circularity");
        for (int i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels.at(i)->text(), c.texts.at(i)) << i;
            EXPECT_EQ(labels.at(i)->styleSheet(), QStringLiteral("QLabel{color:%1;}").arg(QLatin1String(c.color)));
        }
        // A score text of "0" marks the cases that expect zeros. These two labels are checked for
        // their text alone, with values from the shared part of the entries: 12.5 becomes 12.50
        // and 1.5 becomes 1.50.
        const QString amplitude = c.texts.at(0) == "0" ? "最小: 0.00" : "最小: 12.50";
        EXPECT_EQ(label(c.type, "label_circle_edge_amplitude_min")->text(), amplitude);
        EXPECT_EQ(label(c.type, "label_radius_error_max")->text(), c.texts.at(0) == "0" ? "最大: 0.00" : "最大: 1.50");
    }
}

// The first half goes the whole way from a test request over the sensor to the labels. The second
// half calls the judgement directly with a score on either side of the threshold.
TEST_F(CircleFindPagesTest, aPushedResultReachesTheReadOutsAndTheCorrectionScoreIsJudgedByTheSlider)
{
    // The responder needs the result and its cost before the page asks for a test, since the
    // answer is made from them.
    side->responder->setTestOriginResult(withEntry(findEntry()));
    side->responder->setTestResultFields({ { "AlgorCost", 123456 } });
    ToolWidget *page = open(findType);
    page->onceTestHandler();
    QLabel *centres = label(findType, "find_circle_result_pointX");
    // The answer comes in asynchronously, so the test keeps the event loop running until the text
    // arrives or five seconds have passed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return centres->text() == "圆心X: 100.50 300.00 "; }, 5000))
        << centres->text().toStdString();
    EXPECT_EQ(label(findType, "lb_algorCost")->text(), "123456 ms");
    EXPECT_EQ(centres->styleSheet(), "QLabel{color:#00ff00;}");

    // The correction page colours the score by its threshold until the result's Status recolours it.
    open(correctType);
    // The threshold counts as passed: with the slider at 80, a score of 79 turns red and 80 turns
    // green.
    scoreSlider(correctType)->setValue(80);
    QLabel *score = label(correctType, "label_circle_score");
    for (const std::pair<int, const char *> &c : { std::make_pair(79, "#ff0000"), std::make_pair(80, "#00ff00") }) {
        host->toolPage(correctType)->showJudgeResult(c.first);
        EXPECT_EQ(score->text(), QString::number(c.first));
        EXPECT_EQ(score->styleSheet(), QStringLiteral("QLabel{color:%1;}").arg(QLatin1String(c.second)));
    }
}

// An excluded circle sets the inner radius and a normal one the outer. The second half checks that
// a new tool stores the radii of its drawn circles and not the numbers the range editors show.
TEST_F(CircleFindPagesTest, circlesSetTheRadiusRangeRoundedAndClampedAndANewToolStoresItsDrawnCircles)
{
    struct Case
    {
        XStruct::RoiData roi;
        double inner;
        double outer;
    };
    XStruct::RoiData ring = circle(640, 512, 150);
    ring.shape = int(XEnum::RoiShape::Ring);
    XStruct::RoiData rect = circle(640, 512, 150);
    rect.shape = int(XEnum::RoiShape::Rect);
    // The cases run in order on one open page, and a radius not set by a case keeps its value. The
    // outer 200 comes from the stored tool. The radius 4 is raised to 10, and that inner 10 then
    // stands through the next four cases. The 900 is limited to 512, which stays when the ring and
    // the rectangle come. Rounding goes to the nearest: 37.4 gives 37, 37.5 gives 38 and 150.5
    // gives 151.
    const Case cases[] = {
        { circle(640, 512, 37.5, true), 38, 200 },
        { circle(640, 512, 37.4, true), 37, 200 },
        { circle(640, 512, 4, true), 10, 200 },
        { circle(640, 512, 150.5), 10, 151 },
        { circle(640, 512, 900), 10, 512 }, // min(1280, 1024) / 2
        { ring, 10, 512 },
        { rect, 10, 512 },
        { circle(640, 512, 700, true), 512, 512 }, // no order is kept between the two radii
    };
    for (int type : { findType, correctType }) {
        SCOPED_TRACE(type);
        ToolWidget *page = open(type);
        EXPECT_EQ(decimal(type, "widget_cicle_min_roi_radius_range")->value(), 100);
        // The range editors are hidden on both pages, so the value is carried by widgets the user
        // does not see.
        EXPECT_TRUE(decimal(type, "widget_cicle_min_roi_radius_range")->isHidden());
        for (const Case &c : cases) {
            page->setRoiInfo(c.roi);
            EXPECT_EQ(decimal(type, "widget_cicle_min_roi_radius_range")->value(), c.inner);
            EXPECT_EQ(decimal(type, "widget_cicle_max_roi_radius_range")->value(), c.outer);
        }
        // Taking over a region must not start a repeat test by itself.
        EXPECT_FALSE(page->live_test_timer->isActive());

        // A new tool: both circles centred, the stored-default range shown as 70..100, and the drawn radii written.
        XStruct::ToolData fresh;
        fresh.Type = type;
        // The tool has no uuid and no regions, so the page supplies both: the view ends up with
        // two circles, and page->tool_uuid later finds the stored tool.
        host->updateWindows(type, fresh);
        const XStruct::RoiDataList rois = imagePage.rois();
        ASSERT_EQ(rois.size(), 2);
        XStruct::RoiData tool;
        XStruct::RoiData exclude;
        ASSERT_TRUE(page->getDefaultToolRoi(tool, 0));
        ASSERT_TRUE(page->getDefaultExcludeRoi(exclude));
        EXPECT_EQ(tool.algType, XEnum::toQString(XEnum::ToolType(type)));
        // The centre is half of 1280 by 1024. The default radii of 200 and 100 are the ones
        // expected in the request and in the project below.
        EXPECT_EQ(tool.shapeParams[0], 640.0);
        EXPECT_EQ(tool.shapeParams[1], 512.0);
        EXPECT_EQ(tool.shapeParams[2], 200.0);
        EXPECT_TRUE(tool.drawnAsSearchArea);
        EXPECT_TRUE(exclude.isExclude);
        EXPECT_FALSE(exclude.drawnAsSearchArea);
        EXPECT_EQ(exclude.shapeParams[2], 100.0);
        // The editors show 70 and 100, but the run below sends 100 and 200. Reading the editors
        // instead of the regions would therefore fail here.
        EXPECT_EQ(decimal(type, "widget_cicle_min_roi_radius_range")->value(), 70);
        EXPECT_EQ(decimal(type, "widget_cicle_max_roi_radius_range")->value(), 100);
        // Clears earlier requests, so the count of one that follows belongs to this run alone.
        side->sensor.clearReceived();
        page->onceTestHandler();
        const QList<QJsonObject> sent = waitFor("AlgorTemplateSourceOnce");
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sentTool(sent.first()).value("CircleRadiusLow").toInt(), 100);
        EXPECT_EQ(sentTool(sent.first()).value("CircleRadiusHigh").toInt(), 200);
        page->confirm();
        const XStruct::ToolData *stored = projectTool(page->tool_uuid);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->CircleRadiusLow, 100);
        EXPECT_EQ(stored->CircleRadiusHigh, 200);
        EXPECT_EQ(stored->CenterX, 640.0);
        EXPECT_EQ(stored->CenterY, 512.0);
    }
}

// The levels are tried in a fixed order, because tool-21 stays a position correction tool once it
// has been made one. The case without such a tool has to come first.
TEST_F(CircleFindPagesTest, aRunningPositionCorrectionDropsOnlyTheFirstSearchAreaAndHidesTheTargetCount)
{
    const QStringList targetRow { "label_target_num_range_1", "widget_target_num_range_low", "label_target_num_range_2",
                                  "widget_target_num_range_high" };
    // isHidden() asks for the widget's own state and not for that of its parents, so the answer
    // does not depend on the stack page or window being shown.
    const auto targetRowShown = [&] {
        bool shown = true;
        for (const QString &name : targetRow)
            shown = shown && !host->toolPage(findType)->findChild<QWidget *>(name)->isHidden();
        return shown;
    };
    // The two areas follow the two circles in the list and start at x 100 and x 600, so the left
    // edge tells which of them is left after one has been dropped.
    XStruct::ToolData twoAreas = storedTool(findType);
    twoAreas.RoiDataList << searchArea(100, 100, 400, 300) << searchArea(600, 500, 300, 200);
    struct Case
    {
        int level; // of the position correction tool; 99: none in the template
        bool follows;
        int searchAreasKept;
    };
    // A level of -1 means the correction tool exists but is not followed, so both areas stay. At
    // level 0 it is followed and one area remains.
    for (const Case &c : { Case { 99, false, 2 }, Case { -1, false, 2 }, Case { 0, true, 1 } }) {
        for (int type : { findType, correctType }) {
            SCOPED_TRACE(QStringLiteral("level %1 type %2").arg(c.level).arg(type).toStdString());
            if (c.level != 99)
                positionCorrectionAt(c.level);
            twoAreas.Type = type;
            ToolWidget *page = open(type, twoAreas);
            int areas = 0;
            // isSearchArea is a bool and adds 1 for each search area; the circles add 0.
            for (const XStruct::RoiData &roi : page->current_tool_data.RoiDataList)
                areas += roi.isSearchArea;
            EXPECT_EQ(areas, c.searchAreasKept);
            if (c.follows) {
                EXPECT_EQ(page->current_tool_data.RoiDataList.last().shapeParams[0], 600.0); // the second stays
            }
            if (type == findType) {
                EXPECT_EQ(static_cast<ShapeFindCircle *>(page)->followsPositionCorrection(), c.follows);
                // The target count row is brought up to date from the regions in the view, so the
                // sync has to come before the check. The correction page is not checked for such a
                // row.
                page->syncWithRoiList();
                EXPECT_EQ(targetRowShown(), !c.follows); // the view holds a search area inside the picture
            } else {
                EXPECT_EQ(static_cast<CircleCorrect *>(page)->followsPositionCorrection(), c.follows);
            }
        }
    }
    // Without a search area, or with one covering the whole picture, the target count row is hidden.
    projectTool("tool-21")->Level = -1;
    open(findType);
    host->toolPage(findType)->syncWithRoiList();
    EXPECT_FALSE(targetRowShown());
    // The area starts at (0, 0) and has exactly the picture's 1280 by 1024, so it limits nothing.
    imagePage.setRois({ circle(640, 512, 200), searchArea(0, 0, 1280, 1024) });
    host->toolPage(findType)->syncWithRoiList();
    EXPECT_FALSE(targetRowShown());
}

// The calibrated mode is the last item and is offered while the project has calibration features.
// The find page has one more mode in front, the one without a diameter judgement, so its numbers
// are one higher: three items against two, and calibrated mode 2 against 1.
TEST_F(CircleFindPagesTest, diameterModeFollowsTheCalibrationAndAStoredModeWithoutItsItemIsWrittenBack)
{
    struct Case
    {
        int type;
        int withCalibration; // items offered
        int without;
        int calibrationMode; // the stored mode that needs a calibration file
    };
    for (const Case &c : { Case { findType, 3, 2, 2 }, Case { correctType, 2, 1, 1 } }) {
        SCOPED_TRACE(c.type);
        // project is a reference to the live configuration, while features is a copy kept for
        // putting the calibration back.
        ProjectConfig &project = side->config->currentProjectConfig();
        const auto features = project.Calibration.Features;
        open(c.type);
        EXPECT_EQ(diameterCombo(c.type)->count(), c.withCalibration);
        project.Calibration.Features.clear();
        open(c.type);
        EXPECT_EQ(diameterCombo(c.type)->count(), c.without);
        project.Calibration.Features = features;
        // Opening twice in a row must not add the calibrated item a second time; the count stays
        // at three or two.
        open(c.type);
        open(c.type);
        EXPECT_EQ(diameterCombo(c.type)->count(), c.withCalibration);
        EXPECT_EQ(diameterCombo(c.type)->itemText(c.withCalibration - 1), "校准");

        // A stored calibrated judgement in a project without calibration files: written back unchanged.
        project.Calibration.Features.clear();
        XStruct::ToolData tool = storedTool(c.type);
        tool.DiameterValidateMode = c.calibrationMode;
        tool.CircleDiameterLow = 5;
        tool.CircleDiameterHigh = 9;
        ToolWidget *page = open(c.type, tool);
        // The stored mode has no item to select, so the combo box stands at -1. Confirming in that
        // state has to keep the stored mode and range, not write -1 or fall back to the first
        // item.
        EXPECT_EQ(diameterCombo(c.type)->currentIndex(), -1);
        page->confirm();
        EXPECT_EQ(projectTool("tool-22")->DiameterValidateMode, c.calibrationMode);
        EXPECT_EQ(projectTool("tool-22")->CircleDiameterHigh, 9.0);
        // Once the user picks an item, the choice replaces the stored mode. The last item offered
        // has index 1 on the find page and 0 on the correction page, and that index is the mode
        // written.
        diameterCombo(c.type)->setCurrentIndex(c.without - 1);
        page->confirm();
        EXPECT_EQ(projectTool("tool-22")->DiameterValidateMode, c.without - 1);
        // The next type starts with counting the items of a calibrated project, so the features
        // have to be back by then.
        project.Calibration.Features = features;
    }
}

// Both pages share the steps up to the swapping and limiting. After that the find page checks
// hiding, and the correction page checks that each mode has a range of its own.
TEST_F(CircleFindPagesTest, diameterRangesAreKeptOrderedAndPerModeAndAStoredRangeSurvivesAReopen)
{
    for (int type : { findType, correctType }) {
        SCOPED_TRACE(type);
        XStruct::ToolData tool = storedTool(type);
        // The pixel mode is 1 on the find page and 0 on the correction page, because only the find
        // page starts with a mode that judges no diameter.
        tool.DiameterValidateMode = type == findType ? 1 : 0; // pixels
        tool.CircleDiameterLow = 100;
        tool.CircleDiameterHigh = 120;
        ToolWidget *page = open(type, tool);
        EXPECT_EQ(diameter(type, false)->value(), 100);
        EXPECT_EQ(diameter(type, true)->value(), 120);
        // The limit is the picture's shorter side: min(1280, 1024) = 1024.
        EXPECT_EQ(diameter(type, true)->maximum(), 1024);
        page->confirm();
        EXPECT_EQ(projectTool("tool-22")->DiameterValidateMode, tool.DiameterValidateMode);
        EXPECT_EQ(projectTool("tool-22")->CircleDiameterLow, 100.0);
        EXPECT_EQ(projectTool("tool-22")->CircleDiameterHigh, 120.0);

        // A minimum typed above the maximum swaps the two; a maximum past the picture is clamped.
        finish(diameter(type, true), 200);
        finish(diameter(type, false), 300);
        EXPECT_EQ(diameter(type, false)->value(), 200);
        EXPECT_EQ(diameter(type, true)->value(), 300);
        finish(diameter(type, true), 1280);
        EXPECT_EQ(diameter(type, true)->value(), 1024);
        // Brings the maximum back from 1024 to 300, the value expected again after the change of
        // mode further down.
        finish(diameter(type, true), 300);
        if (type == findType) {
            // Mode 0 judges no diameter: the range is hidden, not forgotten.
            diameterCombo(type)->setCurrentIndex(0);
            EXPECT_TRUE(widget<QWidget>(type, "widget_diameter")->isHidden());
            diameterCombo(type)->setCurrentIndex(1);
            EXPECT_FALSE(widget<QWidget>(type, "widget_diameter")->isHidden());
            continue;
        }
        // The correction page remembers a range per mode.
        diameterCombo(type)->setCurrentIndex(1);
        // Mode 1 has no range yet on this tool, so it opens with zeros rather than with the
        // numbers of mode 0.
        EXPECT_EQ(diameter(type, false)->value(), 0);
        EXPECT_EQ(diameter(type, true)->value(), 0);
        finish(diameter(type, true), 50);
        diameterCombo(type)->setCurrentIndex(0);
        // Going back brings 200..300 again, though a maximum of 50 was typed in between under the
        // other mode.
        EXPECT_EQ(diameter(type, false)->value(), 200);
        EXPECT_EQ(diameter(type, true)->value(), 300);
        diameterCombo(type)->setCurrentIndex(1);
        EXPECT_EQ(diameter(type, true)->value(), 50);
        page->confirm();
        // The mode selected at the time of confirming decides which remembered range is written:
        // mode 1 with 50, not the 300 of mode 0.
        EXPECT_EQ(projectTool("tool-22")->DiameterValidateMode, 1);
        EXPECT_EQ(projectTool("tool-22")->CircleDiameterHigh, 50.0);
    }
}

// The panel works on kept values: opening shows them, cancel puts them back into the editors and
// OK replaces them by the edited ones. What confirm writes to the project therefore depends on how
// the panel was left.
TEST_F(CircleFindPagesTest, highLevelCancelRestoresTheKeptValuesAndOkKeepsTheEdited)
{
    for (int type : { findType, correctType }) {
        SCOPED_TRACE(type);
        XStruct::ToolData tool = storedTool(type);
        tool.EdgeThreshold = 30;
        tool.TransitionWidth = 6;
        tool.RadiusError = 2.5;
        ToolWidget *page = open(type, tool);
        // The spy is attached after the page has loaded, so opening the panel is the first
        // emission counted. It carries false and true; after cancel the first value is true again.
        QSignalSpy buttons(page, &ToolWidget::signalButtonsVisible);
        auto *threshold = number(type, "widget_circle_edge_threshold");
        auto *error = decimal(type, "widget_radius_error");
        auto *panel = widget<QScrollArea>(type, "scrollArea_hignLevel_para_circle");
        auto *main = widget<QScrollArea>(type, "scrollArea");

        widget<QPushButton>(type, "pushButton_highLevel_para_circle")->click();
        EXPECT_FALSE(panel->isHidden());
        EXPECT_TRUE(main->isHidden());
        ASSERT_EQ(buttons.count(), 1);
        EXPECT_FALSE(buttons.at(0).at(0).toBool());
        EXPECT_TRUE(buttons.at(0).at(1).toBool());
        finish(threshold, 99);
        finish(error, 7.5);
        // The edits may have armed the timer, so it is stopped here. If it is active after the
        // click, the cancel has armed it.
        page->live_test_timer->stop();
        widget<QPushButton>(type, "pushButton_cancel_highLevel_param")->click();
        EXPECT_EQ(threshold->value(), 30);
        EXPECT_EQ(error->value(), 2.5);
        EXPECT_TRUE(page->live_test_timer->isActive()); // the values in effect changed back
        EXPECT_TRUE(panel->isHidden());
        EXPECT_FALSE(main->isHidden());
        EXPECT_TRUE(buttons.last().at(0).toBool());
        // Confirming after the cancel has to write 30 and 2.5, so the abandoned 99 and 7.5 must
        // not have reached the tool.
        page->confirm();
        EXPECT_EQ(projectTool("tool-22")->EdgeThreshold, 30);
        EXPECT_EQ(projectTool("tool-22")->RadiusError, 2.5);

        // Cancel without a change starts nothing.
        page->live_test_timer->stop();
        // Opened and left without an edit, so the kept values equal the editors and there is
        // nothing to test again.
        widget<QPushButton>(type, "pushButton_highLevel_para_circle")->click();
        widget<QPushButton>(type, "pushButton_cancel_highLevel_param")->click();
        EXPECT_FALSE(page->live_test_timer->isActive());

        // OK keeps the edited values; reopening shows them.
        widget<QPushButton>(type, "pushButton_highLevel_para_circle")->click();
        finish(threshold, 99);
        widget<QPushButton>(type, "pushButton_confirm_highLevel_param")->click();
        finish(threshold, 40); // an edit outside the panel is replaced by the kept value on the next opening
        widget<QPushButton>(type, "pushButton_highLevel_para_circle")->click();
        // The kept 99 comes back although the editor stood at 40. The cancel that follows restores
        // the same 99, which confirm then stores.
        EXPECT_EQ(threshold->value(), 99);
        widget<QPushButton>(type, "pushButton_cancel_highLevel_param")->click();
        page->confirm();
        EXPECT_EQ(projectTool("tool-22")->EdgeThreshold, 99);
        page->live_test_timer->stop();
    }
}

// Each case opens a tool with known stored values, edits the widgets without confirming, starts
// one run and compares the request sent with the project's tool. The table shows which runs need a
// region or a tool in the project, and which ones set type, level and time.
TEST_F(CircleFindPagesTest, runsSendTheirOrderWithTheFieldsEachWrites)
{
    struct Case
    {
        // Names the page method to call; the chain of comparisons below turns it into the call.
        // Any name other than the first four ends in the offline branch.
        const char *run;
        bool roi;
        bool inProject;
        const char *order; // nullptr: nothing is sent
        bool stamped;
        bool editedJudgement; // false: the stored judgement goes out
    };
    // The cycle cases come last: the sensor pushes results of a continuous test until it is stopped.
    const Case cases[] = {
        { "once", true, true, "AlgorTemplateSourceOnce", true, true },
        { "once", false, true, "AlgorTemplateSourceOnce", true, true },
        { "once", true, false, "AlgorTemplateSourceOnce", true, true },
        { "update", true, true, "AlgorTemplateSourceOnce", false, true },
        { "update", false, true, nullptr, false, true },
        { "update", true, false, nullptr, false, true },
        { "display", true, true, "AlgorTemplateDisplayOnce", true, false },
        { "display", true, false, nullptr, false, false },
        { "offline", true, true, "AlgorOfflineOnceTestRun", true, true },
        { "offline", false, false, "AlgorOfflineOnceTestRun", true, true },
        { "cycle", false, true, nullptr, false, true },
        { "cycle", true, true, "AlgorTemplateSourceCycle", true, true },
    };
    for (int type : { findType, correctType }) {
        // Ten minutes, far longer than the test runs, so the edits below cannot add a live repeat
        // test to the requests that are counted.
        host->toolPage(type)->live_test_delay_ms = 600000; // only the runs below send
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("type %1 %2 roi %3 in project %4")
                             .arg(type)
                             .arg(QLatin1String(c.run))
                             .arg(c.roi)
                             .arg(c.inProject)
                             .toStdString());
            side->sensor.clearReceived();
            // Time 7, score threshold 33 and edge detection 1 are the stored marks. The edits set
            // 66 and 2, so a request tells by its numbers which side it was built from.
            XStruct::ToolData tool = storedTool(type);
            tool.Time = 7;
            tool.ScoreThreshold = 33;
            tool.EdgeDetection = 1;
            tool.PatternMd5 = QStringLiteral("md5-of-the-pattern");
            // Some runs append an unknown tool to the project. A uuid made of type and run name
            // keeps a tool added by one case from being found by another that expects it to be
            // absent.
            if (!c.inProject)
                tool.Uuid = QStringLiteral("tool-new-%1-%2").arg(type).arg(QLatin1String(c.run));
            if (!c.roi)
                tool.RoiDataList.clear();
            else
                tool.RoiDataList = { circle(600, 500, 180.4), circle(600, 500, 90.6, true) };
            // The project gets the same unedited values as the page, so a threshold of 33 in a
            // request can come from the stored tool and 66 only from the slider.
            if (c.inProject) {
                *projectTool("tool-22") = tool;
                projectTool("tool-22")->Type = type;
            }
            ToolWidget *page = open(type, tool);
            // Edited, unlike what the project holds.
            scoreSlider(type)->setValue(66);
            widget<QComboBox>(type, "comboBox_edge_detection")->setCurrentIndex(2);
            // Set without the finished signal that finish() would send, so the run has to read the
            // editor itself to send 44.
            number(type, "widget_circle_edge_threshold")->setValue(44);
            if (type == findType)
                number(type, "widget_target_num_range_high")->setValue(7);
            // Time is stamped in whole seconds, so the start is taken in seconds as well, and a
            // stamp within the same second still passes the check.
            const qint64 before = QDateTime::currentSecsSinceEpoch();
            const QString run = QString::fromLatin1(c.run);
            if (run == "once")
                page->onceTestHandler();
            else if (run == "update")
                page->updateOnceTestHandler();
            else if (run == "display")
                page->displayOnceTestHandler();
            else if (run == "cycle")
                page->cycleTestHandler();
            else {
                // The offline run is given a picture by the test, and the page is put into offline
                // mode before the request.
                page->offline_test_mode = true;
                page->offlineOnceTestRequest(greyImage(40));
            }
            if (!c.order) {
                // What is on its way has to be read first, or a count of zero would prove nothing.
                // The project must not have changed either: a tool that was absent is still
                // absent.
                ASSERT_TRUE(side->readEverythingSent());
                EXPECT_EQ(testRequests(), 0);
                EXPECT_EQ(projectTool(tool.Uuid) != nullptr, c.inProject);
                page->offline_test_mode = false;
                continue;
            }
            const QList<QJsonObject> sent = waitFor(QString::fromLatin1(c.order));
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent.first().value("ToolUuid").toString(), tool.Uuid);
            // The record is the tool as sent inside the request. It has to carry the uuid of the
            // request itself, and the pattern checksum passes through unchanged.
            const QJsonObject record = sentTool(sent.first());
            EXPECT_EQ(record.value("Uuid").toString(), tool.Uuid);
            EXPECT_EQ(record.value("RoiDataList").toArray().size(), c.roi ? 2 : 0);
            EXPECT_EQ(record.value("PatternMd5").toString(), "md5-of-the-pattern");
            EXPECT_EQ(record.value("EdgeThreshold").toInt(), 44);
            if (c.roi) {
                // The excluded circle of 90.6 gives the low radius 91 and the tool circle of 180.4
                // the high radius 180. Without regions no radius is checked.
                EXPECT_EQ(record.value("CircleRadiusLow").toInt(), 91);
                EXPECT_EQ(record.value("CircleRadiusHigh").toInt(), 180);
                EXPECT_EQ(record.value("CenterX").toDouble(), 600.0);
            }
            // The display run sends the stored judgement, 33 and 1, while the edge threshold
            // checked above is the edited 44 there too.
            EXPECT_EQ(record.value("ScoreThreshold").toInt(), c.editedJudgement ? 66 : 33);
            EXPECT_EQ(record.value("EdgeDetection").toInt(), c.editedJudgement ? 2 : 1);
            if (type == findType) {
                EXPECT_EQ(record.value("TargetNumHigh").toInt(), 7); // the display run sends the count as edited
            }
            if (c.stamped) {
                // A stamped run sets the level by tool type, 1 for finding and 2 for correction,
                // and replaces the stored time of 7 with the current one. Time is sent as a
                // string, so it is converted before the comparison.
                EXPECT_EQ(record.value("Type").toInt(), type);
                EXPECT_EQ(record.value("Level").toInt(), type == findType ? 1 : 2);
                EXPECT_GE(record.value("Time").toString().toLongLong(), before);
            } else {
                EXPECT_EQ(record.value("Time").toString(), "7");
            }
            // Written into the project: replaced in place or appended.
            const XStruct::ToolData *stored = projectTool(tool.Uuid);
            // Looked up after the run, since the run may have added the tool. The edited 44 is
            // expected in the project without any confirm.
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(stored->EdgeThreshold, 44);
            if (run == "offline") {
                EXPECT_TRUE(sent.first().contains("PosCorrectConfig"));
                EXPECT_TRUE(sent.first().contains("PosCorrectToolUuid"));
                // The result of the offline run comes later, so the page stays in offline mode
                // until it reports ready or ten seconds have passed. The next case then starts
                // without a pending offline run.
                EXPECT_TRUE(QTest::qWaitFor([&] { return page->offline_ready; }, 10000));
                page->offline_test_mode = false;
            }
        }
    }
}

// While the sensor is stopped, whether an edit arms the timer depends on the widget; in Cycle each
// of the listed edits does. The timer is stopped before each change, so an active timer comes from
// that change.
TEST_F(CircleFindPagesTest, parameterChangesArmTheLiveReTestByWidgetAndRunningState)
{
    for (int type : { findType, correctType }) {
        SCOPED_TRACE(type);
        ToolWidget *page = open(type);
        struct Case
        {
            const char *name;
            std::function<void()> change;
            bool armsStopped;
        };
        // The lambdas hold round by reference and read it when they run. It takes the value of the
        // state, so the two passes set different numbers, such as an edge threshold of 20 in the
        // first.
        int round = 0;
        const Case cases[] = {
            { "score", [&] { scoreSlider(type)->setValue(50 + round); }, false },
            { "polarity", [&] { widget<QComboBox>(type, "comboBox_circle_polarity")->setCurrentIndex(round); }, true },
            { "edge threshold", [&] { finish(number(type, "widget_circle_edge_threshold"), 20 + round); }, true },
            { "diameter", [&] { finish(diameter(type, true), 500 + round); }, true },
            { "time-out", [&] { finish(number(type, "widget_algorithm_timeout"), 900 + round); }, type == findType },
        };
        for (int state : { int(XEnum::RunState::Stop), int(XEnum::RunState::Cycle) }) {
            side->config->setRunningState(state);
            round = state;
            for (const Case &c : cases) {
                SCOPED_TRACE(QStringLiteral("%1 state %2").arg(QLatin1String(c.name)).arg(state).toStdString());
                page->live_test_timer->stop();
                c.change();
                // State 0 is Stop, where the case's own flag decides. The time-out edit is the one
                // that differs between the pages: it arms on the find page and not on the
                // correction page.
                EXPECT_EQ(page->live_test_timer->isActive(), state == 0 ? c.armsStopped : true);
            }
        }
        page->live_test_timer->stop();
        // Back to Stop, because the target count check and the reopening below expect an idle
        // timer.
        side->config->setRunningState(int(XEnum::RunState::Stop));
        if (type == findType) {
            // The target count edits arm only in Cycle, and never cross.
            finish(number(type, "widget_target_num_range_high"), 5);
            // With the maximum at 5, a minimum of 9 is held at 5. This differs from the diameter
            // range, where the two numbers change places.
            finish(number(type, "widget_target_num_range_low"), 9);
            EXPECT_EQ(number(type, "widget_target_num_range_low")->value(), 5);
            EXPECT_FALSE(page->live_test_timer->isActive());
        }

        // Loading arms nothing; a burst of edits on a tool of the project asks for one repeat test.
        open(type);
        EXPECT_FALSE(page->live_test_timer->isActive());
        // A short delay makes the wait brief; the three edits that follow come within it and have
        // to end in a single signal, not one for each value.
        page->live_test_delay_ms = 80;
        QSignalSpy repeat(page, &ToolWidget::signalTestAlgorithmParameterChanged);
        for (int value : { 21, 22, 23 })
            finish(number(type, "widget_circle_edge_threshold"), value);
        ASSERT_TRUE(liveTestEnded(page));
        EXPECT_EQ(repeat.count(), 1);
        page->live_test_delay_ms = 500;
    }
}

} // namespace kavrin::test
