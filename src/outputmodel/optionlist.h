// Operations on the option lists of the output configuration; entries match by exact text.
#pragma once

#include "outputmodel/shareditems.h"

#include <string>
#include <vector>

namespace dravel::om {

CheckedList toCheckedList(const std::vector<std::string> &texts);
void appendName(CheckedList &list, const std::string &text);
void addNameIfAbsent(CheckedList &list, const std::string &text);
void removeName(CheckedList &list, const std::string &text);
int indexOfName(const CheckedList &list, const std::string &text);
// Checks every entry with the text; unchecks the others unless keepOthers.
void setCheckedByName(CheckedList &list, const std::string &text, bool keepOthers);
// An index outside the list changes nothing at all.
void setCheckedByIndex(CheckedList &list, int index, bool keepOthers);
// Checks exactly the entries whose text is one of the given texts.
void setCheckedNames(CheckedList &list, const std::vector<std::string> &texts);
CheckedList checkedItems(const CheckedList &list);
// The number of entries when none is checked.
int firstCheckedIndex(const CheckedList &list);
// Empty when none is checked.
std::string firstCheckedName(const CheckedList &list);

} // namespace dravel::om
