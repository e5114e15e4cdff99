// Tool page base without a sensor: the temporary project, the position-correction lookup, ROI outlines,
// the benchmark, the algorithm time, sliders, icons and the offline result bookkeeping.
#include "support/toolpage/toolfixture.h"

#include "widgets/doubleslider.h"
#include "widgets/singleslider.h"

#include <QAccessible>
#include <QLabel>
#include <QLayout>

using namespace kavrin::test;

namespace {

// Fixture for the checks that need no sensor. The page is built with a null link, so the tests
// call its helpers directly and read the results from its fields, signals and return values.
// Google Test makes a new fixture object for each test, so changed page fields and project edits
// do not carry over from one test to the next.
class ToolWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The project goes in before the page is opened on tool-22 of template T2. That template
        // is the middle one of three, so an implementation that took the first or the last
        // template would show up.
        config->setCurrentProjectConfig(threeTemplateProject());
        page.updateWindows(XStruct::ToolData(), QStringLiteral("T2"), QStringLiteral("tool-22"), false);
    }

    // Comparing through JSON turns a whole-project comparison into one equality check. A field the
    // JSON does not carry would go unnoticed here.
    QJsonObject json(const ProjectConfig &project) const { return config->projectConfigToJson(project); }

    // Must stay declared before the page: members are initialised in declaration order, and the
    // page's initialiser reads this pointer.
    std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    TestToolPage page { config, nullptr };
};

// Builds a record the lookup can match by its Type. The uuid is what tells two candidates apart.
XStruct::ToolData positionCorrection(const QString &uuid)
{
    XStruct::ToolData tool;
    tool.Uuid = uuid;
    tool.Type = int(XEnum::ToolType::PositionCorrection);
    tool.PatternRawData = QStringLiteral("cGF0");
    return tool;
}

} // namespace

// The temporary project keeps the three template slots, so T2 stays at index 1, but empties the
// two the page does not edit. The T2 slot is cut down to one element with one tool. Bulky picture,
// pattern and calibration data are dropped, while small fields such as the feature path survive.
TEST_F(ToolWidgetTest, temporaryProjectHoldsOnlyTheEditedToolUnderThePagesTemplate)
{
    const ProjectConfig working = config->currentProjectConfig();
    const QJsonObject workingBefore = json(working);
    // This is a copy, so the changed Similarity exists in the argument alone. Finding 77 in the
    // result proves the tool came from the argument and was not looked up in the working project.
    XStruct::ToolData edited = working.TemplateList[1].ElementList[0].ToolDataList[1];
    edited.Similarity = 77;

    const ProjectConfig temp = page.getTemporaryProject(edited, working);

    ASSERT_EQ(temp.TemplateList.size(), 3);
    for (int i : { 0, 2 }) {
        EXPECT_TRUE(temp.TemplateList[i].Uuid.isEmpty());
        EXPECT_TRUE(temp.TemplateList[i].Name.isEmpty());
        EXPECT_EQ(temp.TemplateList[i].Time, 0u);
        EXPECT_TRUE(temp.TemplateList[i].ElementList.isEmpty());
    }
    const XStruct::TemplateData &middle = temp.TemplateList[1];
    EXPECT_EQ(middle.Uuid, "T2");
    ASSERT_EQ(middle.ElementList.size(), 1);
    EXPECT_TRUE(middle.ElementList[0].SrcRawData.isEmpty());
    ASSERT_EQ(middle.ElementList[0].ToolDataList.size(), 1);
    EXPECT_EQ(middle.ElementList[0].ToolDataList[0].Uuid, "tool-22");
    EXPECT_EQ(middle.ElementList[0].ToolDataList[0].Similarity, 77);
    EXPECT_TRUE(middle.ElementList[0].ToolDataList[0].PatternRawData.isEmpty());
    EXPECT_TRUE(temp.Calibration.HandEyeTransFormFileRaw.isEmpty());
    EXPECT_TRUE(temp.Calibration.Features[0].SavePathUpper.isEmpty());
    EXPECT_EQ(temp.Calibration.Features[0].Path, "f");
    EXPECT_EQ(temp.Uuid, working.Uuid);

    // Nothing of the working project changed, and a second call gives the same project.
    EXPECT_EQ(json(config->currentProjectConfig()), workingBefore);
    // The pattern is stripped from the tool inside the result, so the caller's record must still
    // hold its own afterwards.
    EXPECT_EQ(edited.PatternRawData, "cGF0dGVybg==");
    EXPECT_EQ(json(page.getTemporaryProject(edited, working)), json(temp));
}

// The candidates are searched in template order, not in the order they were added: pc-late is
// appended first but sits in template 2, so pc-early in template 0 wins.
TEST_F(ToolWidgetTest, positionCorrectionLookupTakesTheFirstCandidateUnderThePagesTemplate)
{
    ProjectConfig project = config->currentProjectConfig();
    QString uuid = QStringLiteral("unchanged");
    // Without a candidate the result is an empty object and the uuid argument is left as it was. A
    // caller therefore has to initialise that variable itself.
    EXPECT_TRUE(page.getPositionCorrectConfig(config, project, uuid).isEmpty());
    EXPECT_EQ(uuid, "unchanged");

    project.TemplateList[2].ElementList[0].ToolDataList.append(positionCorrection("pc-late"));
    project.TemplateList[0].ElementList[0].ToolDataList.append(positionCorrection("pc-early"));
    const QJsonObject found = page.getPositionCorrectConfig(config, project, uuid);
    EXPECT_EQ(uuid, "pc-early");
    // The project's current template stays T1 although the found tool is moved under the page's
    // T2.
    EXPECT_EQ(found.value("CurrentTemplateId").toString(), "T1");
    const QJsonArray templates = found.value("TemplateList").toArray();
    ASSERT_EQ(templates.size(), 3);
    // The correction tool travels under the page's own template; the others are emptied.
    EXPECT_TRUE(templates.at(0).toObject().value("ElementList").toArray().isEmpty());
    const QJsonArray tools
        = templates.at(1).toObject().value("ElementList").toArray().at(0).toObject().value("ToolDataList").toArray();
    ASSERT_EQ(tools.size(), 1);
    EXPECT_EQ(tools.at(0).toObject().value("Uuid").toString(), "pc-early");
}

// Each shape reads a prefix of the same ten parameters: the rotated rectangle takes five, the
// rectangle four and the circle three. Polygon and ring give an empty shape object, yet the pen
// and the visible flag are still passed through.
TEST_F(ToolWidgetTest, roiOutlinesCarryTheShapeKeysOfTheirShape)
{
    struct Case
    {
        int shape;
        QJsonObject expected;
    };
    const Case cases[] = {
        { 0,
          { { "Shape", "RotatedRect" },
            { "RoiLeftTopX", 1.0 },
            { "RoiLeftTopY", 2.0 },
            { "RoiWidth", 3.0 },
            { "RoiHeight", 4.0 },
            { "AngleDegree", 5.5 } } },
        { 1, { { "Shape", "Circle" }, { "CenterX", 1.0 }, { "CenterY", 2.0 }, { "Radius", 3.0 } } },
        { 4,
          { { "Shape", "Rect" },
            { "RoiLeftTopX", 1.0 },
            { "RoiLeftTopY", 2.0 },
            { "RoiWidth", 3.0 },
            { "RoiHeight", 4.0 } } },
        { 3, QJsonObject() }, // Polygon
        { 5, QJsonObject() }, // Ring
    };
    const QPen pen(Qt::red, 3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shape);
        XStruct::RoiData roi;
        roi.shape = c.shape;
        // The values all differ, so a swapped index shows at once. For the circle, for example,
        // the radius must be the third value, 3.
        roi.shapeParams = { 1, 2, 3, 4, 5.5, 6, 7, 8, 9, 10 };
        const PaintItem item = ToolWidget::roiToJson(roi, pen, false);
        EXPECT_EQ(item.shape, c.expected);
        EXPECT_EQ(item.pen, pen);
        EXPECT_FALSE(item.visible);
        EXPECT_TRUE(item.text.isEmpty());
        EXPECT_TRUE(item.path.isEmpty());
        EXPECT_TRUE(item.points.empty());
    }
}

// The return value says whether the result was complete, not whether the record changed: a
// complete result within the tolerance gives true and leaves 10, 20, 30 in place.
TEST_F(ToolWidgetTest, benchmarkIsTakenOnlyFromACompleteResultBeyondTheTolerance)
{
    const auto result = [](const QJsonObject &benchmark) {
        return QJsonObject { { "PatternInfo", QJsonObject { { "Benchmark", benchmark } } } };
    };
    struct Case
    {
        const char *name;
        QJsonObject result;
        bool ok;
        double x, y, angle; // the record afterwards; it starts at 10, 20, 30
    };
    const Case cases[] = {
        { "no PatternInfo", QJsonObject { { "Other", 1 } }, false, 10, 20, 30 },
        { "no Benchmark", QJsonObject { { "PatternInfo", QJsonObject() } }, false, 10, 20, 30 },
        { "no angle", result({ { "CenterX", 1 }, { "CenterY", 2 } }), false, 10, 20, 30 },
        { "no CenterY", result({ { "CenterX", 1 }, { "AngleDegree", 2 } }), false, 10, 20, 30 },
        { "degrees win over radians",
          result({ { "CenterX", 1 }, { "CenterY", 2 }, { "AngleDegree", 45 }, { "AngleRad", 3.141592653589793 } }),
          true, 1, 2, 45 },
        { "radians alone are converted",
          result({ { "CenterX", 1 }, { "CenterY", 2 }, { "AngleRad", 3.141592653589793 / 2 } }), true, 1, 2, 90 },
        { "within the tolerance",
          result({ { "CenterX", 10.0005 }, { "CenterY", 20.0005 }, { "AngleDegree", 30.0005 } }), true, 10, 20, 30 },
        { "the angle alone beyond it",
          result({ { "CenterX", 10.0 }, { "CenterY", 20.0005 }, { "AngleDegree", 30.002 } }), true, 10, 20.0005,
          30.002 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one page, so the record is put back to its start values before each of
        // them.
        page.current_tool_data.BenchmarkX = 10;
        page.current_tool_data.BenchmarkY = 20;
        page.current_tool_data.BenchmarkAngle = 30;
        // The three values are compared one by one but written together. With differences of
        // 0.0005 everywhere nothing is written. An angle off by 0.002 makes the page take all
        // three, so Y becomes 20.0005 although its own difference is within the tolerance.
        EXPECT_EQ(page.updateBenchmark(c.result), c.ok);
        EXPECT_DOUBLE_EQ(page.current_tool_data.BenchmarkX, c.x);
        EXPECT_DOUBLE_EQ(page.current_tool_data.BenchmarkY, c.y);
        // The angle may come from a conversion of radians, which need not give exactly 90, hence
        // the small margin.
        EXPECT_NEAR(page.current_tool_data.BenchmarkAngle, c.angle, 1e-9);
    }
}

// This needs no page, so it is a plain TEST. It has its own suite name because Google Test does
// not allow TEST and TEST_F in one suite.
TEST(ToolWidgetText, algorithmTimeIsShownInFull)
{
    const QPair<int, QString> cases[]
        = { { 42, "42 ms" }, { 99999, "99999 ms" }, { 123456, "123456 ms" }, { 0, "0 ms" } };
    for (const auto &c : cases)
        EXPECT_EQ(algorithmTimeText(c.first), c.second);
}

// The slider pointer is passed by reference: the call deletes the slider it points to, then stores
// the new one or null.
TEST_F(ToolWidgetTest, aSecondSliderReplacesTheFirstAndANullContainerOnlyDeletes)
{
    QWidget holder;
    QWidget *container = new QWidget(&holder);
    SingleSlider *slider = nullptr;
    page.createSingleSlider(slider, container);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->parent(), container);
    // The QPointer turns null when the slider is destroyed. No event loop runs before it is
    // checked, so a deferred deletion would fail the test.
    QPointer<SingleSlider> first = slider;
    int calls = 0;
    // Connected to the first slider alone. The count must still be 0 at the end, so tearing that
    // slider down may not look like a user's change.
    QObject::connect(slider, &SingleSlider::valueChanged, [&] { ++calls; });

    page.createSingleSlider(slider, container);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(container->findChildren<SingleSlider *>().size(), 1);
    // Counting layout items as well as children catches an empty slot left behind by the replaced
    // slider.
    EXPECT_EQ(container->layout()->count(), 1);

    QPointer<SingleSlider> second = slider;
    QWidget *none = nullptr;
    page.createSingleSlider(slider, none);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(slider, nullptr);
    EXPECT_EQ(calls, 0);
}

// A screen reader asked for the old slider; the accessibility cache learns of its end through its destroyed(), and an
// interface left behind for it would answer for a dead widget.
TEST_F(ToolWidgetTest, aReplacedSliderLeavesNoAccessibleInterfaceBehind)
{
    QWidget holder;
    QWidget *container = new QWidget(&holder);
    SingleSlider *single = nullptr;
    DoubleSlider *both = nullptr;
    page.createSingleSlider(single, container);
    // Asking for the interface creates and registers it. The id is kept instead of the pointer,
    // because the interface itself is expected to be gone after the replacement.
    const QAccessible::Id singleId = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(single));
    page.createSingleSlider(single, container);
    EXPECT_EQ(QAccessible::accessibleInterface(singleId), nullptr) << "single slider";

    page.createDoubleSlider(both, container);
    const QAccessible::Id doubleId = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(both));
    page.createDoubleSlider(both, container);
    EXPECT_EQ(QAccessible::accessibleInterface(doubleId), nullptr) << "double slider";
}

// The unknown type is set after a known one on the same label, so the test also proves that the
// earlier icon is cleared.
TEST_F(ToolWidgetTest, toolIconIsScaledAndAnUnknownTypeShowsNone)
{
    QLabel label;
    page.setToolIcon(&label, int(XEnum::ToolType::FigureCounter));
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(24, 24));
    page.setToolIcon(&label, int(XEnum::ToolType::MeasureTool));
    EXPECT_TRUE(label.pixmap(Qt::ReturnByValue).isNull());
    // There is nothing to check after this call; the test passes if a null label is tolerated.
    page.setToolIcon(nullptr, 4);
}

TEST_F(ToolWidgetTest, offlineResultsAdvanceOnlyInOfflineModeWithoutASingleTestRunning)
{
    page.setOfflineImages({ greyImage(10), greyImage(20), greyImage(30) });
    QSignalSpy names(&page, &ToolWidget::signalCurrentRunImageID);
    QSignalSpy finished(&page, &ToolWidget::signalOfflineOnceTestRunFinished);

    // Set to false by hand so that an unwanted change in online mode becomes visible.
    page.offline_ready = false;
    page.onOfflineOnceTestFinished(); // online: nothing
    EXPECT_FALSE(page.offline_ready);

    page.offline_test_mode = true;
    page.once_test_running = true;
    page.onOfflineOnceTestFinished(); // a host's single test: nothing
    EXPECT_EQ(page.offline_image_index, 0);
    EXPECT_EQ(finished.count(), 0);

    page.once_test_running = false;
    page.offline_image_index = 2;
    page.onOfflineOnceTestFinished();
    EXPECT_EQ(page.offline_image_index, 0); // wraps after the last
    EXPECT_TRUE(page.offline_ready);
    ASSERT_EQ(names.count(), 1);
    // The name sent is that of the picture just tested, at index 2, and not of the one the index
    // has moved on to.
    EXPECT_EQ(names.first().at(0).toString(), "grey-30.png");

    page.offline_image_index = 7; // beyond a list that shrank
    page.onOfflineOnceTestFinished();
    EXPECT_EQ(page.offline_image_index, 7);
    EXPECT_EQ(names.count(), 1);
    // The index out of range sends no name and does not move, but the run is still reported as
    // finished. The two reports come from the wrap-around and from this call.
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(ToolWidgetTest, offlineImageDataIsAddedOnlyInOfflineMode)
{
    QJsonObject content { { "ToolUuid", "t" } };
    page.constructOfflineCommandJson(content, greyImage(40).pixmap, false);
    // The inner parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(content, (QJsonObject { { "ToolUuid", "t" } }));

    page.offline_test_mode = true;
    page.constructOfflineCommandJson(content, greyImage(40).pixmap, false);
    EXPECT_EQ(QByteArray::fromBase64(content.value("OfflineImageData").toString().toLatin1()),
              QByteArray(32, char(40)));
    // With the last argument set, the same picture gives 64 bytes instead of 32, and the value
    // replaces the one written by the call before.
    page.constructOfflineCommandJson(content, greyImage(40).pixmap, true);
    EXPECT_EQ(QByteArray::fromBase64(content.value("OfflineImageData").toString().toLatin1()).size(), 64);
}
