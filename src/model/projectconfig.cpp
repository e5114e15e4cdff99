// Finding a template's tools and one tool of a template in a project.
#include "model/projectconfig.h"

namespace {

// One walk for both forms. The writable form goes through the non-const containers, so that a list shared with
// another copy of the project is detached before a caller writes into it.
template<typename Project>
auto toolsIn(Project &project, const QString &templateUuid)
    -> decltype(&project.TemplateList[0].ElementList[0].ToolDataList)
{
    for (auto &templ : project.TemplateList) {
        if (templ.Uuid == templateUuid && !templ.ElementList.isEmpty())
            return &templ.ElementList.first().ToolDataList;
    }
    return nullptr;
}

template<typename Project>
auto toolIn(Project &project, const QString &templateUuid, const QString &toolUuid)
    -> decltype(&project.TemplateList[0].ElementList[0].ToolDataList[0])
{
    auto *tools = toolsIn(project, templateUuid);
    if (!tools)
        return nullptr;
    for (auto &tool : *tools) {
        if (tool.Uuid == toolUuid)
            return &tool;
    }
    return nullptr;
}

} // namespace

XStruct::ToolDataList *ProjectConfig::toolsOf(const QString &templateUuid)
{
    return toolsIn(*this, templateUuid);
}

const XStruct::ToolDataList *ProjectConfig::toolsOf(const QString &templateUuid) const
{
    return toolsIn(*this, templateUuid);
}

XStruct::ToolData *ProjectConfig::findTool(const QString &templateUuid, const QString &toolUuid)
{
    return toolIn(*this, templateUuid, toolUuid);
}

const XStruct::ToolData *ProjectConfig::findTool(const QString &templateUuid, const QString &toolUuid) const
{
    return toolIn(*this, templateUuid, toolUuid);
}
