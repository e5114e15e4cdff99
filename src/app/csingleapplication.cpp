// The program's application object: single instance per user and guarded event delivery.
#include "app/csingleapplication.h"

#include "core/logger.h"
#include "platform/os/os.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaEnum>

#include <exception>

// Finds out whether the program already runs by connecting to the per-user server name. An answer
// within 500 ms sets m_running and ends construction without a server, so callers need to ask
// isRunning() before going on. Otherwise this instance listens under that name, and
// newLocalConnection() accepts and drops the connections of later starts. Independently of this,
// notify() logs standard exceptions from event handlers.
CSingleApplication::CSingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    const QString name = serverName();
    {
        QLocalSocket socket;
        socket.connectToServer(name, QIODevice::ReadWrite);
        if (socket.waitForConnected(ConnectWaitMs)) {
            m_running = true;
            return;
        }
    }
    m_localServer = new QLocalServer(this);
    connect(m_localServer, &QLocalServer::newConnection, this, &CSingleApplication::newLocalConnection);
    // Only this user may connect, and a stale name can belong only to this user.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    // On Unix a crashed instance can leave its socket file behind, which makes listen() report the
    // address as in use. Nobody answered the connection attempt above, so the name is removed and
    // tried once more.
    if (!m_localServer->listen(name) && m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(name);
        m_localServer->listen(name);
    }
}

CSingleApplication::~CSingleApplication()
{
    delete m_localServer;
    m_localServer = nullptr;
}

QString CSingleApplication::serverName()
{
    const QString executable = QFileInfo(applicationFilePath()).fileName();
    return QStringLiteral("%1-%2")
        .arg(executable.isEmpty() ? QStringLiteral("Kavrin") : executable)
        .arg(platform::userId());
}

void CSingleApplication::newLocalConnection()
{
    QLocalSocket *socket = m_localServer ? m_localServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    socket->waitForReadyRead(ReadWaitMs);
    delete socket;
}

bool CSingleApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        // valueToKey() returns null for event numbers without a name in the enum, such as
        // registered user events, hence the fallback to an empty text below.
        const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
        const char *typeName = types.valueToKey(event->type());
        QLOG_DEBUG() << "receiver:" << (receiver ? receiver->objectName() : QString());
        QLOG_DEBUG() << "event type:" << (typeName ? typeName : "");
        QLOG_DEBUG() << "exception:" << e.what();
        return true;
    }
}
