// The name a window shows for a tool name the output configuration stores.
#pragma once

#include "outputmodel/outputformats.h"

#include <QString>

#include <string>

namespace dravel::om {

// A stored default name of a custom logic, a number sorting or a status tool (its words and a number), and the
// target's words of a tool's target or its rank checks stored in the program's own words ("定位1(图案1)",
// "排名1(名次校验)"), in the interface language; any other name as it is stored.
QString shownToolName(const std::string &stored);

// The name a tool's rank checks are stored under, in the program's own words: "排名1(名次校验)".
QString storedRankChecksName(const QString &toolName);
// A rank check's item, numbered, in the program's own words ("第1项校验结果") and in the interface language.
QString storedRankCheckName(int check);
QString shownRankCheckName(int check);

// A format entry's tool as the output preview shows it, in the interface language: a fixed element ("状态定义",
// "回车(\r)") by its stored word, any other by its tool's stored name.
QString shownFormatToolName(const FormatDataItem &item);
// A format entry's item as the format list and the output preview show it, in the interface language: a rank check
// by its number, any other by its stored item name.
QString shownFormatItemName(const FormatDataItem &item);

} // namespace dravel::om
