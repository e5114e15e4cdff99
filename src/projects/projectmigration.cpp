// Conversion of projects exported by older sensors: tool numbers, masks and the project version rule.
#include "projects/projectmigration.h"

#include "core/logger.h"
#include "core/utils_files.h"
#include "core/utils_text.h"
#include "model/projectconfig.h"
#include "model/tooltyperecord.h"
#include "model/xenum.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>

// A device version that begins with this text, in this case, marks the sensors whose tools
// importFromDeviceVersion converts.
const char *const ProjectMigration::OldFamilyPrefix = "mx";

namespace {

// Earlier tool number -> today's, from the tool type records.
const QMap<int, int> &toolTypeTable()
{
    // Built once, on the first call, and shared by all later ones.
    static const QMap<int, int> table = [] {
        QMap<int, int> earlierToNow;
        for (const ToolTypes::ToolTypeRecord &record : ToolTypes::allRecords()) {
            // Several earlier numbers may lead to one present type. Should two records name the
            // same earlier number, the later record wins.
            for (const XEnum::OldToolType earlier : record.earlierTypes)
                earlierToNow.insert(int(earlier), int(record.type));
        }
        return earlierToNow;
    }();
    return table;
}

bool beginsWithDigit(const QString &text)
{
    return !text.isEmpty() && text.at(0).isDigit();
}

} // namespace

// Gives a negative, zero or positive result; callers should test the sign only. An empty version
// is below every other. Parts are compared as numbers, so "1.10" is above "1.9", where a text
// comparison would say the opposite.
int ProjectMigration::compareVersions(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() ? (b.isEmpty() ? 0 : -1) : 1;
    // Versions that do not both begin with a digit are compared as plain text.
    if (!beginsWithDigit(a) || !beginsWithDigit(b))
        return QString::compare(a, b, Qt::CaseSensitive);
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
        // A missing part counts as 0, so "2" equals "2.0"; a part that is not a number counts as 0
        // too.
        const qulonglong x = i < left.size() ? left.at(i).toULongLong() : 0;
        const qulonglong y = i < right.size() ? right.at(i).toULongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// A number without an entry in the table comes back unchanged.
int ProjectMigration::currentToolType(int oldType)
{
    return toolTypeTable().value(oldType, oldType);
}

// Brings an older project up to the present form in place, and writes the masks held in its tools
// as files into the extraction folder. Returns the notes for the user, empty when no tool was
// converted.
QString ProjectMigration::importFromDeviceVersion(ProjectConfig &project, const QString &deviceVersion,
                                                  const QString &extractionFolder, const QString &archivedUuid)
{
    QStringList notes;
    // A project without a version counts as older, because an empty version compares below "2.0".
    if (compareVersions(project.ProjectVersion, QStringLiteral("2.0")) < 0) {
        // The delay is cleared for every older project, whichever sensor family it comes from.
        project.Camera.Delay = 0;
        const bool oldFamily = deviceVersion.startsWith(QLatin1String(OldFamilyPrefix));
        for (XStruct::TemplateData &templ : project.TemplateList) {
            for (XStruct::ElementData &element : templ.ElementList) {
                for (XStruct::ToolData &tool : element.ToolDataList) {
                    if (!oldFamily)
                        continue;
                    notes.append(QCoreApplication::translate("ProjectImportAndExport",
                                                             "方案配置导入设备输出模块不兼容，需重新配置"));
                    project.Type = int(XEnum::ProjectType::General);
                    if (!toolTypeTable().contains(tool.Type)) {
                        // An unknown type is only logged; the tool keeps its number and the rest
                        // of its conversion goes on.
                        QLOG_WARN() << "invalid tool type!" << tool.Type;
                    }
                    tool.Type = currentToolType(tool.Type);
                    tool.BenchmarkX = tool.FixBenchmarkX;
                    tool.BenchmarkY = tool.FixBenchmarkY;
                    if (tool.TraincvMat.isEmpty())
                        continue;
                    // The matrix is Base64 text: CorrMaskData keeps it as text, while the file
                    // below gets the decoded bytes.
                    const QString matrix = tool.TraincvMat.value(QStringLiteral("cvMat")).toString();
                    tool.CorrMaskData = matrix;
                    tool.MaskWidth = tool.TraincvMat.value(QStringLiteral("cvMatRows")).toInt();
                    tool.MaskHeight = tool.TraincvMat.value(QStringLiteral("cvMatCols")).toInt();
                    const QString plainTool = Utils::plainUuid(tool.Uuid);
                    const int slash = tool.PatternPath.lastIndexOf(QLatin1Char('/'));
                    // "a/b/c.x" gives the folder "a/b"; a path without a slash is used whole.
                    const QString folder = slash < 0 ? tool.PatternPath : tool.PatternPath.left(slash);
                    tool.CorrMaskPath = QStringLiteral("%1/%2.mask").arg(folder, plainTool);
                    // Cleared first, so a tool whose mask file is not written ends with an empty
                    // checksum instead of an outdated one.
                    tool.CorrMaskMd5.clear();
                    // The archived folders are named by uuids from the archive: only safe ones make a path.
                    if (!Utils::isPathSafeUuid(tool.Uuid) || !Utils::isPathSafeUuid(archivedUuid)
                        || !Utils::isPathSafeUuid(templ.Uuid))
                        continue;
                    const QString templateFolder
                        = QStringLiteral("%1/%2/%3")
                              .arg(extractionFolder, Utils::plainUuid(archivedUuid), Utils::plainUuid(templ.Uuid));
                    // The folder is not created here; a template without one in the extracted
                    // archive gets no mask file.
                    if (!QDir(templateFolder).exists())
                        continue;
                    const QString maskFile = QStringLiteral("%1/%2.mask").arg(templateFolder, plainTool);
                    QFile file(maskFile);
                    if (file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromBase64(matrix.toLatin1())) >= 0) {
                        // Closing writes out the buffered bytes; a checksum taken earlier could
                        // miss the end of the file.
                        file.close();
                        tool.CorrMaskMd5 = Utils::fileMd5(maskFile);
                    }
                }
            }
        }
    }
    return notes.join(QLatin1Char('\n'));
}
