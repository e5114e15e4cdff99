// Loads offline test pictures in the global thread pool while the GUI thread keeps running.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

struct OfflineImageFile
{
    QString path;
    QImage image;
};

struct OfflineImageLoad
{
    enum Failure { None, WrongSize, Damaged, TooLarge };
    bool ok = true; // false: a file was unreadable or not of the device size; nothing is to be added
    Failure failure = None;
    QString failedPath; // the file that refused the choice
    QVector<OfflineImageFile> files; // new pictures in the order chosen, without known or repeated paths
};

// Reads the files in one pool task and waits for it in a local event loop. A file larger than
// ImportLimits::OfflinePictureBytes is refused as TooLarge before any of it is read. Each picture's size is
// read from its header before it is decoded, so a wrong-sized file is refused without decoding
// it. A file the decoder cannot read, or one cut short (its decoder would show the missing part
// grey or black), is refused as Damaged. GUI thread.
OfflineImageLoad loadOfflineImages(const QStringList &paths, const QStringList &knownIds, QSize deviceSize);
