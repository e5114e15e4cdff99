// Photo positions in the sensor's output strings.
#include "outputmodel/photoposition.h"

#include <QRegularExpression>

namespace dravel::om {

std::optional<PhotoPosition> parsePhotoPosition(const QString &text)
{
    if (text.size() < 3)
        return std::nullopt;
    // X and Y may be negative as well as the angle.
    static const QRegularExpression underscore(QStringLiteral("S\\d+_(-?[\\d.]+)_(-?[\\d.]+)_([\\d.-]+)"));
    static const QRegularExpression comma(QStringLiteral("S\\d+,(-?[\\d.]+),(-?[\\d.]+),([\\d.-]+)"));
    PhotoPosition position;
    const QChar form = text.at(2);
    if (form == QLatin1Char(','))
        position.transformCheck = true;
    else if (form != QLatin1Char('_'))
        return std::nullopt;
    const QRegularExpressionMatch match = (position.transformCheck ? comma : underscore).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    position.s1 = text.startsWith(QLatin1String("S1"));
    for (int i = 0; i < 3; ++i)
        position.values[static_cast<size_t>(i)] = match.captured(i + 1).toDouble();
    return position;
}

} // namespace dravel::om
