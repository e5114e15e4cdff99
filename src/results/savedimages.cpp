// The saved pictures under a save folder: listing them for the preview and removing old ones.
#include "results/savedimages.h"

#include "core/logger.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace SavedImages {

namespace {

// Sorts saved pictures by the name of the folder that directly holds them. collect walks a whole
// tree and filters by extension and that name, while removeOutOfDate goes down the fixed levels of
// day folder, verdict folder and file, and deletes there. Both skip symbolic links found on the
// way. periodSeconds gives an age in seconds, the unit removeOutOfDate takes.
const QString OkFolder = QStringLiteral("ok");
const QString NgFolder = QStringLiteral("ng");

QString parentName(const QString &path)
{
    // For a/ok/1.png this gives "ok".
    return QFileInfo(path).dir().dirName();
}

QString suffixFor(int saveFormat)
{
    switch (saveFormat) {
    case 1:
        return QStringLiteral("bmp");
    case 2:
        return QStringLiteral("jpg");
    default:
        return QStringLiteral("png");
    }
}

void walk(const QDir &dir, const QString &suffix, int previewType, QStringList &files, int depth)
{
    // The start folder has depth 0, so it and up to 16 levels below it are read.
    if (depth > 16)
        return;
    // DirsLast puts a folder's own files ahead of those in its subfolders.
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                    QDir::Name | QDir::DirsLast);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        if (entry.isDir()) {
            walk(QDir(entry.filePath()), suffix, previewType, files, depth + 1);
            continue;
        }
        // The comparison is case-sensitive: a file ending in .JPG is not listed for jpg.
        if (entry.suffix() != suffix)
            continue;
        const QString path = entry.filePath();
        if ((previewType == 1 && !isOkPicture(path)) || (previewType == 2 && !isNgPicture(path)))
            continue;
        files.append(path);
    }
}

bool isSavedPictureName(const QFileInfo &file)
{
    const QString suffix = file.suffix();
    return suffix == QLatin1String("png") || suffix == QLatin1String("bmp") || suffix == QLatin1String("jpg");
}

// Removes folder when it holds nothing; says so in the log either way.
void removeIfEmpty(const QString &folder)
{
    // rmdir fails on a folder with content, so a file that arrives after the caller's emptiness
    // check keeps its folder.
    QDir().rmdir(folder);
    QLOG_DEBUG() << "remove dir:" << folder;
}

} // namespace

bool isOkPicture(const QString &path)
{
    return parentName(path) == OkFolder;
}

bool isNgPicture(const QString &path)
{
    return parentName(path) == NgFolder;
}

QStringList collect(const QString &folder, int saveFormat, int previewType)
{
    QStringList files;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return files;
    walk(dir, suffixFor(saveFormat), previewType, files, 0);
    return files;
}

void removeOutOfDate(const QString &savePath, qint64 maxAgeSeconds, const QDateTime &now)
{
    QLOG_DEBUG() << "clear images out of date";
    const QDir root(savePath);
    // QDir takes an empty path as the current directory, so it must be turned away before anything
    // is deleted.
    if (savePath.isEmpty() || !root.exists())
        return;
    // Checks the digits' layout, not the date; age is taken from each file's modification time.
    static const QRegularExpression dayPattern(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}$"));
    const QFileInfoList days = root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &day : days) {
        if (day.isSymLink() || !dayPattern.match(day.fileName()).hasMatch())
            continue;
        bool removedFolder = false;
        for (const QString &result : { OkFolder, NgFolder }) {
            const QFileInfo resultFolder(QDir(day.filePath()).filePath(result));
            if (!resultFolder.isDir() || resultFolder.isSymLink())
                continue;
            const QDir pictures(resultFolder.filePath());
            const QFileInfoList files = pictures.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
            bool removedAny = false;
            for (const QFileInfo &file : files) {
                if (file.isSymLink() || !file.isFile() || !isSavedPictureName(file))
                    continue;
                // A file exactly at the limit stays: with 3600, it goes at 3601 seconds. One dated
                // after now gives a negative age and stays. The removal stands left of the || so
                // that it runs for every old file.
                if (file.lastModified().secsTo(now) > maxAgeSeconds)
                    removedAny = QFile::remove(file.filePath()) || removedAny;
            }
            // Hidden and system entries count as content here. A folder that was already empty
            // before this pass is left alone.
            if (removedAny && pictures.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
                removeIfEmpty(resultFolder.filePath());
                removedFolder = true;
            }
        }
        const QDir dayFolder(day.filePath());
        // The day folder is considered only if this pass emptied one of its verdict folders.
        if (removedFolder && dayFolder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            removeIfEmpty(day.filePath());
    }
}

qint64 periodSeconds(int choice)
{
    // In days of 86400 seconds: 7 x 86400 = 604800 and 30 x 86400 = 2592000.
    switch (choice) {
    case 1:
        return 86400;
    case 2:
        return 604800;
    case 3:
        return 2592000;
    default:
        return 3600;
    }
}

} // namespace SavedImages
