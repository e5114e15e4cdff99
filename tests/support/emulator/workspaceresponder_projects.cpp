// Emulated sensor side of the project operations: storage, new, copy, delete, switch, edit and switch settings.
#include "support/emulator/sensorconfiguration.h"
#include "support/emulator/workspaceresponder.h"

namespace kavrin::emulator {

namespace {

QJsonArray withoutProject(const QJsonArray &list, const QString &uuid)
{
    QJsonArray kept;
    for (const QJsonValue &entry : list) {
        if (entry.toObject().value("Uuid").toString() != uuid)
            kept.append(entry);
    }
    return kept;
}

} // namespace

void WorkspaceResponder::addProject(const QString &uuid, const QString &name, int serialNumber, quint32 time,
                                    const QJsonObject &extra)
{
    QJsonObject project = projectObject(uuid, name, DefaultProject::TemplateUuid, {});
    for (auto it = extra.begin(); it != extra.end(); ++it)
        project.insert(it.key(), it.value());
    project.insert("SerialNumber", serialNumber);
    project.insert("Time", QString::number(time));
    m_projects.insert(uuid, project);
    QJsonArray list = withoutProject(m_configuration.value("ProjectIndexList").toArray(), uuid);
    list.append(QJsonObject { { "Uuid", uuid },
                              { "Name", name },
                              { "SerialNumber", serialNumber },
                              { "Time", QString::number(time) },
                              { "Type", 0 } });
    m_configuration.insert("ProjectIndexList", list);
}

QJsonArray WorkspaceResponder::projectIndexList() const
{
    return m_configuration.value("ProjectIndexList").toArray();
}

QJsonObject WorkspaceResponder::storedProject(const QString &uuid) const
{
    const QJsonObject current = m_configuration.value("CurrentProjectConfig").toObject();
    if (current.value("Uuid").toString() == uuid)
        return current;
    return m_projects.value(uuid);
}

bool WorkspaceResponder::respondToProjectOrder(const QString &order, const QJsonObject &request, bool refused,
                                               QJsonObject &reply)
{
    const QString uuid = request.value("ProjectUuid").toString();
    if (order == QLatin1String("GetStorageInfo")) {
        reply.insert(
            "StorageInfo",
            QJsonObject { { "TotalSize", double(qint64(8) << 30) }, { "AvailableSize", double(m_availableStorage) } });
        return true;
    }
    if (order == QLatin1String("NewProject")) {
        // The new project exists only in the temporary folder until it is saved.
        if (!refused)
            reply.insert("ProjectUuid", uuid);
        return true;
    }
    if (order == QLatin1String("CopyProject")) {
        if (refused)
            return true;
        const QString copyUuid = request.value("Uuid").toString();
        QJsonObject project = storedProject(request.value("CopyUuid").toString());
        project.insert("Uuid", copyUuid);
        project.insert("Name", request.value("Name"));
        project.insert("SerialNumber", request.value("SerialNumber"));
        m_projects.insert(copyUuid, project);
        QJsonObject entry = request;
        entry.remove("Order");
        entry.remove("CopyUuid");
        QJsonArray list = projectIndexList();
        list.append(entry);
        m_configuration.insert("ProjectIndexList", list);
        reply.insert("ProjectUuid", copyUuid);
        return true;
    }
    if (order == QLatin1String("DeleteProject")) {
        if (refused)
            return true;
        if (withoutProject(projectIndexList(), uuid).size() == projectIndexList().size()) {
            reply.insert("MessageInfo", QJsonObject { { "Msgcode", 12 }, { "Msg", "project not found" } });
            return true;
        }
        m_configuration.insert("ProjectIndexList", withoutProject(projectIndexList(), uuid));
        m_projects.remove(uuid);
        if (currentProjectUuid() == uuid)
            m_configuration.insert("CurrentProjectId", QString());
        reply.insert("ProjectUuid", uuid);
        return true;
    }
    if (order == QLatin1String("SwitchProject") || order == QLatin1String("EditProject")) {
        if (refused)
            return true;
        const QJsonObject project = storedProject(uuid);
        if (project.isEmpty())
            return true;
        const QJsonObject previous = m_configuration.value("CurrentProjectConfig").toObject();
        if (!previous.isEmpty())
            m_projects.insert(previous.value("Uuid").toString(), previous);
        m_configuration.insert("CurrentProjectConfig", project);
        m_configuration.insert("CurrentProjectId", uuid);
        reply.insert("ProjectUuid", uuid);
        if (order == QLatin1String("SwitchProject"))
            reply.insert("CurrentProjectConfig", project);
        else
            reply.insert("ConcreteReply", m_configuration);
        return true;
    }
    if (order == QLatin1String("UpdateSwitchConfig")) {
        if (refused)
            return true;
        const QString target = request.value("Uuid").toString();
        QJsonArray list = projectIndexList();
        for (int i = 0; i < list.size(); ++i) {
            QJsonObject entry = list.at(i).toObject();
            if (entry.value("Uuid").toString() == target) {
                entry.insert("ProjectSwitch", request.value("ProjectSwitch"));
                list.replace(i, entry);
            }
        }
        m_configuration.insert("ProjectIndexList", list);
        reply.insert("ProjectUuid", target);
        return true;
    }
    return false;
}

} // namespace kavrin::emulator

namespace kavrin::emulator {

bool WorkspaceResponder::respondToArchiveOrder(const QString &order, const QJsonObject &request, bool refused,
                                               QJsonObject &reply)
{
    if (order == QLatin1String("GetProject")) {
        const QJsonObject project = storedProject(request.value("Uuid").toString());
        if (!refused && !project.isEmpty())
            reply.insert("ProjectConfig", project);
        return true;
    }
    if (order == QLatin1String("GetTemplateImage")) {
        for (const char *field : { "ProjectUuid", "TemplateUuid", "ToolUuid" })
            reply.insert(field, request.value(field));
        // A file the sensor does not have is answered without a picture.
        const QString path = request.value("ImagePath").toString();
        const auto file = m_files.constFind(path);
        if (!refused && file != m_files.constEnd())
            m_replyTail = *file;
        // Every template the sensor lists was taught on one of its own pictures, and every pattern tool it lists
        // trained its pattern file in that template's folder.
        else if (!refused && path.endsWith(QLatin1String("/template.raw")))
            m_replyTail = cameraPicture(0);
        else if (const QString tool = request.value("ToolUuid").toString();
                 !refused && path.endsWith(QString(tool).remove('{').remove('}').remove('-') + ".pattern"))
            m_replyTail = trainedPatternBytes(tool);
        return true;
    }
    if (order == QLatin1String("ImportProjectFiles")) {
        reply.insert("ProjectUuid", request.value("ProjectUuid"));
        if (refused)
            return true;
        const QList<QPair<const char *, const char *>> uploads { { "SrcSavePath", "SrcRawData" },
                                                                 { "PatternPath", "PatternRawData" },
                                                                 { "CorrMaskPath", "CorrMaskData" } };
        for (const auto &upload : uploads) {
            if (request.contains(upload.first))
                m_files.insert(request.value(upload.first).toString(),
                               QByteArray::fromBase64(request.value(upload.second).toString().toLatin1()));
        }
        if (request.value("Calibration").toBool() && !m_handEyeResult.isEmpty())
            reply.insert("ResultInfo", m_handEyeResult);
        return true;
    }
    if (order == QLatin1String("UpdateProject")) {
        if (refused)
            return false;
        // Saved like an edited project (it becomes current); the list gains or updates its entry.
        const QString uuid = request.value("Uuid").toString();
        QJsonObject entry;
        for (const char *field : { "Uuid", "Name", "Time", "Type", "SerialNumber", "ProjectSwitch", "Trigger" })
            entry.insert(field, request.value(field));
        QJsonArray list = withoutProject(projectIndexList(), uuid);
        list.append(entry);
        m_configuration.insert("ProjectIndexList", list);
        reply.insert("ProjectIndex", entry);
        return false; // the saving itself is the edit path's
    }
    return false;
}

void WorkspaceResponder::keepTemporaryFiles(const QJsonObject &project)
{
    const QString temporary = QStringLiteral("/usr/scanner/projects/temporary/");
    const auto plain = [](QString uuid) { return uuid.remove('{').remove('}').remove('-'); };
    const QString projectFolder
        = QStringLiteral("/usr/scanner/projects/%1/").arg(plain(project.value("Uuid").toString()));
    const auto keep = [&](const QString &path, const QString &templateUuid) {
        const auto file = m_files.constFind(path);
        if (!path.startsWith(temporary) || file == m_files.constEnd())
            return;
        m_files.insert(projectFolder + plain(templateUuid) + QLatin1Char('/') + path.mid(temporary.size()), *file);
    };
    for (const QJsonValue &templ : project.value("TemplateList").toArray()) {
        const QString templateUuid = templ.toObject().value("Uuid").toString();
        for (const QJsonValue &element : templ.toObject().value("ElementList").toArray()) {
            keep(element.toObject().value("SrcSavePath").toString(), templateUuid);
            for (const QJsonValue &tool : element.toObject().value("ToolDataList").toArray())
                keep(tool.toObject().value("PatternPath").toString(), templateUuid);
        }
    }
}

} // namespace kavrin::emulator
