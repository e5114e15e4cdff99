// Discovery socket: broadcasts queued datagrams and turns arriving datagrams into messages.
#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QStringList>
#include <QUdpSocket>

class UdpServerEx : public QUdpSocket
{
    Q_OBJECT
public:
    // Longer datagrams are cut to this size.
    static constexpr int MaxDatagramSize = 8192;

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
    const int m_csMode;
    const int m_sendPort;
    QStringList m_localIpList;
    QMutex m_listMutex; // guards m_localIpList
};
