// Loads offline test pictures in the global thread pool while the GUI thread keeps running.
#include "results/offlineimageloader.h"

#include "core/importlimits.h"
#include "results/picturecompleteness.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QImageReader>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

namespace {

OfflineImageLoad refused(OfflineImageLoad::Failure failure, const QString &path)
{
    OfflineImageLoad load;
    load.ok = false;
    load.failure = failure;
    load.failedPath = path;
    return load;
}

// Runs in a pool thread; touches only its arguments.
OfflineImageLoad readFiles(const QStringList &paths, const QStringList &knownIds, QSize deviceSize)
{
    OfflineImageLoad load;
    QSet<QString> seen(knownIds.begin(), knownIds.end());
    for (const QString &path : paths) {
        if (seen.contains(path))
            continue;
        if (ImportLimits::tooLarge(path, ImportLimits::OfflinePictureBytes))
            return refused(OfflineImageLoad::TooLarge, path);
        QFile file(path);
        QImageReader header(&file);
        const QSize size = header.size();
        if (!size.isValid())
            return refused(OfflineImageLoad::Damaged, path);
        if (size != deviceSize)
            return refused(OfflineImageLoad::WrongSize, path);
        // Of the device's size: small enough to be checked and decoded from memory.
        file.close();
        if (!file.open(QIODevice::ReadOnly))
            return refused(OfflineImageLoad::Damaged, path);
        QByteArray bytes = file.readAll();
        if (!results::isPictureComplete(bytes))
            return refused(OfflineImageLoad::Damaged, path);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        QImage image = reader.read();
        if (image.isNull())
            return refused(OfflineImageLoad::Damaged, path);
        if (image.size() != deviceSize)
            return refused(OfflineImageLoad::WrongSize, path);
        seen.insert(path);
        load.files.append({ path, image });
    }
    return load;
}

} // namespace

OfflineImageLoad loadOfflineImages(const QStringList &paths, const QStringList &knownIds, QSize deviceSize)
{
    QEventLoop loop;
    QFutureWatcher<OfflineImageLoad> watcher;
    // Connected before the task starts: a watcher set on a finished future still reports finished,
    // so the loop below can never miss the end of the task.
    QObject::connect(&watcher, &QFutureWatcher<OfflineImageLoad>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(readFiles, paths, knownIds, deviceSize));
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}
