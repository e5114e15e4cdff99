// The table of tool parameter pages by tool type, which the pages' own libraries fill.
#pragma once

#include <QMap>

#include <functional>
#include <memory>

class CommuniManager;
class ConfigData;
class IToolImagePage;
class ToolWidget;

class ToolPageFactory
{
public:
    using Creator = std::function<std::shared_ptr<ToolWidget>(std::shared_ptr<ConfigData>,
                                                              std::shared_ptr<CommuniManager>, IToolImagePage *)>;

    // Registers the page of a tool type, replacing an earlier one; an empty creator removes it.
    // GUI thread, before the tool edit hosts are made.
    static void registerPage(int toolType, Creator creator);
    // The tool types that have a page, ascending, with their creators.
    static QMap<int, Creator> creators();
};
