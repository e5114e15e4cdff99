// Image matrix JSON and tool mask pictures: vectors, short data, byte wrapping, hostile sizes.
#include "model/imagematrix_json.h"
#include "model/toolmask.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

namespace {

// Checks how pictures turn into JSON objects of rows, cols and byte values and back, and how a
// tool's base64 mask data becomes a matrix. The helper here flattens a one-byte picture row by
// row, so the tests can compare pixels with plain lists. JSON that is short of data is padded with
// zeros, while a mask must match its size exactly. Sizes that are refused give an empty matrix in
// both.
std::vector<int> bytesOf(const cv::Mat &picture)
{
    std::vector<int> bytes;
    for (int r = 0; r < picture.rows; ++r)
        for (int c = 0; c < picture.cols; ++c)
            bytes.push_back(picture.at<uchar>(r, c));
    return bytes;
}

} // namespace

TEST(ImageMatrixJson, writesAndRebuildsAPictureRowByRow)
{
    const uchar pixels[] = { 1, 2, 3, 4, 5, 6 };
    // The cv::Mat constructor takes a non-const pointer, hence the cast. It does not copy the
    // pixels; clone gives the picture its own.
    const cv::Mat picture = cv::Mat(2, 3, CV_8UC1, const_cast<uchar *>(pixels)).clone();
    const QJsonObject object = XStruct::matToJson(picture);
    EXPECT_EQ(object, (QJsonObject { { "rows", 2 }, { "cols", 3 }, { "imageData", QJsonArray { 1, 2, 3, 4, 5, 6 } } }));

    const cv::Mat back = XStruct::jsonToMat(object);
    EXPECT_EQ(back.type(), CV_8UC1);
    EXPECT_EQ(back.rows, 2);
    EXPECT_EQ(back.cols, 3);
    EXPECT_EQ(bytesOf(back), (std::vector<int> { 1, 2, 3, 4, 5, 6 }));

    // A view into a larger picture is read through its row stride.
    const cv::Mat big = (cv::Mat_<uchar>(2, 4) << 1, 2, 9, 9, 3, 4, 9, 9);
    // Reading the bytes without the stride would give 1, 2, 9, 9, since each row of the larger
    // picture is four bytes long.
    EXPECT_EQ(XStruct::matToJson(big(cv::Rect(0, 0, 2, 2))).value("imageData"), (QJsonArray { 1, 2, 3, 4 }));
    // Another element type: the first cols bytes of each row.
    const cv::Mat wide(1, 2, CV_16UC1, cv::Scalar(0x0102));
    // Each pixel 0x0102 lies in memory as the bytes 2, 1 on a little-endian machine. With two
    // columns only two bytes are taken, so the second pixel is not written.
    EXPECT_EQ(XStruct::matToJson(wide).value("imageData"), (QJsonArray { 2, 1 }));
}

TEST(ImageMatrixJson, emptyPictureIsTheEmptyObject)
{
    EXPECT_TRUE(XStruct::matToJson(cv::Mat()).isEmpty());
    EXPECT_TRUE(XStruct::jsonToMat(QJsonObject()).empty());
}

TEST(ImageMatrixJson, padsShortDataAndWrapsOrZeroesOddEntries)
{
    struct Case
    {
        QJsonArray data;
        std::vector<int> expected; // one row of three
    };
    // Whole numbers keep their lowest byte: 300 - 256 = 44, -1 gives 255 and 256 gives 0.
    // Fractions, other types and numbers as large as 1e300 give 0. Missing entries are filled with
    // 0 and surplus ones are ignored.
    const std::vector<Case> cases = {
        { { 10 }, { 10, 0, 0 } },
        { {}, { 0, 0, 0 } },
        { { 300, -1, 256 }, { 44, 255, 0 } },
        { { 2.5, "7", QJsonValue() }, { 0, 0, 0 } },
        { { true, QJsonArray { 1 }, 1e300 }, { 0, 0, 0 } },
        { { 1, 2, 3, 4, 5 }, { 1, 2, 3 } },
    };
    for (const Case &c : cases) {
        const cv::Mat picture
            = XStruct::jsonToMat(QJsonObject { { "rows", 1 }, { "cols", 3 }, { "imageData", c.data } });
        EXPECT_EQ(bytesOf(picture), c.expected);
    }
    // Image data that is not an array counts as no data: the size still holds and all four pixels
    // are 0.
    const cv::Mat notAnArray
        = XStruct::jsonToMat(QJsonObject { { "rows", 2 }, { "cols", 2 }, { "imageData", "AQID" } });
    EXPECT_EQ(bytesOf(notAnArray), (std::vector<int> { 0, 0, 0, 0 }));
}

TEST(ImageMatrixJson, refusesSizesThatAreNotPositiveOrTooLarge)
{
    struct Case
    {
        QJsonValue rows;
        QJsonValue cols;
    };
    // Each side is checked before the product, as -100000 x -100000 would give a positive count.
    // 8193 x 8192 is one row of 8192 pixels over the limit of 67108864.
    const std::vector<Case> refused = {
        { 0, 3 },
        { 3, 0 },
        { -1, 3 },
        { 3, -5 },
        { -100000, -100000 },
        { 100000, 100000 },
        { 8193, 8192 },
        { 2147483647, 2 },
        { 2147483648.0, 1 },
        { "4", 4 },
        { 2.5, 4 },
        { QJsonValue(), 4 },
        { QJsonValue(QJsonValue::Undefined), 4 },
    };
    for (const Case &c : refused) {
        QJsonObject object { { "cols", c.cols }, { "imageData", QJsonArray { 1, 2, 3 } } };
        // An undefined value stands for a missing key, so the key is left out.
        if (!c.rows.isUndefined())
            object.insert("rows", c.rows);
        EXPECT_TRUE(XStruct::jsonToMat(object).empty()) << c.rows.toDouble() << " x " << c.cols.toDouble();
    }
    // The largest accepted picture is built (and padded with 0).
    const cv::Mat largest = XStruct::jsonToMat(QJsonObject { { "rows", 1 }, { "cols", 67108864 } });
    EXPECT_EQ(largest.total(), size_t(XStruct::MaxImageMatrixPixels));
}

TEST(ToolMask, buildsMaskOnlyWhenDataMatchesTheSizeExactly)
{
    XStruct::ToolData tool;
    tool.MaskWidth = 3;
    tool.MaskHeight = 2;
    // The length is passed explicitly because the data starts with a zero byte, where a plain C
    // string would end.
    tool.CorrMaskData = QByteArray("\x00\x01\x02\x03\x04\xff", 6).toBase64();
    const cv::Mat mask = toolMaskToMat(tool);
    ASSERT_EQ(mask.type(), CV_8UC1);
    EXPECT_EQ(mask.cols, 3);
    EXPECT_EQ(mask.rows, 2);
    EXPECT_EQ(bytesOf(mask), (std::vector<int> { 0, 1, 2, 3, 4, 255 }));

    struct Case
    {
        qint32 width;
        qint32 height;
        QByteArray bytes;
    };
    // The size is compared with the decoded bytes, not with the base64 text. A match is not
    // enough: 0 x 2 fits empty data and is still refused.
    const std::vector<Case> refused = {
        { 3, 2, QByteArray(5, 1) }, // short
        { 3, 2, QByteArray(7, 1) }, // long
        { 0, 2, QByteArray() }, // zero size, no data
        { -3, -2, QByteArray(6, 1) }, // negative sizes whose product matches
        { 65536, 65536, QByteArray() }, // product wraps to 0 in 32 bits
        { 2147483647, 2, QByteArray(2, 1) },
    };
    for (const Case &c : refused) {
        tool.MaskWidth = c.width;
        tool.MaskHeight = c.height;
        tool.CorrMaskData = c.bytes.toBase64();
        EXPECT_TRUE(toolMaskToMat(tool).empty()) << c.width << " x " << c.height;
    }
}
