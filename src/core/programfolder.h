// The program folder: where data/, resource/ and config/ live.
#pragma once

#include <QString>

namespace core {

// The executable's folder, or the folder named by KAVRIN_PROGRAM_DIR when that is set.
// Any thread; read anew on every call. No trailing slash.
QString programFolder();

} // namespace core
