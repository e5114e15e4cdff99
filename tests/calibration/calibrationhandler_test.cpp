// The calibration worker in a thread of its own, on a real hub against the sensor emulator: the corrected picture's
// round trip, the sensor's failures, bounded and interruptible waits, and the preview.
#include "calibration/calibimagesource.h"
#include "calibration/calibrationhandler.h"
#include "calibration/calibrationmessages.h"
#include "calibrationfixture.h"
#include "comm/imagedataanalysis.h"
#include "core/utils_image.h"
#include "support/queuedspy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace kavrin::test {
namespace {

// The image page's part the worker uses, kept under a lock as the page keeps it.
class LockedCalibImage : public CalibImageSource
{
public:
    // Runs in the worker's thread while store() runs in the test's, so the picture is copied out
    // under the lock. Each call counts, whether or not a picture is there.
    QImage calibImage() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_reads;
        return m_image;
    }
    // How often the worker has looked for the picture.
    int reads() const { return m_reads; }
    // Leaves a null picture, so calibImage() finds nothing until the next store().
    void clearCalibImage() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_image = QImage();
    }
    void store(const QImage &image)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_image = image;
    }

private:
    mutable std::mutex m_mutex;
    // Atomic because reads() takes no lock; mutable, like the mutex, because calibImage() is
    // const.
    mutable std::atomic<int> m_reads { 0 };
    QImage m_image;
};

const QString ProjectB = QStringLiteral("{99999999-2222-4333-8444-555555555555}");
const QString TimeoutText = QStringLiteral("标定请求超时,请重试");
// 1282 is not a multiple of 4: an 8-bit QImage row takes 1284 bytes, so two bytes of padding per
// row would show up in a file saved without care.
const QSize ImageSize(1282, 1024);

class CalibrationHandlerTest : public CalibrationLinkTest
{
protected:
    void SetUp() override
    {
        // A file left by an earlier test could pass for this run's result, and the failure test
        // expects the folder to be absent.
        QDir(CalibrationHandler::outputFolder()).removeRecursively();
        link(ImageSize);
        // A fatal assertion inside link() returns from link() alone, so the outcome has to be
        // checked here before the hub is used. TearDown still runs after this early return, with
        // no worker made and the thread not started.
        if (HasFatalFailure() || IsSkipped())
            return;
        parser = std::make_unique<ImageDataAnalysis>(ImageSize, config);
        // As the workspace routes: results (no Order in the Content) go to the parser, whose calibration
        // picture the image page keeps.
        QObject::connect(
            runner->hub.get(), &CommuniManager::signalCommuniManagerToControl, &receiver,
            [this](const QJsonObject &message, const QByteArray &image) {
                if (message.value("Order").toString() == "Transmit"
                    && !message.value("Content").toObject().contains("Order"))
                    parser->pushData(message, image);
            },
            Qt::QueuedConnection);
        // The context object lives in the test's thread, so pictures arrive only while that thread
        // processes events, as it does inside qWaitFor. A run that needs its picture would time
        // out if the test blocked instead.
        QObject::connect(parser.get(), &ImageDataAnalysis::signalSetCalibImage, &receiver,
                         [this](QImage image) { images->store(image); });

        // Made without a parent, since an object with a parent cannot be moved to another thread.
        handler = new CalibrationHandler(config, runner->hub, images);
        handler->moveToThread(&thread);
        // The worker is deleted as its thread finishes, so the test must not delete it itself.
        QObject::connect(&thread, &QThread::finished, handler, &QObject::deleteLater);
        // Attached before the thread starts, so no answer can be sent unseen.
        answers = std::make_unique<QueuedSpy>(handler, &CalibrationHandler::signalGetPreviewInfo);
        thread.start();
    }

    void TearDown() override
    {
        // The worker goes first: it uses the hub and the pictures, and must not be in the middle
        // of a run while the link is taken down.
        stopWorker();
        answers.reset();
        parser.reset();
        unlink();
    }

    // quit() takes effect only once the worker is back in its event loop, so a run still waiting
    // needs the interruption to get there. Returns false if the thread has not ended after 10 s.
    // Calling it again on a finished thread does nothing and returns true, which TearDown relies
    // on.
    bool stopWorker()
    {
        thread.requestInterruption();
        thread.quit();
        return thread.wait(10000);
    }

    // Bounds set in the worker's own thread, before any run.
    void setTimeouts(int requestMs, int imageMs)
    {
        CalibrationHandler *worker = handler;
        // Blocks until the worker has taken both bounds, so a run queued afterwards uses them. The
        // worker's thread must be running, or this call would not return.
        QMetaObject::invokeMethod(
            worker,
            [worker, requestMs, imageMs] {
                worker->setRequestTimeoutMs(requestMs);
                worker->setImageTimeoutMs(imageMs);
            },
            Qt::BlockingQueuedConnection);
    }

    // Queued to the worker as the camera page sends it.
    void run(const XStruct::CalibrationConfig &info)
    {
        // The lambda takes the pointer by value, so the call stays with this worker and the other
        // thread does not read the test's handler member. The record is copied too, so the caller
        // may change its own at once.
        CalibrationHandler *worker = handler;
        QMetaObject::invokeMethod(
            worker, [worker, info] { worker->slotRun(info, cv::Mat()); }, Qt::QueuedConnection);
    }
    void preview(const XStruct::CalibrationConfig &info)
    {
        CalibrationHandler *worker = handler;
        QMetaObject::invokeMethod(
            worker, [worker, info] { worker->slotPreview(info, cv::Mat()); }, Qt::QueuedConnection);
    }

    struct Answer
    {
        XStruct::CalibrationConfig info;
        // No test expects 99, so an answer that did not come cannot pass for a success or an
        // expected failure.
        int state = 99;
        QString text;
    };
    // Waits for one answer more than were counted on entry, so it belongs right after the run or
    // preview it is meant for. The wait also processes the events that bring the sensor's picture
    // to the worker.
    Answer nextAnswer(int timeoutMs = 10000)
    {
        const int before = answers->count();
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; the check below then hands back the default Answer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers->count() > before; }, timeoutMs));
        if (answers->count() <= before)
            return Answer();
        const QVariantList &args = answers->last();
        return Answer { args.at(0).value<XStruct::CalibrationConfig>(), args.at(1).toInt(), args.at(2).toString() };
    }

    static XStruct::CalibrationConfig settings()
    {
        // Two features go in, so the single entry of a successful run can be told from an
        // unchanged record. PixelToWorldEnable is left at its default here.
        XStruct::CalibrationConfig info;
        info.Length = 7;
        info.Width = 9;
        info.Actual = 12;
        info.Perspective = false;
        info.TimeOut = 4000;
        info.Features = { { "old/a", "m1", "pc/a" }, { "old/b", "m2", "pc/b" } };
        info.HandEyeTransFormFilePath = QStringLiteral("/usr/scanner/projects/temporary/h.json");
        return info;
    }

    // The file name is the uuid without braces and dashes: Project gives
    // 11111111222243338444555555555555. remove() edits in place, hence the copy.
    static QString fileOf(const QString &uuid)
    {
        return CalibrationHandler::outputFolder() + QLatin1Char('/')
            + QString(uuid).remove('{').remove('}').remove('-');
    }

    std::unique_ptr<ImageDataAnalysis> parser;
    std::shared_ptr<LockedCalibImage> images = std::make_shared<LockedCalibImage>();
    QObject receiver;
    QThread thread;
    // Not owned here: it dangles once stopWorker() has ended the thread, until a new worker is
    // assigned.
    CalibrationHandler *handler = nullptr;
    std::unique_ptr<QueuedSpy> answers;
};

TEST_F(CalibrationHandlerTest, runStoresTheCorrectedPictureUnchangedAndAnswersWithOneFeatureEntry)
{
    const XStruct::CalibrationConfig info = settings();
    run(info);
    const Answer answer = nextAnswer();
    ASSERT_EQ(answer.state, 0) << qPrintable(answer.text);
    // Both errors are written with three fixed decimals, so 0.25 becomes 0.250 and the large value
    // does not turn into exponent form.
    EXPECT_EQ(answer.text, QStringLiteral("特征点个数:88, 平均误差(像素):0.250, 最大误差(像素):1234567.000"));
    ASSERT_EQ(answer.info.Features.size(), 1);
    EXPECT_EQ(answer.info.Features.at(0).Path, QStringLiteral("/usr/scanner/calibration/result.yml"));
    EXPECT_FALSE(answer.info.Features.at(0).MD5.isEmpty());
    EXPECT_EQ(answer.info.Features.at(0).SavePathUpper, fileOf(Project));
    EXPECT_EQ(answer.info.FeatureNum, 88);
    EXPECT_DOUBLE_EQ(answer.info.RmsError, 0.25);
    EXPECT_DOUBLE_EQ(answer.info.MaximumRmsError, 1234567.0);
    // Everything else comes back as sent; the enable flag is the camera page's.
    XStruct::CalibrationConfig rest = answer.info;
    rest.Features = info.Features;
    rest.FeatureNum = info.FeatureNum;
    rest.RmsError = info.RmsError;
    rest.MaximumRmsError = info.MaximumRmsError;
    EXPECT_EQ(rest, info);

    // The sensor got the whole record; the picture, 1282 wide (rows padded in memory), comes back byte for byte.
    ASSERT_EQ(calibration->calibrationRequests().size(), 1);
    EXPECT_EQ(calibration->calibrationRequests().at(0), config->calibrationToJson(info));
    QFile file(fileOf(Project));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // Compared inside EXPECT_TRUE so that a mismatch prints the size and not 1312768 bytes of
    // picture.
    EXPECT_TRUE(saved == emulator::CalibrationResponder::gradient(ImageSize)) << saved.size();
    const QImage back = Utils::rawImageToQImage(saved, ImageSize.height(), ImageSize.width(), 1.0);
    ASSERT_FALSE(back.isNull());
    // The last pixel shows a shift in any row: 1281 + 3 * 1023 = 4350, and its low byte is 254.
    EXPECT_EQ(back.pixelIndex(1281, 1023), (1281 + 3 * 1023) & 0xFF);

    // A second run of the same project replaces the file; another project gets its own.
    calibration->setPicture(QByteArray(ImageSize.width() * ImageSize.height(), char(7)));
    run(info);
    ASSERT_EQ(nextAnswer().state, 0);
    // Reopened by name, because a handle kept open can go on showing the old file after another
    // has taken its place.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == QByteArray(ImageSize.width() * ImageSize.height(), char(7)));
    // The worker shares this config and picks up the project anew for each run. It is changed
    // between runs, once the last answer is in, so the two threads do not meet on it.
    config->currentProjectConfig().Uuid = ProjectB;
    run(info);
    const Answer other = nextAnswer();
    ASSERT_EQ(other.state, 0);
    EXPECT_EQ(other.info.Features.at(0).SavePathUpper, fileOf(ProjectB));
    EXPECT_TRUE(QFile::exists(fileOf(Project)));
    EXPECT_TRUE(QFile::exists(fileOf(ProjectB)));
}

TEST_F(CalibrationHandlerTest, failuresAnswerWithTheirStateAndTheUnchangedRecordWithinTheBound)
{
    // Two of the cases last until a bound runs out; 400 ms keeps them short and well inside the 10
    // s of nextAnswer().
    setTimeouts(400, 400);
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        int state;
        QString text;
        bool sent;
    };
    // The order matters, since nothing is undone between cases. The second clears the first one's
    // error code, or the sensor would still answer 3. The silent responder of the third stays for
    // the fourth, whose empty text and missing request show that the uuid was refused before
    // anything was sent.
    const Case cases[] = {
        { "sensor error code", [this] { calibration->setCalibrationError(3); }, 3, QString(), true },
        { "no picture after the answer",
          [this] {
              calibration->setCalibrationError(0);
              calibration->setSendPicture(false);
          },
          -1, TimeoutText, true },
        { "no answer",
          [this] {
              sensor->setOrderResponder("CalibrationTransfer",
                                        [](int, const QJsonObject &) { return QList<emulator::Reply>(); });
          },
          -1, TimeoutText, true },
        { "uuid that leaves the folder", [this] { config->currentProjectConfig().Uuid = QStringLiteral("{../../x}"); },
          -1, QString(), false },
    };
    const XStruct::CalibrationConfig info = settings();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Makes the count below cover this case alone.
        sensor->clearReceived();
        run(info);
        const Answer answer = nextAnswer();
        EXPECT_EQ(answer.state, c.state);
        EXPECT_EQ(answer.text, c.text);
        EXPECT_EQ(answer.info, info);
        EXPECT_EQ(sensor->receivedWithOrder("CalibrationTransfer").size(), c.sent ? 1 : 0);
        // Holds for the whole loop because SetUp removed the folder and no case gets as far as a
        // saved picture.
        EXPECT_FALSE(QDir(CalibrationHandler::outputFolder()).exists());
    }
}

TEST_F(CalibrationHandlerTest, aRefusedRunShowsTheSensorsText)
{
    // ErrorCode is 0 here, so the refusal lies in Msgcode alone. The answer's state is then -1,
    // not the 5, and Msg becomes its text.
    sensor->setOrderResponder("CalibrationTransfer", [](int, const QJsonObject &) {
        const QJsonObject reply { { "CalibrationTransfer", "Done" },
                                  { "ErrorCode", 0 },
                                  { "MessageInfo", QJsonObject { { "Msgcode", 5 }, { "Msg", "busy" } } } };
        return QList<emulator::Reply> { emulator::Reply { reply, QByteArray() } };
    });
    run(settings());
    const Answer answer = nextAnswer();
    EXPECT_EQ(answer.state, -1);
    EXPECT_EQ(answer.text, QStringLiteral("busy"));
    EXPECT_EQ(answer.info, settings());
}

// The picture case has to come first: the responder set for the other one stays in place and would
// keep the sensor from answering, so the picture wait would not be reached.
TEST_F(CalibrationHandlerTest, stoppingTheThreadEndsEitherWaitAtOnceWithoutAnAnswer)
{
    // Both bounds stay at their full 180000 ms: only the interruption can end the waits.
    for (const bool pictureWait : { true, false }) {
        SCOPED_TRACE(pictureWait ? "waiting for the picture" : "waiting for the answer");
        if (pictureWait)
            calibration->setSendPicture(false);
        else
            sensor->setOrderResponder("CalibrationTransfer",
                                      [](int, const QJsonObject &) { return QList<emulator::Reply>(); });
        sensor->clearReceived();
        run(settings());
        // Without this the interruption could arrive before the run has begun, and neither wait
        // would be tested.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("CalibrationTransfer").isEmpty(); }, 5000));
        if (pictureWait) {
            // A received request may still mean that the worker waits for the answer; its first
            // look for the picture shows that it has moved on. The count starts at 0, as this is
            // the first run.
            ASSERT_TRUE(QTest::qWaitFor([&] { return images->reads() > 0; }, 5000)) << "the picture wait begins";
        }
        // True means the thread ended within 10 s, far below the 180 s bounds.
        EXPECT_TRUE(stopWorker());
        QTest::qWait(50); // a stopped worker answers nothing within this time
        EXPECT_EQ(answers->count(), 0);
        if (pictureWait) {
            // A fresh worker for the second case.
            handler = new CalibrationHandler(config, runner->hub, images);
            handler->moveToThread(&thread);
            // The earlier connection went with the deleted worker, so the new one needs its own.
            QObject::connect(&thread, &QThread::finished, handler, &QObject::deleteLater);
            answers = std::make_unique<QueuedSpy>(handler, &CalibrationHandler::signalGetPreviewInfo);
            // Starting the thread again also clears the interruption request left by stopWorker().
            thread.start();
        }
    }
}

TEST_F(CalibrationHandlerTest, previewAnswersFromTheRecordAlone)
{
    XStruct::CalibrationConfig usable = settings();
    usable.PixelToWorldEnable = true;
    usable.FeatureNum = 12;
    usable.RmsError = 0.5;
    usable.MaximumRmsError = 2;
    // Each refused record differs from the usable one in a single point, so a failure names the
    // condition that was missed.
    XStruct::CalibrationConfig noSavePath = usable;
    noSavePath.Features[0].SavePathUpper.clear();
    XStruct::CalibrationConfig notEnabled = usable;
    notEnabled.PixelToWorldEnable = false;
    XStruct::CalibrationConfig noFeatures = usable;
    noFeatures.Features.clear();
    struct Case
    {
        const char *name;
        XStruct::CalibrationConfig info;
        int state;
        QString text;
    };
    const Case cases[] = {
        { "usable", usable, 0, QStringLiteral("特征点个数:12, 平均误差(像素):0.500, 最大误差(像素):2.000") },
        { "first save path empty", noSavePath, -1, QString() },
        { "not enabled", notEnabled, -1, QString() },
        { "no features", noFeatures, -1, QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        preview(c.info);
        const Answer answer = nextAnswer();
        EXPECT_EQ(answer.state, c.state);
        EXPECT_EQ(answer.text, c.text);
        EXPECT_EQ(answer.info, c.info);
    }
    // Holds for all four previews together, the usable one included: none of them asked the
    // sensor.
    EXPECT_TRUE(sensor->receivedWithOrder("CalibrationTransfer").isEmpty());
}

TEST(CalibrationPicture, colourPicturesAreSavedAsTheirGreyRows)
{
    QImage colour(5, 2, QImage::Format_RGB32);
    colour.fill(QColor(200, 100, 50));
    const QByteArray grey = calibration::packGreyRows(colour);
    // 5 * 2 pixels give 10 bytes; with the rows padded to 8 bytes it would be 16.
    ASSERT_EQ(grey.size(), 10);
    // Taken from Qt's own conversion, so the test does not depend on the weights Qt gives the
    // colours.
    const int expected = colour.convertToFormat(QImage::Format_Grayscale8).pixelColor(0, 0).red();
    // Byte 9 is the last pixel of the second row. Through uchar, since a grey above 127 could
    // otherwise read as negative.
    EXPECT_EQ(int(uchar(grey.at(9))), expected);
    EXPECT_TRUE(calibration::packGreyRows(QImage()).isEmpty());
}

TEST(CorrectedPictureFile, rowsGoOutWithoutTheirPaddingAndReplaceTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture"));
    // Rows padded in memory (width 6, 8 bytes per row), none repeating another.
    const int width = 6;
    const int height = 2500;
    QByteArray raw(width * height, Qt::Uninitialized);
    // The unsigned product wraps at 32 bits and its top byte is kept: i = 1 gives 0x9E, i = 2
    // gives 0x3C.
    for (int i = 0; i < raw.size(); ++i)
        raw[i] = char((quint32(i) * 2654435761u) >> 24); // no row repeats an earlier one's bytes
    const QImage picture = Utils::rawImageToQImage(raw, height, width, 1.0);
    // Guards the test itself: without padding, the row-by-row case would go untested.
    ASSERT_NE(picture.bytesPerLine(), width);
    // Opens the file afresh on each call, so it sees a replacement; a file that cannot be opened
    // reads as empty.
    const auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly)); // an older, empty picture is replaced
    ASSERT_TRUE(CalibrationHandler::saveCorrectedPicture(picture, path));
    EXPECT_TRUE(contents() == raw) << contents().size();
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));

    // Unpadded rows go out at once and replace it too.
    const QByteArray packed(8 * 3, char(5));
    ASSERT_TRUE(CalibrationHandler::saveCorrectedPicture(Utils::rawImageToQImage(packed, 3, 8, 1.0), path));
    EXPECT_TRUE(contents() == packed);

    // Nowhere to write: refused, and nothing left behind.
    const QString missing = dir.filePath(QStringLiteral("none/picture"));
    // The folder "none" does not exist and is not made for the caller, as the listing at the end
    // confirms.
    EXPECT_FALSE(CalibrationHandler::saveCorrectedPicture(picture, missing));
    // A null picture is refused before the good file at the path is touched.
    EXPECT_FALSE(CalibrationHandler::saveCorrectedPicture(QImage(), path));
    EXPECT_TRUE(contents() == packed);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList { "picture" });
}

TEST(CorrectedPictureFile, onlyAFileOfTheRightSizeInTheOutputFolderIsRead)
{
    const QString folder = CalibrationHandler::outputFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    QTemporaryDir outside;
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const QByteArray picture(12, char(9));
    ASSERT_TRUE(write(folder + "/good", picture));
    ASSERT_TRUE(write(outside.filePath("elsewhere"), picture));
    ASSERT_TRUE(QFile::link(outside.filePath("elsewhere"), folder + "/link-out"));
    // Reading /dev/zero has no end, so a reader that followed this link without a limit would
    // hang.
    ASSERT_TRUE(QFile::link("/dev/zero", folder + "/link-special"));
    ASSERT_TRUE(QDir().mkpath(folder + "/dir"));
    // The sibling's path begins with the folder's own, so a plain comparison of prefixes would
    // take its file for one inside.
    ASSERT_TRUE(QDir().mkpath(folder + "x"));
    ASSERT_TRUE(write(folder + "x/good", picture));
    struct Case
    {
        const char *name;
        QString path;
        qint64 expected;
        bool read;
    };
    // What counts is where a path leads, not how it is spelled: the one through ".." comes back
    // into the folder and is read, while the links lie in it but lead out. The 12-byte file asked
    // for as 13 is refused whole, not returned short.
    const Case cases[] = {
        { "right file", folder + "/good", 12, true },
        { "through ..", folder + "/../output/good", 12, true },
        { "wrong size", folder + "/good", 13, false },
        { "outside the folder", outside.filePath("elsewhere"), 12, false },
        { "link to outside", folder + "/link-out", 12, false },
        { "link to a special file", folder + "/link-special", 12, false },
        { "folder", folder + "/dir", 12, false },
        { "missing", folder + "/none", 12, false },
        { "empty path", QString(), 12, false },
        { "the folder's sibling with a longer name", folder + "x/good", 12, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalibrationHandler::readCorrectedPicture(c.path, c.expected), c.read ? picture : QByteArray());
    }
}

} // namespace
} // namespace kavrin::test
