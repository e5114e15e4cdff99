// Default names the output configuration stores for new custom logics, number sortings and status tools.
#pragma once

#include <QString>

#include <string>

namespace dravel::om {

// Stored names are the same in every interface language, so that a record saved in one reads alike in another and
// the numbering of new tools finds the names already in use; windows show their own translated texts.
std::string storedLogicName(int index);
std::string storedSortingName(int index);
// The prefix of a status tool's name, followed by its number.
QString statusToolNamePrefix();

} // namespace dravel::om
