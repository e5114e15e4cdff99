// Discovery socket: broadcasts queued datagrams and turns arriving datagrams into messages.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QStringList>
#include <QUdpSocket>

#include <optional>

class UdpServerEx : public QUdpSocket
{
    Q_OBJECT
public:
    // Longer datagrams are cut to this size.
    static constexpr int MaxDatagramSize = 8192;
    // The last datagram of at most this many senders is kept with what it was read as.
    static constexpr int MaxRememberedSenders = 1024;

    UdpServerEx(int csMode, int sendPort, QObject *parent = nullptr);

    int csMode() const { return m_csMode; }
    int sendPort() const { return m_sendPort; }
    // Any thread; an empty list accepts every answer.
    void setLocalIpList(const QStringList &list);

    // Indexes of the up, non-loopback interfaces with an IPv4 address that can broadcast.
    static QList<int> broadcastInterfaces();
    // The current form of a legacy reply without Order, sent from senderIp.
    static QJsonObject rewriteLegacyReply(const QJsonObject &reply, const QString &senderIp);
    // One arrived datagram: runs in the socket thread (the fuzz target calls it directly).
    void dealDatagram(const QByteArray &data, const QHostAddress &sender);

Q_SIGNALS:
    void signalSendReceiveData(QJsonObject message);

public Q_SLOTS:
    // Runs in the socket thread: one datagram to the broadcast address.
    void slotSendData(QJsonObject param);

private Q_SLOTS:
    // Both run in the socket thread: every pending datagram; a socket error, logged.
    void readandDealData();
    void socketErr(QAbstractSocket::SocketError socketError);

private:
    // What a datagram is read as: the message to hand on, unless it was dropped (handedOn false), and the
    // Ip_req that must be one of the PC's addresses for the message to pass, when it has one.
    struct Reading
    {
        QByteArray datagram;
        QJsonObject message;
        bool handedOn = false;
        std::optional<QString> ipReq;
    };
    Reading read(const QByteArray &data, const QHostAddress &sender) const;
    // Emits the message of a reading that passes the address filter.
    void handOn(const Reading &reading);

    const int m_csMode;
    // Sender's IPv4 address -> its last datagram as read. Every sensor answers each discovery round,
    // mostly with the same bytes as the round before: those are not parsed again. Socket thread only.
    QHash<quint32, Reading> m_lastReadings;
    const int m_sendPort;
    QStringList m_localIpList;
    QMutex m_listMutex; // guards m_localIpList
};
