// Raw device pixels into the view: grey and colour sensors, wrong sizes, the template picture.
#include "viewfixture.h"

#include "model/projectconfig.h"

#include <QSignalSpy>

namespace {

using kavrin::test::ViewFixture;

constexpr int Width = 8;
constexpr int Height = 4;

// For the 32 pixels of the picture the values run from 0 to 31 * 7 = 217 without wrapping, so no
// two pixels share a grey and a mixed-up row or column would be noticed. Longer arrays do wrap,
// but there just the size matters.
QByteArray greyRamp(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7);
    return bytes;
}

QByteArray yuyvRed(int pixels)
{
    QByteArray bytes;
    // Four bytes describe two pixels, so 32 pixels give 16 groups or 64 bytes, two per pixel. The
    // count has to be even.
    for (int i = 0; i < pixels / 2; ++i)
        bytes.append(QByteArray::fromHex("515A51F0")); // pure red in BT.601 YUV
    return bytes;
}

struct IntakeCase
{
    const char *name;
    int channels;
    int bytesPerPixel; // of the bytes handed in
    bool shown;
};

class RawIntakeTest : public ViewFixture, public ::testing::WithParamInterface<IntakeCase>
{
};

TEST_P(RawIntakeTest, showsOnlyBytesThatMatchTheSensorsPixelSize)
{
    const IntakeCase c = GetParam();
    makeView(QSize(Width, Height), c.channels);
    // Blue can come neither from the grey ramp nor from the red bytes, so it shows clearly whether
    // the old picture was kept.
    const QImage before = filled(QSize(Width, Height), Qt::blue);
    view->setImage(before);
    // The spy is created after setImage, so it counts just what setRawImageData sends.
    QSignalSpy sent(view.get(), &RoiGraphicsView::signalSendImage);

    const QByteArray raw = c.bytesPerPixel == 1 ? greyRamp(Width * Height) : yuyvRed(Width * Height);
    view->setRawImageData(raw);

    const QImage now = view->currentImage();
    ASSERT_EQ(now.size(), QSize(Width, Height));
    if (!c.shown) {
        EXPECT_EQ(sent.count(), 0);
        EXPECT_EQ(now.pixelColor(3, 2), QColor(Qt::blue)) << "the previous picture stays";
        return;
    }
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).value<QImage>().size(), QSize(Width, Height));
    if (c.channels == 3) {
        // Converting from YUV does not give exact RGB values, so the test asks for clearly red
        // instead of an exact colour.
        const QColor colour = now.pixelColor(5, 1);
        EXPECT_GT(colour.red(), 200);
        EXPECT_LT(colour.green(), 60);
        EXPECT_LT(colour.blue(), 60);
    } else {
        // Pixel (3, 2) is byte 2 * 8 + 3 = 19, with the value 133. Where char is signed that reads
        // as a negative number, hence the cast to quint8.
        EXPECT_EQ(qGray(now.pixel(3, 2)), quint8(raw.at(2 * Width + 3)));
    }
    EXPECT_FALSE(view->currentPixmap().isNull());
    ASSERT_TRUE(waitForRenders());
    EXPECT_EQ(view->renderedPixmap().size(), QSize(Width, Height));
}

// A one-channel sensor takes 32 bytes and a three-channel one 64; each is also given the other's
// size. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Sensors, RawIntakeTest,
                         ::testing::Values(IntakeCase { "greyExact", 1, 1, true },
                                           IntakeCase { "greyDouble", 1, 2, false },
                                           IntakeCase { "colourSingle", 3, 1, false },
                                           IntakeCase { "colourExact", 3, 2, true }),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ViewFixture, rawDataToImageTakesExactlyOneGreyBytePerPixel)
{
    // The view is set up for a colour sensor, yet one byte per pixel is accepted, so
    // rawDataToImage does not depend on the channel count as setRawImageData does.
    makeView(QSize(Width, Height), 3);
    const QByteArray raw = greyRamp(Width * Height);
    const QImage image = view->rawDataToImage(raw);
    ASSERT_EQ(image.size(), QSize(Width, Height));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    // In an indexed image pixel() looks the byte up in the colour table, so equal values mean that
    // the table maps each tested index to the same grey.
    EXPECT_EQ(qGray(image.pixel(7, 3)), quint8(raw.at(3 * Width + 7)));
    EXPECT_TRUE(view->currentImage().isNull()) << "converted, not shown";

    // The sizes are 0, 31, 33 and 64. The last would be right for a colour picture but is refused
    // here as well.
    for (int size : { 0, Width * Height - 1, Width * Height + 1, 2 * Width * Height })
        EXPECT_TRUE(view->rawDataToImage(greyRamp(size)).isNull()) << size;
}

TEST_F(ViewFixture, templatePictureComesFromTheFirstElementOfTheFirstTemplate)
{
    makeView(QSize(Width, Height));
    view->showTemplateImage();
    EXPECT_TRUE(view->currentImage().isNull()) << "no template: nothing";

    XStruct::ElementData element;
    element.SrcRawData = QString::fromLatin1(QByteArray(Width * Height, char(200)).toBase64());
    XStruct::TemplateData first;
    first.ElementList = { element };
    XStruct::TemplateData second;
    // The second template's element has no picture, so grey 200 can only come from the first one.
    second.ElementList = { XStruct::ElementData() };
    config->currentProjectConfig().TemplateList = { first, second };
    view->showTemplateImage();
    ASSERT_FALSE(view->currentImage().isNull());
    EXPECT_EQ(qGray(view->currentImage().pixel(0, 0)), 200);

    // With the pictureless template now in first place, the view must go on showing the grey 200
    // from the call before.
    config->currentProjectConfig().TemplateList = { second };
    view->showTemplateImage();
    EXPECT_EQ(qGray(view->currentImage().pixel(0, 0)), 200) << "an empty picture text keeps the picture";
}

} // namespace
