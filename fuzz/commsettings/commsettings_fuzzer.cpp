// Fuzz target: a sensor's "Communication" object as the communication settings dialog loads it into its protocol
// pages, straight and through the device's stored settings.
#include "commsettings/communicationsettingpage.h"
#include "core/jsonparse.h"
#include "model/configdata.h"
#include "support/fuzz_support.h"

#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.11"));
    static CommunicationSettingPage *page = new CommunicationSettingPage(config, nullptr);
    const QJsonObject reply = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    page->loadCommunication(reply.value(QStringLiteral("Communication")).toObject());
    CommunicationConfig stored;
    config->parseCommunication(stored, reply);
    config->setCommunication(stored);
    page->loadCommunicationSettings();
    return 0;
}
