// What a tool page works with: the device model, the link, the image page and the device workspace.
#pragma once

#include <memory>

class CommuniManager;
class ConfigData;
class IToolEditWorkspace;
class IToolImagePage;

struct ToolPageContext
{
    std::shared_ptr<ConfigData> config;
    std::shared_ptr<CommuniManager> link;
    IToolImagePage *imagePage = nullptr; // not owned
    // For toasts and the main page's OK tips (not owned); null until the host hands it over.
    IToolEditWorkspace *workspace = nullptr;
};
