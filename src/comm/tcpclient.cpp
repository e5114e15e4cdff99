// TCP port: one link to a sensor, with its socket living in a thread of its own.
#include "comm/tcpclient.h"

#include "comm/commnames.h"
#include "comm/portstatus.h"
#include "comm/tcpsocket.h"
#include "core/logger.h"

#include <QThread>

// Splits one sensor link between the port, which checks requests, and a TcpSocket that does the
// I/O in a thread of its own. Requests arrive in send(), which either reports a refusal through
// receive() or passes the task on by a queued signal, so true means handed over, not yet written
// or connected. The socket's answers and received messages come back through
// signalSendReceiveData. Across the two threads the port reads just the socket's atomic state
// snapshot and a port code copied at construction.
TcpClient::TcpClient(int kind, QJsonObject param, QObject *parent, std::shared_ptr<PictureBacklog> backlog)
    : CommportThread(parent)
{
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread.
    m_TcpSocket = new TcpSocket(kind);
    m_TcpSocket->setPictureBacklog(std::move(backlog));
    m_portCode = m_TcpSocket->objectName();

    const QString ipBind = param.value(comm::key::communiInfo()).toObject().value(comm::key::ipBind()).toString();
    const QHostAddress address = ipBind.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(ipBind);
    const bool bound = m_TcpSocket->bind(address, 0);
    QLOG_DEBUG() << "bind ip(" + (ipBind.isEmpty() ? QStringLiteral("AnyIPv4") : ipBind) + ") ret=" << bound;
    // Connecting aborts the socket first, which loses the bind made above; the remembered address
    // lets slotConnectToHost bind again.
    if (!ipBind.isEmpty())
        m_TcpSocket->setBindAddress(address);

    connect(m_TcpSocket, &TcpSocket::signalSendReceiveData, this, &CommPort::signalSendReceiveData,
            Qt::QueuedConnection);
    connect(this, &TcpClient::signalSendData, m_TcpSocket, &TcpSocket::slotSendData, Qt::QueuedConnection);
    connect(this, &TcpClient::signalConnectToHost, m_TcpSocket, &TcpSocket::slotConnectToHost, Qt::QueuedConnection);
    connect(this, &TcpClient::signalDisConnectFromHost, m_TcpSocket, &TcpSocket::slotDisConnectFromHost,
            Qt::QueuedConnection);

    m_socketThread = new QThread;
    m_socketThread->setObjectName(QStringLiteral("commSocket"));
    // From here on the socket belongs to its thread, so the direct calls on it, bind and
    // setPictureBacklog among them, come before the move.
    m_TcpSocket->moveToThread(m_socketThread);
    deleteWhenFinished(m_socketThread, m_TcpSocket);
    m_socketThread->start();
    startWorkers();
}

TcpClient::~TcpClient()
{
    QLOG_DEBUG() << "TcpClient::~TcpClient() in";
    // The send worker uses m_TcpSocket, so it stops before the signals are cut and the socket's
    // thread is joined.
    stopWorkers();
    disconnect(this, nullptr, m_TcpSocket, nullptr);
    joinThread(m_socketThread);
    // Finished: the socket went with it.
    delete m_socketThread;
    m_socketThread = nullptr;
    QLOG_DEBUG() << "TcpClient::~TcpClient() out";
}

QString TcpClient::portCode() const
{
    return m_portCode;
}

bool TcpClient::isConnected()
{
    return m_TcpSocket && m_TcpSocket->stateSnapshot() == QAbstractSocket::ConnectedState;
}

bool TcpClient::send(QJsonObject task)
{
    const QString order = task.value(comm::key::order()).toString();
    if (order == comm::order::connect()) {
        // One order serves both ways: a non-zero ConnectInfo connects, while 0 or a missing value
        // reads as 0 and disconnects.
        if (task.value(comm::key::communiInfo()).toObject().value(comm::key::connectInfo()).toInt() != 0)
            return requestConnect(task);
        if (m_TcpSocket) {
            Q_EMIT signalDisConnectFromHost();
            return true;
        }
        Q_EMIT receive(
            makePushMessage(comm::status::disconnectWithoutSocket, QStringLiteral("err!!! m_TcpSocket=null")));
        return false;
    }
    if (!m_TcpSocket) {
        Q_EMIT receive(
            makePushMessage(comm::status::sendWithoutSocket, QStringLiteral("TcpClient::send() m_TcpSocket is null!")));
        return false;
    }
    // The link can still drop after this check, so slotSendData looks at the state again in the
    // socket thread.
    const QAbstractSocket::SocketState state = m_TcpSocket->stateSnapshot();
    if (state != QAbstractSocket::ConnectedState) {
        // The peer address belongs to the socket thread; the port code is all that is safe to read here.
        Q_EMIT receive(
            makePushMessage(comm::status::sendWhileNotConnected,
                            QStringLiteral("TcpClient::send() m_TcpSocket state = %1! object=%2 peerAddress=%3")
                                .arg(int(state))
                                .arg(m_portCode, QString())));
        return false;
    }
    QJsonObject info = task.value(comm::key::communiInfo()).toObject();
    // slotSendData discards a Transmit whose CommuniInfo names another socket. The object read
    // above is a copy, hence the insert back into the task.
    info.insert(comm::key::portCode(), m_portCode);
    task.insert(comm::key::communiInfo(), info);
    Q_EMIT signalSendData(task);
    return true;
}

bool TcpClient::requestConnect(QJsonObject task)
{
    const QJsonObject info = task.value(comm::key::communiInfo()).toObject();
    if (info.isEmpty()) {
        // Refusals here turn the request itself into its response, so the requester gets its own
        // task back with the code.
        makeResponseMessage(comm::status::connectWithoutCommuniInfo,
                            QStringLiteral("client connection param deficiency! 1"), task);
        Q_EMIT receive(task);
        return false;
    }
    if (info.value(comm::key::ipAddr()).toString().isEmpty()) {
        makeResponseMessage(comm::status::connectWithoutAddress,
                            QStringLiteral("client connection param deficiency! 2"), task);
        Q_EMIT receive(task);
        return false;
    }
    if (!m_TcpSocket) {
        makeResponseMessage(comm::status::connectWithoutSocket, QStringLiteral("err!!! m_TcpSocket=null"), task);
        Q_EMIT receive(task);
        return false;
    }
    // The outcome follows later, as the response slotConnectToHost emits.
    Q_EMIT signalConnectToHost(task);
    return true;
}
