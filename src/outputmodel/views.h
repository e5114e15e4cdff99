// The view classes of the output configuration's records and the pool of output state ids.
#pragma once

#include "outputmodel/formatviewdata.h"
#include "outputmodel/viewbase.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace dravel::om {

class GroupView : public ViewBase<GroupView, GroupData>
{
};

class DeviceView : public ViewBase<DeviceView, DeviceData>
{
public:
    // A new measure is named with the prefix and the first number below the limit not yet in use.
    static constexpr int measureLimit = 100;
    static constexpr const char *measureNamePrefix = "测量";
};

class ExtensionToolView : public ViewBase<ExtensionToolView, ExtensionToolData>
{
};

class CustomLogicView : public ViewBase<CustomLogicView, CustomLogicData>
{
};

class ImageRenameView : public ViewBase<ImageRenameView, ImageRenameData>
{
};

class OutputFormatView : public ViewBase<OutputFormatView, OutputFormatData>
{
};

class CompensationView : public ViewBase<CompensationView, CompensationViewData>
{
};

// The ten output state ids "S0" to "S9", each with a slot that starts at -1.
class FormatModel
{
public:
    static constexpr int stateLimit = 10;

    FormatModel();
    // The first id in pool order that no state item uses; empty when all ten are in use.
    std::string nextFreeStateId(const std::vector<StateItem> &stateItems) const;

private:
    std::array<std::pair<std::string, int>, stateLimit> m_stateIds;
};

} // namespace dravel::om
