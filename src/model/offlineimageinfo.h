// One offline test image and the offline image list shared by the tool pages.
#pragma once

#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QVector>

struct OfflineImageInfo
{
    QString imageId; // full path of the picture file; also the key of its offline test result
    QPixmap pixmap; // the whole picture as loaded
    bool isSelected = false;
};

Q_DECLARE_METATYPE(OfflineImageInfo)

// The offline test images that the tool edit host and every tool page share; empty
// at start. Runs in the GUI thread only. Lives until the program ends.
QVector<OfflineImageInfo> &sharedOfflineImages();
