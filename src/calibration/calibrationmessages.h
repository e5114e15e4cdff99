// Readers of the sensor's calibration answers and VGR link messages, and the packing of the corrected picture.
// Pure functions: any thread.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QString>

namespace calibration {

// What a "CalibrationTransfer" answer reports (read from its Content).
struct TransferReply
{
    int errorCode = 0;
    QString path; // the sensor-side result file
    int featureNum = 0;
    double rmsError = 0.0;
    double maximumRmsError = 0.0;
    QString md5;
};

TransferReply readTransferReply(const QJsonObject &content);

// The grey pixels of image, row after row, width bytes each and no padding. A picture with
// colour is made 8-bit grey first; an indexed picture gives its indices. Empty for a null image.
QByteArray packGreyRows(const QImage &image);
// The picture itself when it is 8-bit grey or indexed, else its 8-bit grey form (null for a null image).
QImage greyPicture(const QImage &image);

// A hub message as the hand-eye panel reads it.
struct VgrMessage
{
    enum Kind {
        Ignored, // no Content, or nothing of the VGR link in it
        LinkState, // "ConnectSuccess" or "WaitConnect": the link's state
        ConnectReport, // "Connect" that is not the JSON value false: logged only
        AutoResult, // an automatic calibration result to take over
        AutoFailed // an automatic calibration result that cannot be taken over
    };
    Kind kind = Ignored;
    int mode = -1;
    QString md5;
    QString path;
    QString data; // the file's content, Base64
};

VgrMessage readVgrMessage(const QJsonObject &message);

// True for the camera arrangements a hand-eye file can describe (0, 1 and 2).
inline bool isHandEyeMode(int mode)
{
    return mode >= 0 && mode <= 2;
}

} // namespace calibration
