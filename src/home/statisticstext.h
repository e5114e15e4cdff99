// The texts of the home page's run statistics: counts and NG rates.
#pragma once

#include <QString>
#include <QtGlobal>

namespace home {

// Whole percent, rounded half up ("43%" for 3 of 7); empty when there was no run.
QString templateNgRateText(quint64 ngCount, quint64 totalCount);
// Percent with two decimals ("42.86%" for 3 of 7); empty when there was no run.
QString projectNgRateText(quint64 ngCount, quint64 totalCount);

} // namespace home
