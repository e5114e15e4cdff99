// The lens distortion correction worker: runs the sensor's calibration from a thread of its own.
#pragma once

#include "core/utils_image.h"
#include "model/calibrationconfig.h"

#include <QObject>
#include <QString>

#include <memory>

class CalibImageSource;
class CommuniManager;
class ConfigData;
class IWizardImagePage;

// The camera page moves the worker to a QThread of its own and reaches it only through queued
// signals to slotRun and slotPreview; the one answer is signalGetPreviewInfo. To stop a wait at
// once, the owner calls requestInterruption() and quit() on the thread before waiting for it:
// an interrupted run emits nothing.
class CalibrationHandler : public QObject
{
    Q_OBJECT
public:
    static constexpr int RequestTimeoutMs = 180000;
    // How often the wait for the sensor's calibration picture looks for it.
    static constexpr int ImagePollMs = 50;

    CalibrationHandler(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                       IWizardImagePage *imagePage, QObject *parent = nullptr);
    CalibrationHandler(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                       std::shared_ptr<CalibImageSource> images, QObject *parent = nullptr);
    ~CalibrationHandler() override;

    // Bounds of the sensor's answer and of the picture after it (both 180000 ms); tests shorten them.
    void setRequestTimeoutMs(int ms) { m_requestTimeoutMs = ms; }
    void setImageTimeoutMs(int ms) { m_imageTimeoutMs = ms; }

    // The folder of the corrected pictures: "<program folder>/data/calibriation/output".
    static QString outputFolder();
    // The result text of a run or preview.
    static QString resultText(int featureNum, double rmsError, double maximumRmsError);
    // Writes the picture's grey rows (no padding) to path, replacing it whole; false when it could not.
    static bool saveCorrectedPicture(const QImage &picture, const QString &path);
    // The bytes of a corrected picture for the preview: empty unless path (taken from a project, so from
    // outside) is a regular file inside outputFolder() of exactly expectedBytes.
    static QByteArray readCorrectedPicture(const QString &path, qint64 expectedBytes);

Q_SIGNALS:
    // state 0: success; otherwise the sensor's error code, or -1 (time-out, no usable calibration).
    void signalGetPreviewInfo(XStruct::CalibrationConfig info, int state, QString text);

public Q_SLOTS:
    // Sends the settings to the sensor (CalibrationTransfer), waits for its answer and its picture,
    // stores the picture and answers with the settings holding the result. mat is not read.
    void slotRun(XStruct::CalibrationConfig info, cv::Mat mat);
    // Asks nothing: answers whether info already holds a usable calibration. mat is not read.
    void slotPreview(XStruct::CalibrationConfig info, cv::Mat mat);

private:
    enum class Wait { Done, TimedOut, Interrupted };

    static void registerTypes();
    bool interrupted() const;
    // The current project's uuid, read in the model's own thread; false when interrupted meanwhile.
    bool readProjectUuid(QString &uuid) const;
    void handleReply(const XStruct::CalibrationConfig &info, const QString &filePath, const QJsonObject &reply);
    // Waits until the image source holds a picture, at most m_imageTimeoutMs.
    Wait waitForPicture(QImage &picture) const;
    void emitTimeout(const XStruct::CalibrationConfig &info, const char *what);

    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    std::shared_ptr<CalibImageSource> m_images;
    int m_requestTimeoutMs = RequestTimeoutMs;
    int m_imageTimeoutMs = RequestTimeoutMs;
};
