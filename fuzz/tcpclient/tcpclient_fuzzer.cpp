// Fuzz target: the TCP port of a sensor link. A loopback sensor takes the port's link and sends the input's bytes on
// it, while the caller queues one request the input gives; the port hands on what its socket reads and its own
// reports, and goes with its threads at the end.
//
// The first byte chooses the link kind, whether the sensor closes the link after sending and whether the caller
// disconnects before the port goes; then one line, the request (a JSON object, queued as the hub queues one, where
// "{file}" stands for a small firmware file the upgrade link can send), and the rest is the byte stream.
#include "comm/commnames.h"
#include "comm/tcpclient.h"
#include "comm/tcpsocket.h"
#include "core/jsonparse.h"
#include "support/fuzz_support.h"
#include "support/loopbacksensor.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QJsonObject connectRequest(int connectInfo)
{
    return QJsonObject {
        { comm::key::order(), comm::order::connect() },
        { comm::key::communiInfo(),
          QJsonObject { { comm::key::ipAddr(), kavrin::fuzz::LoopbackSensor::address() },
                        { comm::key::ipBind(), kavrin::fuzz::LoopbackSensor::address() },
                        { comm::key::portId(), kavrin::fuzz::LoopbackSensor::MainPort },
                        { comm::key::connectInfo(), connectInfo } } },
    };
}

bool isConnectAnswer(const QJsonObject &message)
{
    return message.value(comm::key::order()).toString() == comm::order::response()
        && message.value(comm::key::communiInfo()).toObject().value(comm::key::connectInfo()).toInt() == 1;
}

// A file of a few packets, for the upgrade link's file sending.
QByteArray firmwareFilePath()
{
    static QTemporaryDir &folder = *new QTemporaryDir;
    const QString path = folder.filePath(QStringLiteral("sub0.upg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(3000, 'f')) != 3000)
        __builtin_trap();
    return path.toUtf8();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static kavrin::fuzz::LoopbackSensor &sensor = *new kavrin::fuzz::LoopbackSensor;
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QByteArray input = kavrin::fuzz::bytes(data, size);
    const int lineEnd = input.indexOf('\n');
    static const QByteArray filePath = firmwareFilePath();
    const QJsonObject request
        = core::parseJson(QByteArray(lineEnd < 0 ? input : input.left(lineEnd)).replace("{file}", filePath)).object();
    sensor.setStream(lineEnd < 0 ? QByteArray() : input.mid(lineEnd + 1), mode & 1);
    TcpSocket::setConnectTimeoutMs(1000);
    {
        TcpClient port((mode & 2) ? TcpSocket::UpgradeLinkKind : TcpSocket::MainLinkKind, connectRequest(1));
        QEventLoop loop;
        bool connected = false;
        QObject context;
        QObject::connect(&port, &CommPort::receive, &context, [&](const QJsonObject &message) {
            // Everything the port hands on names what it is.
            if (!message.value(comm::key::order()).isString())
                __builtin_trap();
            if (isConnectAnswer(message)) {
                connected = true;
                loop.quit();
            }
        });
        // A sensor that keeps the link open and says nothing costs the whole wait: it is kept short.
        QTimer::singleShot(2000, &context, [&loop] { loop.quit(); });
        Q_EMIT port.CommPort::signalSendData(connectRequest(1));
        loop.exec();
        if (connected) {
            Q_EMIT port.CommPort::signalSendData(request);
            if (mode & 4)
                Q_EMIT port.CommPort::signalSendData(connectRequest(0));
            QTimer::singleShot(30, &context, [&loop] { loop.quit(); });
            loop.exec();
        }
    }
    TcpSocket::setConnectTimeoutMs(TcpSocket::DefaultConnectTimeoutMs);
    kavrin::fuzz::settle();
    return 0;
}
