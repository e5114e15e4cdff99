// Fuzz target: a sensor's configuration answer read for its device record and settings lock, and
// a discovery-port message read as the answer to new network settings.
#include "core/jsonparse.h"
#include "discovery/sensorreplies.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject object = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    bool hasProjectIndexList = false;
    const DeviceInfo info = deviceInfoFromConfiguration(object, hasProjectIndexList);
    (void)info.toString();
    (void)needsPassword(lockSettingsFromConfiguration(object));
    (void)ipSetReplyValue(object);
    return 0;
}
