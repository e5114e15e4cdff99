// The restore copy as the sensor gets it back when editing ends: without its bulky picture data.
#include "workspace/restorecopy.h"

ProjectConfig trimmedRestoreCopy(ProjectConfig project)
{
    project.Calibration.HandEyeTransFormFileRaw.clear();
    for (XStruct::TemplateData &templateData : project.TemplateList) {
        if (templateData.ElementList.isEmpty())
            continue;
        XStruct::ElementData &first = templateData.ElementList.first();
        first.SrcRawData.clear();
        for (XStruct::ToolData &tool : first.ToolDataList)
            tool.PatternRawData.clear();
    }
    return project;
}
