// The offline image list shared by the tool pages.
#include "model/offlineimageinfo.h"

QVector<OfflineImageInfo> &sharedOfflineImages()
{
    // Never destroyed: pixmaps must not be released after the GUI application is gone.
    static QVector<OfflineImageInfo> *const images = new QVector<OfflineImageInfo>();
    return *images;
}

namespace {
[[maybe_unused]] const QVector<OfflineImageInfo> &offlineImagesAtStartUp = sharedOfflineImages();
} // namespace
