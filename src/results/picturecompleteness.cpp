// Tells a picture file cut short (a JPEG without its end marker, a BMP with fewer pixel bytes than declared).
#include "results/picturecompleteness.h"

#include <QtEndian>

#include <cstdlib>

namespace results {
namespace {

bool isJpeg(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayLiteral("\xFF\xD8\xFF"));
}

bool isBmp(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayLiteral("BM"));
}

bool jpegComplete(const QByteArray &bytes)
{
    // Inside entropy-coded data 0xFF is always followed by 0x00 or a restart marker, so an end marker after the
    // last start of scan is the picture's own (an embedded thumbnail ends before the main scan starts).
    const int lastScan = bytes.lastIndexOf(QByteArrayLiteral("\xFF\xDA"));
    const int end = bytes.lastIndexOf(QByteArrayLiteral("\xFF\xD9"));
    return lastScan >= 0 && end > lastScan;
}

quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + at));
}

quint16 le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(bytes.constData() + at));
}

bool bmpComplete(const QByteArray &bytes)
{
    constexpr int FileHeader = 14;
    constexpr int InfoHeaderMin = 40; // BITMAPINFOHEADER; the older 12-byte core header is left to the decoder
    if (bytes.size() < FileHeader + 4)
        return false;
    const quint32 offset = le32(bytes, 10);
    const quint32 infoSize = le32(bytes, FileHeader);
    if (infoSize < InfoHeaderMin)
        return true;
    if (bytes.size() < FileHeader + InfoHeaderMin)
        return false;
    const qint64 width = qint32(le32(bytes, 18));
    const qint64 height = std::llabs(qint32(le32(bytes, 22)));
    const qint64 bitCount = le16(bytes, 28);
    const quint32 compression = le32(bytes, 30);
    const quint32 imageSize = le32(bytes, 34);
    constexpr quint32 Rgb = 0;
    constexpr quint32 BitFields = 3;
    const qint64 available = qint64(bytes.size()) - qint64(offset);
    if (available < 0)
        return false;
    if (compression != Rgb && compression != BitFields)
        return qint64(imageSize) <= available;
    if (width <= 0 || bitCount <= 0)
        return false;
    // Compared by division: the product of a hostile header's sizes would not fit in 64 bits.
    const qint64 rowBytes = (bitCount * width + 31) / 32 * 4;
    return height == 0 || rowBytes <= available / height;
}

} // namespace

bool isPictureComplete(const QByteArray &bytes)
{
    if (isJpeg(bytes))
        return jpegComplete(bytes);
    if (isBmp(bytes))
        return bmpComplete(bytes);
    return true;
}

} // namespace results
