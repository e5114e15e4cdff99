// Correction-mask upload against the emulated sensor: the stored file and the five fields, and every way it fails.
#include "support/toolpage/toolfixture.h"

#include <QCryptographicHash>
#include <QTimer>

using namespace kavrin::test;

namespace {

// Fills 3 rows of 5 columns with row * 10 + column, so every byte differs and the last one is 24.
// Unequal sides make swapped width and height visible.
cv::Mat testMask()
{
    cv::Mat mask(3, 5, CV_8UC1);
    for (int r = 0; r < mask.rows; ++r)
        for (int c = 0; c < mask.cols; ++c)
            mask.at<uchar>(r, c) = uchar(r * 10 + c);
    return mask;
}

// The five mask fields of a tool as one value. A failed upload must leave them all alone, so they
// are compared as a set before and after.
struct MaskFields
{
    QString data, md5, path;
    int width, height;
    bool operator==(const MaskFields &o) const
    {
        return data == o.data && md5 == o.md5 && path == o.path && width == o.width && height == o.height;
    }
};

MaskFields fieldsOf(const XStruct::ToolData &tool)
{
    return { tool.CorrMaskData, tool.CorrMaskMd5, tool.CorrMaskPath, tool.MaskWidth, tool.MaskHeight };
}

} // namespace

TEST_F(ToolPageTest, uploadedMaskIsStoredOnTheSensorAndRecorded)
{
    page().current_tool_data.Uuid = QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000abcd}");
    const cv::Mat mask = testMask();
    ASSERT_TRUE(page().uploadCorrMask(side->config, side->runner->hub, mask));

    // The file name is the uuid without braces and dashes.
    const QString path = QStringLiteral("/usr/scanner/projects/temporary/0a1b2c3d00004000800000000000abcd.mask");
    // A newly created matrix has no padding between its rows, so the 3 * 5 = 15 bytes can be read
    // in one piece.
    const QByteArray expected(reinterpret_cast<const char *>(mask.data), 15);
    EXPECT_EQ(side->responder->storedFile(path), expected);
    const XStruct::ToolData &tool = page().current_tool_data;
    EXPECT_EQ(tool.CorrMaskPath, path);
    EXPECT_EQ(tool.CorrMaskData, QString::fromLatin1(expected.toBase64()));
    EXPECT_EQ(tool.CorrMaskMd5,
              QString::fromLatin1(QCryptographicHash::hash(expected, QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(tool.MaskWidth, 5);
    EXPECT_EQ(tool.MaskHeight, 3);
    EXPECT_TRUE(boxes.isEmpty());
    const QJsonObject request = side->sensor.receivedWithOrder("NewTemplateImage").first();
    // The request carries the uuid as the tool holds it, with braces and dashes; the shortened
    // form is for the file name.
    EXPECT_EQ(request.value("TemplateUuid").toString(), tool.Uuid);
}

// Each case gets a new sensor side and a record with old mask values, arranges one kind of
// failure, and then expects the same outcome: false, one message box and an untouched record.
TEST_F(ToolPageTest, failedUploadsKeepTheRecordAndSayWhy)
{
    struct Case
    {
        const char *name;
        QString uuid;
        std::function<void(SensorSide &, TestToolPage &)> arrange;
        // False where the uuid is refused before anything goes out, so that the sensor must have
        // received no request.
        bool sent;
    };
    const Case cases[] = {
        { "refused", "abcd",
          [](SensorSide &s, TestToolPage &) { s.responder->setRefused("NewTemplateImage", 3, "full"); }, true },
        { "empty MD5", "abcd",
          [](SensorSide &s, TestToolPage &) {
              // The message code is 0 and the uuid matches, so the empty MD5 is the one thing that
              // marks this reply as a failure.
              s.sensor.setOrderResponder("NewTemplateImage", [](int, const QJsonObject &request) {
                  return QList<kavrin::emulator::Reply> { { QJsonObject {
                                                                { "Order", "NewTemplateImage" },
                                                                { "TemplateUuid", request.value("TemplateUuid") },
                                                                { "MD5", "" },
                                                                { "MessageInfo", QJsonObject { { "Msgcode", 0 } } } },
                                                            QByteArray() } };
              });
          },
          true },
        { "reply later than the time-out", "abcd",
          [](SensorSide &s, TestToolPage &page) {
              // The page gives up after 200 ms and the reply is pushed at 600 ms, well after that.
              // The short time-out stays on the page, but the two cases that follow send nothing.
              page.request_timeout_ms = 200;
              s.responder->setSilent("NewTemplateImage");
              s.sensor.setOrderResponder("NewTemplateImage", [&s](int, const QJsonObject &request) {
                  const QJsonObject late { { "Order", "NewTemplateImage" },
                                           { "TemplateUuid", request.value("TemplateUuid") },
                                           { "MD5", "0123456789abcdef0123456789abcdef" } };
                  // The sensor is the timer's context object, so the push is dropped if the sensor
                  // is destroyed first.
                  QTimer::singleShot(600, &s.sensor, [&s, late] { s.sensor.push(late); });
                  return QList<kavrin::emulator::Reply> {};
              });
          },
          true },
        { "uuid that leaves the folder", "../../etc/x", [](SensorSide &, TestToolPage &) {}, false },
        { "empty uuid", "", [](SensorSide &, TestToolPage &) {}, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The old side goes first, so that its address is free before the new one starts.
        side.reset();
        side = std::make_unique<SensorSide>(QStringLiteral("127.0.0.1"));
        ASSERT_TRUE(side->start(QStringLiteral("127.0.0.1")));
        boxes.clear();
        page().current_tool_data.Uuid = c.uuid;
        page().current_tool_data.CorrMaskData = QStringLiteral("b2xk");
        page().current_tool_data.CorrMaskMd5 = QStringLiteral("old-md5");
        page().current_tool_data.CorrMaskPath = QStringLiteral("/usr/scanner/projects/old.mask");
        page().current_tool_data.MaskWidth = 1;
        page().current_tool_data.MaskHeight = 3;
        const MaskFields before = fieldsOf(page().current_tool_data);
        // Runs after the sensor has started and the old fields are saved, just before the upload.
        c.arrange(*side, page());
        int replies = 0; // the sensor's answers to the upload this thread has been handed, in time or late
        QObject counter;
        // The counter object is the receiver, so the connection ends with it at the end of the
        // case, before the number it writes to goes out of scope.
        QObject::connect(
            side->runner->hub.get(), &CommuniManager::signalCommuniManagerToControl, &counter,
            [&replies](const QJsonObject &message) {
                replies += message.value("Content").toObject().value("Order").toString() == "NewTemplateImage";
            },
            Qt::QueuedConnection);

        EXPECT_FALSE(page().uploadCorrMask(side->config, side->runner->hub, testMask()));
        EXPECT_TRUE(fieldsOf(page().current_tool_data) == before);
        EXPECT_EQ(boxes, QStringList { "corrMask文件上传失败" });
        ASSERT_TRUE(side->readEverythingSent());
        // For the late reply this waits until it has arrived. Without it the last comparison of
        // the record could run too early and prove nothing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return replies == (c.sent ? 1 : 0); }, 5000));
        runQueuedWork();
        EXPECT_TRUE(fieldsOf(page().current_tool_data) == before); // a late reply changes nothing either
        EXPECT_EQ(side->sensor.receivedWithOrder("NewTemplateImage").size(), c.sent ? 1 : 0);
    }
}
