// Test helper: prints every datagram that arrives on a UDP port as "<sender> <sender port> <base64 payload>".
#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const quint16 port = argc > 1 ? quint16(QByteArray(argv[1]).toUShort()) : 10003;
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        std::fprintf(stderr, "bind failed: %s\n", qPrintable(socket.errorString()));
        return 1;
    }
    QObject::connect(&socket, &QUdpSocket::readyRead, [&socket] {
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            std::printf("%s %u %s\n", qPrintable(datagram.senderAddress().toString()), unsigned(datagram.senderPort()),
                        datagram.data().toBase64().constData());
            std::fflush(stdout);
        }
    });
    std::printf("READY\n");
    std::fflush(stdout);
    return app.exec();
}
