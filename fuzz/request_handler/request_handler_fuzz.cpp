// Fuzz target: what the sensor starts and answers as the request handler reads it: a pushed configuration, the
// replies to its picture fetches (with a picture beside them) and the other sensor-started orders.
//
// Input: a JSON object {"Get": configuration, "Replies": [{"Content": ..., "Picture": "base64"}, ...],
// "Message": a sensor message given to every other order}.
#include "comm/communimanager.h"
#include "core/jsonparse.h"
#include "model/configdata.h"
#include "tooledit/custrequesthandler.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

namespace {

// A hub that is never connected: the handler's requests are queued and dropped, its replies come from the input.
struct HandlerFixture
{
    std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    std::shared_ptr<CommuniManager> hub = std::make_shared<CommuniManager>(
        QJsonObject { { QStringLiteral("CommuniInfo"),
                        QJsonObject { { QStringLiteral("CSmode"), 1 }, { QStringLiteral("HasUdp"), 0 } } } });
    CustRequestHandler handler { config, hub, nullptr };
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Never destroyed: at exit, Qt's own globals may go before it.
    static HandlerFixture &fixture = *new HandlerFixture;
    static int reports = 0;
    fixture.handler.setRequestCallback([](XEnum::OrderKey, XStruct::ResultBack) { ++reports; });
    const QJsonObject input = core::parseJson(QByteArray(reinterpret_cast<const char *>(data), int(size))).object();

    fixture.handler.handleRequest(
        QStringLiteral("Get"),
        QJsonObject { { QStringLiteral("Content"),
                        QJsonObject { { QStringLiteral("ConcreteReply"), input.value(QStringLiteral("Get")) } } } });
    QCoreApplication::processEvents();
    for (const QJsonValue &reply : input.value(QStringLiteral("Replies")).toArray()) {
        const QJsonObject object = reply.toObject();
        const QByteArray picture
            = QByteArray::fromBase64(object.value(QStringLiteral("Picture")).toString().toLatin1());
        Q_EMIT fixture.hub->signalCommuniManagerToControl(object, picture);
        QCoreApplication::processEvents();
    }
    const QJsonObject message = input.value(QStringLiteral("Message")).toObject();
    for (const char *order : { "Set", "HeartBeat", "ModeState", "AutoParam", "SwitchProject", "StatisticsUpdate",
                               "SimpleStatisticsResultUpdate", "AlgorithmTestResultUpdate", "NoSuchOrder" })
        fixture.handler.handleRequest(QString::fromLatin1(order), message);
    return 0;
}
