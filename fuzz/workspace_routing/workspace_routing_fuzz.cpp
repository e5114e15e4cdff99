// Fuzz target: the workspace's routing of hub messages (sensor JSON in the received-message envelope).
#include "comm/commnames.h"
#include "core/jsonparse.h"
#include "workspace/equipment.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

Equipment *workspace()
{
    // No page factory is installed: messages are routed to the model and the parser only.
    static Equipment *equipment = [] {
        auto *made = new Equipment(QStringLiteral("127.0.0.1"), 0, DeviceInfo(), false, nullptr);
        // The workspace's hub thread sends heartbeats until the process ends, reading the message
        // names; ending the process before the static destructors run keeps it off freed names.
        (void)comm::key::order();
        (void)comm::order::heartBeat();
        std::atexit([] { std::_Exit(0); });
        return made;
    }();
    return equipment;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document
        = core::parseJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    if (!document.isObject())
        return 0;
    workspace()->slotRcvDataFromArm(document.object());
    return 0;
}
