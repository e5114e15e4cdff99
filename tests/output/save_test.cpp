// Saving the output step into the working project and applying the edited configuration to the sensor.
#include "pagefixture.h"

#include "model/templatelist_json.h"
#include "outputmodel/deviceconversion.h"
#include "outputmodel/formatview.h"
#include "outputmodel/formatviewdata.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace om = dravel::om;
using namespace kavrin::test;

namespace {

// Builds a template whose values show what a save or an apply touched. The first element has a
// picture, a tool pattern, a measure and a status tool under "kept" names. The second has only the
// OutputCondition 7, which must survive because settings go into the first element alone.
XStruct::TemplateData templateWith(const QString &uuid)
{
    XStruct::ToolData tool = projectTool(uuid + "-Tool", XEnum::ToolType::ShapeFindCircle);
    tool.PatternRawData = QStringLiteral("cGF0dGVybg==");
    XStruct::ElementData first;
    first.SrcRawData = QStringLiteral("cGljdHVyZQ==");
    first.ToolDataList = { tool };
    // Starts as true so that the two paths can be told apart: a save turns it off, an apply leaves
    // it on.
    first.FormatStringHidden = true;
    XStruct::MeasureData measure;
    measure.MeasureName = QStringLiteral("kept measure");
    first.Measures = { measure };
    XStruct::StatusToolData status;
    status.StatusToolName = QStringLiteral("kept status");
    first.StatusToolList = { status };
    XStruct::ElementData second;
    second.OutputCondition = 7;
    XStruct::TemplateData templ;
    templ.Uuid = uuid;
    templ.ElementList = { first, second };
    return templ;
}

// The second template is the one that the requests name as CurrentTemplateId.
void setTwoTemplates(ProjectConfig &project)
{
    project.TemplateList
        = { templateWith(QStringLiteral("{template-1}")), templateWith(QStringLiteral("{template-2}")) };
}

// The name ends up in toolName, which lets a test follow a single item from the display into the
// stored text.
om::FormatDataItem formatItem(const std::string &name)
{
    om::FormatDataItem item;
    item.toolName = name;
    item.attrName = "X";
    return item;
}

// Edits on the displayed configuration that every save or apply must carry into the elements.
void editDisplay(om::FormatViewData &data, int chosenState, bool isMeasure)
{
    // The numbers of formats differ on purpose: state 0 gets one and state 2 gets two. State 3 is
    // not set here, and the save test expects it to hold one format already.
    data.choseStateType = chosenState;
    data.outputFormatData.outputFormatmMap[0] = { om::StateFormatData { "S0", { formatItem("zero") } } };
    data.outputFormatData.outputFormatmMap[2] = { om::StateFormatData { "S2", { formatItem("old") } },
                                                  om::StateFormatData { "S2b", { formatItem("second") } } };
    // The shown items are kept apart from the formats by state. A full save with state 2 chosen
    // puts them into that state's first format, so "old" becomes "shown 1" and "second" stays.
    data.outputFormatDataMzList_display = { formatItem("shown 1"), formatItem("shown 2") };
    data.useProjectStatus = true;
    // This flag decides which of the two lists below reaches the element. When true, the new
    // measure replaces "kept measure" and the status tools stay. When false, the two new status
    // tools replace "kept status" and the measures stay.
    data.extensionToolData.isMeasure = isMeasure;
    om::MeasureData measure;
    measure.measureName = "新测量";
    data.extensionToolData.measures = { measure };
    data.extensionToolData.statusTools = { om::StatusToolData {}, om::StatusToolData {} };
    data.customLogicData.isLogicSelect = true;
    data.customLogicData.isNumberSortingSelect = true;
    // Entry 1 is written without adding it, so the sorting list must already have at least two
    // entries.
    data.customLogicData.listNumberSortingData[1].numberSortingName = "排序2";
    data.imageRenameData.isRenameSelect = true;
    data.imageRenameData.imageRenameSeparator = 2;
    data.imageRenameData.listImageRenameFormatData = { om::ImageRenameFormatData {} };
}

// The contents of the "Set" requests the sensor received.
QList<QJsonObject> setRequests(const kavrin::emulator::SensorEmulator &sensor)
{
    QList<QJsonObject> found;
    for (const QJsonObject &message : sensor.receivedWithOrder(QStringLiteral("Set")))
        found << message;
    return found;
}

// The one "Set" that follows, or an empty object after a short wait when none came.
QJsonObject nextSetRequest(kavrin::emulator::SensorEmulator &sensor)
{
    // A second "Set" would follow straight after the first.
    if (QTest::qWaitFor([&] { return !setRequests(sensor).isEmpty(); }, 1500))
        QTest::qWait(30);
    // Read only after the extra 30 ms, so that a duplicate request is counted by the check below.
    const QList<QJsonObject> sets = setRequests(sensor);
    // Everything received is dropped, not just the Set orders, so the next call sees only what is
    // sent after this one.
    sensor.clearReceived();
    EXPECT_LE(sets.size(), 1);
    // With duplicates the test has already failed at this point, but it goes on with the first
    // request so that its content is still checked.
    return sets.isEmpty() ? QJsonObject() : sets.first();
}

// The template at index templ and its first element must exist, so callers check the request
// first.
QJsonObject firstElement(const QJsonObject &content, int templ)
{
    const QJsonObject object = content.value(QStringLiteral("TemplateList")).toArray()[templ].toObject();
    return object.value(QStringLiteral("ElementList")).toArray()[0].toObject();
}

} // namespace

// Each case builds its own page, edits the display data directly, saves, and then checks both the
// text in ViewData and the elements of the project. The three cases cover a state without moved
// items, the chosen state 2 with measures, and a state that the edits do not set.
TEST_F(OutputPageTest, savingWritesEveryTemplatesFirstElementAndTheViewData)
{
    struct Case
    {
        int chosenState;
        bool isMeasure;
        int chosenFormats; // entries of OutputFormatDataMzWithStateList
    };
    for (const Case c : { Case { 0, false, 1 }, Case { 2, true, 2 }, Case { 3, false, 1 } }) {
        SCOPED_TRACE(testing::Message() << "state " << c.chosenState << " measure " << c.isMeasure);
        makeBarePage();
        setTwoTemplates(project());
        page->refreshView(0);
        editDisplay(page->controller().displayFormatView().data(), c.chosenState, c.isMeasure);
        // OutputFormatList gets one entry for each state, whichever is chosen, while
        // OutputFormatDataMzWithStateList gets one for each format of the chosen state. With state
        // 2 chosen the latter has two entries.
        const size_t stateCount = page->controller().displayFormatView().data().stateViewDatas.size();
        const auto &formats = page->controller().displayFormatView().data().outputFormatData.outputFormatmMap;
        // count() is asked first because at() throws for a state that is not in the map.
        const int chosenFormats = formats.count(c.chosenState) ? static_cast<int>(formats.at(c.chosenState).size()) : 0;
        EXPECT_EQ(chosenFormats, c.chosenFormats);

        page->saveSettings();

        // The stored text is parsed again, so this part checks what a later load would see and not
        // what the page holds in memory.
        const om::FormatViewData read = om::formatViewDataFromText(project().ViewData.toStdString());
        EXPECT_EQ(read.choseStateType, c.chosenState);
        const std::vector<om::StateFormatData> &two = read.outputFormatData.outputFormatmMap.at(2);
        // With state 2 chosen, its first format now starts with "shown 1". In the other cases it
        // still starts with "old".
        EXPECT_EQ(two[0].formatDataItemList.front().toolName, c.chosenState == 2 ? "shown 1" : "old");
        EXPECT_EQ(two[1].formatDataItemList.front().toolName, "second");
        // State 0 keeps its single item even in the case where it is the chosen state and two
        // items are shown, so the shown items are not moved into it.
        EXPECT_EQ(read.outputFormatData.outputFormatmMap.at(0)[0].formatDataItemList.size(), 1u);
        EXPECT_TRUE(project().ViewData.contains(QStringLiteral("新测量"))) << "non-ASCII text is written unescaped";
        EXPECT_FALSE(project().ViewData.contains('\n'));

        // Both templates must get the same settings, not just the current one.
        for (const XStruct::TemplateData &templ : project().TemplateList) {
            const XStruct::ElementData &e = templ.ElementList[0];
            EXPECT_EQ(e.OutputFormatList.size(), static_cast<int>(stateCount));
            EXPECT_EQ(e.OutputFormatDataMzWithStateList.size(), chosenFormats);
            EXPECT_EQ(e.OutputCondition, c.chosenState);
            EXPECT_TRUE(e.UseProjectStatus);
            EXPECT_EQ(e.HasMeasure, c.isMeasure);
            // The two branches mirror each other: the list that the flag selects is replaced, and
            // the other keeps what templateWith put there.
            if (c.isMeasure) {
                ASSERT_EQ(e.Measures.size(), 1);
                EXPECT_EQ(e.Measures[0].MeasureName, QStringLiteral("新测量"));
                ASSERT_EQ(e.StatusToolList.size(), 1);
                EXPECT_EQ(e.StatusToolList[0].StatusToolName, "kept status");
            } else {
                ASSERT_EQ(e.Measures.size(), 1);
                EXPECT_EQ(e.Measures[0].MeasureName, "kept measure");
                EXPECT_EQ(e.StatusToolList.size(), 2);
            }
            // Custom logic and image naming come from the page's own views, stored by the save.
            const om::FormatViewData &saved = page->controller().savedFormatView().data();
            EXPECT_EQ(e.EnableCustomLogical, saved.customLogicData.isLogicSelect);
            EXPECT_EQ(e.EnabelNumberSorting, saved.customLogicData.isNumberSortingSelect);
            EXPECT_EQ(e.ImageRenameEnable, saved.imageRenameData.isRenameSelect);
            EXPECT_EQ(e.ImageRenameFormatList.size(), saved.imageRenameData.listImageRenameFormatData.size());
            EXPECT_FALSE(e.FormatStringHidden);
            EXPECT_EQ(e.CompensationDataList.size(), 1);
            EXPECT_EQ(e.SrcRawData, "cGljdHVyZQ==") << "the save keeps the picture";
            EXPECT_EQ(e.ToolDataList[0].PatternRawData, "cGF0dGVybg==");
            EXPECT_EQ(templ.ElementList[1].OutputCondition, 7) << "later elements stay";
        }
        // Comparing the text forms covers the whole configuration at once. After a save, the
        // stored copy and the display must agree, including the moved items.
        EXPECT_EQ(om::formatViewDataToText(page->controller().savedFormatView().data()),
                  om::formatViewDataToText(page->controller().displayFormatView().data()));
        // Taken down by hand so that the next case starts with a new page. The pointers are
        // cleared because the test framework calls TearDown once more after the last case, when
        // they would otherwise still name the old page.
        TearDown();
        page = nullptr;
        wizard = nullptr;
    }
}

// Saving the view alone writes the display to ViewData and stops there. The project's templates
// keep their old settings until a full save.
TEST_F(OutputPageTest, savingTheViewDataCommitsTheDisplayAndLeavesTheTemplates)
{
    makeBarePage();
    setTwoTemplates(project());
    page->refreshView(0);
    // The JSON form serves as a snapshot, so one comparison covers all templates with their
    // elements.
    const QJsonArray before = XStruct::templateListToJson(project().TemplateList);
    editDisplay(page->controller().displayFormatView().data(), 2, true);

    Q_EMIT page->controller().signalSaveView();

    EXPECT_EQ(XStruct::templateListToJson(project().TemplateList), before);
    EXPECT_EQ(project().ViewData.toStdString(),
              om::formatViewDataToText(page->controller().displayFormatView().data()));
    const om::FormatViewData read = om::formatViewDataFromText(project().ViewData.toStdString());
    EXPECT_EQ(read.outputFormatData.outputFormatmMap.at(2)[0].formatDataItemList.front().toolName, "old")
        << "only the full save moves the shown items into the chosen state";
}

// An apply puts the displayed settings into the templates it sends while the project stays as it
// was, which the two snapshots below check after the request has arrived.
TEST_F(OutputPageTest, applyingSendsOneSetWithoutPicturesAndLeavesTheProject)
{
    makeLinkedPage(false);
    setTwoTemplates(project());
    page->refreshView(0);
    editDisplay(page->controller().displayFormatView().data(), 2, false);
    const QJsonArray before = XStruct::templateListToJson(project().TemplateList);
    const QString viewData = project().ViewData;

    page->applyOutputConfiguration();

    const QJsonObject content = nextSetRequest(*sensor);
    ASSERT_FALSE(content.isEmpty());
    EXPECT_EQ(content.value(QStringLiteral("CurrentTemplateId")).toString(), "{template-2}");
    EXPECT_TRUE(content.value(QStringLiteral("Calibration")).isObject());
    const QJsonArray templates = content.value(QStringLiteral("TemplateList")).toArray();
    ASSERT_EQ(templates.size(), 2);
    for (const QJsonValue &value : templates) {
        const QJsonArray elements = value.toObject().value(QStringLiteral("ElementList")).toArray();
        ASSERT_EQ(elements.size(), 2);
        const QJsonObject first = elements[0].toObject();
        // templateWith filled in the picture and the pattern, so empty text here means they were
        // not sent. toString() also gives empty text for a missing key, so it does not matter
        // whether the field is sent empty or left out.
        EXPECT_EQ(first.value(QStringLiteral("SrcRawData")).toString(), "");
        for (const QJsonValue &tool : first.value(QStringLiteral("ToolDataList")).toArray())
            EXPECT_EQ(tool.toObject().value(QStringLiteral("PatternRawData")).toString(), "");
        EXPECT_EQ(first.value(QStringLiteral("OutputCondition")).toInt(), 2);
        // State 2 has two formats in the edits, and with isMeasure off both new status tools are
        // sent in place of the one kept before.
        EXPECT_EQ(first.value(QStringLiteral("OutputFormatDataMzWithStateList")).toArray().size(), 2);
        EXPECT_EQ(first.value(QStringLiteral("StatusToolList")).toArray().size(), 2);
        EXPECT_TRUE(first.value(QStringLiteral("FormatStringHidden")).toBool()) << "the apply leaves it";
        EXPECT_EQ(elements[1].toObject().value(QStringLiteral("OutputCondition")).toInt(), 7);
    }
    EXPECT_EQ(XStruct::templateListToJson(project().TemplateList), before);
    EXPECT_EQ(project().ViewData, viewData);
}

// Being left out means that the template gets no settings. It is still sent and still stays in the
// project, with its empty element list.
TEST_F(OutputPageTest, aTemplateWithoutElementsIsLeftOutOfSaveAndApplyWhileTheOthersGetTheirSettings)
{
    makeLinkedPage(false);
    XStruct::TemplateData empty;
    empty.Uuid = QStringLiteral("{template-empty}");
    // The empty template stands first, so passing over it must not keep the one behind it from
    // being filled.
    project().TemplateList = { empty, templateWith(QStringLiteral("{template-2}")) };
    page->refreshView(0);
    editDisplay(page->controller().displayFormatView().data(), 2, false);

    page->applyOutputConfiguration();
    const QJsonObject content = nextSetRequest(*sensor);
    ASSERT_FALSE(content.isEmpty());
    const QJsonArray templates = content.value(QStringLiteral("TemplateList")).toArray();
    ASSERT_EQ(templates.size(), 2);
    EXPECT_TRUE(templates[0].toObject().value(QStringLiteral("ElementList")).toArray().isEmpty());
    const QJsonArray elements = templates[1].toObject().value(QStringLiteral("ElementList")).toArray();
    ASSERT_FALSE(elements.isEmpty());
    EXPECT_EQ(elements[0].toObject().value(QStringLiteral("OutputCondition")).toInt(), 2);

    // The save runs on the same project after the apply. Its result can only come from the save
    // itself, because an apply leaves the project alone.
    page->saveSettings();
    EXPECT_TRUE(project().TemplateList[0].ElementList.isEmpty());
    ASSERT_FALSE(project().TemplateList[1].ElementList.isEmpty());
    EXPECT_EQ(project().TemplateList[1].ElementList[0].OutputCondition, 2);
    EXPECT_FALSE(project().TemplateList[1].ElementList[0].FormatStringHidden);
}

// sendTestOutputConfig builds a request from the data it is given and returns whether it was sent.
// The test goes through four kinds of run, then the refusals, and last a project without
// templates.
TEST_F(OutputPageTest, aTestRunSendsOnlyTheItemsUnderTestAndLeavesTheProject)
{
    using Kind = MZOutputMidWare::OutputTestKind;
    makeLinkedPage(false);
    setTwoTemplates(project());
    // Both switches are on in the project, so a false in the request shows that the test run
    // turned it off. Hand-eye is off for all four kinds, and pixel-to-world stays on for the two
    // compensation kinds.
    project().Calibration.HandEyeTransFormEnable = true;
    project().Calibration.PixelToWorldEnable = true;
    page->refreshView(0);
    // This is a copy, so the edits below reach the request through the argument and not through
    // the page's display.
    om::FormatViewData data = page->controller().displayFormatView().data();
    editDisplay(data, 2, false);
    for (int i = 0; i < 3; ++i) {
        om::CompensationSourceDataItem source;
        source.sourceUuid = "source-" + std::to_string(i);
        // The types 10, 11 and 12 tell the sources apart. The third test item must arrive with 12,
        // which also shows that the order is kept.
        source.toolItemType = 10 + i;
        data.compensationTransformData.compensationSourceDataItemList.push_back(source);
    }
    // The measure under test is separate from the list that editDisplay fills. That call left
    // isMeasure off, so HasMeasure in the measure run comes from the kind of test.
    data.tmpMeasureData.measureUuid = "measure-uuid";
    data.tmpMeasureData.measureType = "MeasureTool";
    // This value comes back as the CoordinateIndex of the measure item, while the other kinds send
    // 0.
    data.tmpMeasureData.imageUnitType = 2;
    om::NumberSortingData sorting;
    // The index counts from 1, so 3 stands for the third entry, which is position 2 in the
    // NumberSortingList sent.
    sorting.index = 3;
    sorting.uuid = "sorting-uuid";
    sorting.numberSortingName = "tested";
    const QJsonArray before = XStruct::templateListToJson(project().TemplateList);

    struct Case
    {
        Kind kind;
        std::vector<int> separators; // of the test items
        int showType; // of the last item
        int coordinate; // of the last item
        bool handEye; // HandEyeTransFormEnable sent
        bool pixelToWorld; // PixelToWorldEnable sent
    };
    // The length of the separator list is also the number of items expected: three for the
    // compensation kinds, one for each source, and a single item for a measure or a sorting.
    // Separator 0 or 1 is what sets the two compensation kinds apart here.
    const Case cases[] = {
        { Kind::Compensation, { 0, 0, 0 }, 3, 0, false, true },
        { Kind::CompensationTransform, { 1, 1, 1 }, 3, 0, false, true },
        { Kind::Measure, { 0 }, 3, 2, false, false },
        { Kind::NumberSorting, { 0 }, 1, 0, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ASSERT_TRUE(page->sendTestOutputConfig(c.kind, data, sorting));
        // Fetching the request also clears the received ones, so each kind is checked against its
        // own.
        const QJsonObject content = nextSetRequest(*sensor);
        ASSERT_FALSE(content.isEmpty());
        EXPECT_EQ(content.value(QStringLiteral("CurrentTemplateId")).toString(), "{template-2}");
        const QJsonObject calibration = content.value(QStringLiteral("Calibration")).toObject();
        EXPECT_EQ(calibration.value(QStringLiteral("HandEyeTransFormEnable")).toBool(), c.handEye);
        EXPECT_EQ(calibration.value(QStringLiteral("PixelToWorldEnable")).toBool(), c.pixelToWorld);
        for (int t = 0; t < 2; ++t) {
            const QJsonObject element = firstElement(content, t);
            EXPECT_EQ(element.value(QStringLiteral("SrcRawData")).toString(), "");
            // The edits chose state 2 with two formats, yet a test run sends condition 1 with the
            // single state "All". The chosen output plays no part in it.
            EXPECT_EQ(element.value(QStringLiteral("OutputCondition")).toInt(), 1);
            const QJsonArray states = element.value(QStringLiteral("OutputFormatDataMzWithStateList")).toArray();
            ASSERT_EQ(states.size(), 1);
            const QJsonObject state = states[0].toObject();
            EXPECT_EQ(state.value(QStringLiteral("OutputState")).toString(), "All");
            const QJsonArray items = state.value(QStringLiteral("OutputFormatDataMzList")).toArray();
            ASSERT_EQ(items.size(), static_cast<int>(c.separators.size()));
            for (int i = 0; i < items.size(); ++i)
                EXPECT_EQ(items[i].toObject().value(QStringLiteral("SeperatorIndex")).toInt(), c.separators[i]);
            const QJsonObject last = items.last().toObject();
            EXPECT_EQ(last.value(QStringLiteral("FormatItemShowTypeIndex")).toInt(), c.showType);
            EXPECT_EQ(last.value(QStringLiteral("CoordinateIndex")).toInt(), c.coordinate);
            const QJsonArray sortings = element.value(QStringLiteral("NumberSortingList")).toArray();
            ASSERT_EQ(sortings.size(), 4);
            const bool sortingRun = c.kind == Kind::NumberSorting;
            // For the other kinds this checks that the tested sorting did not get into the list.
            EXPECT_EQ(sortings[2].toObject().value(QStringLiteral("NumberSortingName")).toString() == "tested",
                      sortingRun);
            EXPECT_EQ(element.value(QStringLiteral("EnabelNumberSorting")).toBool(), sortingRun);
            const bool measureRun = c.kind == Kind::Measure;
            EXPECT_EQ(element.value(QStringLiteral("HasMeasure")).toBool(), measureRun);
            const QJsonArray measures = element.value(QStringLiteral("Measures")).toArray();
            if (measureRun) {
                ASSERT_EQ(measures.size(), 1);
                EXPECT_EQ(measures[0].toObject().value(QStringLiteral("MeasureUuid")).toString(), "measure-uuid");
            }
            if (c.kind == Kind::Compensation || c.kind == Kind::CompensationTransform) {
                EXPECT_EQ(items[0].toObject().value(QStringLiteral("FormatUuid")).toString(), "source-0");
                EXPECT_EQ(items[2].toObject().value(QStringLiteral("FormatItemType")).toInt(), 12);
                EXPECT_EQ(element.value(QStringLiteral("CompensationDataList")).toArray().size(), 1);
            }
        }
    }
    EXPECT_EQ(XStruct::templateListToJson(project().TemplateList), before) << "a test never changes the project";

    // Refusals send nothing.
    om::NumberSortingData outside = sorting;
    // Four sortings exist, so 0 and 5 lie just outside the range on either side.
    for (int index : { 0, 5 }) {
        outside.index = index;
        EXPECT_FALSE(page->sendTestOutputConfig(Kind::NumberSorting, data, outside));
    }
    // Cut down in a copy, because the full data is used again below.
    om::FormatViewData twoSources = data;
    twoSources.compensationTransformData.compensationSourceDataItemList.resize(2);
    EXPECT_FALSE(page->sendTestOutputConfig(Kind::Compensation, twoSources, sorting));
    // One wait covers the three refusals. It runs for the full 1.5 seconds, since no request
    // arrives to end it early.
    EXPECT_TRUE(nextSetRequest(*sensor).isEmpty());

    // Without templates there is nothing to check the index against: the empty list is sent.
    project().TemplateList.clear();
    // The same index 5 was refused a moment ago. With the templates gone it is accepted, and the
    // request has no current template and an empty list.
    outside.index = 5;
    EXPECT_TRUE(page->sendTestOutputConfig(Kind::NumberSorting, data, outside));
    const QJsonObject empty = nextSetRequest(*sensor);
    EXPECT_EQ(empty.value(QStringLiteral("CurrentTemplateId")).toString(), "");
    EXPECT_TRUE(empty.value(QStringLiteral("TemplateList")).toArray().isEmpty());
}
