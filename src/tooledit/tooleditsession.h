// The edit of one tool on the working project: its record there, the value it opened with and the one last stored.
#pragma once

#include "model/tooldata.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class ConfigData;

// The record being edited lives in the working project (ConfigData::currentProjectConfig), among the tools of
// its template; the session finds it there, stores into it, and keeps what cancel puts back, so that the host and
// the page reach the stored edit only through it. Everything runs in the GUI thread.
class ToolEditSession
{
public:
    explicit ToolEditSession(std::shared_ptr<ConfigData> config);

    // Starts the edit of a tool; it opens with its record in the working project, or as a new tool when it is not
    // there.
    void begin(const QString &templateUuid, const QString &toolUuid);
    // As above with the record the tool opens with; one with an empty Uuid marks a new tool, which cancel removes.
    void begin(const QString &templateUuid, const QString &toolUuid, const XStruct::ToolData &opening);
    // Forgets the edit: cancel and resume write nothing until the next begin.
    void end();
    bool isActive() const { return m_active; }
    bool isFor(const QString &templateUuid, const QString &toolUuid) const;
    const QString &templateUuid() const { return m_templateUuid; }
    const QString &toolUuid() const { return m_toolUuid; }
    bool isNew() const { return m_opening.Uuid.isEmpty(); }

    // The tool's record in the working project, until the project next changes; null while it is not stored there.
    const XStruct::ToolData *edited() const;
    // Writes into every record of the tool's uuid among the template's tools, in their order (a run goes over each
    // copy), and returns them as written; none while the template holds no element.
    QVector<XStruct::ToolData> writeRecords(const std::function<void(XStruct::ToolData &record)> &write);
    // The record the tool opened with (a default record for a new tool): what cancel puts back.
    const XStruct::ToolData &opening() const { return m_opening; }
    // The record of this tool last stored by apply; the opening record before the first.
    const XStruct::ToolData &applied() const { return m_applied; }
    // Stores the record among the template's tools, over every record of its uuid, else appended; nothing when the
    // working project has no such template with an element.
    void apply(const XStruct::ToolData &record);
    // Puts the opening record back over the tool's record, or removes a new tool's record; true when it wrote.
    // The edit stays begun, so that a cancel that could not end the edit can be repeated.
    bool cancel();
    // The tool's record in the working project is no longer the one it opened with.
    bool isDirty() const;

    // A sub-editor of the page (template, erase or run parameter editing) keeps the page's record as it was when
    // the sub-editor began, for its own cancel.
    void keepSubEditStart(const XStruct::ToolData &record) { m_subEditStart = record; }
    const XStruct::ToolData &subEditStart() const { return m_subEditStart; }

    // Across a loss of the link: holds the tool's record as it is now, and afterwards puts it back when the working
    // project no longer has it so. Resume returns true when it wrote; both do nothing without an edit.
    void holdThroughLinkLoss();
    bool resumeAfterLinkLoss();

private:
    XStruct::ToolDataList *tools();
    const XStruct::ToolDataList *tools() const;

    std::shared_ptr<ConfigData> m_config;
    bool m_active = false;
    QString m_templateUuid;
    QString m_toolUuid;
    XStruct::ToolData m_opening;
    XStruct::ToolData m_applied;
    XStruct::ToolData m_subEditStart;
    std::optional<XStruct::ToolData> m_heldThroughLoss;
};
