// The outcome of the sensor's answer to a compensation transform.
#include "outputmodel/transformreply.h"

#include "model/xenum_output.h"

#include <QJsonValue>

namespace dravel::om {

int transformReplyCode(const QJsonObject &content)
{
    const QJsonValue code = content.value(XEnum::toQString(XEnum::CompensationTransformKey::ResultCode));
    const int value = code.isUndefined() ? 0 : code.toInt(-1);
    if (value != 0)
        return value;
    // A success that carries no pose would show a transform to 0, 0, 0.
    return content.value(XEnum::toQString(XEnum::CompensationTransformKey::TransformResult)).isObject() ? 0 : -1;
}

} // namespace dravel::om
