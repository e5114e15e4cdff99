// Fuzz target: what the firmware upgrade reads from the sensor before and during a run. A loopback sensor takes the
// space check's link and sends the input's bytes on it (framed messages: the storage answer, anything); the check
// judges the free storage against a package file, as an "mxg" sensor with the package's size file or as another
// type. The report codes of every message the input holds are turned into the texts the upgrade boxes show.
//
// The first byte chooses whether the sensor closes the link after sending and the device type; the rest is the
// byte stream.
#include "comm/commnames.h"
#include "comm/framecodec.h"
#include "firmware/upgradeobj.h"
#include "firmware/upgradeprechecks.h"
#include "support/fuzz_support.h"
#include "support/loopbacksensor.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// A package of 1000 bytes and its size file beside it, made once.
QString packagePath()
{
    static QTemporaryDir *folder = new QTemporaryDir;
    static const QString path = [] {
        const QString file = folder->filePath(QStringLiteral("firmware.bin"));
        QFile package(file);
        if (package.open(QIODevice::WriteOnly))
            package.write(QByteArray(1000, 'f'));
        QFile sizeFile(folder->filePath(QStringLiteral("ota_dir_size.txt")));
        if (sizeFile.open(QIODevice::WriteOnly))
            sizeFile.write("5000\n");
        return file;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static kavrin::fuzz::LoopbackSensor &sensor = *new kavrin::fuzz::LoopbackSensor;
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QByteArray stream = kavrin::fuzz::bytes(data, size);
    sensor.setStream(stream, mode & 1);

    const QString type = (mode & 2) ? QStringLiteral("MXG") : QStringLiteral("mxt");
    const upgradecheck::SpaceResult space
        = upgradecheck::checkDeviceSpace(kavrin::fuzz::LoopbackSensor::address(), packagePath(), type, 40);
    if (space.outcome == upgradecheck::SpaceResult::NoLocalAddress)
        __builtin_trap();

    // The codes of every message in the stream, as the upgrade's report box reads them.
    FrameReader reader;
    reader.setMessageHandler([](const char *message, qint64 len, quint32 jsonLen) {
        QJsonObject json;
        if (!FrameReader::parseMessage(message, len, jsonLen, json))
            return;
        const int endCode = json.value(comm::key::upgradeEndCode()).toInt();
        const int subCode = json.value(comm::key::upgradeSubCode()).toInt(-1);
        (void)UpgradeObj::statusCodeMeaning(endCode, subCode);
        (void)UpgradeObj::errCodeMeaning(endCode);
    });
    reader.feed(stream.constData(), stream.size());
    kavrin::fuzz::settle();
    return 0;
}
