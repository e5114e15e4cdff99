// Fuzz target: the workspace's routing of hub messages (sensor JSON in the received-message envelope).
#include "core/jsonparse.h"
#include "workspace/equipment.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace {

Equipment *workspace()
{
    // No page factory is installed: messages are routed to the model and the parser only.
    static Equipment *equipment = new Equipment(QStringLiteral("127.0.0.1"), 0, DeviceInfo(), false, nullptr);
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
