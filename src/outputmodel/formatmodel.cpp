// The pool of output state ids.
#include "outputmodel/views.h"

#include <algorithm>

namespace dravel::om {

// Fills the pool with ids from "S0" upwards and hands out the first one no state item uses. With
// S0 and S2 taken it gives S1; with all taken, an empty string.
FormatModel::FormatModel()
{
    for (int i = 0; i < stateLimit; ++i)
        m_stateIds[static_cast<size_t>(i)] = { "S" + std::to_string(i), -1 };
}

std::string FormatModel::nextFreeStateId(const std::vector<StateItem> &stateItems) const
{
    for (const auto &entry : m_stateIds) {
        const bool used = std::any_of(stateItems.begin(), stateItems.end(),
                                      [&](const StateItem &item) { return item.itemName == entry.first; });
        if (!used)
            return entry.first;
    }
    return {};
}

} // namespace dravel::om
