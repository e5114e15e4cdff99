// Fuzz target: offline test pictures past the size rule. The device size is the size the file's
// header claims, so every readable input reaches the decoder. The first byte chooses the file name's
// extension (png, jpg, bmp) and whether the file is picked twice; the rest is the file. A load that
// succeeds holds the file once, decoded at the device size.
#include "results/offlineimageloader.h"
#include "support/fuzz_support.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir &folder = *new QTemporaryDir; // kept: Qt's globals may go first at exit
    static const char *const extensions[] = { "png", "jpg", "bmp" };
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QString path = folder.filePath(QStringLiteral("picture.%1").arg(QLatin1String(extensions[(mode & 3) % 3])));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QSize device = QImageReader(path).size();
    // Sensors of this family stay below 20 MP; larger headers would only test the allocator.
    if (!device.isValid() || qint64(device.width()) * device.height() > 20'000'000)
        return 0;
    const QStringList paths = (mode & 4) ? QStringList { path, path } : QStringList { path };
    const OfflineImageLoad load = loadOfflineImages(paths, {}, device);
    if (load.ok && (load.files.size() != 1 || load.files[0].path != path || load.files[0].image.size() != device))
        std::abort();
    if (!load.ok && !load.files.isEmpty())
        std::abort();
    return 0;
}
