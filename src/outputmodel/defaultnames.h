// Default names the output configuration stores for new custom logics, number sortings and status tools.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace dravel::om {

// Stored names are the same in every interface language, so that a record saved in one reads alike in another and
// the numbering of new tools finds the names already in use; windows show their own translated texts.
std::string storedLogicName(int index);
std::string storedSortingName(int index);
// The prefix of a status tool's name, followed by its number.
QString statusToolNamePrefix();
// Every prefix a stored status tool name may carry: this one, then the English and Japanese words under which earlier
// versions stored the names of tools made in those interface languages.
QStringList statusToolNamePrefixes();

} // namespace dravel::om
