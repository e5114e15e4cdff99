// Result parser: decodes the sensor's pushed results and images in a worker thread of its own.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSize>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class ConfigData;

class ImageDataAnalysis : public QObject
{
    Q_OBJECT
public:
    // Pushes waiting beyond these counts are dropped, oldest first (see pushData).
    static constexpr int ClearAllAbove = 100;
    static constexpr int DropOldestAbove = 10;
    static constexpr int DropCount = 10;
    // The MZA placeholder shown for results without an image.
    static const char *const PlaceholderPicture;

    ImageDataAnalysis(QSize imageSize, std::shared_ptr<ConfigData> config, QObject *parent = nullptr);
    ~ImageDataAnalysis() override;

    // Queues one push; starts the worker on the first call. GUI thread. The picture is the
    // message's "CameraImage" text or, from a hub that hands pictures beside the envelope, the
    // raw cameraImage bytes; both give the same image and the same imageBytes.
    void pushData(const QJsonObject &message, const QByteArray &cameraImage = QByteArray());
    // Pushes waiting for the worker. Any thread.
    int queuedCount() const;
    // The next picture of the wrong size is reported again (a new connection). Any thread.
    void rearmPictureSizeWarning() { m_sizeMismatchTold = false; }
    // One push, decoded: run in the worker thread (the fuzz target calls them directly).
    void parseResult(const QJsonObject &message, const QByteArray &cameraImage = QByteArray());
    void parseResultMza(const QJsonObject &message, const QByteArray &cameraImage = QByteArray());

Q_SIGNALS:
    // All emitted from the worker thread. imageBytes are the picture's bytes as the sensor sent them
    // (empty when the result had none); their base64 text is made only by a reader that needs it.
    void signalParsedDataTransform(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                                   bool projectResult);
    void signalSetCalibImage(QImage image);
    void signalOutputString(QString txt);
    void signalScoreCostStatisticsTransform(QJsonObject json);
    // A result picture whose byte count does not fit the sensor's resolution was dropped. Emitted for the first
    // such picture only, until rearmPictureSizeWarning().
    void signalPictureSizeMismatch(qint64 received, qint64 expected);

private:
    // Run in the worker thread.
    void workerLoop();
    QByteArray placeholderBytes() const;
    void emitParsed(const QImage &image, const QByteArray &imageBytes, const QJsonObject &content, bool calibration);
    // Logs and, once, reports a picture dropped for its size.
    void dropWrongSize(qint64 received, qint64 expected);

    struct Push
    {
        QJsonObject message;
        QByteArray cameraImage;
    };

    std::deque<Push> m_queue;
    mutable std::mutex m_queueMutex; // guards m_queue
    std::mutex m_waitMutex; // guards the wait and the push sequence; taken before m_queueMutex
    std::condition_variable m_wakeUp;
    std::thread m_worker; // started by the first push; touched only in the GUI thread
    bool m_stopFlag = false; // guarded by m_waitMutex
    const QSize m_imageSize;
    QByteArray lastImage; // worker thread only
    std::atomic<bool> m_sizeMismatchTold { false };
    std::shared_ptr<ConfigData> m_config;
};
