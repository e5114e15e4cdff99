// Fuzz target: the configuration read of the device list and the lock check. A loopback sensor takes the short link
// and sends the input's bytes on it (framed messages: the answer, heartbeats, anything); the read ends with the
// answer, the link's loss, a dropped message or its wait, and the answer is read for the device record, the lock and
// its texts.
//
// The first byte chooses whether the sensor closes the link after sending; the rest is the byte stream.
#include "discovery/sensorconfigread.h"
#include "discovery/sensorreplies.h"
#include "model/textlimits.h"
#include "support/fuzz_support.h"
#include "support/loopbacksensor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static kavrin::fuzz::LoopbackSensor &sensor = *new kavrin::fuzz::LoopbackSensor;
    const unsigned mode = kavrin::fuzz::selector(data, size);
    sensor.setStream(kavrin::fuzz::bytes(data, size), mode & 1);

    // A sensor that keeps the link open and never answers costs the whole wait: it is kept short.
    const SensorConfigurationRead read = readSensorConfiguration(kavrin::fuzz::LoopbackSensor::address(), 40);
    if (read.outcome != SensorConfigurationRead::Answered && !read.concreteReply.isEmpty())
        __builtin_trap();
    bool hasProjectIndexList = false;
    const DeviceInfo info = deviceInfoFromConfiguration(read.concreteReply, hasProjectIndexList);
    (void)info.toString();
    (void)needsPassword(lockSettingsFromConfiguration(read.concreteReply));
    (void)XStruct::overlongRecordText(read.concreteReply);
    kavrin::fuzz::settle();
    return 0;
}
