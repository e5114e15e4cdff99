// Over-long lists in a configuration reply: each is refused whole, the record keeps its default and a
// list at the limit is still read.
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/listlimits.h"
#include "model/roidata_json.h"
#include "model/templatelist_json.h"

#include <QFile>
#include <QJsonArray>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Builds configuration replies with lists of a chosen length and checks that a list at its limit
// is read, while one entry more empties the whole list instead of cutting it short. The helpers
// here nest tools, elements and templates into a project and put it into a reply, which ConfigData
// then loads. Other tests call the element and ROI readers directly. The limits on tools also
// depend on the settings held by the shared CommonData, so the test that raises them puts the
// defaults back.
QJsonArray repeated(const QJsonValue &entry, int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(entry);
    return list;
}

// A project of templates × elements × tools, every tool an empty object.
QJsonObject projectOf(int templates, int elements, int tools)
{
    // The project gets templates x elements x tools in total: projectOf(16, 1, 16) holds 256
    // tools, though no element has more than 16.
    const QJsonObject element { { "ToolDataList", repeated(QJsonObject(), tools) } };
    const QJsonObject templ { { "Uuid", "{t}" }, { "ElementList", repeated(element, elements) } };
    return QJsonObject { { "Uuid", "{p}" }, { "Name", "p" }, { "TemplateList", repeated(templ, templates) } };
}

// A reply with indexEntries numbered projects in its list, and the default project on top when defaultListed.
QJsonObject reply(const QJsonObject &project, int indexEntries, bool defaultListed = false)
{
    QJsonArray index;
    // The default project comes on top of indexEntries, so a reply can carry one entry more than
    // the limit on numbered projects.
    if (defaultListed)
        index.append(QJsonObject { { "Uuid", "Default" }, { "SerialNumber", -1 } });
    // Uuids must differ because the list keeps each one once. Serial numbers start again at 0
    // after 199, which costs no entry.
    for (int i = 0; i < indexEntries; ++i)
        index.append(QJsonObject { { "Uuid", QStringLiteral("{u%1}").arg(i) }, { "SerialNumber", i % 200 } });
    return QJsonObject { { "CurrentProjectId", "{p}" },
                         { "CurrentProjectConfig", project },
                         { "ProjectIndexList", index } };
}

// Adds up the tools over all templates and elements, since the limit applies to the project and
// not to a single element.
int toolCount(const ProjectConfig &project)
{
    int tools = 0;
    for (const XStruct::TemplateData &templ : project.TemplateList)
        for (const XStruct::ElementData &element : templ.ElementList)
            tools += element.ToolDataList.size();
    return tools;
}

TEST(ListLimits, aListOverItsLimitIsRefusedWholeAndOneAtItIsRead)
{
    registerProjectMetaTypes();
    // The last three columns are the counts expected after loading. The project and the project
    // list are refused separately: too many projects empty the list but leave the project
    // readable, and a project over a limit still leaves its one list entry. The default project is
    // not counted: beside it MaxProjectNumber entries are accepted and one more is refused. With
    // 17 templates of 16 tools the sum is 272, too many although each template alone would fit.
    const struct
    {
        const char *what;
        QJsonObject reply;
        int templates;
        int tools;
        int indexEntries;
    } cases[] = {
        { "at every limit, the default project listed on top",
          reply(projectOf(16, 1, 16), XStruct::MaxProjectNumber, true), 16, 256, XStruct::MaxProjectNumber },
        { "one project too many", reply(projectOf(1, 1, 1), XStruct::MaxProjectNumber + 1), 1, 1, 0 },
        { "one project too many beside the default", reply(projectOf(1, 1, 1), XStruct::MaxProjectNumber + 1, true), 1,
          1, 0 },
        { "one tool too many in the project", reply(projectOf(1, 1, XStruct::MaxToolsPerProject + 1), 1), 0, 0, 1 },
        { "tools spread over templates", reply(projectOf(17, 1, 16), 1), 0, 0, 1 },
        { "too many elements", reply(projectOf(1, XStruct::MaxElementsPerTemplate + 1, 0), 1), 0, 0, 1 },
        { "too many templates", reply(projectOf(XStruct::MaxTemplatesPerProject + 1, 1, 0), 1), 0, 0, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new ConfigData for each row, so an empty list comes from the refusal and not from an
        // earlier load.
        ConfigData config(QStringLiteral("192.0.2.11"));
        config.loadData(c.reply);
        EXPECT_EQ(config.currentProjectConfig().TemplateList.size(), c.templates);
        EXPECT_EQ(toolCount(config.currentProjectConfig()), c.tools);
        // the list keeps unique uuids; serial numbers repeat past 200
        EXPECT_EQ(config.getProjectIndexList().size(), c.indexEntries);
    }
}

// The lists refused while the current project is read stay named with the project until a project is read whole,
// so that a save is refused for that project only.
TEST(ListLimits, theRefusedListsOfTheCurrentProjectAreNamedUntilAProjectIsReadWhole)
{
    registerProjectMetaTypes();
    // One object takes all the replies in turn, because the test is about what each load leaves
    // for the next.
    ConfigData config(QStringLiteral("192.0.2.11"));
    config.loadData(reply(projectOf(1, XStruct::MaxElementsPerTemplate + 1, 0), 1));
    // The entry gives the list's name, the length found and the limit, in that order.
    EXPECT_EQ(config.unreadLists(),
              QStringList { QStringLiteral("ElementList (%1 > %2)")
                                .arg(XStruct::MaxElementsPerTemplate + 1)
                                .arg(XStruct::MaxElementsPerTemplate) });
    config.loadData(reply(projectOf(1, 1, XStruct::MaxToolsPerProject + 1), 1));
    // The ElementList entry of the load before is gone: reading a project starts a new record of
    // refusals and does not add to the old one.
    EXPECT_EQ(config.unreadLists(),
              QStringList { QStringLiteral("TemplateList: ToolDataList (%1 > %2)")
                                .arg(XStruct::MaxToolsPerProject + 1)
                                .arg(XStruct::MaxToolsPerProject) });
    config.loadData(reply(projectOf(1, 1, 3), 1));
    EXPECT_TRUE(config.unreadLists().isEmpty());
    // The project list is named on its own: it is not part of the project.
    config.loadData(reply(projectOf(1, 1, 3), XStruct::MaxProjectNumber + 1));
    // The project was read whole, so the refused project list must not show up here, or it would
    // block saving a project that is complete.
    EXPECT_TRUE(config.unreadLists().isEmpty());
    EXPECT_EQ(config.unreadProjectList(),
              QStringList { QStringLiteral("ProjectIndexList (%1 > %2)")
                                .arg(XStruct::MaxProjectNumber + 1)
                                .arg(XStruct::MaxProjectNumber) });
    // A project list within its limit clears the entry again.
    config.loadData(reply(projectOf(1, 1, 3), 1));
    EXPECT_TRUE(config.unreadProjectList().isEmpty());
    // A refusal outside a project read is logged only.
    bool changed = false;
    // Calls the ROI reader with no project being read. The unread lists were empty before, so an
    // entry found below could only come from this call.
    XStruct::roiDataListFromJson(repeated(QJsonObject(), XStruct::MaxRoisPerTool + 1), changed);
    EXPECT_TRUE(config.unreadLists().isEmpty());
}

// A settings file that lets the tool page add more tools than the fixed bound raises the project's limit with it,
// and with it that of a custom logic, whose rows hold every tool.
TEST(ListLimits, aRaisedToolLimitOfTheSettingsRaisesTheProjectsAndTheLogicsLimits)
{
    registerProjectMetaTypes();
    // Read before the settings change, because this limit moves with the tool limit. The test then
    // checks that it grows by the same 44 and needs no fixed number.
    const int fixedLogicLimit = XStruct::maxLogicTools();
    EXPECT_EQ(XStruct::maxToolsPerProject(), XStruct::MaxToolsPerProject);
    const int raised = XStruct::MaxToolsPerProject + 44;
    {
        // The inner block closes the file before load() reads it; otherwise the text could still
        // sit in the write buffer.
        QFile file(CommonData::settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral(R"({"Others": {"ToolMaxNumber": %1}})").arg(raised).toUtf8());
    }
    // Loads the file into the shared instance, and from here on both limits follow the raised
    // value.
    CommonData::instance().load();
    EXPECT_EQ(XStruct::maxToolsPerProject(), raised);
    EXPECT_EQ(XStruct::maxLogicTools(), fixedLogicLimit + 44);
    // Goes through the raised limit and one above it: the first must give all tools, the second
    // none.
    for (const int extra : { 0, 1 }) {
        SCOPED_TRACE(extra);
        ConfigData config(QStringLiteral("192.0.2.11"));
        config.loadData(reply(projectOf(1, 1, raised + extra), 1));
        EXPECT_EQ(toolCount(config.currentProjectConfig()), extra ? 0 : raised);
    }
    // The instance outlives this test. Without the reset and the removal of the file, later tests
    // would meet the raised limit, and those that build MaxToolsPerProject + 1 tools would no
    // longer see a refusal.
    CommonData::instance().resetToDefaults();
    QFile::remove(CommonData::settingsFilePath());
}

TEST(ListLimits, aToolWithTooManyRoisKeepsAnEmptyRoiList)
{
    bool changed = false;
    const QJsonObject roi { { "Shape", 0 } };
    // Exactly at the limit the list is read whole, which shows that the refusal below is due to
    // the one extra entry.
    EXPECT_EQ(XStruct::roiDataListFromJson(repeated(roi, XStruct::MaxRoisPerTool), changed).size(),
              XStruct::MaxRoisPerTool);
    EXPECT_TRUE(XStruct::roiDataListFromJson(repeated(roi, XStruct::MaxRoisPerTool + 1), changed).isEmpty());
}

// The lists inside one element and its tool, each read through the element reader: a list at its limit is read
// whole; one entry more is refused whole and the list keeps its default, while the rest of the element is read.
TEST(ListLimits, everyListOfAnElementIsReadAtItsLimitAndRefusedOneOver)
{
    using XStruct::ElementData;
    // Wraps a list into an element with one tool, under the given key of its OCR data, so the
    // three OCR rows differ only in that key. The rows capture this helper by reference, so it has
    // to be declared before the table and live as long as it.
    const auto tool = [](const char *ocrKey, const QJsonArray &list) {
        return QJsonObject { { "ToolDataList",
                               QJsonArray { QJsonObject { { "OcrData", QJsonObject { { ocrKey, list } } } } } } };
    };
    // value(0) gives a default tool when the list is empty, so a missing tool shows as a count of
    // 0 and not as an access out of range.
    const auto toolOcr = [](const ElementData &e) { return e.ToolDataList.value(0).ocrData; };
    const struct
    {
        const char *what;
        int limit;
        // Places the list under test at its spot inside an element; count below takes the length
        // back from the same spot after reading.
        std::function<QJsonObject(const QJsonArray &)> element;
        std::function<int(const ElementData &)> count;
    } cases[] = {
        { "measurements", XStruct::MaxMeasures,
          [](const QJsonArray &l) {
              return QJsonObject { { "Measures", l } };
          },
          [](const ElementData &e) { return e.Measures.size(); } },
        { "status tools", XStruct::MaxStatusTools,
          [](const QJsonArray &l) {
              return QJsonObject { { "StatusToolList", l } };
          },
          [](const ElementData &e) { return e.StatusToolList.size(); } },
        { "output format items", XStruct::MaxOutputFormatItems,
          [](const QJsonArray &l) {
              return QJsonObject { { "OutputFormatList", l } };
          },
          [](const ElementData &e) { return e.OutputFormatList.size(); } },
        { "output states", XStruct::MaxOutputStates,
          [](const QJsonArray &l) {
              return QJsonObject { { "OutputFormatDataMzWithStateList", l } };
          },
          [](const ElementData &e) { return e.OutputFormatDataMzWithStateList.size(); } },
        { "one state's format items", XStruct::MaxOutputFormatItems,
          [](const QJsonArray &l) {
              // The outer list has a single entry here, well within its own limit, so only the
              // inner list can be refused.
              return QJsonObject { { "OutputFormatDataMzWithStateList",
                                     QJsonArray { QJsonObject { { "OutputFormatDataMzList", l } } } } };
          },
          [](const ElementData &e) {
              return e.OutputFormatDataMzWithStateList.value(0).OutputFormatDataMzList.size();
          } },
        { "picture name parts", XStruct::MaxImageRenameParts,
          [](const QJsonArray &l) {
              return QJsonObject { { "ImageRenameFormatList", l } };
          },
          [](const ElementData &e) { return e.ImageRenameFormatList.size(); } },
        { "tools of a custom logic", XStruct::maxLogicTools(),
          [](const QJsonArray &l) {
              // This limit comes from a function because it follows the tool setting. It is read
              // when the table is built, so the settings must be back at their defaults or stay
              // the same until the rows have run.
              return QJsonObject { { "CustomLogicalList", QJsonArray { QJsonObject { { "AssociateTools", l } } } } };
          },
          [](const ElementData &e) { return e.CustomLogicalList[0].AssociateTools.size(); } },
        { "sources of a number sorting", XStruct::MaxSortSources,
          [](const QJsonArray &l) {
              return QJsonObject { { "NumberSortingList", QJsonArray { QJsonObject { { "SourceList", l } } } } };
          },
          [](const ElementData &e) { return e.NumberSortingList[0].SourceList.size(); } },
        { "judged text lines", XStruct::MaxOcrJudgmentLines,
          [&](const QJsonArray &l) { return tool("JudgmentParamList", l); },
          [&](const ElementData &e) { return toolOcr(e).JudgmentParamList.size(); } },
        { "character boxes", XStruct::MaxOcrCharacterBoxes,
          [&](const QJsonArray &l) { return tool("TempleateInfoList", l); },
          [&](const ElementData &e) { return toolOcr(e).TempleateInfoList.size(); } },
        { "sample files", XStruct::MaxOcrSampleFiles, [&](const QJsonArray &l) { return tool("FileInfoList", l); },
          [&](const ElementData &e) { return toolOcr(e).FileInfoList.size(); } },
        { "polygon vertices", XStruct::MaxPolygonPoints,
          [](const QJsonArray &l) {
              // The vertices sit inside a ROI of a tool, so the limit has to be applied two lists
              // further down than for the element's own lists.
              const QJsonObject roi { { "Shape", 3 }, { "Polygons", l } };
              return QJsonObject { { "ToolDataList",
                                     QJsonArray { QJsonObject { { "RoiDataList", QJsonArray { roi } } } } } };
          },
          [](const ElementData &e) { return e.ToolDataList.value(0).RoiDataList.value(0).polygon.size(); } },
    };
    // The same object fills the list of every row. Only the number of entries is checked, not what
    // the readers make of their content.
    const QJsonObject entry { { "PointX", 1.0 }, { "PointY", 2.0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const int extra : { 0, 1 }) {
            QJsonObject object = c.element(repeated(entry, c.limit + extra));
            // A value outside the list: it must arrive in both passes, which shows that a refused
            // list does not stop the reading of the element.
            object.insert("ImgWidth", 640);
            bool changed = false;
            const ElementData element = XStruct::elementFromJson(object, changed);
            // One entry over must give 0 and not the limit. A shortened list would look complete,
            // and the entries cut off would go unnoticed.
            EXPECT_EQ(c.count(element), extra ? 0 : c.limit) << "with " << extra << " over the limit";
            EXPECT_EQ(element.ImgWidth, 640);
        }
    }
}

} // namespace
