// The view of one output state and the builder of its expression text.
#include "outputmodel/stateview.h"

#include "outputmodel/optionlist.h"

#include "core/logger.h"

#include <QCoreApplication>

#include <algorithm>

namespace dravel::om {

namespace {

// Finds and edits the rows of one state's record by name or index, and turns that record into an
// expression string. StateView owns the record and hands it to the stateless StateModel, which
// appends one piece per entry of totalTools. The name helpers work on the first match and treat a
// missing name as nothing to do. The row edits change toolItems, while the expression reads
// totalTools, so they do not alter the text by themselves.
template<class List> typename List::iterator findByName(List &list, const std::string &name)
{
    return std::find_if(list.begin(), list.end(), [&](const auto &entry) { return entry.name == name; });
}

template<class List> void eraseFirstByName(List &list, const std::string &name)
{
    const auto it = findByName(list, name);
    // Erasing the end iterator is undefined, so an unknown name has to stop here.
    if (it != list.end())
        list.erase(it);
}

} // namespace

std::string StateModel::buildExpression(const std::string &stateId, const std::string &separator,
                                        const StateViewData &data) const
{
    std::string expression = stateId;
    // With hasPost set, the tools are left out and the text is the bare state id.
    if (data.hasPost)
        return expression;
    for (const ToolItem &item : data.totalTools)
        expression += toolItemText(separator, item);
    return expression;
}

// Every non-empty piece starts with the separator, so buildExpression can append pieces without
// checking which comes first. With separator ",", a left item "A" with "x" and "y" checked gives
// ",Ax,Ay", and the label in front makes it ",个数,Ax,Ay". The label passes through translate(), so
// an installed translator can change it.
std::string StateModel::toolItemText(const std::string &separator, const ToolItem &item) const
{
    if (!item.used)
        return {};
    std::string text;
    if (item.left) {
        for (const CheckedItem &attr : item.outputAttrs)
            if (attr.checked)
                text += separator + item.name + attr.text;
    } else {
        text = separator + item.name;
    }
    // A left item with no checked attribute ends here, so no label appears without a name after
    // it.
    if (text.empty())
        return text;
    return separator + QCoreApplication::translate("dravel::om::StateModel", "个数").toStdString() + text;
}

// expressionText() dereferences m_model without a test, so the model is created with the view.
StateView::StateView()
    : m_model(std::make_shared<StateModel>())
{ }

// Hides the non-virtual base method; a call through ViewBase skips the second log line. The result
// is a copy, so changing it leaves the view's record as it was.
StateViewData StateView::viewData() const
{
    StateViewData data = ViewBase::viewData();
    QLOG_DEBUG() << "m_viewData addr:" << static_cast<const void *>(&m_viewData) << "\n";
    return data;
}

std::string StateView::expressionText() const
{
    return m_model->buildExpression(m_stateId, m_separator, m_viewData);
}

void StateView::selectCombineCondition(const std::string &name)
{
    setCheckedByName(m_viewData.combinCondition, name, false);
}

void StateView::clearPostBlobs()
{
    m_viewData.postBlobs.clear();
}

void StateView::setToolLeft(int index, bool left)
{
    setToolItemLeft(m_viewData.toolItems, index, left);
}

void StateView::setToolUsed(int index, bool used)
{
    setToolItemUsed(m_viewData.toolItems, index, used);
}

void StateView::appendToolItem(const ToolItem &item)
{
    m_viewData.toolItems.push_back(item);
}

void StateView::removeToolItem(const std::string &name)
{
    eraseFirstByName(m_viewData.toolItems, name);
}

void StateView::removeTotalTool(const std::string &name)
{
    eraseFirstByName(m_viewData.totalTools, name);
}

void StateView::setTotalToolAttrs(const std::string &name, const std::vector<std::string> &attrs)
{
    const auto it = findByName(m_viewData.totalTools, name);
    if (it != m_viewData.totalTools.end())
        setCheckedNames(it->outputAttrs, attrs);
}

void StateView::setTotalToolRange(const std::string &name, int bound, double value)
{
    const auto it = findByName(m_viewData.totalTools, name);
    // The bound is tested before the cast, because -1 as size_t would become a huge index.
    if (it != m_viewData.totalTools.end() && (bound == 0 || bound == 1))
        it->range[static_cast<size_t>(bound)] = value;
}

void StateView::setDevices(const std::vector<DeviceTools> &devices)
{
    m_viewData.devices = devices;
}

void StateView::addDeviceTool(const ToolItem &item)
{
    // front() on an empty vector is undefined; without a device the tool is dropped.
    if (!m_viewData.devices.empty())
        m_viewData.devices.front().tools.push_back(item);
}

void StateView::removeDeviceTool(const ToolItem &item)
{
    if (!m_viewData.devices.empty())
        eraseFirstByName(m_viewData.devices.front().tools, item.name);
}

void StateView::mergeOutputAttrs(const std::vector<ToolItem> &items)
{
    // If two items share a name, both write to the same tool item and the later one's attributes
    // stay.
    for (const ToolItem &item : items) {
        const auto it = findByName(m_viewData.toolItems, item.name);
        if (it != m_viewData.toolItems.end())
            it->outputAttrs = item.outputAttrs;
    }
}

void setToolItemLeft(std::vector<ToolItem> &toolItems, int index, bool left)
{
    // The test for a negative index comes first, since the cast to size_t would turn it into a
    // large one.
    if (index >= 0 && index < static_cast<int>(toolItems.size()))
        toolItems[static_cast<size_t>(index)].left = left;
}

void setToolItemUsed(std::vector<ToolItem> &toolItems, int index, bool used)
{
    if (index >= 0 && index < static_cast<int>(toolItems.size()))
        toolItems[static_cast<size_t>(index)].used = used;
}

} // namespace dravel::om
