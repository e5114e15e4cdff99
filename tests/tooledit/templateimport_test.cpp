// Template pictures read from a file: the size from the header before anything is decoded, the camera's kind.
#include "tooledit/templateimport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

using TemplateImport::Error;

class TemplateImportTest : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and so cannot
        // stand in a function that returns a path. The file is flushed and closed when it goes out
        // of scope.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QString picture(const QString &name, QSize size, QImage::Format format, QRgb colour)
    {
        QImage image(size, format);
        // QRgb is an unsigned int, so fill() takes it as a raw pixel value. An 8-bit image keeps
        // the lowest byte, 100 for qRgb(100, 100, 100); an RGB32 image takes it whole.
        image.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(TemplateImportTest, sizeAndKindAreCheckedBeforeThePictureIsTaken)
{
    const QSize camera(32, 24);
    const QString grey = picture("grey.png", camera, QImage::Format_Grayscale8, qRgb(100, 100, 100));
    const QString colour = picture("colour.png", camera, QImage::Format_RGB32, qRgb(200, 30, 40));
    const QString wrongSize = picture("small.png", QSize(31, 24), QImage::Format_Grayscale8, qRgb(1, 1, 1));
    // A BMP whose header claims 10000 × 10000 pixels and holds none of them: decoding it would allocate
    // hundreds of megabytes before finding the data missing.
    QFile small(picture("header.bmp", QSize(4, 4), QImage::Format_Grayscale8, qRgb(9, 9, 9)));
    ASSERT_TRUE(small.open(QIODevice::ReadOnly));
    QByteArray header = small.read(54 + 1024); // file and info headers and the grey palette
    // In a BMP the width stands at byte 18 and the height at byte 22, both as 32-bit little-endian
    // numbers. The 54 + 1024 bytes read above end before the pixel data.
    qToLittleEndian<qint32>(10000, reinterpret_cast<uchar *>(header.data()) + 18);
    qToLittleEndian<qint32>(10000, reinterpret_cast<uchar *>(header.data()) + 22);
    const QString claimsHuge = write("huge.bmp", header);
    const QString garbage = write("garbage.png", "\x89PNG not a picture");

    // The two huge cases fail for different reasons. Against 32 × 24 the claimed size does not
    // match; against 10000 × 10000 it does match, so an upper limit has to refuse it.
    const struct
    {
        const char *what;
        QString file;
        QSize size;
        bool colour;
        Error error;
    } cases[] = {
        { "grey on grey", grey, camera, false, Error::None },
        { "colour on colour", colour, camera, true, Error::None },
        { "grey on colour", grey, camera, true, Error::GreyOnColour },
        { "colour on grey", colour, camera, false, Error::ColourOnGrey },
        { "wrong size", wrongSize, camera, false, Error::Size },
        { "header of another size", claimsHuge, camera, false, Error::Size },
        { "above the largest sensor", claimsHuge, QSize(10000, 10000), false, Error::Size },
        { "no picture", garbage, camera, false, Error::Unreadable },
        { "missing", dir.filePath("missing.png"), camera, false, Error::Unreadable },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as a failure, so a case that expects None passes just when the call has written
        // the result itself.
        Error error = Error::Unreadable;
        const QString text = TemplateImport::readRawBase64(c.file, c.size, c.colour, error);
        EXPECT_EQ(error, c.error);
        if (c.error != Error::None) {
            EXPECT_TRUE(text.isEmpty());
            continue;
        }
        const QByteArray raw = QByteArray::fromBase64(text.toLatin1());
        // A grey picture holds one byte per pixel, 32 × 24 = 768, and a colour picture two, 1536.
        ASSERT_EQ(raw.size(), (c.colour ? 2 : 1) * camera.width() * camera.height());
        if (!c.colour) {
            EXPECT_EQ(raw, QByteArray(raw.size(), char(100)));
        }
    }
}

} // namespace
