// The view of one output state and the builder of its expression text.
#pragma once

#include "outputmodel/shareditems.h"
#include "outputmodel/viewbase.h"

#include <memory>
#include <string>
#include <vector>

namespace dravel::om {

// Builds the expression text of a state, such as "S0,个数,Ax,Ay,个数,B"; holds no data.
class StateModel
{
public:
    std::string buildExpression(const std::string &stateId, const std::string &separator,
                                const StateViewData &data) const;
    std::string toolItemText(const std::string &separator, const ToolItem &item) const;
};

class StateView : public ViewBase<StateView, StateViewData>
{
public:
    StateView();

    StateViewData viewData() const;

    const std::string &stateId() const { return m_stateId; }
    void setStateId(const std::string &id) { m_stateId = id; }
    const std::string &stateName() const { return m_stateName; }
    void setStateName(const std::string &name) { m_stateName = name; }
    const std::string &separator() const { return m_separator; }
    void setSeparator(const std::string &separator) { m_separator = separator; }

    std::string expressionText() const;
    void selectCombineCondition(const std::string &name);
    void clearPostBlobs();
    // Row edits of the state editor; an index of no tool item changes nothing.
    void setToolLeft(int index, bool left);
    void setToolUsed(int index, bool used);
    void appendToolItem(const ToolItem &item);
    void removeToolItem(const std::string &name);
    void removeTotalTool(const std::string &name);
    void setTotalToolAttrs(const std::string &name, const std::vector<std::string> &attrs);
    // bound is 0 or 1; a name no total tool has changes nothing.
    void setTotalToolRange(const std::string &name, int bound, double value);
    void setDevices(const std::vector<DeviceTools> &devices);
    // The two device-tool operations work on the first device; callers call them only when there is one.
    void addDeviceTool(const ToolItem &item);
    void removeDeviceTool(const ToolItem &item);
    // Copies each item's output attributes into the first tool item of the same name.
    void mergeOutputAttrs(const std::vector<ToolItem> &items);

private:
    std::string m_stateId;
    std::string m_stateName;
    std::string m_separator;
    std::shared_ptr<StateModel> m_model; // shared by copies of the view
};

// Row operations of a state's tool item table; index is an existing row.
void setToolItemLeft(std::vector<ToolItem> &toolItems, int index, bool left);
void setToolItemUsed(std::vector<ToolItem> &toolItems, int index, bool used);

} // namespace dravel::om
