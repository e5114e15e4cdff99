// Fuzz target: the bytes a sensor sends on its link, written by a loopback peer and read by the program's link socket:
// messages parsed and handed on with their pictures, pictures admitted by the backlog, dropped messages reported,
// synthetic heartbeats raised, and the link's end reported.
//
// The first byte chooses the link kind, whether pictures pass a backlog and are taken from it, and the liveness
// thresholds; the rest is the
// byte stream, which the peer writes and then closes.
#include "comm/commnames.h"
#include "comm/picturebacklog.h"
#include "comm/tcpsocket.h"
#include "support/fuzz_support.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QTcpServer>

#include <memory>

namespace {

QTcpServer &server()
{
    static QTcpServer &shared = []() -> QTcpServer & {
        auto *listening = new QTcpServer;
        if (!listening->listen(QHostAddress::LocalHost, 0))
            __builtin_trap(); // scripts/fuzz runs the targets in a namespace with a loopback
        return *listening;
    }();
    return shared;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QByteArray stream = kavrin::fuzz::bytes(data, size);
    QTcpServer &listening = server();

    TcpSocket::setHeartbeatIntervalMs((mode & 4) ? 1 : 300);
    TcpSocket::setHeartbeatPacketCount((mode & 8) ? 1 : 300);
    TcpSocket socket((mode & 1) ? TcpSocket::UpgradeLinkKind : TcpSocket::MainLinkKind);
    std::shared_ptr<PictureBacklog> backlog;
    if (mode & 2) {
        // Small, so that a few pictures fill it and pushed results are dropped.
        backlog = std::make_shared<PictureBacklog>(64 * 1024);
        socket.setPictureBacklog(backlog);
    }
    QObject::connect(&socket, &TcpSocket::signalSendReceiveData, [&](const QJsonObject &message, const QByteArray &) {
        // Everything the socket hands on names what it is.
        if (!message.value(comm::key::order()).isString())
            __builtin_trap();
        // Half of the inputs hand each picture back as it comes; the others leave them waiting.
        if (backlog && (mode & 16) && message.contains(comm::key::pictureMark()))
            backlog->taken(qint64(message.value(comm::key::pictureMark()).toDouble()));
        if (backlog
            && (backlog->waitingBytes() < 0 || backlog->waitingBytes() > backlog->limit() + frame::BufferCapacity))
            __builtin_trap();
    });

    socket.connectToHost(QHostAddress::LocalHost, listening.serverPort());
    if (!listening.waitForNewConnection(5000) || !socket.waitForConnected(5000))
        __builtin_trap();
    std::unique_ptr<QTcpSocket> peer(listening.nextPendingConnection());
    peer->write(stream);
    peer->disconnectFromHost();
    if (peer->state() != QAbstractSocket::UnconnectedState)
        peer->waitForDisconnected(5000);
    // The rest of the stream arrives before the end of the link; both are read here.
    socket.waitForDisconnected(5000);
    QCoreApplication::processEvents();
    return 0;
}
