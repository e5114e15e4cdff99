// Reads the output configurations a project stores and a group host reports for its members.
#pragma once

#include "outputmodel/formatviewdata.h"

#include <QJsonObject>
#include <QString>

#include <string>
#include <unordered_map>

namespace dravel::om {

// The project's stored configuration: empty or unreadable text gives the default record; a readable one is
// repaired to the list lengths its users index into.
FormatViewData readStoredFormatViewData(const std::string &text);
// Why readStoredFormatViewData gives the default for a readable text whose lists are too long, shortened; empty when
// it reads the text, and for a damaged text, which the output step replaces.
QString storedFormatViewDataRefusal(const std::string &text);

// The members' configurations of a group query's reply (the reply's "Content" object), by member address. Entries
// with an empty or unreadable "string" are left out; of entries with the same "ip" the last wins.
std::unordered_map<std::string, FormatViewData> readGroupFormatViews(const QJsonObject &replyContent);

} // namespace dravel::om
