// Strict conversions of single JSON values for the lower-case protocol records.
#pragma once

#include <QJsonValue>
#include <QString>

#include <cmath>
#include <limits>

namespace JsonValue {

// A whole JSON number within the int32 range gives that number; anything else gives 0.
inline int toInt(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < double(std::numeric_limits<int>::min())
        || d > double(std::numeric_limits<int>::max()))
        return 0;
    return int(d);
}

// A JSON number gives its value; anything else gives 0.0.
inline double toDouble(const QJsonValue &value)
{
    return value.isDouble() ? value.toDouble() : 0.0;
}

// A JSON boolean gives its value; anything else gives false.
inline bool toBool(const QJsonValue &value)
{
    return value.isBool() ? value.toBool() : false;
}

// A JSON string gives its text; anything else gives the empty text.
inline QString toString(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

} // namespace JsonValue
