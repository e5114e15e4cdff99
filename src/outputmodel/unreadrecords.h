// The records of the working project that the program could not read whole, and so must not write back.
#pragma once

#include <QStringList>

class ConfigData;

namespace dravel::om {

// The lists the project reader refused, then the output configuration ("ViewData") when one of its lists is too long,
// each with its reason. Empty when every record was read whole.
QStringList unreadRecords(const ConfigData &config);

} // namespace dravel::om
