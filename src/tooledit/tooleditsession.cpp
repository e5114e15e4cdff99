// The edit of one tool on the working project: its record there, the value it opened with and the one last stored.
#include "tooledit/tooleditsession.h"

#include "model/configdata.h"
#include "model/tooldata_json.h"

// Keeps the identity of the tool being edited and copies of its record at set moments, while the
// live record stays in the working project. Lookups go by the two uuids each time, so no pointer
// into the project is kept between calls. begin() takes the opening copy, apply() stores and
// remembers, cancel() goes back to the opening copy, and end() clears everything. An opening copy
// with an empty Uuid is what makes the tool a new one.
ToolEditSession::ToolEditSession(std::shared_ptr<ConfigData> config)
    : m_config(std::move(config))
{ }

void ToolEditSession::begin(const QString &templateUuid, const QString &toolUuid)
{
    m_templateUuid = templateUuid;
    m_toolUuid = toolUuid;
    // edited() searches by the two members, so they have to be set before this call.
    const XStruct::ToolData *stored = edited();
    begin(templateUuid, toolUuid, stored ? *stored : XStruct::ToolData());
}

void ToolEditSession::begin(const QString &templateUuid, const QString &toolUuid, const XStruct::ToolData &opening)
{
    m_active = true;
    m_templateUuid = templateUuid;
    m_toolUuid = toolUuid;
    m_opening = opening;
    m_applied = opening;
    m_subEditStart = XStruct::ToolData();
    m_heldThroughLoss.reset();
}

void ToolEditSession::end()
{
    m_active = false;
    m_templateUuid.clear();
    m_toolUuid.clear();
    m_opening = XStruct::ToolData();
    m_applied = XStruct::ToolData();
    m_subEditStart = XStruct::ToolData();
    m_heldThroughLoss.reset();
}

bool ToolEditSession::isFor(const QString &templateUuid, const QString &toolUuid) const
{
    return m_active && m_templateUuid == templateUuid && m_toolUuid == toolUuid;
}

XStruct::ToolDataList *ToolEditSession::tools()
{
    return m_config ? m_config->currentProjectConfig().toolsOf(m_templateUuid) : nullptr;
}

const XStruct::ToolDataList *ToolEditSession::tools() const
{
    if (!m_config)
        return nullptr;
    const ProjectConfig &project = m_config->currentProjectConfig();
    return project.toolsOf(m_templateUuid);
}

const XStruct::ToolData *ToolEditSession::edited() const
{
    if (!m_config)
        return nullptr;
    // Constness does not pass through the shared pointer; the const reference keeps this lookup
    // read-only.
    const ProjectConfig &project = m_config->currentProjectConfig();
    return project.findTool(m_templateUuid, m_toolUuid);
}

QVector<XStruct::ToolData> ToolEditSession::writeRecords(const std::function<void(XStruct::ToolData &record)> &write)
{
    QVector<XStruct::ToolData> written;
    if (XStruct::ToolDataList *list = tools()) {
        for (XStruct::ToolData &tool : *list) {
            if (tool.Uuid != m_toolUuid)
                continue;
            // write gets the element inside the list that is being walked, so it must not add or
            // remove tools of this template. The copy is taken after the call and holds the new
            // values.
            write(tool);
            written.append(tool);
        }
    }
    return written;
}

void ToolEditSession::apply(const XStruct::ToolData &record)
{
    XStruct::ToolDataList *list = tools();
    if (!list)
        return;
    bool stored = false;
    for (XStruct::ToolData &tool : *list) {
        if (tool.Uuid == record.Uuid) {
            tool = record;
            stored = true;
        }
    }
    if (!stored)
        list->append(record);
    // A record of another tool may be stored through here too; it must not become the applied
    // value of this edit.
    if (record.Uuid == m_toolUuid)
        m_applied = record;
}

bool ToolEditSession::cancel()
{
    if (!m_active)
        return false;
    XStruct::ToolDataList *list = tools();
    if (!list)
        return false;
    for (int i = 0; i < list->size(); ++i) {
        if (list->at(i).Uuid != m_toolUuid)
            continue;
        // A new tool's opening record has no Uuid. Putting it back would leave a record that no
        // lookup by this tool's uuid finds, so the element is removed instead.
        if (isNew())
            list->removeAt(i);
        else
            (*list)[i] = m_opening;
        return true;
    }
    return false;
}

bool ToolEditSession::isDirty() const
{
    const XStruct::ToolData *record = edited();
    // A new tool has nothing to compare with: being stored at all is the change.
    if (isNew())
        return record != nullptr;
    return !record || XStruct::toolDataToJson(*record) != XStruct::toolDataToJson(m_opening);
}

void ToolEditSession::holdThroughLinkLoss()
{
    if (!m_active)
        return;
    const XStruct::ToolData *record = edited();
    m_heldThroughLoss = record ? std::optional<XStruct::ToolData>(*record) : std::nullopt;
}

bool ToolEditSession::resumeAfterLinkLoss()
{
    if (!m_active || !m_heldThroughLoss)
        return false;
    // Copied out and cleared first, so that one loss is resumed at most once.
    const XStruct::ToolData held = *m_heldThroughLoss;
    m_heldThroughLoss.reset();
    const XStruct::ToolData *record = edited();
    if (record && XStruct::toolDataToJson(*record) == XStruct::toolDataToJson(held))
        return false;
    if (!tools())
        return false;
    // apply() would make the held record the applied one, though it may hold changes written by
    // writeRecords() and never applied. The former value is put back so that applied() still tells
    // what was last stored on purpose.
    const XStruct::ToolData applied = m_applied;
    apply(held);
    m_applied = applied;
    return true;
}
