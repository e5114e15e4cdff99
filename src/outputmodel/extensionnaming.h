// Numbered default names of new extension tools: which numbers stored names reserve and the first one free.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QRegularExpression;

namespace dravel::om {

// The number a stored name reserves: the decimal integer that the name, with every match of the pattern replaced,
// starts with (leading spaces and a sign allowed, anything after the digits ignored). None when the rest starts
// with no integer or the integer does not fit an int.
std::optional<int> reservedNumber(const QString &name, const QRegularExpression &pattern, const QString &replacement);

// The smallest number from 0 below the limit that no name reserves; none when all are taken.
std::optional<int> firstFreeNumber(const QStringList &names, const QRegularExpression &pattern,
                                   const QString &replacement, int limit);

// Measurements: "测量12" and "测量(组网)12" both reserve 12.
std::optional<int> firstFreeMeasureNumber(const QStringList &names, int limit);
// Status tools: the name with every status tool prefix removed, those of the other languages' stored names included.
std::optional<int> firstFreeStatusToolNumber(const QStringList &names, int limit);

} // namespace dravel::om
