// Finding a template's tools and one of its tools in a project: missing templates, empty ones, several of each.
#include "model/projectconfig.h"

#include <gtest/gtest.h>

namespace {

XStruct::ToolData tool(const QString &uuid, const QString &name)
{
    XStruct::ToolData record;
    record.Uuid = uuid;
    record.Name = name;
    return record;
}

XStruct::ElementData element(const XStruct::ToolDataList &tools)
{
    XStruct::ElementData data;
    data.ToolDataList = tools;
    return data;
}

XStruct::TemplateData templ(const QString &uuid, const XStruct::ElementDataList &elements)
{
    XStruct::TemplateData data;
    data.Uuid = uuid;
    data.ElementList = elements;
    return data;
}

// T1 holds a and b in its first element and c in its second; T2 has no element; a first copy of T3 has none either,
// the second holds d; T4's only element has no tools.
ProjectConfig project()
{
    ProjectConfig config;
    config.TemplateList = {
        templ("T1", { element({ tool("a", "a1"), tool("b", "b1") }), element({ tool("c", "c1") }) }),
        templ("T2", {}),
        templ("T3", {}),
        templ("T3", { element({ tool("d", "d1") }) }),
        templ("T4", { element({}) }),
    };
    return config;
}

TEST(ProjectConfigTools, aTemplatesToolsAreThoseOfItsFirstElementAndOneToolIsFoundAmongThem)
{
    struct Case
    {
        const char *templateUuid;
        const char *toolUuid;
        int toolCount; // -1: no tool list
        const char *foundName; // nullptr: no tool
    };
    const Case cases[] = {
        { "T1", "a", 2, "a1" },     { "T1", "b", 2, "b1" },
        { "T1", "c", 2, nullptr }, // the second element holds no tools of the template
        { "T2", "a", -1, nullptr }, // no element
        { "T3", "d", 1, "d1" }, // the copy without elements is passed over
        { "T4", "a", 0, nullptr }, // an element without tools
        { "T9", "a", -1, nullptr }, // no such template
        { "", "", -1, nullptr },    { "T1", "", 2, nullptr },
    };
    const ProjectConfig config = project();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.templateUuid) + "/" + c.toolUuid);
        const XStruct::ToolDataList *tools = config.toolsOf(c.templateUuid);
        EXPECT_EQ(tools ? tools->size() : -1, c.toolCount);
        const XStruct::ToolData *found = config.findTool(c.templateUuid, c.toolUuid);
        ASSERT_EQ(found != nullptr, c.foundName != nullptr);
        if (found) {
            EXPECT_EQ(found->Name, c.foundName);
        }

        ProjectConfig writable = config;
        EXPECT_EQ(writable.toolsOf(c.templateUuid) != nullptr, tools != nullptr);
        EXPECT_EQ(writable.findTool(c.templateUuid, c.toolUuid) != nullptr, found != nullptr);
    }
}

TEST(ProjectConfigTools, writingThroughTheWritableFormsChangesOnlyThatProject)
{
    const ProjectConfig original = project();
    ProjectConfig copy = original; // shares every list with the original until written
    copy.findTool("T1", "b")->Name = "renamed";
    copy.toolsOf("T3")->append(tool("e", "e1"));

    EXPECT_EQ(copy.findTool("T1", "b")->Name, "renamed");
    EXPECT_EQ(copy.toolsOf("T3")->size(), 2);
    EXPECT_EQ(original.findTool("T1", "b")->Name, "b1");
    EXPECT_EQ(original.toolsOf("T3")->size(), 1);
    EXPECT_EQ(original.findTool("T3", "e"), nullptr);
}

} // namespace
