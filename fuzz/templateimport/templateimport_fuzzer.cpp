// Fuzz target: a picture file imported as a template's raw device picture.
//
// The first byte chooses the camera kind (bit 0: colour), the file name's extension (bits 1-2: png,
// jpg, bmp, pgm) and the camera's size (bit 3: the size the file's header claims, so that every
// readable input reaches the decoder; otherwise 16 x 12); the rest is the file. A picture is taken
// only with its exact byte count and no error; a refusal always names its reason.
#include "support/fuzz_support.h"
#include "tooledit/templateimport.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir &folder = *new QTemporaryDir; // kept: Qt's globals may go first at exit
    static const char *const extensions[] = { "png", "jpg", "bmp", "pgm" };
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const bool colour = mode & 1;
    const QString path = folder.filePath(QStringLiteral("template.%1").arg(QLatin1String(extensions[(mode >> 1) & 3])));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QSize camera(16, 12);
    if (mode & 8) {
        camera = QImageReader(path).size();
        // Cameras of this family stay below 20 MP; larger headers would only test the allocator.
        if (!camera.isValid() || qint64(camera.width()) * camera.height() > 20'000'000)
            return 0;
    }
    TemplateImport::Error error = TemplateImport::Error::None;
    const QString raw = TemplateImport::readRawBase64(path, camera, colour, error);
    if (raw.isEmpty()) {
        if (error == TemplateImport::Error::None)
            std::abort();
        return 0;
    }
    const qint64 expected = qint64(colour ? 2 : 1) * camera.width() * camera.height();
    if (error != TemplateImport::Error::None || QByteArray::fromBase64(raw.toLatin1()).size() != expected)
        std::abort();
    return 0;
}
