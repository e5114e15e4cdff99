// Rewriting a project's file paths onto the sensor's folders, and the device path check.
#include "model/configdata.h"

#include "core/logger.h"
#include "core/utils_files.h"
#include "core/utils_text.h"

#include <QStringList>

namespace {

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20)
            return true;
    }
    return false;
}

// A file name placed into a device folder: not "." or "..", no separator, no control character.
// An empty name is accepted only where emptyAllowed says so.
bool isSafeFileName(const QString &name, bool emptyAllowed)
{
    if (name.isEmpty())
        return emptyAllowed;
    return name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'))
        && !name.contains(QLatin1Char('\\')) && !hasControlCharacter(name);
}

} // namespace

bool ConfigData::isSafeDevicePath(const QString &path, bool allowEmpty)
{
    if (path.isEmpty())
        return allowEmpty;
    if (path.contains(QLatin1Char('\\')) || hasControlCharacter(path))
        return false;
    const QStringList components = path.split(QLatin1Char('/'));
    for (const QString &component : components) {
        if (component == QLatin1String(".."))
            return false;
    }
    const QLatin1String projects("/usr/scanner/projects/");
    if (path.startsWith(projects)) {
        // Strictly under the projects folder: a named component, none of them "." or empty
        // (a single trailing slash aside), so that the path never names the folder itself.
        QStringList rest = path.mid(projects.size()).split(QLatin1Char('/'));
        if (rest.size() > 1 && rest.last().isEmpty())
            rest.removeLast();
        for (const QString &component : qAsConst(rest)) {
            if (component.isEmpty() || component == QLatin1String("."))
                return false;
        }
        return true;
    }
    QString name = path;
    if (name.startsWith(QLatin1String("./")))
        name = name.mid(2);
    return isSafeFileName(name, false);
}

int ConfigData::setProjectFilePaths(ProjectConfig &project) const
{
    return rewriteFilePaths(project, false);
}

int ConfigData::setTemporaryFilePaths(ProjectConfig &project) const
{
    return rewriteFilePaths(project, true);
}

int ConfigData::rewriteFilePaths(ProjectConfig &project, bool temporary) const
{
    // Check every component that will be inserted before changing anything.
    if (!temporary && !Utils::isPathSafeUuid(project.Uuid)) {
        QLOG_ERROR() << "unsafe project uuid in device path:" << project.Uuid;
        return -1;
    }
    for (const XStruct::CalibrationFiles &file : qAsConst(project.Calibration.Features)) {
        if (!isSafeFileName(Utils::getFileName(file.Path), true)) {
            QLOG_ERROR() << "unsafe calibration file name in device path:" << file.Path;
            return -1;
        }
    }
    for (const XStruct::TemplateData &templ : qAsConst(project.TemplateList)) {
        if (!temporary && !Utils::isPathSafeUuid(templ.Uuid)) {
            QLOG_ERROR() << "unsafe template uuid in device path:" << templ.Uuid;
            return -1;
        }
        for (const XStruct::ElementData &element : templ.ElementList) {
            if (!element.SrcSavePath.isEmpty() && !isSafeFileName(Utils::getFileName(element.SrcSavePath), false)) {
                QLOG_ERROR() << "unsafe element file name in device path:" << element.SrcSavePath;
                return -1;
            }
            for (const XStruct::ToolData &tool : element.ToolDataList) {
                for (const QString *path : { &tool.PatternPath, &tool.CorrMaskPath }) {
                    if (!path->isEmpty() && !isSafeFileName(Utils::getFileName(*path), false)) {
                        QLOG_ERROR() << "unsafe tool file name in device path:" << *path;
                        return -1;
                    }
                }
            }
        }
    }

    // Calibration files go straight into the project folder itself (or the temporary folder).
    const QString calibrationFolder
        = temporary ? m_deviceProjectPath + QStringLiteral("temporary/") : m_deviceProjectPath;
    for (XStruct::CalibrationFiles &file : project.Calibration.Features) {
        file.Path = calibrationFolder + Utils::getFileName(file.Path);
        QLOG_DEBUG() << "current path" << file.Path;
    }

    const QString projectFolder = m_deviceProjectPath + Utils::plainUuid(project.Uuid) + QLatin1Char('/');
    for (XStruct::TemplateData &templ : project.TemplateList) {
        const QString folder = temporary ? m_deviceProjectPath + QStringLiteral("temporary")
                                         : projectFolder + Utils::plainUuid(templ.Uuid);
        const auto moveInto = [&folder](QString &path) {
            if (!path.isEmpty())
                path = folder + QLatin1Char('/') + Utils::getFileName(path);
        };
        for (XStruct::ElementData &element : templ.ElementList) {
            moveInto(element.SrcSavePath);
            for (XStruct::ToolData &tool : element.ToolDataList) {
                moveInto(tool.PatternPath);
                moveInto(tool.CorrMaskPath);
            }
        }
    }
    return 0;
}
