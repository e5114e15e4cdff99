// Fuzz target: the sensor's answer to a compensation transform, as the output step reads its outcome. A success
// always carries a pose object and no code but 0; a failure is never reported as 0.
#include "core/jsonparse.h"
#include "outputmodel/transformreply.h"
#include "support/fuzz_support.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject content = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    const int code = dravel::om::transformReplyCode(content);
    const QJsonValue sent = content.value(QStringLiteral("ResultCode"));
    if (code == 0) {
        if (!content.value(QStringLiteral("TransformResult")).isObject())
            std::abort();
        if (!sent.isUndefined() && sent.toDouble(1) != 0)
            std::abort();
    }
    return 0;
}
