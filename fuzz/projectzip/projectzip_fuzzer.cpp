// Fuzz target: the project archive past its cipher: the input is the decrypted ZIP. It is sealed with
// the default pass phrase as an export seals it, then read as an import reads it: entry walk, names,
// kinds and sizes, extraction, the project file found among the entries, its JSON and the conversion
// of projects from older sensors, which writes mask files into the archived template folders.
// Whatever the input, nothing may be written outside the extraction folder.
#include "core/fileencryption.h"
#include "core/passphrase.h"
#include "core/utils_text.h"
#include "model/configdata.h"
#include "projects/projectarchive.h"
#include "projects/projectmigration.h"
#include "support/fuzz_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// The scratch folders: the ZIP and its sealed archive beside data/, and data/ holding only projs_in.
struct Folders
{
    QTemporaryDir work;
    QString zip = work.filePath(QStringLiteral("input.zip"));
    QString archive = work.filePath(QStringLiteral("input.projs"));
    QString data = work.filePath(QStringLiteral("data"));
    QString extraction = data + QStringLiteral("/projs_in");
};

// Nothing was written beside the scratch files, and below data/ only the extraction folder exists.
void requireInsideExtraction(const Folders &folders)
{
    QDirIterator it(folders.data, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        if (QFileInfo(it.next()).fileName() != QLatin1String("projs_in"))
            std::abort();
    }
    QDirIterator all(folders.work.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (all.hasNext()) {
        const QString name = QFileInfo(all.next()).fileName();
        if (name != QLatin1String("input.zip") && name != QLatin1String("input.projs") && name != QLatin1String("data"))
            std::abort();
    }
}

// What an import does with the extracted files before it talks to the sensor.
void readProject(const ProjectArchive::Result &extracted, const QString &extraction)
{
    QString cfgPath;
    for (const QString &file : extracted.files) {
        if (!file.startsWith(extraction + QLatin1Char('/')))
            std::abort();
        if (file.endsWith(QLatin1String(".cfg")))
            cfgPath = file;
    }
    static ConfigData &config = *new ConfigData(QStringLiteral("127.0.0.1"));
    QJsonObject json;
    ProjectConfig project;
    if (cfgPath.isEmpty() || config.readConfigureFile(json, cfgPath) != 0 || !config.parseProjectConfig(json, project)
        || !Utils::isPathSafeUuid(project.Uuid))
        return;
    DeviceInfo imported;
    config.parseDeviceInfo(imported, json);
    ProjectMigration::importFromDeviceVersion(project, imported.version, extraction, project.Uuid);
    config.projectConfigToJson(project);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Folders &folders = *new Folders; // never removed at exit: Qt's globals may go first
    {
        QFile file(folders.zip);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    FileEncryption seal;
    seal.setPaths(folders.zip, folders.archive).setKey(core::defaultPassPhrase()).setAesParams(0, 0, 2);
    if (seal.encryptFile() != 0)
        return 0;
    const ProjectArchive::Result extracted
        = ProjectArchive::read(folders.archive, folders.extraction, core::defaultPassPhrase());
    if (extracted.status == ProjectArchive::Status::Ok)
        readProject(extracted, folders.extraction);
    requireInsideExtraction(folders);
    QDir(folders.data).removeRecursively();
    return 0;
}
