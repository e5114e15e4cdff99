// Over-long lists in a configuration reply: each is refused whole, the record keeps its default and a
// list at the limit is still read.
#include "model/configdata.h"
#include "model/listlimits.h"
#include "model/roidata_json.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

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
    const QJsonObject element { { "ToolDataList", repeated(QJsonObject(), tools) } };
    const QJsonObject templ { { "Uuid", "{t}" }, { "ElementList", repeated(element, elements) } };
    return QJsonObject { { "Uuid", "{p}" }, { "Name", "p" }, { "TemplateList", repeated(templ, templates) } };
}

QJsonObject reply(const QJsonObject &project, int indexEntries)
{
    QJsonArray index;
    for (int i = 0; i < indexEntries; ++i)
        index.append(QJsonObject { { "Uuid", QStringLiteral("{u%1}").arg(i) }, { "SerialNumber", i % 200 } });
    return QJsonObject { { "CurrentProjectId", "{p}" },
                         { "CurrentProjectConfig", project },
                         { "ProjectIndexList", index } };
}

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
    const struct
    {
        const char *what;
        QJsonObject reply;
        int templates;
        int tools;
        int indexEntries;
    } cases[] = {
        { "at every limit", reply(projectOf(16, 1, 16), XStruct::MaxProjectEntries), 16, 256,
          XStruct::MaxProjectEntries },
        { "one project too many", reply(projectOf(1, 1, 1), XStruct::MaxProjectEntries + 1), 1, 1, 0 },
        { "one tool too many in the project", reply(projectOf(1, 1, XStruct::MaxToolsPerProject + 1), 1), 0, 0, 1 },
        { "tools spread over templates", reply(projectOf(17, 1, 16), 1), 0, 0, 1 },
        { "too many elements", reply(projectOf(1, XStruct::MaxElementsPerTemplate + 1, 0), 1), 0, 0, 1 },
        { "too many templates", reply(projectOf(XStruct::MaxTemplatesPerProject + 1, 1, 0), 1), 0, 0, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ConfigData config(QStringLiteral("192.0.2.11"));
        config.loadData(c.reply);
        EXPECT_EQ(config.currentProjectConfig().TemplateList.size(), c.templates);
        EXPECT_EQ(toolCount(config.currentProjectConfig()), c.tools);
        // the list keeps unique uuids; serial numbers repeat past 200
        EXPECT_EQ(config.getProjectIndexList().size(), c.indexEntries);
    }
}

TEST(ListLimits, aToolWithTooManyRoisKeepsAnEmptyRoiList)
{
    bool changed = false;
    const QJsonObject roi { { "Shape", 0 } };
    EXPECT_EQ(XStruct::roiDataListFromJson(repeated(roi, XStruct::MaxRoisPerTool), changed).size(),
              XStruct::MaxRoisPerTool);
    EXPECT_TRUE(XStruct::roiDataListFromJson(repeated(roi, XStruct::MaxRoisPerTool + 1), changed).isEmpty());
}

} // namespace
