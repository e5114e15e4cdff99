// The project archive file (.projs): a ZIP of one project folder, encrypted like the branding file.
#include "projects/projectarchive.h"

#include "core/fileencryption.h"
#include "core/logger.h"
#include "core/utils_files.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// AES-128, ECB, ISO/IEC 7816-4 padding: the parameters existing archives are written with.
constexpr int AesLevel = 0;
constexpr int AesMode = 0;
constexpr int AesPadding = 2;
// The file type bits of a Unix mode, kept in the high half of a ZIP entry's external attributes.
constexpr quint32 UnixTypeMask = 0170000;
constexpr quint32 UnixRegular = 0100000;
constexpr quint32 UnixFolder = 0040000;

bool isLinkOrSpecial(const QuaZipFileInfo64 &info)
{
    // Only archives made on Unix carry a type; anything but a file or a folder (a link above all) is refused.
    const quint32 type = (info.externalAttr >> 16) & UnixTypeMask;
    return type != 0 && type != UnixRegular && type != UnixFolder;
}

bool liesInside(const QString &folder, const QString &path)
{
    const QString base = QDir::cleanPath(QDir(folder).absolutePath()) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(base);
}

ProjectArchive::Result failure(ProjectArchive::Status status)
{
    ProjectArchive::Result result;
    result.status = status;
    return result;
}

bool extractEntry(QuaZip &zip, const QString &target, qint64 &budget)
{
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    while (true) {
        const qint64 n = entry.read(buffer, sizeof(buffer));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        budget -= n;
        if (budget < 0 || out.write(buffer, n) != n)
            return false;
    }
    entry.close();
    // A damaged entry shows as a CRC error only once it has been read to its end.
    return entry.getZipError() == UNZ_OK && out.commit();
}

} // namespace

bool ProjectArchive::isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == QLatin1Char(':'))
            return false;
    }
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

ProjectArchive::Result ProjectArchive::write(const QString &stagingFolder, const QString &zipPath,
                                             const QString &archivePath, const QByteArray &passPhrase)
{
    QFile::remove(zipPath);
    Utils::createDir(QFileInfo(zipPath).absolutePath());
    {
        QuaZip zip(zipPath);
        if (!zip.open(QuaZip::mdCreate))
            return failure(Status::PackFailed);
        const QDir base(stagingFolder);
        QDirIterator it(stagingFolder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths.append(it.next());
        paths.sort();
        for (const QString &path : paths) {
            const QFileInfo info(path);
            if (info.isSymLink())
                continue;
            QString name = base.relativeFilePath(path);
            if (info.isDir())
                name += QLatin1Char('/');
            QuaZipFile entry(&zip);
            if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name, path)))
                return failure(Status::PackFailed);
            if (info.isFile()) {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    return failure(Status::PackFailed);
                const QByteArray bytes = file.readAll();
                if (entry.write(bytes) != bytes.size())
                    return failure(Status::PackFailed);
            }
            entry.close();
            if (entry.getZipError() != ZIP_OK)
                return failure(Status::PackFailed);
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return failure(Status::PackFailed);
    }
    FileEncryption cipher;
    cipher.setPaths(zipPath, archivePath).setKey(passPhrase).setAesParams(AesLevel, AesMode, AesPadding);
    if (cipher.encryptFile() != 0)
        return failure(Status::EncryptFailed);
    QFile::remove(zipPath);
    return Result();
}

ProjectArchive::Result ProjectArchive::read(const QString &archivePath, const QString &extractionFolder,
                                            const QByteArray &passPhrase, const Limits &limits)
{
    Utils::removeDir(extractionFolder);
    if (QFileInfo(archivePath).size() > limits.maxBytes) {
        QLOG_WARN() << "refused archive above" << limits.maxBytes << "bytes:" << archivePath;
        return failure(Status::Damaged);
    }
    const QString zipPath = QDir(extractionFolder).filePath(QStringLiteral("temporary.projs"));
    FileEncryption cipher;
    cipher.setPaths(archivePath, zipPath).setKey(passPhrase).setAesParams(AesLevel, AesMode, AesPadding);
    // The digest is checked over the whole archive before a byte is written: a wrong or damaged file of a
    // gigabyte costs a pass of reading, not a gigabyte on the disk. Only a matching archive is decrypted again,
    // this time into the file.
    if (cipher.checkFile() != 0) {
        QLOG_WARN() << "refused archive, wrong pass phrase or damaged:" << archivePath;
        return failure(Status::Damaged);
    }
    if (cipher.decryptFile() != 0) {
        Utils::removeDir(extractionFolder);
        return failure(Status::Damaged);
    }

    Result result;
    // Unbuffered: the ZIP reader seeks before most of its small reads, and a buffered file would
    // fill a fresh buffer for each; a hostile header of 64 KiB of extra fields took seconds.
    QFile zipFile(zipPath);
    QuaZip zip(&zipFile);
    bool refused = !zipFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !zip.open(QuaZip::mdUnzip);
    // First pass: every name and kind is checked before the first byte is written.
    QList<QPair<QString, bool>> entries; // name, is folder
    if (!refused) {
        if (zip.getEntriesCount() > limits.maxEntries) {
            QLOG_WARN() << "refused archive of" << zip.getEntriesCount() << "entries";
            refused = true;
        }
        qint64 declared = 0;
        for (bool more = !refused && zip.goToFirstFile(); more; more = zip.goToNextFile()) {
            QuaZipFileInfo64 info;
            if (!zip.getCurrentFileInfo(&info) || !isSafeEntryName(info.name) || isLinkOrSpecial(info)
                || QString::compare(info.name, QStringLiteral("temporary.projs"), Qt::CaseInsensitive) == 0
                || !liesInside(extractionFolder, QDir(extractionFolder).filePath(info.name))) {
                QLOG_WARN() << "refused archive entry:" << info.name;
                refused = true;
                break;
            }
            // Declared sizes are checked here, before the first byte is written; the running count below
            // guards against sizes that lie.
            const quint64 size = info.uncompressedSize;
            declared += qint64(qMin<quint64>(size, quint64(limits.maxBytes) + 1));
            if (entries.size() >= limits.maxEntries || declared > limits.maxBytes
                || (size > 0 && (size - 1) / quint64(MaxCompressionRatio) >= info.compressedSize)) {
                QLOG_WARN() << "refused archive entry by size:" << info.name << size << info.compressedSize;
                refused = true;
                break;
            }
            entries.append(qMakePair(info.name, info.name.endsWith(QLatin1Char('/'))));
        }
        refused = refused || zip.getZipError() != UNZ_OK;
    }
    // Second pass: extraction, entry by entry, as plain files and folders.
    qint64 budget = limits.maxBytes;
    int index = 0;
    for (bool more = !refused && zip.goToFirstFile(); more && !refused; more = zip.goToNextFile(), ++index) {
        const QString &name = entries.at(index).first;
        const QString target = QDir::cleanPath(QDir(extractionFolder).filePath(name));
        if (entries.at(index).second) {
            refused = !QDir().mkpath(target);
            continue;
        }
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !extractEntry(zip, target, budget)) {
            refused = true;
            break;
        }
        result.files.append(target);
    }
    zip.close();
    zipFile.close();
    if (refused) {
        Utils::removeDir(extractionFolder);
        return failure(Status::Damaged);
    }
    if (result.files.isEmpty()) {
        Utils::removeDir(extractionFolder);
        return failure(Status::Empty);
    }
    return result;
}
