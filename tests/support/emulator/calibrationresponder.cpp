// Emulated sensor side of calibration: the lens correction run, hand-eye file validation and the VGR link.
#include "support/emulator/calibrationresponder.h"

#include <QCryptographicHash>

namespace kavrin::emulator {

namespace {

// Msgcode stays 0 in every reply built here, since no caller passes a code. A failed calibration
// or validation therefore shows only in its ErrorCode.
QJsonObject messageInfo(int code = 0)
{
    return QJsonObject { { "Msgcode", code }, { "Msg", QString() } };
}

} // namespace

// The hooks capture this and read the members when a request arrives, so a setter called between
// two requests changes the next answer. "NewTemplateImage" isn't hooked here; only
// setUploadMd5(false) does that.
CalibrationResponder::CalibrationResponder(SensorEmulator &sensor, QSize imageSize)
    : m_sensor(sensor)
    , m_imageSize(imageSize)
    , m_picture(gradient(imageSize))
{
    m_sensor.setOrderResponder("CalibrationTransfer",
                               [this](int, const QJsonObject &request) { return answerCalibration(request); });
    m_sensor.setOrderResponder("HandEyeTransferFileValidation", [this](int, const QJsonObject &) {
        QJsonObject reply { { "Order", "HandEyeTransferFileValidation" },
                            { "HandEyeTransferFileValidation", "Done" },
                            { "ErrorCode", m_validationError },
                            { "MessageInfo", messageInfo() } };
        // A mode of -1 still goes out as a value, while -2 leaves the key out.
        if (m_validationMode >= -1)
            reply.insert("HandEyeTransformMode", m_validationMode);
        return QList<Reply> { Reply { reply, QByteArray() } };
    });
    m_sensor.setOrderResponder("VGR", [this](int, const QJsonObject &request) {
        m_vgrRequests.append(request);
        // A missing or non-boolean "Connect" reads as false and gets the "WaitConnect" answer. The
        // value is true in both cases, so only the key tells them apart.
        const bool connect = request.value("Connect").toBool();
        const QJsonObject reply { { "Order", "VGR" },
                                  { connect ? "ConnectSuccess" : "WaitConnect", true },
                                  { "MessageInfo", messageInfo() } };
        return QList<Reply> { Reply { reply, QByteArray() } };
    });
}

CalibrationResponder::~CalibrationResponder()
{
    // Three of these hooks hold this and would dangle if they stayed on the sensor. The
    // "NewTemplateImage" one captures nothing, but left in place it would keep changing the
    // sensor's upload answers.
    for (const char *order : { "CalibrationTransfer", "HandEyeTransferFileValidation", "VGR", "NewTemplateImage" })
        m_sensor.setOrderResponder(QString::fromLatin1(order), SensorEmulator::Responder());
}

QByteArray CalibrationResponder::gradient(const QSize &size)
{
    QByteArray pixels(size.width() * size.height(), '\0');
    for (int y = 0; y < size.height(); ++y) {
        // One byte per pixel, row after row without padding. At width 1282, pixel (5, 100) lies at
        // index 100 * 1282 + 5 = 128205 and holds (5 + 300) & 0xFF = 49.
        for (int x = 0; x < size.width(); ++x)
            pixels[y * size.width() + x] = char((x + 3 * y) & 0xFF);
    }
    return pixels;
}

void CalibrationResponder::setResult(int featureNum, double rmsError, double maximumRmsError)
{
    m_featureNum = featureNum;
    m_rmsError = rmsError;
    m_maximumRmsError = maximumRmsError;
}

void CalibrationResponder::setUploadMd5(bool withMd5)
{
    if (withMd5) {
        m_sensor.setOrderResponder("NewTemplateImage", SensorEmulator::Responder());
        return;
    }
    // Takes over the upload answer only to give one without "MD5".
    m_sensor.setOrderResponder("NewTemplateImage", [](int, const QJsonObject &request) {
        // If the request has no "TemplateUuid", value() yields an undefined value and the reply
        // goes out without that key.
        const QJsonObject reply { { "Order", "NewTemplateImage" },
                                  { "TemplateUuid", request.value("TemplateUuid") },
                                  { "MessageInfo", messageInfo() } };
        return QList<Reply> { Reply { reply, QByteArray() } };
    });
}

void CalibrationResponder::setValidation(int errorCode, int mode)
{
    m_validationError = errorCode;
    m_validationMode = mode;
}

QList<Reply> CalibrationResponder::answerCalibration(const QJsonObject &request)
{
    // A request without a "Calibration" object is kept as an empty one, so the list still holds
    // one entry per request.
    m_calibrationRequests.append(request.value("Calibration").toObject());
    const bool ok = m_calibrationError == 0;
    // "HasImage" and the binary tail both follow this one flag, so the reply never announces a
    // picture it doesn't carry.
    const bool picture = ok && m_sendPicture;
    const QString path = QStringLiteral("/usr/scanner/calibration/result.yml");
    QJsonObject reply { { "CalibrationTransfer", "Done" },
                        { "ErrorCode", m_calibrationError },
                        { "HasResult", "Yes" },
                        { "HasImage", picture ? "Yes" : "No" },
                        { "MessageInfo", messageInfo() } };
    // A failed run reports its code without a path, figures or digest.
    if (ok) {
        reply.insert("Path", path);
        reply.insert("FeatureNum", m_featureNum);
        reply.insert("RmsError", m_rmsError);
        reply.insert("MaximumRmsError", m_maximumRmsError);
        // The digest covers the UTF-8 bytes of the path text, not the content of a file, so it is
        // the same for every successful run.
        reply.insert("MD5",
                     QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex()));
    }
    return { Reply { reply, picture ? m_picture : QByteArray() } };
}

void CalibrationResponder::pushAutoCalibration(int mode, const QString &data, const QString &path, const QString &md5)
{
    QJsonObject fields { { "Connect", false }, { "mode", mode }, { "path", path }, { "MD5", md5 } };
    // Only the image data is dropped when empty; an empty path or md5 is still sent as an empty
    // string.
    if (!data.isEmpty())
        fields.insert("ImageSourceData", data);
    pushVgr(fields);
}

void CalibrationResponder::pushVgr(const QJsonObject &fields)
{
    QJsonObject report = fields;
    // Inserted last, so an "Order" among the given fields is overwritten.
    report.insert("Order", "VGR");
    m_sensor.push(report);
}

} // namespace kavrin::emulator
