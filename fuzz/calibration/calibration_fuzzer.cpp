// Fuzz target: a "CalibrationTransfer" answer and a VGR link message, read as the calibration worker and the
// hand-eye panel read them.
#include "calibration/calibrationmessages.h"
#include "core/jsonparse.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject object = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    const calibration::TransferReply reply = calibration::readTransferReply(object);
    (void)reply;
    const calibration::VgrMessage message = calibration::readVgrMessage(object);
    // Only a result with a known arrangement and content may be taken over.
    if (message.kind == calibration::VgrMessage::AutoResult
        && (!calibration::isHandEyeMode(message.mode) || message.data.isEmpty()))
        __builtin_trap();
    // The same object as the Content of a message: both ways in.
    const calibration::VgrMessage wrapped = calibration::readVgrMessage(QJsonObject { { "Content", object } });
    if (wrapped.kind == calibration::VgrMessage::AutoResult
        && (!calibration::isHandEyeMode(wrapped.mode) || wrapped.data.isEmpty()))
        __builtin_trap();
    return 0;
}
