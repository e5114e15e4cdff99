// Emulated sensor side of calibration: the lens correction run, hand-eye file validation and the VGR link.
//
//     WorkspaceResponder workspace(sensor, QSize(1282, 1024));   // answers everything else
//     CalibrationResponder calibration(sensor, workspace.imageSize());
//     calibration.setCalibrationError(3);                     // the run fails with that code
//     calibration.setValidation(0, 1);                        // the file describes arrangement 1
//     calibration.pushAutoCalibration(1, "QUJD", "/usr/.../m.json", "md5");
// "CalibrationTransfer" is answered by one result push without an Order: {"CalibrationTransfer": "Done",
// "ErrorCode", "Path", "FeatureNum", "RmsError", "MaximumRmsError", "MD5", "HasResult": "Yes", "HasImage"} with the
// corrected grey picture as binary tail, so that the client's wait takes it as the answer and its result parser
// takes the picture. "HandEyeTransferFileValidation" answers {"HandEyeTransferFileValidation": "Done", "ErrorCode",
// "HandEyeTransformMode"}. "VGR" requests are kept (vgrRequests) and answered with the link state.
#pragma once

#include "support/emulator/sensoremulator.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSize>

namespace kavrin::emulator {

class CalibrationResponder
{
public:
    // Installs the order hooks on the sensor, which must outlive the responder.
    CalibrationResponder(SensorEmulator &sensor, QSize imageSize);
    ~CalibrationResponder();

    // The run's outcome: a non-zero code fails it (no picture then).
    void setCalibrationError(int code) { m_calibrationError = code; }
    // Whether a successful run carries its picture (true at start).
    void setSendPicture(bool send) { m_sendPicture = send; }
    // The corrected picture (imageSize bytes); a gradient at start.
    void setPicture(const QByteArray &grey) { m_picture = grey; }
    void setResult(int featureNum, double rmsError, double maximumRmsError);
    // Whether "NewTemplateImage" answers carry "MD5" (true: the workspace responder answers).
    void setUploadMd5(bool withMd5);
    // The validation answer; mode < -1 leaves "HandEyeTransformMode" out.
    void setValidation(int errorCode, int mode);
    // Pushes an automatic calibration result on the VGR link ({"Connect": false, "mode", ...}); an empty
    // data leaves "ImageSourceData" out.
    void pushAutoCalibration(int mode, const QString &data, const QString &path, const QString &md5);
    // Pushes a VGR report with the given Content keys.
    void pushVgr(const QJsonObject &fields);

    // The Calibration record of every "CalibrationTransfer" request, in order.
    QList<QJsonObject> calibrationRequests() const { return m_calibrationRequests; }
    QList<QJsonObject> vgrRequests() const { return m_vgrRequests; }
    // The gradient used as picture: pixel (x, y) = (x + 3y) mod 256.
    static QByteArray gradient(const QSize &size);

private:
    QList<Reply> answerCalibration(const QJsonObject &request);

    SensorEmulator &m_sensor;
    QSize m_imageSize;
    QByteArray m_picture;
    int m_calibrationError = 0;
    bool m_sendPicture = true;
    int m_featureNum = 88;
    double m_rmsError = 0.25;
    double m_maximumRmsError = 1234567;
    int m_validationError = 0;
    int m_validationMode = 0;
    QList<QJsonObject> m_calibrationRequests;
    QList<QJsonObject> m_vgrRequests;
};

} // namespace kavrin::emulator
