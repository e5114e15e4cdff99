// The refusal of one more entry for a list the output configuration could not read back.
#pragma once

#include <cstddef>

class QWidget;

namespace dravel::om {

// True, after a box that names the limit, when a list of count entries is already at limit.
bool refusedAtLimit(std::size_t count, int limit, QWidget *parent);

} // namespace dravel::om
