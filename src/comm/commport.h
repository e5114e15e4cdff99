// Base of every communication port: the send and receive signals and the status messages.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class CommPort : public QObject
{
    Q_OBJECT
public:
    explicit CommPort(QObject *parent = nullptr);
    ~CommPort() override;

    // Turns a request into its answer in place: Order "Response" and a MessageInfo with
    // the code and text; every other key of the request stays.
    static void makeResponseMessage(int code, const QString &text, QJsonObject &msg);
    // {"Order": "Push", "MessageInfo": {"Msg": text, "Msgcode": code}}.
    static QJsonObject makePushMessage(int code, const QString &text);

Q_SIGNALS:
    // A message the port delivers to its owner. A sensor message's binary tail (its picture) rides
    // beside it in cameraImage, raw, and its envelope holds no CameraImage text yet: the hub adds
    // that text for callers that read it (see CommuniManager::setCameraImageBeside).
    void receive(QJsonObject list, QByteArray cameraImage = QByteArray());
    // Entry of the send path: emitting it, from any thread, queues the task.
    void signalSendData(QJsonObject task);
    // Entry of the receive path: every incoming message or status report, with a sensor
    // message's binary tail beside it.
    void signalSendReceiveData(QJsonObject message, QByteArray cameraImage = QByteArray());

public Q_SLOTS:
    // Sends one task; runs in the port's send worker.
    virtual bool send(QJsonObject task) = 0;
    // Any thread.
    virtual bool isConnected();
    virtual void setLocalIpList(QStringList list);
};
