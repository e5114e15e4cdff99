// Image conversions, masks, geometry and text placement of Utils.
#include "core/utils_drawing.h"
#include "core/utils_image.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <opencv2/imgproc.hpp>

namespace {

// One row of two pixels is the smallest picture YUYV can hold, because two neighbours share one U
// and one V. Channels are stored red first, not in OpenCV's usual blue-first order.
cv::Mat rgbPair(cv::Vec3b left, cv::Vec3b right)
{
    cv::Mat rgb(1, 2, CV_8UC3);
    rgb.at<cv::Vec3b>(0, 0) = left;
    rgb.at<cv::Vec3b>(0, 1) = right;
    return rgb;
}

// Each case gives the four output bytes in memory order: Y of the left pixel, shared U, Y of the
// right pixel, shared V. White gives 235 and black 16, so luma does not span the full 0 to 255.
// Grey tones carry the neutral chroma 128.
TEST(UtilsYuyv, convertsPixelPairsWithStudioRangeCoefficients)
{
    // The last case has two different colours, which shows that chroma is averaged over the pair
    // instead of taken from one pixel. Blue alone has U 240 and V 110, black has 128 for both, so
    // the shared values are (240+128)/2 = 184 and (110+128)/2 = 119.
    const struct
    {
        const char *what;
        cv::Vec3b left, right;
        uchar y0, u, y1, v;
    } cases[] = {
        { "red", { 255, 0, 0 }, { 255, 0, 0 }, 82, 90, 82, 240 },
        { "white", { 255, 255, 255 }, { 255, 255, 255 }, 235, 128, 235, 128 },
        { "black", { 0, 0, 0 }, { 0, 0, 0 }, 16, 128, 16, 128 },
        { "green", { 0, 255, 0 }, { 0, 255, 0 }, 145, 54, 145, 34 },
        { "blue and black", { 0, 0, 255 }, { 0, 0, 0 }, 41, 184, 16, 119 },
    };
    for (const auto &c : cases) {
        const cv::Mat yuyv = Utils::rgbToYuyv(rgbPair(c.left, c.right));
        // The type is asserted first because the next lines read four raw bytes, which fit two
        // pixels only at two bytes per pixel.
        ASSERT_EQ(yuyv.type(), CV_8UC2) << c.what;
        const uchar *p = yuyv.ptr<uchar>(0);
        EXPECT_EQ((std::vector<int> { p[0], p[1], p[2], p[3] }), (std::vector<int> { c.y0, c.u, c.y1, c.v })) << c.what;
    }
    // Three columns leave one pixel without a partner, so the result is an empty matrix instead of
    // a shortened row. The next line expects the same for a single-channel source.
    EXPECT_TRUE(Utils::rgbToYuyv(cv::Mat(2, 3, CV_8UC3, cv::Scalar::all(1))).empty());
    EXPECT_TRUE(Utils::rgbToYuyv(cv::Mat(2, 2, CV_8UC1, cv::Scalar::all(1))).empty());
}

TEST(UtilsRawImage, acceptsOnlyExactSizesAndKnownFactors)
{
    // Six bytes form two rows of three: 00 10 7f, then ff 01 02. The calls take rows before
    // columns, whereas QSize takes the width first.
    const QByteArray grey = QByteArray::fromHex("00107fff0102");
    const QImage image = Utils::rawImageToQImage(grey, 2, 3, 1.0);
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(2, 0), qRgb(0x7f, 0x7f, 0x7f));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0xff, 0xff, 0xff));

    // The length must equal rows * columns * factor, here 2*3*1.0 = 6. Seven bytes and five bytes
    // both give a null image, so surplus data is not silently dropped.
    EXPECT_TRUE(Utils::rawImageToQImage(grey + 'x', 2, 3, 1.0).isNull());
    EXPECT_TRUE(Utils::rawImageToQImage(grey.left(5), 2, 3, 1.0).isNull());
    EXPECT_TRUE(Utils::rawImageToQImage(grey, 2, 3, 1.5).isNull());
    // The product of -2 and -3 is 6 and matches the length, so comparing sizes is not enough:
    // negative dimensions have to be refused on their own.
    EXPECT_TRUE(Utils::rawImageToQImage(grey, -2, -3, 1.0).isNull());
    // The length fits here too, 1*3*2 = 6, which leaves the unpaired third pixel as the reason for
    // the null image.
    EXPECT_TRUE(Utils::rawImageToQImage(grey, 1, 3, 2.0).isNull()); // odd width

    // Over the bytes themselves: the same pixels, no row padding, and the same size rules.
    const QImage shared = Utils::greyImageSharing(grey, 2, 3);
    ASSERT_EQ(shared.size(), QSize(3, 2));
    // Equal addresses prove that the picture reads the array's own buffer, so the array must stay
    // alive and unchanged for as long as the picture is used.
    EXPECT_EQ(shared.constBits(), reinterpret_cast<const uchar *>(grey.constData()));
    EXPECT_EQ(shared.pixel(2, 0), qRgb(0x7f, 0x7f, 0x7f));
    EXPECT_EQ(shared.pixel(0, 1), qRgb(0xff, 0xff, 0xff));
    // Both pictures are brought to one format, so the comparison is about visible colours and not
    // about storage format or row padding.
    EXPECT_EQ(shared.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
    for (const QByteArray &wrong : { grey + 'x', grey.left(5), QByteArray() })
        EXPECT_TRUE(Utils::greyImageSharing(wrong, 2, 3).isNull()) << wrong.size();
    EXPECT_TRUE(Utils::greyImageSharing(grey, -2, -3).isNull());

    // A white YUYV pair decodes to white.
    const QImage colour = Utils::rawImageToQImage(QByteArray::fromHex("eb80eb80eb80eb80"), 2, 2, 2.00001);
    // Eight bytes fit 2*2*2. The factor passed was 2.00001, so it is matched with a small
    // tolerance, while 1.5 above is refused.
    ASSERT_FALSE(colour.isNull());
    EXPECT_EQ(colour.size(), QSize(2, 2));
    EXPECT_EQ(colour.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_TRUE(Utils::rawImageToQImage(QByteArray(7, 'x'), 2, 2, 2.0).isNull());
}

TEST(UtilsRawImage, yuyvRowsOfAnyWidthMatchTheOpenCvConversion)
{
    // 6 pixels make 18-byte RGB rows, which the picture pads to 20: each row must start on its own.
    for (const int width : { 6, 8, 34 }) {
        // Adds the width to failure messages from this pass of the loop, since x and y alone would
        // not tell which picture failed.
        SCOPED_TRACE(width);
        const int height = 3;
        QByteArray raw(width * height * 2, Qt::Uninitialized);
        // 53 is odd, so the pattern repeats only after 256 bytes. The largest buffer has 34*3*2 =
        // 204 bytes, so no two bytes in a picture are equal and a shifted or repeated row shows
        // up.
        for (int i = 0; i < raw.size(); ++i)
            raw[i] = char((i * 53 + 11) & 0xFF);
        const QImage image = Utils::rawImageToQImage(raw, height, width, 2.0);
        ASSERT_EQ(image.size(), QSize(width, height));
        cv::Mat rgb;
        // The matrix header wraps the raw bytes without copying them, and OpenCV's own conversion
        // into a separate matrix supplies the expected colours.
        cv::cvtColor(cv::Mat(height, width, CV_8UC2, raw.data()), rgb, cv::COLOR_YUV2RGB_YUYV);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const cv::Vec3b p = rgb.at<cv::Vec3b>(y, x);
                ASSERT_EQ(image.pixel(x, y), qRgb(p[0], p[1], p[2])) << x << "," << y;
            }
        }
    }
}

TEST(UtilsMatImage, convertsEachSupportedTypeBothWays)
{
    cv::Mat bgr(1, 2, CV_8UC3);
    bgr.at<cv::Vec3b>(0, 0) = { 255, 0, 0 }; // blue
    bgr.at<cv::Vec3b>(0, 1) = { 0, 0, 255 }; // red
    const QImage colour = Utils::matToQImage(bgr);
    EXPECT_EQ(colour.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(colour.pixel(1, 0), qRgb(255, 0, 0));
    const cv::Mat back = Utils::qImageToMat(colour);
    ASSERT_EQ(back.type(), CV_8UC3);
    // The infinity norm is the largest difference in any channel, so 0 means that the round trip
    // restored every byte, including the blue-first order.
    EXPECT_EQ(cv::norm(back, bgr, cv::NORM_INF), 0.0);

    const cv::Mat grey = (cv::Mat_<uchar>(1, 3) << 0, 100, 255);
    const QImage greyImage = Utils::matToQImage(grey);
    // In an indexed picture pixel() looks the stored byte up in the colour table. Reading 100 back
    // as grey 100 therefore checks the table as well as the bytes.
    ASSERT_EQ(greyImage.format(), QImage::Format_Indexed8);
    EXPECT_EQ(greyImage.pixel(1, 0), qRgb(100, 100, 100));
    const cv::Mat greyBack = Utils::qImageToMat(greyImage);
    ASSERT_EQ(greyBack.type(), CV_8UC1);
    EXPECT_EQ(greyBack.at<uchar>(0, 1), 100);
    // Grayscale8 is a second one-byte format without a colour table, and it must give the same
    // single-channel matrix as the indexed picture.
    const QImage sensorGrey = greyImage.convertToFormat(QImage::Format_Grayscale8);
    const cv::Mat sensorGreyBack = Utils::qImageToMat(sensorGrey);
    ASSERT_EQ(sensorGreyBack.type(), CV_8UC1);
    EXPECT_EQ(sensorGreyBack.at<uchar>(0, 1), 100);

    QImage argb(2, 1, QImage::Format_ARGB32);
    argb.fill(qRgba(10, 20, 30, 40));
    const cv::Mat four = Utils::qImageToMat(argb);
    ASSERT_EQ(four.type(), CV_8UC4);
    // Matrix channels run blue, green, red, alpha, so red 10, green 20, blue 30 and alpha 40 are
    // stored as 30, 20, 10, 40.
    EXPECT_EQ(four.at<cv::Vec4b>(0, 0), cv::Vec4b(30, 20, 10, 40));
    EXPECT_EQ(Utils::matToQImage(four).pixel(0, 0), qRgba(10, 20, 30, 40));

    QImage rgb32(1, 1, QImage::Format_RGB32);
    rgb32.fill(qRgb(1, 2, 3));
    EXPECT_EQ(Utils::qImageToMat(rgb32).at<cv::Vec3b>(0, 0), cv::Vec3b(3, 2, 1));

    // Unsupported input is reported by an empty result in both directions, so callers have to test
    // for it before using the picture or matrix.
    EXPECT_TRUE(Utils::matToQImage(cv::Mat(2, 2, CV_16UC1)).isNull());
    EXPECT_TRUE(Utils::qImageToMat(QImage(2, 2, QImage::Format_Mono)).empty());
}

TEST(UtilsYuyv, resizesPlanesSeparately)
{
    cv::Mat yuyv(2, 4, CV_8UC2);
    // Each element holds luma and one chroma byte: U (90) in even columns and V (240) in odd ones.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            yuyv.at<cv::Vec2b>(row, col) = cv::Vec2b(50, col % 2 == 0 ? 90 : 240);
    const cv::Mat resized = Utils::resizeYuyvMat(yuyv, 8, 6);
    ASSERT_EQ(resized.type(), CV_8UC2);
    ASSERT_EQ(resized.size(), cv::Size(8, 6));
    // Chroma must still alternate in the enlarged last row. Scaling the two channels as they stand
    // would blend neighbouring 90 and 240 into values that are neither U nor V.
    for (int col = 0; col < 8; ++col)
        EXPECT_EQ(resized.at<cv::Vec2b>(5, col), cv::Vec2b(50, col % 2 == 0 ? 90 : 240)) << col;
    // The target width must be even as well, since a seventh column would have no partner to share
    // chroma with.
    EXPECT_TRUE(Utils::resizeYuyvMat(yuyv, 7, 6).empty());
}

TEST(UtilsRawImage, pixmapToRawBase64WritesGreyAndYuyvBytes)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(10, 20, 30));
    const QPixmap pixmap = QPixmap::fromImage(image);
    const QByteArray grey = QByteArray::fromBase64(Utils::pixmapToRawBase64(pixmap, false).toLatin1());
    EXPECT_EQ(grey, QByteArray::fromHex("5712")); // (11*255)>>5 = 87, (110+320+150)>>5 = 18

    // Colour: the matrix is blue, green, red but is weighed as red, green, blue.
    QImage red(2, 1, QImage::Format_RGB32);
    red.fill(qRgb(0, 0, 255)); // blue on screen: channel 0 of the matrix is 255
    const QByteArray yuyv = QByteArray::fromBase64(Utils::pixmapToRawBase64(QPixmap::fromImage(red), true).toLatin1());
    // These bytes are 82, 90, 82, 240, the same as for pure red in the first conversion test,
    // although the pixmap is blue. Whoever reads this data depends on that channel order.
    EXPECT_EQ(yuyv.toHex(), "525a52f0");
}

TEST(UtilsMask, marksBlackPixelsOnly)
{
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(0, 1, 0)); // grey 16/32 = 0
    image.setPixel(2, 0, qRgb(0, 2, 0)); // grey 32/32 = 1
    // Marked pixels have the value 1, not 255. The grey value is cut down to an integer before it
    // is compared, so a very dark green of 1 still counts as black while 2 does not.
    const cv::Mat mask = Utils::imageToMask(image);
    ASSERT_EQ(mask.type(), CV_8UC1);
    EXPECT_EQ((std::vector<int> { mask.at<uchar>(0, 0), mask.at<uchar>(0, 1), mask.at<uchar>(0, 2) }),
              (std::vector<int> { 1, 1, 0 }));
}

TEST(UtilsGeometry, rotatesClockwiseOnScreenAndPlacesLabels)
{
    // The point starts to the right of the centre and ends below it. Since y grows downwards on
    // screen, a positive angle turns clockwise.
    const QPointF turned = Utils::rotatePoint(QPointF(2, 1), QPointF(1, 1), 90);
    // The sine and cosine of a converted angle are not exact in floating point, so a tiny
    // tolerance replaces equality.
    EXPECT_NEAR(turned.x(), 1, 1e-9);
    EXPECT_NEAR(turned.y(), 2, 1e-9);

    // The point (5, 50) has both the smallest x and the smallest y. The label goes 10 to the right
    // and 10 up from there: 5+10 = 15 and 50-10 = 40.
    EXPECT_EQ(Utils::labelPosForPoints({ QPointF(5, 50), QPointF(30, 80) }, 10), QPointF(15, 40));
    // Going up from y 15 would leave only 5, so the label is expected below the point at 15+10 =
    // 25.
    EXPECT_EQ(Utils::labelPosForPoints({ QPointF(5, 15) }, 10), QPointF(15, 25));
    EXPECT_EQ(Utils::labelPosForPoints({ QPointF(-5, -15) }, 10), QPointF(20, 10));
    EXPECT_EQ(Utils::labelPosForPoints({}, 10), QPointF(0, 0));
}

TEST(UtilsText, drawsTextAlongLinesAndKeepsVerticalLinesHorizontal)
{
    const auto inkBounds = [](const QLineF &line) {
        QImage canvas(400, 400, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        QFont font = painter.font();
        font.setPixelSize(20);
        painter.setFont(font);
        painter.setPen(Qt::black);
        Utils::drawTextAlongLine(&painter, line, "MMMMMMMM", true);
        // The caller's font must be the same after the call, whatever size was used for drawing.
        EXPECT_EQ(painter.font().pixelSize(), 20);
        painter.end();
        // Uniting a null rectangle with the first dark pixel gives just that pixel, so the bounds
        // need no special start. If nothing was drawn they stay invalid, which the callers assert.
        QRect bounds;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (qGray(canvas.pixel(x, y)) < 128)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    };
    // The ends differ by 0.005 in x, so a test for exactly equal x values would not recognise this
    // line as vertical.
    const QRect vertical = inkBounds(QLineF(200, 100, 200.005, 300));
    ASSERT_TRUE(vertical.isValid());
    EXPECT_GT(vertical.width(), 2 * vertical.height());
    // The line runs from y 100 to 300, so its centre is at 200 and the text has to end above that.
    EXPECT_LT(vertical.bottom(), 200); // above the centre
    const QRect diagonal = inkBounds(QLineF(100, 100, 300, 300));
    ASSERT_TRUE(diagonal.isValid());
    // Text turned by 45 degrees covers a box about as high as it is wide, whereas unrotated text
    // of eight letters would be much flatter.
    EXPECT_GT(diagonal.height(), diagonal.width() / 2);
    // There is nothing to compare here: the check is that a null painter is tolerated and the call
    // returns.
    Utils::drawTextAlongLine(nullptr, QLineF(), "x", true);
}

} // namespace
