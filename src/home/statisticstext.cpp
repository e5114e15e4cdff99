// The texts of the home page's run statistics: counts and NG rates.
#include "home/statisticstext.h"

#include <algorithm>

namespace home {

QString templateNgRateText(quint64 ngCount, quint64 totalCount)
{
    if (totalCount == 0)
        return QString();
    ngCount = std::min(ngCount, totalCount); // a sensor may report more NG than runs
    // long double keeps the product of a 64-bit count and 100 from wrapping.
    const long double rate = static_cast<long double>(ngCount) * 100.0L / static_cast<long double>(totalCount);
    return QString::number(static_cast<quint64>(rate + 0.5L)) + QLatin1Char('%');
}

QString projectNgRateText(quint64 ngCount, quint64 totalCount)
{
    if (totalCount == 0)
        return QString();
    ngCount = std::min(ngCount, totalCount);
    return QString::number(static_cast<double>(ngCount) * 100.0 / static_cast<double>(totalCount), 'f', 2)
        + QLatin1Char('%');
}

} // namespace home
