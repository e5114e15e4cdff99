// Result parser: queue bound, grey and YUYV decoding, calibration images and the MZA preview rules.
#include "comm/imagedataanalysis.h"
#include "core/utils_image.h"
#include "model/configdata.h"
#include "support/queuedspy.h"

#include <gtest/gtest.h>

#include <QSemaphore>
#include <QtTest/QTest>

namespace {

// The envelope the parser takes, with the picture as base64 text beside Content, not inside it.
// HasResult and HasImage are filled in only when the caller left them out, so a test can
// contradict the picture: push({}, { { "HasImage", "Yes" } }) announces one that the envelope does
// not carry.
QJsonObject push(const QByteArray &raw, QJsonObject content = {})
{
    if (!content.contains("HasResult"))
        content.insert("HasResult", "Yes");
    if (!content.contains("HasImage"))
        content.insert("HasImage", raw.isEmpty() ? "No" : "Yes");
    QJsonObject message { { "Order", "Transmit" }, { "Content", content } };
    if (!raw.isEmpty())
        message.insert("CameraImage", QString::fromLatin1(raw.toBase64()));
    return message;
}

// Byte i is i * 7 modulo 256. The 32 bytes of an 8 x 4 grey picture run from 0 to 217 without a
// repeat, so a shifted row or column shows up as a wrong pixel value.
QByteArray ramp(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7);
    return bytes;
}

class ParserTest : public ::testing::Test
{
protected:
    static constexpr int Width = 8;
    static constexpr int Height = 4;

    // Builds a fresh parser for one device model. The device info goes into the config before the
    // parser is constructed from it, and the spies are attached before any push, so no signal is
    // missed. A test may call it again: the new spies count from zero.
    void make(const QString &model, double sizeTimes)
    {
        config = std::make_shared<ConfigData>("127.0.0.1");
        DeviceInfo info;
        info.model = model;
        info.sizeTimes = sizeTimes;
        config->setDeviceInfo(info);
        parser = std::make_unique<ImageDataAnalysis>(QSize(Width, Height), config);
        parsed = std::make_unique<kavrin::test::QueuedSpy>(parser.get(), &ImageDataAnalysis::signalParsedDataTransform);
        calib = std::make_unique<kavrin::test::QueuedSpy>(parser.get(), &ImageDataAnalysis::signalSetCalibImage);
        texts = std::make_unique<kavrin::test::QueuedSpy>(parser.get(), &ImageDataAnalysis::signalOutputString);
    }

    // Argument 0 of signalParsedDataTransform is the image; the tests read the raw bytes at 1, the
    // output array at 3 and the project result at 4. Wait for the count to exceed index before
    // calling.
    QImage parsedImage(int index) const { return parsed->at(index).at(0).value<QImage>(); }

    std::shared_ptr<ConfigData> config;
    // Declared before the spies, so that on destruction the spies go first and the parser they
    // watch after them.
    std::unique_ptr<ImageDataAnalysis> parser;
    // The parser emits from its worker thread.
    std::unique_ptr<kavrin::test::QueuedSpy> parsed;
    std::unique_ptr<kavrin::test::QueuedSpy> calib;
    std::unique_ptr<kavrin::test::QueuedSpy> texts;
};

TEST_F(ParserTest, greyImageOfExactSizeIsShownAndAWrongSizeIsDropped)
{
    make("MXA", 1.0);
    const QByteArray raw = ramp(Width * Height);
    // 33 bytes where 32 are expected. It goes first: pushes are handled in order, so once the good
    // picture is counted, a count of 1 proves this one gave nothing.
    parser->pushData(push(raw + "x"));
    parser->pushData(push(raw, { { "OutputArray", QJsonArray { 1, 2 } }, { "ProjectResult", true } }));
    QTRY_COMPARE(parsed->count(), 1);
    const QImage image = parsedImage(0);
    ASSERT_EQ(image.size(), QSize(Width, Height));
    // Pixel (3, 2) is byte 2 * 8 + 3 = 19, with value 19 * 7 = 133.
    EXPECT_EQ(qGray(image.pixel(3, 2)), quint8(raw.at(2 * Width + 3)));
    EXPECT_EQ(parsed->at(0).at(1).toByteArray(), raw);
    EXPECT_EQ(parsed->at(0).at(3).toJsonArray(), (QJsonArray { 1, 2 }));
    EXPECT_TRUE(parsed->at(0).at(4).toBool());
    EXPECT_EQ(calib->count(), 0);
}

TEST_F(ParserTest, greyPictureHandedAsBytesIsShownOverThoseBytesUntilItIsChanged)
{
    for (const char *model : { "MXA", "MZA" }) {
        SCOPED_TRACE(model);
        make(model, 1.0);
        // Handed on as the socket hands a picture: the bytes of a buffer it takes again once nobody holds them.
        QByteArray received = ramp(Width * Height);
        parser->pushData(push({}, { { "HasImage", "Yes" } }), received);
        QTRY_COMPARE(parsed->count(), 1);
        QImage image = parsedImage(0);
        // constData() matters here: data() on a shared QByteArray would detach it, and the address
        // compared below would be that of a new copy.
        const auto *bytes = reinterpret_cast<const uchar *>(received.constData());
        EXPECT_EQ(image.constBits(), bytes);
        EXPECT_EQ(image.bytesPerLine(), Width);
        EXPECT_EQ(qGray(image.pixel(5, 3)), quint8(received.at(3 * Width + 5)));
        EXPECT_EQ(parsed->at(0).at(1).toByteArray().constData(), received.constData());

        // The picture alone keeps the buffer taken, so it is not filled with a later message under it.
        parsed->clear();
        // With the spy's recorded arguments cleared and the parser gone, image is the one
        // remaining holder of the buffer, so the shared state seen next must come from it.
        parser.reset();
        EXPECT_FALSE(received.isDetached());
        // Drawn on or changed, it becomes a copy: the received bytes stay as the sensor sent them.
        image.setPixelColor(0, 0, Qt::white);
        EXPECT_NE(image.constBits(), bytes);
        EXPECT_EQ(received, ramp(Width * Height));
        // The change moved image to its own memory and let go of the received bytes, which makes
        // the buffer free for reuse.
        EXPECT_TRUE(received.isDetached());
    }
}

TEST_F(ParserTest, yuyvImageIsConvertedToColour)
{
    make("MXC", 2.0);
    QByteArray raw;
    // Each group of four bytes holds two pixels, so 16 groups give 64 bytes: 32 pixels at
    // sizeTimes 2. Swapped chroma bytes would come out blue and fail the checks below.
    for (int i = 0; i < Width * Height / 2; ++i)
        raw.append(QByteArray::fromHex("51 5A 51 F0")); // pure red in BT.601 YUV
    parser->pushData(push(raw));
    QTRY_COMPARE(parsed->count(), 1);
    const QColor colour = parsedImage(0).pixelColor(5, 1);
    EXPECT_GT(colour.red(), 200);
    EXPECT_LT(colour.green(), 60);
    EXPECT_LT(colour.blue(), 60);
}

TEST_F(ParserTest, pictureHandedAsBytesGivesWhatItsEnvelopeTextGives)
{
    const struct
    {
        const char *model;
        double sizeTimes;
    } cases[] = { { "MXA", 1.0 }, { "MXC", 2.0 }, { "MZA", 1.0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        make(c.model, c.sizeTimes);
        const QByteArray raw = ramp(int(Width * Height * c.sizeTimes));
        const QJsonObject withText = push(raw, { { "ProjectResult", true } });
        QJsonObject withoutText = withText;
        // HasImage stays "Yes" from push(), so this message still announces a picture and the
        // parser has to take it from the second argument.
        withoutText.remove("CameraImage");
        parser->pushData(withText);
        parser->pushData(withoutText, raw);
        // A wrong size is dropped whichever way the picture came.
        parser->pushData(push(QByteArray(), { { "HasImage", "Yes" } }), raw + "x");
        parser->pushData(push(QByteArray(), { { "OutputString", "last" } }));
        // The last push's output string comes after everything the pushes before it gave; on the
        // MZA model that push also gives a placeholder picture, right after its string.
        QTRY_COMPARE(texts->count(), 1);
        // Compared as text through QString; two plain character pointers would compare addresses.
        if (c.model == QStringLiteral("MZA"))
            QTRY_COMPARE(parsed->count(), 3);
        else
            ASSERT_EQ(parsed->count(), 2);
        EXPECT_FALSE(parsedImage(0).isNull());
        EXPECT_EQ(parsedImage(1), parsedImage(0));
        EXPECT_EQ(parsed->at(0).at(1).toByteArray(), raw);
        EXPECT_EQ(parsed->at(1).at(1).toByteArray(), raw);
        EXPECT_TRUE(parsed->at(1).at(4).toBool());
    }
}

TEST(ParserLargePicture, colourPictureHandedAsBytesGivesItsBytesAndImage)
{
    const QSize size(2048, 1024);
    auto config = std::make_shared<ConfigData>("127.0.0.1");
    DeviceInfo info;
    info.model = "MXC";
    info.sizeTimes = 2;
    config->setDeviceInfo(info);
    ImageDataAnalysis parser(size, config);
    kavrin::test::QueuedSpy parsed(&parser, &ImageDataAnalysis::signalParsedDataTransform);
    const QByteArray raw = ramp(size.width() * size.height() * 2);
    parser.pushData(QJsonObject { { "Order", "Transmit" },
                                  { "Content", QJsonObject { { "HasResult", "Yes" }, { "HasImage", "Yes" } } } },
                    raw);
    ASSERT_TRUE(parsed.wait(10000));
    // The helper takes height before width, the reverse of QSize.
    EXPECT_EQ(parsed.at(0).at(0).value<QImage>(), Utils::rawImageToQImage(raw, size.height(), size.width(), 2.0));
    EXPECT_EQ(parsed.at(0).at(1).toByteArray(), raw);
}

TEST_F(ParserTest, calibrationPushOnAYuyvDeviceIsDecodedAsGrey)
{
    make("MXC", 2.0);
    // 32 bytes, one per pixel, although sizeTimes 2 would call for 64: the calibration flag has to
    // override the device's pixel size.
    parser->pushData(push(ramp(Width * Height), { { "CalibrationTransfer", 1 }, { "ErrorCode", 0 } }));
    QTRY_COMPARE(parsed->count(), 1);
    ASSERT_EQ(calib->count(), 1);
    EXPECT_EQ(calib->at(0).at(0).value<QImage>().size(), QSize(Width, Height));
    EXPECT_EQ(parsedImage(0).size(), QSize(Width, Height));
}

TEST_F(ParserTest, resultWithoutHasResultGivesOnlyItsOutputString)
{
    make("MXA", 1.0);
    // A picture of the right size is sent along on purpose: it must be ignored because HasResult
    // is "No". The second push, with the default "Yes", gives the single parsed image.
    parser->pushData(push(ramp(Width * Height), { { "HasResult", "No" }, { "OutputString", "first" } }));
    parser->pushData(push(ramp(Width * Height), { { "OutputString", "second" } }));
    QTRY_COMPARE(parsed->count(), 1);
    ASSERT_EQ(texts->count(), 2);
    EXPECT_EQ(texts->at(0).at(0).toString(), "first");
}

TEST_F(ParserTest, pushesBeyondTheBoundDropTheOldestTen)
{
    make("MXA", 1.0);
    QSemaphore entered;
    QSemaphore release;
    QStringList seen;
    // Direct: runs in the worker and holds it while the pushes pile up.
    QObject::connect(
        parser.get(), &ImageDataAnalysis::signalOutputString, parser.get(),
        [&](const QString &text) {
            seen << text;
            if (text == "busy") {
                entered.release();
                release.acquire();
            }
        },
        Qt::DirectConnection);
    parser->pushData(push({}, { { "HasResult", "No" }, { "OutputString", "busy" } }));
    // Once this succeeds the worker has taken "busy" off the queue and is held in the handler, so
    // queuedCount() below covers just the later pushes.
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    for (int i = 1; i <= 11; ++i)
        parser->pushData(push({}, { { "HasResult", "No" }, { "OutputString", QString::number(i) } }));
    EXPECT_EQ(parser->queuedCount(), 11);
    // Eleven are waiting, so this push first discards "1" to "10"; "11" stays and "12" joins it,
    // which leaves 2.
    parser->pushData(push({}, { { "HasResult", "No" }, { "OutputString", "12" } }));
    EXPECT_EQ(parser->queuedCount(), 2);
    release.release();
    QTRY_COMPARE(texts->count(), 3);
    EXPECT_EQ(seen, (QStringList { "busy", "11", "12" }));
}

TEST_F(ParserTest, mzaResultWithoutImageShowsThePreviousImageOrThePlaceholder)
{
    make("MZA", 1.0);
    const QByteArray raw = ramp(Width * Height);
    parser->pushData(push(raw));
    // Neither of these two pushes has a picture, so IsPreview alone decides: true repeats the
    // image of the first push, false gives the placeholder.
    parser->pushData(push({}, { { "OutputString", "ok" }, { "IsPreview", true } }));
    parser->pushData(push({}, { { "OutputString", "ok" }, { "IsPreview", false } }));
    QTRY_COMPARE(parsed->count(), 3);
    EXPECT_EQ(parsedImage(1), parsedImage(0));
    const QImage placeholder = parsedImage(2);
    ASSERT_EQ(placeholder.size(), QSize(Width, Height));
    EXPECT_NE(placeholder, parsedImage(0));
    // The picture itself, not just the black canvas behind it.
    const QImage grey = placeholder.convertToFormat(QImage::Format_Grayscale8);
    EXPECT_GT(qGray(grey.pixel(0, 0)), 0);
}

TEST_F(ParserTest, otherModelsOfTheFamilyUseTheCommonParser)
{
    make("MZB", 1.0);
    // The MZA parser would show a placeholder for this result; the common one shows nothing.
    parser->pushData(push({}, { { "OutputString", "ok" } }));
    parser->pushData(push(ramp(Width * Height)));
    QTRY_COMPARE(parsed->count(), 1);
    // The first push carried no bytes, so non-empty ones tie the single picture to the second
    // push.
    EXPECT_FALSE(parsed->at(0).at(1).toByteArray().isEmpty());
}

} // namespace
