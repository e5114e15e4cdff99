// Worker that writes projects of the sensor into archive files: device pulls, archive files, packing.
#include "projects/projectimportandexport.h"

#include "comm/cameraimage.h"
#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/passphrase.h"
#include "core/programfolder.h"
#include "core/utils_files.h"
#include "core/utils_text.h"
#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "projects/projectarchive.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <mutex>

namespace {

QString key(XEnum::RequestParamKey k)
{
    return XEnum::toQString(k);
}

// The last path component, when it can name a file inside a folder of ours.
QString safeFileName(const QString &devicePath)
{
    const QString name = Utils::getFileName(devicePath);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('\\')))
        return QString();
    for (const QChar c : name) {
        if (c.unicode() < 0x20)
            return QString();
    }
    return name;
}

bool writeBase64File(const QString &folder, const QString &devicePath, const QString &base64)
{
    const QString name = safeFileName(devicePath);
    if (name.isEmpty())
        return false;
    return Utils::saveBase64File(QDir(folder).filePath(name), base64) == 0;
}

bool sameUuid(const QString &a, const QString &b)
{
    return Utils::plainUuid(a).compare(Utils::plainUuid(b), Qt::CaseInsensitive) == 0;
}

} // namespace

ProjectImportAndExport::ProjectImportAndExport(std::shared_ptr<ConfigData> config,
                                               std::shared_ptr<CommuniManager> communi, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_communi(std::move(communi))
{ }

QString ProjectImportAndExport::stagingFolder()
{
    return core::programFolder() + QStringLiteral("/data/projs");
}

QString ProjectImportAndExport::temporaryZipPath()
{
    return core::programFolder() + QStringLiteral("/data/temporary.projs");
}

QString ProjectImportAndExport::extractionFolder()
{
    return core::programFolder() + QStringLiteral("/data/projs_in");
}

void ProjectImportAndExport::fail(const QString &text)
{
    Utils::removeDir(stagingFolder());
    Q_EMIT finished(text, false);
}

bool ProjectImportAndExport::waitForAnswer(const QJsonObject &content, const QString &order,
                                           const std::function<bool(const QJsonObject &)> &judge)
{
    if (!m_communi)
        return false;
    QEventLoop loop;
    std::mutex mutex; // guards guard
    QPointer<QEventLoop> guard(&loop);
    bool answered = false;
    QTimer timer;
    timer.setSingleShot(true);
    // The hub emits in another thread, so its messages reach this thread as posted calls, and one posted just
    // before the disconnect below still arrives afterwards. They are posted to this context, whose end drops
    // them: none can run against the locals of a wait that is over. Declared last, it goes first.
    QObject context;
    // Both run in this thread, inside the loop below.
    connect(&timer, &QTimer::timeout, &context, [&] { NetworkAccess::exitWaitLoop(mutex, guard); });
    const QMetaObject::Connection connection
        = connect(m_communi.get(), &CommuniManager::signalCommuniManagerToControl, &context,
                  [&](QJsonObject message, QByteArray cameraImage) {
                      // A workspace's hub hands the picture beside the envelope; the judge reads the envelope.
                      if (answered || !judge(comm::withCameraImageText(message, cameraImage)))
                          return;
                      answered = true;
                      NetworkAccess::exitWaitLoop(mutex, guard);
                  });
    m_communi->slotControlToCommuniManager(m_config->makeRequestEnvelope(content, order));
    timer.start(m_timeout.load());
    loop.exec();
    disconnect(connection);
    return answered;
}

bool ProjectImportAndExport::pullToolFile(const ProjectConfig &project, const XStruct::TemplateData &templ,
                                          XStruct::ToolData &tool, const QString &devicePath, const QString &md5,
                                          Pull kind)
{
    const QString contentKey = XEnum::toQString(XEnum::MessageKey::Content);
    const QString imageKey = XEnum::toQString(XEnum::MessageKey::CameraImage);
    QString &data = kind == Pull::Pattern ? tool.PatternRawData : tool.CorrMaskData;
    const bool alreadyHeld = !data.isEmpty();
    const QJsonObject request { { key(XEnum::RequestParamKey::ProjectUuid), project.Uuid },
                                { key(XEnum::RequestParamKey::TemplateUuid), templ.Uuid },
                                { key(XEnum::RequestParamKey::ToolUuid), tool.Uuid },
                                { key(XEnum::RequestParamKey::ImagePath), devicePath },
                                { key(XEnum::RequestParamKey::MD5), md5 } };
    const QString toolUuid = tool.Uuid;
    return waitForAnswer(request, XEnum::toQString(XEnum::ContentKey::GetTemplateImage),
                         [&](const QJsonObject &message) {
                             const QJsonObject content = message.value(contentKey).toObject();
                             if (!content.contains(key(XEnum::RequestParamKey::ProjectUuid))
                                 || !content.contains(key(XEnum::RequestParamKey::TemplateUuid))
                                 || !content.contains(key(XEnum::RequestParamKey::ToolUuid)))
                                 return false;
                             if (alreadyHeld)
                                 return true;
                             // An answer for another tool belongs to an earlier, timed-out pull.
                             if (content.value(key(XEnum::RequestParamKey::ToolUuid)).toString() != toolUuid)
                                 return false;
                             if (!message.contains(imageKey))
                                 return kind == Pull::MaskDeviceRead;
                             data = message.value(imageKey).toString();
                             return true;
                         });
}

bool ProjectImportAndExport::writeHandEyeFile(ProjectConfig &project, const QString &projectFolder)
{
    XStruct::CalibrationConfig &calibration = project.Calibration;
    if (calibration.HandEyeTransFormFileRaw.isEmpty())
        return true;
    if (!writeBase64File(projectFolder, calibration.HandEyeTransFormFilePath, calibration.HandEyeTransFormFileRaw))
        return false;
    calibration.HandEyeTransFormFileRaw.clear();
    return true;
}

bool ProjectImportAndExport::writeElementFiles(ProjectConfig &project, const QString &projectFolder,
                                               bool handEyeAfterTools)
{
    for (XStruct::TemplateData &templ : project.TemplateList) {
        for (XStruct::ElementData &element : templ.ElementList) {
            if (!Utils::isPathSafeUuid(templ.Uuid))
                return false;
            const QString folder = QStringLiteral("%1/%2").arg(projectFolder, Utils::plainUuid(templ.Uuid));
            if (Utils::createDir(folder) != 0 && !QDir(folder).exists())
                return false;
            if (!element.SrcRawData.isEmpty() && !writeBase64File(folder, element.SrcSavePath, element.SrcRawData))
                return false;
            element.SrcRawData.clear();
            for (XStruct::ToolData &tool : element.ToolDataList) {
                QLOG_DEBUG() << "export tool" << tool.Name << tool.PatternPath;
                if (!tool.PatternPath.isEmpty() && !tool.PatternRawData.isEmpty()
                    && !writeBase64File(folder, tool.PatternPath, tool.PatternRawData))
                    return false;
                tool.PatternRawData.clear();
                if (ToolTypes::record(tool.Type).hasCorrectionMask && !tool.CorrMaskPath.isEmpty()
                    && !tool.CorrMaskData.isEmpty() && !writeBase64File(folder, tool.CorrMaskPath, tool.CorrMaskData))
                    return false;
            }
            if (handEyeAfterTools && !writeHandEyeFile(project, projectFolder))
                return false;
        }
    }
    return true;
}

void ProjectImportAndExport::fixHandEyeTransformPath(ProjectConfig &project) const
{
    QString &path = project.Calibration.HandEyeTransFormFilePath;
    if (path.contains(m_config->getDeviceTempProjectPath()))
        path.replace(QStringLiteral("temporary"), Utils::plainUuid(project.Uuid));
}

void ProjectImportAndExport::fixFirstFeaturePath(ProjectConfig &project) const
{
    if (project.Calibration.Features.isEmpty())
        return;
    QString &path = project.Calibration.Features.first().Path;
    if (path.contains(m_config->getDeviceTempProjectPath()))
        path.replace(QStringLiteral("temporary"), Utils::plainUuid(project.Uuid));
}

void ProjectImportAndExport::finishExport(ProjectConfig &project, const QString &projectFolder,
                                          const QString &targetPath)
{
    const QString cfg = QStringLiteral("%1/%2.cfg").arg(projectFolder, Utils::plainUuid(project.Uuid));
    if (m_config->writeConfigureFile(m_config->projectConfigToJson(project), cfg) != 0) {
        fail(tr("导出失败, 文件写入出错"));
        return;
    }
    const ProjectArchive::Result packed
        = ProjectArchive::write(stagingFolder(), temporaryZipPath(), targetPath, core::passPhrase());
    Utils::removeDir(stagingFolder());
    switch (packed.status) {
    case ProjectArchive::Status::Ok:
        Q_EMIT finished(tr("导出成功"), true);
        break;
    case ProjectArchive::Status::PackFailed:
        Q_EMIT finished(tr("导出失败, 压缩文件出错，请检查写入权限或以管理员权限运行程序"), false);
        break;
    default:
        Q_EMIT finished(tr("导出失败, 文件加密出错"), false);
        break;
    }
}

void ProjectImportAndExport::exportOne(QString uuid, QString targetPath)
{
    QLOG_INFO() << "export project" << uuid << "to" << targetPath;
    // Leftovers of an interrupted run must not end up in this archive.
    Utils::removeDir(stagingFolder());
    QFile::remove(temporaryZipPath());

    QJsonObject received;
    const QString configKey = XEnum::toQString(XEnum::DeviceConfigKey::ProjectConfig);
    const QString contentKey = XEnum::toQString(XEnum::MessageKey::Content);
    const bool answered
        = waitForAnswer(QJsonObject { { XEnum::toQString(XEnum::ProjectKey::Uuid), uuid } },
                        XEnum::toQString(XEnum::OrderKey::GetProject), [&](const QJsonObject &message) {
                            const QJsonObject project
                                = message.value(contentKey).toObject().value(configKey).toObject();
                            if (project.isEmpty()
                                || !sameUuid(project.value(XEnum::toQString(XEnum::ProjectKey::Uuid)).toString(), uuid))
                                return false;
                            received = project;
                            return true;
                        });
    ProjectConfig project;
    m_config->parseProjectConfig(received, project);
    if (!answered || project.Uuid.isEmpty() || !Utils::isPathSafeUuid(uuid)) {
        QLOG_WARN() << "GetProject failed" << uuid << (answered ? "unusable project" : "no answer");
        fail(answered ? tr("导出失败, 文件拉取出错1") : tr("%1：传感器未应答").arg(tr("导出失败, 文件拉取出错1")));
        return;
    }
    for (XStruct::TemplateData &templ : project.TemplateList) {
        for (XStruct::ElementData &element : templ.ElementList) {
            for (XStruct::ToolData &tool : element.ToolDataList) {
                if (!tool.PatternPath.isEmpty()
                    && !pullToolFile(project, templ, tool, tool.PatternPath, tool.PatternMd5, Pull::Pattern)) {
                    fail(tr("导出失败, 文件拉取出错2"));
                    return;
                }
                if (!tool.CorrMaskPath.isEmpty()
                    && !pullToolFile(project, templ, tool, tool.CorrMaskPath, tool.CorrMaskMd5, Pull::MaskDeviceRead)) {
                    fail(tr("导出失败, 文件拉取出错3"));
                    return;
                }
            }
        }
    }

    const QString projectFolder = QStringLiteral("%1/%2/").arg(stagingFolder(), Utils::plainUuid(uuid));
    Utils::createDir(projectFolder);
    bool written = writeElementFiles(project, projectFolder, false);
    fixHandEyeTransformPath(project);
    QLOG_DEBUG() << "hand-eye file" << project.Calibration.HandEyeTransFormFilePath;
    written = written && writeHandEyeFile(project, projectFolder);
    fixFirstFeaturePath(project);
    for (XStruct::CalibrationFiles &feature : project.Calibration.Features) {
        if (!written || feature.SavePathUpper.isEmpty())
            continue;
        written = writeBase64File(projectFolder, feature.Path, feature.SavePathUpper);
        feature.SavePathUpper.clear();
    }
    if (!written) {
        fail(tr("导出失败, 文件写入出错"));
        return;
    }
    // The .cfg is named by the archived folder's uuid.
    project.Uuid = uuid;
    finishExport(project, projectFolder, targetPath);
}

IProjectExporter::Result ProjectImportAndExport::exportOne(const ProjectConfig &target, const QString &path)
{
    Result result;
    const QMetaObject::Connection connection
        = connect(this, &ProjectImportAndExport::finished, this, [&result](QString text, bool success) {
              result.reported = true;
              result.text = text;
              result.success = success;
          });
    Utils::removeDir(stagingFolder());
    QFile::remove(temporaryZipPath());
    ProjectConfig project = target;
    QLOG_INFO() << "save project as" << project.Uuid << "to" << path;
    if (m_config->projectConfigToJson(project).isEmpty()) {
        fail(tr("导出失败, 方案参数为空"));
    } else if (m_config->setProjectFilePaths(project) != 0 || !Utils::isPathSafeUuid(project.Uuid)) {
        fail(tr("导出失败, 文件拉取出错1"));
    } else {
        const QString temporary = m_config->getDeviceTempProjectPath();
        bool pulled = true;
        QString failure;
        for (XStruct::TemplateData &templ : project.TemplateList) {
            for (XStruct::ElementData &element : templ.ElementList) {
                for (XStruct::ToolData &tool : element.ToolDataList) {
                    if (!pulled)
                        break;
                    if (!tool.PatternPath.isEmpty()
                        && !pullToolFile(project, templ, tool, temporary + Utils::getFileName(tool.PatternPath),
                                         tool.PatternMd5, Pull::Pattern)) {
                        pulled = false;
                        failure = tr("导出失败, 文件拉取出错4");
                    } else if (ToolTypes::record(tool.Type).hasCorrectionMask && !tool.CorrMaskPath.isEmpty()
                               && !pullToolFile(project, templ, tool, temporary + Utils::getFileName(tool.CorrMaskPath),
                                                tool.CorrMaskMd5, Pull::MaskSaveAs)) {
                        pulled = false;
                        failure = tr("导出失败, 文件拉取出错5");
                    }
                }
            }
        }
        const QString projectFolder = QStringLiteral("%1/%2").arg(stagingFolder(), Utils::plainUuid(project.Uuid));
        if (!pulled) {
            fail(failure);
        } else if (Utils::createDir(projectFolder) != 0 && !QDir(projectFolder).exists()) {
            fail(tr("导出失败, 文件写入出错"));
        } else if (!writeElementFiles(project, projectFolder, true)) {
            fail(tr("导出失败, 文件写入出错"));
        } else {
            finishExport(project, projectFolder, path);
        }
    }
    disconnect(connection);
    return result;
}
