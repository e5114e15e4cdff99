// The table of tool parameter pages by tool type, which the pages' own libraries fill.
#pragma once

#include <QMap>

#include <functional>
#include <memory>

#include <cstddef>

class CommuniManager;
class ConfigData;
class IToolImagePage;
class QWidget;
class ToolWidget;

class ToolPageFactory
{
public:
    // Makes a page inside parent, the widget that shows it: a page made elsewhere and moved there has its whole
    // style worked out again.
    using Creator = std::function<std::shared_ptr<ToolWidget>(
        std::shared_ptr<ConfigData>, std::shared_ptr<CommuniManager>, IToolImagePage *, QWidget *parent)>;
    // Makes a page without a parent; the host moves it into place.
    using UnparentedCreator = std::function<std::shared_ptr<ToolWidget>(
        std::shared_ptr<ConfigData>, std::shared_ptr<CommuniManager>, IToolImagePage *)>;

    // Registers the page of a tool type, replacing an earlier one; an empty creator (or {}) removes it.
    // GUI thread, before the tool edit hosts are made.
    static void registerPage(int toolType, Creator creator);
    static void registerPage(int toolType, UnparentedCreator creator);
    static void registerPage(int toolType, std::nullptr_t);
    // The tool types that have a page, ascending, with their creators.
    static QMap<int, Creator> creators();
};
