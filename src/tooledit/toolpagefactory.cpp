// The table of tool parameter pages by tool type, which the pages' own libraries fill.
#include "tooledit/toolpagefactory.h"

namespace {

QMap<int, ToolPageFactory::Creator> &table()
{
    static QMap<int, ToolPageFactory::Creator> creators;
    return creators;
}

} // namespace

void ToolPageFactory::registerPage(int toolType, Creator creator)
{
    if (creator)
        table().insert(toolType, std::move(creator));
    else
        table().remove(toolType);
}

QMap<int, ToolPageFactory::Creator> ToolPageFactory::creators()
{
    return table();
}
