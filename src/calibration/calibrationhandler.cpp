// The lens distortion correction worker: runs the sensor's calibration from a thread of its own.
#include "calibration/calibrationhandler.h"

#include "calibration/calibimagesource.h"
#include "calibration/calibrationmessages.h"
#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/programfolder.h"
#include "core/utils_files.h"
#include "core/utils_text.h"
#include "model/configdata.h"
#include "model/projectindex.h"
#include "model/xenum.h"
#include "workspace/replycheck.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>

// Turns the page into a shared picture source at once, so the handler keeps no pointer to the
// page. A null page gives a source that never has a picture, and a run then ends in the picture
// time-out.
CalibrationHandler::CalibrationHandler(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                       IWizardImagePage *imagePage, QObject *parent)
    : CalibrationHandler(std::move(config), std::move(hub), std::make_shared<ImagePageCalibSource>(imagePage), parent)
{ }

CalibrationHandler::CalibrationHandler(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                       std::shared_ptr<CalibImageSource> images, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_hub(std::move(hub))
    , m_images(std::move(images))
{
    registerTypes();
}

CalibrationHandler::~CalibrationHandler() = default;

// Queued calls between threads look up a parameter type by its written name, so the same type is
// registered under more than one spelling. Without this, such a call is dropped with a warning.
void CalibrationHandler::registerTypes()
{
    registerProjectMetaTypes();
    qRegisterMetaType<XStruct::CalibrationConfig>("CalibrationConfig");
    qRegisterMetaType<XStruct::CalibrationConfig>("XStruct::CalibrationConfig&");
    qRegisterMetaType<QVector<XStruct::CalibrationFiles>>("QVector<XStruct::CalibrationFiles>&");
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<cv::Mat>("cv::Mat&");
}

// slotRun puts its pictures here, and readCorrectedPicture accepts only files below this folder,
// so both have to go on using the same path.
QString CalibrationHandler::outputFolder()
{
    return QStringLiteral("%1/data/calibriation/output").arg(core::programFolder());
}

// The error values are rounded to three decimals: 0.12345 reads as 0.123 and 0.5 as 0.500.
QString CalibrationHandler::resultText(int featureNum, double rmsError, double maximumRmsError)
{
    // Both errors in one precision, never in exponent form, so that they read side by side.
    constexpr int ErrorDecimals = 3;
    return tr("特征点个数:%1, 平均误差(像素):%2, 最大误差(像素):%3")
        .arg(featureNum)
        .arg(rmsError, 0, 'f', ErrorDecimals)
        .arg(maximumRmsError, 0, 'f', ErrorDecimals);
}

// Writes the bare grey pixels, one byte each and row after row, without a header: 2448 x 2048
// gives 5013504 bytes. A reader has to know the dimensions from elsewhere. On failure the result
// is false and a file already at path stays as it was.
bool CalibrationHandler::saveCorrectedPicture(const QImage &picture, const QString &path)
{
    const QImage grey = calibration::greyPicture(picture);
    if (grey.isNull())
        return false;
    // Written beside it and renamed over it, so a preview never reads half a picture. The rows go
    // out one by one from the picture itself: no packed copy of a 5 MP picture is made.
    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 width = grey.width();
    bool written = true;
    // QImage pads its rows to a multiple of 4 bytes. A width of 2448 needs no padding and goes out
    // in one write; 2450 takes 2452 bytes a row, and the two extra bytes must not reach the file.
    if (grey.bytesPerLine() == width) {
        written = file.write(reinterpret_cast<const char *>(grey.constBits()), width * grey.height())
            == width * grey.height();
    } else {
        // Padded rows are gathered into pieces of about 1 MiB, each written at once.
        const int rowsPerPiece = int(qMax<qint64>(1, (1 << 20) / qMax<qint64>(1, width)));
        // For a width of 2450 a piece holds 427 rows, so 2048 rows take four full pieces and a
        // last one of 340. A row wider than 1 MiB still gets a piece of its own.
        QByteArray piece(int(width * rowsPerPiece), Qt::Uninitialized);
        // The inner loop advances row, and the first short write ends the outer one.
        for (int row = 0; written && row < grey.height();) {
            const int rows = qMin(rowsPerPiece, grey.height() - row);
            char *out = piece.data();
            for (int i = 0; i < rows; ++i, ++row, out += width)
                std::memcpy(out, grey.constScanLine(row), size_t(width));
            written = file.write(piece.constData(), width * rows) == width * rows;
        }
    }
    // Closing flushes what is still buffered, so a full disk may show only now. That is why the
    // error is read after the close and before the rename.
    file.close();
    // std::rename replaces an existing file on POSIX systems, whereas QFile::rename refuses when
    // the target exists, which would fail from a project's second run on.
    if (!written || file.error() != QFileDevice::NoError
        || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        return false;
    }
    return true;
}

// Reads back what saveCorrectedPicture wrote. expectedBytes is width times height, and each
// failure gives the same empty array.
QByteArray CalibrationHandler::readCorrectedPicture(const QString &path, qint64 expectedBytes)
{
    if (path.isEmpty() || expectedBytes <= 0)
        return QByteArray();
    const QString folder = QFileInfo(outputFolder()).canonicalFilePath();
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // Canonical paths have links and ".." resolved and are empty for something that does not
    // exist. The added slash keeps a sibling such as "output2" from passing as a path inside
    // "output".
    if (folder.isEmpty() || canonical.isEmpty() || !canonical.startsWith(folder + QLatin1Char('/')))
        return QByteArray();
    // The size is checked on the file itself: a link inside the folder to a special file is refused too.
    const QFileInfo target(canonical);
    if (!target.isFile() || target.size() != expectedBytes)
        return QByteArray();
    QFile file(canonical);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.read(expectedBytes);
    // The file may have been replaced by a shorter one since the size check, so a short read is
    // refused as well.
    return bytes.size() == expectedBytes ? bytes : QByteArray();
}

// Asks about the thread that calls it, so it tells of the worker's interruption only when called
// from the worker.
bool CalibrationHandler::interrupted() const
{
    QThread *thread = QThread::currentThread();
    return thread && thread->isInterruptionRequested();
}

// False means that the run has to end without a signal. Without a model it returns true and leaves
// uuid untouched.
bool CalibrationHandler::readProjectUuid(QString &uuid) const
{
    if (!m_config)
        return true;
    // In the model's own thread the queued call below could not run while this function waits for
    // it, so the value is read directly.
    if (m_config->thread() == QThread::currentThread()) {
        uuid = m_config->currentProjectConfig().Uuid;
        return true;
    }
    // Handed over from the model's thread without blocking it: its owner may be waiting for this
    // thread to end, and then only the interruption ends this wait.
    auto promise = std::make_shared<std::promise<QString>>();
    std::future<QString> future = promise->get_future();
    std::weak_ptr<ConfigData> weakConfig = m_config;
    // An interruption may end this function before the queued call runs. The call therefore shares
    // the promise instead of referring to this stack frame, and its weak pointer does not keep the
    // model alive.
    QMetaObject::invokeMethod(
        m_config.get(),
        [weakConfig, promise] {
            if (auto config = weakConfig.lock())
                promise->set_value(config->currentProjectConfig().Uuid);
        },
        Qt::QueuedConnection);
    // Waits in short steps, because a plain get would not notice an interruption.
    while (future.wait_for(std::chrono::milliseconds(ImagePollMs)) != std::future_status::ready) {
        if (interrupted())
            return false;
    }
    try {
        uuid = future.get();
    } catch (const std::future_error &) {
        return false;
    }
    return true;
}

// Reports the result already held in info without asking the sensor. It needs a first feature with
// a SavePathUpper and PixelToWorldEnable set; otherwise the signal carries -1 and no text.
void CalibrationHandler::slotPreview(XStruct::CalibrationConfig info, cv::Mat mat)
{
    Q_UNUSED(mat)
    QLOG_DEBUG() << "info.enablePixelToWordTransform is:" << info.PixelToWorldEnable;
    if (!info.Features.isEmpty() && !info.Features.first().SavePathUpper.isEmpty() && info.PixelToWorldEnable) {
        Q_EMIT signalGetPreviewInfo(info, 0, resultText(info.FeatureNum, info.RmsError, info.MaximumRmsError));
        return;
    }
    Q_EMIT signalGetPreviewInfo(info, -1, QString());
    QLOG_ERROR() << "feature is empty.";
}

// Runs one calibration: it names the picture file after the project, sends the request and leaves
// the answer to handleReply. Outcomes are reported through signalGetPreviewInfo, while an
// interrupted run ends silently.
void CalibrationHandler::slotRun(XStruct::CalibrationConfig info, cv::Mat mat)
{
    Q_UNUSED(mat)
    QString projectUuid;
    if (!readProjectUuid(projectUuid))
        return;
    // The uuid becomes a file name in the output folder, so it is checked before the path is
    // built. The name depends on the project alone, so each run replaces the project's earlier
    // picture.
    if (!Utils::isPathSafeUuid(projectUuid)) {
        QLOG_ERROR() << "calibration refused: the project uuid cannot name a file:" << projectUuid;
        Q_EMIT signalGetPreviewInfo(info, -1, QString());
        return;
    }
    const QString filePath = QStringLiteral("%1/%2").arg(outputFolder(), Utils::plainUuid(projectUuid));
    const QString order = XEnum::toQString(XEnum::OrderKey::CalibrationTransfer);
    std::shared_ptr<CommuniManager> hub = m_hub;

    // The callbacks refer to info and filePath in this stack frame, so none of them may run after
    // syncRequest has returned.
    NetworkAccess::instance()->syncRequest(
        hub, { order, { order } }, m_requestTimeoutMs,
        [this, hub, order, &info] {
            // Cleared before the request goes out; otherwise waitForPicture could take the picture
            // of an earlier run for the new one.
            if (m_images)
                m_images->clearCalibImage();
            QJsonObject content;
            content.insert(XEnum::toQString(XEnum::ProjectKey::Calibration), m_config->calibrationToJson(info));
            if (hub)
                hub->slotControlToCommuniManager(m_config->makeRequestEnvelope(content, order));
        },
        [this, &info, &filePath](const QJsonObject &reply) { handleReply(info, filePath, reply); },
        [this, &info] {
            if (!interrupted())
                emitTimeout(info, "no answer to CalibrationTransfer");
        },
        nullptr);
}

// Goes on only when the sensor neither refused nor reported an error. A refusal is passed on as -1
// with its text, an error as the sensor's own code without a text.
void CalibrationHandler::handleReply(const XStruct::CalibrationConfig &info, const QString &filePath,
                                     const QJsonObject &reply)
{
    const QString refusal = sensorRefusalText(reply);
    if (!refusal.isEmpty()) {
        QLOG_ERROR() << "Calibration set refused:" << refusal;
        Q_EMIT signalGetPreviewInfo(info, -1, refusal);
        return;
    }
    const calibration::TransferReply answer
        = calibration::readTransferReply(reply.value(XEnum::toQString(XEnum::MessageKey::Content)).toObject());
    if (answer.errorCode != 0) {
        Q_EMIT signalGetPreviewInfo(info, answer.errorCode, QString());
        QLOG_ERROR() << "Calibration set error" << answer.errorCode;
        return;
    }

    QImage picture;
    // The picture does not come with this reply but through the image source, so it may already be
    // there or still be on its way.
    const Wait waited = waitForPicture(picture);
    if (waited == Wait::Interrupted)
        return;
    if (waited == Wait::TimedOut) {
        emitTimeout(info, "no calibration picture");
        return;
    }
    QLOG_DEBUG() << "getCalibImage....";

    // Keeps the settings that were sent and replaces the features with a single entry: the path
    // and MD5 from the reply, and the local file.
    XStruct::CalibrationConfig result = info;
    result.Features.clear();
    result.Features.append(XStruct::CalibrationFiles { answer.path, answer.md5, filePath });
    result.FeatureNum = answer.featureNum;
    result.RmsError = answer.rmsError;
    result.MaximumRmsError = answer.maximumRmsError;

    Utils::createDir(outputFolder());
    // A failed write is only logged. The figures from the reply are still reported with code 0,
    // and filePath may then hold no picture or the earlier one.
    if (!saveCorrectedPicture(picture, filePath)) {
        QLOG_WARN() << "calibration picture not written:" << filePath;
    }
    Q_EMIT signalGetPreviewInfo(result, 0, resultText(answer.featureNum, answer.rmsError, answer.maximumRmsError));
}

// Looks for the picture before it checks the time, so one that is already stored is found even
// with a time-out of zero. Without an image source it runs until the time-out.
CalibrationHandler::Wait CalibrationHandler::waitForPicture(QImage &picture) const
{
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        if (interrupted())
            return Wait::Interrupted;
        picture = m_images ? m_images->calibImage() : QImage();
        // A copy of its own (shared until written): the stored picture may be replaced or cleared meanwhile.
        if (!picture.isNull())
            return Wait::Done;
        if (elapsed.elapsed() >= m_imageTimeoutMs)
            return Wait::TimedOut;
        // Sleeps in the event loop, so this thread's other events still run.
        QEventLoop loop;
        QTimer::singleShot(ImagePollMs, &loop, &QEventLoop::quit);
        // The timer ends the loop with 0. Quitting the thread may end a running loop with 0 too,
        // but the exec of the next pass then returns -1 at once and is caught here.
        if (loop.exec() != 0) {
            // The thread is quitting: its event loops return at once from now on.
            return Wait::Interrupted;
        }
    }
}

// Both time-outs give the user the same text and the code -1; what goes only to the log, to tell
// them apart.
void CalibrationHandler::emitTimeout(const XStruct::CalibrationConfig &info, const char *what)
{
    QLOG_ERROR() << "calibration failed:" << what;
    Q_EMIT signalGetPreviewInfo(info, -1, tr("标定请求超时,请重试"));
}
