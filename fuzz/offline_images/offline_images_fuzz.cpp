// Fuzz target: an offline test picture file, as the user picks it, through the offline image loader.
// The input is the file's content; the file name's extension is chosen from the first byte, so the
// loader sees PNG, JPEG and BMP names with any content.
#include "results/offlineimageloader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int Width = 32;
constexpr int Height = 24;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir &folder = *new QTemporaryDir;
    static const char *const extensions[] = { "png", "jpg", "bmp" };
    const QString path
        = folder.filePath(QStringLiteral("picture.%1").arg(QLatin1String(extensions[size > 0 ? data[0] % 3 : 0])));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const OfflineImageLoad load = loadOfflineImages({ path }, {}, QSize(Width, Height));
    // Whatever the content, a picture is kept only when it has the device size.
    if (load.ok && (load.files.size() != 1 || load.files[0].image.size() != QSize(Width, Height)))
        __builtin_trap();
    return 0;
}
