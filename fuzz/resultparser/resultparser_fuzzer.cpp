// Fuzz target: the result parser's decoding of one pushed result (general and MZA forms).
#include "comm/imagedataanalysis.h"
#include "core/jsonparse.h"
#include "support/fuzz_support.h"

#include <QVector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    QVector<QImage> shown;
    {
        QJsonObject message = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
        // As a hub that hands pictures beside the envelope passes them: raw bytes, no text.
        QByteArray beside;
        if (mode & 0x40) {
            beside = QByteArray::fromBase64(message.take(QStringLiteral("CameraImage")).toString().toLatin1());
            message.insert(QStringLiteral("HasImage"), QStringLiteral("Yes"));
        }
        // A small picture size keeps each run fast; the parser must cope with any size.
        ImageDataAnalysis parser(QSize(64 + int(mode & 0x30), 48 + int(mode & 0x0c)), nullptr);
        QObject::connect(
            &parser, &ImageDataAnalysis::signalParsedDataTransform, &parser,
            [&shown](const QImage &image) { shown.append(image); }, Qt::DirectConnection);
        if (mode & 1)
            parser.parseResultMza(message, beside);
        else
            parser.parseResult(message, beside);
    }
    // A picture may be a view of the message's bytes: it must still hold them once the message and parser are gone.
    unsigned sum = 0;
    for (const QImage &image : shown) {
        for (int y = 0; y < image.height(); ++y) {
            const uchar *row = image.constScanLine(y);
            for (int x = 0; x < image.bytesPerLine(); ++x)
                sum += row[x];
        }
    }
    static volatile unsigned sink;
    sink = sum;
    return 0;
}
