// One queued picture save: what to write, under which result, and how to name it.
#pragma once

#include "model/imagerenameformatdata.h"

#include <QImage>
#include <QString>

// Copied by value into the queue and into its job. The picture is a QImage: the save thread and
// the pool never touch a QPixmap.
struct SaveTask
{
    int index = 0; // image number of the requester: in the file name and back in signalSaveFinished
    int width = 0;
    int height = 0;
    int resultType = 0; // 1 OK, anything else NG
    QImage picture;
    bool raw = true; // the plain picture, or the one with the device results drawn on it
    bool renameEnabled = false;
    int separator = 0;
    dravel::om::ImageRenameFormatDataList renameItems; // carried only
    QString renameString; // "ImageRenameString" of the result
    QString savePath; // the save folder when the save was asked for
    int saveFormat = 0; // 0 PNG, 1 BMP, 2 JPG
};
