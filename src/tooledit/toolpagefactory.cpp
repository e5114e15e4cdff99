// The table of tool parameter pages by tool type, which the pages' own libraries fill.
#include "tooledit/toolpagefactory.h"

namespace {

// Keeps one process-wide map from tool type to page creator; the registerPage overloads all edit
// it, and creators without a parent argument are wrapped to fit.
QMap<int, ToolPageFactory::Creator> &table()
{
    // Built on first use, so a registration made during static initialisation already finds the
    // map.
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

void ToolPageFactory::registerPage(int toolType, UnparentedCreator creator)
{
    if (!creator) {
        table().remove(toolType);
        return;
    }
    registerPage(
        toolType,
        Creator([creator = std::move(creator)](std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                               IToolImagePage *imagePage, QWidget *) {
            // The parent is dropped here.
            return creator(std::move(config), std::move(link), imagePage);
        }));
}

void ToolPageFactory::registerPage(int toolType, std::nullptr_t)
{
    table().remove(toolType);
}

QMap<int, ToolPageFactory::Creator> ToolPageFactory::creators()
{
    // Returns a copy, which later registrations do not change.
    return table();
}
