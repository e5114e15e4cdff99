// Loads offline test pictures in the global thread pool while the GUI thread keeps running.
#include "results/offlineimageloader.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QImageReader>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Runs in a pool thread; touches only its arguments.
OfflineImageLoad readFiles(const QStringList &paths, const QStringList &knownIds, QSize deviceSize)
{
    OfflineImageLoad load;
    QSet<QString> seen(knownIds.begin(), knownIds.end());
    for (const QString &path : paths) {
        if (seen.contains(path))
            continue;
        QImageReader reader(path);
        if (reader.size() != deviceSize) {
            load.ok = false;
            load.files.clear();
            return load;
        }
        QImage image = reader.read();
        if (image.isNull() || image.size() != deviceSize) {
            load.ok = false;
            load.files.clear();
            return load;
        }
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
