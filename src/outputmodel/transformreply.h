// The outcome of the sensor's answer to a compensation transform.
#pragma once

#include <QJsonObject>

namespace dravel::om {

// 0 when the answer's Content holds a transformed pose ("TransformResult" object) and a "ResultCode" of 0 or none;
// otherwise the sensor's code, or -1 when it gave no code of its own (none, 0 without a pose, or no whole number).
int transformReplyCode(const QJsonObject &content);

} // namespace dravel::om
