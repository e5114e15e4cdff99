// Result parser: decodes the sensor's pushed results and images in a worker thread of its own.
#include "comm/imagedataanalysis.h"

#include "comm/cameraimage.h"
#include "comm/commnames.h"
#include "core/logger.h"
#include "core/utils_image.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "platform/os/os.h"

#include <QPainter>

#include <cmath>

// The library is static: its pictures are registered by hand.
static void initCommResources()
{
    // Q_INIT_RESOURCE can't be used inside a namespace, so this function stands outside the
    // unnamed one below.
    Q_INIT_RESOURCE(comm_resources);
}

namespace {

// The result keys, named once from the vocabulary.
struct ResultKeys
{
    QString hasImage = XEnum::toQString(XEnum::RunResultKey::HasImage);
    QString hasResult = XEnum::toQString(XEnum::RunResultKey::HasResult);
    QString outputString = XEnum::toQString(XEnum::RunResultKey::OutputString);
    QString outputArray = XEnum::toQString(XEnum::RunResultKey::OutputArray);
    QString statistics = XEnum::toQString(XEnum::ContentKey::ScoreCostStatistics);
    QString projectResult = XEnum::toQString(XEnum::ContentKey::ProjectResult);
    QString calibration = XEnum::toQString(XEnum::OrderKey::CalibrationTransfer);
    QString errorCode = XEnum::toQString(XEnum::CalibrationKey::ErrorCode);
    QString isPreview = XEnum::toQString(XEnum::ImagePreviewKey::IsPreview);
    QString yes = QStringLiteral("Yes");
};

const ResultKeys &keys()
{
    // Built on the first call; C++ makes that initialisation thread-safe, and the names are only
    // read afterwards.
    static const ResultKeys names;
    return names;
}

// A grey picture shares the received bytes (which travel on beside it anyway); a colour one is converted.
QImage pictureOf(const QByteArray &bytes, QSize size, double factor)
{
    // The factor is a double, so it is compared with a tolerance instead of for equality.
    if (std::abs(factor - 1.0) < 0.0001)
        return Utils::greyImageSharing(bytes, size.height(), size.width());
    return Utils::rawImageToQImage(bytes, size.height(), size.width(), factor);
}

// Whether the push carries a picture, in either of its forms.
bool pictureSent(const QJsonObject &message, const QByteArray &cameraImage)
{
    return !cameraImage.isEmpty() || !message.value(comm::key::cameraImage()).toString().isEmpty();
}

// The bytes cut or extended with zeros to exactly size bytes.
QByteArray fitted(QByteArray bytes, qint64 size)
{
    // A negative size counts as 0 and gives an empty array, so the subtraction below can't ask for
    // more bytes than the size given.
    if (size < 0)
        size = 0;
    if (bytes.size() > size)
        bytes.truncate(int(size));
    else if (bytes.size() < size)
        bytes.append(QByteArray(int(size - bytes.size()), '\0'));
    return bytes;
}

} // namespace

const char *const ImageDataAnalysis::PlaceholderPicture = ":/image/resources/image/display_mza_capture_optim_v1.png";

ImageDataAnalysis::ImageDataAnalysis(QSize imageSize, std::shared_ptr<ConfigData> config, QObject *parent)
    : QObject(parent)
    , m_imageSize(imageSize)
    , m_config(std::move(config))
{
    // The static initialiser registers the pictures once per process, however many parsers are
    // made, and before a worker can load the placeholder by its ":/" path.
    static const bool resourcesReady = (initCommResources(), true);
    Q_UNUSED(resourcesReady);
}

ImageDataAnalysis::~ImageDataAnalysis()
{
    if (m_worker.joinable()) {
        {
            // Setting the flag under the wait mutex keeps the worker from missing it between
            // testing its condition and going to sleep. join() then waits for a push still being
            // parsed, while pushes left in the queue are discarded.
            std::lock_guard<std::mutex> lock(m_waitMutex);
            m_stopFlag = true;
        }
        m_wakeUp.notify_all();
        m_worker.join();
    }
}

int ImageDataAnalysis::queuedCount() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return int(m_queue.size());
}

void ImageDataAnalysis::pushData(const QJsonObject &message, const QByteArray &cameraImage)
{
    if (!m_worker.joinable())
        m_worker = std::thread(&ImageDataAnalysis::workerLoop, this);
    {
        // Held over the whole sequence: the worker also takes this mutex before it pops, so the
        // length read here still holds when the drop rules are applied. m_queueMutex is taken
        // inside it each time, and alone by queuedCount.
        std::lock_guard<std::mutex> wait(m_waitMutex);
        std::size_t length;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            length = m_queue.size();
        }
        if (length > std::size_t(ClearAllAbove)) {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            m_queue.clear();
        } else if (length > std::size_t(DropOldestAbove)) {
            // With 11 pushes waiting, the ten oldest go and the newest stays, so two wait once the
            // new one is added.
            for (int i = 0; i < DropCount; ++i) {
                std::lock_guard<std::mutex> lock(m_queueMutex);
                if (!m_queue.empty())
                    m_queue.pop_front();
            }
        }
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(Push { message, cameraImage });
    }
    m_wakeUp.notify_all();
}

void ImageDataAnalysis::workerLoop()
{
    platform::setCurrentThreadName(QStringLiteral("resultParser"));
    const auto queueEmpty = [this] {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        return m_queue.empty();
    };
    const QString mza = XEnum::toQString(XEnum::DeviceModel::MZA);
    for (;;) {
        // Each push is moved out under the locks but parsed after they are released, so a slow
        // decode doesn't hold up pushData or queuedCount.
        Push push;
        {
            std::unique_lock<std::mutex> wait(m_waitMutex);
            m_wakeUp.wait(wait, [&] { return m_stopFlag || !queueEmpty(); });
            // Stopping is tested before the queue is touched: the wait also ends on the flag
            // alone, when front() would have nothing to return.
            if (m_stopFlag)
                return;
            std::lock_guard<std::mutex> lock(m_queueMutex);
            push = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Asked anew for each push, so the parser is chosen by the model known at that moment;
        // without a configuration the model is empty.
        const QString model = m_config ? m_config->deviceInfo().model : QString();
        if (model == mza)
            parseResultMza(push.message, push.cameraImage);
        else
            parseResult(push.message, push.cameraImage);
    }
}

void ImageDataAnalysis::emitParsed(const QImage &image, const QByteArray &imageBytes, const QJsonObject &content,
                                   bool calibration)
{
    const ResultKeys &k = keys();
    if (content.contains(k.statistics))
        Q_EMIT signalScoreCostStatisticsTransform(content.value(k.statistics).toObject());
    const QJsonArray outputs = content.contains(k.outputArray) ? content.value(k.outputArray).toArray() : QJsonArray();
    const bool projectResult = content.contains(k.projectResult) ? content.value(k.projectResult).toBool() : false;
    if (calibration)
        Q_EMIT signalSetCalibImage(image);
    // Comes last, after the statistics and the calibration picture of the same push. Outputs that
    // are absent arrive as an empty array, and an absent project result as false.
    Q_EMIT signalParsedDataTransform(image, imageBytes, content, outputs, projectResult);
}

void ImageDataAnalysis::dropWrongSize(qint64 received, qint64 expected)
{
    QLOG_DEBUG() << "received image bytes:" << received << "expected:" << expected;
    // exchange() sets the flag and returns its old value in one atomic step, so a rearm from
    // another thread can't fall between test and set. Later mismatches leave only the debug line
    // above.
    if (m_sizeMismatchTold.exchange(true))
        return;
    QLOG_WARN() << "result picture of" << received << "bytes dropped, the resolution takes" << expected;
    Q_EMIT signalPictureSizeMismatch(received, expected);
}

void ImageDataAnalysis::parseResult(const QJsonObject &message, const QByteArray &cameraImage)
{
    const QJsonObject content = message.value(comm::key::content()).toObject();
    const QString outputString = keys().outputString;
    // Sent before the result and picture checks, so the text gets out even when the rest of the
    // push is dropped.
    if (content.contains(outputString))
        Q_EMIT signalOutputString(content.value(outputString).toString());
    if (content.value(keys().hasResult).toString() != keys().yes)
        return;

    // The error code must be present as well as 0, because toInt() gives 0 for a missing key too.
    const bool calibration = content.contains(keys().calibration) && content.contains(keys().errorCode)
        && content.value(keys().errorCode).toInt() == 0;
    double factor = m_config ? m_config->deviceInfo().sizeTimes : 1.0;
    // A calibration picture is taken as one byte per pixel, whatever size factor the device
    // reports.
    if (calibration)
        factor = 1.0;

    if (content.value(keys().hasImage).toString() != keys().yes || !pictureSent(message, cameraImage))
        return;
    const QByteArray bytes = comm::cameraImageBytes(message, cameraImage);
    const double expected = double(m_imageSize.width()) * double(m_imageSize.height()) * factor;
    // Compared as doubles, before the cut to whole bytes: 640 x 480 at a factor of 1.5 expects
    // exactly 460800 bytes, and a product with a fraction matches no picture.
    if (double(bytes.size()) != expected) {
        QLOG_DEBUG() << "image_resolution_.width() * image_resolution_.height() * imageSizeTimes is:" << expected;
        dropWrongSize(bytes.size(), qint64(expected));
        return;
    }
    emitParsed(pictureOf(bytes, m_imageSize, factor), bytes, content, calibration);
}

void ImageDataAnalysis::parseResultMza(const QJsonObject &message, const QByteArray &cameraImage)
{
    const QJsonObject content = message.value(comm::key::content()).toObject();
    const bool sent = pictureSent(message, cameraImage);
    const QByteArray picture = sent ? comm::cameraImageBytes(message, cameraImage) : QByteArray();
    QLOG_DEBUG() << "image_raw_data is:" << picture.size();
    const QString outputString = keys().outputString;
    const bool hasOutput = content.contains(outputString);
    QLOG_DEBUG() << "has_OutputString is:" << hasOutput;
    if (hasOutput) {
        const QString text = content.value(outputString).toString();
        QLOG_DEBUG() << "outputstring" << text;
        Q_EMIT signalOutputString(text);
    }
    if (content.value(keys().hasResult).toString() != keys().yes)
        return;
    QLOG_DEBUG() << "image_raw_data isEmpty?" << !sent;

    const qint64 pixels = qint64(m_imageSize.width()) * qint64(m_imageSize.height());
    QByteArray bytes;
    const bool hasImage = content.value(keys().hasImage).toString() == keys().yes;
    // Three sources for the picture shown. Without an output string the push must bring its own,
    // and an empty one fails the size check below. With an output string, a push that brings no
    // picture marked as present falls back to the last good one for a preview, else to the
    // placeholder.
    if (!hasOutput || (hasImage && sent)) {
        bytes = picture;
        if (qint64(bytes.size()) != pixels) {
            dropWrongSize(bytes.size(), pixels);
            return;
        }
        // Kept only after the size check, so a dropped picture never becomes the one shown for
        // later previews.
        lastImage = bytes;
        QLOG_DEBUG() << "in this scope";
    } else if (content.value(keys().isPreview).toBool()) {
        // Before the first good picture lastImage is empty, and the padding with zeros then gives
        // an all-black image.
        bytes = fitted(lastImage, pixels);
    } else {
        bytes = fitted(placeholderBytes(), pixels);
    }
    // The second argument is what this push itself carried, not the bytes shown: with a fallback
    // picture on display it stays empty if nothing was sent.
    emitParsed(pictureOf(bytes, m_imageSize, 1.0), picture, content, false);
}

QByteArray ImageDataAnalysis::placeholderBytes() const
{
    const int width = m_imageSize.width();
    const int height = m_imageSize.height();
    // An empty return is enough on failure, since the caller pads it with zeros to the full
    // picture size.
    if (width <= 0 || height <= 0)
        return QByteArray();
    QImage canvas(width, height, QImage::Format_RGB32);
    if (canvas.isNull())
        return QByteArray();
    canvas.fill(Qt::black);
    // QImage, unlike QPixmap, may be loaded and painted on outside the GUI thread, which matters
    // as this runs in the worker.
    const QImage picture(QString::fromLatin1(PlaceholderPicture));
    QLOG_DEBUG() << "pixmap.size() is:" << picture.size();
    if (!picture.isNull()) {
        float scale;
        // The larger of the two scales is taken, so the picture covers the canvas and its overhang
        // is cut off evenly. A 200 x 100 picture on a 100 x 100 canvas keeps scale 1 and is drawn
        // from x = -50, losing 50 columns on each side.
        if (float(picture.width()) / float(picture.height()) > float(width) / float(height))
            scale = float(height) / float(picture.height());
        else
            scale = float(width) / float(picture.width());
        const int scaledWidth = int(float(picture.width()) * scale);
        const int scaledHeight = int(float(picture.height()) * scale);
        QPainter painter(&canvas);
        painter.drawImage(QRect((width - scaledWidth) / 2, (height - scaledHeight) / 2, scaledWidth, scaledHeight),
                          picture);
    }
    QByteArray grey;
    grey.reserve(width * height);
    for (int row = 0; row < height; ++row) {
        const QRgb *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(row));
        for (int column = 0; column < width; ++column) {
            const QRgb pixel = line[column];
            // Integer grey value: the weights 11, 16 and 5 add up to 32, which the shift by 5
            // divides out. White gives 255 * 32 >> 5 = 255, so the result always fits one byte.
            grey.append(char((11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5));
        }
    }
    return grey;
}
