// Fuzz target: the sensor's answers to a project import: each file's upload, the hand-eye file's answer and the
// project's own, read by the import worker over a hub that answers each request with the input. The archive is
// one project with a template picture, a pattern, a mask and a hand-eye file.
#include "core/passphrase.h"
#include "model/configdata.h"
#include "projects/projectarchive.h"
#include "projects/projectimportandexport.h"
#include "support/answeringhub.h"
#include "support/fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

const QString PlainProject = QStringLiteral("aaaaaaaabbbb4ccc8dddeeeeeeeeeeee");
const QString PlainTemplate = QStringLiteral("11111111222243338444555555555555");

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

struct Import
{
    Import()
    {
        // The worker's staging and extraction folders are below the program folder.
        qputenv("KAVRIN_PROGRAM_DIR", work.filePath(QStringLiteral("program")).toUtf8());
        const QString staging = work.filePath(QStringLiteral("projs"));
        const QString project = staging + QLatin1Char('/') + PlainProject;
        QFile cfg(QStringLiteral(KAVRIN_FUZZ_PROJECT_CFG));
        if (!cfg.open(QIODevice::ReadOnly))
            std::abort();
        writeFile(project + QLatin1Char('/') + PlainProject + QStringLiteral(".cfg"), cfg.readAll());
        const QString templ = project + QLatin1Char('/') + PlainTemplate;
        for (const char *name : { "src.bmp", "pattern.bmp", "mask.bmp" })
            writeFile(templ + QLatin1Char('/') + QLatin1String(name), QByteArray(64, 'p'));
        writeFile(project + QLatin1Char('/') + PlainProject + QStringLiteral("_calibration_matrix.json"), "{}");
        if (ProjectArchive::write(staging, work.filePath(QStringLiteral("zip.projs")), archive, core::passPhrase())
                .status
            != ProjectArchive::Status::Ok)
            std::abort();
    }

    QTemporaryDir work;
    QString archive = work.filePath(QStringLiteral("P001-Imported.projs"));
    kavrin::fuzz::AnsweringHub answers;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Import *state = new Import;
    const unsigned mode = kavrin::fuzz::selector(data, size);
    state->answers.setAnswers(kavrin::fuzz::bytes(data, size));
    // A sensor of its own for each input; it already holds a project of the archive's name when the input's first
    // byte is odd, and the name clash is answered with a new name as the page would.
    auto config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.11"));
    if (mode & 1) {
        ProjectIndex existing;
        existing.Uuid = QStringLiteral("{aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee}");
        existing.Name = QStringLiteral("Imported");
        config->updateProjectIndex(existing, true);
    }
    ProjectImportAndExport worker(config, state->answers.hub());
    worker.setTimeoutMs(5);
    QObject::connect(
        &worker, &ProjectImportAndExport::sigProjectNameRepeat, &worker,
        [&worker] { Q_EMIT worker.sigRenameProject(QStringLiteral("Imported 2")); }, Qt::QueuedConnection);
    worker.importOne(state->archive, -1);
    // The extracted files are gone however the import ended.
    if (QDir(ProjectImportAndExport::extractionFolder()).exists())
        std::abort();
    return 0;
}
