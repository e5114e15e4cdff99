// Copying and deleting the tools of the tool list, on the sensor and in the working project.
#include "tooledit/defaulttoolpage.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/utils_text.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/tooleditworkspace.h"
#include "tooledit/toolitemdata.h"
#include "tooledit/tooltraits.h"
#include "widgets/drvmessagebox.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUuid>
#include <QVBoxLayout>

namespace {

constexpr int QuestionIcon = 2;
constexpr int OkCancelButtons = 1;
// Any other answer leaves the tool in place.
constexpr int QuestionConfirmed = 2;

template<typename E> QString key(E value)
{
    return XEnum::toQString(value);
}

} // namespace

// Prepares the complete copy first, then decides how to create it: refused for types that can't be
// copied, through the sensor when a pattern file exists or the type demands it, and otherwise in
// the local project alone.
void DefaultToolPage::slotCopyToolItem(QWidget *pWidget)
{
    ToolItemData *row = rowOf(pWidget);
    if (!row)
        return;
    const int toolMax = CommonData::instance().getToolMaxNumber();
    QLOG_DEBUG() << "tool_max_number" << toolMax;
    if (m_rowLayout->count() >= toolMax) {
        showMessage(tr("最多支持添加%1个工具").arg(toolMax));
        return;
    }

    const XStruct::ToolData source = row->toolData();
    const StoredToolTraits traits = StoredToolTraits::of(source.Type);
    XStruct::ToolData copy = source;
    // The copy needs its own uuid: addToolRow takes a known uuid for the same tool and would only
    // refresh the source's row.
    copy.Uuid = QUuid::createUuid().toString();
    copy.Time = quint32(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    const bool autoLoc = m_config->currentProjectConfig().Type == int(XEnum::ProjectType::AutoLoc);
    // In an auto-locating project some types keep their plain display name; all other copies get
    // the next tool number of the current template.
    if (autoLoc && traits.copyKeepsTypeName)
        copy.Name = ToolTypes::displayName(source.Type);
    else
        copy.Name = ToolTypes::numberedName(source.Type, m_config->getNextToolNumber(m_templateUuid));

    if (row->templateUuid() != m_templateUuid)
        return;
    if (!traits.copyable) {
        showMessage(tr("位置修正工具，暂不支持重复添加"));
        return;
    }
    // A pattern file lies on the sensor and has to be duplicated there, whatever the type's
    // copiedOnSensor says.
    if (!source.PatternPath.isEmpty()) {
        runCopyRequest(source, copy);
        return;
    }
    if (!traits.copiedOnSensor) {
        appendCopiedTool(copy);
        return;
    }
    if (!withinCountLimit(source.Type))
        return;
    runCopyRequest(source, copy);
}

namespace {

// The copy's pattern file: beside the source's, named after the copy's uuid, with every extension of the source.
QString copyTargetPath(const QString &sourcePath, const QString &copyUuid)
{
    const QFileInfo file(sourcePath);
    // A tool without pattern file (a character reader) gets "./<uuid>.", as the sensor has always received it.
    const QString folder = file.path().isEmpty() ? QStringLiteral(".") : file.path();
    // For "models/a.tar.gz" the folder is "models" and the complete suffix "tar.gz", giving
    // "models/<uuid>.tar.gz". QFileInfo::suffix() would keep only "gz".
    return QStringLiteral("%1/%2.%3").arg(folder, Utils::plainUuid(copyUuid), file.completeSuffix());
}

// Paths from the sensor or an archive must never make the sensor copy or delete files outside its project.
bool checkDevicePaths(const QStringList &paths)
{
    // One rejected path refuses the whole request, because source and target are sent together.
    for (const QString &path : paths) {
        if (!ConfigData::isSafeDevicePath(path)) {
            QLOG_WARN() << "invalid device path:" << path;
            return false;
        }
    }
    return true;
}

} // namespace

// The copy is taken by value because sendCopyToolRequest writes the new pattern path into it, and
// the reply handler then stores that same object. The tool enters the project only after the
// sensor has accepted the request.
void DefaultToolPage::runCopyRequest(const XStruct::ToolData &source, XStruct::ToolData copy)
{
    if (!checkDevicePaths({ source.PatternPath, copyTargetPath(source.PatternPath, copy.Uuid) })) {
        showMessage(tr("复制工具失败"));
        return;
    }
    // The wait runs a nested event loop in which the page may be destroyed, so the later callbacks
    // check this pointer before they touch a member.
    QPointer<DefaultToolPage> self(this);
    bool refused = false;
    NetworkAccess::instance()->syncRequest(
        m_link, { key(XEnum::RequestParamKey::ToolUuid), { key(XEnum::OrderKey::CopyTool) } }, m_requestTimeoutMs,
        [&] { sendCopyToolRequest(copy, source); },
        [&](const QJsonObject &reply) {
            refused = NetworkAccess::isRefused(reply);
            if (!refused && self)
                appendCopiedTool(copy);
        },
        [&] {
            if (self)
                showMessage(tr("请求复制工具超时"));
        },
        [&] {
            if (self && m_workspace)
                m_workspace->showWaitingSpin(tr("拷贝中"), false);
        });
    // A timeout leaves refused false, so the user gets either the timeout message or this one, not
    // both.
    if (refused && self)
        showMessage(tr("复制工具失败"));
}

void DefaultToolPage::sendCopyToolRequest(XStruct::ToolData &copy, const XStruct::ToolData &source)
{
    // The file name is derived from the copy's uuid, so the new uuid must already be set;
    // otherwise the target would carry the source's uuid.
    const QString target = copyTargetPath(source.PatternPath, copy.Uuid);
    copy.PatternPath = target;
    if (m_workspace)
        m_workspace->showWaitingSpin(tr("拷贝中"), true);
    const QJsonObject content {
        { key(XEnum::RequestParamKey::ToolUuid), copy.Uuid },
        { key(XEnum::CopyToolKey::SourceToolUuid), source.Uuid },
        { key(XEnum::CopyToolKey::SourceToolType), source.Type },
        { key(XEnum::CopyToolKey::SourceToolFile), source.PatternPath },
        { key(XEnum::CopyToolKey::TargetToolFile), target },
    };
    const QJsonObject envelope = m_config->makeRequestEnvelope(content, key(XEnum::OrderKey::CopyTool));
    m_link->slotControlToCommuniManager(envelope);
    QLOG_DEBUG() << QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

// Adds the stored record before the row, since the row's later threshold changes look that record
// up by uuid. Without a tool list for the template, neither is added.
void DefaultToolPage::appendCopiedTool(const XStruct::ToolData &copy)
{
    XStruct::ToolDataList *tools = m_config->currentProjectConfig().toolsOf(m_templateUuid);
    if (!tools)
        return;
    tools->append(copy);
    addToolRow(copy);
}

void DefaultToolPage::slotDeleteToolItem(QWidget *pWidget)
{
    ToolItemData *row = rowOf(pWidget);
    if (!row)
        return;
    // Read before the question is asked, because the row may be gone once it has been answered.
    const bool locating = StoredToolTraits::of(row->toolData().Type).deletesAllTools;
    // Without a workspace no question is asked and the deletion starts at once.
    if (m_workspace) {
        const QString question = locating ? tr("删除此工具会同步删除其他所有工具，是否确认删除") : tr("是否确认删除");
        QPointer<DefaultToolPage> self(this);
        const int answer = DrvMessageBox::showQuestion(m_workspace->messageParent(), question, QuestionIcon,
                                                       OkCancelButtons, QString(), true);
        if (answer != QuestionConfirmed || !self)
            return;
        row = rowOf(pWidget); // the question ran its own loop
        if (!row)
            return;
    }
    if (locating)
        deleteAllTools();
    else
        deleteTool(row);
}

// A row of another template is only taken off the list: no request is sent and the stored project
// keeps its tool. It still counts as success, so deleteAllTools can go on.
bool DefaultToolPage::deleteTool(ToolItemData *row)
{
    if (row->templateUuid() != m_templateUuid) {
        discardRow(row);
        return true;
    }
    // Taken now: after a reply the row is gone.
    const XStruct::ToolData tool = row->toolData();
    if (!checkDevicePaths({ tool.PatternPath })) {
        showMessage(tr("删除工具失败"));
        return false;
    }
    QPointer<DefaultToolPage> self(this);
    bool deleted = false;
    bool refused = false;
    NetworkAccess::instance()->syncRequest(
        m_link, { key(XEnum::RequestParamKey::ToolUuid), { key(XEnum::OrderKey::DeleteTool) } }, m_requestTimeoutMs,
        [&] { sendDeleteToolRequest(tool); },
        [&](const QJsonObject &reply) {
            // A refusal keeps both the row and the stored tool; they are removed only after the
            // sensor has agreed.
            refused = NetworkAccess::isRefused(reply);
            if (refused)
                return;
            if (self)
                removeDeletedTool(tool.Uuid);
            // Set even when the page is gone, because the sensor has deleted the tool by then.
            deleted = true;
        },
        [&] {
            if (self)
                showMessage(tr("请求删除工具超时"));
        },
        [&] {
            if (!self)
                return;
            if (m_workspace)
                m_workspace->showWaitingSpin(tr("删除中"), false);
            if (StoredToolTraits::of(tool.Type).showsCodeData)
                Q_EMIT signalIsShowCodeData(false);
        });
    if (refused && self)
        showMessage(tr("删除工具失败"));
    // Stays false after a refusal or a timeout, which is what stops deleteAllTools.
    return deleted;
}

// Takes the first row anew each round, because each success shortens the list: three rows need up
// to three requests. If the second fails, the first tool stays deleted and two rows remain.
void DefaultToolPage::deleteAllTools()
{
    QPointer<DefaultToolPage> self(this);
    // One request at a time; the first failure ends the sequence so no row is asked for again and again.
    while (self && !rows().isEmpty()) {
        if (!deleteTool(rows().first()))
            return;
    }
}

void DefaultToolPage::sendDeleteToolRequest(const XStruct::ToolData &tool)
{
    if (m_workspace)
        m_workspace->showWaitingSpin(tr("删除中"), true);
    // Here TargetToolFile names the file to delete, whereas in a copy request the same key names
    // the file to create.
    const QJsonObject content {
        { key(XEnum::RequestParamKey::ToolUuid), tool.Uuid },
        { key(XEnum::CopyToolKey::SourceToolType), tool.Type },
        { key(XEnum::CopyToolKey::TargetToolFile), tool.PatternPath },
    };
    m_link->slotControlToCommuniManager(m_config->makeRequestEnvelope(content, key(XEnum::OrderKey::DeleteTool)));
}

// Removes the tool from the list and from the stored project, so a later rebuild can't bring it
// back. If the template has no tool list, only the row goes.
void DefaultToolPage::removeDeletedTool(const QString &toolUuid)
{
    for (ToolItemData *row : rows()) {
        if (row->toolData().Uuid == toolUuid) {
            discardRow(row);
        }
    }
    if (XStruct::ToolDataList *tools = m_config->currentProjectConfig().toolsOf(m_templateUuid)) {
        tools->erase(std::remove_if(tools->begin(), tools->end(),
                                    [&toolUuid](const XStruct::ToolData &tool) { return tool.Uuid == toolUuid; }),
                     tools->end());
    }
}
