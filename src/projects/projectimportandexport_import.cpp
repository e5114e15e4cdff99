// Worker that loads an archive file into the sensor: checks, clashes, file uploads and the project itself.
#include "projects/projectimportandexport.h"
#include "workspace/replycheck.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/passphrase.h"
#include "core/utils_files.h"
#include "core/utils_text.h"
#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "projects/projectarchive.h"
#include "projects/projectmigration.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QScopeGuard>
#include <QUuid>

namespace {

QString key(XEnum::RequestParamKey k)
{
    return XEnum::toQString(k);
}

QString base64File(const QString &path)
{
    return QString::fromLatin1(Utils::readFile(path).toBase64());
}

} // namespace

void ProjectImportAndExport::endImport(const QString &text, bool success)
{
    // Before the page hears of the end: it may start the next import at once.
    Utils::removeDir(extractionFolder());
    Q_EMIT finished(text, success);
}

bool ProjectImportAndExport::upload(const QJsonObject &content, const QString &order, const QString &timeoutText,
                                    QJsonObject *reply)
{
    QString failure;
    const std::shared_ptr<CommuniManager> communi = m_communi;
    const QJsonObject envelope = m_config->makeRequestEnvelope(content, order);
    NetworkAccess::instance()->syncRequest(
        m_communi, { key(XEnum::RequestParamKey::ProjectUuid), { order } }, m_timeout.load(),
        [&] {
            if (communi)
                communi->slotControlToCommuniManager(envelope);
        },
        [&](const QJsonObject &message) {
            if (NetworkAccess::isRefused(message))
                failure = sensorRefusalText(message);
            else if (reply)
                *reply = message.value(XEnum::toQString(XEnum::MessageKey::Content)).toObject();
        },
        [&] { failure = timeoutText; }, [] {});
    if (failure.isEmpty())
        return true;
    endImport(failure, false);
    return false;
}

bool ProjectImportAndExport::checkImportedProject(const ProjectConfig &project, const DeviceInfo &imported)
{
    const DeviceInfo device = m_config->deviceInfo();
    QString failure;
    if (project.ProjectVersion.isEmpty()) {
        failure = tr("方案版本(%1)过低，无法与当前软件版本兼容").arg(project.ProjectVersion);
    } else if (!imported.model.isEmpty() && imported.model != device.model) {
        failure = tr("机型不匹配，当前机型为%1，导入方案的机型为%2").arg(device.model, imported.model);
    } else if (!imported.model.isEmpty()
               && (imported.img_height != device.img_height || imported.img_width != device.img_width)) {
        failure = tr("机型分配率不匹配，当前机型分辨率为%1*%2，导入方案的机型分辨率为%3*%4")
                      .arg(device.img_width)
                      .arg(device.img_height)
                      .arg(imported.img_width)
                      .arg(imported.img_height);
    } else if (project.Type != int(XEnum::ProjectType::General)) {
        failure = tr("暂时不支持导入AI方案");
    }
    if (failure.isEmpty())
        return true;
    endImport(failure, false);
    return false;
}

bool ProjectImportAndExport::settleClashes(ProjectConfig &project, int serialNumber)
{
    const QVector<ProjectIndex> existing = m_config->projectIndexListCopy();
    for (const ProjectIndex &entry : existing) {
        if (entry.Uuid == project.Uuid) {
            const QString oldPlain = Utils::plainUuid(project.Uuid);
            project.Uuid = QUuid::createUuid().toString();
            const QString newPlain = Utils::plainUuid(project.Uuid);
            project.Calibration.HandEyeTransFormFilePath.replace(oldPlain, newPlain);
            for (XStruct::TemplateData &templ : project.TemplateList) {
                for (XStruct::ElementData &element : templ.ElementList) {
                    element.SrcSavePath.replace(oldPlain, newPlain);
                    for (XStruct::ToolData &tool : element.ToolDataList)
                        tool.PatternPath.replace(oldPlain, newPlain);
                }
            }
        }
        if (entry.Name != project.Name)
            continue;
        // The page answers through sigRenameProject; the wait has no limit because both of its answers end it.
        bool renamed = false;
        QEventLoop loop;
        const QMetaObject::Connection connection
            = connect(this, &ProjectImportAndExport::sigRenameProject, this, [&](QString name) {
                  if (name != project.Name) {
                      project.Name = name;
                      renamed = true;
                  }
                  Q_EMIT startImport(project.Name, serialNumber);
                  loop.quit();
              });
        Q_EMIT sigProjectNameRepeat(entry);
        loop.exec();
        disconnect(connection);
        if (!renamed) {
            endImport(tr("方案名称需要重新命名，主动取消导入"), false);
            return false;
        }
    }
    return true;
}

bool ProjectImportAndExport::uploadFiles(ProjectConfig &project, const QString &archivedUuid,
                                         QJsonObject &handEyeAnswer)
{
    const QString order = XEnum::toQString(XEnum::OrderKey::ImportProjectFiles);
    const QString projectUuidKey = key(XEnum::RequestParamKey::ProjectUuid);
    const QString templateUuidKey = key(XEnum::RequestParamKey::TemplateUuid);
    const QString savePathKey = XEnum::toQString(XEnum::ElementKey::SrcSavePath);
    const QString rawKey = XEnum::toQString(XEnum::ElementKey::SrcRawData);
    const QString archivedFolder = QStringLiteral("%1/%2").arg(extractionFolder(), Utils::plainUuid(archivedUuid));

    for (XStruct::TemplateData &templ : project.TemplateList) {
        if (!Utils::isPathSafeUuid(templ.Uuid))
            continue; // such a folder cannot be in a safely extracted archive
        const QString folder = QStringLiteral("%1/%2").arg(archivedFolder, Utils::plainUuid(templ.Uuid));
        const QStringList listing = QDir(folder).entryList(QDir::Files);
        const auto listed = [&listing](const QString &path) {
            const QString name = Utils::getFileName(path);
            return !name.isEmpty() && listing.contains(name);
        };
        for (XStruct::ElementData &element : templ.ElementList) {
            if (element.SrcRawData.isEmpty() && listed(element.SrcSavePath)) {
                element.SrcRawData = base64File(QDir(folder).filePath(Utils::getFileName(element.SrcSavePath)));
                if (!upload({ { projectUuidKey, project.Uuid },
                              { templateUuidKey, templ.Uuid },
                              { savePathKey, element.SrcSavePath },
                              { rawKey, element.SrcRawData } },
                            order, tr("导入配置模板文件超时")))
                    return false;
            }
            for (XStruct::ToolData &tool : element.ToolDataList) {
                if (listed(tool.PatternPath)) {
                    tool.PatternRawData = base64File(QDir(folder).filePath(Utils::getFileName(tool.PatternPath)));
                    if (!upload({ { projectUuidKey, project.Uuid },
                                  { templateUuidKey, templ.Uuid },
                                  { XEnum::toQString(XEnum::ToolDataKey::PatternPath), tool.PatternPath },
                                  { XEnum::toQString(XEnum::ToolDataKey::PatternRawData), tool.PatternRawData } },
                                order, tr("导入工具配置文件超时")))
                        return false;
                }
                if (ToolTypes::record(tool.Type).hasCorrectionMask && !tool.CorrMaskPath.isEmpty()
                    && listed(tool.CorrMaskPath)) {
                    tool.CorrMaskData = base64File(QDir(folder).filePath(Utils::getFileName(tool.CorrMaskPath)));
                    if (!upload({ { projectUuidKey, project.Uuid },
                                  { templateUuidKey, templ.Uuid },
                                  { XEnum::toQString(XEnum::ToolDataKey::CorrMaskPath), tool.CorrMaskPath },
                                  { XEnum::toQString(XEnum::ToolDataKey::CorrMaskData), tool.CorrMaskData } },
                                order, tr("导入工具配置文件超时")))
                        return false;
                }
            }
        }
    }

    const QStringList projectListing = QDir(archivedFolder).entryList(QDir::Files);
    XStruct::CalibrationConfig &calibration = project.Calibration;
    fixHandEyeTransformPath(project);
    if (!calibration.HandEyeTransFormFilePath.isEmpty()) {
        QString archivedPath = calibration.HandEyeTransFormFilePath;
        archivedPath.replace(Utils::plainUuid(project.Uuid), Utils::plainUuid(archivedUuid));
        const QString name = Utils::getFileName(archivedPath);
        // The sensor writes the file where the path says: only a path inside its project folders is sent.
        if (!name.isEmpty() && projectListing.contains(name)
            && ConfigData::isSafeDevicePath(calibration.HandEyeTransFormFilePath, false)) {
            calibration.HandEyeTransFormEnable = true;
            calibration.HandEyeTransFormFileRaw
                = base64File(QDir(archivedFolder).filePath(Utils::getFileName(calibration.HandEyeTransFormFilePath)));
            QJsonObject reply;
            if (!upload({ { projectUuidKey, project.Uuid },
                          { templateUuidKey, project.Uuid },
                          { savePathKey, calibration.HandEyeTransFormFilePath },
                          { rawKey, calibration.HandEyeTransFormFileRaw },
                          { XEnum::toQString(XEnum::ProjectKey::Calibration), true } },
                        order, tr("导入配置手眼标定文件超时"), &reply))
                return false;
            const QJsonObject result = reply.value(XEnum::toQString(XEnum::MessageKey::ResultInfo)).toObject();
            if (result.contains(QStringLiteral("type"))) {
                handEyeAnswer.insert(QStringLiteral("type"), result.value(QStringLiteral("type")));
                if (result.value(QStringLiteral("type")).toInt() == 1) {
                    for (const QString &field :
                         { QStringLiteral("path"), key(XEnum::RequestParamKey::MD5), QStringLiteral("mode") })
                        handEyeAnswer.insert(field, result.value(field));
                }
            }
        }
    }

    fixFirstFeaturePath(project);
    for (const XStruct::CalibrationFiles &feature : calibration.Features) {
        const QString name = Utils::getFileName(feature.Path);
        if (name.isEmpty() || !projectListing.contains(name) || !ConfigData::isSafeDevicePath(feature.Path, false))
            continue;
        if (!upload({ { projectUuidKey, project.Uuid },
                      { templateUuidKey, project.Uuid },
                      { savePathKey, feature.Path },
                      { rawKey, base64File(QDir(archivedFolder).filePath(name)) } },
                    order, tr("导入配置标定文件超时")))
            return false;
    }
    return true;
}

void ProjectImportAndExport::importOne(QString targetPath, int serialNum)
{
    QLOG_INFO() << "import project from" << targetPath << "at" << serialNum;
    // The decrypted files are removed as the import ends, however it ends; endImport removes them before
    // it reports the end.
    const auto removeExtracted = qScopeGuard([] { Utils::removeDir(extractionFolder()); });
    const ProjectArchive::Result extracted = ProjectArchive::read(targetPath, extractionFolder(), core::passPhrase());
    if (extracted.status == ProjectArchive::Status::Empty) {
        endImport(tr("导入失败，方案文件为空"), false);
        return;
    }
    if (extracted.status != ProjectArchive::Status::Ok) {
        endImport(tr("导入失败，非法文件或文件已损坏"), false);
        return;
    }
    QString cfgPath;
    for (const QString &file : extracted.files) {
        if (file.endsWith(QLatin1String(".cfg")))
            cfgPath = file;
    }
    QJsonObject json;
    ProjectConfig project;
    if (cfgPath.isEmpty() || m_config->readConfigureFile(json, cfgPath) != 0
        || !m_config->parseProjectConfig(json, project) || !Utils::isPathSafeUuid(project.Uuid)) {
        endImport(tr("解析方案配置文件失败"), false);
        return;
    }
    const QString archivedUuid = project.Uuid;
    const int serialNumber = serialNum == -1 ? m_config->curSerialNumber() : serialNum;
    Q_EMIT startImport(project.Name, serialNumber);

    DeviceInfo imported;
    m_config->parseDeviceInfo(imported, json);
    Q_EMIT signalImportedProjectNote(
        ProjectMigration::importFromDeviceVersion(project, imported.version, extractionFolder(), archivedUuid));

    if (!checkImportedProject(project, imported) || !settleClashes(project, serialNumber))
        return;
    // The sensor writes every file where the project says: point the paths into this project's own folder.
    if (m_config->setProjectFilePaths(project) != 0) {
        endImport(tr("解析方案配置文件失败"), false);
        return;
    }
    QJsonObject handEyeAnswer;
    if (!uploadFiles(project, archivedUuid, handEyeAnswer))
        return;

    XStruct::CalibrationConfig &calibration = project.Calibration;
    const int handEyeType = handEyeAnswer.value(QStringLiteral("type")).toInt(0);
    if (handEyeType == 1) {
        calibration.HandEyeTransFormFilePath = handEyeAnswer.value(QStringLiteral("path")).toString();
        calibration.HandEyeTransFormFileMD5 = handEyeAnswer.value(key(XEnum::RequestParamKey::MD5)).toString();
        calibration.HandEyeTransformMode = handEyeAnswer.value(QStringLiteral("mode")).toInt();
        calibration.HandEyeTransFormEnable = true;
        calibration.HandEyeTransFormFileRaw.clear();
    } else if (handEyeType == 2) {
        calibration.HandEyeTransFormFilePath.clear();
        calibration.HandEyeTransFormFileMD5.clear();
        calibration.HandEyeTransFormFileRaw.clear();
        calibration.HandEyeTransformMode = -1;
    }
    m_config->updateProjectConfig(project);
    Utils::removeDir(extractionFolder());

    ProjectConfig sent = project;
    sent.SerialNumber = serialNumber;
    for (XStruct::TemplateData &templ : sent.TemplateList) {
        for (XStruct::ElementData &element : templ.ElementList) {
            element.SrcRawData.clear();
            for (XStruct::ToolData &tool : element.ToolDataList)
                tool.PatternRawData.clear();
        }
    }
    QJsonObject reply;
    if (!upload(m_config->projectConfigToJson(sent), XEnum::toQString(XEnum::OrderKey::UpdateProject),
                tr("方案配置导入设备超时"), &reply))
        return;
    const QJsonValue index = reply.value(XEnum::toQString(XEnum::DeviceConfigKey::ProjectIndex));
    if (!index.isObject()) {
        QLOG_ERROR() << "no projectIndex!!";
        endImport(tr("方案配置导入设备失败"), false);
        return;
    }
    const ProjectIndex entry = m_config->parseProjectIndex(index.toObject());
    m_config->updateProjectIndex(entry, true);
    // The page ends its wait on finished: the new row goes ahead of it.
    Q_EMIT updateNewProjectItem(entry);
    endImport(handEyeType == 2 ? tr("导入成功, 但需要重新标定") : tr("导入成功"), true);
}
